// The MusicXML export: its document read back with a DOM and XPath, its compressed form opened
// with the zip library, and the example songs checked by independent tools when installed.
#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/formats/FileFormats.h"
#include "export/MusicXml.h"
#include "export/XmlDocument.h"
#include "files/SongFile.h"
#include "model/Curseur.h"
#include "model/Duree.h"
#include "model/Partition.h"
#include "support/RandomSong.h"
#include "support/TempFolder.h"

namespace tablo {
namespace {

// Writes the song as MusicXML into a string. A failed write is recorded as a test failure, but the
// text is still returned.
std::string Exporter(const cPartition& song) {
    std::ostringstream out;
    EXPECT_TRUE(WriteMusicXml(song, out));
    return out.str();
}

// A song of one 4/4 measure on a six-string guitar: two quarter notes on string 3, frets 5 and 7.
cPartition DeuxTemps() {
    // Starts from a default song and empties cell (1, 1) before building its own beats.
    cPartition s;
    cMesurePiste& cell = *s.EditerCellule(1, 1);
    cell.SupprimerAccords();
    for (int i = 0; i < 2; ++i) {
        // InsererAccordApres(i) puts the new beat after beat i, so i = 0 and i = 1 give beats 1
        // and 2 in order.
        cAccord& b = *cell.InsererAccordApres(i);
        b.Etat = AccordNotes;
        b.Duree = 0;
        b.CalculerDuree();
        // One note slot for each of the six strings. Only slot 3 is filled in, and the tests
        // expect one exported note per beat on each staff.
        for (int c = 0; c < 6; ++c) b.InsererNoteApres(c);
        cNote& n = *b.Note(3);
        n.Genre = NoteNormale;
        n.Frette = static_cast<std::int8_t>(i == 0 ? 5 : 7);
        // Called once the notes exist, so they take the beat's quarter-note length.
        b.AppliquerDureeAuxNotes();
    }
    // Recomputes the total for cell (1, 1) after both beats are in.
    s.CalculerDureeTotale(1, 1);
    return s;
}

// Beat a of cell (1, 1) and its string-3 note, the targets of the effect cases.
cAccord& Temps(cPartition& s, int a) { return *s.EditerCellule(1, 1)->Accord(a); }
cNote& Note(cPartition& s, int a) { return *Temps(s, a).Note(3); }

cEffet_Bend Courbe(std::vector<std::pair<int, int>> points) {
    cEffet_Bend b;
    // Genre 1, with each point stored as (position, value, 0). In the cases below a value of 50
    // exports as a bend-alter of 1, so 100 gives 2, 150 gives 3, 25 gives 0.5 and -100 on the bar
    // gives -2.
    b.Genre = 1;
    for (auto [position, valeur] : points) b.Points.push_back({position, valeur, 0});
    return b;
}

struct CasEffet {
    const char* nom;
    // Changes the DeuxTemps song before export.
    std::function<void(cPartition&)> appliquer;
    const char* xpath;  // must select at least one node
};

// Each case applies one change to the two-beat song and names an XPath that must match. Staff 1 is
// the notation staff and staff 2 the tablature, so technical marks are looked for on staff 2 and
// slurs on staff 1. Frets 5 then 7 make the hammer-on case, and raising note 1 to 9 turns it into
// a pull-off. The tie case ties beat 2 back to the fret 5 of beat 1.
const CasEffet kCasEffets[] = {
    {"hammer-on", [](cPartition& s) { Note(s, 1).EffetsCrees().HOPO = true; },
     "//note[staff=2][1]/notations/technical/hammer-on[@type='start'][.='H']"},
    {"pull-off", [](cPartition& s) { Note(s, 1).Frette = 9; Note(s, 1).EffetsCrees().HOPO = true; },
     "//note[staff=2]/notations/technical/pull-off[@type='stop']"},
    {"slur of hammer-on", [](cPartition& s) { Note(s, 1).EffetsCrees().HOPO = true; },
     "//note[staff=1]/notations/slur[@type='stop']"},
    {"shift slide", [](cPartition& s) { Note(s, 1).EffetsCrees().Slide = 1; }, "//notations/slide[@type='start']"},
    {"legato slide", [](cPartition& s) { Note(s, 1).EffetsCrees().Slide = 2; }, "//notations/slide[@type='stop']"},
    {"slide out downwards", [](cPartition& s) { Note(s, 1).EffetsCrees().Slide = 3; }, "//articulations/falloff"},
    {"slide out upwards", [](cPartition& s) { Note(s, 1).EffetsCrees().Slide = 4; }, "//articulations/doit"},
    {"slide in from below", [](cPartition& s) { Note(s, 1).EffetsCrees().Slide = -1; }, "//articulations/scoop"},
    {"slide in from above", [](cPartition& s) { Note(s, 1).EffetsCrees().Slide = -2; }, "//articulations/plop"},
    {"bend", [](cPartition& s) { Note(s, 1).EffetsCrees().Bend = Courbe({{0, 0}, {30, 100}, {60, 100}}); },
     "//technical[string]/bend[not(release)][not(pre-bend)]/bend-alter[.='2']"},
    {"bend and release", [](cPartition& s) { Note(s, 1).EffetsCrees().Bend = Courbe({{0, 0}, {30, 50}, {60, 0}}); },
     "//technical/bend[release]/bend-alter[.='-1']"},
    {"pre-bend", [](cPartition& s) { Note(s, 1).EffetsCrees().Bend = Courbe({{0, 150}, {60, 150}}); },
     "//technical/bend[pre-bend]/bend-alter[.='3']"},
    {"quarter-tone bend", [](cPartition& s) { Note(s, 1).EffetsCrees().Bend = Courbe({{0, 0}, {60, 25}}); },
     "//technical/bend/bend-alter[.='0.5']"},
    {"tremolo bar", [](cPartition& s) { Temps(s, 1).EffetsCrees().TremoloBar = Courbe({{0, 0}, {30, -100}, {60, 0}}); },
     "//technical/bend[with-bar]/bend-alter[.='-2']"},
    {"vibrato", [](cPartition& s) { Note(s, 1).EffetsCrees().Vibrato = true; }, "//ornaments/wavy-line[@type='start']"},
    {"wide vibrato", [](cPartition& s) { Temps(s, 1).EffetsCrees().WideVibrato = true; }, "//ornaments/wavy-line[@type='stop']"},
    {"palm mute", [](cPartition& s) { Note(s, 1).EffetsCrees().PM = true; },
     "//direction[direction-type/words='P.M.'][direction-type/dashes[@type='start']]"},
    {"end of palm mute", [](cPartition& s) { Note(s, 1).EffetsCrees().PM = true; },
     "//direction/direction-type/dashes[@type='stop']"},
    {"let ring", [](cPartition& s) { Note(s, 1).EffetsCrees().LetRing = true; }, "//notations/tied[@type='let-ring']"},
    {"natural harmonic", [](cPartition& s) { Note(s, 1).EffetsCrees().Harmonic = 1; }, "//technical/harmonic/natural"},
    {"artificial harmonic", [](cPartition& s) { Note(s, 1).EffetsCrees().Harmonic = 17; }, "//technical/harmonic/artificial"},
    {"pinch harmonic", [](cPartition& s) { Note(s, 1).EffetsCrees().Harmonic = 4; }, "//technical/harmonic/artificial"},
    {"dead note", [](cPartition& s) { Note(s, 1).Genre = NoteMorte; }, "//note[staff=2]/notehead[.='x']"},
    {"ghost note", [](cPartition& s) { Note(s, 1).Sugeree = true; }, "//note/notehead[@parentheses='yes']"},
    {"accent", [](cPartition& s) { Note(s, 1).Accentued = true; }, "//articulations/accent"},
    {"staccato", [](cPartition& s) { Note(s, 1).EffetsCrees().Staccato = true; }, "//articulations/staccato"},
    {"grace note", [](cPartition& s) { Note(s, 1).EffetsCrees().Appogiature = cEffet_Appogiature{3, 6, 1, 2}; },
     "//note[grace][staff=2]/notations/technical[fret='3'][string='3']"},
    {"grace note slide", [](cPartition& s) { Note(s, 1).EffetsCrees().Appogiature = cEffet_Appogiature{3, 6, 1, 2}; },
     "//note[not(grace)]/notations/slide[@type='stop']"},
    {"trill", [](cPartition& s) { Note(s, 1).EffetsCrees().TrillFrette = 7; }, "//ornaments/trill-mark"},
    {"tremolo picking", [](cPartition& s) { Note(s, 1).EffetsCrees().TremoloP = 2; }, "//ornaments/tremolo[.='2']"},
    {"brush down", [](cPartition& s) { Temps(s, 1).EffetsCrees().BrushDown = 3; }, "//arpeggiate[@direction='up']"},
    {"brush up", [](cPartition& s) { Temps(s, 1).EffetsCrees().BrushUp = 3; }, "//arpeggiate[@direction='down']"},
    {"pick stroke down", [](cPartition& s) { Temps(s, 1).EffetsCrees().PickStroke = 2; }, "//technical/down-bow"},
    {"tapping", [](cPartition& s) { Temps(s, 1).EffetsCrees().TapSlapPop = 1; }, "//technical/tap"},
    {"slapping", [](cPartition& s) { Temps(s, 1).EffetsCrees().TapSlapPop = 2; }, "//technical/other-technical[.='S']"},
    {"popping", [](cPartition& s) { Temps(s, 1).EffetsCrees().TapSlapPop = 3; }, "//technical/other-technical[.='P']"},
    {"fade in", [](cPartition& s) { Temps(s, 1).EffetsCrees().FadeIn = true; }, "//direction/direction-type/wedge[@type='crescendo']"},
    {"fingering", [](cPartition& s) { Note(s, 1).DoigteMG = 2; Note(s, 1).DoigteMD = 1; },
     "//technical[fingering='2'][pluck='i']"},
    {"dynamic", [](cPartition& s) { Note(s, 1).Dynamic = 3; }, "//direction/direction-type/dynamics/p"},
    {"tie", [](cPartition& s) { Note(s, 2).Genre = NoteLiee; },
     "//note[staff=2][tie/@type='stop'][notations/tied/@type='stop'][notations/technical/fret='5']"},
    {"triplet", [](cPartition& s) { Temps(s, 1).Triolet = 3; Temps(s, 1).CalculerDuree(); },
     "//note/time-modification[actual-notes='3'][normal-notes='2']"},
    {"chord name and frame", [](cPartition& s) {
         cDiagramme d;
         d.SetNom("Am");
         d.SetOctet(cDiagramme::ORacine, 9);
         d.SetOctet(cDiagramme::OType, 4);
         d.SetEntier(cDiagramme::OBasse, -1);
         // Frets for strings 1 to 6 come from the list. The -1 on string 6 gives no frame-note,
         // hence the count of 5.
         for (int c = 1; c <= 6; ++c) d.SetFrette(c, std::vector<int>{0, 1, 2, 2, 0, -1}[c - 1]);
         Temps(s, 1).Diagramme = d;
     },
     "//harmony[root/root-step='A'][kind='minor']/frame[frame-strings='6'][count(frame-note)=5]"},
    {"text", [](cPartition& s) { Temps(s, 1).Texte = cTexte{"Intro"}; }, "//direction/direction-type/words[.='Intro']"},
    {"lyric", [](cPartition& s) { Temps(s, 1).Paroles[2] = "la"; }, "//note/lyric[@number='2'][text='la']"},
    {"marker", [](cPartition& s) { s.AjouterMarker(s.Mesure(1), cMarker{"Verse", 255}); },
     "//direction/direction-type/rehearsal[.='Verse']"},
    {"repeat", [](cPartition& s) { s.Mesure(1)->RenvDeb = true; s.Mesure(1)->RenvFin = 2; },
     "//measure[barline[@location='left']/repeat[@direction='forward']]/barline[@location='right']/repeat[@times='3']"},
    {"alternate ending", [](cPartition& s) { s.Mesure(1)->Repet = 1; },
     "//barline[@location='left']/ending[@number='1'][@type='start']"},
    {"double bar", [](cPartition& s) { s.Mesure(1)->DoubleBarre = true; }, "//barline/bar-style[.='light-light']"},
    {"key and time", [](cPartition& s) { s.Mesure(1)->Tonalite = -3; s.Mesure(1)->SignNum = 3; s.Mesure(1)->CalculerDureeTicks(); },
     "//attributes[key/fifths='-3'][time/beats='3'][time/beat-type='4']"},
    {"tempo", [](cPartition& s) { s.Tempo = 96; }, "//direction[sound/@tempo='96']/direction-type/metronome[per-minute='96']"},
    {"capo", [](cPartition& s) { s.Piste(1)->Capo = 2; }, "//staff-details[@number='2'][staff-lines='6'][capo='2']"},
};

class EffetMusicXml : public ::testing::TestWithParam<CasEffet> {};

TEST_P(EffetMusicXml, IsWrittenAsItsElement) {
    cPartition s = DeuxTemps();
    GetParam().appliquer(s);
    // test::XmlDocument parses the exported text so that XPath can query it.
    const test::XmlDocument doc(Exporter(s));
    ASSERT_TRUE(doc.Parsed());
    // One match is enough, because the XPath itself carries the values being checked.
    EXPECT_GE(doc.Count(GetParam().xpath), 1u) << GetParam().xpath;
}

INSTANTIATE_TEST_SUITE_P(Effets, EffetMusicXml, ::testing::ValuesIn(kCasEffets), [](const auto& info) {
    std::string nom;
    // googletest names accept only letters, digits and underscores, so every other character
    // becomes '_', and "hammer-on" becomes hammer_on.
    for (const char c : std::string(info.param.nom)) nom += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return nom;
});

// --- a generated song, note by note ---

int HauteurXml(const test::XmlDocument& doc, xmlNodePtr note) {
    // Each step letter's index in this string is its number of semitones above C: C 0, D 2, E 4, F
    // 5, G 7, A 9, B 11.
    static const std::string kEtapes = "C D EF G A B";
    const std::string step = doc.Text("pitch/step", note);
    const std::string alter = doc.Text("pitch/alter", note);
    const int octave = std::stoi(doc.Text("pitch/octave", note));
    // A MIDI-style number in which octave 4 starts at 60: A4 gives 12 · 5 + 9 = 69, and an alter
    // of 1 adds one more.
    return 12 * (octave + 1) + static_cast<int>(kEtapes.find(step[0])) + (alter.empty() ? 0 : std::stoi(alter));
}

// The pitch a note sounds in the model: a dead note its open string, a tied note its held note's.
int HauteurModele(const cPartition& s, int m, int p, int a, int c) {
    const cPiste& t = *s.Piste(p);
    const cNote& n = *s.Cellule(m, p)->Accord(a)->Note(c);
    // A dead note counts as its open string.
    int frette = n.Genre == NoteMorte ? 0 : n.Frette;
    // A tied note takes the fret of the note that NoteTenue finds and NoteA returns; if either
    // lookup fails, it keeps its own fret.
    if (n.Genre == NoteLiee)
        if (const auto tenue = NoteTenue(s, {m, p, a, c}))
            if (const cNote* h = NoteA(s, *tenue)) frette = h->Genre == NoteMorte ? 0 : h->Frette;
    // Tuning, plus the capo except on drums, plus the fret, clamped to 0 to 127.
    return std::clamp(t.Accordage[c] + (t.Batterie ? 0 : t.Capo) + frette, 0, 127);
}

struct TempsLu {
    std::vector<int> hauteurs;  // sorted; empty for a rest
    // The beat's length, converted from MusicXML divisions into model ticks.
    double ticks = 0;
};

TEST(MusicXmlExport, GeneratedSongsKeepEveryPitchAndDuration) {
    // Fixed seeds, so a failure repeats with the same generated song.
    for (std::uint32_t graine : {3u, 17u, 2024u}) {
        cPartition s;
        test::RemplirAleatoire(s, graine, 6, 4);
        const test::XmlDocument doc(Exporter(s));
        ASSERT_TRUE(doc.Parsed()) << graine;
        // Divisions per quarter note are read once, from the first measure of the first part, and
        // used for every part.
        const double divisions = std::stod(doc.Text("//part[1]/measure[1]/attributes/divisions"));
        for (int p = 1; p <= s.NbPistes(); ++p) {
            const cPiste& t = *s.Piste(p);
            const std::string part = "//part[@id='P" + std::to_string(p) + "']";
            // Each part has exactly one measure for each song measure.
            ASSERT_EQ(doc.Count(part + "/measure"), static_cast<size_t>(s.NbMesures()));
            for (int m = 1; m <= s.NbMesures(); ++m) {
                const cMesurePiste* cell = s.Cellule(m, p);
                // Empty or missing cells are not compared.
                if (!cell || cell->Accords.empty()) continue;
                // The beats of the notation staff (the only staff of a drum track), grace notes left out.
                std::vector<TempsLu> lus;
                // Fretted tracks are compared on staff 1 only, so the tablature copy of each note
                // is not counted twice.
                const std::string notes = part + "/measure[" + std::to_string(m) + "]/note[not(grace)]" +
                                          (t.Batterie ? "" : "[staff='1']");
                for (xmlNodePtr n : doc.Select(notes)) {
                    // A note with a chord element belongs to the beat before it. Any other note
                    // starts a new beat and sets its length; for example, a duration of 2 at 4
                    // divisions is half of TicksParNoire.
                    const bool accord = !doc.Select("chord", n).empty();
                    if (!accord) lus.push_back({{}, std::stod(doc.Text("duration", n)) * TicksParNoire / divisions});
                    if (!doc.Select("pitch", n).empty()) lus.back().hauteurs.push_back(HauteurXml(doc, n));
                    if (!doc.Select("unpitched", n).empty()) {
                        const std::string id = doc.Text("instrument/@id", n);
                        // Drum notes carry no pitch. Their key is parsed from the instrument id
                        // after "-I", so P1-I38 gives 38.
                        lus.back().hauteurs.push_back(std::stoi(id.substr(id.find("-I") + 2)));
                    }
                }
                // The beat counts must match first, so the index a - 1 below stays within lus.
                ASSERT_EQ(lus.size(), cell->Accords.size()) << "seed " << graine << " track " << p << " measure " << m;
                for (int a = 1; a <= cell->NbAccords(); ++a) {
                    const cAccord& b = *cell->Accord(a);
                    std::vector<int> attendues;
                    // Only beats of notes have pitches, and only for notes on strings the track
                    // has, skipping absent ones. Any other beat is expected to have no pitches.
                    if (b.Etat == AccordNotes)
                        for (int c = 1; c <= std::min(b.NbNotes(), t.NbCordes); ++c)
                            if (b.Note(c)->Genre != NoteAbsente) attendues.push_back(HauteurModele(s, m, p, a, c));
                    // Both lists are sorted, so a chord is compared without regard to the order of
                    // its notes.
                    std::sort(attendues.begin(), attendues.end());
                    std::vector<int> lues = lus[static_cast<size_t>(a - 1)].hauteurs;
                    std::sort(lues.begin(), lues.end());
                    EXPECT_EQ(lues, attendues) << "seed " << graine << " track " << p << " measure " << m << " beat " << a;
                    // The beat's length from its duration code, dot and tuplet must lie within
                    // 1e-6 of the ticks read back.
                    EXPECT_NEAR(lus[static_cast<size_t>(a - 1)].ticks, TicksDuree(b.Duree, b.Pointe, b.Triolet), 1e-6)
                        << "seed " << graine << " track " << p << " measure " << m << " beat " << a;
                }
            }
        }
    }
}

TEST(MusicXmlExport, TabStaffGivesEachNoteItsStringAndFret) {
    cPartition s = DeuxTemps();
    Note(s, 1).Frette = 12;
    // Capo 3 must raise the sounding pitch while the written fret stays at 12.
    s.Piste(1)->Capo = 3;
    const test::XmlDocument doc(Exporter(s));
    const auto tab = doc.Select("//note[staff='2']");
    ASSERT_EQ(tab.size(), 2u);
    EXPECT_EQ(doc.Text("notations/technical/string", tab[0]), "3");
    EXPECT_EQ(doc.Text("notations/technical/fret", tab[0]), "12");
    // Sounding pitch: G3 + capo 3 + fret 12 = A#4 in C.
    EXPECT_EQ(HauteurXml(doc, tab[0]), 55 + 3 + 12);
    // The tuning, lowest string on line 1.
    EXPECT_EQ(doc.Text("//staff-tuning[@line='1']/tuning-step"), "E");
    EXPECT_EQ(doc.Text("//staff-tuning[@line='1']/tuning-octave"), "2");
    EXPECT_EQ(doc.Text("//staff-tuning[@line='6']/tuning-octave"), "4");
    // The tablature staff is number 2, with a TAB clef.
    EXPECT_EQ(doc.Text("//clef[@number='2']/sign"), "TAB");
}

TEST(MusicXmlExport, DrumTrackIsUnpitchedOnThePercussionStaff) {
    cPartition s = DeuxTemps();
    cPiste& t = *s.Piste(1);
    t.Batterie = true;
    t.Canal = 10;
    // With all strings tuned 0, a fret is the drum key.
    for (int c = 1; c <= MaxCordes; ++c) t.Accordage[c] = 0;
    Note(s, 1).Frette = 38;  // snare
    Note(s, 2).Frette = 42;  // closed hi-hat
    const test::XmlDocument doc(Exporter(s));
    EXPECT_EQ(doc.Text("//clef/sign"), "percussion");
    // There are no staff-details, because a drum track has no tablature staff.
    EXPECT_EQ(doc.Count("//staff-details"), 0u);
    // midi-unpitched counts from 1, so key 38 is written as 39, on the channel 10 set above.
    EXPECT_EQ(doc.Text("//midi-instrument[@id='P1-I38']/midi-unpitched"), "39");
    EXPECT_EQ(doc.Text("//midi-instrument[@id='P1-I38']/midi-channel"), "10");
    // Only two notes, one per beat, because there is no second staff.
    const auto notes = doc.Select("//note");
    ASSERT_EQ(notes.size(), 2u);
    // The score's drum map: snare on the middle line, hi-hat above the staff with a cross.
    EXPECT_EQ(doc.Text("unpitched/display-step", notes[0]), "B");
    EXPECT_EQ(doc.Text("unpitched/display-octave", notes[0]), "4");
    // Key 42 gets an x notehead on G5, while key 38 sits on B4.
    EXPECT_EQ(doc.Text("notehead", notes[1]), "x");
    EXPECT_EQ(doc.Text("unpitched/display-step", notes[1]), "G");
    EXPECT_EQ(doc.Text("unpitched/display-octave", notes[1]), "5");
}

TEST(MusicXmlExport, TextsAreUtf8AndEscaped) {
    cPartition s = DeuxTemps();
    // A Latin-1 byte 0xE9, markup characters and a control byte 0x01.
    s.Informations.Title = "Caf\xe9 <&> \"x\"\x01";
    s.Piste(1)->Nom = "Guitare \xe9lectrique";
    const test::XmlDocument doc(Exporter(s));
    ASSERT_TRUE(doc.Parsed());
    // The 0xE9 byte comes back as UTF-8 C3 A9, the markup characters survive escaping and parsing,
    // and the control byte is gone.
    EXPECT_EQ(doc.Text("//work-title"), "Caf\xc3\xa9 <&> \"x\"");
    EXPECT_EQ(doc.Text("//part-name"), "Guitare \xc3\xa9lectrique");
}

// --- files ---

std::string LireFichierTexte(const std::string& chemin) {
    std::ifstream in(chemin, std::ios::binary);
    // Reads the whole file as bytes; a missing file gives an empty string.
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string EntreeZip(zip_t* zip, const char* nom) {
    zip_stat_t st;
    // The entry's size from zip_stat sizes the buffer; any failure gives an empty string.
    if (zip_stat(zip, nom, 0, &st) != 0) return "";
    zip_file_t* f = zip_fopen(zip, nom, 0);
    if (!f) return "";
    std::string texte(st.size, '\0');
    const zip_int64_t lu = zip_fread(f, texte.data(), st.size);
    zip_fclose(f);
    // Trimmed to the bytes actually read, or emptied if zip_fread failed.
    texte.resize(lu < 0 ? 0 : static_cast<size_t>(lu));
    return texte;
}

TEST(MusicXmlExport, CompressedFileHoldsContainerAndScore) {
    test::DossierTemporaire dossier;
    const std::string chemin = dossier.Chemin("song.mxl");
    ASSERT_TRUE(ExportMxl(DeuxTemps(), chemin).ok);
    int erreur = 0;
    zip_t* zip = zip_open(chemin.c_str(), ZIP_RDONLY, &erreur);
    ASSERT_NE(zip, nullptr);
    // mimetype must be entry 0, the first entry in the archive.
    EXPECT_STREQ(zip_get_name(zip, 0, 0), "mimetype");
    EXPECT_EQ(EntreeZip(zip, "mimetype"), "application/vnd.recordare.musicxml");
    const test::XmlDocument container(EntreeZip(zip, "META-INF/container.xml"));
    // The score's path inside the archive comes from the rootfile in container.xml.
    const std::string racine = container.Text("//rootfile/@full-path");
    ASSERT_FALSE(racine.empty());
    const test::XmlDocument score(EntreeZip(zip, racine.c_str()));
    // Four notes, because each of the two beats appears on both the notation staff and the
    // tablature staff.
    EXPECT_EQ(score.Count("/score-partwise[@version='4.0']/part/measure/note"), 4u);
    zip_close(zip);
    // Nothing but the archive is left in the folder.
    EXPECT_EQ(dossier.Contenu(), std::vector<std::string>{"song.mxl"});
}

TEST(MusicXmlExport, UnwritableTargetFailsAndLeavesNothing) {
    test::DossierTemporaire dossier;
    // The missing subfolder makes both targets unwritable.
    for (const char* nom : {"missing/song.musicxml", "missing/song.mxl"}) {
        // The extension chooses between the compressed export and the plain export.
        const ExportResult r = std::string(nom).ends_with(".mxl") ? ExportMxl(DeuxTemps(), dossier.Chemin(nom))
                                                                   : ExportMusicXml(DeuxTemps(), dossier.Chemin(nom));
        EXPECT_FALSE(r.ok) << nom;
        EXPECT_EQ(r.messageKey, "Fichier-AccesImpossible");
    }
    // Neither failure leaves a file or partial output in the folder.
    EXPECT_TRUE(dossier.Contenu().empty());
}

// --- the examples through independent tools ---

bool Installe(const char* programme) {
    // Runs command -v through the shell; an exit status of 0 means the program is on the path.
    return std::system((std::string("command -v ") + programme + " >/dev/null 2>&1").c_str()) == 0;
}

class ExempleMusicXml : public ::testing::TestWithParam<const char*> {};

TEST_P(ExempleMusicXml, ConvertsThroughTheCommandLineTable) {
    test::DossierTemporaire dossier;
    // The example path is TABLO_EXAMPLES joined with the case name and .tx4.
    const std::string in = std::string(TABLO_EXAMPLES) + "/" + GetParam() + ".tx4";
    const std::string out = dossier.Chemin(std::string(GetParam()) + ".musicxml");
    std::ostringstream err;
    // Convert returns 0 on success; its messages go to err, which is shown if it fails.
    ASSERT_EQ(Convert(in, out, {}, err), 0) << err.str();
    // Also converts to .mxl, to check that this path succeeds as well.
    ASSERT_EQ(Convert(in, dossier.Chemin("copy.mxl"), {}, err), 0) << err.str();
    const test::XmlDocument doc(LireFichierTexte(out));
    ASSERT_TRUE(doc.Parsed());
    cPartition song;
    ASSERT_TRUE(OuvrirPartition(in, song).ok);
    // One part for each track of the song as reopened from the example file.
    EXPECT_EQ(doc.Count("//part"), static_cast<size_t>(song.NbPistes()));

    // A skip here keeps the outcomes already checked; without xmllint, only the external checks
    // are left out.
    if (!Installe("xmllint")) GTEST_SKIP() << "xmllint (libxml2-utils) is not installed";
    // xmllint parses the file without network access, and an exit status of 0 means it is
    // well-formed.
    EXPECT_EQ(std::system(("xmllint --noout --nonet '" + out + "'").c_str()), 0);

    if (!Installe("musicxml2ly") || !Installe("lilypond")) GTEST_SKIP() << "musicxml2ly and lilypond (lilypond) are not installed";
    const std::string ly = dossier.Chemin("score.ly");
    const std::string log = dossier.Chemin("log.txt");
    ASSERT_EQ(std::system(("musicxml2ly --no-beaming -o '" + ly + "' '" + out + "' >'" + log + "' 2>&1").c_str()), 0)
        << LireFichierTexte(log);
    // LilyPond runs in the temporary folder with -o score, so success leaves score.pdf there; its
    // log is shown on failure.
    ASSERT_EQ(std::system(("cd '" + dossier.Chemin() + "' && lilypond -s -dno-point-and-click -o score '" + ly +
                           "' >'" + log + "' 2>&1").c_str()), 0)
        << LireFichierTexte(log);
    EXPECT_TRUE(std::filesystem::exists(dossier.Chemin("score.pdf")));
}

// One test for each example song in TABLO_EXAMPLES.
INSTANTIATE_TEST_SUITE_P(Exemples, ExempleMusicXml, ::testing::Values("effects", "notation", "tablature-elements"));

}  // namespace
}  // namespace tablo
