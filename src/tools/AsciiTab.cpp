/*
 * Converts between one track of a song and plain-text tablature. For export, Exporteur renders
 * each measure as a Systeme, one text line above one line per string, and appends measures to the
 * current system until the width would be exceeded, then emits it. Entete can put title, author,
 * track name and instructions above. For import, LignesImport splits the text into lines, Blocs
 * groups runs of tablature-like lines, and Importeur reads each block column by column: bars end
 * measures, digit columns become beats, and the song grows when needed.
 */
#include "tools/AsciiTab.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>

#include "model/Partition.h"
#include "model/Text.h"

namespace tablo {

namespace {

// ------------------------------------------------------------------------------------- export

// Lines are built as code-page bytes, one byte a column, and become UTF-8 only when finished,
// so that an accented title still takes one column a letter.
using Lignes = std::vector<std::string>;

// Writes `texte` into `ligne` from column `colonne` (counted from 1), growing the line with
// `remplissage` as needed.
void Ecrire(std::string& ligne, int colonne, std::string_view texte, char remplissage) {
    // A column below 1 writes nothing. Example: writing "12" at column 4 of "--" first pads the
    // line to "-----", which then becomes "---12".
    if (colonne < 1) return;
    const size_t debut = static_cast<size_t>(colonne - 1);
    if (ligne.size() < debut + texte.size()) ligne.resize(debut + texte.size(), remplissage);
    ligne.replace(debut, texte.size(), texte);
}

std::string_view NomNoteOuverte(int hauteur) {
    static constexpr std::array<std::string_view, 12> noms = {"C", "C#", "D", "D#", "E", "F",
                                                               "F#", "G", "G#", "A", "A#", "B"};
    // The double modulo maps negative pitches into 0..11 as well, so -1 gives index 11, "B".
    return noms[static_cast<size_t>(((hauteur % 12) + 12) % 12)];
}

// The two string lines (1-based) that carry the repeat dots, or none.
std::array<int, 2> LignesPoints(int nbCordes) {
    // Only 4, 5 and 6 strings get dots; the zeros mark none, which callers test through points[0]
    // > 0 or l > 0.
    switch (nbCordes) {
    case 4: return {2, 3};
    case 5: return {2, 4};
    case 6: return {3, 4};
    default: return {0, 0};
    }
}

// Columns left after a beat's widest note text; longer values get more room. Duree -1 gives 8 (12
// when dotted), a value above 1 gives 1, and below -2 gives 16.
int Espacement(const cAccord& b) {
    switch (b.Duree) {
    case -2: return 16;
    case -1: return b.Pointe ? 12 : 8;
    case 0: return b.Pointe ? 6 : 4;
    case 1: return b.Pointe ? 3 : 2;
    default: return b.Duree < -2 ? 16 : 1;
    }
}

// The letter after a note; the last that applies wins, in the order the readers of such text expect.
char Marqueur(const cAccord& b, const cNote& n) {
    // Tap or slap comes from the beat, and any matching note effect overrides it; a hammer-on note
    // with vibrato gets '~'. Zero means no letter, and Temps then appends nothing.
    char m = 0;
    if (b.Effets && b.Effets->TapSlapPop == 1) m = 't';
    if (b.Effets && b.Effets->TapSlapPop == 2) m = 's';
    if (n.Effets) {
        const cEffets_Note& e = *n.Effets;
        if (e.HOPO) m = 'h';
        if (e.Slide != 0) m = '/';
        if (e.Bend && (e.Bend->Genre == 1 || e.Bend->Genre == 3 || e.Bend->Genre == 4)) m = 'b';
        if (e.Bend && (e.Bend->Genre == 2 || e.Bend->Genre == 5)) m = 'r';
        if (e.Vibrato) m = '~';
    }
    return m;
}

std::string TexteNote(const cNote& n) {
    // Note kinds other than normal and dead give empty text, which Temps skips, so their string
    // keeps its dashes.
    if (n.Genre == NoteMorte) return "x";
    if (n.Genre == NoteNormale) return std::to_string(n.Frette);
    return {};
}

// A system: the text line on top, then one line per string.
struct Systeme {
    // lignes[0] is the text line and lignes[1..nbCordes] the strings, top string first.
    Lignes lignes;
    int largeur = 0;  // columns used

