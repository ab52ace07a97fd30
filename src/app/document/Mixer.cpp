/*
 * Turns a click or value change on a mixer row into a change of the song and tells the window what
 * to open next. The entry point ignores unknown tracks, handles row selection, and then dispatches
 * on the column. Solo and mute always receive the player. Instrument and gauge changes reach it
 * only while playing, so otherwise they change the song alone.
 */
#include "app/document/Mixer.h"

#include "app/commands/CursorMoves.h"
#include "app/document/SongDocument.h"
#include "sound/Midi.h"

namespace tablo {

namespace {

MixerSuite Selection(SongDocument& doc, cMidi* lecteur, int numPiste) {
    cPartition& song = doc.song();
    // Selecting the cursor's own row opens its properties; any other row moves the cursor to that
    // track.
    if (numPiste == song.Curseur.Piste) return MixerSuite::ProprietesPiste;
    // In the multitrack view a hidden track has no staff for the cursor to go to.
    if (doc.display().VueMultipiste && !song.Piste(numPiste)->Visible) return MixerSuite::Rien;
    DeplacerCurseur(doc, Groupe::Pistes, Sens::AllerA, numPiste);
    // While playing, the player is told to follow the newly selected track.
    if (lecteur && doc.playing()) lecteur->SuivreChangementPiste(numPiste);
    return MixerSuite::Rien;
}

void Vue(SongDocument& doc, int numPiste, bool visible) {
    cPartition& song = doc.song();
    const bool multipiste = doc.display().VueMultipiste;
    // The cursor's track stays shown in the multitrack view: its box is set back.
    if (multipiste && !visible && numPiste == song.Curseur.Piste) return;
    song.Piste(numPiste)->Visible = visible;
    // Only the multitrack view lays out several tracks, so only it needs a new layout.
    if (multipiste) doc.relayoutAll();
}

MixerSuite Menu(const SongDocument& doc, TMixList qui) {
    // While playing, no menu opens.
    if (doc.playing()) return MixerSuite::Rien;
    if (qui == TMixList::mPort) return MixerSuite::MenuPort;
    return qui == TMixList::mChannel ? MixerSuite::MenuCanal : MixerSuite::MenuCanalEffets;
}

}  // namespace

MixerSuite TableMixageMixActionIntercepted(SongDocument& doc, cMidi* lecteur, int numPiste, TMixList qui,
                                           TMixActionQuoi quoi, int valeur) {
    cPartition& song = doc.song();
    // A track number with no track does nothing.
    if (!song.Piste(numPiste)) return MixerSuite::Rien;
    if (quoi == TMixActionQuoi::maSelectionPiste) return Selection(doc, lecteur, numPiste);
    // Null when stopped, so instrument and gauge changes then touch only the song.
    cMidi* audible = doc.playing() ? lecteur : nullptr;
    switch (qui) {
    case TMixList::mView:
        if (quoi == TMixActionQuoi::maNouvelleValeur) Vue(doc, numPiste, valeur != 0);
        return MixerSuite::Rien;
    case TMixList::mSolo:
        if (quoi == TMixActionQuoi::maNouvelleValeur) ChangerSolo(song, numPiste, valeur != 0, lecteur);
        return MixerSuite::Rien;
    case TMixList::mMute:
        if (quoi == TMixActionQuoi::maNouvelleValeur) ChangerMute(song, numPiste, valeur != 0, lecteur);
        return MixerSuite::Rien;
    case TMixList::mPort:
    case TMixList::mChannel:
    case TMixList::mChannelE:
        // Left and right clicks open the same menu.
        if (quoi == TMixActionQuoi::maClicGauche || quoi == TMixActionQuoi::maClicDroit) return Menu(doc, qui);
        return MixerSuite::Rien;
    case TMixList::mInstrument:
        if (quoi == TMixActionQuoi::maClicGauche) return MixerSuite::Instruments;
        if (quoi == TMixActionQuoi::maNouvelleValeur) ChangerInstrument(song, numPiste, valeur, audible);
        return MixerSuite::Rien;
    default:
        // Other columns act only when they are sound gauges receiving a new value.
        if (EstJaugeSon(qui) && quoi == TMixActionQuoi::maNouvelleValeur) ChangerJauge(song, numPiste, qui, valeur, audible);
        return MixerSuite::Rien;
    }
}

}  // namespace tablo
