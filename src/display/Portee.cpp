/*
 * Draws the standard staff of one cell of the score: clef and key signature, the cursor, ledger
 * lines, heads with dots, accidentals and grace marks, rests, ties, stems, flags, beams and tuplet
 * numbers. PreparerNotation must run for a cell before the other methods: it stores the cell's
 * notation entries in notation_ and the clef offset in cle_, which the later methods read for
 * every vertical place. A place is a step on the staff counted from YBaseNotation; an entry's
 * place plus cle_ gives its place under the clef, and a non-zero cle_ selects the F clef.
 * DessinerArmureSeule stands apart, drawing a bare staff with clef and key where no cell is
 * needed.
 */
#include "display/Portee.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>

#include "display/Rests.h"
#include "model/Duree.h"

namespace tablo {

namespace {

// Point sizes of the notation symbols; LargeurCle is the room a clef takes before the key
// signature.
constexpr int TailleCle = 23;
constexpr int TailleArmure = 19;
constexpr int TailleTete = 21;
constexpr int TailleAccidentel = 19;
constexpr int TailleGrace = 28;
constexpr int LargeurCle = 18;
constexpr int TailleHuit = 9;    // the small 8 under the treble clef of a fretted track
constexpr int HuitSousCle = 23;  // its centre below the clef's line
constexpr int DebordLigneRonde = 3;  // a ledger line's reach beyond a whole note's head
// Ledger lines are drawn from the lowest even place up to LigneBasse and from LigneHaute up to the
// highest.
constexpr int LigneBasse = 28;  // the staff's lines run from 30 to 38
constexpr int LigneHaute = 40;

constexpr int BaseNotationSousPortee = 133;  // YBaseNotation - YPortee, as the layout places them
// The staff places of the seven sharps and seven flats in signature order for the G clef; the F
// clef sets each two places lower.
constexpr std::array<int, 7> PlacesDieses{38, 35, 39, 36, 33, 37, 34};
constexpr std::array<int, 7> PlacesBemols{34, 37, 33, 36, 32, 35, 31};

// A one-pixel-wide column covering both end rows, whichever end is given first.
void Colonne(Canvas& canvas, int x, int y1, int y2) {
    canvas.fillRect({x, std::min(y1, y2), x + 1, std::max(y1, y2) + 1});
}

// A note with its own duration keeps its own dot; any other note takes the beat's.
bool PointeEcrite(const cAccord& b, const cNote& n) { return n.DureeIndependante ? n.Pointe : b.Pointe; }

// The symbol characters: 'D' for Diese, 'E' for Bemol and 'F' for anything else, which the key
// signature uses for its naturals.
char CaractereSigne(int signe) { return signe == Diese ? 'D' : signe == Bemol ? 'E' : 'F'; }

// The flag of a stem going up or down, for 1 (eighth) to 4 (sixty-fourth) beam levels.
char Drapeau(bool haut, int niveaux) { return static_cast<char>((haut ? 'H' : 'L') + std::clamp(niveaux, 1, 4) - 1); }

// Durations up to DureeRonde take the '=' head, which RondeDansLAccord treats as the whole note's;
// the next duration takes 'A', all shorter ones 'B'.
char TeteSelonDuree(int duree) { return duree <= DureeRonde ? '=' : duree == DureeRonde + 1 ? 'A' : 'B'; }

}  // namespace

// Draws five one-pixel lines `largeur` wide, the clef on its line, then |k| signs, k clamped to
// ±7, each 6 pixels right of the one before, past the clef. Places come from the same lists, two
// lower under the F clef, measured from the base the layout would give this staff. k = 0 draws no
// signs; k > 0 draws sharps.
void DessinerArmureSeule(Canvas& canvas, int tonalite, bool cleFa, int x, int yPortee, int largeur, Colour couleur) {
    CanvasStateSaver garde(canvas);
    canvas.setBrush(Brush{couleur, BrushStyle::Solid});
    for (int ligne = 0; ligne < 5; ++ligne)
        canvas.fillRect({x, yPortee + EcartLignesPortee * ligne, x + largeur, yPortee + EcartLignesPortee * ligne + 1});
    canvas.drawSymbol(cleFa ? ';' : ':', x + 4, yPortee + EcartLignesPortee * (cleFa ? 1 : 3), TailleCle, couleur);
    const int k = std::clamp(tonalite, -7, 7);
    const auto& places = k > 0 ? PlacesDieses : PlacesBemols;
    for (int i = 1; i <= std::abs(k); ++i) {
        const int place = places[static_cast<size_t>(i - 1)] - (cleFa ? 2 : 0);
        canvas.drawSymbol(k > 0 ? 'D' : 'E', x + LargeurCle + 6 * i + 2, YPosition(yPortee + BaseNotationSousPortee, place), TailleArmure, couleur);
    }
}

void cDessinPartition::PreparerNotation(Canvas&, const CelluleDessinee& c) {
    // notation_ points into the layout's notation for this cell and stays valid only while that
    // layout does.
    notation_ = &Layout().Notation().Cellule(Song(), c.Mesure, c.Piste);
    const cPiste& t = *c.PisteModele;
    // The clef offset follows the tuning of the track's last string, its index clamped to
    // 1..MaxCordes so an out-of-range string count still reads the table.
    cle_ = DecalageCle(t.Batterie, t.Accordage[std::clamp(t.NbCordes, 1, MaxCordes)]);
}

// ---------------------------------------------------------------------------------------------
// Clef and key signature

void cDessinPartition::DessinerCleEtArmure(Canvas& canvas, const CelluleDessinee& c) {
    const cMesure* avant = c.Mesure > 1 ? Song().Mesure(c.Mesure - 1) : nullptr;
    const int k = c.Entete->Tonalite;
    // The first measure compares with its own key, so it shows its signature only as a system
    // start.
    const int kAvant = avant ? avant->Tonalite : k;
    // Every system starts with the clef and the whole key signature, as engraved scores do: a
    // reader who starts a line must know both without looking back.
    const bool debutSysteme = Layout().DebutDeSysteme(c.Mesure);
    // Inside a system, an unchanged key draws nothing at all.
    if (!debutSysteme && k == kAvant) return;
    const Colour couleur = CouleurReglage(Param().FontSign.Col);
    const MetriquesPortee& m = c.Metriques;
    int x = c.GaucheMesure;
    // The signs move right past a repeat start's marks, or a little on the song's first measure.
    if (c.Entete->RenvDeb) x += 10;
    else if (c.Mesure == 1) x += 5;
    const bool batterie = c.PisteModele->Batterie;
    int largeurCle = 0;
    if (debutSysteme) {
        DessinerCle(canvas, c, x, couleur);
        largeurCle = LargeurCle;
    }
    // A drum staff has a clef but never a key signature.
    if (batterie) return;
    // Enough slots for both keys, so old signs beyond the new count can be cancelled: from 3
    // sharps to 1 sharp draws one sharp, then naturals at the second and third sharp places.
    const int nombre = std::max(std::abs(k), std::abs(kAvant));
    const bool dieses = k >= 1 || (k == 0 && kAvant >= 1);
    // Between a sharp key and a flat key only the new signs are drawn: the naturals of the old
    // ones would stand at the other list's places, where they cancel nothing.
    const bool changementDeCote = static_cast<long>(k) * kAvant < 0;
    const auto& places = dieses ? PlacesDieses : PlacesBemols;
    for (int i = 1; i <= nombre; ++i) {
        if (i > std::abs(k) && changementDeCote) break;
        const char signe = i > std::abs(k) ? 'F' : k > 0 ? 'D' : 'E';
        // The same two-place drop for the F clef as in DessinerArmureSeule.
        const int place = places[static_cast<size_t>(i - 1)] - (cle_ ? 2 : 0);
        canvas.drawSymbol(signe, x + largeurCle + 6 * i + 2, YPosition(m.YBaseNotation, place), TailleArmure, couleur);
    }
}

void cDessinPartition::DessinerCle(Canvas& canvas, const CelluleDessinee& c, int x, Colour couleur) const {
    // Each clef sits on its own line: the G clef's curl on the second line from the bottom, the
    // F clef's dots around the fourth, the percussion clef across the middle.
    const bool batterie = c.PisteModele->Batterie;
    const char cle = batterie ? ']' : cle_ ? ';' : ':';
    const int ligne = batterie ? 2 : cle_ ? 1 : 3;
    const int yLigne = c.Metriques.YPortee + EcartLignesPortee * ligne;
    canvas.drawSymbol(cle, x + 4, yLigne, TailleCle, couleur);
    // Only the G clef of a fretted track gets the small 8.
    if (batterie || cle_) return;
    // A fretted instrument sounds an octave below its written notes: guitar music says so with a
    // small 8 under the treble clef, centred on it just below its tail.
    const Size g = canvas.symbolSize(":", TailleCle);
    // Centred under the clef's own width, measured with the same glyph and size as the clef.
    canvas.drawSymbolsCentred("8", x + 4 + g.width / 2, yLigne + HuitSousCle, TailleHuit, couleur);
}

// ---------------------------------------------------------------------------------------------
// One beat: staff cursor, ledger lines, heads

void cDessinPartition::DessinerNotesPortee(Canvas& canvas, const CelluleDessinee& c, int accord) {
    CanvasStateSaver garde(canvas);
    const cAccord& b = *c.Cellule->Accord(accord);
    const int x = c.X(accord);
    // The playing beat turns red when NoteFollowingColor is on; otherwise the cell's colour
    // applies.
    const Colour couleur = EstCourant(c, accord) && Contexte().NoteFollowingColor
                               ? Rouge
                               : CouleurCellule(c, Param().FontNotes.Col);
    // The cursor, then the ledger lines, then the heads, so the heads lie on top of both.
    DessinerCurseurPortee(canvas, c, accord, x);
    DessinerLignesSupplementaires(canvas, c, accord, x);
    for (const EntreeNotation& e : (*notation_)[static_cast<size_t>(accord - 1)].Entrees) {
        const cNote& n = *b.Note(e.CordeNote);
        // Tied notes on a drum track draw no head.
        if (c.PisteModele->Batterie && n.Genre == NoteLiee) continue;
        DessinerTete(canvas, c, b, e, x, couleur);
    }
}

bool cDessinPartition::CurseurVisible(const CelluleDessinee& c, int accord) const {
    const PositionCurseur& k = Song().Curseur;
    // The cursor never shows during playback or in export, which is how printed pages leave it
    // out.
    return k.Mesure == c.Mesure && k.Piste == c.Piste && k.Accord == accord && !Contexte().LectureEnCours &&
           !Contexte().Exportation;
}

void cDessinPartition::DessinerCurseurPortee(Canvas& canvas, const CelluleDessinee& c, int accord, int x) const {
    if (!CurseurVisible(c, accord)) return;
    const PositionCurseur& k = Song().Curseur;
    int y = 0;
    Colour fond = Jaune;
    // A negative Corde puts the cursor on staff place -Corde, with no note under it, on yellow;
    // otherwise it marks that string's note on silver, and nothing is drawn when the beat has no
    // entry for the string.
    if (k.Corde < 0) {
        y = Y(c, -k.Corde);
    } else {
        const EntreeNotation* e = (*notation_)[static_cast<size_t>(accord - 1)].DeLaCorde(k.Corde);
        if (!e) return;
        y = Y(c, e->PosNote);
        fond = Argent;
    }
    canvas.setPen({Noir, 1, PenStyle::Solid});
    canvas.setBrush({fond, BrushStyle::Solid});
    canvas.rectangle({x - 8, y - 2, x + 3, y + 4});
}

void cDessinPartition::DessinerLignesSupplementaires(Canvas& canvas, const CelluleDessinee& c, int accord,
                                                     int x) const {
    const auto& entrees = (*notation_)[static_cast<size_t>(accord - 1)].Entrees;
    int bas = INT_MAX;
    int haut = INT_MIN;
    for (const EntreeNotation& e : entrees) {
        // The lowest and highest places under the clef, over the notes and, below, the cursor's
        // empty place, so a cursor outside the staff also gets ledger lines.
        bas = std::min(bas, e.PosNote + cle_);
        haut = std::max(haut, e.PosNote + cle_);
    }
    if (const int corde = Song().Curseur.Corde; corde < 0 && CurseurVisible(c, accord)) {
        bas = std::min(bas, cle_ - corde);
        haut = std::max(haut, cle_ - corde);
    }
    // A beat with no entries and no cursor place needs no ledger lines.
    if (bas == INT_MAX) return;
    // The range is rounded inward to lines: a lowest place of 25 draws lines at 26 and 28; a
    // highest of 43 draws 40 and 42.
    if (bas % 2 != 0) ++bas;  // lines lie on even positions
    if (haut % 2 != 0) --haut;
    // A whole note's head is wider than the line drawn for the others and starts further left:
    // such a line would lie under the heads of a chord, hidden where it touches them. Its lines
    // reach past the head on both sides, as for the smaller heads.
    int gauche = x - 9, droite = x + 4;
    // Here only the left end moves further left; the right end grows only if the whole note's head
    // reaches past x + 4.
    if (RondeDansLAccord(c, accord)) {
        const int debut = x - 6 - 1 - 2;  // where DessinerTete puts a whole note's head
        gauche = debut - DebordLigneRonde;
        droite = std::max(droite, debut + canvas.symbolSize("=", TailleTete).width + DebordLigneRonde);
    }
    canvas.setPen({CouleurReglage(Param().ColLines), 1, PenStyle::Solid});
    const auto ligne = [&](int q) {
        const int y = YPosition(c.Metriques.YBaseNotation, q);
        canvas.line({gauche, y}, {droite, y});
    };
    // When the lowest place is above LigneBasse, or the highest below LigneHaute, that loop draws
    // nothing.
    for (int q = bas; q <= LigneBasse; q += 2) ligne(q);
    for (int q = LigneHaute; q <= haut; q += 2) ligne(q);
}

bool cDessinPartition::RondeDansLAccord(const CelluleDessinee& c, int accord) const {
    // A drum track takes its heads from its own table, so it never counts as holding a whole note.
    if (c.PisteModele->Batterie) return false;
    const cAccord& b = *c.Cellule->Accord(accord);
    for (const EntreeNotation& e : (*notation_)[static_cast<size_t>(accord - 1)].Entrees) {
        const cNote& n = *b.Note(e.CordeNote);
        // Dead notes and harmonics get their own heads, so only other notes count here.
        if (n.Genre != NoteMorte && !(n.Effets && n.Effets->Harmonic != 0) && TeteSelonDuree(DureeEcrite(b, n)) == '=')
            return true;
    }
    return false;
}

void cDessinPartition::DessinerTete(Canvas& canvas, const CelluleDessinee& c, const cAccord& b,
                                    const EntreeNotation& e, int x, Colour couleur) const {
    const cNote& n = *b.Note(e.CordeNote);
    const bool batterie = c.PisteModele->Batterie;
    // Heads stand 6 pixels left of the stem's x, or on it when the entry is moved across the stem.
    int d = e.Decale ? 0 : -6;
    char tete = 'B';
    int taille = TailleTete;
    int decalage = 0;
    if (batterie) {
        // A drum head comes from its pitch and variant; a '.' head always stays left of the stem,
        // and 'a' or 'b' heads are drawn smaller and a pixel further left.
        tete = NoteBatterie(e.Hauteur, n.VarianteBatterie).Tete;
        if (tete == '.') d = -6;
        if (tete == 'a' || tete == 'b') {
            taille = 20;
            decalage = -1;
        }
    } else if (n.Genre == NoteMorte) {
        tete = 'C';
    } else if (n.Effets && n.Effets->Harmonic != 0) {
        tete = 'U';
    } else {
        tete = TeteSelonDuree(DureeEcrite(b, n));
        // The whole note's head is drawn 2 pixels further left than the others.
        if (tete == '=') decalage = -2;
    }
    // The head's ink starts one pixel left of x + d, so that a head left of an up stem ends on it
    // and a head moved across the stem starts on it.
    const int gauche = x + d - 1;
    const int y = Y(c, e.PosNote);
    canvas.drawSymbol(tete, gauche + decalage, y, taille, couleur);

    if (PointeEcrite(b, n)) {
        const int q = e.PosNote + cle_;
        // A note in a space gets its dot at its own height; a note on a line (even place) gets it
        // 4 pixels up, in the space above.
        const int yd = q % 2 != 0 ? y : y - 4;
        canvas.setBrush({couleur, BrushStyle::Solid});
        canvas.fillRect({x + d + 8, yd, x + d + 10, yd + 2});
    }
    int gaucheSignes = gauche;
    // Accidentals are drawn only for normal notes on non-drum tracks, 2 pixels left of the head;
    // the grace mark then goes 3 pixels left of the accidental, or of the head when there is none.
    if (!batterie && e.AccDessin > 0 && n.Genre == NoteNormale) {
        const char signe = CaractereSigne(e.AccDessin);
        const int w = canvas.symbolSize(std::string_view(&signe, 1), TailleAccidentel).width;
        gaucheSignes = gauche - 2 - w;
        canvas.drawSymbol(signe, gaucheSignes, y, TailleAccidentel, couleur);
    }
    if (e.PosGrace >= 0) {
        const int w = canvas.symbolSize("G", TailleGrace).width;
        canvas.drawSymbol('G', gaucheSignes - 3 - w, Y(c, e.PosGrace), TailleGrace, couleur);
    }
}

// ---------------------------------------------------------------------------------------------
// Rests and ties

void cDessinPartition::DessinerSilencePortee(Canvas& canvas, const CelluleDessinee& c, int accord, Colour couleur) {
    const cAccord& b = *c.Cellule->Accord(accord);
    const int x = c.X(accord);
    // The rest is placed from the staff's middle line, two line gaps below its top.
    DessinerSilence(canvas, b.Duree, b.Pointe, x, c.Metriques.YPortee + 2 * EcartLignesPortee, couleur, true);
}

void cDessinPartition::DessinerLiaisonPortee(Canvas& canvas, const CelluleDessinee& c, int accord,
                                             const PositionNote& avant) {
    // Drum tracks draw no ties, nor does a beat with no entry for the tied note's string.
    if (c.PisteModele->Batterie) return;
    const EntreeNotation* e = (*notation_)[static_cast<size_t>(accord - 1)].DeLaCorde(avant.Corde);
    if (!e) return;
    const int x = c.X(accord);
    const int debut = DebutLiaison(c, accord, avant, 0) + 1;
    // The arc runs from one pixel past the tie's start to one pixel before this beat, at the
    // note's height.
    DessinerArcLiaison(canvas, debut, x - 1, Y(c, e->PosNote), CouleurCellule(c, Param().ColRythm), true);
}

// ---------------------------------------------------------------------------------------------
// Stems, flags and beams

void cDessinPartition::DessinerQueuesPortee(Canvas& canvas, const CelluleDessinee& c) {
    CanvasStateSaver garde(canvas);
    const Colour couleur = CouleurCellule(c, Param().ColRythm);
    canvas.setPen({couleur, 1, PenStyle::Solid});
    canvas.setBrush({couleur, BrushStyle::Solid});
    for (const GroupeHampes& g : c.Disposition->Hampes.Groupes) DessinerGroupe(canvas, c, g, couleur);
    // Tuplet numbers are drawn only when AffRyt is on.
    if (Param().AffRyt) DessinerTupletsPortee(canvas, c);
}

void cDessinPartition::DessinerGroupe(Canvas& canvas, const CelluleDessinee& c, const GroupeHampes& g,
                                      Colour couleur) const {
    const bool batterie = c.PisteModele->Batterie;
    const HampesCellule& hampes = c.Disposition->Hampes;
    const GroupementPoutres& poutres = c.Disposition->Poutres;
    const bool haut = g.Haut;
    const int yBase = c.Metriques.YBaseNotation;
    const bool plusieursAccords = g.Dernier > g.Premier;

    for (int a = g.Premier; a <= g.Dernier; ++a) {
        const cAccord& b = *c.Cellule->Accord(a);
        // Rests and empty beats inside a group get no stem.
        if (b.Etat != AccordNotes) continue;
        const HampeAccord& h = hampes.Hampes[static_cast<size_t>(a - 1)];
        const int x = c.X(a);
        // A group spanning several beats, or a beat with several entries, may hold notes that
        // outlast the beat; DessinerSecondeVoix draws those.
        if (plusieursAccords || (*notation_)[static_cast<size_t>(a - 1)].Entrees.size() > 1)
            DessinerSecondeVoix(canvas, c, a, haut, couleur);
        if (h.SensHampe == 0) continue;
        int bas = INT_MAX;
        int sommet = INT_MIN;
        for (const EntreeNotation& e : (*notation_)[static_cast<size_t>(a - 1)].Entrees) {
            // Notes that outlast the beat are left out of the stem's span, since the second voice
            // gives them their own stems.
            if (PlusLongue(b, *b.Note(e.CordeNote))) continue;
            bas = std::min(bas, e.PosNote + cle_);
            sommet = std::max(sommet, e.PosNote + cle_);
        }
        // An up stem rises at x from the lowest head (3 pixels higher on drums) to YHampe; a down
        // stem falls at x - 6 from 4 pixels under the highest head.
        if (haut) Colonne(canvas, x, YPosition(yBase, bas) - (batterie ? 3 : 0), h.YHampe);
        else Colonne(canvas, x - 6, YPosition(yBase, sommet) + 4, h.YHampe);
    }

    // Beams between beats, then flags or partial beams.
    const auto yPoutre = [&](int j) {
        // Beam level j lies 3 pixels nearer the heads than level j - 1: for up stems level 1 is 21
        // pixels above the group's highest place, level 2 is 18.
        return haut ? YPosition(yBase, g.Haute) - 24 + 3 * j : YPosition(yBase, g.Basse) + 24 - 3 * j + 5;
    };
    // Down stems stand 6 pixels left of x, so their beams and flags move with them.
    const int decale = haut ? 0 : -6;
    for (int a = g.Premier; a < g.Dernier; ++a) {
        const int x1 = c.X(a) + decale;
        // A beam runs from this beat's stem to the next one's inclusive, with as many levels as
        // Poutres gives for the pair.
        const int x2 = c.X(a + 1) + 1 + decale;
        for (int j = 1; j <= poutres.Poutres[static_cast<size_t>(a - 1)]; ++j)
            canvas.fillRect({x1, yPoutre(j), x2, yPoutre(j) + 2});
    }
    for (int a = g.Premier; a <= g.Dernier; ++a) {
        const cAccord& b = *c.Cellule->Accord(a);
        if (b.Etat != AccordNotes || hampes.Hampes[static_cast<size_t>(a - 1)].SensHampe == 0 || b.Duree <= 0) continue;
        const int x = c.X(a) + decale;
        // Beam levels follow the duration value, capped at 4.
        const int niveaux = std::min<int>(b.Duree, 4);
        const int nPoutres = poutres.Poutres[static_cast<size_t>(a - 1)];
        const int cote = poutres.CotePoutre[static_cast<size_t>(a - 1)];
        // A beat with no beam to the next gets a flag, except the group's last beat with
        // CotePoutre other than 2, which gets short beams.
        if (nPoutres == 0 && (a != g.Dernier || cote == 2)) {
            const int y = haut ? YPosition(yBase, g.Haute) - 21 - 3 * niveaux : YPosition(yBase, g.Basse) + 21 + 3 * niveaux;
            canvas.drawSymbol(Drapeau(haut, niveaux), x, y, TailleTete, couleur);
            continue;
        }
        // Short 6-pixel beams, one per level, go right of the stem when CotePoutre is 2, otherwise
        // left.
        const int x1 = cote == 2 ? x : x - 6;
        for (int j = 1; j <= niveaux; ++j) canvas.fillRect({x1, yPoutre(j), x1 + 6, yPoutre(j) + 2});
    }
}

void cDessinPartition::DessinerSecondeVoix(Canvas& canvas, const CelluleDessinee& c, int accord, bool hautPrincipal,
                                           Colour couleur) const {
    const cAccord& b = *c.Cellule->Accord(accord);
    const int x = c.X(accord);
    for (const EntreeNotation& e : (*notation_)[static_cast<size_t>(accord - 1)].Entrees) {
        const cNote& n = *b.Note(e.CordeNote);
        const int duree = DureeEcrite(b, n);
        // Only notes held longer than their beat get the second stem, and a note of whole-note
        // duration or longer gets none.
        if (!PlusLongue(b, n) || duree <= DureeRonde) continue;
        const int niveaux = std::min(duree, 4);
        const int y = Y(c, e.PosNote);
        // The held note's stem goes the other way from the main voice's, with the flag at its end
        // placed as the main voice's flags are.
        if (hautPrincipal) {
            // With the main voice up, the held note's stem runs 22 pixels down at x - 6; with it
            // down, 24 pixels up at x.
            Colonne(canvas, x - 6, y + 4, y + 26);
            if (niveaux > 0)
                canvas.drawSymbol(Drapeau(false, niveaux), x - 6, y + 21 + 3 * niveaux, TailleTete, couleur);
        } else {
            Colonne(canvas, x, y + 1, y - 23);
            if (niveaux > 0)
                canvas.drawSymbol(Drapeau(true, niveaux), x, y - 21 - 3 * niveaux, TailleTete, couleur);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Tuplets at the stems' ends

void cDessinPartition::DessinerTupletsPortee(Canvas& canvas, const CelluleDessinee& c) const {
    const Colour couleur = CouleurCellule(c, Param().ColRythm);
    canvas.setFont(Font{"Small Fonts", 6, false, false, couleur});
    canvas.setPen({couleur, 1, PenStyle::Solid});
    const int n = c.Cellule->NbAccords();
    for (int a = 1; a <= n; ++a) {
        const cAccord& b = *c.Cellule->Accord(a);
        const HampeAccord& h = c.Disposition->Hampes.Hampes[static_cast<size_t>(a - 1)];
        // Beats with no tuplet, no notes or no stem are skipped.
        if (b.Triolet <= 1 || b.Etat != AccordNotes || h.SensHampe == 0) continue;
        const PlaceTuplet& t = c.Disposition->Tuplets[static_cast<size_t>(a - 1)];
        const std::string nombre = std::to_string(b.Triolet);
        const Size s = canvas.textSize(nombre);
        const bool haut = h.SensHampe == 1;
        // A tuplet the cell does not hold entirely gets only its number at each stem's end.
        if (!t.TupletComplet) {
            const int x = haut ? c.X(a) - 1 : c.X(a) - 7;
            canvas.drawText({x - s.width / 2, haut ? h.YHampe - 10 : h.YHampe}, nombre);
            continue;
        }
        // A whole tuplet is drawn once, at its last beat: a triplet whose third beat is beat 5
        // spans beats 3 to 5.
        if (t.RangTuplet % t.TailleTuplet != 0 || a < t.TailleTuplet) continue;
        const int decale = haut ? -1 : -7;
        const int x1 = c.X(a - t.TailleTuplet + 1) + decale;
        const int x2 = c.X(a) + decale;
        const int sens = haut ? -1 : 1;
        const int pres = h.YHampe + sens * 3;
        const int loin = h.YHampe + sens * 6;
        const std::array<Point, 4> crochet{{{x1, pres}, {x1, loin}, {x2, loin}, {x2, pres}}};
        canvas.polyline(crochet);
        const int y = haut ? loin - 11 : loin - s.height / 2;
        const std::string texte = " " + nombre + " ";
        const Size st = canvas.textSize(texte);
        const Point coin{(x1 + x2) / 2 - st.width / 2, y};
        // The number, padded with spaces, sits on a background-coloured box that breaks the
        // bracket's line around it.
        canvas.setBrush({CouleurReglage(Param().ColBackG), BrushStyle::Solid});
        canvas.fillRect({coin.x, coin.y, coin.x + st.width, coin.y + st.height});
        canvas.drawText(coin, texte);
    }
}

}  // namespace tablo
