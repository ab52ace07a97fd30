/*
 * Tests the ASCII tablature exporter and importer against exact text. Chanson builds a bare song
 * with one track, Temps appends beats to a cell, and Beat reads them back; Importer always imports
 * into track 1. The export tests pin the exact lines for string names, bars, repeat marks, column
 * spacing by duration, effect letters, wrapping and the header. The import tests pin how frets and
 * durations are read, how blocks of the wrong height are handled, and that chords, lyrics and
 * hostile bytes are tolerated. A round trip through a bundled example and the column-count and
 * file-name helpers close the file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/SongFile.h"
#include "model/Partition.h"
#include "tools/AsciiTab.h"

namespace tablo {
namespace {

using Issue = ResultatImportASCII::Issue;

// A song of `mesures` empty measures and one track of `cordes` strings, with no header text.
cPartition Chanson(int mesures = 1, int cordes = 6) {
    cPartition song;
    // With no header text, the exported lines begin with the tablature rather than with title and
    // author lines.
    song.Informations = {};
    song.Piste(1)->Nom.clear();
    song.Piste(1)->NbCordes = cordes;
    // Only a four-string track gets its own tuning; the three slots past the fourth string are set
    // to -1.
    if (cordes == 4) song.Piste(1)->Accordage.v = {43, 38, 33, 28, -1, -1, -1};
    // Runs after the string count and tuning are set, so the reset of track 1 sees them.
    song.ReinitialiserPiste(song.Piste(1), true);
    while (song.NbMesures() < mesures) song.ReinitialiserMesure(song.InsererMesureApres(song.DerniereMesure()));
    return song;
}

// Puts notes (string, fret) in a new beat of duration `duree` at the end of a cell.
cAccord& Temps(cPartition& song, int m, std::vector<std::pair<int, int>> notes, int duree = 0) {
    cMesurePiste* cell = song.EditerCellule(m, 1);
    int position = cell->NbAccords();
    // The cell's last beat is reused while it is still empty; otherwise a new beat is inserted
    // after it and `position` moves onto it.
    if (cell->Accord(position)->Etat != AccordVide) cell->InsererAccordApres(position++);
    song.InitialiserAccordVide(m, 1, position);
    cAccord& b = *cell->Accord(position);
    // Per the export test's comments, 0 is a quarter, 1 an eighth, 2 a sixteenth and -1 a half.
    b.Duree = static_cast<std::int8_t>(duree);
    b.CalculerDuree();
    // An empty note list makes a rest, which still takes its duration's columns on export.
    b.Etat = notes.empty() ? AccordSilence : AccordNotes;
    for (auto [corde, frette] : notes) {
        b.Note(corde)->Genre = NoteNormale;
        b.Note(corde)->Frette = static_cast<std::int8_t>(frette);
    }
    return b;
}

const cAccord& Beat(const cPartition& song, int m, int position) { return *song.Cellule(m, 1)->Accord(position); }

ResultatImportASCII Importer(cPartition& song, const std::string& texte, DureesImport d = DureesImport::Variable) {
    return ImporterASCII(song, 1, texte, OptionsImportASCII{d, 4});
}

// ------------------------------------------------------------------------------------- export

TEST(ExportASCII, OneMeasureSongStartsWithStringNamesAndDoubleBarsAndEndsWithDoubleBar) {
    cPartition song = Chanson();
    Temps(song, 1, {{1, 0}, {6, 3}});
    const std::vector<std::string> l = ExporterASCII(song, 1, 80);
    ASSERT_GE(l.size(), 7u);
    const std::string noms = "EBGDAE";
    for (int corde = 1; corde <= 6; ++corde) {
        const std::string& ligne = l[static_cast<size_t>(corde)];
        SCOPED_TRACE(ligne);
        EXPECT_EQ(ligne.substr(0, 3), std::string(1, noms[static_cast<size_t>(corde - 1)]) + "||");
        EXPECT_EQ(ligne.substr(ligne.size() - 2), "||");
    }
    // One quarter note takes five columns: "--" opens the measure, then the fret and four dashes.
    EXPECT_EQ(l[1], "E||--0----||");
    EXPECT_EQ(l[6], "E||--3----||");
    // A blank line follows each system.
    EXPECT_EQ(l[7], "");
}

TEST(ExportASCII, RepeatOpenDotsStandOnTheMiddleLinesOfEachStringCount) {
    struct Cas {
        int cordes;
        std::vector<int> lignesPoints;
    };
    // Dots sit on the middle strings: rows 3 and 4 of six, 2 and 3 of four, 2 and 4 of five, and
    // none at all on seven strings.
    for (const Cas& c : {Cas{6, {3, 4}}, Cas{4, {2, 3}}, Cas{5, {2, 4}}, Cas{7, {}}}) {
        SCOPED_TRACE(c.cordes);
        cPartition song = Chanson(2, c.cordes);
        song.Mesure(2)->RenvDeb = true;
        Temps(song, 1, {{1, 5}}, 0);
        Temps(song, 2, {{1, 7}}, 0);
        const std::vector<std::string> l = ExporterASCII(song, 1, 80);
        for (int corde = 1; corde <= c.cordes; ++corde) {
            const std::string& ligne = l[static_cast<size_t>(corde)];
            // The search starts at index 3 to skip the opening bar at indexes 1 and 2, so it finds
            // the bar that opens measure 2; the dot would be the character just after it.
            const size_t deuxBarres = ligne.find("||", 3);  // measure 2's opening, after measure 1's bar
            ASSERT_NE(deuxBarres, std::string::npos) << ligne;
            const bool point = std::find(c.lignesPoints.begin(), c.lignesPoints.end(), corde) != c.lignesPoints.end();
            EXPECT_EQ(ligne[deuxBarres + 2], point ? '*' : '-') << ligne;
        }
    }
}

TEST(ExportASCII, BeatsAreSpacedByDurationAndMarkedByEffect) {
    cPartition song = Chanson();
    Temps(song, 1, {{1, 3}}, 2).Note(1)->EffetsCrees().HOPO = true;  // sixteenth
    Temps(song, 1, {{1, 5}}, 1);                                     // eighth
    cAccord& bend = Temps(song, 1, {{1, 7}}, -1);                     // half
    bend.Note(1)->EffetsCrees().Bend.emplace().Genre = 1;
    Temps(song, 1, {{1, 12}}, 0).Note(1)->EffetsCrees().Vibrato = true;
    Temps(song, 1, {}, 0);  // a rest keeps its spacing
    Temps(song, 1, {{2, 0}}, 0).Note(2)->Genre = NoteMorte;
    const std::vector<std::string> l = ExporterASCII(song, 1, 80);
    // Counting after "E||": two lead dashes, then 2 columns for the sixteenth, 3 for the eighth, 9
    // for the half and 5 for each quarter. That is one column plus 16 divided by the note value.
    // The effect letter (h, b, ~) takes the first gap column, and "12" spends a gap column on its
    // second digit.
    EXPECT_EQ(l[1], "E||--3h5--7b-------12~------------||");
    // The dead note's "x" sits at column 26, after the quarter with vibrato (16 to 20) and the
    // rest (21 to 25).
    EXPECT_EQ(l[2], "B||--------------------------x----||");
}

TEST(ExportASCII, RepeatCloseWritesItsCountDotsAndBars) {
    cPartition song = Chanson(2);
    song.Mesure(1)->RenvFin = 3;
    Temps(song, 1, {{1, 1}});
    Temps(song, 2, {{1, 2}});
    const std::vector<std::string> l = ExporterASCII(song, 1, 80);
    // "3x" ends at index 12, above the second character of measure 1's closing bar at indexes 11
    // and 12.
    EXPECT_EQ(l[0], "           3x");
    EXPECT_EQ(l[1], "E||--1-----||--2----||");
    // The closing repeat adds one column before its bar, with "*" on the middle strings only, so
    // measure 1 is one column wider than measure 2.
    EXPECT_EQ(l[3], "G||-------*||-------||");
}

TEST(ExportASCII, MeasuresWrapIntoSystemsNoWiderThanTheColumnCount) {
    cPartition song = Chanson(12);
    for (int m = 1; m <= 12; ++m)
        for (int k = 0; k < 4; ++k) Temps(song, m, {{1, m}}, 0);
    for (const int largeur : {40, 80, 132}) {
        SCOPED_TRACE(largeur);
        const std::vector<std::string> l = ExporterASCII(song, 1, largeur);
        int systemes = 0;
        for (size_t i = 0; i < l.size(); ++i) {
            EXPECT_LE(l[i].size(), static_cast<size_t>(largeur));
            // A line that opens with a string name or a dash counts as a system's row; more than
            // one counted means the measures wrapped.
            if (l[i].starts_with("--") || l[i].starts_with("E||")) ++systemes;
        }
        EXPECT_GT(systemes, 1);
    }
}

TEST(ExportASCII, ARangeOfMeasuresOpensWithTheStringNamesAndEndsWithADoubleBar) {
    cPartition song = Chanson(3);
    for (int m = 1; m <= 3; ++m) Temps(song, m, {{1, m}});
    const std::vector<std::string> l = ExporterASCII(song, 1, 80, false, 2, 2);
    ASSERT_GE(l.size(), 2u);
    // Only measure 2, with fret 2, is exported, and it still opens with the string name and closes
    // with a double bar.
    EXPECT_EQ(l[1], "E||--2----||");
}

TEST(ExportASCII, HeaderCentresTheTitleAndRightAlignsTheAuthor) {
    cPartition song = Chanson();
    song.Informations.Title = "Riff";
    song.Informations.Author = "Me";
    song.Piste(1)->Nom = "Lead";
    song.Piste(1)->Capo = 2;
    const std::vector<std::string> l = ExporterASCII(song, 1, 40);
    ASSERT_GE(l.size(), 8u);
    EXPECT_EQ(l[0].find("Riff"), 17u);  // (40 - 4) / 2 - 1 = 17, counted from 0 here
    EXPECT_EQ(l[1], "");
    EXPECT_EQ(l[3].size(), 40u);
    // The author is right-aligned: the line is padded to the full width of 40, so "Me" fills
    // columns 38 and 39.
    EXPECT_EQ(l[3].substr(38), "Me");
    // The track name is followed by its capo in parentheses.
    EXPECT_EQ(l[4], "Lead (Capo 2)");
    EXPECT_EQ(l[5] + l[6] + l[7], "");
}

// ------------------------------------------------------------------------------------- import

TEST(ImportASCII, EdgeCasesOfTheReadingRules) {
    struct Cas {
        const char* nom;
        std::string texte;
        int beats;          // in measure 1
        int frette1;        // of beat 1 on string 1
        int duree1;
    };
    // Example for the gaps: "5----" has four dashes and gives a quarter, "5--" has two and gives
    // an eighth, and in "12----" the "2" plus four dashes make five columns, which gives a half.
    const Cas cas[] = {
        {"a two-digit fret's second digit counts in the gap", "12----5-\n", 2, 12, -1},
        {"a one-digit fret with four dashes is a quarter note", "5----7--\n", 2, 5, 0},
        {"fewer dashes give an eighth note", "5--7----\n", 2, 5, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        cPartition song = Chanson(1, 1);
        const ResultatImportASCII r = Importer(song, c.texte);
        EXPECT_EQ(r.issue, Issue::Importe);
        ASSERT_EQ(song.Cellule(1, 1)->NbAccords(), c.beats);
        EXPECT_EQ(Beat(song, 1, 1).Note(1)->Frette, c.frette1);
        EXPECT_EQ(Beat(song, 1, 1).Duree, c.duree1);
    }
}

TEST(ImportASCII, HammerOnAndBendLetters) {
    cPartition song = Chanson(1, 1);
    // A letter marks the note before it: "h" sets HOPO on fret 3 and "b" gives fret 7 a bend. Both
    // 3 and 5 remain separate beats.
    ASSERT_EQ(Importer(song, "--3h5---7b----|\n").issue, Issue::Importe);
    ASSERT_EQ(song.Cellule(1, 1)->NbAccords(), 3);
    const cNote& trois = *Beat(song, 1, 1).Note(1);
    EXPECT_EQ(trois.Frette, 3);
    ASSERT_TRUE(trois.Effets);
    EXPECT_TRUE(trois.Effets->HOPO);
    EXPECT_EQ(Beat(song, 1, 2).Note(1)->Frette, 5);
    const cNote& sept = *Beat(song, 1, 3).Note(1);
    EXPECT_EQ(sept.Frette, 7);
    ASSERT_TRUE(sept.Effets && sept.Effets->Bend);
    EXPECT_EQ(sept.Effets->Bend->Genre, 1);
    // The bend that "b" makes has a value of 100 and three points.
    EXPECT_EQ(sept.Effets->Bend->Valeur, 100);
    EXPECT_EQ(sept.Effets->Bend->Points.size(), 3u);
}

TEST(ImportASCII, FortyNoteColumnsBeforeTheFirstBarFillMeasureOneWith32Beats) {
    cPartition song = Chanson(1, 1);
    std::string ligne;
    for (int k = 0; k < 40; ++k) ligne += "1-";
    ligne += "|\n";
    ASSERT_EQ(Importer(song, ligne).issue, Issue::Importe);
    ASSERT_EQ(song.NbMesures(), 2);
    // A cell holds at most 32 beats, so the remaining 8 of the 40 notes spill into a new measure
    // 2.
    EXPECT_EQ(song.Cellule(1, 1)->NbAccords(), 32);
    EXPECT_EQ(song.Cellule(2, 1)->NbAccords(), 8);
}

TEST(ImportASCII, ABlockOfTheWrongLineCountNamesItsFirstLine) {
    const std::string quatre = "|--1--|\n|--2--|\n|--3--|\n|--4--|\n";
    const std::string six = "|--5--|\n|--5--|\n|--5--|\n|--5--|\n|--5--|\n|--5--|\n";
    {
        SCOPED_TRACE("the first block is wrong: the track is left as it was");
        cPartition song = Chanson(1, 4);
        Temps(song, 1, {{1, 9}});
        const ResultatImportASCII r = Importer(song, "intro\n" + six);
        EXPECT_EQ(r.issue, Issue::MauvaisNbLignes);
        EXPECT_EQ(r.ligneFautive, 2);
        EXPECT_FALSE(r.pisteModifiee);
        EXPECT_EQ(Beat(song, 1, 1).Note(1)->Frette, 9);
    }
    {
        SCOPED_TRACE("a later block is wrong: the blocks before it are kept");
        cPartition song = Chanson(1, 4);
        const ResultatImportASCII r = Importer(song, quatre + "\nchorus\n" + six + "\n" + quatre);
        EXPECT_EQ(r.issue, Issue::MauvaisNbLignes);
        EXPECT_EQ(r.ligneFautive, 7);
        EXPECT_TRUE(r.pisteModifiee);
        EXPECT_EQ(r.blocsLus, 1);
        EXPECT_EQ(Beat(song, 1, 1).Note(4)->Frette, 4);
    }
}

TEST(ImportASCII, TextWithoutTablatureLeavesTheTrackAlone) {
    // Empty text, chord and lyric lines containing a dash, and a byte-order mark with blank CRLF
    // lines all yield RienTrouve.
    for (const std::string texte : {"", "Am  C  G\nsome lyrics - here\n", "\xEF\xBB\xBF\r\n\r\n"}) {
        cPartition song = Chanson();
        Temps(song, 1, {{2, 8}});
        const ResultatImportASCII r = Importer(song, texte);
        EXPECT_EQ(r.issue, Issue::RienTrouve);
        EXPECT_FALSE(r.pisteModifiee);
        EXPECT_EQ(Beat(song, 1, 1).Note(2)->Frette, 8);
    }
}

// Text as guitarists post it: note-name prefixes, Windows line ends, a byte-order mark, tabs,
// chord and lyric lines between blocks. Each variant must read the same notes.
TEST(ImportASCII, RealWorldTextReadsLikeTheCleanText) {
    const std::string propre =
        "|-0---3---|---------|\n|---------|-1-------|\n|---------|---------|\n"
        "|---------|---------|\n|---------|---------|\n|---------|-----3---|\n";
    // The same two measures, preceded by a byte-order mark and a chord line and followed by a
    // blank line and a lyric line. The rows carry string-name prefixes and CRLF ends.
    const std::string web =
        "\xEF\xBB\xBF"
        "Intro   Am        C\r\n"
        "e|-0---3---|---------|\r\n"
        "B|---------|-1-------|\r\n"
        "G|---------|---------|\r\n"
        "D|---------|---------|\r\n"
        "A|---------|---------|\r\n"
        "E|---------|-----3---|\r\n"
        "\r\n"
        "  L\xC3\xA0 o\xC3\xB9 la \xC2\xAB voix \xC2\xBB chante\r\n";
    std::string tabule;
    // Prefixes each line of `propre`, newline included, with a tab.
    for (size_t i = 0, debut = 0; i < propre.size(); ++i)
        if (propre[i] == '\n') {
            tabule += "\t" + propre.substr(debut, i - debut + 1);
            debut = i + 1;
        }
    cPartition reference = Chanson(1);
    ASSERT_EQ(Importer(reference, propre).issue, Issue::Importe);
    // The third variant repeats the block after a chord line, so more than two measures result;
    // only the first two are compared.
    for (const std::string& texte : {web, tabule, propre + "Verse 2 chords: G D\n" + propre}) {
        cPartition song = Chanson(1);
        ASSERT_EQ(Importer(song, texte).issue, Issue::Importe);
        ASSERT_GE(song.NbMesures(), 2);
        for (int m = 1; m <= 2; ++m) EXPECT_EQ(*song.Cellule(m, 1), *reference.Cellule(m, 1)) << "measure " << m;
    }
    EXPECT_EQ(Beat(reference, 1, 2).Note(1)->Frette, 3);
    EXPECT_EQ(Beat(reference, 2, 2).Note(6)->Frette, 3);
}

TEST(ImportASCII, FixedModesGiveEveryBeatTheSameDuration) {
    // Modes 1 to 4 give half, quarter, eighth and sixteenth; entry 0 is never read.
    const int attendu[] = {0, -1, 0, 1, 2};
    for (int mode = 1; mode <= 4; ++mode) {
        cPartition song = Chanson(1, 1);
        // The gaps of five, one and zero dashes differ, but a fixed mode ignores them.
        ASSERT_EQ(Importer(song, "1-----2-3\n", static_cast<DureesImport>(mode)).issue, Issue::Importe);
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(Beat(song, 1, k).Duree, attendu[mode]) << mode;
    }
}

// Hostile text ends with an answer, whatever it holds.
TEST(ImportASCII, HostileTextNeitherCrashesNorHangs) {
    std::string longue(1 << 20, '-');
    // A fret 7 every third character makes a single line with hundreds of thousands of notes.
    for (size_t i = 0; i < longue.size(); i += 3) longue[i] = '7';
    std::string blocs;
    for (int k = 0; k < 10000; ++k) blocs += "|-1-|\n\n";
    std::string binaire;
    for (int k = 0; k < 70000; ++k) binaire += static_cast<char>((k * 7919) & 0xFF);
    std::string sept;
    for (int k = 0; k < 7; ++k) sept += "|-123-456-789-|-999-|\n";
    struct Cas {
        const char* nom;
        std::string texte;
        int cordes;
    };
    // The test passes only if every case returns. Measures never exceed MaxMesures and cells never
    // exceed 32 beats.
    for (const Cas& c : {Cas{"one megabyte line", longue, 1}, Cas{"ten thousand blocks", blocs, 1},
                         Cas{"binary", binaire, 6}, Cas{"three-digit numbers", sept, 7}}) {
        SCOPED_TRACE(c.nom);
        cPartition song = Chanson(1, c.cordes);
        const ResultatImportASCII r = Importer(song, c.texte);
        EXPECT_LE(song.NbMesures(), MaxMesures);
        for (int m = 1; m <= song.NbMesures(); ++m) EXPECT_LE(song.Cellule(m, 1)->NbAccords(), 32);
        // Both one-string cases must stop with TropDeMesures rather than cut the text silently.
        if (c.cordes == 1) EXPECT_EQ(r.issue, Issue::TropDeMesures);
    }
}

TEST(ImportASCII, ThreeDigitNumbersSplitIntoATwoDigitFretAndAOneDigitFret) {
    cPartition song = Chanson(1, 7);
    std::string sept;
    for (int k = 0; k < 7; ++k) sept += "|-123-|\n";
    ASSERT_EQ(Importer(song, sept).issue, Issue::Importe);
    ASSERT_EQ(song.Cellule(1, 1)->NbAccords(), 2);
    // The first two digits make the fret and the third digit becomes a beat of its own.
    EXPECT_EQ(Beat(song, 1, 1).Note(7)->Frette, 12);
    EXPECT_EQ(Beat(song, 1, 2).Note(7)->Frette, 3);
}

// ------------------------------------------------------------------------------------- both ways

TEST(AsciiRoundTrip, TheTablatureExampleKeepsEveryFretAndStringInFixedMode) {
    cPartition song;
    ASSERT_TRUE(OuvrirPartition(TABLO_EXAMPLES "/tablature-elements.tx4", song).ok);
    const std::string texte = TexteASCII(ExporterASCII(song, 1, 80));
    cPartition lu;
    // The reading song gets the example track's string count before its reset, so the exported
    // rows line up with its strings.
    lu.Piste(1)->NbCordes = song.Piste(1)->NbCordes;
    lu.ReinitialiserPiste(lu.Piste(1), true);
    // In quarter-note mode every beat gets the same duration, so only frets and strings can be
    // compared below.
    ASSERT_EQ(ImporterASCII(lu, 1, texte, {DureesImport::Noires, 4}).issue, Issue::Importe) << texte;

    // Every sounding note, in order: (string, fret or -1 for a dead note) by beat.
    const auto notes = [](const cPartition& s) {
        std::vector<std::vector<std::pair<int, int>>> out;
        for (int m = 1; m <= s.NbMesures(); ++m)
            for (const cAccord& b : s.Cellule(m, 1)->Accords) {
                std::vector<std::pair<int, int>> beat;
                if (b.Etat == AccordNotes)
                    for (int c = 1; c <= b.NbNotes(); ++c) {
                        const cNote& n = *b.Note(c);
                        // Only normal and dead notes are recorded; other note kinds are skipped,
                        // and beats left with nothing, such as rests, are dropped.
                        if (n.Genre == NoteNormale) beat.emplace_back(c, n.Frette);
                        if (n.Genre == NoteMorte) beat.emplace_back(c, -1);
                    }
                if (!beat.empty()) out.push_back(beat);
            }
        return out;
    };
    const auto avant = notes(song);
    ASSERT_FALSE(avant.empty());
    EXPECT_EQ(notes(lu), avant);
}

TEST(AsciiNames, ColumnCountAndDefaultFileName) {
    // An empty value gives 80, values below 40 are raised to 40, and overlong numbers are capped
    // at 999.
    EXPECT_EQ(BornerColonnesASCII(""), 80);
    EXPECT_EQ(BornerColonnesASCII("12"), 40);
    EXPECT_EQ(BornerColonnesASCII("120"), 120);
    EXPECT_EQ(BornerColonnesASCII("99999999999"), 999);
    // The extension becomes ".tab" and the name comes out in lower case.
    EXPECT_EQ(NomExportASCII("/home/me/Riffs/Blues.TX4", "Blues"), "/home/me/Riffs/blues.tab");
    EXPECT_EQ(NomExportASCII("/home/me/song", "x"), "/home/me/song.tab");
    // A dot followed by a space is not taken as an extension: the whole name is kept and ".tab" is
    // appended.
    EXPECT_EQ(NomExportASCII("/home/me/a.b c", "x"), "/home/me/a.b c.tab");
    // Without a path, the second argument gives the name; when both are empty, so is the result.
    EXPECT_EQ(NomExportASCII("", "Blues in A"), "Blues in A.tab");
    EXPECT_EQ(NomExportASCII("", ""), "");
}

}  // namespace
}  // namespace tablo