    explicit Systeme(int nbCordes) : lignes(static_cast<size_t>(nbCordes + 1)) {}
    int NbCordes() const { return static_cast<int>(lignes.size()) - 1; }
    // How many "|" stand at the end of the used width on every string line.
    int BarresFinales() const {
        // Counts at most two closing bars. A measure ending a repeat ends in "*||" and gives 2; a
        // plain measure ends in one bar and gives 1. Rendre uses the count so a following repeat
        // start tops the bars up to two rather than adding a third.
        int n = 0;
        while (n < largeur && n < 2) {
            const size_t i = static_cast<size_t>(largeur - 1 - n);
            for (int l = 1; l <= NbCordes(); ++l)
                if (lignes[static_cast<size_t>(l)].size() <= i || lignes[static_cast<size_t>(l)][i] != '|') return n;
            ++n;
        }
        return n;
    }
};

class Exporteur {
public:
    // The track must exist (ExporterASCII checks it), and its string count is clamped to
    // 1..MaxCordes.
    Exporteur(const cPartition& song, int piste, int largeur, int premiere, int derniere)
        : song_(song), piste_(piste), largeur_(largeur), premiere_(premiere), derniere_(derniere),
          nbCordes_(std::clamp(song.Piste(piste)->NbCordes, 1, MaxCordes)) {}

    // Each measure is rendered against the current system's closing bars. When it does not fit, it
    // is rendered again with no bars before it, because it now opens a fresh line.
    Lignes Systemes() {
        Systeme courant(nbCordes_);
        for (int m = premiere_; m <= derniere_; ++m) {
            Systeme mesure = Rendre(m, courant.BarresFinales());
            // An empty system takes the measure even when it is wider than the whole width; Copier
            // then cuts it at largeur_.
            if (courant.largeur > 0 && courant.largeur + mesure.largeur > largeur_) {
                Emettre(courant);
                courant = Systeme(nbCordes_);
                mesure = Rendre(m, 0);
            }
            Copier(mesure, courant);
        }
        Emettre(courant);
        return std::move(sortie_);
    }

private:
    // Layout from column 1: string names on the first measure, opening bars, repeat dots, a
    // two-column gap, the beats, then the repeat end and closing bar. Example on 6 strings with
    // one-letter names: names at column 1, bars at 2 and 3, and the first beat at column 6, giving
    // "E||--5".
    Systeme Rendre(int m, int barresAvant) const {
        Systeme s(nbCordes_);
        const cMesure& h = *song_.Mesure(m);
        const std::array<int, 2> points = LignesPoints(nbCordes_);
        int p = 1;
        if (m == premiere_) p = NomsCordes(s);
        if (m == premiere_ || h.RenvDeb) {
            // Bars are added until two stand, so the first measure gets "||" and a repeat start
            // after a single closing bar adds one.
            for (int k = barresAvant; k < 2; ++k, ++p) BarreVerticale(s, p);
            if (h.RenvDeb && points[0] > 0) {
                for (int l : points) Ecrire(s.lignes[static_cast<size_t>(l)], p, "*", '-');
                ++p;
            }
        }
        // Two dash columns before the first beat.
        p += 2;
        if (const cMesurePiste* cell = song_.Cellule(m, piste_))
            for (const cAccord& b : cell->Accords) p = Temps(s, b, p);
        int q = p;
        if (h.RenvFin > 0) {
            // Only counts above 1 are shown: one digit sits at p+1 and two at p, so "3x" or "12x"
            // ends at column p+2 of the text line. Dots go on the string lines at p, then a bar at
            // p+1 and the closing bar at p+2.
            if (h.RenvFin > 1) {
                const std::string n = std::to_string(h.RenvFin);
                Ecrire(s.lignes[0], n.size() >= 2 ? p : p + 1, n.substr(0, 2), ' ');
                Ecrire(s.lignes[0], p + 2, "x", ' ');
            }
            for (int l : points)
                if (l > 0) Ecrire(s.lignes[static_cast<size_t>(l)], p, "*", '-');
            BarreVerticale(s, p + 1);
            q = p + 2;
        }
        BarreVerticale(s, q);
        // The last measure gets a second closing bar unless it ends a repeat, whose "*||" already
        // closes it.
        if (m == derniere_ && h.RenvFin <= 0) BarreVerticale(s, ++q);
        s.largeur = q;
        // Every line is padded or cut to q, with blanks on the text line and dashes on the
        // strings, so a chord name running past q is cut.
        for (std::string& l : s.lignes) l.resize(static_cast<size_t>(q), &l == &s.lignes[0] ? ' ' : '-');
        return s;
    }

