/*
 * Turns the chord dialog's selectors into pitch classes and name text, and back. ConstruireAccord
 * first normalises a ChoixAccord through Normaliser, then places each degree slot in semitones
 * above the root. FormaterNom writes the name from the same text tables that LecteurNom and
 * LireNomAccord read. LireChoix and EcrireChoix move the selectors to and from a chord record's
 * bytes. ConstruireAccord rewrites its argument, so callers that only read go through TonsDe or a
 * local copy.
 */
#include "Chord.h"

#include <algorithm>
#include <utility>

namespace tablo {

namespace {

// Indexed by TypeAccord, so its order must follow the enum.
constexpr const char* kTypes[NbTypesAccord] = {"M",    "7",    "7M",    "6",     "m",   "m7",  "m7M", "m6",
                                               "sus2", "sus4", "7sus2", "7sus4", "dim", "aug", "5"};
// Indexed by the extension and alteration values; Borne keeps indexes in range.
constexpr const char* kExtensions[] = {"", "9", "11", "13"};
constexpr const char* kAlterations[] = {"", "-", "+"};
// Indexed by pitch class, 0 being C; index 1 is written "C#" here and "Db" below.
constexpr const char* kDieses[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
constexpr const char* kBemols[12] = {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};
// One suffix per degree slot; LireNomAccord tries them from the last slot back.
constexpr const char* kOmissions[NbDegres] = {"no1", "no3", "no5", "no7", "no9", "no11", "no13"};
// Row 0 is the fifth, row 1 the ninth and row 2 the eleventh; the column is the alteration value.
// FormaterNom and LireNomAccord index it the same way.
constexpr const char* kAlterationsDegre[3][3] = {{"", "/5-", "/5+"}, {"", "/9-", "/9+"}, {"", "/11-", "/11+"}};

// Third, fifth and seventh of each type in semitones above the root; -1 where the type has none.
constexpr int kIntervalles[NbTypesAccord][3] = {
    {4, 7, -1}, {4, 7, 10}, {4, 7, 11}, {4, 7, 9}, {3, 7, -1}, {3, 7, 10}, {3, 7, 11}, {3, 7, 9},
    {2, 7, -1}, {5, 7, -1}, {2, 7, 10}, {5, 7, 10}, {3, 6, 9},  {4, 8, -1}, {-1, 7, -1},
};

// Wraps any integer, negatives included: Classe(-1) = ((-1 % 12) + 12) % 12 = 11.
int Classe(int n) { return ((n % 12) + 12) % 12; }
int Decalage(int alteration) { return alteration == AlterationBemol ? -1 : alteration == AlterationDiese ? 1 : 0; }
// An out-of-range value becomes 0, the "none" of every selector, rather than being clamped:
// Borne(5, 3) is 0.
int Borne(int v, int max) { return v >= 0 && v <= max ? v : 0; }

// Types that take no extension.
bool SansExtensionPossible(int type) { return type == TypeDim || type == TypeAug || type == TypeQuinte; }
// Types whose extended chords always carry "add" (see Normaliser).
bool AddImpose(int type) {
    return type == Type6 || type == TypeMin6 || type == TypeSus2 || type == TypeSus4 || type == Type7Sus2 ||
           type == Type7Sus4;
}
// Types whose text already names a seventh; with a 9 extension their "add" is forced off.
bool SeptiemeNommee(int type) { return type == Type7 || type == Type7M || type == TypeMin7 || type == TypeMin7M; }

// Rules 1 to 6 of the selectors: what the type and the extension forbid is reset and disabled.
void Normaliser(ChoixAccord& c, SelecteursActifs& a) {
    // Every field is first brought into range, so the table lookups below stay inside their
    // arrays.
    c.Type = Borne(c.Type, NbTypesAccord - 1);
    c.Extension = Borne(c.Extension, Extension13);
    c.AlterationHaut = Borne(c.AlterationHaut, AlterationDiese);
    c.Quinte = Borne(c.Quinte, AlterationDiese);
    c.Neuvieme = Borne(c.Neuvieme, AlterationDiese);
    c.Onzieme = Borne(c.Onzieme, AlterationDiese);
    // A bass outside 0..11 means no bass.
    if (c.Basse < -1 || c.Basse > 11) c.Basse = -1;
    // Disables a selector and resets its value together, so a disabled selector never keeps a
    // stale value.
    auto couper = [](bool& actif, auto& valeur, auto zero) {
        actif = false;
        valeur = zero;
    };
    if (SansExtensionPossible(c.Type)) {
        couper(a.Extension, c.Extension, SansExtension);
        // The power chord keeps its fifth selector; dim and aug lose it.
        if (c.Type != TypeQuinte) couper(a.Quinte, c.Quinte, SansAlteration);
    }
    if (c.Extension == SansExtension) {
        couper(a.Add, c.Add, false);
        couper(a.AlterationHaut, c.AlterationHaut, SansAlteration);
        couper(a.Neuvieme, c.Neuvieme, SansAlteration);
        couper(a.Onzieme, c.Onzieme, SansAlteration);
        return;
    }
    // For example C6 with a 9 becomes C6add9 with the add box set and disabled.
    if (AddImpose(c.Type)) couper(a.Add, c.Add, true);
    switch (c.Extension) {
    // With 9 on top, the ninth is the top extension and AlterationHaut alters it, so the separate
    // ninth and eleventh selectors are off.
    case Extension9:
        couper(a.Neuvieme, c.Neuvieme, SansAlteration);
        couper(a.Onzieme, c.Onzieme, SansAlteration);
        if (SeptiemeNommee(c.Type)) couper(a.Add, c.Add, false);
        break;
    // With 11 on top, the eleventh selector is off. With "add", no ninth is built, so its selector
    // goes off too.
    case Extension11:
        couper(a.Onzieme, c.Onzieme, SansAlteration);
        if (c.Add) couper(a.Neuvieme, c.Neuvieme, SansAlteration);
        break;
    // With 13 and "add", neither ninth nor eleventh is built.
    case Extension13:
        if (c.Add) {
            couper(a.Neuvieme, c.Neuvieme, SansAlteration);
            couper(a.Onzieme, c.Onzieme, SansAlteration);
        }
        break;
    }
}

}  // namespace

const char* TexteType(int type) { return type >= 0 && type < NbTypesAccord ? kTypes[type] : ""; }
// Out of range reads as index 0, the empty text.
const char* TexteExtension(int extension) { return kExtensions[Borne(extension, Extension13)]; }
const char* TexteAlteration(int alteration) { return kAlterations[Borne(alteration, AlterationDiese)]; }
std::string_view NomNote(int classe, bool diese) { return (diese ? kDieses : kBemols)[Classe(classe)]; }

// The bitmask `vus` drops a pitch class already taken by an earlier ticked slot. `classes` needs
// room for NbDegres entries.
int TonsAccord::Cherches(std::array<int, NbDegres>& classes) const {
    int n = 0;
    unsigned vus = 0;
    for (int i = 0; i < NbDegres; ++i) {
        if (!Coche[static_cast<size_t>(i)]) continue;
        const int c = Ton[static_cast<size_t>(i)];
        if (vus & (1u << c)) continue;
        vus |= 1u << c;
        classes[static_cast<size_t>(n++)] = c;
    }
    return n;
}

// Duplicate classes collapse into one bit, so the mask can hold fewer bits than there are ticked
// slots.
unsigned TonsAccord::MasqueCherche() const {
    unsigned m = 0;
    for (int i = 0; i < NbDegres; ++i)
        if (Coche[static_cast<size_t>(i)]) m |= 1u << Ton[static_cast<size_t>(i)];
    return m;
}

TonsAccord ConstruireAccord(ChoixAccord& c) {
    TonsAccord t;
    // A root outside 0..11 becomes the user root. Every selector is disabled and every Ton stays
    // -1.
    if (c.Racine < 0 || c.Racine > 11) {
        c.Racine = cDiagramme::RacineUtilisateur;
        t.Actifs = {false, false, false, false, false, false, false};
        return t;
    }
    Normaliser(c, t.Actifs);
    // `v` holds semitones above the root per slot. The root is 0; ninth, eleventh and thirteenth
    // start absent (-1).
    std::array<int, NbDegres> v{0, kIntervalles[c.Type][0], kIntervalles[c.Type][1], kIntervalles[c.Type][2],
                                -1, -1, -1};
    // AlterationHaut shifts only the top extension.
    const int haut = Decalage(c.AlterationHaut);
    switch (c.Extension) {
    case Extension9: v[Degre9] = 2 + haut; break;
    case Extension11:
        v[Degre11] = 5 + haut;
        // 11 without "add" also carries the plain ninth: C11 holds D and F, Cadd11 only F.
        if (!c.Add) v[Degre9] = 2;
        break;
    case Extension13:
        v[Degre13] = 9 + haut;
        if (!c.Add) {
            v[Degre9] = 2;
            v[Degre11] = 5;
        }
        break;
    }
    // A ninth chord without "add" implies the minor seventh: C9 holds C E G Bb D.
    if ((c.Type == TypeM || c.Type == TypeMin) && c.Extension != SansExtension && !c.Add) v[Degre7] = 10;
    // The fifth's alteration applies to every type that has a fifth.
    if (v[Degre5] >= 0) v[Degre5] += Decalage(c.Quinte);
    // The ninth and eleventh selectors alter only a slot that is not the top extension. For
    // example C13 with ninth flat gives v[Degre9] = 2 - 1 = 1, Db.
    if (v[Degre9] >= 0 && c.Extension != Extension9) v[Degre9] += Decalage(c.Neuvieme);
    if (v[Degre11] >= 0 && c.Extension != Extension11) v[Degre11] += Decalage(c.Onzieme);
    // Classe wraps the sum: root A (9) + 7 = 16 gives 4, E. Coche copies the tick only for slots
    // the chord has.
    for (size_t i = 0; i < NbDegres; ++i) {
        if (v[i] < 0) continue;
        t.Ton[i] = Classe(c.Racine + v[i]);
        t.Coche[i] = c.Degres[i];
    }
    return t;
}

TonsAccord TonsDe(const ChoixAccord& choix) {
    ChoixAccord copie = choix;
    return ConstruireAccord(copie);
}

// Works on a normalised copy, so disabled selectors never appear in the name. The pieces come in a
// fixed order: C, "7", "9", "+" give "C79+".
std::string FormaterNom(const ChoixAccord& choix, const OptionsNom& options) {
    ChoixAccord c = choix;
    const TonsAccord t = ConstruireAccord(c);
    if (c.Racine == cDiagramme::RacineUtilisateur) return {};
    std::string s(NomNote(c.Racine, c.Diese));
    // Major is written as the bare root: "C", not "CM".
    if (c.Type != TypeM) s += TexteType(c.Type);
    if (c.Add) s += "add";
    s += TexteExtension(c.Extension);
    s += TexteAlteration(c.AlterationHaut);
    s += kAlterationsDegre[0][c.Quinte];
    s += kAlterationsDegre[1][c.Neuvieme];
    s += kAlterationsDegre[2][c.Onzieme];
    if (c.Basse >= 0) {
        // The bass counts as a chord tone when any present slot holds it, ticked or not. For C
        // with bass E this is true, so the bass is shown only when forced or when ToujoursBasse is
        // set ("C/E").
        const bool ton = std::find(t.Ton.begin(), t.Ton.end(), c.Basse) != t.Ton.end();
        if (!ton || options.ForcerBasse || (options.ToujoursBasse && c.Basse != c.Racine)) {
            s += '/';
            s += NomNote(c.Basse, c.Diese);
        }
    }
    if (options.MontrerOmissions) {
        std::string omis;
        // A tone is listed when the chord has it but its box is unticked. C9 with the fifth
        // unticked gives "C9 (no5)".
        for (size_t i = 0; i < NbDegres; ++i)
            if (t.Present(static_cast<int>(i)) && !c.Degres[i]) omis += kOmissions[i];
        if (!omis.empty()) s += " (" + omis + ")";
    }
    return s;
}

namespace {

// Reads a typed name from left to right; each step consumes what it recognises.
class LecteurNom {
public:
    // Holds a view only; the text must outlive the reader.
    explicit LecteurNom(std::string_view texte) : reste_(texte) {}

