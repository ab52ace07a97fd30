#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/document/SongDocument.h"
#include "sound/MidiMessage.h"

class QWidget;

namespace tablo {

// The edit dialogs of the window, each opened over the cursor's track and beat. The text dialog
// is not written yet and still answers as if cancelled.
class QtEditDialogs : public CancelledDialogs {
public:
    using Ecoute = std::function<void(const std::vector<int>& notes)>;
    // Plays the cursor's beat of a song at once.
    using JouerBeat = std::function<void(const cPartition& song)>;
    // Sends messages to a port at once (the curve dialogs' "Play").
    using EnvoyerPort = std::function<void(int port, const std::vector<TimedMidiMessage>& messages)>;
    // The instrument names of a port, program n at index n.
    using NomsInstruments = std::function<std::vector<std::string>(int port)>;

    // `parent`: the main window, over which the dialogs open. `ecouter`: plays MIDI notes at once
    // (the chord dialog's "Listen").
    QtEditDialogs(QWidget* parent, SongDocument& document, Ecoute ecouter = {});

    // The sound previews and the mix-table dialog's instrument names; without them the dialogs
    // stay silent and list the programs by number.
    void setBeatPlayer(JouerBeat jouer) { jouerBeat_ = std::move(jouer); }
    void setPortSender(EnvoyerPort envoyer) { envoyerPort_ = std::move(envoyer); }
    void setInstrumentNames(NomsInstruments noms) { nomsInstruments_ = std::move(noms); }

    std::optional<cEffet_Bend> Bend(const cEffet_Bend* actuel, double longueur) override;
    std::optional<cEffet_Bend> TremoloBar(const cEffet_Bend* actuel, double longueur) override;
    // "EcouterGraceNote" and "EcouterBrush" are kept however the dialog closes.
    std::optional<ChoixAppogiature> Appogiature(const cEffet_Appogiature& depart) override;
    std::optional<ChoixTrille> Trille(const ChoixTrille& depart) override;
    std::optional<ChoixBrush> Brush(const ChoixBrush& depart) override;
    std::optional<cTableMixEvent> TableMix(const cTableMixEvent* actuel) override;
    // OK also keeps the chord library in the settings; closing either way keeps "Listen" and the
    // search filter.
    std::optional<ChoixDiagramme> Diagramme(const cDiagramme* actuel) override;
    // `TFText`: the beat's text, at most 50 characters.
    std::optional<std::string> Texte(const std::string& actuel) override;

private:
    std::optional<cEffet_Bend> Courbe(bool tremolo, const cEffet_Bend* actuel, double longueur);
    // Plays the cursor's beat with `changer` applied to it, then puts the beat back as it was.
    void JouerAvec(const std::function<void(cAccord&)>& changer);
    int NbFrets() const;

    QWidget* parent_;
    SongDocument& document_;
    Ecoute ecouter_;
    JouerBeat jouerBeat_;
    EnvoyerPort envoyerPort_;
    NomsInstruments nomsInstruments_;
};

}  // namespace tablo
