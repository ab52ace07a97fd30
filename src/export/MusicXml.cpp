/*
 * Writes a song as a MusicXML 4.0 partwise score: the header, the part list, then for each track
 * every measure with its barlines, attributes, directions and notes. Every non-drum track gets two
 * staves, the standard notation in voice 1 and the tablature in voice 5, written one after the
 * other with a backup between them. Drum tracks get a single percussion staff. All durations use
 * the Divisions grid computed once from every tuplet of the song. PartState carries the open
 * palm-mute line, the last dynamic, lyric hyphens and the open spans per staff and string from
 * measure to measure of one part.
 */
#include "export/MusicXml.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <functional>
#include <numeric>
#include <string>

#include "display/LayoutRules.h"
#include "display/Notation.h"
#include "export/MusicXmlNote.h"
#include "export/XmlWriter.h"
#include "model/Duree.h"
#include "model/Partition.h"
#include "model/Text.h"

namespace tablo {

namespace {

constexpr const char* kDoctype =
    "<!DOCTYPE score-partwise PUBLIC \"-//Recordare//DTD MusicXML 4.0 Partwise//EN\" "
    "\"http://www.musicxml.org/dtds/partwise.dtd\">";

// Separate voice numbers keep the notes of the two staves in separate voices.
constexpr int kVoixNotation = 1;
constexpr int kVoixTablature = 5;

std::string Utf8(const std::string& texte) { return Cp1252VersUtf8(texte); }

// Rounds towards minus infinity, unlike `/`, for a positive `b`: FloorDiv(-1, 7) = -(1 + 6) / 7 =
// -1, where -1 / 7 gives 0.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// A pitch as MusicXML spells it: the staff step the notation gives it, and what it needs to sound.
struct Spelling {
    char step = 'C';
    int alter = 0;
    int octave = 4;
};

// `position` counts diatonic steps as the notation does: seven per octave from MIDI's octave 0.
Spelling Spell(int hauteur, int position) {
    // The octave and the step come from the position, and the alteration is whatever bridges the
    // gap to the pitch. MIDI 61 at position 35 (octave 5, step C) gives C, alter 1, octave 4. At
    // position 36 (step D) it gives D, alter 61 - 62 = -1.
    static constexpr char kEtapes[] = "CDEFGAB";
    static constexpr int kNaturelles[] = {0, 2, 4, 5, 7, 9, 11};
    const int octaveMidi = FloorDiv(position, 7);
    const int etape = position - 7 * octaveMidi;
    return {kEtapes[etape], hauteur - (12 * octaveMidi + kNaturelles[etape]), octaveMidi - 1};
}

// Durations are written in divisions of a quarter note that make every length of the song whole:
// 32 per quarter for dotted sixty-fourths, times what the song's tuplets divide by.
class Divisions {
public:
    // The factor is the least common multiple of every tuplet ratio's denominator across all cells
    // of the song. If 3 is the only denominator besides 1, there are 96 divisions per quarter.
    explicit Divisions(const cPartition& song) {
        int facteur = 1;
        for (int m = 1; m <= song.NbMesures(); ++m)
            for (int p = 1; p <= song.NbPistes(); ++p)
                if (const cMesurePiste* cell = song.Cellule(m, p))
                    for (const cAccord& b : cell->Accords) facteur = std::lcm(facteur, RatioTriolet(b.Triolet).den);
        parNoire_ = 32 * facteur;
    }
    int ParNoire() const { return parNoire_; }
    long Beat(int duree, bool pointe, int triolet) const {
        // Each step of `duree` halves the length, a dot adds half, and the tuplet ratio scales the
        // result: a plain value of 32 becomes 48 when dotted.
        long u = (4L * parNoire_) >> (std::clamp(duree, DureeRonde, DureeQuadruple) + 2);
        if (pointe) u = u * 3 / 2;
        const Ratio r = RatioTriolet(triolet);
        return u * r.num / r.den;
    }
    long Beat(const cAccord& b) const { return Beat(b.Duree, b.Pointe, b.Triolet); }
    // A 3/4 measure at 96 per quarter is 4 * 96 * 3 / 4 = 288 divisions. A zero denominator is
    // treated as 1.
    long Mesure(const cMesure& h) const { return 4L * parNoire_ * h.SignNum / std::max<int>(h.SignDen, 1); }

private:
    int parNoire_ = 32;
};

// Out-of-range durations clamp to whole or 64th.
const char* TypeName(int duree) {
    static constexpr const char* kTypes[] = {"whole", "half", "quarter", "eighth", "16th", "32nd", "64th"};
    return kTypes[std::clamp(duree, DureeRonde, DureeQuadruple) - DureeRonde];
}

// Levels 1..8 map to ppp..fff, and any other level clamps to the nearest end.
const char* DynamicName(int d) {
    static constexpr const char* kNoms[] = {"ppp", "pp", "p", "mp", "mf", "f", "ff", "fff"};
    return kNoms[std::clamp(d, 1, 8) - 1];
}

// The notehead of each drum head character of the score's drum map.
const char* DrumNotehead(char tete) {
    // Any other head character gives null, which is passed on to WriteNotehead.
    switch (tete) {
    case '^': case '`': return "x";
    case 'a': case 'b': return "circle-x";
    case '_': return "diamond";
    default: return nullptr;
    }
}

// A beat counts as a rest when it does not hold notes, or when every one of its slots is absent.
bool IsRest(const cAccord& b) {
    if (b.Etat != AccordNotes) return true;
    return std::none_of(b.Notes.begin(), b.Notes.end(), [](const cNote& n) { return n.Genre != NoteAbsente; });
}

// The next note of a string after beat `a` of measure m, within that measure and the next; null
// when a rest comes first.
const cNote* NextNoteOnString(const cPartition& song, int m, int p, int a, int corde) {
    // Looks no further than the next measure and skips a missing cell. Beats where this string is
    // absent but other strings play are passed over.
    for (int mm = m; mm <= std::min(m + 1, song.NbMesures()); ++mm) {
        const cMesurePiste* cell = song.Cellule(mm, p);
        if (!cell) continue;
        for (int b = mm == m ? a + 1 : 1; b <= cell->NbAccords(); ++b) {
            const cAccord& x = *cell->Accord(b);
            if (IsRest(x)) return nullptr;
            const cNote* n = x.Note(corde);
            if (n && n->Genre != NoteAbsente) return n;
        }
    }
    return nullptr;
}

// Where each beat of a cell starts and stops a tuplet bracket: a group closes once its beats fill
// the notes it stands for, or when the next beat is not of the same tuplet.
std::vector<TupletPlace> TupletPlaces(const cMesurePiste& cell, const Divisions& div) {
    // A group opens at the first tuplet beat after a plain beat or after a closed group. Its
    // target is the plain length of that first value times `Triolet` times the ratio. Each beat
    // adds its own plain length with its dot, and the group also closes at the cell's last beat or
    // before a change of `Triolet`.
    std::vector<TupletPlace> places(cell.Accords.size());
    bool ouvert = false;
    long rempli = 0, cible = 0;
    for (size_t i = 0; i < cell.Accords.size(); ++i) {
        const cAccord& b = cell.Accords[i];
        const Ratio r = RatioTriolet(b.Triolet);
        // A plain beat only clears the flag: any group before it has already been stopped because
        // `Triolet` changed.
        if (r.den == 1) { ouvert = false; continue; }
        if (!ouvert) {
            places[i].start = true;
            ouvert = true;
            rempli = 0;
            cible = div.Beat(b.Duree, false, 1) * b.Triolet * r.num / r.den;
        }
        rempli += div.Beat(b.Duree, b.Pointe, 1);
        const bool autre = i + 1 == cell.Accords.size() || cell.Accords[i + 1].Triolet != b.Triolet;
        if (rempli >= cible || autre) {
            places[i].stop = true;
            ouvert = false;
        }
    }
    return places;
}

// The score's writer: the header, the part list, then each part measure by measure.
class ScoreWriter {
public:
    ScoreWriter(const cPartition& song, std::ostream& out) : song_(song), xml_(out), div_(song) {}

