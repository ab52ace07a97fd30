// Reading song files of versions 1.00 to 2.21: a fixed set of tracks, one record per beat with
// one effect byte, and chords in their own older record. Counts, lengths and truncation refuse a
// file; any other value outside its range is brought into it and counted.
#include <bit>
#include <cmath>
#include <cstring>

#include "files/ChordRecord3.h"
#include "files/ReaderSupport.h"
#include "files/SongFormat.h"
#include "model/Duree.h"

namespace tablo {

namespace {

using namespace lecture;

constexpr int NbPistesAnciennes = 8;
constexpr int PisteBatterie = 8;
constexpr int CapaciteTexteAncien = 40;

// A length byte followed by that many characters.
std::string ChaineOctet(ByteReader& in, size_t capacite) {
    const size_t n = in.U8();
    std::string s(n, '\0');
    in.Octets(reinterpret_cast<std::uint8_t*>(s.data()), n);
    if (s.size() > capacite) s.resize(capacite);
    return s;
}

void Sauter(ByteReader& in, size_t n) {
    std::uint8_t poubelle[16];
    in.Octets(poubelle, n);
}

double LireDouble(ByteReader& in) {
    std::uint8_t o[8];
    in.Octets(o, 8);
    std::uint64_t u = 0;
    for (int i = 7; i >= 0; --i) u = u << 8 | o[i];
    return std::bit_cast<double>(u);
}

// Sound values of these files run 0..127; the song keeps them on its 0..16 scale.
std::uint8_t SurSeize(std::int32_t v, Corrections& corr) {
    return static_cast<std::uint8_t>(std::nearbyint(corr.Borner(v, 0, 127) / 8.0));
}

// The speed of a stroke from its length code; a length between the codes takes the nearest.
std::int8_t VitesseCoup(std::int8_t longueur, Corrections& corr) {
    const int code = PuissanceDeDeuxProche(longueur);
    if (code != longueur) corr.Compter();
    return static_cast<std::int8_t>(6 - std::countr_zero(static_cast<unsigned>(code)));
}

class LecteurAncien {
public:
    LecteurAncien(ByteReader& in, cPartition& song, int version) : in_(in), song_(song), version_(version) {}

    int Lire() {
        cInformations& info = song_.Informations;
        info.Title = ChaineOctet(in_, CapaciteInfo);
        info.Author = ChaineOctet(in_, CapaciteInfo);
        info.Instructions = ChaineOctet(in_, CapaciteInfo);
        song_.Tempo = BornerTempo(in_.I32(), corr_);
        info.TripletFeel = version_ >= Version101 && in_.I32() == 1;
        song_.Tonalite = version_ >= Version103 ? corr_.Borner(in_.I32(), -7, 7) : 0;

        CreerPistes(version_ >= Version103 ? NbPistesAnciennes : 1);
        for (int p = 1; p <= song_.NbPistes(); ++p) LireCordes(p);
        const std::int32_t nbMesures = in_.I32();
        Exiger(nbMesures >= 1 && nbMesures <= MaxMesures, "measure count out of range");
        // Each measure takes at least 11 bytes and a beat count per track: refuse a count the
        // file cannot fill before building the grid.
        Exiger(in_.Restant() / (11 + 12 * static_cast<size_t>(song_.NbPistes())) >= static_cast<size_t>(nbMesures),
               "end of file inside the measures");
        CreerMesures(nbMesures);
        if (version_ >= Version103) {
            for (int p = 1; p <= song_.NbPistes(); ++p) LireDetailsPiste(p);
            Sauter(in_, 10);
        } else {
            const std::int32_t instrument = corr_.Borner(in_.I32(), 0, NoteMidiMax);
            for (int c = 1; c <= 2; ++c) song_.Canaux[1][c].Instrument = instrument;
        }
        for (int p = 1; p <= song_.NbPistes(); ++p) BornerPiste(*song_.Piste(p), corr_);
        for (int m = 1; m <= nbMesures; ++m) LireMesure(m);
        // A file that ends before the list holds none, as in the later versions.
        if (version_ >= Version104 && !in_.Fini()) LireListe();
        SupprimerPistesVides();
        return corr_.Nombre();
    }

private:
    void CreerPistes(int n) {
        song_.ChargementEnCours = true;
        for (int i = 1; i < n; ++i) song_.InsererPisteApres(song_.DernierePiste());
        song_.ChargementEnCours = false;
        song_.ReconstruireIndex();
        for (int p = 1; p <= n; ++p) {
            cPiste& t = *song_.Piste(p);
            song_.ReglagesPisteParDefaut(&t);
            // Tracks 1-4 pair channels 1/2 ... 7/8; 5-7 skip the drum channel; 8 is the drums.
            t.Canal = p <= 4 ? 2 * p - 1 : 2 * p + 1;
            t.CanalE = t.Canal + 1;
            if (p == PisteBatterie) {
                t.Canal = t.CanalE = 10;
                t.Batterie = true;
            }
        }
    }

