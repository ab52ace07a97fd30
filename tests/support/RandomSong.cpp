/*
 * Builds test songs and compares them. Hasard wraps std::mt19937, and RemplirAleatoire draws info,
 * channels, tracks, measures, cells, beats, notes and effects in one fixed order, so one seed
 * always gives the same song for a given standard library. Adding or moving a single draw changes
 * everything drawn after it. RemplirDense builds a heavy song with no randomness, and ChansonDense
 * keeps one. MemesDonnees compares two songs part by part and names the first part that differs.
 */
#include "support/RandomSong.h"

#include <cstdlib>
#include <random>

#include "model/Duree.h"

namespace tablo::test {

namespace {

class Hasard {
public:
    explicit Hasard(std::uint32_t graine) : gen_(graine) {}
    // Both ends are included: Entre(1, 3) gives 1, 2 or 3.
    int Entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen_); }
    // True for pourcent of the 100 values: Pile(30) is true when the draw is from 1 to 30.
    bool Pile(int pourcent = 50) { return Entre(1, 100) <= pourcent; }
    std::int8_t I8() { return static_cast<std::int8_t>(Entre(-128, 127)); }
    template <class T>
    T Parmi(std::initializer_list<T> valeurs) {
        // Each listed value has the same chance, so a repeated value weighs more: the three 1s at
        // the Triolet draw give it 3 chances in 12.
        return *(valeurs.begin() + Entre(0, static_cast<int>(valeurs.size()) - 1));
    }
    // Code-page text, every byte value but NUL possible.
    std::string Texte(int maxLongueur) {
        // Length 0 to maxLongueur, then each byte 1 to 255, so no text is cut short by a NUL.
        std::string s(static_cast<size_t>(Entre(0, maxLongueur)), ' ');
        for (char& c : s) c = static_cast<char>(Entre(1, 255));
        return s;
    }

private:
    std::mt19937 gen_;
};

cEffet_Bend Courbe(Hasard& h, int genreMin, int genreMax) {
    cEffet_Bend c;
    c.Genre = static_cast<std::int8_t>(h.Entre(genreMin, genreMax));
    c.Valeur = h.Entre(-600, 600);
    int position = 0;
    // 0 to 5 points. Positions never go down and advance by 1 to 20, capped at PositionMaxForme,
    // so later points can share the cap.
    const int n = h.Entre(0, 5);
    for (int i = 0; i < n; ++i) {
        cEffet_Forme& p = c.AjouterApres(i);
        p.Position = position;
        p.Valeur = h.Entre(-600, 600);
        // None, or an amount 1..3 taken from the value, so that the random stream stays as it was.
        p.Vibrato = static_cast<std::int8_t>(h.Pile(30) ? 1 + std::abs(p.Valeur) % 3 : 0);
        position = std::min(PositionMaxForme, position + h.Entre(1, 20));
    }
    return c;
}

cDiagramme Diagramme(Hasard& h) {
    cDiagramme d;
    // Half of the diagrams are raw random bytes, with the bar count then forced into 0..MaxBarres.
    // The other half go through the named setters.
    if (h.Pile()) {
        for (auto& b : d.Donnees) b = static_cast<std::uint8_t>(h.Entre(0, 255));
        d.SetOctet(cDiagramme::ONbBarres, static_cast<std::uint8_t>(h.Entre(0, cDiagramme::MaxBarres)));
    } else {
        d.SetNom(h.Texte(CapaciteNomAccord));
        d.SetFretteBase(h.Entre(1, 12));
        // Frets -1 to 5 on every string up to MaxCordes, whatever the track's string count.
        for (int s = 1; s <= MaxCordes; ++s) d.SetFrette(s, h.Entre(-1, 5));
    }
    return d;
}