    // Element order follows the partwise layout. The result reports the output's state once
    // everything has been written.
    bool Write() {
        xml_.Declaration(kDoctype);
        xml_.Open("score-partwise", {{"version", "4.0"}});
        Header();
        PartList();
        for (int p = 1; p <= song_.NbPistes(); ++p) Part(p);
        xml_.Close();
        return xml_.Good();
    }

private:
    // Ids take the form "P3" for a part and "P3-I38" for one of its instruments.
    std::string PartId(int p) const { return "P" + std::to_string(p); }
    std::string InstrumentId(int p, int key) const { return PartId(p) + "-I" + std::to_string(key); }

    // Empty fields are left out, but `identification` is always written because it carries the
    // encoding software.
    void Header() {
        const cInformations& info = song_.Informations;
        if (!info.Title.empty()) {
            xml_.Open("work");
            xml_.Leaf("work-title", Utf8(info.Title));
            xml_.Close();
        }
        if (!info.SubTitle.empty()) xml_.Leaf("movement-title", Utf8(info.SubTitle));
        xml_.Open("identification");
        if (!info.Author.empty()) xml_.Leaf("creator", Utf8(info.Author), {{"type", "composer"}});
        if (!info.Artist.empty()) xml_.Leaf("creator", Utf8(info.Artist), {{"type", "artist"}});
        if (!info.Tab.empty()) xml_.Leaf("creator", Utf8(info.Tab), {{"type", "arranger"}});
        if (!info.Copyright.empty()) xml_.Leaf("rights", Utf8(info.Copyright));
        xml_.Open("encoding");
        xml_.Leaf("software", "Tablomatic");
        xml_.Close();
        xml_.Close();
    }