    void CreerMesures(int n) {
        song_.ChargementEnCours = true;
        for (int i = 1; i < n; ++i) song_.InsererMesureApres(song_.DerniereMesure());
        song_.ChargementEnCours = false;
        song_.ReconstruireIndex();
        // Every cell is read whole below, each beat built with its track's string count.
    }

    void LireCordes(int p) {
        cPiste& t = *song_.Piste(p);
        const std::int32_t n = in_.I32();
        Exiger(n >= 1 && n <= MaxCordes, "string count out of range");
        t.NbCordes = n;
        for (int s = 1; s <= MaxCordes; ++s) t.Accordage[s] = s <= n ? in_.I32() : -1;
        t.Couleur = t.Batterie ? 0xFF0000 : (n == 4 || n == 5) ? 0xFFFF : 255;
    }

    void LireDetailsPiste(int p) {
        cPiste& t = *song_.Piste(p);
        const std::int32_t instrument = corr_.Borner(in_.I32(), 0, NoteMidiMax);
        t.NbFrets = in_.I32();
        t.Nom = ChaineOctet(in_, CapaciteNomPiste);
        t.DouzeStrings = Bit(in_.U8(), 3);
        const std::uint8_t volume = SurSeize(in_.I32(), corr_);
        const std::uint8_t pan = SurSeize(in_.I32(), corr_);
        const std::uint8_t chorus = SurSeize(in_.I32(), corr_);
        const std::uint8_t reverb = SurSeize(in_.I32(), corr_);
        t.Capo = in_.I32();
        for (int c : {t.Canal, t.CanalE}) {
            CanalMidi& cm = song_.Canaux[1][c];
            cm.Instrument = instrument;
            cm.Volume = volume;
            cm.Balance = pan;
            cm.Chorus = chorus;
            cm.Reverb = reverb;
        }
    }

    void LireMesure(int m) {
        cMesure& h = *song_.Mesure(m);
        h.Tonalite = static_cast<std::int8_t>(song_.Tonalite);
        h.TonaliteMode = 0;
        h.SignNum = in_.I8();
        h.SignDen = in_.I8();
        BornerSignature(h, corr_);
        h.CalculerDureeTicks();
        Sauter(in_, 8);
        std::vector<int> nbAccords;
        for (int p = 1; p <= song_.NbPistes(); ++p) {
            const std::int32_t n = in_.I32();
            Exiger(n >= 0 && n <= MaxAccords, "beat count out of range");
            nbAccords.push_back(n);
            Sauter(in_, 8);
        }
        const std::uint8_t f = in_.U8();
        h.RenvDeb = Bit(f, 0);
        h.RenvFin = Bit(f, 1) ? LireBorne(in_, 0, RepetitionMax, corr_) : std::int8_t{0};
        h.Repet = Bit(f, 2) ? LireBorne(in_, 0, RepetitionMax, corr_) : std::int8_t{0};
        for (int p = 1; p <= song_.NbPistes(); ++p) LireCellule(m, p, nbAccords[static_cast<size_t>(p - 1)]);
    }