    // The open strings' note names; returns the column after them.
    int NomsCordes(Systeme& s) const {
        // Names are padded to the longest: one "C#" makes every name two wide, so "E" becomes "E "
        // and the method returns 3.
        const cPiste& t = *song_.Piste(piste_);
        size_t largeur = 1;
        for (int l = 1; l <= nbCordes_; ++l) largeur = std::max(largeur, NomNoteOuverte(t.Accordage[l]).size());
        for (int l = 1; l <= nbCordes_; ++l) {
            std::string nom(NomNoteOuverte(t.Accordage[l]));
            nom.resize(largeur, ' ');
            Ecrire(s.lignes[static_cast<size_t>(l)], 1, nom, '-');
        }
        return static_cast<int>(largeur) + 1;
    }

    void BarreVerticale(Systeme& s, int colonne) const {
        for (int l = 1; l <= nbCordes_; ++l) Ecrire(s.lignes[static_cast<size_t>(l)], colonne, "|", '-');
    }

    // Writes one beat at column p; returns the column of the next beat.
    int Temps(Systeme& s, const cAccord& b, int p) const {
        // Beats that are not AccordNotes write no notes but still advance by their spacing. The
        // effect letter is not counted in texteMax and uses one of the spacing columns, which is
        // always at least 1.
        if (b.Diagramme) Ecrire(s.lignes[0], p, b.Diagramme->Nom(), ' ');
        size_t texteMax = 0;
        if (b.Etat == AccordNotes) {
            for (int l = 1; l <= nbCordes_; ++l) {
                const cNote* n = b.Note(l);
                if (!n) continue;
                std::string texte = TexteNote(*n);
                if (texte.empty()) continue;
                texteMax = std::max(texteMax, texte.size());
                if (const char m = Marqueur(b, *n)) texte += m;
                Ecrire(s.lignes[static_cast<size_t>(l)], p, texte, '-');
            }
        }
        // Frets "12" and "3h" in an undotted beat of Duree 0 give texteMax 2, so the next beat
        // starts at p + 6.
        return p + static_cast<int>(texteMax) + Espacement(b);
    }

    // Each line is first padded to the system's width, so a line shorter than the others still
    // receives the measure at the same column. Lines and width are then capped at largeur_.
    void Copier(const Systeme& mesure, Systeme& courant) const {
        for (size_t l = 0; l < mesure.lignes.size(); ++l) {
            std::string& dest = courant.lignes[l];
            dest.resize(static_cast<size_t>(courant.largeur), l == 0 ? ' ' : '-');
            dest += mesure.lignes[l];
            if (dest.size() > static_cast<size_t>(largeur_)) dest.resize(static_cast<size_t>(largeur_));
        }
        courant.largeur = std::min(largeur_, courant.largeur + mesure.largeur);
    }

    void Emettre(const Systeme& s) {
        // A system with no columns emits nothing; every emitted system is followed by two blank
        // lines.
        if (s.largeur == 0) return;
        for (size_t l = 0; l < s.lignes.size(); ++l) {
            std::string ligne = s.lignes[l].substr(0, static_cast<size_t>(s.largeur));
            // The text line is mostly blank: trailing blanks help nobody who pastes it.
            if (l == 0) ligne.erase(ligne.find_last_not_of(' ') + 1);
            sortie_.push_back(Cp1252VersUtf8(ligne));
        }
        sortie_.emplace_back();
        sortie_.emplace_back();
    }

