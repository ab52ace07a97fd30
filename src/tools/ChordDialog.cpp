/*
 * Holds the state behind the chord dialog. ModeleDiagramme keeps the selectors, their tones, the
 * diagram being drawn, the name, the found fingerings and the names the diagram's notes make, all
 * in step. Changing a selector renames the chord and searches for fingerings; changing the diagram
 * recomputes its barres and lists candidate names. ListeAccords keeps a bounded list of records
 * that skips duplicates through MemeAccord, and AccordsUtilises gathers every diagram a song uses.
 * ReglagesDialogueAccord copies the dialog's settings from cConfig and writes two of them back.
 * Every mutator that changes choix_ rebuilds tons_ before searching, because ChercherDoigtes
 * receives both.
 */
#include "ChordDialog.h"

#include <algorithm>

#include "config/Config.h"
#include "model/Accord.h"
#include "model/Partition.h"

namespace tablo {

namespace {

// Rows a diagram shows from its base fret; OuvrirFrettes mutes frets at or beyond base + 5.
constexpr int kFenetre = 5;
constexpr int kPremierRangLibre = 5;  // a beat's chord within frets 1..5 keeps the window at fret 1

}  // namespace

// Compares the base fret and every string up to MaxCordes. Name, barres and fingering are ignored.
bool MemesFrettes(const cDiagramme& a, const cDiagramme& b) {
    if (a.FretteBase() != b.FretteBase()) return false;
    for (int s = 1; s <= MaxCordes; ++s)
        if (a.Frette(s) != b.Frette(s)) return false;
    return true;
}

// A user-root chord is compared only by name, spelling, root and frets. A real root also compares
// every selector.
bool MemeAccord(const cDiagramme& a, const cDiagramme& b) {
    using D = cDiagramme;
    if (a.Nom() != b.Nom() || a.Octet(D::ODiese) != b.Octet(D::ODiese) || a.Octet(D::ORacine) != b.Octet(D::ORacine))
        return false;
    if (a.Octet(D::ORacine) != D::RacineUtilisateur) {
        const ChoixAccord ca = LireChoix(a), cb = LireChoix(b);
        if (ca.Type != cb.Type || ca.Extension != cb.Extension || ca.Basse != cb.Basse ||
            ca.AlterationHaut != cb.AlterationHaut || ca.Quinte != cb.Quinte || ca.Neuvieme != cb.Neuvieme ||
            ca.Onzieme != cb.Onzieme || ca.Add != cb.Add || ca.Degres != cb.Degres)
            return false;
    }
    return MemesFrettes(a, b);
}

// A stored filter outside 0..2 falls back to Moyen.
ReglagesDialogueAccord ReglagesDialogueAccord::Depuis(const cConfig& config) {
    ReglagesDialogueAccord r;
    r.ToujoursBasse = config.AlwaysAddBass;
    r.UtiliserDiagramme = config.AddDiag;
    r.MontrerDoigtes = config.ShowDiagFingering;
    r.Ecouter = config.EcouterDiagramme;
    const int filtre = config.DiagSimpleMoyenTout;
    r.Filtre = filtre >= 0 && filtre <= 2 ? static_cast<FiltreDoigtes>(filtre) : FiltreDoigtes::Moyen;
    return r;
}

// Only the listening and filter settings are written back.
void ReglagesDialogueAccord::Garder(cConfig& config) const {
    config.EcouterDiagramme = Ecouter;
    config.DiagSimpleMoyenTout = static_cast<int>(Filtre);
}

// ---------------------------------------------------------------- lists

void ListeAccords::Remplir(std::vector<cDiagramme> accords) {
    // Records beyond the capacity are dropped.
    if (accords.size() > capacite_) accords.resize(capacite_);
    accords_ = std::move(accords);
}

// Returns false, adding nothing, when the list is full.
bool ListeAccords::Ajouter(const cDiagramme& d) {
    if (accords_.size() >= capacite_) return false;
    accords_.push_back(d);
    return true;
}

// A duplicate counts as success without being added; a new chord can still fail when the list is
// full.
bool ListeAccords::AjouterSiAbsent(const cDiagramme& d) {
    if (std::any_of(accords_.begin(), accords_.end(), [&](const cDiagramme& a) { return MemeAccord(a, d); }))
        return true;
    return Ajouter(d);
}

// Returns a message key for an invalid selection, nullptr on success.
const char* ListeAccords::Supprimer(int selection) {
    if (!Valide(selection)) return "Accord-SelectionnerSuppr";
    accords_.erase(accords_.begin() + selection);
    return nullptr;
}

const char* ListeAccords::Remplacer(int selection, const cDiagramme& d) {
    if (!Valide(selection)) return "Accord-SelectionnerRempl";
    accords_[static_cast<size_t>(selection)] = d;
    return nullptr;
}

// Only the sign of `sens` matters. At either end nothing moves and no message is returned;
// otherwise the selection follows the moved chord.
const char* ListeAccords::Deplacer(int& selection, int sens) {
    if (!Valide(selection)) return "Accord-SelectionnerDepl";
    const int cible = selection + (sens < 0 ? -1 : 1);
    if (!Valide(cible)) return nullptr;  // already at that end
    std::swap(accords_[static_cast<size_t>(selection)], accords_[static_cast<size_t>(cible)]);
    selection = cible;
    return nullptr;
}

std::vector<cDiagramme> AccordsUtilises(const cPartition& song) {
    // SIZE_MAX leaves the list unbounded. Tracks then measures are walked in order, so each chord
    // keeps its first appearance.
    ListeAccords liste(SIZE_MAX);
    for (int p = 1; p <= song.NbPistes(); ++p)
        for (int m = 1; m <= song.NbMesures(); ++m) {
            const cMesurePiste* cell = song.Cellule(m, p);
            if (!cell) continue;
            for (int a = 1; a <= cell->NbAccords(); ++a) {
                const cAccord* b = cell->Accord(a);
                if (b && b->Diagramme) liste.AjouterSiAbsent(*b->Diagramme);
            }
        }
    return liste.Accords();
}

// Strings beyond the count, or without a normal note, stay -1.
std::array<int, MaxCordes> FrettesDuBeat(const cAccord& beat, int nbCordes) {
    std::array<int, MaxCordes> f{-1, -1, -1, -1, -1, -1, -1};
    const int n = std::min({nbCordes, beat.NbNotes(), MaxCordes});
    for (int s = 1; s <= n; ++s) {
        const cNote* note = beat.Note(s);
        if (note && note->Genre == NoteNormale) f[static_cast<size_t>(s - 1)] = note->Frette;
    }
    return f;
}

// ---------------------------------------------------------------- the dialog

ModeleDiagramme::ModeleDiagramme(const Manche& manche, const ReglagesDialogueAccord& reglages)
    : manche_(manche), reglages_(reglages) {
    // The string count is kept within 1..MaxCordes, since loops below index arrays of MaxCordes.
    manche_.NbCordes = std::clamp(manche_.NbCordes, 1, MaxCordes);
    tons_ = ConstruireAccord(choix_);
}

// Loads a record as it is. Chercher(true) only locates it among the found fingerings; the
// requested barres are cleared.
void ModeleDiagramme::OuvrirDiagramme(const cDiagramme& d) {
    diagramme_ = d;
    barresDemandees_ = {};
    choix_ = LireChoix(d);
    tons_ = ConstruireAccord(choix_);
    nom_ = d.Nom();
    Chercher(true);
    // The record's barres stand as saved, the user's requests included.
    Nommer();
}

// Starts from blank selectors and builds a diagram from raw frets, then names it from its notes.
void ModeleDiagramme::OuvrirFrettes(const std::array<int, MaxCordes>& frettes) {
    choix_ = ChoixAccord{};
    tons_ = ConstruireAccord(choix_);
    recherche_ = {};
    courant_ = -1;
    nom_.clear();
    diagramme_ = cDiagramme{};
    barresDemandees_ = {};
    // Highest and lowest fretted frets; open (0) and muted (-1) strings are ignored.
    int haute = 0, basse = 0;
    for (int s = 1; s <= manche_.NbCordes; ++s) {
        const int f = frettes[static_cast<size_t>(s - 1)];
        if (f <= 0) continue;
        haute = std::max(haute, f);
        basse = basse ? std::min(basse, f) : f;
    }
    // Frets 7, 9, 9 give haute 9 > 5, so the base is 7, capped at FretteBaseMax. Frets 0, 2, 3
    // keep base 1.
    const int base = haute > kPremierRangLibre ? std::min(basse, FretteBaseMax) : 1;
    diagramme_.SetFretteBase(base);
    for (int s = 1; s <= manche_.NbCordes; ++s) {
        const int f = frettes[static_cast<size_t>(s - 1)];
        // Frets past the window are muted: with base 7, fret 12 becomes -1 while an open string
        // stays 0.
        diagramme_.SetFrette(s, f >= 0 && f < base + kFenetre ? f : -1);
    }
    RelireDiagramme();
    // The first candidate name, if any, sets the selectors and the name.
    if (!noms_.empty()) ChoisirNom(0);
}

void ModeleDiagramme::ChangerChoix(const ChoixAccord& choix) {
    const TonsAccord avant = tons_;
    choix_ = choix;
    // A degree the chord gains starts ticked: a box the user never saw enabled cannot have been
    // unticked by them, so only their own unticking leaves a tone out (G then 7 is G7, not
    // "G7 (no1no3no5no7)").
    for (int d = 0; d < NbDegres; ++d)
        if (!avant.Present(d)) choix_.Degres[static_cast<size_t>(d)] = true;
    tons_ = ConstruireAccord(choix_);
    // The user root clears the search and the diagram; Effacer keeps the typed name.
    if (choix_.Racine == cDiagramme::RacineUtilisateur) {
        recherche_ = {};
        courant_ = -1;
        Effacer();
        return;
    }
    // The name follows the selectors, then the first fingering found replaces the diagram.
    Renommer();
    Chercher(false);
}

void ModeleDiagramme::ChoisirBasse(int basse) {
    ChoixAccord c = choix_;
    // A bass outside 0..11 means none.
    c.Basse = basse >= 0 && basse <= 11 ? basse : -1;
    ChangerChoix(c);
}

void ModeleDiagramme::ChoisirInversion(int inversion) {
    // An inversion the chord lacks changes nothing.
    const int basse = BasseDInversion(tons_, inversion);
    if (basse >= 0) ChoisirBasse(basse);
}

int ModeleDiagramme::Inversion() const {
    // Without a bass the root is looked up, so this is -1 when the root is unticked.
    return InversionDeBasse(tons_, choix_.Basse >= 0 ? choix_.Basse : choix_.Racine);
}

void ModeleDiagramme::ChangerFiltre(FiltreDoigtes filtre) {
    reglages_.Filtre = filtre;
    // The user root has no search to refilter.
    if (choix_.Racine != cDiagramme::RacineUtilisateur) Chercher(false);
}

std::string ModeleDiagramme::NomDegre(int degre) const {
    // Empty for a slot out of range or absent from the chord.
    if (degre < 0 || degre >= NbDegres || !tons_.Present(degre)) return {};
    return std::string(NomNote(tons_.Ton[static_cast<size_t>(degre)], choix_.Diese));
}

// Label of the third's slot: sus types put a 2 or a 4 there.
const char* ModeleDiagramme::EtiquetteTierce(int type) {
    if (type == TypeSus2 || type == Type7Sus2) return "2'";
    if (type == TypeSus4 || type == Type7Sus4) return "4'";
    return "3'";
}

// The 6 types use the seventh's slot for their sixth.
const char* ModeleDiagramme::EtiquetteSeptieme(int type) { return type == Type6 || type == TypeMin6 ? "6'" : "7'"; }

// Out-of-range indexes are ignored. Requested barres are cleared, so the fingering gets its
// computed barres.
void ModeleDiagramme::ChoisirDoigte(int index) {
    if (index < 0 || static_cast<size_t>(index) >= recherche_.Doigtes.size()) return;
    courant_ = index;
    diagramme_ = recherche_.Doigtes[static_cast<size_t>(index)];
    barresDemandees_ = {};
    RelireDiagramme();
}

// One-based, as in "2/5". A diagram matching no fingering (courant_ -1) shows "0/5".
std::string ModeleDiagramme::Compteur() const {
    if (recherche_.Doigtes.empty()) return {};
    return std::to_string(courant_ + 1) + "/" + std::to_string(recherche_.Doigtes.size());
}

void ModeleDiagramme::ChangerFrette(int corde, int frette) {
    if (corde < 1 || corde > manche_.NbCordes) return;
    // Values below -1 become -1. The diagram is no longer a found fingering, so courant_ is reset.
    diagramme_.SetFrette(corde, std::max(frette, -1));
    courant_ = -1;
    RelireDiagramme();
}

void ModeleDiagramme::ChangerFretteBase(int base) {
    diagramme_.SetFretteBase(std::clamp(base, 1, FretteBaseMax));
    // Moving the base shifts every row, so the requested barres are cleared.
    barresDemandees_ = {};
    courant_ = -1;
    RelireDiagramme();
}

void ModeleDiagramme::ChangerDoigt(int corde, int doigt) {
    if (corde < 1 || corde > MaxCordes) return;
    // Other values are stored as 255.
    const bool valide = (doigt >= 0 && doigt <= 4) || doigt == 254 || doigt == 255;
    diagramme_.SetOctet(cDiagramme::ODoigtes + corde - 1, static_cast<std::uint8_t>(valide ? doigt : 255));
}

void ModeleDiagramme::DemanderBarre(int rang, bool barre) {
    // `rang` counts rows from the base fret, 1 being the base; out of range is ignored.
    if (rang < 1 || rang > cDiagramme::MaxBarres) return;
    barresDemandees_[static_cast<size_t>(rang - 1)] = barre;
    AppliquerBarres();
}

bool ModeleDiagramme::BarreSurRang(int rang) const {
    // Row 1 is the base fret itself.
    const int frette = diagramme_.FretteBase() + rang - 1;
    for (int i = 0; i < diagramme_.NbBarres(); ++i)
        if (diagramme_.BarreNo(i).Frette == frette) return true;
    return false;
}

// Only the name survives.
void ModeleDiagramme::Effacer() {
    const std::string nom = diagramme_.Nom();
    diagramme_ = cDiagramme{};
    diagramme_.SetNom(nom);
    barresDemandees_ = {};
    courant_ = -1;
    noms_.clear();
}

// Pitch is open string + fret + capo, from the highest-numbered string down. Strings muted or
// without a tuning are skipped.
std::vector<int> ModeleDiagramme::NotesAEcouter(int capo) const {
    std::vector<int> notes;
    for (int s = manche_.NbCordes; s >= 1; --s) {
        const int f = diagramme_.Frette(s);
        const int ouverte = manche_.Accordage[static_cast<size_t>(s - 1)];
        if (f >= 0 && ouverte >= 0) notes.push_back(ouverte + f + capo);
    }
    return notes;
}

void ModeleDiagramme::ChoisirNom(int index) {
    if (index < 0 || static_cast<size_t>(index) >= noms_.size()) return;
    const NomCandidat n = noms_[static_cast<size_t>(index)];
    // The spelling survives choosing a name.
    const bool diese = choix_.Diese;
    choix_ = n.Choix;
    choix_.Diese = diese;
    tons_ = ConstruireAccord(choix_);
    // Names are cut to CapaciteNomAccord characters.
    nom_ = n.Nom.substr(0, CapaciteNomAccord);
    // The diagram stays as drawn; the list shows where it stands among the chord's fingerings.
    Chercher(true);
}

void ModeleDiagramme::ChangerNom(const std::string& nom) { nom_ = nom.substr(0, CapaciteNomAccord); }

// The typed name is kept even when unreadable; false then leaves the selectors as they were. When
// the drawn diagram already sounds as the typed chord it is kept, else the first fingering
// replaces it.
bool ModeleDiagramme::AppliquerNomTape(const std::string& nom) {
    ChangerNom(nom);
    const std::optional<ChoixAccord> lu = LireNomAccord(nom_, choix_.Diese);
    if (!lu) return false;
    choix_ = *lu;
    tons_ = ConstruireAccord(choix_);
    Chercher(DiagrammeSonne(choix_));
    return true;
}

// Compares every selector but spelling and ticks. The bass is taken as the root when absent, so
// "C" and "C/C" match.
bool ModeleDiagramme::DiagrammeSonne(const ChoixAccord& choix) const {
    auto basse = [](const ChoixAccord& c) { return c.Basse >= 0 ? c.Basse : c.Racine; };
    return std::any_of(noms_.begin(), noms_.end(), [&](const NomCandidat& n) {
        const ChoixAccord& c = n.Choix;
        return c.Racine == choix.Racine && c.Type == choix.Type && c.Extension == choix.Extension &&
               c.AlterationHaut == choix.AlterationHaut && c.Add == choix.Add && c.Quinte == choix.Quinte &&
               c.Neuvieme == choix.Neuvieme && c.Onzieme == choix.Onzieme && basse(c) == basse(choix);
    });
}

// The fingering flag is set only when the setting is on and some played string has a defined
// finger.
cDiagramme ModeleDiagramme::AccordCourant() const {
    cDiagramme rec = diagramme_;
    EcrireChoix(choix_, rec);
    rec.SetNom(nom_);
    bool doigte = false;
    for (int s = 1; s <= manche_.NbCordes; ++s)
        doigte |= rec.Octet(cDiagramme::ODoigtes + s - 1) != cDiagramme::DoigteNonDefini;
    rec.SetOctet(cDiagramme::OMontrerDoigtes, reglages_.MontrerDoigtes && doigte ? 1 : 0);
    return rec;
}

std::optional<cDiagramme> ModeleDiagramme::Resultat() const {
    bool joue = false;
    for (int s = 1; s <= manche_.NbCordes; ++s) joue |= diagramme_.Frette(s) >= 0;
    // Nothing is returned when there is no name and either no string is played or diagrams are
    // off.
    if (nom_.empty() && (!joue || !reglages_.UtiliserDiagramme)) return std::nullopt;
    if (reglages_.UtiliserDiagramme) return AccordCourant();
    cDiagramme nomSeul;
    nomSeul.SetNom(nom_);
    return nomSeul;
}

ChoixDiagramme ModeleDiagramme::Valider() const {
    ChoixDiagramme r;
    r.Diagramme = Resultat();
    // A copy, so AuDessus is unchanged; a full list silently leaves the result out.
    ListeAccords dessus = AuDessus;
    if (r.Diagramme) dessus.AjouterSiAbsent(*r.Diagramme);
    r.Diagrammes = dessus.Accords();
    return r;
}

void ModeleDiagramme::Chercher(bool garderDiagramme) {
    if (choix_.Racine == cDiagramme::RacineUtilisateur) {
        recherche_ = {};
        courant_ = -1;
        return;
    }
    recherche_ = ChercherDoigtes(choix_, tons_, manche_, reglages_.Filtre, nom_);
    // Keeping the diagram only finds its index by frets; -1 when no fingering matches.
    if (garderDiagramme) {
        const auto& v = recherche_.Doigtes;
        const auto it = std::find_if(v.begin(), v.end(), [&](const cDiagramme& d) { return MemesFrettes(d, diagramme_); });
        courant_ = it == v.end() ? -1 : static_cast<int>(it - v.begin());
        return;
    }
    if (recherche_.Doigtes.empty()) {
        courant_ = -1;
        return;
    }
    ChoisirDoigte(0);
}

void ModeleDiagramme::Renommer() {
    // Omissions shown, bass forced off.
    nom_ = FormaterNom(choix_, {true, reglages_.ToujoursBasse, false}).substr(0, CapaciteNomAccord);
}

void ModeleDiagramme::RelireDiagramme() {
    // Called after each change of frets or fingering: barres first, then names.
    AppliquerBarres();
    Nommer();
}

void ModeleDiagramme::Nommer() {
    // Sounding pitches per string without capo; -1 where muted or untuned.
    std::array<int, MaxCordes> hauteurs{-1, -1, -1, -1, -1, -1, -1};
    for (int s = 1; s <= manche_.NbCordes; ++s) {
        const int f = diagramme_.Frette(s);
        const int ouverte = manche_.Accordage[static_cast<size_t>(s - 1)];
        if (f >= 0 && ouverte >= 0) hauteurs[static_cast<size_t>(s - 1)] = ouverte + f;
    }
    noms_ = NommerAccord(hauteurs, manche_.NbCordes, {choix_.Diese, reglages_.ToujoursBasse});
}

void ModeleDiagramme::AppliquerBarres() {
    // Barres are computed from the frets first; each requested row then overrides them.
    Doigte d = Doigte::DeDiagramme(diagramme_);
    CalculerBarres(d, manche_.NbCordes);
    for (int rang = 1; rang <= cDiagramme::MaxBarres; ++rang) {
        const std::optional<bool>& demande = barresDemandees_[static_cast<size_t>(rang - 1)];
        if (!demande) continue;
        const int frette = d.FretteBase + rang - 1;
        auto fin = std::remove_if(d.Barres.begin(), d.Barres.begin() + d.NbBarres,
                                  [&](const cDiagramme::Barre& b) { return b.Frette == frette; });
        d.NbBarres = static_cast<int>(fin - d.Barres.begin());
        // A false request only removes the row's barre. A true one is added while there is room.
        if (!*demande || d.NbBarres >= cDiagramme::MaxBarres) continue;
        // A requested barre reaches the last string fretted on its row, or the whole neck.
        int derniere = 0;
        for (int s = 1; s <= manche_.NbCordes; ++s)
            if (d.Frette(s) == frette) derniere = s;
        d.Barres[static_cast<size_t>(d.NbBarres++)] = {frette, 1, derniere >= 2 ? derniere : manche_.NbCordes};
    }
    // Lowest fret first, as the computed barres come.
    for (int i = 1; i < d.NbBarres; ++i)
        for (int j = i; j > 0 && d.Barres[static_cast<size_t>(j)].Frette < d.Barres[static_cast<size_t>(j - 1)].Frette; --j)
            std::swap(d.Barres[static_cast<size_t>(j)], d.Barres[static_cast<size_t>(j - 1)]);
    // Writes the sorted barres back into the diagram.
    diagramme_.SetBarres(d.Barres.data(), d.NbBarres);
}

}  // namespace tablo
