/*
 * Reads, writes, bounds and looks up the program's settings through tables of rows, each pairing
 * an INI key with a pointer to one field of a settings struct and, for numbers, a range. [Config]
 * has a head list and a tail list around the default notice lines; screen styles and print styles
 * each share one list for all their sections. Reading, writing, clamping and the per-key
 * GetSetting, SetSetting and SettingRange lookups all walk these same lists. LireReglages starts
 * from a default Reglages, so any key absent from the file leaves its field at the default.
 */
#include "Config.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <type_traits>
#include <variant>

#include "ChordLibrary.h"
#include "IniFile.h"
#include "model/Text.h"

namespace tablo {

namespace {

constexpr const char* kGeneral = "General";
constexpr const char* kConfig = "Config";
// Always written as General/Version; the reader stores whatever it finds there, 0 when absent.
constexpr std::int32_t kVersionEcrite = 400;
// A notice longer than this is taken as a damaged count, not as lines to make up.
constexpr std::int32_t kMaxLignesNotice = 1000;
// The same bounds as the UndoLevels row; LireReglages applies them again after reading.
constexpr std::int32_t kMinUndoLevels = 2;
constexpr std::int32_t kMaxUndoLevels = 1000;
// Voices of the built-in synthesizer: a few notes at least, and no more than it can mix.
constexpr std::int32_t kMinPolyphonie = 16;
constexpr std::int32_t kMaxPolyphonie = 1024;

// One key of a section and the field it fills. Reading and writing walk the same rows, so that
// every key written is read back into the field it came from, in the order of the file.
enum class Kind { Plain, Colour, SongText };
using Ref = std::variant<bool*, std::int32_t*, std::string*>;
// A number read from the file is brought into its row's range: layout, drawing and the timers
// take these values as they stand, and one far out of range (a damaged or hand-edited file) would
// otherwise overflow or loop there.
struct Range {
    // Without bounds the range is the whole int32 span, so clamping leaves such rows unchanged.
    std::int32_t min = std::numeric_limits<std::int32_t>::min();
    std::int32_t max = std::numeric_limits<std::int32_t>::max();
};

// field gives a pointer into whichever struct it is passed, so one static table serves every
// instance and every style.
template <class R>
struct Row {
    std::string key;
    std::function<Ref(R&)> field;
    Kind kind = Kind::Plain;
    Range range = {};
};

// An unbounded row, used for booleans, strings, colours and numbers without limits.
template <class R, class T>
Row<R> Member(std::string key, T R::*m, Kind kind = Kind::Plain) {
    return {std::move(key), [m](R& r) -> Ref { return &(r.*m); }, kind};
}

template <class R, class T>
Row<R> Member(std::string key, T R::*m, std::int32_t min, std::int32_t max) {
    return {std::move(key), [m](R& r) -> Ref { return &(r.*m); }, Kind::Plain, {min, max}};
}

// Point sizes of the font roles, screen and print.
constexpr Range kTailleFonte = {1, 200};

// Adds five keys per font role; "FontNotes" gives FontNotes_Name, _Size, _Bold, _Italic and _Col.
// Only the size is bounded, and the colour row is a Colour.
template <class R>
void AddFont(std::vector<Row<R>>& rows, const std::string& role, TMyFont R::*f) {
    rows.push_back({role + "_Name", [f](R& r) -> Ref { return &(r.*f).Name; }});
    rows.push_back({role + "_Size", [f](R& r) -> Ref { return &(r.*f).Size; }, Kind::Plain, kTailleFonte});
    rows.push_back({role + "_Bold", [f](R& r) -> Ref { return &(r.*f).Bold; }});
    rows.push_back({role + "_Italic", [f](R& r) -> Ref { return &(r.*f).Italic; }});
    rows.push_back({role + "_Col", [f](R& r) -> Ref { return &(r.*f).Col; }, Kind::Colour});
}

// Each key's default is the field's current value, so a missing key leaves the field as it was.
template <class R>
void ReadRows(const IniFile& ini, const std::string& section, const std::vector<Row<R>>& rows, R& r,
              std::vector<std::string>* corrected) {
    for (const Row<R>& row : rows) {
        std::visit(
            [&](auto* p) {
                using T = std::remove_pointer_t<decltype(p)>;
                if constexpr (std::is_same_v<T, bool>) {
                    *p = ini.GetBool(section, row.key, *p);
                } else if constexpr (std::is_same_v<T, std::int32_t>) {
                    if (row.kind == Kind::Colour) {
                        *p = ini.GetColor(section, row.key, *p);
                        return;
                    }
                    // A number out of range is clamped, and "section/key" is recorded in corrected
                    // when given. Example: EspLignes = 100 in ParamEcran becomes 50 and records
                    // "ParamEcran/EspLignes".
                    const std::int32_t lu = ini.GetInt(section, row.key, *p);
                    *p = std::clamp(lu, row.range.min, row.range.max);
                    if (*p != lu && corrected) corrected->push_back(section + "/" + row.key);
                } else if (row.kind == Kind::SongText) {
                    // A text is replaced only when its key is present.
                    if (auto v = ini.Find(section, row.key)) *p = TronquerTexte(Utf8VersCp1252(*v), CapaciteInfo);
                } else {
                    *p = ini.GetString(section, row.key, *p);
                }
            },
            row.field(r));
    }
}

// Clamps the numbers already in memory; colour rows are skipped. Unlike ReadRows, it records the
// bare key, without the section.
template <class R>
void ClampRows(const std::vector<Row<R>>& rows, R& r, std::vector<std::string>* corrected = nullptr) {
    for (const Row<R>& row : rows) {
        const Ref champ = row.field(r);
        if (auto* const* p = std::get_if<std::int32_t*>(&champ); p && row.kind != Kind::Colour) {
            const std::int32_t avant = **p;
            **p = std::clamp(avant, row.range.min, row.range.max);
            if (**p != avant && corrected) corrected->push_back(row.key);
        }
    }
}

// Linear search; the first row with the key wins.
template <class R>
const Row<R>* FindRow(const std::vector<Row<R>>& rows, std::string_view key) {
    for (const Row<R>& row : rows)
        if (row.key == key) return &row;
    return nullptr;
}

template <class R>
std::optional<SettingValue> GetRow(const std::vector<Row<R>>& rows, const R& r, std::string_view key) {
    const Row<R>* row = FindRow(rows, key);
    if (!row) return std::nullopt;
    // The accessor takes a non-const struct, so the const one is cast; the pointer is only read
    // here.
    R& mutableR = const_cast<R&>(r);  // the row's accessor is shared with writing; it only reads here
    return std::visit([](auto* p) { return SettingValue(*p); }, row->field(mutableR));
}

// The value's alternative must match the field's type, otherwise nothing changes and false is
// returned; e.g. a bool given for an int32 row fails. Numbers other than colours are clamped to
// the row's range before they are stored.
template <class R>
bool SetRow(const std::vector<Row<R>>& rows, R& r, std::string_view key, const SettingValue& value) {
    const Row<R>* row = FindRow(rows, key);
    if (!row) return false;
    return std::visit(
        [&](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            const T* v = std::get_if<T>(&value);
            if (!v) return false;
            if constexpr (std::is_same_v<T, std::int32_t>)
                *p = row->kind == Kind::Colour ? *v : std::clamp(*v, row->range.min, row->range.max);
            else
                *p = *v;
            return true;
        },
        row->field(r));
}

// Only non-colour int32 rows have a range; a row without bounds reports the whole int32 span.
template <class R>
std::optional<std::pair<std::int32_t, std::int32_t>> RowRange(const std::vector<Row<R>>& rows, const R& r,
                                                              std::string_view key) {
    const Row<R>* row = FindRow(rows, key);
    if (!row || row->kind == Kind::Colour) return std::nullopt;
    R& mutableR = const_cast<R&>(r);
    if (!std::holds_alternative<std::int32_t*>(row->field(mutableR))) return std::nullopt;
    return std::pair{row->range.min, row->range.max};
}

// r is taken by value, so the accessor, which needs a non-const struct, works on a copy and the
// caller's struct stays untouched.
template <class R>
void WriteRows(IniFile& ini, const std::string& section, const std::vector<Row<R>>& rows, R r) {
    for (const Row<R>& row : rows) {
        std::visit(
            [&](auto* p) {
                using T = std::remove_pointer_t<decltype(p)>;
                if constexpr (std::is_same_v<T, bool>) ini.SetBool(section, row.key, *p);
                else if constexpr (std::is_same_v<T, std::int32_t>) ini.SetInt(section, row.key, *p);
                else ini.SetString(section, row.key, row.kind == Kind::SongText ? Cp1252VersUtf8(*p) : *p);
            },
            row.field(r));
    }
}

using ConfigRows = std::vector<Row<cConfig>>;

// [Config] up to the default notice: the keys read before the language patch, then the table.
const ConfigRows& ConfigHead() {
    // Built once, on the first call. The order of the rows is the order of the keys in the file;
    // the port keys alternate as MidiOut1, PatchInstr1, MidiOut2 and so on.
    static const ConfigRows rows = [] {
        using C = cConfig;
        ConfigRows v;
        for (int n = 0; n < NbPorts; ++n) {
            const std::string port = std::to_string(n + 1);
            v.push_back({"MidiOut" + port, [n](C& c) -> Ref { return &c.MidiOutNames[size_t(n)]; }});
            v.push_back({"PatchInstr" + port, [n](C& c) -> Ref { return &c.PatchFiles[size_t(n)]; }});
        }
        v.push_back(Member("PatcheLangue", &C::PatcheLangue));
        v.push_back(Member("R\xC3\xA9pertoire", &C::Repertoire));  // "Répertoire"
        v.push_back(Member("BrushDuration", &C::BrushDuration, 1, 6));
        v.push_back(Member("EcouterGraceNote", &C::EcouterGraceNote));
        v.push_back(Member("EcouterBrush", &C::EcouterBrush));
        v.push_back(Member("EcouterDiagramme", &C::EcouterDiagramme));
        v.push_back(Member("EcouterGamme", &C::EcouterGamme));
        v.push_back(Member("ShowLetRingNotes", &C::ShowLetRingNotes));
        v.push_back(Member("ShowDynamic", &C::ShowDynamic));
        v.push_back(Member("CleSol", &C::CleSol));
        v.push_back(Member("CleFA", &C::CleFA));
        v.push_back(Member("GraceNoteDuration", &C::GraceNoteDuration, 0, 100));
        v.push_back(Member("NbColASCII", &C::NbColASCII, 20, 1000));
        v.push_back(Member("TypeImport", &C::TypeImport, 0, 10));
        v.push_back(Member("NbTirets", &C::NbTirets, 0, 7));
        v.push_back(Member("SignImpNum", &C::SignImpNum, 1, 32));
        v.push_back(Member("SignImpDen", &C::SignImpDen, 0, 64));
        v.push_back(Member("JouerPendantSaisie", &C::JouerPendantSaisie));
        v.push_back(Member("Metronome", &C::Metronome));
        v.push_back(Member("CountDown", &C::CountDown));
        v.push_back(Member("AddDiag", &C::AddDiag));
        v.push_back(Member("ShowDiagFingering", &C::ShowDiagFingering));
        v.push_back(Member("HelpFile", &C::HelpFile, 0, 10));
        v.push_back(Member("VerifyRepeats", &C::VerifyRepeats));
        v.push_back(Member("CheckDuration", &C::CheckDuration));
        v.push_back(Member("StartingMusic", &C::StartingMusic, 1, 3));
        v.push_back(Member("StartingFile", &C::StartingFile));
        v.push_back(Member("TypeScrolling", &C::TypeScrolling, 1, 2));
        v.push_back(Member("MetronomeVolume", &C::MetronomeVolume, 0, 16));
        v.push_back(Member("DifferentMetronomeFirstSound", &C::DifferentMetronomeFirstSound));
        v.push_back(Member("PlayEffects", &C::PlayEffects));
        v.push_back(Member("PlayRepeats", &C::PlayRepeats));
        v.push_back(Member("ExportEffects", &C::ExportEffects));
        v.push_back(Member("ExportRepeats", &C::ExportRepeats));
        v.push_back(Member("UseRMTF", &C::UseRMTF));
        v.push_back(Member("AlwaysAddBass", &C::AlwaysAddBass));
        v.push_back(Member("NoteFollowingRectangle", &C::NoteFollowingRectangle));
        v.push_back(Member("NoteFollowingTriangle", &C::NoteFollowingTriangle));
        v.push_back(Member("NoteFollowingColor", &C::NoteFollowingColor));
        v.push_back(Member("TXOnlinePeriod", &C::TXOnlinePeriod, 0, 4));
        v.push_back(Member("TXOnlineAuto", &C::TXOnlineAuto));
        v.push_back(Member("NoUndoRedo", &C::NoUndoRedo));
        v.push_back(Member("UndoLevels", &C::UndoLevels, 2, 1000));
        v.push_back(Member("DateLastTXOnline", &C::DateLastTXOnline));
        // One unbounded LimitBend key per port, numbered from 1.
        for (int n = 0; n < NbPorts; ++n)
            v.push_back({"LimitBend" + std::to_string(n + 1), [n](C& c) -> Ref { return &c.LimitBend[size_t(n)]; }});
        v.push_back(Member("PremMidiSetup", &C::PremMidiSetup));
        v.push_back(Member("DiagSimpleMoyenTout", &C::DiagSimpleMoyenTout, 0, 3));
        v.push_back(Member("AutoBackup", &C::AutoBackup));
        v.push_back(Member("AutoBackupEvery", &C::AutoBackupEvery, 1, 1000));
        v.push_back(Member("AutoApplyLyrics", &C::AutoApplyLyrics));
        // The default song information is stored as SongText rows, converted between the two
        // encodings.
        const auto info = [&v](const char* key, std::string cInformations::*m) {
            v.push_back({key, [m](C& c) -> Ref { return &(c.DefaultInfo.*m); }, Kind::SongText});
        };
        info("Def_Info_Artiste", &cInformations::Artist);
        info("Def_Info_Album", &cInformations::Album);
        info("Def_Info_Auteur", &cInformations::Author);
        info("Def_Info_Copyright", &cInformations::Copyright);
        info("Def_Info_Tab", &cInformations::Tab);
        info("Def_Info_Instructions", &cInformations::Instructions);
        return v;
    }();
    return rows;
}

// [Config] after the default notice.
const ConfigRows& ConfigTail() {
    static const ConfigRows rows = [] {
        using C = cConfig;
        ConfigRows v;
        // Read after the notice lines, so this key follows them in the file.
        v.push_back({"Def_Info_TripletFeel", [](C& c) -> Ref { return &c.DefaultInfo.TripletFeel; }});
        v.push_back(Member("BTLectureSur", &C::BTLectureSur, 0, 3));
        v.push_back(Member("FretBoard_DisplayMode", &C::FretBoard_DisplayMode, 0, 10));
        v.push_back(Member("FretBoard_DisplayGammeMode", &C::FretBoard_DisplayGammeMode, 0, 10));
        v.push_back(Member("FretBoard_DisplayNom", &C::FretBoard_DisplayNom, 0, 10));
        v.push_back(Member("FretBoard_DisplayManche", &C::FretBoard_DisplayManche, 0, 10));
        v.push_back(Member("FretBoard_DisplaySens", &C::FretBoard_DisplaySens, 0, 10));
        v.push_back(Member("KeyBoard_DisplayMode", &C::KeyBoard_DisplayMode, 0, 10));
        v.push_back(Member("WAVEExportQuality", &C::WAVEExportQuality, 0, 10));
        v.push_back(Member("StandardNotation", &C::StandardNotation));
        v.push_back(Member("TX3Buttons", &C::TX3Buttons));
        v.push_back(Member("XPStyle", &C::XPStyle));
        v.push_back(Member("SoundFont", &C::SoundFont));
        v.push_back(Member("SynthPolyphony", &C::SynthPolyphony, 16, 1024));
        v.push_back(Member("RzSizePanel_V_Width", &C::RzSizePanel_V_Width, 0, 10000));
        v.push_back(Member("RzSizePanel_H_Height", &C::RzSizePanel_H_Height, 0, 10000));
        return v;
    }();
    return rows;
}

// One list for every screen style; the section name comes from SectionEcran.
const std::vector<Row<TParamEcran>>& EcranRows() {
    static const std::vector<Row<TParamEcran>> rows = [] {
        using P = TParamEcran;
        std::vector<Row<P>> v = {
            Member("MargeGaucheLignes", &P::MargeGaucheLignes, 0, 500),
            Member("MargeDroiteLignes", &P::MargeDroiteLignes, 0, 500),
            Member("EspLignes", &P::EspLignes, 4, 50),
            Member("EspPortees", &P::EspPortees, 0, 1000),
            Member("EspDiagAc", &P::EspDiagAc, 0, 500),
            Member("EspNomAc", &P::EspNomAc, 0, 500),
            Member("EspTexte", &P::EspTexte, 0, 500),
            Member("EpCroches", &P::EpCroches, 1, 10),
            Member("AffDiag", &P::AffDiag),
            Member("AffChordsName", &P::AffChordsName),
            Member("AffTxt", &P::AffTxt),
            Member("AffEff", &P::AffEff),
            Member("AffRyt", &P::AffRyt),
            Member("AffNum", &P::AffNum),
            Member("AffListChord", &P::AffListChord),
            Member("ColDiag", &P::ColDiag, Kind::Colour),
            Member("ColLines", &P::ColLines, Kind::Colour),
            Member("ColRythm", &P::ColRythm, Kind::Colour),
            Member("ColEff", &P::ColEff, Kind::Colour),
            Member("ColBackG", &P::ColBackG, Kind::Colour),
            Member("ColBadBar", &P::ColBadBar, Kind::Colour),
            Member("ColSelect", &P::ColSelect, Kind::Colour),
            Member("CoefPImp", &P::CoefPImp, 0, 100),
            Member("CoefEspAff", &P::CoefEspAff, 1, 100),
            Member("TypeDiag", &P::TypeDiag, 1, 3),
        };
        AddFont(v, "FontNotes", &P::FontNotes);
        AddFont(v, "FontAcc", &P::FontAcc);
        AddFont(v, "FontTxt", &P::FontTxt);
        AddFont(v, "FontSign", &P::FontSign);
        AddFont(v, "FontNum", &P::FontNum);
        AddFont(v, "FontRenv", &P::FontRenv);
        AddFont(v, "FontLyrics", &P::FontLyrics);
        return v;
    }();
    return rows;
}

// The print adjustments named _Prt may be negative, from -100 to 100.
const std::vector<Row<TZoneImpression>>& ImpRows() {
    static const std::vector<Row<TZoneImpression>> rows = [] {
        using P = TZoneImpression;
        std::vector<Row<P>> v = {
            Member("MargeHautePart", &P::MargeHautePart, 0, 100),
            Member("MargeBassePart", &P::MargeBassePart, 0, 100),
            Member("MargeGaucheLignes", &P::MargeGaucheLignes, 0, 500),
            Member("MargeDroiteLignes", &P::MargeDroiteLignes, 0, 500),
            Member("FullPage", &P::FullPage),
            Member("Largeur_Prt", &P::Largeur_Prt, 1, 100),
            Member("Hauteur_Prt", &P::Hauteur_Prt, 1, 100),
            Member("Center_Prt", &P::Center_Prt),
            Member("TracerCadre_Prt", &P::TracerCadre_Prt),
            Member("GlobalProportions_Prt", &P::GlobalProportions_Prt, -100, 100),
            Member("ChordSize_Prt", &P::ChordSize_Prt, -100, 100),
            Member("EspPortees_Prt", &P::EspPortees_Prt, -100, 100),
            Member("EspDiagAc_Prt", &P::EspDiagAc_Prt, -100, 100),
            Member("EspNomAc_Prt", &P::EspNomAc_Prt, -100, 100),
            Member("EspTexte_Prt", &P::EspTexte_Prt, -100, 100),
            Member("Esp_Titre_Auteur_Prt", &P::Esp_Titre_Auteur_Prt, -100, 100),
            Member("Esp_Auteur_Tab_Prt", &P::Esp_Auteur_Tab_Prt, -100, 100),
            Member("CoefEspAff_Prt", &P::CoefEspAff_Prt, 1, 100),
            Member("CoefPImp", &P::CoefPImp, 0, 100),
            Member("AffTitre_Prt", &P::AffTitre_Prt),
            Member("AffAuteur_Prt", &P::AffAuteur_Prt),
            Member("AffComment_Prt", &P::AffComment_Prt),
            Member("AffTriplet_Prt", &P::AffTriplet_Prt),
            Member("AffNumP_Prt", &P::AffNumP_Prt),
            Member("AffNum_Prt", &P::AffNum_Prt),
            Member("AffDiag_Prt", &P::AffDiag_Prt),
            Member("AffChordsName_Prt", &P::AffChordsName_Prt),
            Member("AffListChord_Prt", &P::AffListChord_Prt),
            Member("AffTxt_Prt", &P::AffTxt_Prt),
            Member("AffEff_Prt", &P::AffEff_Prt),
            Member("AffRyt_Prt", &P::AffRyt_Prt),
            Member("BlackBlocks", &P::BlackBlocks),
        };
        AddFont(v, "FontTitle_Prt", &P::FontTitle_Prt);
        AddFont(v, "FontAuteur_Prt", &P::FontAuteur_Prt);
        AddFont(v, "FontComment_Prt", &P::FontComment_Prt);
        AddFont(v, "FontNumPage_Prt", &P::FontNumPage_Prt);
        AddFont(v, "FontNotes_Prt", &P::FontNotes_Prt);
        AddFont(v, "FontAcc_Prt", &P::FontAcc_Prt);
        AddFont(v, "FontTxt_Prt", &P::FontTxt_Prt);
        AddFont(v, "FontSign_Prt", &P::FontSign_Prt);
        AddFont(v, "FontAccDiag_Prt", &P::FontAccDiag_Prt);
        AddFont(v, "FontRenv_Prt", &P::FontRenv_Prt);
        AddFont(v, "FontLyrics_Prt", &P::FontLyrics_Prt);
        return v;
    }();
    return rows;
}

std::string NoticeKey(int n) { return "Def_Info_Notice" + std::to_string(n); }

// The notice is cleared first, so a second read replaces the lines instead of adding to them. The
// count is held between 0 and kMaxLignesNotice, and each line is cut to CapaciteInfo.
void ReadNotice(const IniFile& ini, cInformations& info) {
    const std::int32_t n = std::clamp(ini.GetInt(kConfig, "Def_Info_NbLNotice", 0), 0, kMaxLignesNotice);
    info.Notice.clear();
    for (int i = 1; i <= n; ++i)
        info.Notice.push_back(TronquerTexte(Utf8VersCp1252(ini.GetString(kConfig, NoticeKey(i))), CapaciteInfo));
}

// Removal goes on while Remove finds a key, so it stops at the first missing line number.
void WriteNotice(const cInformations& info, IniFile& ini) {
    const int n = static_cast<int>(std::min<size_t>(info.Notice.size(), kMaxLignesNotice));
    ini.SetInt(kConfig, "Def_Info_NbLNotice", n);
    for (int i = 1; i <= n; ++i) ini.SetString(kConfig, NoticeKey(i), Cp1252VersUtf8(info.Notice[size_t(i - 1)]));
    // Lines of a longer former notice would only be clutter.
    for (int i = n + 1; ini.Remove(kConfig, NoticeKey(i)); ++i) {
    }
}

}  // namespace

// The user styles differ from the default style by 38-pixel line margins and a line colour of 0.
TParamEcran TParamEcran::UserStyle() {
    TParamEcran p;
    p.MargeGaucheLignes = 38;
    p.MargeDroiteLignes = 38;
    p.ColLines = 0;
    return p;
}

// Style 0 keeps the TParamEcran defaults; every later style starts from UserStyle.
Reglages::Reglages() {
    for (int s = 1; s < NbStyles; ++s) ParamEcran[size_t(s)] = TParamEcran::UserStyle();
}

// Style 0 uses the bare section name; style 2 gives "ParamEcran_US2".
std::string SectionEcran(int style) { return style == 0 ? "ParamEcran" : "ParamEcran_US" + std::to_string(style); }
std::string SectionImp(int style) { return style == 0 ? "ParamImp" : "ParamImp_US" + std::to_string(style); }

namespace {

constexpr int kRecentFiles = 10;

std::string RecentKey(int i) { return "MRUFiles" + std::to_string(i); }

// Empty paths are skipped, so gaps close up: with keys 1 and 3 set, the list has two entries.
// Paths are appended to the list as it stands.
void ReadRecentFiles(const IniFile& ini, std::vector<std::string>& files) {
    for (int i = 1; i <= kRecentFiles; ++i) {
        const std::string path = ini.GetString(kConfig, RecentKey(i));
        if (!path.empty()) files.push_back(path);
    }
}

// Keys beyond the list's length are removed, so a shorter list never leaves old entries behind.
void WriteRecentFiles(const std::vector<std::string>& files, IniFile& ini) {
    for (int i = 1; i <= kRecentFiles; ++i) {
        if (static_cast<size_t>(i) <= files.size()) ini.SetString(kConfig, RecentKey(i), files[size_t(i - 1)]);
        else ini.Remove(kConfig, RecentKey(i));
    }
}

}  // namespace

void LireReglages(const IniFile& ini, Reglages& r, std::vector<std::string>* corrected) {
    // Reset first, so the rows' defaults come from a fresh Reglages and the recent-file list
    // starts empty.
    r = Reglages();
    r.Config.Version = ini.GetInt(kGeneral, "Version", 0);
    // Head, notice, then tail: the order of the keys in [Config].
    ReadRows(ini, kConfig, ConfigHead(), r.Config, corrected);
    ReadNotice(ini, r.Config.DefaultInfo);
    ReadRows(ini, kConfig, ConfigTail(), r.Config, corrected);
    // A hand-edited file must not ask for an undo store that cannot undo, or one that exhausts memory.
    r.Config.UndoLevels = std::clamp(r.Config.UndoLevels, kMinUndoLevels, kMaxUndoLevels);
    r.Config.SynthPolyphony = std::clamp(r.Config.SynthPolyphony, kMinPolyphonie, kMaxPolyphonie);
    for (int s = 0; s < NbStyles; ++s)
        ReadRows(ini, SectionEcran(s), EcranRows(), r.ParamEcran[size_t(s)], corrected);
    for (int s = 0; s < NbStyles; ++s) ReadRows(ini, SectionImp(s), ImpRows(), r.ParamImp[size_t(s)], corrected);
    r.ChordsLib = ReadChordLibrary(ini);
    ReadRecentFiles(ini, r.Config.MRUFiles);
}

// Brings every number in memory into its row's range, reporting nothing.
void BornerReglages(Reglages& r) {
    ClampRows(ConfigHead(), r.Config);
    ClampRows(ConfigTail(), r.Config);
    for (TParamEcran& p : r.ParamEcran) ClampRows(EcranRows(), p);
    for (TZoneImpression& p : r.ParamImp) ClampRows(ImpRows(), p);
}

void EcrireReglages(const Reglages& r, IniFile& ini) {
    // Written in the same order as LireReglages reads.
    ini.SetInt(kGeneral, "Version", kVersionEcrite);
    WriteRows(ini, kConfig, ConfigHead(), r.Config);
    WriteNotice(r.Config.DefaultInfo, ini);
    WriteRows(ini, kConfig, ConfigTail(), r.Config);
    for (int s = 0; s < NbStyles; ++s) WriteRows(ini, SectionEcran(s), EcranRows(), r.ParamEcran[size_t(s)]);
    for (int s = 0; s < NbStyles; ++s) WriteRows(ini, SectionImp(s), ImpRows(), r.ParamImp[size_t(s)]);
    WriteChordLibrary(r.ChordsLib, ini);
    WriteRecentFiles(r.Config.MRUFiles, ini);
}

std::optional<SettingValue> GetSetting(const cConfig& c, std::string_view key) {
    // The head is searched first; nothing is returned when neither list has the key.
    if (auto v = GetRow(ConfigHead(), c, key)) return v;
    return GetRow(ConfigTail(), c, key);
}
std::optional<SettingValue> GetSetting(const TParamEcran& p, std::string_view key) { return GetRow(EcranRows(), p, key); }
std::optional<SettingValue> GetSetting(const TZoneImpression& p, std::string_view key) {
    return GetRow(ImpRows(), p, key);
}

bool SetSetting(cConfig& c, std::string_view key, const SettingValue& value) {
    // The tail is also tried when the head has the key but the value's type does not match its
    // field.
    return SetRow(ConfigHead(), c, key, value) || SetRow(ConfigTail(), c, key, value);
}
bool SetSetting(TParamEcran& p, std::string_view key, const SettingValue& value) {
    return SetRow(EcranRows(), p, key, value);
}
bool SetSetting(TZoneImpression& p, std::string_view key, const SettingValue& value) {
    return SetRow(ImpRows(), p, key, value);
}

std::optional<std::pair<std::int32_t, std::int32_t>> SettingRange(const cConfig& c, std::string_view key) {
    if (auto r = RowRange(ConfigHead(), c, key)) return r;
    return RowRange(ConfigTail(), c, key);
}
std::optional<std::pair<std::int32_t, std::int32_t>> SettingRange(const TParamEcran& p, std::string_view key) {
    return RowRange(EcranRows(), p, key);
}
std::optional<std::pair<std::int32_t, std::int32_t>> SettingRange(const TZoneImpression& p, std::string_view key) {
    return RowRange(ImpRows(), p, key);
}

// Reports each clamped key of [Config], without its section.
void BornerValeurs(cConfig& c, std::vector<std::string>& corrected) {
    ClampRows(ConfigHead(), c, &corrected);
    ClampRows(ConfigTail(), c, &corrected);
}
void BornerValeurs(TParamEcran& p, std::vector<std::string>& corrected) { ClampRows(EcranRows(), p, &corrected); }
void BornerValeurs(TZoneImpression& p, std::vector<std::string>& corrected) { ClampRows(ImpRows(), p, &corrected); }

// 1 to 3 choose the help language directly. 0 takes it from the language patch's name. Any other
// value, or an unknown patch, gives 1. Example: 0 with "Deutsch" gives 3, and 7 gives 1.
int HelpLanguage(std::int32_t helpFile, const std::string& patch) {
    if (helpFile >= 1 && helpFile <= 3) return helpFile;
    if (helpFile == 0) {
        if (patch == "Fran\xC3\xA7" "ais") return 1;  // "Français"
        if (patch == "English") return 2;
        if (patch == "Deutsch") return 3;
    }
    return 1;
}

// Language 1, and any value other than 2 or 3, takes the French file, as does HelpLanguage's
// fallback of 1.
std::string HelpFilePath(int language) {
    switch (language) {
    case 2: return "hlp/TX_en.hlp";
    case 3: return "hlp/TX_de.hlp";
    default: return "hlp/TX_fr.hlp";
    }
}

}  // namespace tablo