    const cPartition& song_;
    int piste_;
    int largeur_;
    int premiere_, derniere_;
    int nbCordes_;
    Lignes sortie_;
};

// A text placed in a line of `largeur` blanks from column `colonne` (from 1), cut at `largeur`.
std::string Placer(const std::string& texte, int colonne, int largeur) {
    // Code-page text counts one byte a column; a column below 1 writes from column 1.
    std::string ligne(static_cast<size_t>(largeur), ' ');
    Ecrire(ligne, std::max(1, colonne), texte, ' ');
    ligne.resize(static_cast<size_t>(largeur));
    return Cp1252VersUtf8(ligne);
}

Lignes Entete(const cPartition& song, int piste, int largeur) {
    Lignes l;
    const cInformations& info = song.Informations;
    if (!info.Title.empty()) {
        // Centring example: width 80 and a 10-byte title give (80 - 10) / 2 - 1 = 34, so the title
        // starts at column 35.
        const double debut = (largeur - static_cast<double>(info.Title.size())) / 2 - 1;
        l.push_back(Placer(info.Title, static_cast<int>(std::nearbyint(debut)) + 1, largeur));
        l.emplace_back();
        l.emplace_back();
    }
    // Right-aligned so the last byte lands in column largeur; an author longer than the width
    // starts at column 1 and is cut.
    if (!info.Author.empty()) l.push_back(Placer(info.Author, largeur - static_cast<int>(info.Author.size()) + 1, largeur));
    const cPiste& t = *song.Piste(piste);
    std::string nom = t.Nom;
    if (t.Capo > 0) nom += " (Capo " + std::to_string(t.Capo) + ")";
    if (!nom.empty()) l.push_back(Cp1252VersUtf8(nom));
    if (!info.Instructions.empty()) l.push_back(Cp1252VersUtf8(info.Instructions));
    // Three blank lines follow only when author or instructions are present; the title already has
    // two of its own.
    if (!info.Author.empty() || !info.Instructions.empty()) l.insert(l.end(), 3, std::string());
    return l;
}

// ------------------------------------------------------------------------------------- import

constexpr int MaxAccordsImport = 32;  // beats a cell receives before the import moves on
constexpr int LargeurTabulation = 8;

// Five dashes, or two dashes with a bar, mark a line as tablature: "e|-0-|" counts and "-- | --"
// counts, but "x-y" does not.
bool LigneTablature(const std::string& ligne) {
    const auto tirets = std::count(ligne.begin(), ligne.end(), '-');
    return tirets >= 5 || (tirets >= 2 && ligne.find('|') != std::string::npos);
}

struct Bloc {
    int premiereLigne = 0;  // from 1
    std::vector<const std::string*> lignes;
    size_t longueur = 0;    // of its longest line
};

// Consecutive tablature lines form one block, and any other line ends it. premiereLigne is the
// block's 1-based line in the text, used to report a faulty block.
std::vector<Bloc> Blocs(const std::vector<std::string>& lignes) {
    std::vector<Bloc> blocs;
    bool dansBloc = false;
    for (size_t i = 0; i < lignes.size(); ++i) {
        if (!LigneTablature(lignes[i])) {
            dansBloc = false;
            continue;
        }
        if (!dansBloc) blocs.push_back(Bloc{static_cast<int>(i + 1), {}, 0});
        dansBloc = true;
        blocs.back().lignes.push_back(&lignes[i]);
        blocs.back().longueur = std::max(blocs.back().longueur, lignes[i].size());
    }
    return blocs;
}

bool Chiffre(char c) { return c >= '0' && c <= '9'; }

class Importeur {
public:
    Importeur(cPartition& song, int piste, const OptionsImportASCII& options)
        : song_(song), piste_(piste), options_(options), nbCordes_(song.Piste(piste)->NbCordes) {}