    // The drum keys a drum track plays, each an instrument of its part.
    std::bitset<128> DrumKeys(int p) const {
        std::bitset<128> touches;
        const cPiste& t = *song_.Piste(p);
        for (int m = 1; m <= song_.NbMesures(); ++m)
            if (const cMesurePiste* cell = song_.Cellule(m, p))
                for (const cAccord& b : cell->Accords)
                    for (int c = 1; c <= std::min(b.NbNotes(), t.NbCordes); ++c)
                        if (b.Note(c)->Genre != NoteAbsente)
                            touches.set(static_cast<size_t>(std::clamp(b.Note(c)->Frette + t.Accordage[c], 0, 127)));
        return touches;
    }

    // Null when the port or channel is out of range; otherwise the 1-based port and channel index
    // `Canaux` directly.
    const CanalMidi* Canal(const cPiste& t) const {
        if (t.Port < 1 || t.Port > NbPorts || t.Canal < 1 || t.Canal > NbCanaux) return nullptr;
        return &song_.Canaux[t.Port][t.Canal];
    }

    // A drum track with no channel set plays on 10. Program and unpitched key are written 1-based.
    // Volume 0..16 becomes a percentage capped at 100 (12 gives 75). Balance 0..16 becomes -90..90
    // degrees (8 gives 0, 4 gives -45).
    void MidiInstrument(const cPiste& t, const std::string& id, int touche) {
        const CanalMidi* canal = Canal(t);
        xml_.Empty("midi-device", {{"id", id}, {"port", std::to_string(std::clamp(t.Port, 1, 16))}});
        xml_.Open("midi-instrument", {{"id", id}});
        xml_.Leaf("midi-channel", std::clamp(t.Batterie && t.Canal < 1 ? 10 : t.Canal, 1, 16));
        if (!t.Batterie && canal) xml_.Leaf("midi-program", std::clamp(canal->Instrument, 0, 127) + 1);
        if (touche >= 0) xml_.Leaf("midi-unpitched", touche + 1);
        if (canal) {
            xml_.Leaf("volume", std::to_string(std::min(100, canal->Volume * 100 / 16)));
            xml_.Leaf("pan", std::to_string((std::clamp<int>(canal->Balance, 0, 16) - 8) * 90 / 8));
        }
        xml_.Close();
    }

    // A drum track gets one score-instrument per key it plays, then matching MIDI instruments in
    // the same key order, and none when it plays no key. Every other track gets the single
    // instrument "-I0". An empty track name becomes "Track N".
    void PartList() {
        xml_.Open("part-list");
        for (int p = 1; p <= song_.NbPistes(); ++p) {
            const cPiste& t = *song_.Piste(p);
            const std::string nom = t.Nom.empty() ? "Track " + std::to_string(p) : Utf8(t.Nom);
            xml_.Open("score-part", {{"id", PartId(p)}});
            xml_.Leaf("part-name", nom);
            if (t.Batterie) {
                const std::bitset<128> touches = DrumKeys(p);
                for (int k = 0; k < 128; ++k) {
                    if (!touches[static_cast<size_t>(k)]) continue;
                    xml_.Open("score-instrument", {{"id", InstrumentId(p, k)}});
                    xml_.Leaf("instrument-name", "Drum " + std::to_string(k));
                    xml_.Close();
                }
                for (int k = 0; k < 128; ++k)
                    if (touches[static_cast<size_t>(k)]) MidiInstrument(t, InstrumentId(p, k), k);
            } else {
                xml_.Open("score-instrument", {{"id", InstrumentId(p, 0)}});
                xml_.Leaf("instrument-name", nom);
                xml_.Close();
                MidiInstrument(t, InstrumentId(p, 0), -1);
            }
            xml_.Close();
        }
        xml_.Close();
    }

    // --- one part ---

    struct PartState {
        int dynamique = 0;       // the last dynamic written, 0 none yet
        bool palmMute = false;   // a "P.M." line is open
        // The staff index is used as is (1 or 2), so row 0 is never used.
        std::array<std::array<OpenSpans, MaxCordes + 1>, 3> liaisons{};  // [staff][string]
        std::array<bool, NbLignesParoles + 1> trait{};  // the line's last syllable ended with a hyphen
    };

    // A fresh PartState for each part keeps palm mute, dynamics, ties and hyphens from carrying
    // over between tracks.
    void Part(int p) {
        const cPiste& t = *song_.Piste(p);
        xml_.Open("part", {{"id", PartId(p)}});
        PartState etat;
        for (int m = 1; m <= song_.NbMesures(); ++m) Measure(t, p, m, etat);
        xml_.Close();
    }

    // An ending starts where a measure has a pass number different from the one before it; a null
    // previous measure counts as the score's start. Nothing is written unless a forward repeat or
    // an ending start is present.
    void LeftBarline(const cMesure& h, const cMesure* avant) {
        const bool debutFin = h.Repet > 0 && (!avant || avant->Repet != h.Repet);
        if (!h.RenvDeb && !debutFin) return;
        xml_.Open("barline", {{"location", "left"}});
        xml_.Leaf("bar-style", h.RenvDeb ? "heavy-light" : "regular");
        if (debutFin) xml_.Empty("ending", {{"number", std::to_string(h.Repet)}, {"type", "start"}});
        if (h.RenvDeb) xml_.Empty("repeat", {{"direction", "forward"}});
        xml_.Close();
    }