    void LireCellule(int m, int p, int n) {
        if (!PreparerCellule(song_, m, p, n)) return;
        cMesurePiste& cell = *song_.EditerCellule(m, p);
        for (int k = 1; k <= n; ++k) LireAccord(m, p, NouvelAccordLu(cell, k, song_.Piste(p)->NbCordes));
        cell.CalculerDureeTotale(song_.Mesure(m)->DureeTicks);
    }

    // The beat before beat `b` of a cell: in the same cell, or the last of the track's previous cell.
    const cAccord* Precedent(int m, int p, const cAccord& b) const {
        if (b.Numero > 1) return song_.Cellule(m, p)->Accord(b.Numero - 1);
        return m > 1 ? song_.Cellule(m - 1, p)->DernierAccord() : nullptr;
    }

    void LireAccord(int m, int p, cAccord& b) {
        Sauter(in_, 4);
        b.Duree = LireBorne(in_, DureeRonde, DureeQuadruple, corr_);
        const std::uint8_t f = in_.U8();
        const std::uint8_t g = version_ >= Version220 ? in_.U8() : 0;
        if (Bit(g, 1)) LireTableMix(b);
        if (Bit(g, 0)) LireCoupDeMediator(b);
        const bool lie = Bit(f, 6);
        b.Triolet = Bit(f, 5) ? 3 : 1;
        b.Pointe = Bit(f, 4);
        const bool silence = Bit(f, 3);
        b.Etat = silence ? AccordSilence : AccordVide;
        if (b.Triolet == 3) Sauter(in_, 1);
        if (Bit(f, 2)) LireEffet(b);
        if (Bit(f, 1)) b.Diagramme.emplace(LireDiagrammeAccord());
        if (Bit(f, 0)) LireTexte(b);
        // A linked beat holds the ties even when it is flagged a rest too.
        if (lie) {
            Lier(b, Precedent(m, p, b));
        } else if (!silence) {
            LireNotes(b, song_.Piste(p)->NbCordes);
        }
        // The whole-beat harmonic and vibrato flags stay: only from 3.00 on are they cleared.
        b.CalculerDuree();
        b.AppliquerDureeAuxNotes();
    }

    void LireTableMix(cAccord& b) {
        cTableMixEvent& t = b.TableMix.emplace();
        const std::uint8_t h = in_.U8();
        if (Bit(h, 5)) {
            t.Tempo = BornerTempo(in_.I32(), corr_);
            t.DureeTempo = LireBorne(in_, 0, DureeTransitionMax, corr_);
        }
        const std::pair<std::int8_t*, std::int8_t*> sons[] = {
            {&t.Reverb, &t.DureeReverb}, {&t.Chorus, &t.DureeChorus}, {&t.Pan, &t.DureePan}, {&t.Volume, &t.DureeVolume}};
        for (int i = 0; i < 4; ++i) {
            if (!Bit(h, 4 - i)) continue;
            *sons[i].first = static_cast<std::int8_t>(SurSeize(in_.I8(), corr_));
            *sons[i].second = LireBorne(in_, 0, DureeTransitionMax, corr_);
        }
        // -1 is the model's "unchanged", 0..127 an instrument.
        if (Bit(h, 0)) t.Instrument = LireBorne(in_, -1, NoteMidiMax, corr_);
    }

    void LireCoupDeMediator(cAccord& b) {
        const std::int8_t direction = in_.I8();
        const std::int8_t vitesse = VitesseCoup(in_.I8(), corr_);
        cEffets_Accord& e = b.EffetsCrees();
        (direction == 1 ? e.BrushDown : e.BrushUp) = vitesse;
    }

    void LireEffet(cAccord& b) {
        const std::uint8_t code = in_.U8();
        if (code < 1 || code > 9) return;  // no data follows an unknown code, and no effect
        cEffets_Accord& e = b.EffetsCrees();
        switch (code) {
        case 1: e.VibratoBeat = true; break;
        case 2: e.WideVibrato = true; break;
        case 3: e.TremoloBar.emplace(Plongee(ValeurCourbeDepuisTons(LireDouble(in_), corr_))); break;
        case 4: e.FadeIn = true; break;
        case 5: case 6: case 7: e.TapSlapPop = static_cast<std::int8_t>(code - 4); break;
        case 8: e.HarmN = true; break;
        case 9: e.HarmA = true; break;
        default: break;
        }
    }