    // False when the song could not grow to hold the block.
    bool Lire(const Bloc& bloc) {
        // A column that is '|' on every line closes the measure only when it holds a note. So
        // "||", a leading bar or a bar just after a block start make no empty measure. The next
        // note column then moves on to the next measure.
        for (size_t c = 0; c < bloc.longueur; ++c) {
            if (Barre(bloc, c)) {
                if (noteDansMesure_) {
                    FixerDureeVariable(c);
                    mesureSuivante_ = true;
                    noteDansMesure_ = false;
                }
                continue;
            }
            if (!ColonneDeNotes(bloc, c)) continue;
            if (!NouveauTemps(c)) return false;
            // One two-digit fret skips column c+1 for every string, not just its own.
            if (Notes(bloc, c)) ++c;  // a two-digit fret takes the next column too
        }
        // A new block starts its columns again: the last beat's gap ends with this block.
        FixerDureeVariable(bloc.longueur);
        return true;
    }

    void Terminer() {
        // Totals the measure the import ended in, as AllerMesureSuivante did for the earlier ones.
        if (song_.Cellule(mesure_, piste_)) song_.CalculerDureeTotale(mesure_, piste_);
    }

private:
    // Columns past a short line read as blank, so that line neither completes a bar nor holds a
    // note.
    static char A(const std::string& ligne, size_t c) { return c < ligne.size() ? ligne[c] : ' '; }

    static bool Barre(const Bloc& bloc, size_t c) {
        return std::all_of(bloc.lignes.begin(), bloc.lignes.end(), [c](const std::string* l) { return A(*l, c) == '|'; });
    }

    static bool ColonneDeNotes(const Bloc& bloc, size_t c) {
        return std::any_of(bloc.lignes.begin(), bloc.lignes.end(), [c](const std::string* l) {
            const char x = A(*l, c);
            return Chiffre(x) || x == 'x';
        });
    }

    // The beat that ends at column `fin` gets its duration from the gap before it.
    void FixerDureeVariable(size_t fin) {
        // Only in variable mode with an open beat. The gap is the number of columns between the
        // beat's start and the next event. Fewer than the tirets setting gives Duree 1, exactly
        // that many gives 0, and more gives -1. Example with tirets 2: "3--5" gives a gap of 2 and
        // Duree 0, while "3-5" gives Duree 1. The second digit of a fret counts in the gap.
        if (options_.durees != DureesImport::Variable || debutTemps_ < 0) return;
        const long ecart = static_cast<long>(fin) - debutTemps_ - 1;
        const int d = std::clamp(options_.tirets, 1, 8);
        // debutTemps_ is reset, so a second call before the next beat does nothing.
        DonnerDuree(ecart < d ? 1 : ecart == d ? 0 : -1);
        debutTemps_ = -1;
    }

    void DonnerDuree(int duree) {
        // When the cell has no such beat nothing is set; otherwise the beat is made undotted and
        // not a triplet before its durations are recomputed.
        cAccord* b = song_.EditerCellule(mesure_, piste_)->Accord(temps_);
        if (!b) return;
        b->Duree = static_cast<std::int8_t>(duree);
        b->Pointe = false;
        b->Triolet = 1;
        b->CalculerDuree();
        b->AppliquerDureeAuxNotes();
    }

    // Totals the finished measure. At the song's last measure, a fresh one is inserted after it,
    // and false is returned when insertion fails.
    bool AllerMesureSuivante() {
        song_.CalculerDureeTotale(mesure_, piste_);
        if (mesure_ == song_.NbMesures()) {
            cMesure* h = song_.InsererMesureApres(song_.DerniereMesure());
            if (!h) return false;
            song_.ReinitialiserMesure(h);
        }
        ++mesure_;
        temps_ = 0;
        mesureSuivante_ = false;
        return true;
    }

