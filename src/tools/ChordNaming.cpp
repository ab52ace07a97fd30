/*
 * Names the pitches sounding on a neck. NommerAccord gathers the pitch classes, and for each
 * candidate root Intervalles turns them into a 12-bit mask of intervals above that root. Lire
 * turns the mask into selectors: Lecture gives each interval to one degree, and Add and Type
 * settle the "add" flag and the type. Readings that leave an interval unclaimed are dropped. A
 * second pass reads the upper notes over the lowest one as a bass, then every reading is
 * formatted, scored by ScoreNom and stable-sorted.
 */
#include "ChordNaming.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace tablo {

namespace {

// Folds any pitch, negative too, into 0..11: -1 gives 11.
int Classe(int n) { return ((n % 12) + 12) % 12; }
unsigned Bit(int v) { return 1u << v; }

// Takes the first of `ordre` present in `reste`: its interval, or -1.
int Prendre(unsigned& reste, std::initializer_list<int> ordre) {
    for (int v : ordre)
        if (reste & Bit(v)) {
            reste &= ~Bit(v);
            return v;
        }
    return -1;
}

// An absent degree (-1) is never one step from 2, 5, 7 or 9, so it gives SansAlteration. Example:
// 6 against the fifth's 7 is a flat.
int Alteration(int v, int naturel) { return v == naturel - 1 ? AlterationBemol : v == naturel + 1 ? AlterationDiese : SansAlteration; }

// The intervals above the root, each consumed once by the degree it can stand for.
struct Lecture {
    int Tierce = -1, Quinte = -1, Septieme = -1, Neuf = -1, Onze = -1, Treize = -1;
    bool Reste = false;  // an interval no degree takes