    void LireTexte(cAccord& b) {
        std::string texte = version_ >= Version104 ? ChaineOctet(in_, CapaciteTexteAncien) : in_.ChaineFixe(40);
        if (!texte.empty()) b.Texte = cTexte{std::move(texte)};
    }

    // The degree flags and the add flag packed in one int32, 13 down to 1 in bits 7 to 1.
    static void DrapeauxDegres(Record3Accord& r, std::int32_t f) {
        for (int i = 0; i < 7; ++i) r.Degres[static_cast<size_t>(i)] = Bit(static_cast<std::uint8_t>(f), i + 1);
        r.Add = Bit(static_cast<std::uint8_t>(f), 0);
    }

    void LireFrettes(Record3Accord& r) {
        r.FretteBase = in_.I32();
        if (r.FretteBase <= 0) return;
        for (std::int32_t& f : r.Frettes) f = in_.I32();
        r.InfererBarres();
    }

    static Record3Accord RecordVide() {
        Record3Accord r;
        r.Degres = {1, 1, 1, 1, 1, 1, 1, 0};
        return r;
    }

    // A root below 12 announces the chord's other fields, whatever its value: the value read is
    // brought into 0..12 only after the record's shape is known.
    std::int32_t Racine(std::int32_t lue) { return corr_.Borner(lue, 0, cDiagramme::RacineUtilisateur); }

    std::string NomAccord() {
        const std::uint8_t l = in_.U8();
        Exiger(l <= CapaciteNomAccord, "chord name longer than its field");
        std::string nom(l, '\0');
        in_.Octets(reinterpret_cast<std::uint8_t*>(nom.data()), l);
        return nom;
    }

    cDiagramme LireDiagrammeAccord() {
        Record3Accord r = RecordVide();
        // Before 1.04 a chord is its name alone, in an 11-byte short string.
        if (version_ < Version104) {
            r.SetNom(in_.ChaineFixe(10));
            return r.VersDiagramme();
        }
        r.SetNom(NomAccord());
        r.Diese = in_.U8() == 1;
        const std::int32_t racine = in_.I32();
        r.Racine = Racine(racine);
        if (racine < cDiagramme::RacineUtilisateur) {
            for (std::int32_t* v : {&r.Type, &r.Extension, &r.Basse, &r.AlterationHaut, &r.Quinte, &r.Neuvieme, &r.Onzieme})
                *v = in_.I32();
            DrapeauxDegres(r, in_.I32());
        }
        LireFrettes(r);
        return r.VersDiagramme();
    }

    cDiagramme LireEntreeListe() {
        Record3Accord r = RecordVide();
        r.SetNom(NomAccord());
        r.Diese = in_.U8() == 1;
        const std::uint8_t racine = in_.U8();
        r.Racine = Racine(racine);
        if (racine < cDiagramme::RacineUtilisateur) {
            r.Type = in_.I8();
            r.Extension = in_.I8();
            r.Basse = in_.I32();
            r.AlterationHaut = in_.I32();
            r.Quinte = in_.I8();
            r.Neuvieme = in_.I8();
            r.Onzieme = in_.I8();
            DrapeauxDegres(r, in_.I32());
        }
        LireFrettes(r);
        return r.VersDiagramme();
    }

    void LireListe() {
        const std::int32_t n = in_.I32();
        Exiger(n >= 0 && n <= MaxDiagrammes, "chord-diagram list out of range");
        for (std::int32_t i = 0; i < n; ++i) song_.Diagrammes.push_back(LireEntreeListe());
    }

    static void Lier(cAccord& b, const cAccord* precedent) {
        b.Etat = AccordNotes;
        if (!precedent) return;
        for (int s = 1; s <= b.NbNotes(); ++s) {
            const cNote* avant = precedent->Note(s);
            if (!avant || avant->Genre == NoteAbsente) continue;
            // Only the kind is carried over: a tie shows no fret and keeps its own.
            b.Note(s)->Genre = NoteLiee;
        }
    }

