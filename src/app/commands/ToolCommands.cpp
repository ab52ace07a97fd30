/*
 * Runs the tools that ask the user before changing the current track: the assistants,
 * transposition and automatic fingering. Each takes the dialogs from the host, shows one, and
 * passes the choice to the editor. A missing dialog set, no current cell or a cancelled dialog
 * (empty choice) gives false; otherwise the editor call's result is returned.
 */
#include "app/commands/ToolCommands.h"

#include "app/commands/CommandHost.h"
#include "app/document/SongDocument.h"
#include "model/SongContext.h"
#include "model/edit/ToolDialogs.h"

namespace tablo {

namespace {

const cPiste* currentTrack(const SongDocument& doc) {
    const cPartition& song = doc.song();
    // A track is given only when the cursor is on an existing cell.
    return song.CelluleCourante() ? song.Piste(song.Curseur.Piste) : nullptr;
}

}  // namespace

bool assistantCommand(SongDocument& doc, CommandHost& host, GenreAssistant genre) {
    ToolDialogs* dialogs = host.toolDialogs();
    const cPiste* t = currentTrack(doc);
    if (!dialogs || !t) return false;
    const int mesures = doc.song().NbMesures();
    // The starting choice depends on the assistant kind, the bar count and the default dynamic.
    const auto choix = dialogs->Assistant(genre, ChoixAssistantInitial(genre, mesures, songContext().defaultDynamic()),
                                          t->NbCordes, mesures);
    return choix && doc.editor().Assistant(genre, *choix);
}

bool transposeCommand(SongDocument& doc, CommandHost& host) {
    ToolDialogs* dialogs = host.toolDialogs();
    if (!dialogs || !currentTrack(doc)) return false;
    const auto choix = dialogs->Transposition();
    return choix && doc.editor().Transposer(choix->DemiTons, choix->ToutesPistes, dialogs->Progres());
}

bool fingeringCommand(SongDocument& doc, CommandHost& host) {
    ToolDialogs* dialogs = host.toolDialogs();
    if (!dialogs || !currentTrack(doc)) return false;
    const int mesures = doc.song().NbMesures();
    // The proposed range runs from the cursor's bar to the last bar.
    const auto choix = dialogs->Placement({doc.song().Curseur.Mesure, mesures}, mesures);
    return choix && doc.editor().PlacementAuto(choix->MesDeb, choix->MesFin, dialogs->Progres());
}

}  // namespace tablo