    // Takes the beat that starts at column c.
    bool NouveauTemps(size_t c) {
        // The previous beat's duration must be fixed first, while mesure_ and temps_ still point
        // at it; after a measure change they would name the new beat.
        FixerDureeVariable(c);
        if (mesureSuivante_ && !AllerMesureSuivante()) return false;
        cMesurePiste* cell = song_.EditerCellule(mesure_, piste_);
        // The first beat of a cell (temps_ 0) inserts nothing and takes beat 1; later beats are
        // inserted after the current one.
        if (temps_ > 0 && !cell->InsererAccordApres(temps_)) return false;
        ++temps_;
        // A 33rd note column in one measure removes the beat just inserted and starts the next
        // measure with it as beat 1.
        if (cell->NbAccords() > MaxAccordsImport) {
            cell->SupprimerAccord(temps_);
            if (!AllerMesureSuivante()) return false;
            temps_ = 1;
        }
        song_.InitialiserAccordVide(mesure_, piste_, temps_);
        switch (options_.durees) {
        case DureesImport::Variable: break;
        case DureesImport::Blanches: DonnerDuree(-1); break;
        case DureesImport::Noires: DonnerDuree(0); break;
        case DureesImport::Croches: DonnerDuree(1); break;
        case DureesImport::DoublesCroches: DonnerDuree(2); break;
        }
        // Marks where this beat starts, so the next gap or bar can set its duration.
        debutTemps_ = static_cast<long>(c);
        noteDansMesure_ = true;
        return true;
    }

    // Reads the notes of column c into the current beat; true when a two-digit fret was read.
    bool Notes(const Bloc& bloc, size_t c) {
        cAccord* b = song_.EditerCellule(mesure_, piste_)->Accord(temps_);
        bool deuxChiffres = false;
        // Block line i is string i+1, top line first, and lines beyond the track's string count
        // are ignored.
        for (size_t i = 0; i < bloc.lignes.size() && static_cast<int>(i) < nbCordes_; ++i) {
            const std::string& ligne = *bloc.lignes[i];
            cNote* n = b->Note(static_cast<int>(i + 1));
            const char x = A(ligne, c);
            if (!n || !(Chiffre(x) || x == 'x')) continue;
            size_t apres = c + 1;
            if (x == 'x') {
                n->Genre = NoteMorte;
            } else {
                int frette = x - '0';
                if (Chiffre(A(ligne, c + 1))) {
                    frette = 10 * frette + (A(ligne, c + 1) - '0');
                    deuxChiffres = true;
                    ++apres;
                }
                n->Genre = NoteNormale;
                n->Frette = static_cast<std::int8_t>(frette);
            }
            // The effect letter is read after the whole fret, so "12b" bends a fret of 12.
            Effet(*b, *n, A(ligne, apres));
        }
        b->Etat = AccordNotes;
        return deuxChiffres;
    }

    // Both 'h' and 'p' set HOPO, and both '/' and '\\' set Slide 1; export writes them back as 'h'
    // and '/'. 'b' bends up and holds; 'r' bends up and then returns to 0.
    static void Effet(cAccord& b, cNote& n, char c) {
        switch (c) {
        case '~': n.EffetsCrees().Vibrato = true; break;
        case 'h':
        case 'p': n.EffetsCrees().HOPO = true; break;
        case '/':
        case '\\': n.EffetsCrees().Slide = 1; break;
        case 'b': Bend(n, 1, {0, 0, 30, 100, 60, 100}); break;
        case 'r': Bend(n, 2, {0, 0, 15, 100, 30, 100, 45, 0, 60, 0}); break;
        case 't': b.EffetsCrees().TapSlapPop = 1; break;
        case 's': b.EffetsCrees().TapSlapPop = 2; break;
        default: break;
        }
    }

    // `points` holds (position, value) pairs.
    static void Bend(cNote& n, int genre, std::initializer_list<int> points) {
        cEffet_Bend& bend = n.EffetsCrees().Bend.emplace();
        bend.Genre = static_cast<std::int8_t>(genre);
        bend.Valeur = 100;
        // Values are read two at a time as position and value, and a lone trailing value is
        // ignored.
        for (auto p = points.begin(); p + 1 < points.end(); p += 2) bend.Points.push_back(cEffet_Forme{p[0], p[1], 0});
    }