cEffets_Note EffetsNote(Hasard& h) {
    // Each effect has its own chance. Trill, grace note and bend draw their fields only when
    // chosen, so the number of draws varies from note to note.
    cEffets_Note e;
    if (h.Pile(30)) e.Bend.emplace(Courbe(h, GenreBendMin, GenreBendMax));
    if (h.Pile(30)) {
        cEffet_Appogiature& g = e.Appogiature.emplace();
        g.Frette = static_cast<std::int8_t>(h.Entre(-1, 24));
        g.Dynamic = static_cast<std::int8_t>(h.Entre(1, 8));
        g.Transition = static_cast<std::int8_t>(h.Entre(0, 3));
        g.Duree = static_cast<std::int8_t>(h.Entre(1, 3));
    }
    e.HOPO = h.Pile(20);
    e.Slide = static_cast<std::int8_t>(h.Pile(30) ? h.Entre(-2, 4) : 0);
    e.LetRing = h.Pile(20);
    e.Staccato = h.Pile(20);
    e.PM = h.Pile(20);
    e.Vibrato = h.Pile(20);
    if (h.Pile(20)) {
        e.TrillFrette = static_cast<std::int8_t>(h.Entre(0, 24));
        e.TrillPeriode = static_cast<std::int8_t>(h.Entre(1, 3));
    }
    e.Harmonic = h.Pile(30) ? h.Parmi<std::int8_t>({1, 3, 4, 5, 15, 17, 22}) : std::int8_t{0};
    e.TremoloP = static_cast<std::int8_t>(h.Pile(20) ? h.Entre(1, 3) : 0);
    return e;
}

cEffets_Accord EffetsAccord(Hasard& h) {
    cEffets_Accord e;
    // Redrawn until something is set, so an effect that reading would drop never appears. Each
    // retry takes further draws from the stream.
    do {
        if (h.Pile(30)) e.TremoloBar.emplace(Courbe(h, GenreTremoloMin, GenreTremoloMax));
        e.WideVibrato = h.Pile(20);
        e.FadeIn = h.Pile(20);
        e.TapSlapPop = static_cast<std::int8_t>(h.Pile(30) ? h.Entre(1, 3) : 0);
        e.BrushDown = static_cast<std::int8_t>(h.Pile(30) ? h.Entre(1, 6) : 0);
        e.BrushUp = static_cast<std::int8_t>(h.Pile(30) ? h.Entre(1, 6) : 0);
        e.Rasgueado = h.Pile(30);
        e.PickStroke = static_cast<std::int8_t>(h.Pile(30) ? h.Entre(1, 2) : 0);
    } while (e.EstVide());  // a file read drops effects that hold nothing that keeps them
    return e;
}

cTableMixEvent TableMix(Hasard& h) {
    cTableMixEvent t;
    t.Instrument = static_cast<std::int8_t>(h.Entre(-1, 127));
    std::pair<std::int8_t*, std::int8_t*> valeurs[] = {
        {&t.Volume, &t.DureeVolume}, {&t.Pan, &t.DureePan},       {&t.Chorus, &t.DureeChorus},
        {&t.Reverb, &t.DureeReverb}, {&t.Phaser, &t.DureePhaser}, {&t.Tremolo, &t.DureeTremolo},
    };
    // Each value is -1 to 16. A duration is drawn only for a value of 0 or more, so -1 leaves its
    // duration at the default.
    for (auto [valeur, duree] : valeurs) {
        *valeur = static_cast<std::int8_t>(h.Entre(-1, 16));
        if (*valeur >= 0) *duree = static_cast<std::int8_t>(h.Entre(0, 16));
    }
    // A tempo of -1 half the time, with a tempo duration only when a tempo is set.
    t.Tempo = h.Pile() ? h.Entre(30, 300) : -1;
    if (t.Tempo >= 0) t.DureeTempo = static_cast<std::int8_t>(h.Entre(0, 16));
    for (bool* b : {&t.Volume_All, &t.Pan_All, &t.Chorus_All, &t.Reverb_All, &t.Phaser_All, &t.Tremolo_All})
        *b = h.Pile(30);
    return t;
}

void RemplirNote(Hasard& h, const cAccord& b, cNote& n) {
    // The note is reset for beat b before anything is drawn, so an absent note that returns early
    // stays reset.
    b.ReinitialiserNote(n);
    n.Genre = static_cast<std::int8_t>(h.Entre(0, 3));
    // Genre 0 to 3. An absent note is kept 15% of the time, as a note that carries only a grace
    // note.
    const bool graceSeule = n.Genre == NoteAbsente && h.Pile(15);
    if (n.Genre == NoteAbsente && !graceSeule) return;  // not written: stays reset
    if (h.Pile(20)) {
        // 20% of notes get their own duration, dotting and tuplet instead of the beat's.
        n.DureeIndependante = true;
        n.Duree = static_cast<std::int8_t>(h.Entre(DureeRonde, DureeQuadruple));
        n.Pointe = h.Pile(30);
        n.Triolet = h.Parmi<std::int8_t>({1, 3, 5, 6, 7, 9, 10, 11, 12, 13});
    }
    n.CalculerDuree();
    n.Sugeree = h.Pile(20);
    n.Accentued = h.Pile(20);
    n.Dynamic = static_cast<std::int8_t>(h.Entre(1, 8));
    if (h.Pile(30)) {
        n.DoigteMG = static_cast<std::int8_t>(h.Entre(-1, 4));
        n.DoigteMD = static_cast<std::int8_t>(h.Entre(-1, 4));
    }
    // An absent note keeps fret 0. Only the other genres get a full signed byte.
    n.Frette = n.Genre == NoteAbsente ? std::int8_t{0} : h.I8();
    if (graceSeule) {
        // A grace-only note gets a fixed grace note, {3, 5, 1, 2}, and no other effect.
        n.EffetsCrees().Appogiature.emplace(cEffet_Appogiature{3, 5, 1, 2});
    } else if (h.Pile(50)) {
        n.Effets = EffetsNote(h);
    }
}

