/*
 * Tests reading and writing the whole settings file through EcrireReglages, IniFile and
 * LireReglages. Key tables are built here for [Config], the four screen-style and the four
 * print-style sections, each row pairing a key with the field it fills. A Filler puts different
 * values into every field over eleven passes; each pass checks the text stored under every key and
 * the full round trip back to equal settings after clamping. Further tests cover the order of
 * sections and keys, the defaults for a missing file, keys kept in place, Windows-1252 input, the
 * bounds on the notice and on undo levels, the help language, saving to disk, and clamping of
 * extreme numbers.
 */
#include <gtest/gtest.h>

#include "support/TempFolder.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <variant>

#include "config/ChordLibrary.h"
#include "config/Config.h"
#include "config/IniFile.h"

namespace tablo::test {
namespace {

namespace fs = std::filesystem;

// The keys of every section as the settings file documents them, each with the field it fills.
// The tables are written here independently of the program's own, so that a misspelt key, a key
// given the wrong field or a field never stored shows up in the round trip below.
using Ref = std::variant<bool*, std::int32_t*, std::string*>;
// A row of a key table: the key as written in the file and an accessor to the matching field of a
// record of type R.
template <class R>
struct Row {
    std::string key;
    // Returns a pointer into whatever record it is given, so one table serves every instance,
    // including each of the four screen or print styles.
    std::function<Ref(R&)> field;
};
// The key is the field's own name turned into a string, so FIELD(C, Metronome) gives key
// "Metronome" for c.Metronome.
#define FIELD(R, name) Row<R>{#name, [](R& r) -> Ref { return &r.name; }}

// Adds the five rows of one font member through the pointer-to-member f, keys role + "_Name",
// "_Size", "_Bold", "_Italic", "_Col", in that order. The order test compares the written keys
// against this order.
template <class R>
void Font(std::vector<Row<R>>& rows, const std::string& role, TMyFont R::*f) {
    rows.push_back({role + "_Name", [f](R& r) -> Ref { return &(r.*f).Name; }});
    rows.push_back({role + "_Size", [f](R& r) -> Ref { return &(r.*f).Size; }});
    rows.push_back({role + "_Bold", [f](R& r) -> Ref { return &(r.*f).Bold; }});
    rows.push_back({role + "_Italic", [f](R& r) -> Ref { return &(r.*f).Italic; }});
    rows.push_back({role + "_Col", [f](R& r) -> Ref { return &(r.*f).Col; }});
}

// [Config] in the order it is written; the default notice lines go after "Def_Info_Instructions".
std::vector<Row<cConfig>> ConfigRows() {
    using C = cConfig;
    std::vector<Row<C>> v;
    // MidiOut and PatchInstr keys alternate and are numbered 1 to 4, while the arrays are indexed
    // 0 to 3, so "MidiOut1" fills MidiOutNames[0].
    for (int n = 0; n < 4; ++n) {
        v.push_back({"MidiOut" + std::to_string(n + 1), [n](C& c) -> Ref { return &c.MidiOutNames[size_t(n)]; }});
        v.push_back({"PatchInstr" + std::to_string(n + 1), [n](C& c) -> Ref { return &c.PatchFiles[size_t(n)]; }});
    }
    v.push_back(FIELD(C, PatcheLangue));
    // The key is "Répertoire" in UTF-8, the form the reader and writer use for it even when the
    // file on disk is Windows-1252.
    v.push_back({"R\xC3\xA9pertoire", [](C& c) -> Ref { return &c.Repertoire; }});
    for (auto row : {FIELD(C, BrushDuration), FIELD(C, EcouterGraceNote), FIELD(C, EcouterBrush),
                     FIELD(C, EcouterDiagramme), FIELD(C, EcouterGamme), FIELD(C, ShowLetRingNotes),
                     FIELD(C, ShowDynamic), FIELD(C, CleSol), FIELD(C, CleFA), FIELD(C, GraceNoteDuration),
                     FIELD(C, NbColASCII), FIELD(C, TypeImport), FIELD(C, NbTirets), FIELD(C, SignImpNum),
                     FIELD(C, SignImpDen), FIELD(C, JouerPendantSaisie), FIELD(C, Metronome), FIELD(C, CountDown),
                     FIELD(C, AddDiag), FIELD(C, ShowDiagFingering), FIELD(C, HelpFile), FIELD(C, VerifyRepeats),
                     FIELD(C, CheckDuration), FIELD(C, StartingMusic), FIELD(C, StartingFile),
                     FIELD(C, TypeScrolling), FIELD(C, MetronomeVolume), FIELD(C, DifferentMetronomeFirstSound),
                     FIELD(C, PlayEffects), FIELD(C, PlayRepeats), FIELD(C, ExportEffects), FIELD(C, ExportRepeats),
                     FIELD(C, UseRMTF), FIELD(C, AlwaysAddBass), FIELD(C, NoteFollowingRectangle),
                     FIELD(C, NoteFollowingTriangle), FIELD(C, NoteFollowingColor), FIELD(C, TXOnlinePeriod),
                     FIELD(C, TXOnlineAuto), FIELD(C, NoUndoRedo), FIELD(C, UndoLevels),
                     FIELD(C, DateLastTXOnline)})
        v.push_back(row);
    // LimitBend1 to LimitBend4 come after DateLastTXOnline and fill the four booleans of
    // LimitBend.
    for (int n = 0; n < 4; ++n)
        v.push_back({"LimitBend" + std::to_string(n + 1), [n](C& c) -> Ref { return &c.LimitBend[size_t(n)]; }});
    for (auto row : {FIELD(C, PremMidiSetup), FIELD(C, DiagSimpleMoyenTout), FIELD(C, AutoBackup),
                     FIELD(C, AutoBackupEvery), FIELD(C, AutoApplyLyrics)})
        v.push_back(row);
    // The default song information maps to DefaultInfo. Its notice lines are no rows because they
    // are written as a count plus one numbered key per line; the order test inserts them itself.
    v.push_back({"Def_Info_Artiste", [](C& c) -> Ref { return &c.DefaultInfo.Artist; }});
    v.push_back({"Def_Info_Album", [](C& c) -> Ref { return &c.DefaultInfo.Album; }});
    v.push_back({"Def_Info_Auteur", [](C& c) -> Ref { return &c.DefaultInfo.Author; }});
    v.push_back({"Def_Info_Copyright", [](C& c) -> Ref { return &c.DefaultInfo.Copyright; }});
    v.push_back({"Def_Info_Tab", [](C& c) -> Ref { return &c.DefaultInfo.Tab; }});
    v.push_back({"Def_Info_Instructions", [](C& c) -> Ref { return &c.DefaultInfo.Instructions; }});
    v.push_back({"Def_Info_TripletFeel", [](C& c) -> Ref { return &c.DefaultInfo.TripletFeel; }});
    for (auto row : {FIELD(C, BTLectureSur), FIELD(C, FretBoard_DisplayMode), FIELD(C, FretBoard_DisplayGammeMode),
                     FIELD(C, FretBoard_DisplayNom), FIELD(C, FretBoard_DisplayManche),
                     FIELD(C, FretBoard_DisplaySens), FIELD(C, KeyBoard_DisplayMode), FIELD(C, WAVEExportQuality),
                     FIELD(C, StandardNotation), FIELD(C, TX3Buttons), FIELD(C, XPStyle),
                     FIELD(C, SoundFont), FIELD(C, SynthPolyphony), FIELD(C, RzSizePanel_V_Width),
                     FIELD(C, RzSizePanel_H_Height)})
        v.push_back(row);
    // The rows are returned in the order the writer must put the keys in [Config].
    return v;
}

// Screen styles have 25 plain keys followed by seven fonts of five keys each; the same table
// serves the current style and the three user styles.
std::vector<Row<TParamEcran>> ScreenRows() {
    using P = TParamEcran;
    std::vector<Row<P>> v = {
        FIELD(P, MargeGaucheLignes), FIELD(P, MargeDroiteLignes), FIELD(P, EspLignes), FIELD(P, EspPortees),
        FIELD(P, EspDiagAc), FIELD(P, EspNomAc), FIELD(P, EspTexte), FIELD(P, EpCroches),
        FIELD(P, AffDiag), FIELD(P, AffChordsName), FIELD(P, AffTxt), FIELD(P, AffEff),
        FIELD(P, AffRyt), FIELD(P, AffNum), FIELD(P, AffListChord), FIELD(P, ColDiag),
        FIELD(P, ColLines), FIELD(P, ColRythm), FIELD(P, ColEff), FIELD(P, ColBackG),
        FIELD(P, ColBadBar), FIELD(P, ColSelect), FIELD(P, CoefPImp), FIELD(P, CoefEspAff),
        FIELD(P, TypeDiag),
    };
    Font(v, "FontNotes", &P::FontNotes);
    Font(v, "FontAcc", &P::FontAcc);
    Font(v, "FontTxt", &P::FontTxt);
    Font(v, "FontSign", &P::FontSign);
    Font(v, "FontNum", &P::FontNum);
    Font(v, "FontRenv", &P::FontRenv);
    Font(v, "FontLyrics", &P::FontLyrics);
    return v;
}

// Print styles have 32 plain keys followed by eleven fonts of five keys each.
std::vector<Row<TZoneImpression>> PrintRows() {
    using P = TZoneImpression;
    std::vector<Row<P>> v = {
        FIELD(P, MargeHautePart), FIELD(P, MargeBassePart), FIELD(P, MargeGaucheLignes),
        FIELD(P, MargeDroiteLignes), FIELD(P, FullPage), FIELD(P, Largeur_Prt),
        FIELD(P, Hauteur_Prt), FIELD(P, Center_Prt), FIELD(P, TracerCadre_Prt),
        FIELD(P, GlobalProportions_Prt), FIELD(P, ChordSize_Prt), FIELD(P, EspPortees_Prt),
        FIELD(P, EspDiagAc_Prt), FIELD(P, EspNomAc_Prt), FIELD(P, EspTexte_Prt),
        FIELD(P, Esp_Titre_Auteur_Prt), FIELD(P, Esp_Auteur_Tab_Prt), FIELD(P, CoefEspAff_Prt),
        FIELD(P, CoefPImp), FIELD(P, AffTitre_Prt), FIELD(P, AffAuteur_Prt),
        FIELD(P, AffComment_Prt), FIELD(P, AffTriplet_Prt), FIELD(P, AffNumP_Prt),
        FIELD(P, AffNum_Prt), FIELD(P, AffDiag_Prt), FIELD(P, AffChordsName_Prt),
        FIELD(P, AffListChord_Prt), FIELD(P, AffTxt_Prt), FIELD(P, AffEff_Prt),
        FIELD(P, AffRyt_Prt), FIELD(P, BlackBlocks),
    };
    Font(v, "FontTitle_Prt", &P::FontTitle_Prt);
    Font(v, "FontAuteur_Prt", &P::FontAuteur_Prt);
    Font(v, "FontComment_Prt", &P::FontComment_Prt);
    Font(v, "FontNumPage_Prt", &P::FontNumPage_Prt);
    Font(v, "FontNotes_Prt", &P::FontNotes_Prt);
    Font(v, "FontAcc_Prt", &P::FontAcc_Prt);
    Font(v, "FontTxt_Prt", &P::FontTxt_Prt);
    Font(v, "FontSign_Prt", &P::FontSign_Prt);
    Font(v, "FontAccDiag_Prt", &P::FontAccDiag_Prt);
    Font(v, "FontRenv_Prt", &P::FontRenv_Prt);
    Font(v, "FontLyrics_Prt", &P::FontLyrics_Prt);
    return v;
}

// Index s of these names matches ParamEcran[s] and ParamImp[s]: index 0 is the current style and 1
// to 3 are the user styles.
const char* const kScreenSections[] = {"ParamEcran", "ParamEcran_US1", "ParamEcran_US2", "ParamEcran_US3"};
const char* const kPrintSections[] = {"ParamImp", "ParamImp_US1", "ParamImp_US2", "ParamImp_US3"};

// Sets every field of the tables to a value of `pass`, and lists for each key the text the file must
// then hold. Pass 0 moves every field away from its current (default) value; pass k >= 1 gives each
// boolean bit k-1 of its row's number, so that any two boolean rows differ in some pass. Numbers
// and strings differ between every row of every pass.
class Filler {
public:
    explicit Filler(int pass) : pass_(pass) {}

