#include "ExportMidi.h"

#include <cmath>
#include <vector>

#include "Generateur.h"
#include "GenerateurCanaux.h"
#include "OrdreLecture.h"
#include "Pile.h"
#include "Smf.h"
#include "config/Config.h"
#include "model/Partition.h"

namespace tablo {

namespace {

constexpr std::uint8_t MetaTexte = 0x03, MetaTempo = 0x51, MetaSignature = 0x58;

std::vector<std::uint8_t> OctetsTempo(std::uint32_t us) {
    return {static_cast<std::uint8_t>(us >> 16), static_cast<std::uint8_t>(us >> 8), static_cast<std::uint8_t>(us)};
}

std::int32_t Ecart(double depuis, double jusque) {
    return static_cast<std::int32_t>(std::max(0.0, std::nearbyint(jusque - depuis)));
}

// Channel set-up messages written straight into one file track.
class PisteFichier : public MidiSink {
public:
    PisteFichier(SmfFile& f, int piste) : f_(f), piste_(piste) {}
    void PutMidiOut(const TimedMidiMessage& m) override { f_.WriteSMF(piste_, m); }

private:
    SmfFile& f_;
    int piste_;
};

// Track 0: the first tempo and the title, then along the play order each change of time
// signature at its measure's start and the tempo events generated before the next measure.
void EcrirePisteConductrice(const cPartition& song, const std::vector<int>& ordre, cBasePile& tempos,
                            SmfFile& f) {
    const auto us = static_cast<std::uint32_t>(60000000 / std::max(1, song.Tempo));
    f.WriteMetaEvent(0, MetaTempo, OctetsTempo(us), 0);
    f.WriteMetaEvent(0, MetaTexte, song.Informations.Title, 0);
    double debut = 0, derniereMeta = 0;
    int num = -1, den = -1;
    for (int m : ordre) {
        const cMesure& h = *song.Mesure(m);
        if (h.SignNum != num || h.SignDen != den) {
            num = h.SignNum;
            den = h.SignDen;
            const auto puissance = static_cast<std::uint8_t>(std::nearbyint(std::log2(std::max(1, den))));
            f.WriteMetaEvent(0, MetaSignature, {static_cast<std::uint8_t>(num), puissance}, Ecart(derniereMeta, debut));
            derniereMeta = debut;
        }
        debut += h.DureeTicks;
        while (const cEvtPile* t = tempos.Premier()) {
            if (!(t->Temps < debut)) break;
            f.WriteMetaEvent(0, MetaTempo, {t->Donnee1, t->Donnee2, t->Donnee3}, Ecart(derniereMeta, t->Temps));
            derniereMeta = std::max(derniereMeta, t->Temps);
            tempos.Prendre();
        }
    }
}

bool MessageMuet(std::uint8_t statut) {
    const int genre = statut & 0xF0;
    return genre == NoteOn || genre == PitchWheel || genre == ControlChange;
}

}  // namespace

void ExporterMidi(const cPartition& song, const cConfig& config, SmfFile& f) {
    f.SetSMFResolution(TicksParNoire);
    EtatLecteur etat;
    etat.LireReglages(config);
    etat.Export = true;
    etat.TempoCourant = song.Tempo;
    const std::vector<int> ordre = ConstruireOrdreLecture(song, config.ExportRepeats);

    // Measure after measure on every port, as playback reads ahead: a tempo ramp of one port
    // starts from the tempo the measures before it reached.
    cBasePile tempos;
    Array1<cPile, NbPorts> ports;
    for (int p = 1; p <= NbPorts; ++p) ports[p].Preparer(song, p);
    cGenerateur gen(song, etat, tempos);
    for (int m : ordre)
        for (int p = 1; p <= NbPorts; ++p)
            if (!ports[p].Piles.empty()) gen.GenererMesure(ports[p], p, m, 0, song.Mesure(m)->DureeTicks);

    EcrirePisteConductrice(song, ordre, tempos, f);

    // Each port's stacks are its tracks in track order: the merge hands each event with its stack.
    std::vector<std::vector<cEvtPile>> parPiste(static_cast<size_t>(song.NbPistes()) + 1);
    for (int p = 1; p <= NbPorts; ++p) {
        std::vector<int> numeros;
        for (int t = 1; t <= song.NbPistes(); ++t)
            if (song.Piste(t)->Port == p) numeros.push_back(t);
        const cBasePile* premiere = ports[p].Piles.data();
        ports[p].Fusionner([&](const cBasePile& pile, const cEvtPile& e) {
            parPiste[static_cast<size_t>(numeros[static_cast<size_t>(&pile - premiere)])].push_back(e);
        });
    }
    bool soloActif = false;
    for (int t = 1; t <= song.NbPistes(); ++t) soloActif = soloActif || song.Piste(t)->Solo;

    for (int n = 1; n <= song.NbPistes(); ++n) {
        const cPiste& t = *song.Piste(n);
        f.WriteMetaEvent(n, MetaTexte, t.Nom, 0);
        PisteFichier sortie(f, n);
        SendBendRange(t, etat.LimiteBend(t.Port), sortie);
        SendChannelSounds(song, t, sortie);
        const bool muet = t.Mute || (soloActif && !t.Solo);
        std::int64_t dernier = 0;
        for (const cEvtPile& e : parPiste[static_cast<size_t>(n)]) {
            if (muet && MessageMuet(e.Statut)) continue;
            const auto tick = static_cast<std::int64_t>(std::nearbyint(e.Temps));
            // An event before the last one written (a grace note before the song's start) goes at
            // the same time, and the later ones keep their places.
            f.WriteSMF(n, {static_cast<std::int32_t>(std::max<std::int64_t>(0, tick - dernier)), e.Statut, e.Donnee1,
                           e.Donnee2, 0});
            dernier = std::max(dernier, tick);
        }
    }
}

bool Fichier_Export_MIDI(const cPartition& song, const std::string& chemin, const cConfig& config) {
    SmfFile f;
    if (!f.OpenSMF(chemin, 'w', 1)) return false;
    ExporterMidi(song, config, f);
    return f.CloseSMF();
}

}  // namespace tablo