void RemplirAccord(Hasard& h, cAccord& b, bool dernier) {
    // The last beat of a cell draws state 1 or 2, never 0.
    b.Etat = static_cast<std::int8_t>(dernier ? h.Entre(1, 2) : h.Entre(0, 2));
    b.Duree = static_cast<std::int8_t>(h.Entre(DureeRonde, DureeQuadruple));
    b.Pointe = h.Pile(30);
    b.Triolet = h.Parmi({1, 1, 1, 3, 5, 6, 7, 9, 10, 11, 12, 13});
    // The duration is computed and spread to the notes before RemplirNote fills them.
    b.CalculerDuree();
    b.AppliquerDureeAuxNotes();
    if (h.Pile(15)) b.Diagramme.emplace(Diagramme(h));
    if (h.Pile(15)) b.Texte = cTexte{h.Texte(CapaciteTexte)};
    if (h.Pile(25)) b.Effets = EffetsAccord(h);
    if (h.Pile(10)) b.TableMix = TableMix(h);
    for (cNote& n : b.Notes) RemplirNote(h, b, n);
}

cInformations Informations(Hasard& h) {
    cInformations info;
    for (std::string* champ : {&info.Title, &info.SubTitle, &info.Artist, &info.Album, &info.Author,
                               &info.Copyright, &info.Tab, &info.Instructions})
        *champ = h.Texte(h.Pile(10) ? CapaciteInfo : 20);
    const int lignes = h.Entre(0, 3);
    for (int i = 0; i < lignes; ++i) info.Notice.push_back(h.Texte(40));
    info.TripletFeel = h.Pile();
    info.LyricsTrack = h.Entre(0, 4);
    // Lyric lines are counted from 1 to NbLignesParoles. 10% are long, up to 600 bytes.
    for (int l = 1; l <= NbLignesParoles; ++l) {
        info.LyricsStart[l] = h.Entre(1, 10);
        info.Lyrics[l] = h.Texte(h.Pile(10) ? 600 : 30);
    }
    return info;
}

}  // namespace