    template <class R>
    void Fill(const std::string& section, const std::vector<Row<R>>& rows, R& r) {
        for (const Row<R>& row : rows) {
            ++n_;
            std::string text;
            std::visit(
                [&](auto* p) {
                    using T = std::remove_pointer_t<decltype(p)>;
                    if constexpr (std::is_same_v<T, bool>) {
                        *p = pass_ == 0 ? !*p : ((n_ >> (pass_ - 1)) & 1) != 0;
                        text = *p ? "1" : "0";
                    } else if constexpr (std::is_same_v<T, std::int32_t>) {
                        *p = pass_ == 0 ? *p + 100000 + n_ : -(10000 * pass_ + n_);
                        text = std::to_string(*p);
                    } else {
                        *p += "v" + std::to_string(pass_) + "." + std::to_string(n_);
                        text = *p;
                    }
                },
                row.field(r));
            // The expected text is taken before any clamping, so the writer is checked to store
            // the value it holds, unchanged.
            expected_.push_back({section, row.key, text});
        }
    }
    static constexpr int kPasses = 11;  // enough bits for every row

    struct Entry {
        std::string section, key, text;
    };
    const std::vector<Entry>& Expected() const { return expected_; }
    int Rows() const { return n_; }

private:
    int pass_;
    // The number of rows filled so far in this pass, over every section.
    int n_ = 0;
    std::vector<Entry> expected_;
};

// Name and base fret both follow i, so each chord of the library differs from the others.
cDiagramme Chord(int i) {
    cDiagramme d;
    d.SetNom("Chord " + std::to_string(i));
    d.SetFretteBase(i);
    return d;
}

TEST(Settings, EveryKeyOfEverySectionRoundTrips) {
    for (int pass = 0; pass < Filler::kPasses; ++pass) {
        SCOPED_TRACE("pass " + std::to_string(pass));
        Reglages r;
        Filler fill(pass);
        // The sections are filled in this order within one Filler, so row numbers keep rising from
        // [Config] through the screen styles to the print styles.
        fill.Fill("Config", ConfigRows(), r.Config);
        for (int s = 0; s < 4; ++s) fill.Fill(kScreenSections[s], ScreenRows(), r.ParamEcran[size_t(s)]);
        for (int s = 0; s < 4; ++s) fill.Fill(kPrintSections[s], PrintRows(), r.ParamImp[size_t(s)]);
        ASSERT_LT(fill.Rows(), 1 << (Filler::kPasses - 1));
        // An empty line and leading spaces in the notice must survive the round trip.
        r.Config.DefaultInfo.Notice = {"first line", "", "  indented line " + std::to_string(pass)};
        // Pass p stores p+1 chords, so the library size changes from pass to pass.
        for (int c = 0; c <= pass; ++c) r.ChordsLib.push_back(Chord(c + 1));
        // Neither value survives a round trip: the written Version is always 400, and
        // DynamiqueDefaut is not stored, so it reads back as its default, 6.
        r.Config.Version = 123;
        r.Config.DynamiqueDefaut = 3;

        IniFile ini;
        EcrireReglages(r, ini);
        for (const auto& e : fill.Expected())
            EXPECT_EQ(ini.Find(e.section, e.key), e.text) << "[" << e.section << "] " << e.key;
        EXPECT_EQ(ini.Find("General", "Version"), "400");

        IniFile reread;
        reread.Parse(ini.Text());
        Reglages back;
        back.Config.NbColASCII = -1;  // reading starts from the defaults, not from what is there
        LireReglages(reread, back);

        Reglages expected = r;
        expected.Config.Version = 400;         // the version written, whatever was read
        expected.Config.DynamiqueDefaut = 6;   // never stored
        BornerReglages(expected);  // the filler's numbers are out of range on purpose
        EXPECT_TRUE(back.Config == expected.Config);
        for (int s = 0; s < 4; ++s) {
            EXPECT_TRUE(back.ParamEcran[size_t(s)] == expected.ParamEcran[size_t(s)]) << kScreenSections[s];
            EXPECT_TRUE(back.ParamImp[size_t(s)] == expected.ParamImp[size_t(s)]) << kPrintSections[s];
        }
        EXPECT_EQ(back.ChordsLib.size(), expected.ChordsLib.size());
        EXPECT_TRUE(back == expected);
    }
}

TEST(Settings, SectionsAndKeysAreWrittenInTheOrderOfTheTables) {
    Reglages r;
    r.Config.DefaultInfo.Notice = {"a", "b"};
    r.ChordsLib = {Chord(1), Chord(2)};
    IniFile ini;
    EcrireReglages(r, ini);

    // The sections come in a fixed order, ending with the chord library.
    EXPECT_EQ(ini.Sections(),
              (std::vector<std::string>{"General", "Config", "ParamEcran", "ParamEcran_US1", "ParamEcran_US2",
                                        "ParamEcran_US3", "ParamImp", "ParamImp_US1", "ParamImp_US2", "ParamImp_US3",
                                        "ChordsLib"}));
    EXPECT_EQ(ini.Keys("General"), std::vector<std::string>{"Version"});

    std::vector<std::string> config;
    for (const auto& row : ConfigRows()) {
        // The notice count and one key per notice line, here two, go just before
        // Def_Info_TripletFeel, that is after Def_Info_Instructions.
        if (row.key == "Def_Info_TripletFeel")
            config.insert(config.end(), {"Def_Info_NbLNotice", "Def_Info_Notice1", "Def_Info_Notice2"});
        config.push_back(row.key);
    }
    EXPECT_EQ(ini.Keys("Config"), config);

    const auto keys = [](const auto& rows) {
        std::vector<std::string> k;
        for (const auto& row : rows) k.push_back(row.key);
        return k;
    };
    for (const char* s : kScreenSections) EXPECT_EQ(ini.Keys(s), keys(ScreenRows())) << s;
    for (const char* s : kPrintSections) EXPECT_EQ(ini.Keys(s), keys(PrintRows())) << s;
    // The library is written as Total followed by one zero-padded numbered key per chord.
    EXPECT_EQ(ini.Keys("ChordsLib"), (std::vector<std::string>{"Total", "C001", "C002"}));
}

TEST(Settings, AMissingFileYieldsEveryDefault) {
    IniFile ini;
    // The folder does not exist, so Load fails and leaves an IniFile with no content to read from.
    EXPECT_FALSE(ini.Load((fs::temp_directory_path() / "tablo-no-such-folder/Tabl400.ini").string()));
    Reglages r;
    r.Config.Metronome = true;
    r.ParamEcran[2].ColLines = 12;
    r.ChordsLib.push_back(cDiagramme());
    // Reading replaces every value already in r, the metronome flag, a user style colour and the
    // chord library among them, with the defaults.
    LireReglages(ini, r);
    EXPECT_TRUE(r == Reglages());

    const cConfig& c = r.Config;
    // Without a [General] section, the version read is 0.
    EXPECT_EQ(c.Version, 0);
    EXPECT_EQ(c.BrushDuration, 4);
    EXPECT_EQ(c.NbColASCII, 80);
    EXPECT_EQ(c.MetronomeVolume, 16);
    EXPECT_EQ(c.DateLastTXOnline, "20030129");
    EXPECT_TRUE(c.EcouterGraceNote);
    EXPECT_FALSE(c.ShowDynamic);
    EXPECT_EQ(c.LimitBend, (std::array<bool, 4>{false, false, false, false}));
    EXPECT_EQ(c.MidiOutNames[3], "");
    EXPECT_EQ(c.Repertoire, "");
    EXPECT_EQ(c.DynamiqueDefaut, 6);
    EXPECT_TRUE(c.DefaultInfo == cInformations());

    // The current screen style and the user styles differ in margins and line colour only.
    EXPECT_EQ(r.ParamEcran[0].MargeGaucheLignes, 15);
    EXPECT_EQ(r.ParamEcran[0].ColLines, 8421504);
    EXPECT_EQ(r.ParamEcran[0].ColSelect, 8421504);
    EXPECT_EQ(r.ParamEcran[0].ColBackG, 16777215);
    // The three user styles are equal to the current default screen style except for margins of 38
    // and a line colour of 0.
    for (int s = 1; s < 4; ++s) {
        EXPECT_EQ(r.ParamEcran[size_t(s)].MargeGaucheLignes, 38);
        EXPECT_EQ(r.ParamEcran[size_t(s)].MargeDroiteLignes, 38);
        EXPECT_EQ(r.ParamEcran[size_t(s)].ColLines, 0);
        TParamEcran same = r.ParamEcran[size_t(s)];
        same.MargeGaucheLignes = same.MargeDroiteLignes = 15;
        same.ColLines = 8421504;
        EXPECT_TRUE(same == r.ParamEcran[0]);
    }
    EXPECT_EQ(r.ParamEcran[0].FontNum, (TMyFont{"Small Fonts", 7, false, false, 255}));
    EXPECT_EQ(r.ParamEcran[3].FontRenv, (TMyFont{"Arial", 9, true, true, 0}));
    for (int s = 0; s < 4; ++s) {
        // The four print styles all share the same defaults, with no difference for the user
        // styles.
        EXPECT_TRUE(r.ParamImp[size_t(s)] == TZoneImpression());
        EXPECT_EQ(r.ParamImp[size_t(s)].FontTitle_Prt, (TMyFont{"Arial", 20, true, false, 0}));
        EXPECT_EQ(r.ParamImp[size_t(s)].MargeHautePart, 15);
    }
    EXPECT_TRUE(r.ChordsLib.empty());
}

TEST(Settings, KeysTheProgramDoesNotOwnSurviveInPlace) {
    const std::string before =
        "; written by hand\n"
        "[General]\n"
        "SoftIsOpen=1\n"
        "Version=399\n"
        "\n"
        "[ToolBars]\n"
        "Bar1 Visible=1\n"
        "Bar1 Pos = 12, 40\n"
        "\n"
        "[Config]\n"
        "FutureKey=keep me\n"
        "NbColASCII=99\n"
        "Another Future = x \n"
        "\n";
    const std::string after =
        "[Recent Files]\n"
        "File1=/home/u/a.tx4\n"
        "[Browser]\n"
        "Folder=/home/u\n"
        "[Window Position]\n"
        "Left=10\n"
        "[PrintPreview]\n"
        "Zoom=100\n"
        "[ChordsLib]\n"
        "Total=0\n"
        "Comment=mine\n"
        "[Unknown Section]\n"
        "k=v\n";
    IniFile ini;
    ini.Parse(before + after);
    Reglages r;
    // The values in the file are taken as read: Version 399 and NbColASCII 99.
    LireReglages(ini, r);
    EXPECT_EQ(r.Config.Version, 399);
    EXPECT_EQ(r.Config.NbColASCII, 99);
    EcrireReglages(r, ini);
    const std::string text = ini.Text();

    // [General] and [Config] are updated in place, the new keys going after the last one there.
    const std::string updated =
        "; written by hand\n"
        "[General]\n"
        "SoftIsOpen=1\n"
        "Version=400\n"
        "\n"
        "[ToolBars]\n"
        "Bar1 Visible=1\n"
        "Bar1 Pos = 12, 40\n"
        "\n"
        "[Config]\n"
        "FutureKey=keep me\n"
        "NbColASCII=99\n"
        "Another Future = x \n"
        "MidiOut1=\n";
    // The hand-written part is kept byte for byte except for Version, now 400. The first [Config]
    // key missing from the file, MidiOut1, goes after "Another Future" and before the blank line.
    EXPECT_EQ(text.substr(0, updated.size()), updated);
    // The missing [Config] keys end with RzSizePanel_H_Height before the blank line. The foreign
    // sections, and [ChordsLib] with its extra Comment key, stay where they were, and the new
    // style sections come after them at the end.
    EXPECT_NE(text.find("RzSizePanel_H_Height=0\n\n" + after + "[ParamEcran]\n"), std::string::npos) << text;
}

TEST(Settings, AWindows1252FileIsRead) {
    // "Répertoire", an artist "Renée" and a notice line "À jouer", as an older file holds them.
    IniFile ini;
    ini.Parse(
        "[Config]\r\n"
        "R\xE9pertoire=/home/andr\xE9/chansons\r\n"
        "Def_Info_Artiste=Ren\xE9" "e\r\n"
        "Def_Info_NbLNotice=1\r\n"
        "Def_Info_Notice1=\xC0 jouer\r\n"
        "StartingFile=d\xE9part.wav\r\n");
    Reglages r;
    LireReglages(ini, r);
    // File names come out in UTF-8, while the artist and the notice keep their Windows-1252 bytes
    // even though the whole file was read as Windows-1252.
    EXPECT_EQ(r.Config.Repertoire, "/home/andr\xC3\xA9/chansons");  // UTF-8, a file name
    EXPECT_EQ(r.Config.StartingFile, "d\xC3\xA9part.wav");
    EXPECT_EQ(r.Config.DefaultInfo.Artist, "Ren\xE9" "e");           // song text stays Windows-1252
    EXPECT_EQ(r.Config.DefaultInfo.Notice, std::vector<std::string>{"\xC0 jouer"});

    // Written back as UTF-8, and read back the same.
    IniFile out;
    EcrireReglages(r, out);
    const std::string text = out.Text();
    // On writing, the Windows-1252 song text is turned into UTF-8 again, with "\n" endings
    // although the input used "\r\n".
    EXPECT_NE(text.find("R\xC3\xA9pertoire=/home/andr\xC3\xA9/chansons\n"), std::string::npos);
    EXPECT_NE(text.find("Def_Info_Artiste=Ren\xC3\xA9" "e\n"), std::string::npos);
    EXPECT_NE(text.find("Def_Info_Notice1=\xC3\x80 jouer\n"), std::string::npos);
    IniFile again;
    again.Parse(text);
    Reglages back;
    LireReglages(again, back);
    EXPECT_EQ(back.Config.Version, 400);
    r.Config.Version = 400;
    EXPECT_TRUE(back.Config == r.Config);
}

// Only user styles 2 and 3 have lyrics fonts in the file; each must land in its own style, while
// styles 0 and 1 keep their defaults.
TEST(Settings, PrintUserStylesKeepTheirLyricsFonts) {
    IniFile ini;
    ini.Parse(
        "[ParamImp_US2]\n"
        "FontLyrics_Prt_Name=Times New Roman\n"
        "FontLyrics_Prt_Size=11\n"
        "FontLyrics_Prt_Bold=1\n"
        "FontLyrics_Prt_Italic=1\n"
        "FontLyrics_Prt_Col=32768\n"
        "[ParamImp_US3]\n"
        "FontLyrics_Prt_Name=Courier\n"
        "FontLyrics_Prt_Size=6\n"
        "FontLyrics_Prt_Bold=0\n"
        "FontLyrics_Prt_Italic=1\n"
        "FontLyrics_Prt_Col=255\n");
    Reglages r;
    LireReglages(ini, r);
    EXPECT_EQ(r.ParamImp[2].FontLyrics_Prt, (TMyFont{"Times New Roman", 11, true, true, 32768}));
    EXPECT_EQ(r.ParamImp[3].FontLyrics_Prt, (TMyFont{"Courier", 6, false, true, 255}));
    EXPECT_TRUE(r.ParamImp[0] == TZoneImpression());
    EXPECT_TRUE(r.ParamImp[1] == TZoneImpression());

    IniFile out;
    EcrireReglages(r, out);
    // The five lyrics font keys are written back exactly as they were read, for both sections.
    for (const char* key : {"_Name", "_Size", "_Bold", "_Italic", "_Col"})
        for (const char* section : {"ParamImp_US2", "ParamImp_US3"})
            EXPECT_EQ(out.Find(section, std::string("FontLyrics_Prt") + key), ini.Find(section, std::string("FontLyrics_Prt") + key));
}

TEST(Settings, TheDefaultNoticeIsBoundedAndLeavesNoStaleLines) {
    struct Case {
        std::string config;
        std::vector<std::string> notice;
    };
    // The count limits the lines read, a numbered line missing below the count reads as empty, a
    // negative or unreadable count gives no lines, and a line is cut to 255 characters.
    const Case cases[] = {
        {"Def_Info_NbLNotice=2\nDef_Info_Notice1=a\nDef_Info_Notice2=b\nDef_Info_Notice3=c\n", {"a", "b"}},
        {"Def_Info_NbLNotice=3\nDef_Info_Notice1=a\nDef_Info_Notice3=c\n", {"a", "", "c"}},  // a missing line is empty
        {"Def_Info_NbLNotice=-4\nDef_Info_Notice1=a\n", {}},
        {"Def_Info_NbLNotice=x\nDef_Info_Notice1=a\n", {}},
        {"Def_Info_NbLNotice=1\nDef_Info_Notice1=" + std::string(300, 'n') + "\n", {std::string(255, 'n')}},
    };
    for (const Case& c : cases) {
        IniFile ini;
        ini.Parse("[Config]\n" + c.config);
        Reglages r;
        LireReglages(ini, r);
        EXPECT_EQ(r.Config.DefaultInfo.Notice, c.notice) << c.config;
    }

    // A count far beyond any real notice does not make up millions of lines.
    IniFile huge;
    huge.Parse("[Config]\nDef_Info_NbLNotice=2000000000\n");
    Reglages r;
    LireReglages(huge, r);
    // A count of two billion yields at most 1000 lines.
    EXPECT_LE(r.Config.DefaultInfo.Notice.size(), 1000u);

    // A shorter notice removes the lines of the longer one it replaces.
    IniFile ini;
    ini.Parse("[Config]\nDef_Info_NbLNotice=3\nDef_Info_Notice1=a\nDef_Info_Notice2=b\nDef_Info_Notice3=c\n");
    Reglages shorter;
    shorter.Config.DefaultInfo.Notice = {"z"};
    // Writing a one-line notice sets the count to 1 and removes Def_Info_Notice2 and
    // Def_Info_Notice3.
    EcrireReglages(shorter, ini);
    EXPECT_EQ(ini.Find("Config", "Def_Info_NbLNotice"), "1");
    EXPECT_EQ(ini.Find("Config", "Def_Info_Notice1"), "z");
    EXPECT_FALSE(ini.Has("Config", "Def_Info_Notice2"));
    EXPECT_FALSE(ini.Has("Config", "Def_Info_Notice3"));
}

TEST(Settings, UndoLevelsStayWithinTwoAndAThousand) {
    // A missing or unreadable value gives 5, anything below 2 becomes 2, and anything above 1000
    // becomes 1000.
    const std::pair<const char*, int> cases[] = {
        {"", 5}, {"UndoLevels=x\n", 5}, {"UndoLevels=1\n", 2}, {"UndoLevels=-7\n", 2},
        {"UndoLevels=2\n", 2}, {"UndoLevels=40\n", 40}, {"UndoLevels=1000\n", 1000}, {"UndoLevels=1001\n", 1000},
    };
    for (const auto& [config, levels] : cases) {
        IniFile ini;
        ini.Parse(std::string("[Config]\n") + config);
        Reglages r;
        LireReglages(ini, r);
        EXPECT_EQ(r.Config.UndoLevels, levels) << config;
    }
}

TEST(Settings, HelpLanguageFollowsTheSettingOrThePatch) {
    struct Case {
        int setting;
        const char* patch;
        int language;
        const char* file;
    };
    // Setting 0 follows the patch language: "Français" gives 1, "English" 2, "Deutsch" 3, and any
    // other or empty patch gives 1. Settings 2 and 3 win over the patch, and 9 falls back to 1.
    // The help file follows the language: 1 fr, 2 en, 3 de.
    const Case cases[] = {
        {0, "Fran\xC3\xA7" "ais", 1, "hlp/TX_fr.hlp"},
        {0, "English", 2, "hlp/TX_en.hlp"},
        {0, "Deutsch", 3, "hlp/TX_de.hlp"},
        {0, "Espa\xC3\xB1ol", 1, "hlp/TX_fr.hlp"},
        {0, "", 1, "hlp/TX_fr.hlp"},
        {2, "Deutsch", 2, "hlp/TX_en.hlp"},
        {3, "English", 3, "hlp/TX_de.hlp"},
        {9, "English", 1, "hlp/TX_fr.hlp"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HelpLanguage(c.setting, c.patch), c.language) << c.setting << " " << c.patch;
        EXPECT_EQ(HelpFilePath(HelpLanguage(c.setting, c.patch)), c.file);
    }
}

TEST(Settings, SavedThroughAFileAndReadBack) {
    const DossierTemporaire folder;
    const std::string path = folder.Chemin("Tabl400.ini");

    Reglages r;
    // A non-ASCII folder name in UTF-8 must come back unchanged after Save and Load.
    r.Config.Repertoire = "/home/\xC3\xA9l\xC3\xA8ve/tabs";
    r.Config.Metronome = true;
    r.ParamEcran[1].FontLyrics.Name = "DejaVu Sans";
    r.ChordsLib = {Chord(3)};
    IniFile ini;
    EcrireReglages(r, ini);
    ASSERT_TRUE(ini.Save(path));

    IniFile loaded;
    ASSERT_TRUE(loaded.Load(path));
    Reglages back;
    LireReglages(loaded, back);
    r.Config.Version = 400;
    EXPECT_TRUE(back == r);
    // Saving leaves only the settings file in the folder, with no other file beside it.
    EXPECT_EQ(folder.Contenu(), std::vector<std::string>{"Tabl400.ini"});
}

}  // namespace
}  // namespace tablo::test

