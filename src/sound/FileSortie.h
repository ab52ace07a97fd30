#pragma once

#include <cstdint>
#include <array>
#include <deque>

namespace tablo {

struct cPiste;

// A queued event of a port: the merged stacks' events wait here until they are handed to the
// output a little ahead of the clock.
struct cMyEvtMidiOut {
    const cPiste* Piste = nullptr;  // the metronome's own track for its clicks
    int NumPiste = 0;               // the track's number in the song; 0 for the metronome
    double Temps = 0;
    std::uint8_t Statut = 0, Donnee1 = 0, Donnee2 = 0, Donnee3 = 0;
};

// The output queue of a port, in time order. An event goes behind every event of the same or an
// earlier time; merged measures arrive nearly in order, so the place is sought from the back.
class cMyHMidiOut {
public:
    void Inserer(const cMyEvtMidiOut& e) {
        auto it = evts_.end();
        while (it != evts_.begin() && std::prev(it)->Temps > e.Temps) --it;
        evts_.insert(it, e);
    }
    bool EstVide() const { return evts_.empty(); }
    const cMyEvtMidiOut& Premier() const { return evts_.front(); }
    void RetirerPremier() { evts_.pop_front(); }
    std::size_t Taille() const { return evts_.size(); }
    void Vider() {
        evts_.clear();
        DernierEnvoi = 0;
        Tenues.fill(0);
    }

    // Notes handed to the output whose note off has not followed yet, per channel and key. A
    // track muted meanwhile still hands over these note offs, so nothing rings on.
    void NoterEnvoi(std::uint8_t statut, std::uint8_t cle, std::uint8_t velocite) {
        const int genre = statut & 0xF0;
        if (genre != 0x80 && genre != 0x90) return;
        std::uint8_t& n = Tenues[static_cast<size_t>((statut & 0x0F) * 128 + (cle & 0x7F))];
        if (genre == 0x90 && velocite > 0) n = static_cast<std::uint8_t>(n < 255 ? n + 1 : n);
        else if (n > 0) --n;
    }
    bool Tenue(std::uint8_t statut, std::uint8_t cle) const {
        return Tenues[static_cast<size_t>((statut & 0x0F) * 128 + (cle & 0x7F))] > 0;
    }
    std::array<std::uint8_t, 16 * 128> Tenues{};

    // Rounded time of the last message handed to the output: deltas count from it.
    std::int64_t DernierEnvoi = 0;

private:
    std::deque<cMyEvtMidiOut> evts_;
};

}  // namespace tablo
