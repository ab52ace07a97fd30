/*
 * Draws one track's cell of one measure onto a Canvas: the tablature strings (plus a five-line
 * staff when standard notation is on), bar lines, repeats, time signature, each beat's numbers,
 * stems, beams, rests and ties, then tuplets and the playback frame. cDessinTablature keeps
 * pointers to the song and its layout and a drawing context read by every method. Each drawing
 * call starts with Preparer, which gathers a cell's header, model, metrics, colours and left bar
 * position into a CelluleDessinee that the helpers then share. String lines are drawn apart from
 * the cell, by DessinerLignes. A cell whose durations are faulty is drawn in the bad-bar colour
 * throughout.
 */
#include "display/Tablature.h"

#include "model/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "display/LayoutRules.h"
#include "display/Rests.h"
#include "model/Curseur.h"
#include "model/Duree.h"
#include "model/edit/MeasureEdits.h"

namespace tablo {

namespace {

// Point size of the time-signature digits given to drawSymbolsCentred; with an em of that many
// points, 23 gives about a 30.7-pixel em at 96 dpi.
constexpr int TailleSignature = 23;

// A bar line or repeat part: one filled pixel column.
void Colonne(Canvas& c, int x, int haut, int bas) { c.fillRect({x, haut, x + 1, bas}); }

// True for an empty string too, since find_first_not_of then returns npos; the two spaces of an
// absent note count as blank.
bool EstBlanc(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// The grey of a note's dynamic: louder is darker, the softest stays readable.
Colour GrisDynamique(int dynamique) {
    // The dynamic is squared over 64: dynamic 8 gives 1.0 and g = 0 (black), dynamic 4 gives 0.25
    // and g = 255 - 64 = 191; 1 or 0 is raised to 3/64, so g = 243 rather than near white.
    double o = dynamique * dynamique / 64.0;
    if (o <= 1.0 / 64) o = 3.0 / 64;
    const int g = 255 - Arrondi(o * 255);
    return Rgb(g, g, g);
}

}  // namespace

// An absent note still yields two spaces, so callers can measure a width and centre a cursor box
// on it; every other kind takes its label from EtiquetteNote.
std::string TexteNote(const cNote& n) {
    if (n.Genre == NoteAbsente) return "  ";
    return EtiquetteNote(n);
}

// How far a tie reaches left of its note when the note it holds is on the previous system.
constexpr int LongueurLiaisonEntrante = 14;

// Turns a font setting into the canvas's Font, its colour passed through CouleurReglage like every
// other setting colour.
Font PoliceCanvas(const TMyFont& f) { return Font{f.Name, f.Size, f.Bold, f.Italic, CouleurReglage(f.Col)}; }

// Sets one pixel per column from s up to x - 1, so x itself is never coloured.
void DessinerArcLiaison(Canvas& canvas, int s, int x, int y, Colour colour, bool dessus) {
    // Below a string the arc sinks from y + 5 to y + 8; over a head it rises from y - 3 to y - 6.
    const auto hauteur = [&](int dy) { return dessus ? y - (dy - 2) : y + dy; };
    // Half the span, used to scale each column's distance from the centre into a percentage.
    const int demi = Arrondi((x - s) / 2.0);
    if (demi <= 0) {
        // Ends one pixel apart (or crossed) leave no room for a curve.
        for (int col = s; col < x; ++col) canvas.setPixel(col, hauteur(5), colour);
        return;
    }
    // With s = 10 and x = 30: demi = 10 and milieu = 19.5; column 10 is 95 % out and gets dy 5,
    // column 19 is 5 % out and gets dy 8.
    const double milieu = (s + x - 1) / 2.0;
    for (int col = s; col < x; ++col) {
        const double q = std::abs(col - milieu) / demi * 100;
        const int dy = q >= 90 ? 5 : q >= 70 ? 6 : q >= 40 ? 7 : 8;
        canvas.setPixel(col, hauteur(dy), colour);
    }
}

// Only the addresses of song and layout are kept, so both must outlive this object.
cDessinTablature::cDessinTablature(const cPartition& song, const cAffichage& layout, ContexteDessin contexte)
    : song_(&song), layout_(&layout), contexte_(std::move(contexte)) {}

// A bad cell overrides the colour asked for with ColBadBar, whatever element is being drawn.
Colour cDessinTablature::CouleurCellule(const CelluleDessinee& c, std::int32_t propre) const {
    return CouleurReglage(c.Mauvaise ? Param().ColBadBar : propre);
}

// A beat number of 0 or past the cell's last beat falls back to DebutAccords, the start of the
// beat area, so callers may pass any beat of another measure.
int cDessinTablature::PosEcran(int mesure, int piste, int accord, int decalage) const {
    const DispositionCellule& d = layout_->Disposition(mesure, piste);
    const bool existe = accord >= 1 && accord <= d.NbAccords();
    return (existe ? d.X[static_cast<size_t>(accord - 1)] : d.DebutAccords) + decalage;
}

CelluleDessinee cDessinTablature::Preparer(int mesure, int piste, int decalage) const {
    CelluleDessinee c;
    c.Mesure = mesure;
    c.Piste = piste;
    c.Decalage = decalage;
    c.Entete = song_->Mesure(mesure);
    c.Cellule = song_->Cellule(mesure, piste);
    c.PisteModele = song_->Piste(piste);
    c.Metriques = CalculerMetriques(Param(), layout_->NotationStandard, c.PisteModele->NbCordes);
    const bool celluleCurseur = song_->Curseur.Mesure == mesure && song_->Curseur.Piste == piste;
    // A cell with a duration fault is flagged bad, except the cell holding the cursor while
    // nothing plays, so the measure being typed into is not shown as wrong mid-edit.
    c.Mauvaise = !c.Cellule->SansFauteDeDuree() && (!celluleCurseur || contexte_.LectureEnCours);
    // The x of the measure's left bar line, shifted by the horizontal scroll offset.
    c.GaucheMesure = Param().MargeGaucheLignes + Arrondi(layout_->Mesure(mesure).PosX) + decalage;
    c.Disposition = &layout_->Disposition(mesure, piste);
    return c;
}

// Only the cursor's track shows the playing beat.
bool cDessinTablature::EstCourant(const CelluleDessinee& c, int accord) const {
    return contexte_.LectureEnCours && contexte_.MesureJouee == c.Mesure && contexte_.AccordJoue == accord &&
           song_->Curseur.Piste == c.Piste;
}

// Callers also ask with corde - 1, which is 0 for the first string and then matches only a cursor
// on string 0.
bool cDessinTablature::EstCurseur(const CelluleDessinee& c, int accord, int corde) const {
    const PositionCurseur& k = song_->Curseur;
    return k.Mesure == c.Mesure && k.Piste == c.Piste && k.Accord == accord && k.Corde == corde;
}

// ---------------------------------------------------------------------------------------------
// Lines

void cDessinTablature::DessinerLignes(Canvas& canvas, int mesure, int piste, int decalage, int finDonnee) const {
    CanvasStateSaver garde(canvas);
    const CelluleDessinee c = Preparer(mesure, piste, decalage);
    const TParamEcran& p = Param();
    canvas.setPen({CouleurReglage(p.ColLines), 1, PenStyle::Solid});
    // With vertical scrolling lines start at the margin; otherwise they move with the scroll
    // offset but are clamped to column 0.
    const int debut = layout_->ScrollingVertical ? p.MargeGaucheLignes : std::max(0, p.MargeGaucheLignes + decalage);
    int fin = layout_->ScrollingVertical ? canvas.width() - p.MargeDroiteLignes : canvas.width();
    // A positive finDonnee overrides the computed right end.
    if (finDonnee > 0) fin = finDonnee;
    for (int i = 0; i < c.PisteModele->NbCordes; ++i) {
        const int y = c.Metriques.YPremiereCorde + i * p.EspLignes;
        canvas.line({debut, y}, {fin, y});
    }
    if (!layout_->NotationStandard) return;
    for (int i = 0; i < 5; ++i) {
        const int y = c.Metriques.YPortee + i * EcartLignesPortee;
        canvas.line({debut, y}, {fin, y});
    }
}

// ---------------------------------------------------------------------------------------------
// One cell

void cDessinTablature::DessinerMesure(Canvas& canvas, int mesure, int piste, int decalage) {
    CanvasStateSaver garde(canvas);
    const CelluleDessinee c = Preparer(mesure, piste, decalage);
    const int n = c.Cellule->NbAccords();
    // PreparerNotation runs before anything is drawn, only in standard notation.
    if (layout_->NotationStandard) PreparerNotation(canvas, c);

    if (layout_->NotationStandard) DessinerCleEtArmure(canvas, c);
    DessinerSignature(canvas, c);
    DessinerBarres(canvas, c);
    DessinerRepetition(canvas, c);
    if (Param().AffNum) DessinerNumero(canvas, c);

    for (int a = 1; a <= n; ++a) DessinerAccord(canvas, c, a);

    // Staff stems, tuplets and the playback frame come after every beat, as they span several
    // beats or must cover what the beats drew.
    if (layout_->NotationStandard) DessinerQueuesPortee(canvas, c);
    if (Param().AffRyt) DessinerTuplets(canvas, c);
    DessinerRectangleLecture(canvas, c);
}

void cDessinTablature::DessinerSignature(Canvas& canvas, const CelluleDessinee& c) const {
    const cMesure* avant = c.Mesure > 1 ? song_->Mesure(c.Mesure - 1) : nullptr;
    const cMesure& h = *c.Entete;
    // The signature shows on measure 1 and wherever it differs from the previous measure.
    if (avant && avant->SignNum == h.SignNum && avant->SignDen == h.SignDen) return;
    int x = c.GaucheMesure;
    // Moved right past the start repeat's dots, or past the first measure's double line.
    if (h.RenvDeb) x += 10;
    else if (c.Mesure == 1) x += 5;
    const MetriquesPortee& m = c.Metriques;
    // Numerator and denominator are centred at a quarter and three quarters of the string span:
    // strings 60 pixels apart put them 15 and 45 below the first string.
    const int hauteur = m.YDerniereCorde - m.YPremiereCorde;
    const Colour couleur = CouleurReglage(Param().FontSign.Col);
    // A two-digit number is one text, centred as a whole.
    canvas.drawSymbolsCentred(std::to_string(h.SignNum), x + 14, m.YPremiereCorde + Arrondi(hauteur / 4.0),
                              TailleSignature, couleur);
    canvas.drawSymbolsCentred(std::to_string(h.SignDen), x + 14, m.YPremiereCorde + Arrondi(hauteur * 3 / 4.0),
                              TailleSignature, couleur);
}

void cDessinTablature::DessinerBarres(Canvas& canvas, const CelluleDessinee& c) const {
    CanvasStateSaver garde(canvas);
    const Colour couleur = CouleurCellule(c, Param().ColRythm);
    canvas.setPen({couleur, 1, PenStyle::Solid});
    canvas.setBrush({couleur, BrushStyle::Solid});
    const MetriquesPortee& m = c.Metriques;
    const bool portee = layout_->NotationStandard;
    const int haut = m.YPremiereCorde;
    // Bars reach the staff's bottom line when it is shown; the +1 makes that last row part of the
    // one-column rectangle.
    const int bas = portee ? m.YPorteeBas + 1 : m.YDerniereCorde + 1;
    int f = c.GaucheMesure;
    Colonne(canvas, f, haut, bas);
    // A start repeat or the first measure gets columns f, f + 1 and f + 3; f then moves past them
    // so the dots start further right.
    if (c.Entete->RenvDeb || c.Mesure == 1) {
        Colonne(canvas, f + 1, haut, bas);
        Colonne(canvas, f + 3, haut, bas);
        f += 3;
    }
    if (c.Entete->RenvDeb) {
        // Two 5-pixel dots straddle the middle of the tablature strings, rows tm - 7 to tm - 2 and
        // tm + 3 to tm + 8.
        const int tm = (m.YPremiereCorde + m.YDerniereCorde) / 2;
        canvas.fillRect({f + 3, tm - 7, f + 8, tm - 2});
        canvas.fillRect({f + 3, tm + 3, f + 8, tm + 8});
        if (portee) {
            // The staff's dots, 4 pixels square, sit around 14 pixels below its top line.
            const int nm = m.YPortee + 14;
            canvas.fillRect({f + 4, nm - 5, f + 8, nm - 1});
            canvas.fillRect({f + 4, nm + 2, f + 8, nm + 6});
        }
    }
    DessinerFinMesure(canvas, c);
}

// The right bar line belongs to the next measure unless this one ends its system; the thick end,
// double bar and repeat close are drawn just left of it either way.
void cDessinTablature::DessinerFinMesure(Canvas& canvas, const CelluleDessinee& c) const {
    const TParamEcran& p = Param();
    const MetriquesPortee& m = c.Metriques;
    const bool portee = layout_->NotationStandard;
    const int haut = m.YPremiereCorde;
    const int bas = portee ? m.YPorteeBas + 1 : m.YDerniereCorde + 1;
    const DispositionMesure& d = layout_->Mesure(c.Mesure);
    const bool derniere = c.Mesure == song_->NbMesures();
    // A next measure whose PosX is smaller has wrapped to a new system, so this measure ends its
    // line.
    const bool finLigne = derniere || layout_->Mesure(c.Mesure + 1).PosX < d.PosX;
    int l = 0;
    if (finLigne) {
        // The measure's right end is computed from its own widths: PosX plus fixed widths plus
        // note width times its scale, then the offset and one pixel.
        l = Arrondi(p.MargeGaucheLignes + d.PosX + d.LargeurFixeTotale() + d.LargeurNotes * d.Echelle) + c.Decalage + 1;
        Colonne(canvas, l, haut, bas);
    } else {
        // Not drawn here: this x is the next measure's left bar line, which that measure draws.
        l = p.MargeGaucheLignes + Arrondi(layout_->Mesure(c.Mesure + 1).PosX) + c.Decalage;
    }
    const cMesure& h = *c.Entete;
    // A key change into the next measure gets a double bar, in standard notation only.
    const bool changeTon = portee && !derniere && song_->Mesure(c.Mesure + 1)->Tonalite != h.Tonalite;
    // Columns l - 1 and l - 2 together make the thick line of an end repeat or the last measure; a
    // double bar or key change has only l - 2 beside the bar line.
    const bool epaisse = h.RenvFin > 0 || derniere;
    if (epaisse || h.DoubleBarre || changeTon) {
        if (epaisse) Colonne(canvas, l - 1, haut, bas);
        Colonne(canvas, l - 2, haut, bas);
    }
    if (h.RenvFin <= 0) return;
    const int tm = (m.YPremiereCorde + m.YDerniereCorde) / 2;
    canvas.fillRect({l - 7, tm - 7, l - 2, tm - 2});
    canvas.fillRect({l - 7, tm + 3, l - 2, tm + 8});
    if (portee) {
        const int nm = m.YPortee + 14;
        canvas.fillRect({l - 6, nm - 5, l - 2, nm - 1});
        canvas.fillRect({l - 6, nm + 2, l - 2, nm + 6});
    }
    // Counts over one are written as "Nx" above the first string, on a background-filled box so
    // lines behind it do not show.
    if (h.RenvFin > 1) {
        canvas.setFont(PoliceCanvas(p.FontRenv));
        const std::string texte = std::to_string(h.RenvFin) + "x";
        const Size t = canvas.textSize(texte);
        const Point coin{l - 7, m.YPremiereCorde - 15};
        canvas.setBrush({CouleurReglage(p.ColBackG), BrushStyle::Solid});
        canvas.fillRect({coin.x, coin.y, coin.x + t.width, coin.y + t.height});
        canvas.drawText(coin, texte);
    }
}

int cDessinTablature::NumeroRepetition(const cPartition& song, int mesure) {
    return tablo::NumeroRepetition(song, mesure);
}

// Draws the repeat bracket: up from 30 to 47 pixels above the first string, then 38 pixels right,
// with its label just under the horizontal part.
void cDessinTablature::DessinerRepetition(Canvas& canvas, const CelluleDessinee& c) const {
    const int repet = c.Entete->Repet;
    if (repet <= 0) return;
    CanvasStateSaver garde(canvas);
    const int a = c.GaucheMesure;
    const int y1 = c.Metriques.YPremiereCorde;
    canvas.setPen({Noir, 1, PenStyle::Solid});
    const std::array<Point, 3> crochet{{{a, y1 - 30}, {a, y1 - 47}, {a + 38, y1 - 47}}};
    canvas.polyline(crochet);
    const int k = NumeroRepetition(*song_, c.Mesure);
    std::string texte = std::to_string(k);
    // When k differs from Repet the label reads k, the context's TexteRepetA and Repet.
    if (k != repet) texte += " " + contexte_.TexteRepetA + " " + std::to_string(repet);
    canvas.setFont(Font{"Arial", 9, false, false, Noir});
    const Size t = canvas.textSize(texte);
    canvas.drawText({a + 4, y1 - t.height - 30}, texte);
}

void cDessinTablature::DessinerNumero(Canvas& canvas, const CelluleDessinee& c) const {
    CanvasStateSaver garde(canvas);
    canvas.setFont(PoliceCanvas(Param().FontNum));
    const std::string texte = std::to_string(c.Entete->Numero);
    const Size t = canvas.textSize(texte);
    // The number is centred on the left bar line, 14 pixels above the first string.
    canvas.drawText({c.GaucheMesure - t.width / 2, c.Metriques.YPremiereCorde - 14}, texte);
}

// ---------------------------------------------------------------------------------------------
// One beat

void cDessinTablature::DessinerAccord(Canvas& canvas, const CelluleDessinee& c, int accord) {
    CanvasStateSaver garde(canvas);
    const TParamEcran& p = Param();
    const cAccord& b = *c.Cellule->Accord(accord);
    const int x = c.X(accord);
    const bool courant = EstCourant(c, accord);
    const bool rougir = courant && contexte_.NoteFollowingColor;
    const Colour couleurRythme = rougir ? Rouge : CouleurCellule(c, p.ColRythm);

    // Rhythm is drawn for non-empty beats, and for an empty beat only while it is the one playing.
    if (p.AffRyt && (b.Etat != AccordVide || courant)) DessinerRythme(canvas, c, accord, couleurRythme);
    if (courant && contexte_.NoteFollowingTriangle) {
        canvas.setPen({CouleurReglage(p.ColSelect), 1, PenStyle::Solid});
        canvas.setBrush({CouleurReglage(p.ColSelect), BrushStyle::Solid});
        const int r1 = c.Metriques.YRythme1;
        const std::array<Point, 3> triangle{{{x - 4, r1 + 8}, {x, r1 + 4}, {x + 4, r1 + 8}}};
        canvas.polygon(triangle);
    }
    // When note-following colour is on, the playing beat is red for both rhythm and numbers.
    const Colour couleurNotes = rougir ? Rouge : CouleurCellule(c, p.FontNotes.Col);
    for (int corde = 1; corde <= c.PisteModele->NbCordes; ++corde) DessinerNote(canvas, c, accord, corde, couleurNotes);
    if (b.Etat == AccordSilence) DessinerSilenceAccord(canvas, c, accord, couleurRythme);
    DessinerSousRythme(canvas, c, accord);

    DessinerTexteAccord(canvas, c, accord);
    DessinerDiagrammeAccord(canvas, c, accord);
    DessinerEffetsAccord(canvas, c, accord);
    if (layout_->NotationStandard) DessinerNotesPortee(canvas, c, accord);
    // A beat with a mix table gets a red 4-pixel square 16 to 20 pixels above the first string.
    if (b.TableMix) {
        canvas.setBrush({Rouge, BrushStyle::Solid});
        const int y1 = c.Metriques.YPremiereCorde;
        canvas.fillRect({x - 2, y1 - 20, x + 2, y1 - 16});
    }
}

void cDessinTablature::DessinerNote(Canvas& canvas, const CelluleDessinee& c, int accord, int corde, Colour couleur) {
    const TParamEcran& p = Param();
    const cAccord& b = *c.Cellule->Accord(accord);
    const cNote* note = b.Note(corde);
    const int x = c.X(accord);
    const int y = c.Metriques.YPremiereCorde + (corde - 1) * p.EspLignes;
    std::string texte = note ? TexteNote(*note) : "  ";
    Font police = PoliceCanvas(p.FontNotes);
    // Suggested and tied notes are drawn non-bold.
    if (note && (note->Sugeree || note->Genre == NoteLiee)) police.bold = false;
    if (note && note->Genre == NoteLiee) {
        const auto avant = NotePrecedente(*song_, {c.Mesure, c.Piste, accord, corde});
        const cNote* tenue = avant ? NoteA(*song_, *avant) : nullptr;
        // A tie with nothing to hold, or holding a dead note, shows "L" instead of an arc.
        if (!tenue || tenue->Genre == NoteMorte) texte = "L";
        else DessinerLiaison(canvas, c, accord, *avant, y);
    }
    canvas.setFont(police);
    const Size t = canvas.textSize(texte);
    const Rect boite{x - t.width / 2 - 2, y - t.height / 2 + 2, x + t.width / 2 + 1, y + t.height / 2};
    // The cursor box is drawn only while editing: never during playback or export.
    const bool curseur = EstCurseur(c, accord, corde) && !contexte_.LectureEnCours && !contexte_.Exportation;
    if (curseur) {
        // A pending digit gives a background-coloured box, a negative string selection a silver
        // one, otherwise yellow.
        const Colour fond = contexte_.ChiffreEnAttente  ? CouleurReglage(p.ColBackG)
                            : song_->Curseur.Corde < 0 ? Argent
                                                       : Jaune;
        canvas.setPen({Noir, 1, PenStyle::Solid});
        canvas.setBrush({fond, BrushStyle::Solid});
        canvas.rectangle(boite);
    } else if (!EstBlanc(texte)) {
        // The number sits in a gap of its string line and of the stem running through it.
        canvas.setPen({CouleurReglage(p.ColBackG), 1, PenStyle::Solid});
        canvas.line({x - t.width / 2 - 2, y}, {x + t.width / 2 + 1, y});
        // When the cursor is on the string above, the stem gap starts nearer so it does not wipe
        // the bottom of that cursor box.
        const bool curseurAuDessus = EstCurseur(c, accord, corde - 1);
        canvas.line({x - 1, curseurAuDessus ? y - 2 : y - 5}, {x - 1, y + 7});
    }
    // Absent notes stop after the gap, as they have no ink or effects.
    if (!note || note->Genre == NoteAbsente) return;
    if (!EstBlanc(texte)) {
        // The let-ring dots are added after t was measured, so the number keeps its centred
        // position and the dots run to its right.
        if (LetRingMontre() && note->Effets && note->Effets->LetRing) texte += "..";
        Colour encre = couleur;
        // Dynamic greys replace the ink unless the beat is being shown in red as the playing beat.
        if (DynamiqueMontree() && !(EstCourant(c, accord) && contexte_.NoteFollowingColor))
            encre = GrisDynamique(note->Dynamic);
        police.colour = encre;
        canvas.setFont(police);
        canvas.drawText({x - t.width / 2, y - t.height / 2 + 1}, texte);
    }
    // A tied note shows no text of its own, but a slide or a vibrato may start from it.
    if (note->Effets) DessinerEffetsNote(canvas, c, accord, corde, *note, y, t, couleur);
}

void cDessinTablature::DessinerLiaison(Canvas& canvas, const CelluleDessinee& c, int accord, const PositionNote& pos,
                                       int y) {
    const cNote* avant = NoteA(*song_, pos);
    std::string texte;
    // The previous note's text is rebuilt (fret, X for a dead note, parentheses when suggested)
    // only to measure its width; other kinds give width 0.
    if (avant && avant->Genre == NoteNormale) texte = std::to_string(avant->Frette);
    else if (avant && avant->Genre == NoteMorte) texte = "X";
    if (avant && avant->Sugeree && !texte.empty()) texte = "(" + texte + ")";
    // The tie leaves from the right edge of the previous beat's number, measured as it was drawn.
    CanvasStateSaver garde(canvas);
    Font police = PoliceCanvas(Param().FontNotes);
    // Boldness mirrors how that note was drawn, so the measured width matches.
    police.bold = !(avant && avant->Sugeree);
    canvas.setFont(police);
    const int w = texte.empty() ? 0 : canvas.textSize(texte).width;
    const int x = c.X(accord);
    DessinerArcLiaison(canvas, DebutLiaison(c, accord, pos, w), x, y, CouleurCellule(c, Param().ColRythm));
    if (layout_->NotationStandard) DessinerLiaisonPortee(canvas, c, accord, pos);
}

int cDessinTablature::DebutLiaison(const CelluleDessinee& c, int accord, const PositionNote& avant, int largeur) const {
    // In the same measure the tie starts at the previous number's right edge: beat x 100 with
    // width 12 gives 106.
    if (avant.Mesure == c.Mesure)
        return c.X(avant.Accord) + Arrondi(largeur / 2.0);
    const int x = c.X(accord);
    if (layout_->ScrollingVertical && layout_->Mesure(avant.Mesure).Ligne != layout_->Mesure(c.Mesure).Ligne) {
        // The note it holds ends the previous system: a short tie comes in from the left rather
        // than running backwards from a position on another line.
        return std::max(c.GaucheMesure + 2, x - LongueurLiaisonEntrante);
    }
    // A previous measure on the same line is found by its own layout, with this cell's scroll
    // offset.
    return PosEcran(avant.Mesure, avant.Piste, avant.Accord, c.Decalage) + Arrondi(largeur / 2.0);
}

// ---------------------------------------------------------------------------------------------
// Rhythm, rests, tuplets

void cDessinTablature::DessinerRythme(Canvas& canvas, const CelluleDessinee& c, int accord, Colour couleur) const {
    const cAccord& b = *c.Cellule->Accord(accord);
    // Durations up to DureeRonde get no stem or beams.
    if (b.Duree <= DureeRonde) return;
    CanvasStateSaver garde(canvas);
    canvas.setPen({couleur, 1, PenStyle::Solid});
    canvas.setBrush({couleur, BrushStyle::Solid});
    const MetriquesPortee& m = c.Metriques;
    const int bas = m.YRythme1;
    const int ep = Param().EpCroches;
    const int x = c.X(accord);
    const int cote = c.Disposition->Poutres.CotePoutre[static_cast<size_t>(accord - 1)];
    if (b.Etat != AccordSilence) {
        // Rests keep the default stem start 7 above the rhythm line; notes start 7 below the first
        // string with a normal or dead note, or below the last string when none has one.
        int debut = bas - 7;
        if (b.Duree > -1) {
            debut = m.YDerniereCorde + 7;
            for (int corde = 1; corde <= c.PisteModele->NbCordes; ++corde) {
                const cNote* n = b.Note(corde);
                if (n && (n->Genre == NoteNormale || n->Genre == NoteMorte)) {
                    debut = m.YPremiereCorde + (corde - 1) * Param().EspLignes + 7;
                    break;
                }
            }
        }
        canvas.line({x - 1, debut}, {x - 1, bas + 1});
    }
    // A level k beam lies T + 1 pixels above level k - 1.
    auto niveau = [&](int gauche, int droite, int k) {
        // With ep = 2, level 0 fills rows bas - 2 to bas and level 1 bas - 5 to bas - 3.
        canvas.fillRect({gauche, bas - ep - k * (ep + 1), droite, bas - k * (ep + 1)});
    };
    if (accord > 1) {
        // Poutres holds the beam count joining the previous beat to this one, indexed by the
        // previous beat.
        const int poutres = c.Disposition->Poutres.Poutres[static_cast<size_t>(accord - 2)];
        for (int k = 0; k < poutres; ++k) niveau(c.X(accord - 1), x, k);
    }
    // Side 2 puts the beat's own beam stubs to the right of the stem, columns x to x + 5; any
    // other side puts them left, x - 6 to x - 1.
    const int e = cote == 2 ? x + 5 : x - 1;
    // Rests get no stubs; notes get one per Duree level.
    const int niveaux = b.Etat == AccordSilence ? 0 : std::max(0, static_cast<int>(b.Duree));
    for (int k = 0; k < niveaux; ++k) niveau(e - 5, e, k);
    // A dot is a 2-pixel mark one level above the last stub, 3 pixels further left on side 1.
    if (b.Pointe) {
        const int fin = cote == 1 ? e - 3 : e;
        niveau(fin - 2, fin, niveaux);
    }
}

void cDessinTablature::DessinerSilenceAccord(Canvas& canvas, const CelluleDessinee& c, int accord, Colour couleur) {
    const cAccord& b = *c.Cellule->Accord(accord);
    const int n = c.PisteModele->NbCordes;
    const int yApres = c.Metriques.YPremiereCorde + n * Param().EspLignes;
    const int x = c.X(accord);
    // The rest is centred on the strings, 5 pixels up: six strings 10 apart put it 25 below the
    // first string.
    DessinerSilence(canvas, b.Duree, b.Pointe, x, yApres - Arrondi(n * Param().EspLignes / 2.0) - 5, couleur);
    if (layout_->NotationStandard) DessinerSilencePortee(canvas, c, accord, couleur);
}

void cDessinTablature::DessinerTuplets(Canvas& canvas, const CelluleDessinee& c) const {
    CanvasStateSaver garde(canvas);
    const TParamEcran& p = Param();
    const Colour couleur = CouleurCellule(c, p.ColRythm);
    canvas.setFont(Font{"Small Fonts", 6, false, false, couleur});
    canvas.setPen({couleur, 1, PenStyle::Solid});
    const int r1 = c.Metriques.YRythme1;
    const int n = c.Cellule->NbAccords();
    for (int a = 1; a <= n; ++a) {
        const cAccord& b = *c.Cellule->Accord(a);
        const PlaceTuplet& t = c.Disposition->Tuplets[static_cast<size_t>(a - 1)];
        // A Triolet of 0 or 1 means no tuplet.
        if (b.Triolet <= 1) continue;
        const std::string nombre = std::to_string(b.Triolet);
        // Incomplete groups show the number under each beat, skipping empty beats unless the
        // cursor is on them.
        if (!t.TupletComplet) {
            const bool curseur = song_->Curseur.Mesure == c.Mesure && song_->Curseur.Piste == c.Piste &&
                                 song_->Curseur.Accord == a;
            if (b.Etat == AccordVide && !curseur) continue;
            const Size s = canvas.textSize(nombre);
            canvas.drawText({c.X(a) - 1 - s.width / 2, r1 + 1}, nombre);
            continue;
        }
        // A complete group is drawn once, from its last beat.
        if (t.RangTuplet % t.TailleTuplet != 0 || a < t.TailleTuplet) continue;
        const int x1 = c.X(a - t.TailleTuplet + 1);
        const int x2 = c.X(a);
        const std::array<Point, 4> crochet{{{x1 - 1, r1 + 3}, {x1 - 1, r1 + 6}, {x2 - 1, r1 + 6}, {x2 - 1, r1 + 2}}};
        canvas.polyline(crochet);
        // The spaces and the background fill break the bracket around the number.
        const std::string texte = " " + nombre + " ";
        const Size s = canvas.textSize(texte);
        const Point coin{(x1 + x2) / 2 - s.width / 2, r1 + 1};
        canvas.setBrush({CouleurReglage(p.ColBackG), BrushStyle::Solid});
        canvas.fillRect({coin.x, coin.y, coin.x + s.width, coin.y + s.height});
        canvas.drawText(coin, texte);
    }
}

void cDessinTablature::DessinerRectangleLecture(Canvas& canvas, const CelluleDessinee& c) const {
    const bool celluleCurseur = song_->Curseur.Mesure == c.Mesure && song_->Curseur.Piste == c.Piste;
    if (!celluleCurseur || !contexte_.LectureEnCours || !contexte_.NoteFollowingRectangle || contexte_.Exportation)
        return;
    CanvasStateSaver garde(canvas);
    const TParamEcran& p = Param();
    const DispositionMesure& d = layout_->Mesure(c.Mesure);
    canvas.setPen({CouleurReglage(p.ColSelect), 1, PenStyle::Dot});
    canvas.setBrush({0, BrushStyle::None});
    // The frame runs from 7 pixels right of the bar line to 5 pixels before the measure's right
    // end, 8 above the first string to 18 below the last.
    const int droite = Arrondi(p.MargeGaucheLignes + d.PosX + d.LargeurFixeTotale() + d.LargeurNotes * d.Echelle) + c.Decalage - 5;
    canvas.rectangle({c.GaucheMesure + 7, c.Metriques.YPremiereCorde - 8, droite, c.Metriques.YDerniereCorde + 18});
}

}  // namespace tablo