namespace tablo::test {
namespace {

// Every number the settings file holds, at the smallest and the largest value of its type, is
// brought into its range when read: written back, it is no longer the hostile value. Colours are
// any 32-bit value, "Version" only records what was read, and the date of the last on-line check
// is a text of digits.
TEST(SettingsRanges, EveryNumberIsBroughtIntoItsRange) {
    // Writing the default settings gives every key together with its default text, which is the
    // list of keys to test.
    IniFile defauts;
    EcrireReglages(Reglages{}, defauts);
    int verifies = 0;
    for (const std::string& section : defauts.Sections()) {
        for (const std::string& cle : defauts.Keys(section)) {
            const std::string valeur = defauts.GetString(section, cle);
            // Only texts made of digits and minus signs count as numbers; fonts names and other
            // strings are skipped.
            const bool nombre = !valeur.empty() && valeur.find_first_not_of("-0123456789") == std::string::npos;
            // The filter goes by the key: any key containing "Col" is skipped, which also covers
            // the "_Col" font keys and NbColASCII.
            const bool libre = cle.find("Col") != std::string::npos || cle == "Version" || cle == "DateLastTXOnline";
            if (!nombre || libre) continue;
            for (const std::int32_t extreme : {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
                SCOPED_TRACE("[" + section + "] " + cle + "=" + std::to_string(extreme));
                // A fresh copy of the defaults for each case, so only one key is extreme at a
                // time.
                IniFile ini = defauts;
                ini.SetInt(section, cle, extreme);
                Reglages r;
                LireReglages(ini, r);
                IniFile relu;
                EcrireReglages(r, relu);
                // A boolean comes back as 0 or 1, a number within its range.
                EXPECT_NE(relu.GetString(section, cle), std::to_string(extreme));
                ++verifies;
            }
        }
    }
    // More than 100 checks must have run, so a filter that skips too many keys fails the test.
    EXPECT_GT(verifies, 100);
}

}  // namespace
}  // namespace tablo::test