    // 100 is a dead note; any other fret is played as it stands, up to what a fret can hold.
    std::int8_t Frette(std::uint8_t f) {
        if (f == 100) return -1;
        return static_cast<std::int8_t>(corr_.Borner(f, 0, FrettesMax));
    }

    void LireNotes(cAccord& b, int nbCordes) {
        const std::uint8_t s = in_.U8();
        const std::uint8_t t = in_.U8();
        const std::uint8_t r = version_ >= Version220 ? in_.U8() : 0;
        const auto masque = static_cast<std::uint8_t>((1u << nbCordes) - 1);
        Exiger(((s | t | r) & ~masque) == 0, "note on a string the track does not have");
        for (int k = 1; k <= nbCordes; ++k) {
            const int bit = nbCordes - k;
            cNote& n = *b.Note(k);
            const bool note = Bit(s, bit) && LireFrette(b, n);
            if (Bit(t, bit)) LireEffetNote(n);
            if (Bit(r, bit)) {
                cEffet_Appogiature& g = n.EffetsCrees().Appogiature.emplace();
                // A byte of 255 is -1 as the int8 the field is: dead, as 100 is.
                const std::uint8_t frette = in_.U8();
                g.Frette = frette == 255 ? std::int8_t{-1} : Frette(frette);
                g.Dynamic = LireBorne(in_, 1, 8, corr_);
                g.Duree = LireBorne(in_, 1, 3, corr_);
                g.Transition = 0;
            }
            if (note) DrapeauxAccordVersNote(b, n);
        }
    }

    // False when the string is flagged but holds no note (fret 255): its slot stays empty.
    bool LireFrette(cAccord& b, cNote& n) {
        const std::uint8_t f = in_.U8();
        const std::int8_t dynamique = version_ >= Version220 ? in_.I8() : std::int8_t{DynamiqueDefaut};
        if (f == 255) return false;
        n.Dynamic = corr_.Borner(dynamique, 1, 8);
        n.Frette = Frette(f);
        n.Genre = f == 100 ? NoteMorte : NoteNormale;
        b.Etat = AccordNotes;
        return true;
    }

    void LireEffetNote(cNote& n) {
        const std::uint8_t code = in_.U8();
        cEffets_Note& e = n.EffetsCrees();
        switch (code) {
        case 1: case 2: e.HOPO = true; break;
        case 3: case 4: e.Slide = 1; break;
        case 5: case 6: {
            const std::int32_t v = ValeurCourbeDepuisTons(LireDouble(in_), corr_);
            cEffet_Bend& c = e.Bend.emplace();
            c.Valeur = v;
            if (code == 5) {
                c.Genre = 1;
                c.Points = {{0, 0, false}, {30, v, false}, {60, v, false}};
            } else {
                c.Genre = 2;
                c.Points = {{0, 0, false}, {15, v, false}, {30, v, false}, {45, 0, false}, {60, 0, false}};
            }
            break;
        }
        case 7: e.LetRing = true; break;
        default: break;
        }
        n.NettoyerEffetsNote();
    }

    // The fixed track set keeps only the tracks that hold notes, and at least one track.
    void SupprimerPistesVides() {
        for (int p = song_.NbPistes(); p >= 1 && song_.NbPistes() > 1; --p) {
            bool notes = false;
            for (int m = 1; m <= song_.NbMesures() && !notes; ++m)
                for (const cAccord& b : song_.Cellule(m, p)->Accords) notes |= b.Etat == AccordNotes;
            if (!notes) song_.SupprimerPiste(song_.Piste(p));
        }
    }

    ByteReader& in_;
    cPartition& song_;
    int version_;
    Corrections corr_;
};

}  // namespace

int LireAncienFormat(ByteReader& in, cPartition& song, int version) { return LecteurAncien(in, song, version).Lire(); }

}  // namespace tablo
