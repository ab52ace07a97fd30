/*
 * Reads the "Scales" section of a scale file into named lists of 1-based semitone offsets, turns a
 * scale on a root into spelled notes with interval labels and steps, and maps those notes to
 * fretboard places, keyboard keys and pitches. Offsets count the root as 1, so each pitch-class
 * conversion subtracts one (racine + d - 1) and DansGamme adds it back. ChercherGammes collects
 * the played pitch classes once, then tests every root against every proposable scale, counting
 * the notes that fall outside. A ResultatGamme holds an index into the scale list, so
 * TexteResultat must be given the same list the search used.
 */
#include "tools/Scales.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "config/IniFile.h"
#include "model/Partition.h"
#include "model/Text.h"
#include "tools/Chord.h"

namespace tablo {

namespace {

// Works for negatives too: -1 gives (-1 + 12) % 12 = 11.
int ClasseDe(int n) { return ((n % 12) + 12) % 12; }

// Offsets "1,3,5": numbers 1..12, strictly ascending, at most 12; empty when any part is wrong.
std::vector<int> LireDecalages(std::string_view texte) {
    std::vector<int> v;
    while (true) {
        const size_t virgule = texte.find(',');
        // Blanks around each part are trimmed, so "1, 3 ,5" reads as 1, 3, 5.
        const std::string_view part = TrimBlanks(texte.substr(0, virgule));
        int d = 0;
        const auto [fin, erreur] = std::from_chars(part.data(), part.data() + part.size(), d);
        // The whole part must be a number: "3x", or the empty part left by ",," or a trailing
        // comma, rejects the entire list.
        if (part.empty() || erreur != std::errc{} || fin != part.data() + part.size()) return {};
        // A repeated or falling offset, as in "1,3,3" or "1,5,3", also empties the list.
        if (d < 1 || d > 12 || (!v.empty() && d <= v.back()) || v.size() == 12) return {};
        v.push_back(d);
        // With no comma left, this part was the last one.
        if (virgule == std::string_view::npos) return v;
        texte.remove_prefix(virgule + 1);
    }
}

// The interval names by semitone offset and letter count, as a guitarist reads them.
struct Etiquette {
    int Decalage;
    // Letters from the root's name to the note's name, counting both, so a root's own letter is 1.
    int Lettres;
    const char* Texte;
};
// One offset can carry two labels depending on spelling: offset 4 is "2+" when the note is two
// letters up (C to D#) and "3m" when it is three (C to Eb). Offsets 2 and 12 are absent because
// Intervalle answers them before the lookup.
constexpr std::array<Etiquette, 20> kEtiquettes = {{
    {1, 1, "T"},   {1, 2, "2-"},  {3, 2, "2M"},  {3, 3, "3-"},  {4, 2, "2+"},  {4, 3, "3m"},  {5, 3, "3M"},
    {5, 4, "4-"},  {6, 3, "3+"},  {6, 4, "4"},   {7, 4, "4+"},  {7, 5, "5-"},  {8, 5, "5"},   {8, 6, "6-"},
    {9, 5, "5+"},  {9, 6, "6m"},  {10, 6, "6M"}, {10, 7, "7-"}, {11, 6, "6+"}, {11, 7, "7m"},
}};

// Only ASCII letters change; the bytes of accented UTF-8 letters are copied unchanged.
std::string Majuscules(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

}  // namespace

std::vector<Gamme> LireGammes(std::string_view texte) {
    const std::string utf8 = TexteFichierEnUtf8(texte);
    std::istringstream lignes(utf8);
    std::vector<Gamme> gammes;
    bool dansSection = false;
    for (std::string ligne; std::getline(lignes, ligne);) {
        // A file with CRLF line ends leaves '\r' on each line, which is removed before trimming.
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        const std::string_view l = TrimBlanks(ligne);
        if (l.starts_with('[')) {
            const size_t fin = l.find(']');
            // Every header changes the state: only a trimmed name of exactly "Scales" turns
            // reading on, and a header with no ']' turns it off.
            dansSection = fin != std::string_view::npos && TrimBlanks(l.substr(1, fin - 1)) == "Scales";
            continue;
        }
        // The "(" test is made on the untrimmed line, so a "(" preceded by blanks does not skip
        // the line; ';' is tested after trimming.
        if (!dansSection || ligne.starts_with('(') || l.starts_with(';')) continue;
        const size_t egal = l.find('=');
        if (egal == std::string_view::npos) continue;
        // The name is the text before the first '='; any later '=' ends up in the offsets, which
        // then fail to parse.
        Gamme g{std::string(TrimBlanks(l.substr(0, egal))), LireDecalages(l.substr(egal + 1))};
        // Dropped entries are not counted, so the indices of later scales move down.
        if (g.Nom.empty() || g.Decalages.empty()) continue;
        gammes.push_back(std::move(g));
    }
    return gammes;
}

std::string CheminGammes(const std::string& base, const std::string& patche) {
    // Any other patch name, the empty one included, selects the English file.
    const char* fichier = patche == "Français" ? "Scales_fra.dat" : "Scales_eng.dat";
    return (std::filesystem::path(base) / "data" / fichier).string();
}

std::vector<Gamme> ChargerGammes(const std::string& chemin) {
    // Binary mode hands the bytes to LireGammes with no newline translation.
    std::ifstream in(chemin, std::ios::binary);
    // A missing file gives the same empty list as a file with no valid entries.
    if (!in) return {};
    const std::string octets((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return LireGammes(octets);
}

std::string Intervalle(int decalage, std::string_view nomRacine, std::string_view nomNote) {
    // Offsets 2 and 12 get fixed labels whatever the spelling.
    if (decalage == 2) return "2m";
    if (decalage == 12) return "7M";
    if (nomRacine.empty() || nomNote.empty()) return {};
    // Letter distance from the first characters: root "G" and note "D" give 'D' - 'G' + 1 = -2,
    // wrapped to 5, and offset 8 with 5 letters is "5".
    int lettres = nomNote.front() - nomRacine.front() + 1;
    if (lettres < 1) lettres += 7;
    for (const Etiquette& e : kEtiquettes)
        if (e.Decalage == decalage && e.Lettres == lettres) return e.Texte;
    // A pairing that is not in the table, such as offset 4 with 4 letters, gets no label.
    return {};
}

std::string Pas(int demiTons) {
    // For 3 semitones, 3 / 2 = 1 and the remainder 1 add "½", giving "1½"; a single semitone gives
    // just "½".
    std::string s = demiTons / 2 > 0 ? std::to_string(demiTons / 2) : std::string();
    if (demiTons % 2) s += "½";
    return s;
}

std::string Degre(int numero) {
    static constexpr std::array<const char*, 12> kRomains = {"I",   "II",   "III", "IV", "V",  "VI",
                                                             "VII", "VIII", "IX",  "X",  "XI", "XII"};
    return numero >= 1 && numero <= 12 ? kRomains[static_cast<size_t>(numero - 1)] : "";
}

std::vector<NoteGamme> NotesGamme(int racine, const Gamme& gamme, bool bemols) {
    // The root is spelled the same way as the notes, so Intervalle compares letters of one
    // spelling.
    const std::string nomRacine(NomNote(racine, !bemols));
    std::vector<NoteGamme> notes;
    for (const int d : gamme.Decalages) {
        NoteGamme n;
        // Root 9 (A) with offset 4: (9 + 3) % 12 = 0, which is C.
        n.Classe = ClasseDe(racine + d - 1);
        n.Decalage = d;
        n.Nom = NomNote(n.Classe, !bemols);
        n.Intervalle = Intervalle(d, nomRacine, n.Nom);
        notes.push_back(std::move(n));
    }
    return notes;
}

std::vector<std::string> PasGamme(const Gamme& gamme) {
    std::vector<std::string> pas;
    // Only the gaps between consecutive notes: offsets 1,3,5 give "1","1", with no step back to
    // the octave.
    for (size_t k = 1; k < gamme.Decalages.size(); ++k) pas.push_back(Pas(gamme.Decalages[k] - gamme.Decalages[k - 1]));
    return pas;
}

bool DansGamme(int racine, const Gamme& gamme, int classe) {
    // The inverse of NotesGamme: class 0 on root 9 gives ClasseDe(-9) + 1 = 4; binary_search
    // relies on the ascending offsets that LireDecalages enforces.
    const int d = ClasseDe(classe - racine) + 1;
    return std::binary_search(gamme.Decalages.begin(), gamme.Decalages.end(), d);
}

std::vector<MarqueGamme> MarquesGamme(const cPiste& piste, const std::vector<NoteGamme>& notes) {
    std::vector<MarqueGamme> marques;
    if (piste.Batterie) return marques;
    for (int corde = 1; corde <= piste.NbCordes; ++corde)
        for (int frette = 0; frette <= FretteMaxManche - piste.Capo; ++frette) {
            // The capo is added so the class is the one that sounds; the stored fret stays counted
            // from the capo.
            const int classe = ClasseDe(piste.Accordage[corde] + piste.Capo + frette);
            for (size_t k = 0; k < notes.size(); ++k)
                if (notes[k].Classe == classe)
                    marques.push_back({corde, frette, static_cast<int>(k) + 1, notes[k].Intervalle});
        }
    return marques;
}

std::vector<int> TouchesGamme(const std::vector<NoteGamme>& notes) {
    std::vector<int> touches;
    // note % 12 matches NoteGamme.Classe, since 0 = C on both.
    for (int note = 12; note <= 95; ++note)
        if (std::any_of(notes.begin(), notes.end(), [&](const NoteGamme& n) { return n.Classe == note % 12; }))
            touches.push_back(note);
    return touches;
}

std::vector<int> HauteursGamme(int racine, const Gamme& gamme) {
    std::vector<int> hauteurs;
    // Root 0 with offset 1 gives 48; root 11 with offset 12 gives 70.
    for (const int d : gamme.Decalages) hauteurs.push_back(racine + d + 47);
    return hauteurs;
}

bool GammeProposable(const Gamme& gamme) {
    // Upper-casing first means "Dorian mode" also matches "MODE".
    const std::string nom = Majuscules(gamme.Nom);
    return nom.find("MODE") == std::string::npos && nom.find("CHROMA") == std::string::npos;
}

namespace {

// The played notes of the range, as pitch classes in playing order: tied and dead notes sound
// no new pitch of their own.
std::vector<int> ClassesJouees(const cPartition& song, int piste, int de, int a) {
    std::vector<int> classes;
    const cPiste* t = song.Piste(piste);
    if (!t) return classes;
    // The range is clipped to 1 .. NbMesures; when de > a the result is empty.
    for (int m = std::max(de, 1); m <= std::min(a, song.NbMesures()); ++m) {
        const cMesurePiste* cellule = song.Cellule(m, piste);
        if (!cellule) continue;
        for (int b = 1; b <= cellule->NbAccords(); ++b) {
            const cAccord* beat = cellule->Accord(b);
            if (!beat || beat->Etat != AccordNotes) continue;
            // Notes on strings beyond the track's count are ignored.
            for (int corde = 1; corde <= std::min(beat->NbNotes(), t->NbCordes); ++corde) {
                const cNote* n = beat->Note(corde);
                // Every played note is kept, repeats included, so one outside pitch played three
                // times counts three times against a scale.
                if (n && n->Genre == NoteNormale) classes.push_back(ClasseDe(t->Accordage[corde] + t->Capo + n->Frette));
            }
        }
    }
    return classes;
}

}  // namespace

std::vector<ResultatGamme> ChercherGammes(const cPartition& song, int piste, int de, int a,
                                          const std::vector<Gamme>& gammes,
                                          const std::function<void(int, int)>& avance) {
    std::vector<ResultatGamme> resultats;
    const cPiste* t = song.Piste(piste);
    if (!t || t->Batterie) return resultats;
    const std::vector<int> jouees = ClassesJouees(song, piste, de, a);
    const int total = 12 * static_cast<int>(gammes.size());
    int fait = 0;
    for (int racine = 0; racine < 12; ++racine)
        for (size_t j = 0; j < gammes.size(); ++j) {
            // Called before the proposable check, so skipped scales still advance the count and
            // fait ends at total.
            if (avance) avance(++fait, total);
            if (!GammeProposable(gammes[j])) continue;
            int hors = 0;
            for (const int classe : jouees)
                if (!DansGamme(racine, gammes[j], classe) && ++hors > MaxHorsGamme) break;
            if (hors <= MaxHorsGamme) resultats.push_back({racine, static_cast<int>(j), hors});
        }
    // A stable sort keeps root-then-file order among scales with equal counts.
    std::stable_sort(resultats.begin(), resultats.end(),
                     [](const ResultatGamme& x, const ResultatGamme& y) { return x.HorsGamme < y.HorsGamme; });
    // The list is cut after sorting, so that a full list never loses a closer fit on a later root
    // to a looser one on an earlier root.
    if (resultats.size() > static_cast<size_t>(MaxResultatsGammes)) resultats.resize(MaxResultatsGammes);
    return resultats;
}

std::string TexteResultat(const ResultatGamme& r, const std::vector<Gamme>& gammes, bool bemols) {
    // An index outside the list gives an empty name, as in "C -  [0]".
    const std::string nom = r.Gamme >= 0 && r.Gamme < static_cast<int>(gammes.size()) ? gammes[static_cast<size_t>(r.Gamme)].Nom : "";
    return std::string(NomNote(r.Racine, !bemols)) + " - " + nom + " [" + std::to_string(r.HorsGamme) + "]";
}

}  // namespace tablo