void RemplirAleatoire(cPartition& song, std::uint32_t graine, int maxMesures, int maxPistes) {
    Hasard h(graine);
    // Starts from a new song, so nothing from an earlier fill remains.
    song.NouvellePartition();
    song.Informations = Informations(h);
    song.Tempo = h.Entre(30, 300);
    song.OctetReserve = h.I8();
    for (auto& port : song.Canaux)
        for (CanalMidi& c : port)
            c = CanalMidi{h.Entre(0, 127), static_cast<std::uint8_t>(h.Entre(0, 16)),
                          static_cast<std::uint8_t>(h.Entre(0, 16)), static_cast<std::uint8_t>(h.Entre(0, 16)),
                          static_cast<std::uint8_t>(h.Entre(0, 16)), static_cast<std::uint8_t>(h.Entre(0, 16)),
                          static_cast<std::uint8_t>(h.Entre(0, 16))};

    // At least one track and one measure. The loops add nbPistes-1 tracks and nbMesures-1 measures
    // to the new song.
    const int nbPistes = h.Entre(1, maxPistes);
    const int nbMesures = h.Entre(1, maxMesures);
    for (int p = 1; p < nbPistes; ++p) song.InsererPisteApres(song.DernierePiste());
    for (int m = 1; m < nbMesures; ++m) song.InsererMesureApres(song.DerniereMesure());
    song.ReinitialiserPistes();

    for (int p = 1; p <= nbPistes; ++p) {
        cPiste& t = *song.Piste(p);
        t.Batterie = h.Pile(20);
        t.DouzeStrings = h.Pile(20);
        t.Banjo5Cordes = h.Pile(20);
        t.Nom = h.Texte(CapaciteNomPiste);
        t.NbCordes = h.Entre(1, MaxCordes);
        // Tuning is drawn for strings 1 to NbCordes only; strings past NbCordes get -1.
        for (int s = 1; s <= MaxCordes; ++s) t.Accordage[s] = s <= t.NbCordes ? h.Entre(20, 80) : -1;
        t.Port = h.Entre(1, NbPorts);
        t.Canal = h.Entre(1, NbCanaux);
        t.CanalE = h.Entre(1, NbCanaux);
        t.NbFrets = h.Entre(12, 30);
        t.Capo = h.Entre(0, 7);
        t.Couleur = h.Entre(0, 0xFFFFFF);
    }
    for (int m = 1; m <= nbMesures; ++m) {
        cMesure& mh = *song.Mesure(m);
        mh.SignNum = static_cast<std::int8_t>(h.Entre(1, 32));
        mh.SignDen = h.Parmi<std::int8_t>({1, 2, 4, 8, 16, 32});
        mh.RenvDeb = h.Pile(20);
        mh.RenvFin = static_cast<std::int8_t>(h.Pile(20) ? h.Entre(1, 5) : 0);
        mh.Repet = static_cast<std::int8_t>(h.Pile(20) ? h.Entre(1, 5) : 0);
        // The key is drawn 30% of the time and otherwise copies the previous measure's key, or 0
        // for measure 1.
        mh.Tonalite = static_cast<std::int8_t>(h.Pile(30) ? h.Entre(-7, 7) : (m > 1 ? song.Mesure(m - 1)->Tonalite : 0));
        mh.TonaliteMode = static_cast<std::int8_t>(h.Entre(0, 1));
        mh.DoubleBarre = h.Pile(20);
        // Ticks are computed after the time signature is set.
        mh.CalculerDureeTicks();
        if (h.Pile(25)) song.AjouterMarker(&mh, cMarker{h.Texte(CapaciteNomMarker), h.Entre(0, 0xFFFFFF)});
    }
    // The song's key follows measure 1.
    song.Tonalite = song.Mesure(1)->Tonalite;

    for (int m = 1; m <= nbMesures; ++m) {
        for (int p = 1; p <= nbPistes; ++p) {
            cMesurePiste& cell = *song.EditerCellule(m, p);
            cell.SupprimerAccords();
            // 10% of the cells get 10 to 20 beats, and the rest get 1 to 5.
            const int n = h.Pile(10) ? h.Entre(10, 20) : h.Entre(1, 5);
            for (int k = 1; k <= n; ++k) {
                cell.InsererAccordApres(k - 1);
                // Each beat starts empty for the track's string count before RemplirAccord fills
                // it.
                cell.InitialiserAccordVide(k, song.Piste(p)->NbCordes, nullptr);
                // Pile(20) is drawn only for a one-beat cell, because of the short-circuit. 20% of
                // those cells keep a single empty beat.
                const bool seulVide = n == 1 && h.Pile(20);
                if (!seulVide) RemplirAccord(h, *cell.Accord(k), k == n);
            }
            song.CalculerDureeTotale(m, p);
        }
    }
    const int diagrammes = h.Entre(0, 3);
    // 0 to 3 diagrams at song level, apart from those on beats.
    for (int i = 0; i < diagrammes; ++i) song.Diagrammes.push_back(Diagramme(h));
}

