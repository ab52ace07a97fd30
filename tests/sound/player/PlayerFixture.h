#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "sound/Midi.h"
#include "sound/RecorderBackend.h"
#include "sound/events/SongFixture.h"

namespace tablo::test {

// Everything the window hears, in order.
struct Journal : EcouteurLecture {
    struct Position {
        int mesure, accord;
        bool nouvelle;
        bool operator==(const Position&) const = default;
    };
    std::vector<Position> positions;
    std::vector<std::optional<PositionCurseur>> arrets;
    std::vector<int> tempos;
    std::vector<std::string> erreurs;

    void PositionLecture(int m, int a, bool n) override { positions.push_back({m, a, n}); }
    void LectureArretee(std::optional<PositionCurseur> c) override { arrets.push_back(c); }
    void TempoAffiche(int t) override { tempos.push_back(t); }
    void ErreurSortie(const std::string& m) override { erreurs.push_back(m); }
};

// The player on a recording device bound to port 1 (and port 2 when asked), a hand-moved clock
// and a window thread that runs only when told.
struct Lecteur {
    ManualTimeSource temps;
    ManualDispatcher fenetre;
    std::shared_ptr<Recording> enregistrement = std::make_shared<Recording>();
    MidiOutputs sorties;
    ConfigurationPorts ports;
    std::unique_ptr<cMidi> midi;
    Journal journal;
    std::int64_t ns = 0;

    explicit Lecteur(int nbPorts = 1) {
        sorties.Add(std::make_unique<RecorderBackend>(std::vector<std::string>{"Rec 1", "Rec 2"}, enregistrement));
        ports.NomsPeripheriques = {"Rec 1", "Rec 2"};
        for (int p = 1; p <= NbPorts; ++p) ports.ChoisirPeripherique(p, p <= nbPorts ? p - 1 : -1);
        midi = std::make_unique<cMidi>(temps, fenetre, sorties, ports);
        midi->DefinirEcouteur(&journal);
    }

    // Moves time on by `ms` in steps of `pasMs`: the clock plays what is due at each step, the
    // window's two timers run every `timerMs`. Then the window thread runs its notices.
    void Jouer(double ms, double pasMs = 1, double timerMs = 10) {
        midi->DefinirPeriodeRemise(std::chrono::microseconds(static_cast<std::int64_t>(timerMs * 1000)));
        const auto pas = static_cast<std::int64_t>(pasMs * 1e6), timer = static_cast<std::int64_t>(timerMs * 1e6);
        const std::int64_t fin = ns + static_cast<std::int64_t>(ms * 1e6);
        while (ns < fin) {
            if (ns % timer == 0) {
                midi->Tick();
                midi->Flush();
            }
            midi->Horloge().Service();
            ns += pas;
            temps.Set(ns);
        }
        fenetre.RunPending();
    }

    // Note ons (velocity above 0) and note offs received, in order.
    std::vector<RecordedMessage> Notes(int statutMin = 0x80, int statutMax = 0x9F) const {
        std::vector<RecordedMessage> v;
        for (const RecordedMessage& m : enregistrement->Messages())
            if (m.Status >= statutMin && m.Status <= statutMax) v.push_back(m);
        return v;
    }
    std::vector<RecordedMessage> NotesOn() const {
        std::vector<RecordedMessage> v;
        for (const RecordedMessage& m : Notes(0x90, 0x9F))
            if (m.Data2 > 0) v.push_back(m);
        return v;
    }
};

}  // namespace tablo::test
