/*
 * Maps a note's effects, and those of its beat, onto a MusicXML notations element. WriteNotations
 * first copies the note's open spans. WriteSpans then closes the spans the previous note on the
 * string opened and opens new ones toward the next note. Ties, tuplets, strokes, ornaments,
 * technique marks and articulations follow in that order. Each group opens its element with
 * OpenIfFilled, so a group that writes nothing leaves no empty element.
 */
#include <algorithm>
#include <cstdlib>
#include <string>

#include "export/MusicXmlNote.h"

namespace tablo {

namespace {

// A bend amount (hundredths of a whole tone) in semitones, as bend-alter takes it.
std::string Semitones(int centiemesDeTon) {
    // Doubling turns whole-tone hundredths into semitone hundredths: 25 becomes 50 and is written
    // "0.5", while 13 becomes 26 and is written "0.26".
    const int centiemes = centiemesDeTon * 2;  // hundredths of a semitone
    std::string s = std::to_string(centiemes / 100);
    if (const int reste = std::abs(centiemes % 100)) {
        // Integer division truncates toward zero, so -50/100 gives "0" and would lose the sign;
        // this makes -25 come out as "-0.5".
        if (centiemes < 0 && centiemes / 100 == 0) s = "-0";
        s += '.';
        // Adding 100 keeps a leading zero on two digits (6 gives "106", then "06"), and a trailing
        // zero is dropped (50 gives "5"); so 3 gives "0.06".
        s += reste % 10 ? std::to_string(reste + 100).substr(1) : std::to_string(reste / 10);
    }
    return s;
}

void WriteBend(XmlWriter& xml, int alter, const char* sorte) {
    xml.Open("bend");
    xml.Leaf("bend-alter", Semitones(alter));
    if (sorte) xml.Empty(sorte);
    xml.Close();
}

// A bend curve as MusicXML's bends: a pre-bend when it starts raised, a bend up to its highest
// point otherwise, then a release when it ends lower than it went.
void WriteBendCurve(XmlWriter& xml, const cEffet_Bend& b) {
    // A curve with no points writes nothing; front() and back() below need at least one point.
    if (b.Points.empty()) return;
    const int depart = b.Points.front().Valeur;
    const int fin = b.Points.back().Valeur;
    int haut = depart;
    for (const cEffet_Forme& p : b.Points) haut = std::max<int>(haut, p.Valeur);
    if (depart > 0) {
        WriteBend(xml, depart, "pre-bend");
        if (haut > depart) WriteBend(xml, haut - depart, nullptr);
    } else if (haut > 0) {
        WriteBend(xml, haut, nullptr);
    }
    // A release alter is negative. Points 0, 100, 50 give a bend of "2" then a release of "-1".
    // Points 50, 50, 0 give a pre-bend of "1", no bend, then a release of "-1".
    if (haut > 0 && fin < haut) WriteBend(xml, fin - haut, "release");
}

// A tremolo-bar curve: its deepest dip or highest rise, with the bar.
void WriteTremoloBar(XmlWriter& xml, const cEffet_Bend& b) {
    int extreme = 0;
    for (const cEffet_Forme& p : b.Points)
        if (std::abs(p.Valeur) > std::abs(extreme)) extreme = p.Valeur;
    // Strict comparison keeps the first point of equal size: -100 then 100 gives "-2". A curve
    // with no points, or only zeros, writes nothing.
    if (extreme == 0) return;
    xml.Open("bend");
    xml.Leaf("bend-alter", Semitones(extreme));
    xml.Empty("with-bar");
    xml.Close();
}

void WriteHarmonic(XmlWriter& xml, bool naturelle) {
    xml.Open("harmonic");
    xml.Empty(naturelle ? "natural" : "artificial");
    xml.Close();
}

bool IsNaturalHarmonic(int code) { return code == 1 || code == 5; }  // natural and semi-harmonics

constexpr const char* kPluckNames[] = {"p", "i", "m", "a", "c"};

// Technique marks: string and fret (TAB staff), hammer-ons and pull-offs, bends, harmonics,
// tapping, fingering, pick strokes.
void WriteTechnical(XmlWriter& xml, const WrittenNote& n, const OpenSpans& avant) {
    const cNote& note = n.note;
    const cEffets_Note* e = note.Effets ? &*note.Effets : nullptr;
    const cEffets_Accord* ea = n.beat.Effets ? &*n.beat.Effets : nullptr;
    // Written only once a mark below is written; a note without any of them gets no technical
    // element.
    xml.OpenIfFilled("technical");
    if (ea && ea->PickStroke) xml.Empty(ea->PickStroke == 2 ? "down-bow" : "up-bow");
    // avant holds the span state from before WriteSpans cleared it, so this stop matches the start
    // the previous note on the string wrote.
    if (avant.hopo) xml.Leaf(avant.pullOff ? "pull-off" : "hammer-on", "", {{"type", "stop"}});
    if (e && e->HOPO && n.next) {
        // Only a higher next fret is a hammer-on; an equal or lower one is a pull-off, the same
        // test WriteSpans stores in pullOff.
        const bool monte = n.next->Frette > note.Frette;
        xml.Leaf(monte ? "hammer-on" : "pull-off", monte ? "H" : "P", {{"type", "start"}});
    }
    // Finger 0 is written "T" and 1 to 4 as their digit; any other value, such as -1, writes no
    // fingering.
    if (note.DoigteMG >= 0 && note.DoigteMG <= 4) xml.Leaf("fingering", note.DoigteMG == 0 ? "T" : std::to_string(note.DoigteMG));
    if (note.DoigteMD >= 0 && note.DoigteMD <= 4) xml.Leaf("pluck", kPluckNames[note.DoigteMD]);
    // The note's own harmonic wins over the beat's; codes 1 and 5 are natural, and any other
    // nonzero code is artificial.
    if (e && e->Harmonic) WriteHarmonic(xml, IsNaturalHarmonic(e->Harmonic));
    else if (ea && (ea->HarmN || ea->HarmA)) WriteHarmonic(xml, ea->HarmN);
    if (e && e->Bend) WriteBendCurve(xml, *e->Bend);
    if (ea && ea->TremoloBar) WriteTremoloBar(xml, *ea->TremoloBar);
    if (ea && ea->TapSlapPop == 1) xml.Leaf("tap", "T");
    if (ea && ea->TapSlapPop == 2) xml.Leaf("other-technical", "S");
    if (ea && ea->TapSlapPop == 3) xml.Leaf("other-technical", "P");
    if (n.onTab) {
        xml.Leaf("string", note.Corde);
        xml.Leaf("fret", n.fret);
    }
    xml.Close();
}

bool HasOrnaments(const cEffets_Note* e, const cEffets_Accord* ea) {
    return (e && (e->Vibrato || e->TrillFrette >= 0 || e->TremoloP)) ||
           (ea && (ea->WideVibrato || ea->VibratoBeat));
}

void WriteOrnaments(XmlWriter& xml, const cEffets_Note* e, const cEffets_Accord* ea) {
    if (!HasOrnaments(e, ea)) return;
    // HasOrnaments also passes a TremoloP outside 1 to 3 with nothing else set; OpenIfFilled then
    // writes no empty ornaments element.
    xml.OpenIfFilled("ornaments");
    if (e && e->TrillFrette >= 0) xml.Empty("trill-mark");
    if ((e && e->Vibrato) || (ea && (ea->WideVibrato || ea->VibratoBeat))) {
        // The vibrato lasts the note: the wavy line starts and stops on it.
        xml.Empty("wavy-line", {{"type", "start"}, {"number", "1"}});
        xml.Empty("wavy-line", {{"type", "stop"}, {"number", "1"}});
    }
    if (e && e->TremoloP >= 1 && e->TremoloP <= 3)
        xml.Leaf("tremolo", e->TremoloP, {{"type", "single"}});
    xml.Close();
}

void WriteArticulations(XmlWriter& xml, const cNote& note, const cEffets_Note* e) {
    const int slide = e ? e->Slide : 0;
    const bool staccato = e && e->Staccato;
    // Slides 1 and 2 are spans written by WriteSpans. Slide values the switch ignores still get
    // past this check; OpenIfFilled drops the element if it stays empty.
    if (!note.Accentued && !staccato && slide >= 0 && slide <= 2) return;
    xml.OpenIfFilled("articulations");
    if (note.Accentued) xml.Empty("accent");
    if (staccato) xml.Empty("staccato");
    switch (slide) {
    case 3: xml.Empty("falloff"); break;
    case 4: xml.Empty("doit"); break;
    case -1: xml.Empty("scoop"); break;
    case -2: xml.Empty("plop"); break;
    default: break;
    }
    xml.Close();
}

// Slurs, slides and glissandos that run from this note to the next on its string.
void WriteSpans(XmlWriter& xml, const WrittenNote& n, const cEffets_Note* e) {
    OpenSpans& l = n.spans;
    const cEffet_Appogiature* grace = e && e->Appogiature ? &*e->Appogiature : nullptr;
    // Stops come first. Number 1 is the hammer-on slur and the slide, and number 2 is the
    // grace-note links.
    if (l.hopo) xml.Empty("slur", {{"type", "stop"}, {"number", "1"}});
    if (l.slide) xml.Leaf("slide", "", {{"type", "stop"}, {"line-type", "solid"}, {"number", "1"}});
    if (l.graceSlide) xml.Leaf("slide", "", {{"type", "stop"}, {"line-type", "solid"}, {"number", "2"}});
    if (grace && grace->Transition == 3) xml.Empty("slur", {{"type", "stop"}, {"number", "2"}});
    // Cleared before any new start, so each span the previous note opened is closed once and never
    // carried past this note.
    l = {};
    // Without a next note or effects no span opens, so none is left waiting for a stop.
    if (!n.next || !e) return;
    if (e->HOPO) {
        xml.Empty("slur", {{"type", "start"}, {"number", "1"}});
        l.hopo = true;
        l.pullOff = n.next->Frette <= n.note.Frette;
    }
    if (e->Slide == 1 || e->Slide == 2) {
        xml.Leaf("slide", "", {{"type", "start"}, {"line-type", "solid"}, {"number", "1"}});
        l.slide = true;
    }
}

}  // namespace

void WriteNotations(XmlWriter& xml, const WrittenNote& n) {
    const cNote& note = n.note;
    const cEffets_Note* e = note.Effets ? &*note.Effets : nullptr;
    const cEffets_Accord* ea = n.beat.Effets ? &*n.beat.Effets : nullptr;
    // Copied before WriteSpans rewrites n.spans, because WriteTechnical needs the state the
    // previous note left.
    const OpenSpans avant = n.spans;
    xml.OpenIfFilled("notations");
    // A tied note stops the incoming tie and a tied next note starts one, so a middle note of a
    // chain writes both.
    if (note.Genre == NoteLiee) xml.Empty("tied", {{"type", "stop"}});
    if (n.next && n.next->Genre == NoteLiee) xml.Empty("tied", {{"type", "start"}});
    if (e && e->LetRing) xml.Empty("tied", {{"type", "let-ring"}});
    WriteSpans(xml, n, e);
    if (n.firstOfBeat && n.tuplet.start) xml.Empty("tuplet", {{"type", "start"}, {"bracket", "yes"}});
    if (n.firstOfBeat && n.tuplet.stop) xml.Empty("tuplet", {{"type", "stop"}});
    if (ea && (ea->BrushDown || ea->Rasgueado)) xml.Empty("arpeggiate", {{"direction", "up"}});
    else if (ea && ea->BrushUp) xml.Empty("arpeggiate", {{"direction", "down"}});
    WriteOrnaments(xml, e, ea);
    WriteTechnical(xml, n, avant);
    WriteArticulations(xml, note, e);
    xml.Close();
}

void WriteNotehead(XmlWriter& xml, const cNote& note, const char* teteBatterie) {
    // A dead note is always "x", even over a drum notehead.
    const char* forme = note.Genre == NoteMorte ? "x" : teteBatterie ? teteBatterie : "normal";
    const bool plain = std::string_view(forme) == "normal";
    // A ghost note writes its notehead even when it is normal, because the parentheses sit on it.
    if (note.Sugeree) xml.Leaf("notehead", forme, {{"parentheses", "yes"}});
    else if (!plain) xml.Leaf("notehead", forme);
}

}  // namespace tablo