// No randomness: every cell gets eight beats on six strings with an effect on every note, for
// heavy drawing and saving.
void RemplirDense(cPartition& song, int nbMesures, int nbPistes) {
    song.NouvellePartition();
    song.ChargementEnCours = true;
    for (int p = 1; p < nbPistes; ++p) song.InsererPisteApres(song.DernierePiste());
    for (int m = 1; m < nbMesures; ++m) song.InsererMesureApres(song.DerniereMesure());
    song.ChargementEnCours = false;
    song.ReconstruireIndex();
    song.ReinitialiserPistes();
    for (int p = 1; p <= nbPistes; ++p) {
        // Channels cycle 1 to 9 and effect channels 11 to 16. For track 10, 1+9%9=1 and 11+9%6=14.
        song.Piste(p)->Canal = 1 + (p - 1) % 9;
        song.Piste(p)->CanalE = 11 + (p - 1) % 6;
    }
    song.ReinitialiserMesures();
    for (int m = 1; m <= nbMesures; ++m) {
        for (int p = 1; p <= nbPistes; ++p) {
            cMesurePiste& cell = *song.EditerCellule(m, p);
            cell.SupprimerAccords();
            for (int k = 1; k <= 8; ++k) {
                cell.InsererAccordApres(k - 1);
                cell.InitialiserAccordVide(k, 6, nullptr);
                cAccord& b = *cell.Accord(k);
                b.Etat = AccordNotes;
                b.Duree = 1;
                b.CalculerDuree();
                b.AppliquerDureeAuxNotes();
                // Beats 1 and 5 get a stroke down.
                if (k % 4 == 1) b.EffetsCrees().BrushDown = 3;
                for (int s = 1; s <= 6; ++s) {
                    cNote& n = *b.Note(s);
                    n.Genre = NoteNormale;
                    // Frets cycle 0 to 14: measure 1, track 1, beat 1, string 1 gives 4.
                    n.Frette = static_cast<std::int8_t>((m + p + k + s) % 15);
                    cEffets_Note& e = n.EffetsCrees();
                    // The effect follows (k+s)%4: beat 1 gives a slide on string 1 and a bend on
                    // string 2, so each string changes effect from beat to beat.
                    switch ((k + s) % 4) {
                    case 0: e.Vibrato = true; break;
                    case 1: e.HOPO = true; break;
                    case 2: e.Slide = 1; break;
                    default: {
                        cEffet_Bend& c = e.Bend.emplace();
                        c.Genre = 1;
                        c.Valeur = 100;
                        c.Points = {{0, 0, false}, {30, 100, false}, {60, 100, false}};
                    }
                    }
                }
            }
            song.CalculerDureeTotale(m, p);
        }
    }
}

namespace {

bool Ecart(std::string* ou, const std::string& quoi) {
    // The label is stored only when ou is not null. Callers return the false at once, so only the
    // first difference is named.
    if (ou) *ou = quoi;
    return false;
}

}  // namespace

bool MemesDonnees(const cPartition& a, const cPartition& b, std::string* ou) {
    if (!(a.Informations == b.Informations)) return Ecart(ou, "Informations");
    if (a.Tempo != b.Tempo || a.Tonalite != b.Tonalite || a.OctetReserve != b.OctetReserve)
        return Ecart(ou, "Tempo/Tonalite/OctetReserve");
    if (!(a.Canaux == b.Canaux)) return Ecart(ou, "Canaux");
    // Sizes are checked before the loops index measures, tracks and cells in both songs.
    if (a.NbMesures() != b.NbMesures() || a.NbPistes() != b.NbPistes()) return Ecart(ou, "grid size");
    for (int m = 1; m <= a.NbMesures(); ++m)
        if (!(*a.Mesure(m) == *b.Mesure(m))) return Ecart(ou, "header " + std::to_string(m));
    for (int p = 1; p <= a.NbPistes(); ++p)
        if (!(*a.Piste(p) == *b.Piste(p))) return Ecart(ou, "track " + std::to_string(p));
    for (int m = 1; m <= a.NbMesures(); ++m) {
        for (int p = 1; p <= a.NbPistes(); ++p) {
            const cMesurePiste& ca = *a.Cellule(m, p);
            const cMesurePiste& cb = *b.Cellule(m, p);
            const std::string cellule = "cell " + std::to_string(m) + "," + std::to_string(p);
            // Beats are counted and compared one by one before the whole cell, so the label names
            // the first beat that differs. A difference that remains after that is put down to the
            // cell's totals.
            if (ca.NbAccords() != cb.NbAccords()) return Ecart(ou, cellule + " beat count");
            for (int k = 1; k <= ca.NbAccords(); ++k)
                if (!(*ca.Accord(k) == *cb.Accord(k))) return Ecart(ou, cellule + " beat " + std::to_string(k));
            if (!(ca == cb)) return Ecart(ou, cellule + " totals");
        }
    }
    if (a.Diagrammes != b.Diagrammes) return Ecart(ou, "Diagrammes");
    // Markers are compared by count only.
    if (a.NbMarkers() != b.NbMarkers()) return Ecart(ou, "markers");
    return true;
}

cPartition& ChansonDense() {
    // Built once on the first call and shared by every later caller. The reference is not const,
    // so a change made by one caller is seen by all later ones.
    static cPartition song = [] {
        cPartition s;
        RemplirDense(s, MaxMesures, 32);
        return s;
    }();
    return song;
}

}  // namespace tablo::test