    cPartition& song_;
    int piste_;
    OptionsImportASCII options_;
    int nbCordes_;
    int mesure_ = 1;
    int temps_ = 0;              // the current beat's place in its cell; 0 before the first
    long debutTemps_ = -1;       // column of the beat whose duration the next gap sets
    bool noteDansMesure_ = false;
    bool mesureSuivante_ = false;  // a bar closed the measure: the next note starts the next one
};

// Appends one character for each UTF-8 sequence (or stray byte), tabs expanded.
void AjouterLigne(std::vector<std::string>& lignes, std::string_view brute) {
    // A trailing carriage return is dropped, so CRLF text reads like LF text.
    if (!brute.empty() && brute.back() == '\r') brute.remove_suffix(1);
    std::string ligne;
    ligne.reserve(brute.size());
    for (const char c : brute) {
        const auto u = static_cast<unsigned char>(c);
        // A tab pads to the next multiple of 8, so three characters then a tab reach column 8.
        // Each multibyte UTF-8 character becomes one '?', which keeps columns aligned with what an
        // editor shows.
        if (c == '\t') ligne.resize((ligne.size() / LargeurTabulation + 1) * LargeurTabulation, ' ');
        else if (u >= 0x80 && u < 0xC0) continue;  // inside a character already counted
        else ligne += u >= 0xC0 ? '?' : c;
    }
    lignes.push_back(std::move(ligne));
}

}  // namespace

// Empty or non-numeric input (including a leading blank) gives the default, and an out-of-range
// number gives the maximum. Trailing text is ignored, so "80abc" gives 80, and other values are
// clamped.
int BornerColonnesASCII(std::string_view saisie) {
    int n = 0;
    const auto [fin, erreur] = std::from_chars(saisie.data(), saisie.data() + saisie.size(), n);
    if (saisie.empty() || erreur == std::errc::invalid_argument) return ColonnesASCIIDefaut;
    if (erreur == std::errc::result_out_of_range) return ColonnesASCIIMax;
    return std::clamp(n, ColonnesASCIIMin, ColonnesASCIIMax);
}

std::vector<std::string> ExporterASCII(const cPartition& song, int piste, int largeur, bool entete, int premiere,
                                       int derniere) {
    // A last measure of 0 or beyond the song means up to the end, and a first measure below 1
    // means 1. A missing track or an inverted range gives no lines.
    if (derniere <= 0 || derniere > song.NbMesures()) derniere = song.NbMesures();
    premiere = std::max(premiere, 1);
    if (!song.Piste(piste) || premiere > derniere) return {};
    largeur = std::clamp(largeur, ColonnesASCIIMin, ColonnesASCIIMax);
    Lignes lignes = entete ? Entete(song, piste, largeur) : Lignes{};
    Lignes systemes = Exporteur(song, piste, largeur, premiere, derniere).Systemes();
    lignes.insert(lignes.end(), std::make_move_iterator(systemes.begin()), std::make_move_iterator(systemes.end()));
    return lignes;
}

std::string TexteASCII(const std::vector<std::string>& lignes) {
    std::string texte;
    // Every line, the last included, ends with a newline.
    for (const std::string& l : lignes) texte += l + "\n";
    return texte;
}

std::vector<std::string> LignesImport(std::string_view texte) {
    // A leading UTF-8 byte-order mark is skipped.
    if (texte.starts_with("\xEF\xBB\xBF")) texte.remove_prefix(3);
    std::vector<std::string> lignes;
    // The loop stops when nothing is left, so "a\nb\n" gives two lines, not three, and empty text
    // gives none.
    while (!texte.empty()) {
        const size_t fin = texte.find('\n');
        AjouterLigne(lignes, texte.substr(0, fin));
        if (fin == std::string_view::npos) break;
        texte.remove_prefix(fin + 1);
    }
    return lignes;
}

ResultatImportASCII ImporterASCII(cPartition& song, int piste, std::string_view texte,
                                  const OptionsImportASCII& options) {
    ResultatImportASCII r;
    const cPiste* t = song.Piste(piste);
    if (!t || song.NbMesures() == 0) return r;
    const std::vector<std::string> lignes = LignesImport(texte);
    const std::vector<Bloc> blocs = Blocs(lignes);
    if (blocs.empty()) {
        r.issue = ResultatImportASCII::Issue::RienTrouve;
        return r;
    }
    // A block of the wrong shape stops the import there, and what came before it is kept; when it
    // is the first block, nothing at all is read and the track stays as it was.
    const auto fautif = std::find_if(blocs.begin(), blocs.end(),
                                     [&](const Bloc& b) { return static_cast<int>(b.lignes.size()) != t->NbCordes; });
    if (fautif != blocs.end()) {
        r.issue = ResultatImportASCII::Issue::MauvaisNbLignes;
        r.ligneFautive = fautif->premiereLigne;
    }
    // Reached with nothing changed when the first block is faulty; r then carries only the issue
    // and its line.
    if (fautif == blocs.begin()) return r;

    // From here the track is reset and its cursor moved to measure 1, so a later failure still
    // leaves it changed.
    song.ReinitialiserPiste(song.Piste(piste), true);
    song.Curseur = PositionCurseur{1, piste, 1, 1};
    r.pisteModifiee = true;
    Importeur importeur(song, piste, options);
    // Blocks are read up to the faulty one. A failure to grow the song stops the loop but keeps
    // what was read, and Terminer still totals the last measure.
    for (auto b = blocs.begin(); b != fautif; ++b) {
        if (!importeur.Lire(*b)) {
            r.issue = ResultatImportASCII::Issue::TropDeMesures;
            break;
        }
        ++r.blocsLus;
    }
    importeur.Terminer();
    return r;
}

int LignesPremierBloc(std::string_view texte) {
    const std::vector<std::string> lignes = LignesImport(texte);
    const std::vector<Bloc> blocs = Blocs(lignes);
    // ImporterASCII needs every block to have this many lines, equal to the track's string count.
    return blocs.empty() ? 0 : static_cast<int>(blocs.front().lignes.size());
}

void AccorderPisteStandard(cPartition& song, int piste, int nbCordes) {
    cPiste* t = song.Piste(piste);
    if (!t) return;
    t->NbCordes = std::clamp(nbCordes, 1, MaxCordes);
    switch (t->NbCordes) {
    // The string count is clamped first, and counts other than 4, 5 and 7 take the standard
    // tuning; the track is reset afterwards.
    case 4: t->Accordage.v = {43, 38, 33, 28, -1, -1, -1}; break;
    case 5: t->Accordage.v = {43, 38, 33, 28, 23, -1, -1}; break;
    case 7: t->Accordage.v = {64, 59, 55, 50, 45, 40, 35}; break;
    default: t->Accordage = cPiste::AccordageStandard(); break;
    }
    song.ReinitialiserPiste(t, true);
}

// With a song path, the result is a ".tab" beside it: "Tune.TX4" gives "tune.tab". Without one, it
// is the title plus ".tab", or empty when both are empty.
std::string NomExportASCII(const std::string& cheminPartition, const std::string& titreUtf8) {
    if (!cheminPartition.empty()) {
        std::filesystem::path p(cheminPartition);
        std::string nom = p.filename().string();
        // The whole file name is lowercased, not just its extension.
        std::transform(nom.begin(), nom.end(), nom.begin(), [](unsigned char c) { return std::tolower(c); });
        // Only a real extension goes: "My.Song" keeps its dot, ".tx4" and ".txp" go.
        const std::string ext = std::filesystem::path(nom).extension().string();
        const bool vraie = ext.size() >= 2 && ext.size() <= 5 &&
                           std::all_of(ext.begin() + 1, ext.end(), [](unsigned char c) { return std::isalnum(c); });
        // An extension of one to four letters or digits after the dot is removed; anything else
        // stays in the name.
        if (vraie) nom.resize(nom.size() - ext.size());
        return (p.parent_path() / (nom + ".tab")).string();
    }
    // The title is used as given, with no folder and no lowercasing.
    if (titreUtf8.empty()) return {};
    return titreUtf8 + ".tab";
}

}  // namespace tablo
