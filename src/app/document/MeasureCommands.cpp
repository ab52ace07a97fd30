#include "app/document/MeasureCommands.h"

#include <utility>

#include "config/Config.h"
#include "config/Settings.h"
#include "tools/AsciiTab.h"

namespace tablo {

MeasureEditor measureEditor(SongDocument& doc, MeasureDialogs& dialogs) {
    return MeasureEditor(doc.song(), doc.undo(), doc.editor(), dialogs, doc, doc.clipboardSong());
}

namespace {

// The plain text is the copied measures of the first copied track as text tablature, so that a
// riff pastes into a forum post or a mail as guitarists write it.
std::optional<CopiedMeasures> copied(SongDocument& doc, const FichierPressePapiers& file) {
    const cPartition& clip = doc.clipboardSong();
    const auto& zone = clip.ZonePressePapiers;  // measures zone[1]-zone[2] of tracks zone[3]-zone[4]
    std::vector<std::string> tab = ExporterASCII(clip, zone[3], reglages().Config.NbColASCII, false, zone[1], zone[2]);
    // A blank text line on top (no chord names) would only push the riff down in a post.
    if (!tab.empty() && tab.front().empty()) tab.erase(tab.begin());
    return CopiedMeasures{file.DerniersOctets(), tab.empty() ? TextePressePapiers(doc.clipboardSong()) : TexteASCII(tab)};
}

}  // namespace

std::optional<CopiedMeasures> copyMeasures(SongDocument& doc, MeasureDialogs& dialogs, const std::string& base) {
    FichierPressePapiers file(CheminPressePapiers(base));
    MeasureEditor editor = measureEditor(doc, dialogs);
    // A range dragged in the track overview is what the dialog proposes, once.
    const std::optional<ChoixPlage> propose = std::exchange(doc.proposedRange, std::nullopt);
    if (!(propose ? editor.CopierMesures(file, *propose) : editor.CopierMesures(file))) return std::nullopt;
    return copied(doc, file);
}

std::optional<CopiedMeasures> cutMeasures(SongDocument& doc, MeasureDialogs& dialogs, const std::string& base) {
    FichierPressePapiers file(CheminPressePapiers(base));
    if (!measureEditor(doc, dialogs).CouperMesures(file)) return std::nullopt;
    return copied(doc, file);
}

bool pasteMeasures(SongDocument& doc, MeasureDialogs& dialogs, const std::string& base,
                   const std::vector<std::uint8_t>& systemBytes) {
    if (!systemBytes.empty()) {
        OctetsStockes held(systemBytes);
        return measureEditor(doc, dialogs).CollerMesures(held);
    }
    FichierPressePapiers file(CheminPressePapiers(base));
    return measureEditor(doc, dialogs).CollerMesures(file);
}

}  // namespace tablo