    bool Fini() const { return reste_.empty(); }
    // Consumes only on a full match, so a failed Lire leaves the position unchanged.
    bool Lire(std::string_view mot) {
        if (!reste_.starts_with(mot)) return false;
        reste_.remove_prefix(mot.size());
        return true;
    }
    // A note letter and its sign; the pitch class, or -1. `diese` is set by a written sign.
    int Note(bool& diese) {
        static constexpr int kLettres[7] = {9, 11, 0, 2, 4, 5, 7};  // A .. G
        // Only an uppercase letter starts a note.
        if (reste_.empty() || reste_[0] < 'A' || reste_[0] > 'G') return -1;
        int classe = kLettres[reste_[0] - 'A'];
        reste_.remove_prefix(1);
        // A sign both shifts the class (Cb wraps to 11) and sets the spelling. Without a sign,
        // `diese` is left untouched.
        if (Lire("#")) {
            diese = true;
            ++classe;
        } else if (Lire("b")) {
            diese = false;
            --classe;
        }
        return Classe(classe);
    }
    // The longest of the texts that starts here; its value, or `sinon`.
    template <size_t N>
    int Choisir(const std::pair<std::string_view, int> (&textes)[N], int sinon) {
        // The longest match wins, so "m7M" is taken over "m7" and "m". With no match nothing is
        // consumed and `sinon` is returned.
        size_t longueur = 0;
        int valeur = sinon;
        for (const auto& [texte, v] : textes)
            if (texte.size() > longueur && reste_.starts_with(texte)) {
                longueur = texte.size();
                valeur = v;
            }
        reste_.remove_prefix(longueur);
        return valeur;
    }

private:
    std::string_view reste_;
};

// The type texts of the list, then the spellings players also use.
constexpr std::pair<std::string_view, int> kTextesTypes[] = {
    {"7", Type7},         {"7M", Type7M},       {"6", Type6},       {"m", TypeMin},       {"m7", TypeMin7},
    {"m7M", TypeMin7M},   {"m6", TypeMin6},     {"sus2", TypeSus2}, {"sus4", TypeSus4},   {"7sus2", Type7Sus2},
    {"7sus4", Type7Sus4}, {"dim", TypeDim},     {"aug", TypeAug},   {"5", TypeQuinte},    {"M", TypeM},
    {"maj", TypeM},       {"maj7", Type7M},     {"M7", Type7M},     {"min", TypeMin},     {"min7", TypeMin7},
    {"mM7", TypeMin7M},   {"minmaj7", TypeMin7M}, {"min6", TypeMin6}, {"sus", TypeSus4},
};
constexpr std::pair<std::string_view, int> kTextesExtensions[] = {{"9", Extension9}, {"11", Extension11}, {"13", Extension13}};
constexpr std::pair<std::string_view, int> kTextesAlterations[] = {{"-", AlterationBemol}, {"+", AlterationDiese}};

}  // namespace

// Spaces at both ends are trimmed; inner spaces are kept, since " (" opens the omissions.
std::optional<ChoixAccord> LireNomAccord(std::string_view nom, bool diese) {
    while (!nom.empty() && nom.front() == ' ') nom.remove_prefix(1);
    while (!nom.empty() && nom.back() == ' ') nom.remove_suffix(1);
    LecteurNom l(nom);
    ChoixAccord c;
    c.Diese = diese;
    // c.Diese is passed in, so a written sign overrides the caller's `diese`.
    c.Racine = l.Note(c.Diese);
    if (c.Racine < 0) return std::nullopt;
    c.Type = l.Choisir(kTextesTypes, TypeM);
    c.Add = l.Lire("add");
    c.Extension = l.Choisir(kTextesExtensions, SansExtension);
    // A top alteration is read only after an extension, which is the only place a normalised name
    // carries one.
    if (c.Extension != SansExtension) c.AlterationHaut = l.Choisir(kTextesAlterations, SansAlteration);
    // Each alteration suffix is tried once, in the order FormaterNom appends them: fifth, ninth,
    // eleventh, as in "/5-/9+".
    int* alterations[3] = {&c.Quinte, &c.Neuvieme, &c.Onzieme};
    for (size_t i = 0; i < 3; ++i)
        for (int a : {AlterationBemol, AlterationDiese})
            if (l.Lire(kAlterationsDegre[i][a])) *alterations[i] = a;
    if (l.Lire("/")) {
        // The bass's own sign does not change the chord's spelling.
        bool dieseBasse = c.Diese;
        c.Basse = l.Note(dieseBasse);
        if (c.Basse < 0) return std::nullopt;
    }
    if (l.Lire(" (")) {
        // Longest first: "no13" must not be read as "no1" followed by "3".
        for (bool lu = true; lu;) {
            lu = false;
            for (int i : {6, 5, 4, 3, 2, 1, 0})
                if (l.Lire(kOmissions[i])) {
                    c.Degres[static_cast<size_t>(i)] = false;
                    lu = true;
                }
        }
        if (!l.Lire(")")) return std::nullopt;
    }
    // Leftover text rejects the name. "Bridge" reads B, then "ridge" matches nothing. "Cadd" is
    // rejected too, since it has "add" and no extension.
    if (!l.Fini() || (c.Add && c.Extension == SansExtension)) return std::nullopt;
    // Normalises c in place; the tones are not needed here.
    ConstruireAccord(c);
    return c;
}

// At most six ticked tones count. With C7 ticked C E G Bb, bass E gives inversion 1.
int InversionDeBasse(const TonsAccord& tons, int basse) {
    std::array<int, NbDegres> classes{};
    const int n = std::min(tons.Cherches(classes), 6);
    for (int i = 0; i < n; ++i)
        if (classes[static_cast<size_t>(i)] == basse) return i;
    return -1;
}

int BasseDInversion(const TonsAccord& tons, int inversion) {
    std::array<int, NbDegres> classes{};
    const int n = std::min(tons.Cherches(classes), 6);
    return inversion >= 0 && inversion < n ? classes[static_cast<size_t>(inversion)] : -1;
}

// Any out-of-range byte becomes the selector's default. Extension and alterations are read as
// signed bytes, so a byte above 127 is negative and becomes 0. A root above 11 is the user root.
ChoixAccord LireChoix(const cDiagramme& d) {
    using D = cDiagramme;
    auto octetSigne = [&](int offset) { return static_cast<int>(static_cast<std::int8_t>(d.Octet(offset))); };
    ChoixAccord c;
    c.Diese = d.Octet(D::ODiese) != 0;
    c.Racine = d.Octet(D::ORacine) <= 11 ? d.Octet(D::ORacine) : D::RacineUtilisateur;
    c.Type = Borne(d.Octet(D::OType), NbTypesAccord - 1);
    c.Extension = Borne(octetSigne(D::OExtension), Extension13);
    c.AlterationHaut = Borne(d.Entier(D::OAlterationHaut), AlterationDiese);
    c.Add = d.Octet(D::OAdd) != 0;
    c.Quinte = Borne(octetSigne(D::OQuinte), AlterationDiese);
    c.Neuvieme = Borne(octetSigne(D::ONeuvieme), AlterationDiese);
    c.Onzieme = Borne(octetSigne(D::OOnzieme), AlterationDiese);
    const int basse = d.Entier(D::OBasse);
    c.Basse = basse >= 0 && basse <= 11 ? basse : -1;
    for (int i = 0; i < NbDegres; ++i) c.Degres[static_cast<size_t>(i)] = d.Octet(D::ODegres + i) != 0;
    return c;
}

// Writes the offsets LireChoix reads. A missing bass (-1) goes into the integer field, and the
// user root goes in as a byte.
void EcrireChoix(const ChoixAccord& c, cDiagramme& d) {
    using D = cDiagramme;
    auto octet = [](int v) { return static_cast<std::uint8_t>(v); };
    d.SetOctet(D::ODiese, c.Diese ? 1 : 0);
    d.SetOctet(D::ORacine, octet(c.Racine));
    d.SetOctet(D::OType, octet(c.Type));
    d.SetOctet(D::OExtension, octet(c.Extension));
    d.SetEntier(D::OBasse, c.Basse);
    d.SetEntier(D::OAlterationHaut, c.AlterationHaut);
    d.SetOctet(D::OAdd, c.Add ? 1 : 0);
    d.SetOctet(D::OQuinte, octet(c.Quinte));
    d.SetOctet(D::ONeuvieme, octet(c.Neuvieme));
    d.SetOctet(D::OOnzieme, octet(c.Onzieme));
    for (int i = 0; i < NbDegres; ++i) d.SetOctet(D::ODegres + i, c.Degres[static_cast<size_t>(i)] ? 1 : 0);
}

}  // namespace tablo