    explicit Lecture(unsigned intervalles) {
        unsigned r = intervalles;
        // The order of the takes decides each interval's degree: the third and fifth choose first,
        // and the extensions get what remains.
        Tierce = Prendre(r, {4, 3, 5, 2});
        Quinte = Prendre(r, {7, 6, 8});
        Septieme = Prendre(r, {10});
        // With a suspended third, 11 is not taken as a seventh; no later degree takes it either,
        // so Reste drops the reading.
        if (Septieme < 0 && (Tierce == 4 || Tierce == 3 || Tierce < 0)) Septieme = Prendre(r, {11});
        // 9 becomes a sixth only when no seventh was found, and Treize can then no longer take it.
        if (Septieme < 0) Septieme = Prendre(r, {9});
        Neuf = Prendre(r, {2, 1, 3});
        Onze = Prendre(r, {5, 4, 6});
        Treize = Prendre(r, {9, 8, 10});
        Reste = r != 0;
    }
    bool Sus() const { return Tierce == 5 || Tierce == 2; }
};

bool Add(const Lecture& l) {
    const bool n9 = l.Neuf >= 0, n11 = l.Onze >= 0, n13 = l.Treize >= 0;
    if (n11 && (!n9 || l.Sus())) return true;
    // Example: intervals {4, 7, 2} give Neuf = 2 and no seventh, so the chord is an add9.
    if (n9 && !n11 && !n13 && (l.Septieme < 0 || l.Septieme == 9 || (l.Septieme == 10 && l.Sus()))) return true;
    return n13 && ((!n9 && !n11) || l.Sus());
}

// The type for the third and the seventh; nothing for a sixth over a suspended third, which no
// type names (it would drop a tone from the name).
std::optional<int> Type(const Lecture& l) {
    auto par7 = [&](int sans, int mineure, int majeure, int sixte) {
        // Seventh interval 10 gives the minor-seventh type, 11 the major-seventh one, 9 the sixth,
        // and none the plain triad.
        return l.Septieme == 10 ? mineure : l.Septieme == 11 ? majeure : l.Septieme == 9 ? sixte : sans;
    };
    switch (l.Tierce) {
    case 3: return par7(TypeMin, TypeMin7, TypeMin7M, TypeMin6);
    case 2: if (l.Septieme == 9) return std::nullopt; return l.Septieme == 10 ? Type7Sus2 : TypeSus2;
    case 5: if (l.Septieme == 9) return std::nullopt; return l.Septieme == 10 ? Type7Sus4 : TypeSus4;
    default: return par7(TypeM, Type7, Type7M, Type6);
    }
}

std::optional<ChoixAccord> Lire(unsigned intervalles, int racine, int basse, bool passe1) {
    ChoixAccord c;
    c.Racine = racine;
    c.Basse = basse;
    if (passe1) {
        // These shapes are tried only in pass 1: {3, 6, 9} is diminished, {4, 8} augmented, and a
        // lone fifth is a power chord only when the root is also the bass.
        const bool special = intervalles == (Bit(3) | Bit(6) | Bit(9)) || intervalles == (Bit(4) | Bit(8)) ||
                             (intervalles == Bit(7) && racine == basse);
        if (special) {
            c.Type = intervalles == Bit(7) ? TypeQuinte : (intervalles & Bit(3)) ? TypeDim : TypeAug;
            return c;
        }
    }
    const Lecture l(intervalles);
    if (l.Reste) return std::nullopt;
    const bool n9 = l.Neuf >= 0, n11 = l.Onze >= 0, n13 = l.Treize >= 0;
    c.Extension = n13 ? Extension13 : n11 ? Extension11 : n9 ? Extension9 : SansExtension;
    c.Add = Add(l);
    // An "add" cannot name two added degrees, and a sixth cannot sit under a full extension, so
    // such readings are dropped.
    if (c.Add && n9 + n11 + n13 >= 2) return std::nullopt;
    if (l.Septieme == 9 && c.Extension != SansExtension && !c.Add) return std::nullopt;
    const std::optional<int> type = Type(l);
    if (!type) return std::nullopt;
    c.Type = *type;
    // The seventh goes without saying in a ninth, eleventh or thirteenth chord.
    if (c.Extension != SansExtension && !c.Add && l.Septieme == 10)
        c.Type = c.Type == Type7 ? TypeM : c.Type == TypeMin7 ? TypeMin : c.Type;
    c.Quinte = Alteration(l.Quinte, 7);
    const int a9 = Alteration(l.Neuf, 2), a11 = Alteration(l.Onze, 5), a13 = Alteration(l.Treize, 9);
    c.AlterationHaut = n13 ? a13 : n11 ? a11 : a9;
    // A ninth chord keeps its ninth's alteration in AlterationHaut only; the separate fields are
    // filled just for 11 and 13 chords.
    if (c.Extension > Extension9) c.Neuvieme = a9;
    if (c.Extension > Extension11) c.Onzieme = a11;
    // The degrees the name implies but the notes lack are shown as omitted.
    c.Degres[Degre3] = l.Tierce >= 0;
    c.Degres[Degre5] = l.Quinte >= 0;
    // Example: {4, 7, 2, 5} reads as an eleventh with no seventh and no "add", so the seventh box
    // is unticked.
    c.Degres[Degre7] = !(c.Extension != SansExtension && l.Septieme < 0 && !c.Add);
    c.Degres[Degre9] = !((n11 || n13) && !c.Add && !n9);
    c.Degres[Degre11] = !(n13 && !c.Add && !n11);
    return c;
}

// Basse and the degree boxes are left out of the comparison.
bool MemeLecture(const ChoixAccord& a, const ChoixAccord& b) {
    return a.Racine == b.Racine && a.Type == b.Type && a.Extension == b.Extension &&
           a.AlterationHaut == b.AlterationHaut && a.Quinte == b.Quinte && a.Neuvieme == b.Neuvieme &&
           a.Onzieme == b.Onzieme && a.Add == b.Add;
}

unsigned Intervalles(unsigned classes, int racine) {
    unsigned r = 0;
    for (int c = 0; c < 12; ++c)
        if (classes & Bit(c)) r |= Bit(Classe(c - racine));
    return r & ~Bit(0);
}

}  // namespace