    // An ending closes where the next measure's pass number differs, with "stop" when a repeat
    // ends there and "discontinue" otherwise. The `times` value is RenvFin + 1, so RenvFin 2
    // writes 3.
    void RightBarline(const cMesure& h, const cMesure* apres) {
        const bool finFin = h.Repet > 0 && (!apres || apres->Repet != h.Repet);
        if (!h.RenvFin && !finFin && !h.DoubleBarre) return;
        const char* style = h.RenvFin ? "light-heavy" : h.DoubleBarre ? "light-light" : "regular";
        xml_.Open("barline", {{"location", "right"}});
        xml_.Leaf("bar-style", style);
        if (finFin) xml_.Empty("ending", {{"number", std::to_string(h.Repet)}, {"type", h.RenvFin ? "stop" : "discontinue"}});
        if (h.RenvFin) xml_.Empty("repeat", {{"direction", "backward"}, {"times", std::to_string(h.RenvFin + 1)}});
        xml_.Close();
    }

    // The clef choice tests the tuning of string number NbCordes, clamped to 1..MaxCordes. Both
    // pitched clefs carry an octave change of -1.
    void Clef(const cPiste& t, int numero) {
        const std::string n = std::to_string(numero);
        xml_.Open("clef", {{"number", n}});
        if (t.Batterie) {
            xml_.Leaf("sign", "percussion");
        } else if (DecalageCle(false, t.Accordage[std::clamp(t.NbCordes, 1, MaxCordes)])) {
            xml_.Leaf("sign", "F");
            xml_.Leaf("line", 4);
            xml_.Leaf("clef-octave-change", -1);
        } else {
            // Fretted instruments sound an octave below their written notes.
            xml_.Leaf("sign", "G");
            xml_.Leaf("line", 2);
            xml_.Leaf("clef-octave-change", -1);
        }
        xml_.Close();
    }

    void TabDetails(const cPiste& t) {
        xml_.Open("clef", {{"number", "2"}});
        xml_.Leaf("sign", "TAB");
        xml_.Leaf("line", 5);
        xml_.Close();
        const int cordes = std::clamp(t.NbCordes, 1, MaxCordes);
        xml_.Open("staff-details", {{"number", "2"}});
        xml_.Leaf("staff-lines", cordes);
        // Line 1 is the lowest string.
        for (int ligne = 1; ligne <= cordes; ++ligne) {
            const int hauteur = std::clamp(t.Accordage[cordes + 1 - ligne], 0, 127);
            const Spelling e = Spell(hauteur, PositionPortee(hauteur, 0));
            xml_.Open("staff-tuning", {{"line", std::to_string(ligne)}});
            xml_.Leaf("tuning-step", std::string(1, e.step));
            if (e.alter) xml_.Leaf("tuning-alter", e.alter);
            xml_.Leaf("tuning-octave", e.octave);
            xml_.Close();
        }
        if (t.Capo > 0) xml_.Leaf("capo", t.Capo);
        xml_.Close();
    }

    // Writes only in the first measure or when the key or time signature changes. Divisions,
    // staves and clefs appear only in the first measure, and a drum track gets no `staves` and one
    // clef.
    void Attributes(const cPiste& t, const cMesure& h, const cMesure* avant) {
        const bool cle = !avant || avant->Tonalite != h.Tonalite || avant->TonaliteMode != h.TonaliteMode;
        const bool mesure = !avant || avant->SignNum != h.SignNum || avant->SignDen != h.SignDen;
        if (avant && !cle && !mesure) return;
        xml_.Open("attributes");
        if (!avant) xml_.Leaf("divisions", div_.ParNoire());
        if (cle) {
            xml_.Open("key");
            xml_.Leaf("fifths", std::clamp<int>(h.Tonalite, -7, 7));
            xml_.Leaf("mode", h.TonaliteMode ? "minor" : "major");
            xml_.Close();
        }
        if (mesure) {
            xml_.Open("time");
            xml_.Leaf("beats", std::to_string(h.SignNum));
            xml_.Leaf("beat-type", std::to_string(h.SignDen));
            xml_.Close();
        }
        if (!avant) {
            if (!t.Batterie) xml_.Leaf("staves", 2);
            Clef(t, 1);
            if (!t.Batterie) TabDetails(t);
        }
        xml_.Close();
    }

    // --- directions ---

    void Direction(const char* placement, int staff, const std::function<void()>& types, long tempo = 0) {
        xml_.Open("direction", {{"placement", placement}});
        types();
        if (staff) xml_.Leaf("staff", staff);
        if (tempo > 0) xml_.Empty("sound", {{"tempo", std::to_string(tempo)}});
        xml_.Close();
    }

