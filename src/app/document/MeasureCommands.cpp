#include "app/document/MeasureCommands.h"

namespace tablo {

MeasureEditor measureEditor(SongDocument& doc, MeasureDialogs& dialogs) {
    return MeasureEditor(doc.song(), doc.undo(), doc.editor(), dialogs, doc, doc.clipboardSong());
}

namespace {

std::optional<CopiedMeasures> copied(SongDocument& doc, const FichierPressePapiers& file) {
    return CopiedMeasures{file.DerniersOctets(), TextePressePapiers(doc.clipboardSong())};
}

}  // namespace

std::optional<CopiedMeasures> copyMeasures(SongDocument& doc, MeasureDialogs& dialogs, const std::string& base) {
    FichierPressePapiers file(CheminPressePapiers(base));
    if (!measureEditor(doc, dialogs).CopierMesures(file)) return std::nullopt;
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
