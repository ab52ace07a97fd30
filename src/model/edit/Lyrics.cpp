// Lyrics: the text of a lyric line cut into syllables, one for each beat that plays a note.
#include "model/edit/Lyrics.h"

#include <algorithm>

#include "model/Curseur.h"

namespace tablo {

namespace {

bool Blanc(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string Rogner(const std::string& s) {
    size_t debut = 0, fin = s.size();
    while (debut < fin && Blanc(s[debut])) ++debut;
    while (fin > debut && Blanc(s[fin - 1])) --fin;
    return s.substr(debut, fin - debut);
}

// Removes the section labels ("[Chorus]"), the blank lines and the line breaks at the start.
std::string Preparer(std::string x) {
    for (size_t debut = x.find('['); debut != std::string::npos; debut = x.find('[', debut)) {
        const size_t fin = x.find(']', debut);
        x.erase(debut, fin == std::string::npos ? 1 : fin - debut + 1);
    }
    for (size_t i = x.find("\r\n\r\n"); i != std::string::npos; i = x.find("\r\n\r\n")) x.erase(i, 2);
    while (x.starts_with("\r\n")) x.erase(0, 2);
    return x;
}

// Whether the beat takes a syllable: it plays at least one note that is not a tie.
bool PorteSyllabe(const cAccord& b) {
    return b.Etat == AccordNotes && std::any_of(b.Notes.begin(), b.Notes.end(), [](const cNote& n) {
               return n.Genre == NoteNormale || n.Genre == NoteMorte;
           });
}

// Writes one syllable; a beat that has none and gets none is left shared with undo snapshots.
void Ecrire(cPartition& song, const PositionNote& pos, int ligne, const std::string& syllabe) {
    const cAccord& lu = *song.Cellule(pos.Mesure, pos.Piste)->Accord(pos.Accord);
    if (lu.Paroles[ligne] == syllabe) return;
    song.EditerCellule(pos.Mesure, pos.Piste)->Accord(pos.Accord)->Paroles[ligne] = syllabe;
}

// The first beat of measure m or of a later one, if the track has any.
bool PremierAccord(const cPartition& song, int piste, int m, PositionNote& pos) {
    for (; m <= song.NbMesures(); ++m) {
        if (song.Cellule(m, piste)->NbAccords() > 0) {
            pos = {m, piste, 1, 1};
            return true;
        }
    }
    return false;
}

// Empties the line on the beat at `pos` and every later beat.
void EffacerJusquAuBout(cPartition& song, PositionNote pos, int ligne) {
    do Ecrire(song, pos, ligne, {});
    while (PasSuivant(song, pos));
}

}  // namespace

void DistribuerParoles(cPartition& song, const std::string& texte, int piste, int debut, int ligne) {
    if (!song.Piste(piste) || ligne < 1 || ligne > NbLignesParoles) return;
    const int depart = debut < 1 || debut > song.NbMesures() ? 1 : debut;
    PositionNote pos;
    if (!PremierAccord(song, piste, 1, pos)) return;
    // Beats before the start lose their syllable.
    while (pos.Mesure < depart) {
        Ecrire(song, pos, ligne, {});
        if (!PasSuivant(song, pos)) return;
    }
    std::string x = Preparer(texte);
    for (;;) {
        if (Rogner(x).empty()) {
            EffacerJusquAuBout(song, pos, ligne);
            return;
        }
        while (!PorteSyllabe(*song.Cellule(pos.Mesure, piste)->Accord(pos.Accord)))
            if (!PasSuivant(song, pos)) return;
        const size_t fin = std::min({x.find(' '), x.find('-'), x.find("\r\n")});
        std::string syllabe = Rogner(x.substr(0, fin));
        if (fin != std::string::npos && x[fin] == '-') syllabe += '-';
        if (syllabe == "-") syllabe.clear();
        Ecrire(song, pos, ligne, syllabe);
        x.erase(0, fin == std::string::npos ? x.size() : fin + 1);
        if (!PasSuivant(song, pos)) return;
    }
}

void EffacerParoles(cPartition& song, int piste) {
    if (!song.Piste(piste)) return;
    for (int m = 1; m <= song.NbMesures(); ++m) {
        const cMesurePiste& lu = *song.Cellule(m, piste);
        const bool aDesParoles = std::any_of(lu.Accords.begin(), lu.Accords.end(), [](const cAccord& b) {
            return std::any_of(b.Paroles.begin(), b.Paroles.end(), [](const std::string& s) { return !s.empty(); });
        });
        if (aDesParoles)
            for (cAccord& b : song.EditerCellule(m, piste)->Accords) b.Paroles.Effacer();
    }
}

void DistribuerParolesChanson(cPartition& song) {
    const int piste = song.Informations.LyricsTrack;
    if (piste < 1 || piste > song.NbPistes()) return;
    for (int ligne = 1; ligne <= NbLignesParoles; ++ligne)
        DistribuerParoles(song, song.Informations.Lyrics[ligne], piste, song.Informations.LyricsStart[ligne], ligne);
}

}  // namespace tablo
