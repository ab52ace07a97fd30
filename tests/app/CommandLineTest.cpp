/*
 * Tests ExecuterLigneDeCommande, the program's command line. It parses options in any order,
 * rejects a wrong command line with status 2, prints songs as JSON, converts between song, MIDI,
 * image and text tablature files, and fails with status 1 on a bad or missing file. Every run goes
 * through Executer, which captures both output streams and the DemandeEditeur. When no status
 * comes back, nothing has run yet: DemandeEditeur holds what the editor is asked to do, either a
 * file to open or a conversion. Song fixtures come from TABLO_FIXTURES and TABLO_EXAMPLES, and
 * scratch files go in a test::DossierTemporaire.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include "app/CommandLine.h"
#include "app/Version.h"
#include "files/AtomicFile.h"
#include "files/SongFile.h"
#include "model/Partition.h"
#include "sound/Smf.h"
#include "support/TempFolder.h"

namespace tablo {
namespace {

namespace fs = std::filesystem;

// The outcome of one run: the optional status, the text written to each stream, and the editor
// request.
struct Sortie {
    std::optional<int> statut;
    std::string out, err;
    DemandeEditeur editeur;
};

// The streams are in-memory, so a run never prints to the terminal and its output can be compared
// whole.
Sortie Executer(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    Sortie s;
    s.statut = ExecuterLigneDeCommande(args, out, err, s.editeur);
    s.out = out.str();
    s.err = err.str();
    return s;
}

std::string Fixture(const char* nom) { return std::string(TABLO_FIXTURES) + "/" + nom; }

// --help or -h anywhere, even after a file name or --dump, prints help that names every option and
// ends with status 0. --version wins likewise, even with an unreachable base folder, and prints a
// line starting with "Tablomatic ".
TEST(CommandLine, HelpAndVersionAnywhere) {
    using Args = std::vector<std::string>;
    for (const Args& args : {Args{"--help"}, Args{"-h"}, Args{"song.tx4", "--help"}, Args{"--dump", "-h"}}) {
        const Sortie s = Executer(args);
        EXPECT_EQ(s.statut, 0) << args.back();
        for (const char* option : {"--dump", "-o", "--width", "--multitrack", "--no-notation", "--base", "--version", "--"})
            EXPECT_NE(s.out.find(option), std::string::npos) << "the help lists " << option;
    }
    for (const Args& args : {Args{"--version"}, Args{"--base", "/nowhere", "--version"}, Args{"x.tx4", "--version"}}) {
        const Sortie s = Executer(args);
        EXPECT_EQ(s.statut, 0);
        EXPECT_EQ(s.out.rfind("Tablomatic ", 0), 0u) << s.out;
    }
}

// The version the program states (--version, the window's caption) is the project's.
TEST(CommandLine, TheVersionIsTheProjects) {
    // Reads the CMakeLists.txt one folder above TABLO_SHARE_DIR. The trailing space in the search
    // keeps a version such as 1.2 from matching inside 1.2.3.
    std::ifstream cmake(std::string(TABLO_SHARE_DIR) + "/../CMakeLists.txt");
    const std::string texte{std::istreambuf_iterator<char>(cmake), {}};
    EXPECT_NE(texte.find(std::string("project(Tablomatic VERSION ") + kVersionProgramme + " "), std::string::npos);
    EXPECT_EQ(Executer({"--version"}).out, std::string("Tablomatic ") + kVersionProgramme + "\n");
}

// Options and the song file in any order, both forms of a value, and "--" before a file name
// that looks like an option.
TEST(CommandLine, OptionsComeInAnyOrder) {
    struct Cas {
        std::vector<std::string> args;
        std::string fichier;
        std::optional<std::string> base;
    };
    // Runs that do no work themselves: the editor is asked to open the file with the given base.
    // "--" ends the options, so "-song.tx4" and even "--help" after it are file names.
    const Cas editeur[] = {
        {{}, "", std::nullopt},
        {{"song.tx4"}, "song.tx4", std::nullopt},
        {{"--base", "/b", "song.tx4"}, "song.tx4", "/b"},
        {{"song.tx4", "--base", "/b"}, "song.tx4", "/b"},
        {{"--base=/b", "song.tx4"}, "song.tx4", "/b"},
        {{"--", "-song.tx4"}, "-song.tx4", std::nullopt},
        {{"--base", "/b", "--", "--help"}, "--help", "/b"},
    };
    for (const Cas& c : editeur) {
        const Sortie s = Executer(c.args);
        EXPECT_FALSE(s.statut) << s.err;
        EXPECT_EQ(s.editeur.fichier, c.fichier);
        EXPECT_EQ(s.editeur.base, c.base);
        EXPECT_FALSE(s.editeur.conversion);
    }

    struct CasImage {
        std::vector<std::string> args;
        std::string sortie;
        int largeur;
        bool multipiste, notation;
    };
    // With -o the request becomes a conversion. Unset values default to a width of 1000, a single
    // track and notation shown. Values may be attached ("-oout.png", "--width=700"), the long form
    // --output works, and an uppercase extension such as OUT.PNG is accepted.
    const CasImage images[] = {
        {{"-o", "out.png", "in.tx4"}, "out.png", 1000, false, true},
        {{"--no-notation", "-o", "out.png", "in.tx4"}, "out.png", 1000, false, false},
        {{"in.tx4", "--width", "700", "-o", "out.png", "--multitrack"}, "out.png", 700, true, true},
        {{"--width=700", "-oout.png", "--base", "/b", "in.tx4"}, "out.png", 700, false, true},
        {{"--output=OUT.PNG", "--multitrack", "in.tx4", "--no-notation"}, "OUT.PNG", 1000, true, false},
        {{"-o", "out.png", "--", "in.tx4"}, "out.png", 1000, false, true},
    };
    for (const CasImage& c : images) {
        const Sortie s = Executer(c.args);
        EXPECT_FALSE(s.statut) << s.err;
        // ASSERT rather than EXPECT, since the checks that follow dereference the conversion.
        ASSERT_TRUE(s.editeur.conversion) << c.args[0];
        EXPECT_EQ(s.editeur.conversion->sortie, c.sortie);
        EXPECT_EQ(s.editeur.conversion->entree, "in.tx4");
        EXPECT_EQ(s.editeur.conversion->options.largeur, c.largeur);
        EXPECT_EQ(s.editeur.conversion->options.multipiste, c.multipiste);
        EXPECT_EQ(s.editeur.conversion->options.notation, c.notation);
    }
}

// A wrong command line ends with status 2, names what is wrong and points to --help; nothing runs.
TEST(CommandLine, UsageErrorsNameTheOffendingArgument) {
    struct Cas {
        std::vector<std::string> args;
        std::string message;
    };
    // Each message is the start of standard error after "tablomatic: ". A width of 700 is accepted
    // but 199 and 20001 are not, and "700px" and an empty value show that the whole value must be
    // a number. The output type comes from the extension, so a name with none reports ''. Some
    // options fit only one kind of work: --width, --multitrack and --no-notation only images,
    // --columns only writing a text tablature, --tab-durations only reading one.
    const Cas cas[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"in.tx4", "--bogus=1"}, "unknown option '--bogus'"},
        {{"-x", "in.tx4"}, "unknown option '-x'"},
        {{"--dump=yes", "in.tx4"}, "option --dump takes no value"},
        {{"in.tx4", "-o"}, "option -o needs a value"},
        {{"-o", "out.png", "in.tx4", "--width"}, "option --width needs a value"},
        {{"--base"}, "option --base needs a value"},
        {{"--base", "/a", "--base", "/b"}, "option --base given twice"},
        {{"-o", "a.tx4", "-o", "b.tx4", "in.tx4"}, "option -o given twice"},
        {{"--base="}, "empty value for --base"},
        {{"-o", "out.png", "in.tx4", "--width", "abc"}, "invalid value 'abc' for --width"},
        {{"-o", "out.png", "in.tx4", "--width=199"}, "invalid value '199' for --width"},
        {{"-o", "out.png", "in.tx4", "--width=20001"}, "invalid value '20001' for --width"},
        {{"-o", "out.png", "in.tx4", "--width=700px"}, "invalid value '700px' for --width"},
        {{"-o", "out.png", "in.tx4", "--width="}, "invalid value '' for --width"},
        {{"--dump"}, "--dump needs the song file"},
        {{"-o", "x.tx4"}, "-o needs the song file"},
        {{"a.tx4", "b.tx4"}, "unexpected argument 'b.tx4'"},
        {{"--dump", "a.tx4", "b.tx4"}, "unexpected argument 'b.tx4'"},
        {{"--dump", "-o", "x.tx4", "a.tx4"}, "--dump and -o cannot be used together"},
        {{"-o", "out.xyz", "in.tx4"}, "unsupported output type '.xyz'"},
        {{"-o", "out", "in.tx4"}, "unsupported output type ''"},
        {{"--width", "700", "in.tx4"}, "--width applies only to an image"},
        {{"--multitrack", "-o", "x.mid", "in.tx4"}, "--multitrack applies only to an image"},
        {{"--dump", "in.tx4", "--no-notation"}, "--no-notation applies only to an image"},
        {{"-o", "out.tab", "in.tx4", "--columns", "39"}, "invalid value '39' for --columns"},
        {{"-o", "out.tab", "in.tx4", "--track", "0"}, "invalid value '0' for --track"},
        {{"-o", "out.tx4", "in.tab", "--tab-durations", "slow"}, "invalid value 'slow' for --tab-durations"},
        {{"-o", "out.png", "in.tx4", "--columns", "60"}, "--columns applies only to a text tablature"},
        {{"-o", "out.tab", "in.tx4", "--tab-durations", "half"}, "--tab-durations applies only to a text tablature read"},
    };
    for (const Cas& c : cas) {
        const Sortie s = Executer(c.args);
        EXPECT_EQ(s.statut, 2) << c.message;
        // rfind with a start of 0 matches only at the beginning, so this checks that the message
        // is the prefix of standard error.
        EXPECT_EQ(s.err.rfind("tablomatic: " + c.message, 0), 0u) << s.err;
        EXPECT_NE(s.err.find("tablomatic --help"), std::string::npos) << s.err;
        EXPECT_EQ(s.out, "");
        EXPECT_FALSE(s.editeur.conversion);
    }
}

// The dump must be the same whatever the order of the arguments and with an empty temporary folder
// as base. Converting a .tx4 song to .tx4 must reproduce its bytes exactly.
TEST(CommandLine, DumpAndConvertTakeTheirOptionsInAnyOrder) {
    const test::DossierTemporaire temporaire;
    const std::string song = Fixture("every-effect.tx4");
    const std::string attendu = Executer({"--dump", song}).out;
    ASSERT_NE(attendu, "");
    for (const auto& args : std::vector<std::vector<std::string>>{
             {song, "--dump"}, {"--base", temporaire.Chemin(), song, "--dump"}, {"--dump", "--", song}}) {
        const Sortie s = Executer(args);
        EXPECT_EQ(s.statut, 0) << s.err;
        EXPECT_EQ(s.out, attendu);
    }
    const std::string sortie = temporaire.Chemin("out.tx4");
    ASSERT_EQ(Executer({song, "-o", sortie}).statut, 0);
    std::vector<std::uint8_t> a, b;
    ASSERT_TRUE(LireFichier(sortie, a));
    ASSERT_TRUE(LireFichier(song, b));
    EXPECT_EQ(a, b);

    const std::string autre = temporaire.Chemin("other.tx4");
    // The usage error comes after a valid -o, yet nothing is written: the whole command line is
    // checked before any work starts.
    EXPECT_EQ(Executer({"-o", autre, song, "--bogus"}).statut, 2);
    EXPECT_FALSE(fs::exists(autre)) << "a wrong command line writes nothing";
}

TEST(CommandLine, DumpPrintsTheSongAsJson) {
    const Sortie s = Executer({"--dump", Fixture("new-song.tx4")});
    ASSERT_EQ(s.statut, 0) << s.err;
    // The dump opens with the file version and the information block. Track fields come in a fixed
    // order, and the six-string track's tuning array has a seventh entry of -1.
    EXPECT_EQ(s.out.rfind("{\"Version\":406,\"Informations\":{\"Title\":\"\"", 0), 0u);
    EXPECT_NE(s.out.find("\"Pistes\":[{\"Batterie\":false,\"DouzeStrings\":false,\"Banjo5Cordes\":false,"
                         "\"Nom\":\"Track 1\",\"NbCordes\":6,\"Accordage\":[64,59,55,50,45,40,-1]"),
              std::string::npos);
    EXPECT_NE(s.out.find("\"Cellules\":[[{\"Accords\":[{\"Etat\":0,"), std::string::npos);
    EXPECT_NE(s.out.find("\"Diagrammes\":[]}"), std::string::npos);
}

TEST(CommandLine, ConvertWritesTheSongAndReportsErrors) {
    const test::DossierTemporaire temporaire;
    const fs::path& dossier = temporaire.Dossier();
    const std::string sortie = (dossier / "out.tx4").string();

    ASSERT_EQ(Executer({"-o", sortie, Fixture("every-effect.tx4")}).statut, 0);
    std::vector<std::uint8_t> a, b;
    ASSERT_TRUE(LireFichier(sortie, a));
    ASSERT_TRUE(LireFichier(Fixture("every-effect.tx4"), b));
    EXPECT_EQ(a, b);

    // The same truncated MIDI bytes are refused as a bad song under a .tx4 name but as
    // unrecognised MIDI under a .mid name: the input's extension chooses the reader.
    const std::string texte = temporaire.Ecrire("not-a-song.tx4", std::string("MThd\0\0\0\6", 8));
    const Sortie incorrect = Executer({"-o", sortie, texte});
    EXPECT_EQ(incorrect.statut, 1);
    EXPECT_NE(incorrect.err.find("Fichier-Incorrect"), std::string::npos);

    const std::string tronque = temporaire.Ecrire("truncated.mid", std::string("MThd\0\0\0\6", 8));
    const Sortie midiIncorrect = Executer({"-o", sortie, tronque});
    EXPECT_EQ(midiIncorrect.statut, 1);
    EXPECT_NE(midiIncorrect.err.find("Fichier-MIDINonReconnu"), std::string::npos) << midiIncorrect.err;

    // A missing input is reported as not found, with status 1, for --dump as well as for
    // conversion.
    const Sortie absent = Executer({"--dump", (dossier / "absent.tx4").string()});
    EXPECT_EQ(absent.statut, 1);
    EXPECT_NE(absent.err.find("Fichier-Introuvable"), std::string::npos) << absent.err;

}

// A MIDI file in is imported whole; what could not be placed is told on standard error, and a
// format the import does not take is refused.
TEST(CommandLine, MidiInputIsImportedAndItsLossesReported) {
    // Writes a MIDI file with a track named "Lead" and eight keys struck together at time 0. Only
    // key 40 is released, at tick 1920.
    const test::DossierTemporaire temporaire;
    SmfFile f;
    ASSERT_TRUE(f.OpenSMF(temporaire.Chemin("in.mid"), 'w', 1));
    f.WriteMetaEvent(1, 0x03, std::string_view("Lead"), 0);
    for (int key : {40, 45, 50, 55, 59, 64, 67, 72}) f.WriteSMF(1, {0, 0x90, static_cast<std::uint8_t>(key), 100, 0});
    f.WriteSMF(1, {1920, 0x80, 40, 0, 0});
    ASSERT_TRUE(f.CloseSMF());

    const std::string sortie = temporaire.Chemin("out.tx4");
    const Sortie s = Executer({"-o", sortie, temporaire.Chemin("in.mid")});
    ASSERT_EQ(s.statut, 0) << s.err;
    EXPECT_NE(s.err.find("MidiImp-NotesEcartees"), std::string::npos) << s.err;
    cPartition song;
    ASSERT_TRUE(OuvrirPartition(sortie, song).ok);
    EXPECT_EQ(song.Piste(1)->Nom, "Lead");
    int notes = 0;
    // Only six of the eight simultaneous keys become normal notes in the first chord of the
    // six-string track. The others are reported on standard error under MidiImp-NotesEcartees.
    for (const cNote& n : song.Cellule(1, 1)->Accord(1)->Notes) notes += n.Genre == NoteNormale;
    EXPECT_EQ(notes, 6);

    // A file with a header and one empty track, named format2.mid, must be refused with the
    // import's unrecognised-format message rather than read.
    const std::string format2 = temporaire.Ecrire("format2.mid", std::string("MThd\0\0\0\6\0\2\0\1\0\140MTrk\0\0\0\4\0\377\57\0", 26));
    const Sortie refuse = Executer({"-o", sortie, format2});
    EXPECT_EQ(refuse.statut, 1);
    EXPECT_NE(refuse.err.find("MidiImp-FormatMIDINonReconnu"), std::string::npos) << refuse.err;
}

// A track written as text tablature and read back into a new song keeps its frets; the import's
// own faults (no tablature, a block that cannot make a track, a later block of the wrong shape)
// end with a message naming the file and a failure status.
TEST(CommandLine, TextTablatureOutAndIn) {
    const test::DossierTemporaire temporaire;
    const std::string tab = temporaire.Chemin("riff.tab");
    // Exports the example song as text tablature limited to 60 columns. Every line must fit, and
    // the high E line starts with an open string.
    ASSERT_EQ(Executer({"-o", tab, "--columns", "60", std::string(TABLO_EXAMPLES) + "/tablature-elements.tx4"}).statut, 0);
    std::vector<std::uint8_t> octets;
    ASSERT_TRUE(LireFichier(tab, octets));
    const std::string texte(octets.begin(), octets.end());
    EXPECT_NE(texte.find("\nE||---0---"), std::string::npos) << texte;
    std::istringstream lignes(texte);
    for (std::string l; std::getline(lignes, l);) EXPECT_LE(l.size(), 60u) << l;

    const std::string chanson = temporaire.Chemin("riff.tx4");
    // Reading the tablature back with quarter-note durations gives a six-string track in the
    // standard tuning.
    const Sortie lu = Executer({"-o", chanson, tab, "--tab-durations", "quarter"});
    ASSERT_EQ(lu.statut, 0) << lu.err;
    const std::string json = Executer({"--dump", chanson}).out;
    EXPECT_NE(json.find("\"NbCordes\":6,\"Accordage\":[64,59,55,50,45,40,-1]"), std::string::npos);

    struct Cas {
        const char* nom;
        std::string texte;
        std::string message;
    };
    // Text with no tablature, a block of three lines, which cannot make a track, and a second
    // block of two lines after a four-line block. Each error must name the file and its message
    // key.
    const Cas cas[] = {
        {"lyrics.txt", "only words here\n", "ASCIIImp-AucuneTablature"},
        {"three.tab", "|--1--|\n|--2--|\n|--3--|\n", "ASCIIImp-NbCordes"},
        {"later.tab", "|-1-|\n|-1-|\n|-1-|\n|-1-|\n\n|-1-|\n|-1-|\n", "ASCIIImp-BlocMauvaisNbLignes"},
    };
    for (const Cas& c : cas) {
        const Sortie s = Executer({"-o", temporaire.Chemin("out.tx4"), temporaire.Ecrire(c.nom, c.texte)});
        EXPECT_EQ(s.statut, 1) << c.nom;
        EXPECT_NE(s.err.find(c.nom), std::string::npos) << s.err;
        EXPECT_NE(s.err.find(c.message), std::string::npos) << s.err;
    }
    // Track 9, which the read-back song does not have, fails with status 1 before any file is
    // written.
    const Sortie piste = Executer({"-o", temporaire.Chemin("x.tab"), "--track", "9", chanson});
    EXPECT_EQ(piste.statut, 1);
    EXPECT_FALSE(fs::exists(temporaire.Chemin("x.tab")));
}

// Every committed song (test fixtures of every version, the examples) has its dump beside it as
// NAME.json; set TABLO_UPDATE_FIXTURES to write them after a deliberate change.
TEST(CommandLine, DumpsMatchTheExpectedJsonBesideEachSong) {
    // Checks every .tx4, .tx3 and .txp song in both folders. With TABLO_UPDATE_FIXTURES set, each
    // expected file is rewritten just before it is compared, so that run checks only that the
    // dumps succeed.
    int vus = 0;
    for (const char* dossier : {TABLO_FIXTURES, TABLO_EXAMPLES}) {
        for (const auto& entree : fs::directory_iterator(dossier)) {
            const fs::path chemin = entree.path();
            const std::string ext = chemin.extension().string();
            if (ext != ".tx4" && ext != ".tx3" && ext != ".txp") continue;
            const Sortie s = Executer({"--dump", chemin.string()});
            ASSERT_EQ(s.statut, 0) << chemin << ": " << s.err;
            const std::string attendu = chemin.string() + ".json";
            if (std::getenv("TABLO_UPDATE_FIXTURES")) {
                ASSERT_TRUE(EcrireFichierAtomique(attendu, s.out));
            }
            std::vector<std::uint8_t> octets;
            ASSERT_TRUE(LireFichier(attendu, octets)) << attendu << " is missing";
            EXPECT_EQ(s.out, std::string(octets.begin(), octets.end())) << chemin;
            ++vus;
        }
    }
    // At least twelve songs must have been compared, so an empty or wrong folder cannot pass
    // silently.
    EXPECT_GE(vus, 12) << "the fixtures of every version and the examples";
}

// A base folder holding the shipped English patch and the given settings file text.
void PreparerBase(const test::DossierTemporaire& base, const std::string& reglages) {
    // The English patch is copied from the shipped txl folder. The settings text goes to
    // data/Tabl400.ini in the base.
    fs::create_directories(base.Dossier() / "txl");
    fs::copy_file(fs::path(TABLO_SHARE_DIR) / "txl" / "English.txl", base.Dossier() / "txl" / "English.txl");
    base.Ecrire("data/Tabl400.ini", reglages);
}

TEST(CommandLine, PatchNamesFromTheSettingsNeverLeaveTheLanguageFolder) {
    const test::DossierTemporaire base;
    // The settings name a patch path that climbs out of txl. A copy of the English patch with a
    // marker phrase waits at that path, so loading it would show in the error text.
    PreparerBase(base, "[Config]\nPatcheLangue=../evil/Evil\n");
    std::vector<std::uint8_t> anglais;
    ASSERT_TRUE(LireFichier((fs::path(TABLO_SHARE_DIR) / "txl" / "English.txl").string(), anglais));
    std::string mauvais(anglais.begin(), anglais.end());
    const std::string phrase = "cannot be found.";
    ASSERT_NE(mauvais.find(phrase), std::string::npos);
    mauvais.replace(mauvais.find(phrase), phrase.size(), "EVIL PATCH LOADED");
    base.Ecrire("evil/Evil.txl", mauvais);
    // The missing song's error must use the phrase from txl/English.txl, never the marker.
    const Sortie s = Executer({"--base", base.Chemin(), "--dump", base.Chemin("absent.tx4")});
    EXPECT_EQ(s.statut, 1);
    EXPECT_EQ(s.err.find("EVIL"), std::string::npos) << s.err;
    EXPECT_NE(s.err.find(phrase), std::string::npos) << "the English patch of txl/ is used instead: " << s.err;
}

TEST(CommandLine, FifosAreRefusedWithoutWaiting) {
    const test::DossierTemporaire base;
    PreparerBase(base, "");
    fs::remove(base.Dossier() / "data" / "Tabl400.ini");
    // Both the settings file and the song are FIFOs. Opening either for reading would wait for a
    // writer, so the program must check the kind of file before it opens one.
    ASSERT_EQ(::mkfifo(base.Chemin("data/Tabl400.ini").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(base.Chemin("f.tx4").c_str(), 0600), 0);
    const Sortie fifo = Executer({"--base", base.Chemin(), "--dump", base.Chemin("f.tx4")});
    EXPECT_EQ(fifo.statut, 1);
    EXPECT_NE(fifo.err.find("is not a file"), std::string::npos) << fifo.err;
    // A FIFO in place of the settings file is skipped, and the dump of a real song still succeeds.
    const Sortie song = Executer({"--base", base.Chemin(), "--dump", Fixture("new-song.tx4")});
    EXPECT_EQ(song.statut, 0) << "a settings file that is a FIFO is passed over: " << song.err;
}

TEST(CommandLine, Tx3OutputIsVersion300) {
    const test::DossierTemporaire temporaire;
    const std::string sortie = (temporaire.Dossier() / "out.tx3").string();
    // Writing to a .tx3 name produces a file whose dump reports version 300. An old .txp fixture
    // still dumps with its own version, 103.
    ASSERT_EQ(Executer({"-o", sortie, Fixture("every-effect.tx4")}).statut, 0);
    const Sortie s = Executer({"--dump", sortie});
    ASSERT_EQ(s.statut, 0) << s.err;
    EXPECT_EQ(s.out.rfind("{\"Version\":300,", 0), 0u);
    const Sortie ancien = Executer({"--dump", Fixture("old-103.txp")});
    EXPECT_EQ(ancien.out.rfind("{\"Version\":103,", 0), 0u) << ancien.err;
}

}  // namespace
}  // namespace tablo