int ScoreNom(const NomCandidat& nom) {
    const ChoixAccord& c = nom.Choix;
    int score = 0;
    // A plain major triad scores 0, the lowest. Other types score the length of their text, plus 2
    // for an extension.
    if (c.Type == TypeM)
        score = c.Extension != SansExtension ? 2 : 0;
    else if (c.Type == TypeDim || c.Type == TypeAug)
        score = 1;
    else
        score = static_cast<int>(std::strlen(TexteType(c.Type))) + (c.Extension != SansExtension ? 2 : 0);
    score += c.AlterationHaut != SansAlteration;
    score += 3 * ((c.Quinte != SansAlteration) + (c.Neuvieme != SansAlteration) + (c.Onzieme != SansAlteration));
    score += c.Add ? 2 : 0;
    const TonsAccord t = TonsDe(c);
    // Each tone the type carries but the reading marks as omitted costs 4.
    for (int i = 0; i < NbDegres; ++i) score += t.Present(i) && !c.Degres[static_cast<size_t>(i)] ? 4 : 0;
    return score;
}

std::vector<NomCandidat> NommerAccord(const std::array<int, MaxCordes>& hauteurs, int nbCordes,
                                      const OptionsNommer& options) {
    const int n = std::clamp(nbCordes, 0, MaxCordes);
    auto sonne = [&](int s) { return hauteurs[static_cast<size_t>(s - 1)] >= 0; };
    auto classe = [&](int s) { return Classe(hauteurs[static_cast<size_t>(s - 1)]); };
    int basseCorde = 0;
    unsigned toutes = 0;
    // String n is read as the lowest, so the first sounding string met from n down is the bass.
    for (int s = n; s >= 1; --s)
        if (sonne(s)) {
            if (!basseCorde) basseCorde = s;
            toutes |= Bit(classe(s));
        }
    std::vector<NomCandidat> noms;
    // No sounding string gives an empty list.
    if (!basseCorde) return noms;
    const int basse = classe(basseCorde);
    unsigned dessus = 0;
    // The bass string is excluded, though its pitch class may sound again above it.
    for (int s = basseCorde - 1; s >= 1; --s)
        if (sonne(s)) dessus |= Bit(classe(s));

    auto ajouter = [&](const ChoixAccord& lu, int passe) {
        NomCandidat nom;
        nom.Choix = lu;
        nom.Choix.Diese = options.Diese;
        nom.Passe = passe;
        nom.Nom = FormaterNom(nom.Choix, {true, options.ToujoursBasse, passe == 2});
        if (nom.Nom.size() > CapaciteNomCandidat) nom.Nom.resize(CapaciteNomCandidat);
        nom.Score = ScoreNom(nom);
        noms.push_back(std::move(nom));
    };
    // Pass 1: every sounding string of the neck, the lowest first, as the root.
    unsigned essayees = 0;
    for (int s = n; s >= 1; --s) {
        if (!sonne(s) || (essayees & Bit(classe(s)))) continue;
        essayees |= Bit(classe(s));
        const unsigned iv = Intervalles(toutes, classe(s));
        // The mask is 0 when the root's class is the only one sounding.
        if (iv == 0) continue;  // one pitch class is no chord
        if (auto lu = Lire(iv, classe(s), basse, true)) ajouter(*lu, 1);
    }
    // Pass 2: the notes above the lowest one, read over it as a bass. A root equal to the bass is
    // pass 1's reading.
    const size_t debut2 = noms.size();
    essayees = 0;
    for (int s = basseCorde - 1; s >= 1; --s) {
        // A root equal to the bass was already read in pass 1.
        if (!sonne(s) || classe(s) == basse || (essayees & Bit(classe(s)))) continue;
        essayees |= Bit(classe(s));
        const unsigned iv = Intervalles(dessus, classe(s));
        if (iv == 0) continue;
        std::optional<ChoixAccord> lu = Lire(iv, classe(s), basse, false);
        if (!lu) continue;
        // Duplicates are checked only among pass-2 entries, so a pass-2 reading equal to a pass-1
        // one is still added.
        const bool deja = std::any_of(noms.begin() + static_cast<std::ptrdiff_t>(debut2), noms.end(),
                                      [&](const NomCandidat& c) { return MemeLecture(c.Choix, *lu); });
        if (!deja) ajouter(*lu, 2);
    }
    // Being stable, the sort keeps pass and string order among names of equal score and length.
    std::stable_sort(noms.begin(), noms.end(), [](const NomCandidat& a, const NomCandidat& b) {
        if (a.Score != b.Score) return a.Score < b.Score;
        return a.Nom.size() < b.Nom.size();
    });
    return noms;
}

}  // namespace tablo