    void Tempo(long bpm) {
        Direction("above", 1, [&] {
            xml_.Open("direction-type");
            xml_.Open("metronome");
            xml_.Leaf("beat-unit", "quarter");
            xml_.Leaf("per-minute", bpm);
            xml_.Close();
            xml_.Close();
        }, bpm);
    }

    void Words(const std::string& texte, const char* placement = "above") {
        Direction(placement, 1, [&] {
            xml_.Open("direction-type");
            xml_.Leaf("words", texte);
            xml_.Close();
        });
    }

    void Rehearsal(const cMarker& marker) {
        Direction("above", 1, [&] {
            xml_.Open("direction-type");
            xml_.Leaf("rehearsal", Utf8(marker.Nom));
            xml_.Close();
        });
    }

    void Dynamics(int d) {
        Direction("below", 1, [&] {
            xml_.Open("direction-type");
            xml_.Open("dynamics");
            xml_.Empty(DynamicName(d));
            xml_.Close();
            xml_.Close();
        });
    }

    // The start writes the "P.M." words plus a dash start, and the stop writes only a dash stop.
    // Number 1 pairs the two.
    void PalmMute(bool debut) {
        Direction("below", 1, [&] {
            if (debut) {
                xml_.Open("direction-type");
                xml_.Leaf("words", "P.M.");
                xml_.Close();
            }
            xml_.Open("direction-type");
            xml_.Empty("dashes", {{"type", debut ? "start" : "stop"}, {"number", "1"}});
            xml_.Close();
        });
    }

    void Wedge(const char* type) {
        Direction("below", 1, [&] {
            xml_.Open("direction-type");
            xml_.Empty("wedge", {{"type", type}, {"number", "1"}});
            xml_.Close();
        });
    }

    void Harmony(const cPiste& t, const cDiagramme& d);

    // --- notes ---

    void Measure(const cPiste& t, int p, int m, PartState& etat);
    void BeatDirections(const cPiste& t, const cAccord& b, PartState& etat);
    void Beat(const cPiste& t, const cAccord& b, const NotationAccord& notation, int staff, TupletPlace tuplet,
              int m, int p, PartState& etat);
    void Graces(const cPiste& t, const cAccord& b, const NotationAccord& notation, int staff, PartState& etat);
    void PitchOf(const cPiste& t, const EntreeNotation& e, const cNote& n, bool grace);
    void VoiceAndType(const cAccord& b, int staff);
    void Lyrics(const cAccord& b, PartState& etat);

    const cPartition& song_;
    XmlWriter xml_;
    Divisions div_;
};

// The root is a pitch class 0..11, spelled with sharps or flats according to the chord's ODiese
// flag. Class 10 gives A with alter 1 under sharps, and B with alter -1 under flats.
void ScoreWriter::Harmony(const cPiste& t, const cDiagramme& d) {
    static constexpr const char* kSortes[] = {"major",  "dominant",  "major-seventh", "major-sixth", "minor",
                                             "minor-seventh", "major-minor", "minor-sixth", "suspended-second",
                                             "suspended-fourth", "suspended-second", "suspended-fourth",
                                             "diminished", "augmented", "power"};
    static constexpr char kEtapes[] = "CCDDEFFGGAAB";
    static constexpr int kAlterDieses[] = {0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0};
    static constexpr char kEtapesBemol[] = "CDDEEFGGAABB";
    static constexpr int kAlterBemols[] = {0, -1, 0, -1, 0, 0, -1, 0, -1, 0, -1, 0};
    const bool dieses = d.Entier(cDiagramme::ODiese) != 0;
    const auto racineXml = [&](const char* etape, const char* alter, int classe) {
        xml_.Leaf(etape, std::string(1, dieses ? kEtapes[classe] : kEtapesBemol[classe]));
        const int a = dieses ? kAlterDieses[classe] : kAlterBemols[classe];
        if (a) xml_.Leaf(alter, a);
    };
    const int racine = d.Octet(cDiagramme::ORacine);
    const std::string nom = Utf8(d.Nom());
    xml_.Open("harmony");
    xml_.Open("root");
    if (racine < 12) {
        racineXml("root-step", "root-alter", racine);
    } else {
        // A chord the user named freely: the name is shown, the root only stands in.
        xml_.Leaf("root-step", "C", {{"text", ""}});
    }
    xml_.Close();
    const int type = d.Octet(cDiagramme::OType);
    const char* sorte = racine < 12 && type < 15 ? kSortes[type] : "none";
    // The kind's text is the name without its root letter and any '#' or 'b' after it: "F#m7"
    // gives "m7" and "Am" gives "m". A freely named chord keeps its whole name. A type of 15 or
    // more is written as "none".
    xml_.Leaf("kind", sorte, {{"text", racine < 12 ? nom.substr(std::min<size_t>(nom.size(), nom.size() > 1 && (nom[1] == '#' || nom[1] == 'b') ? 2 : 1)) : nom}});
    const int basse = d.Entier(cDiagramme::OBasse);
    if (racine < 12 && basse >= 0 && basse < 12) {
        xml_.Open("bass");
        racineXml("bass-step", "bass-alter", basse);
        xml_.Close();
    }
    const int cordes = std::clamp(t.NbCordes, 1, MaxCordes);
    bool joue = false;
    // The frame is written only when at least one string has a fret of 0 or more; strings with a
    // negative fret get no frame-note.
    for (int c = 1; c <= cordes; ++c) joue = joue || d.Frette(c) >= 0;
    if (joue) {
        const int base = std::max(1, d.FretteBase());
        xml_.Open("frame");
        xml_.Leaf("frame-strings", cordes);
        xml_.Leaf("frame-frets", 5);
        if (base > 1) xml_.Leaf("first-fret", base);
        for (int c = 1; c <= cordes; ++c) {
            const int f = d.Frette(c);
            if (f < 0) continue;
            xml_.Open("frame-note");
            xml_.Leaf("string", c);
            xml_.Leaf("fret", f);
            xml_.Close();
        }
        xml_.Close();
    }
    xml_.Leaf("staff", 1);
    xml_.Close();
}

// Tempo is written only in the first part's first measure, and rehearsal marks only in the first
// part. An empty or missing cell closes any palm-mute line and writes one whole-measure rest per
// staff.
void ScoreWriter::Measure(const cPiste& t, int p, int m, PartState& etat) {
    const cMesure& h = *song_.Mesure(m);
    const cMesure* avant = song_.Mesure(m - 1);
    xml_.Open("measure", {{"number", std::to_string(m)}});
    LeftBarline(h, avant);
    Attributes(t, h, avant);
    if (m == 1 && p == 1) Tempo(song_.Tempo);
    if (p == 1 && h.Marker) Rehearsal(*h.Marker);

    const long longueur = div_.Mesure(h);
    const cMesurePiste* cell = song_.Cellule(m, p);
    const int staves = t.Batterie ? 1 : 2;
    if (!cell || cell->Accords.empty()) {
        if (etat.palmMute) { PalmMute(false); etat.palmMute = false; }
        for (int staff = 1; staff <= staves; ++staff) {
            if (staff > 1) {
                xml_.Open("backup");
                xml_.Leaf("duration", longueur);
                xml_.Close();
            }
            xml_.Open("note");
            xml_.Empty("rest", {{"measure", "yes"}});
            xml_.Leaf("duration", longueur);
            xml_.Leaf("voice", staff == 1 ? kVoixNotation : kVoixTablature);
            if (!t.Batterie) xml_.Leaf("staff", staff);
            xml_.Close();
        }
    } else {
        // The notation layout is computed once and shared by both staves, one entry per beat.
        const NotationCellule notation = CalculerNotation(song_, m, p);
        const std::vector<TupletPlace> tuplets = TupletPlaces(*cell, div_);
        long total = 0;
        for (int staff = 1; staff <= staves; ++staff) {
            if (staff > 1) {
                xml_.Open("backup");
                // The backup equals what staff 1 wrote after padding. A cell longer than its
                // measure backs up its full written length, so staff 2 still starts at the
                // measure's start.
                xml_.Leaf("duration", total);
                xml_.Close();
            }
            long ecrit = 0;
            for (size_t i = 0; i < cell->Accords.size(); ++i) {
                const cAccord& b = cell->Accords[i];
                // Directions are written for staff 1 only, so that they are not doubled on the
                // tablature.
                if (staff == 1) BeatDirections(t, b, etat);
                Beat(t, b, notation[i], staff, tuplets[i], m, p, etat);
                ecrit += div_.Beat(b);
            }
            // A cell shorter than its measure leaves the rest of the measure silent.
            if (ecrit < longueur) {
                xml_.Open("forward");
                xml_.Leaf("duration", longueur - ecrit);
                xml_.Leaf("voice", staff == 1 ? kVoixNotation : kVoixTablature);
                if (!t.Batterie) xml_.Leaf("staff", staff);
                xml_.Close();
                ecrit = longueur;
            }
            total = ecrit;
        }
    }
    // The last measure closes an open palm-mute line before its barline, because no later beat
    // remains to close it.
    if (m == song_.NbMesures() && etat.palmMute) { PalmMute(false); etat.palmMute = false; }
    RightBarline(h, song_.Mesure(m + 1));
    xml_.Close();
}

// The dynamic comes from the first note present in the beat, and palm mute applies when any note
// has PM. Start and stop marks are written only on a change, and a dynamic only when it differs
// from the last one written. A fade-in opens a crescendo that Beat stops after the beat's notes.
void ScoreWriter::BeatDirections(const cPiste& t, const cAccord& b, PartState& etat) {
    bool palmMute = false;
    int dynamique = 0;
    if (b.Etat == AccordNotes)
        for (const cNote& n : b.Notes) {
            if (n.Genre == NoteAbsente) continue;
            if (!dynamique) dynamique = n.Dynamic;
            palmMute = palmMute || (n.Effets && n.Effets->PM);
        }
    if (etat.palmMute && !palmMute) PalmMute(false);
    if (!etat.palmMute && palmMute) PalmMute(true);
    etat.palmMute = palmMute;
    if (dynamique && dynamique != etat.dynamique) {
        Dynamics(dynamique);
        etat.dynamique = dynamique;
    }
    if (b.TableMix && b.TableMix->Tempo > 0) Tempo(b.TableMix->Tempo);
    if (b.Texte) Words(Utf8(b.Texte->Texte));
    if (b.Diagramme) Harmony(t, *b.Diagramme);
    if (b.Effets && b.Effets->Rasgueado) Words("rasg.", "below");
    if (b.Effets && b.Effets->FadeIn) Wedge("crescendo");
}

// For a drum, the display step and octave come from the drum map position: position 30 gives
// "CDEFGAB"[2], E, in octave 4. The grace path reads the note's appoggiatura, so only Graces calls
// it with `grace` set.
void ScoreWriter::PitchOf(const cPiste& t, const EntreeNotation& e, const cNote& n, bool grace) {
    if (t.Batterie) {
        const TeteBatterie tete = NoteBatterie(e.Hauteur, n.VarianteBatterie);
        // The drum map's positions are drawn positions: the percussion staff reads them as a treble staff.
        xml_.Open("unpitched");
        xml_.Leaf("display-step", std::string(1, "CDEFGAB"[tete.Position % 7]));
        xml_.Leaf("display-octave", tete.Position / 7);
        xml_.Close();
        return;
    }
    const int position = grace ? e.PosGrace : e.PosNote;
    // A grace's pitch is the note's pitch minus its fret plus the grace's fret, with a negative
    // grace fret counting as 0. Pitch 64 at fret 5 with a grace on fret 3 gives 62.
    const int hauteur = grace ? e.Hauteur - n.Frette + std::max<int>(n.Effets->Appogiature->Frette, 0) : e.Hauteur;
    const Spelling s = Spell(hauteur, position);
    xml_.Open("pitch");
    xml_.Leaf("step", std::string(1, s.step));
    if (s.alter) xml_.Leaf("alter", s.alter);
    xml_.Leaf("octave", s.octave);
    xml_.Close();
}

void ScoreWriter::VoiceAndType(const cAccord& b, int staff) {
    xml_.Leaf("voice", staff == 1 ? kVoixNotation : kVoixTablature);
    xml_.Leaf("type", TypeName(b.Duree));
    if (b.Pointe) xml_.Empty("dot");
}

// A trailing '-' on a syllable of more than one character marks the word as continuing. Together
// with the previous syllable of the same line it sets `syllabic`: "Hel-" then "lo" give begin,
// then end.
void ScoreWriter::Lyrics(const cAccord& b, PartState& etat) {
    for (int ligne = 1; ligne <= NbLignesParoles; ++ligne) {
        std::string syllabe = b.Paroles[ligne];
        if (syllabe.empty()) continue;
        const bool trait = syllabe.size() > 1 && syllabe.back() == '-';
        if (trait) syllabe.pop_back();
        const bool suite = etat.trait[static_cast<size_t>(ligne)];
        const char* syllabic = suite ? (trait ? "middle" : "end") : (trait ? "begin" : "single");
        etat.trait[static_cast<size_t>(ligne)] = trait;
        xml_.Open("lyric", {{"number", std::to_string(ligne)}});
        xml_.Leaf("syllabic", syllabic);
        xml_.Leaf("text", Utf8(syllabe));
        xml_.Close();
    }
}

// One grace note is written per notation entry whose note has an appoggiatura and a grace position
// of 0 or more; every grace after the first is chorded with it. Its type comes from the grace
// duration clamped to 0..3, and a negative grace fret gives an x notehead.
void ScoreWriter::Graces(const cPiste& t, const cAccord& b, const NotationAccord& notation, int staff, PartState& etat) {
    static constexpr const char* kTypesGrace[] = {"32nd", "64th", "32nd", "16th"};
    bool premiere = true;
    for (const EntreeNotation& e : notation.Entrees) {
        const cNote& n = *b.Note(e.CordeNote);
        if (!n.Effets || !n.Effets->Appogiature || e.PosGrace < 0) continue;
        const cEffet_Appogiature& g = *n.Effets->Appogiature;
        xml_.Open("note");
        xml_.Empty("grace", {{"slash", "yes"}});
        if (!premiere) xml_.Empty("chord");
        PitchOf(t, e, n, true);
        xml_.Leaf("voice", staff == 1 ? kVoixNotation : kVoixTablature);
        xml_.Leaf("type", kTypesGrace[std::clamp<int>(g.Duree, 0, 3)]);
        if (g.Frette < 0) xml_.Leaf("notehead", "x");
        if (!t.Batterie) xml_.Leaf("staff", staff);
        xml_.OpenIfFilled("notations");
        if (g.Transition == 1) {
            xml_.Leaf("slide", "", {{"type", "start"}, {"line-type", "solid"}, {"number", "2"}});
            // The flag is recorded in the string's open spans on this staff, where the main note's
            // notations read it.
            etat.liaisons[static_cast<size_t>(staff)][static_cast<size_t>(e.CordeNote)].graceSlide = true;
        }
        if (g.Transition == 3) xml_.Empty("slur", {{"type", "start"}, {"number", "2"}});
        if (staff == 2) {
            xml_.Open("technical");
            xml_.Leaf("string", e.CordeNote);
            xml_.Leaf("fret", std::max<int>(g.Frette, 0));
            xml_.Close();
        }
        xml_.Close();
        xml_.Close();
        premiere = false;
    }
}

// Tuplet beats get actual-notes Triolet and normal-notes Triolet * num / den. A rest, or a beat
// without notation entries, becomes one rest carrying the bracket start and stop.
void ScoreWriter::Beat(const cPiste& t, const cAccord& b, const NotationAccord& notation, int staff, TupletPlace tuplet,
                       int m, int p, PartState& etat) {
    const long duree = div_.Beat(b);
    const Ratio r = RatioTriolet(b.Triolet);
    const auto timeModification = [&] {
        if (r.den == 1) return;
        xml_.Open("time-modification");
        xml_.Leaf("actual-notes", b.Triolet);
        xml_.Leaf("normal-notes", b.Triolet * r.num / r.den);
        xml_.Close();
    };
    if (IsRest(b) || notation.Entrees.empty()) {
        xml_.Open("note");
        xml_.Empty("rest");
        xml_.Leaf("duration", duree);
        VoiceAndType(b, staff);
        timeModification();
        if (!t.Batterie) xml_.Leaf("staff", staff);
        if (tuplet.start || tuplet.stop) {
            xml_.Open("notations");
            if (tuplet.start) xml_.Empty("tuplet", {{"type", "start"}, {"bracket", "yes"}});
            if (tuplet.stop) xml_.Empty("tuplet", {{"type", "stop"}});
            xml_.Close();
        }
        xml_.Close();
        return;
    }
    Graces(t, b, notation, staff, etat);
    bool premiere = true;
    for (const EntreeNotation& e : notation.Entrees) {
        const cNote& n = *b.Note(e.CordeNote);
        xml_.Open("note");
        if (!premiere) xml_.Empty("chord");
        PitchOf(t, e, n, false);
        xml_.Leaf("duration", duree);
        if (n.Genre == NoteLiee) xml_.Empty("tie", {{"type", "stop"}});
        // A tie starts when the next note on this string is tied, even if it lies in the next
        // measure.
        const cNote* suivante = NextNoteOnString(song_, m, p, b.Numero, e.CordeNote);
        if (suivante && suivante->Genre == NoteLiee) xml_.Empty("tie", {{"type", "start"}});
        if (t.Batterie) xml_.Empty("instrument", {{"id", InstrumentId(p, std::clamp(e.Hauteur, 0, 127))}});
        VoiceAndType(b, staff);
        // Accidentals are written on the notation staff only; the tablature staff leaves them out.
        if (staff == 1 && !t.Batterie && e.AccDessin != SansSigne) {
            static constexpr const char* kSignes[] = {"", "sharp", "flat", "natural"};
            xml_.Leaf("accidental", kSignes[std::clamp(e.AccDessin, 0, 3)]);
        }
        timeModification();
        WriteNotehead(xml_, n, t.Batterie ? DrumNotehead(NoteBatterie(e.Hauteur, n.VarianteBatterie).Tete) : nullptr);
        if (!t.Batterie) xml_.Leaf("staff", staff);
        // A tied slot's fret is its pitch minus the string's pitch at fret 0, so 67 on a string
        // whose fret-0 pitch is 64 gives 3. A dead note gets 0.
        const int frette = n.Genre == NoteLiee ? e.Hauteur - t.Hauteur(e.CordeNote, 0) : n.Genre == NoteMorte ? 0 : n.Frette;
        const WrittenNote ecrite{t, b, n, e, suivante, staff == 2, premiere, tuplet, frette,
                                etat.liaisons[static_cast<size_t>(staff)][static_cast<size_t>(std::clamp(e.CordeNote, 0, MaxCordes))]};
        WriteNotations(xml_, ecrite);
        // Lyrics go on the first note of the notation staff only, so that each syllable is written
        // once per beat.
        if (premiere && staff == 1) Lyrics(b, etat);
        xml_.Close();
        premiere = false;
    }
    if (staff == 1 && b.Effets && b.Effets->FadeIn) Wedge("stop");
}

}  // namespace

// The result reports whether the output is still good after the whole score has been written.
bool WriteMusicXml(const cPartition& song, std::ostream& out) { return ScoreWriter(song, out).Write(); }

}  // namespace tablo
