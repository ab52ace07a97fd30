/*
 * Produces the exact bytes of an old-version song file from plain structs. Octets_ writes the
 * 31-byte header and the song texts, the tunings of every track slot, and the measure count. It
 * then writes either the track settings block (from 1.03) or a single instrument, followed by each
 * measure through Mesure and, from 1.04, the chord list through EntreeListe. Mesure writes each
 * slot's beat count and then each beat through Accord, which uses the slot's tuning size as its
 * string count. The version field alone decides which optional bytes appear. Slots and cells a
 * test leaves out fall back to shared static defaults.
 */
#pragma once

// Builds song files of versions 1.00 to 2.21 byte by byte from a small description, so that the
// tests hold their old-version fixtures without any file from elsewhere.

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "FileBytes.h"

namespace tablo::test {

// Tests fill this by position: {corde, frette, dynamique, effet, montant, grace}. For example, {2,
// 7, 6, 6, 0.5} is string 2, fret 7, dynamic 6, effect 6 with a half-tone amount. The string is
// 1-based.
struct NoteAncienne {
    int corde = 1;
    int frette = 0;  // 100 dead, 255 none
    int dynamique = 6;
    int effet = 0;   // 0 none, 1..7
    double montant = 0;  // bend amount in tones for effects 5 and 6
    std::optional<int> grace;  // the grace note's fret
};

struct DiagrammeAncien {
    // The braced order {nom, racine, type, drapeaux, fretteBase, frettes} is used throughout the
    // tests. A root of 12 or more skips the type and flag fields, and frets are written only when
    // the base fret is above 0.
    std::string nom;
    int racine = 12;  // before 1.04 only the name is written
    int type = 0;
    int drapeaux = 0xFE;  // every degree, no add
    int fretteBase = 1;
    std::vector<int> frettes;  // six, when the base fret is above 0
};

struct AccordAncien {
    // Each flag becomes a bit of the beat's flag byte in Accord. Tests often set just one of them
    // by designated initialiser, such as .silence = true.
    int duree = 0;
    bool lie = false;
    bool silence = false;
    bool triolet = false;
    bool pointe = false;
    int effet = 0;          // 0 none, else the effect byte
    double barre = 0;       // tremolo-bar amount for effect 3
    std::string texte;
    std::optional<DiagrammeAncien> diagramme;
    std::optional<int> volumeMix;  // a mix-table change of the volume (0..127)
    std::optional<int> coup;       // a stroke: its length code, downwards
    std::vector<NoteAncienne> notes;
};

struct PisteAncienne {
    // The number of tuning entries is the string count written to the file. It is also the count
    // Accord uses to place note bits, so a four-entry tuning makes string 1 bit 0x08.
    std::vector<int> accordage = {64, 59, 55, 50, 45, 40};
    int instrument = 25;
    int frettes = 24;
    std::string nom = "Guitar";
    bool douze = false;
    int volume = 100, pan = 64, chorus = 0, reverb = 127;
    int capo = 0;
};

struct MesureAncienne {
    int num = 4, den = 4;
    // A repeat end count above 0 sets bit 2 of the measure's repeat byte and adds one byte holding
    // the count.
    bool renvDeb = false;
    int renvFin = 0;
    std::vector<std::vector<AccordAncien>> cellules;  // per track; an empty cell has no beat
};

struct FichierAncien {
    // Defaults to version 1.03, which writes eight track slots. Slots without an entry in pistes
    // are written from a default PisteAncienne.
    int version = 103;
    std::string titre = "Old", auteur = "Someone", instructions;
    int tempo = 100;
    bool tripletFeel = false;
    int tonalite = 0;
    std::vector<PisteAncienne> pistes;  // 1 before 1.03, 8 from it
    std::vector<MesureAncienne> mesures;
    std::vector<DiagrammeAncien> liste;
    // -1 writes mesures.size(). Any other value is written as it stands while only the measures in
    // mesures are encoded, so a test can make the count disagree with the file.
    int nbMesures = -1;  // the count written, when not the number of measures

    // The slot count depends only on the version, not on pistes.size().
    int NbPistes() const { return version >= 103 ? 8 : 1; }

    // Every version not listed, including 221, gets the 2.21 string.
    static std::string Magic(int version) {
        switch (version) {
        case 100: return "FICHIER TABLOMATICA v1";
        case 101: return "FICHIER TABLOMATICA v1.01";
        case 102: return "FICHIER TABLOMATICA v1.02";
        case 103: return "FICHIER TABLOMATICA v1.03";
        case 104: return "FICHIER TABLOMATICA v1.04";
        case 220: return "FICHIER TABLOMATIC v2.20";
        default: return "FICHIER TABLOMATIC v2.21";
        }
    }

    static void Chaine(Octets& o, const std::string& s) {
        // A short string is one length byte followed by the text as AjouterTexte appends it.
        o.push_back(static_cast<std::uint8_t>(s.size()));
        AjouterTexte(o, s);
    }
    static void Double(Octets& o, double d) {
        // Copies the double's bit pattern and emits it lowest byte first, so the 8 bytes are
        // little-endian on any host.
        std::uint64_t u;
        std::memcpy(&u, &d, 8);
        for (int i = 0; i < 8; ++i) o.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
    }
    static void Zeros(Octets& o, size_t n) { o.insert(o.end(), n, 0); }

    Octets Octets_() const {
        Octets o;
        const std::string m = Magic(version);
        o.push_back(static_cast<std::uint8_t>(m.size()));
        AjouterTexte(o, m);
        // Pads the header to 31 bytes. "FICHIER TABLOMATICA v1.03" is 25 characters plus its
        // length byte, leaving 5 zeros; the 2.21 string is 24 characters, leaving 6.
        o.resize(31, 0);
        Chaine(o, titre);
        Chaine(o, auteur);
        Chaine(o, instructions);
        AjouterI32(o, tempo);
        // Triplet feel appears from 1.01 and the key from 1.03. Earlier files go straight from
        // tempo to tunings.
        if (version >= 101) AjouterI32(o, tripletFeel ? 1 : 0);
        if (version >= 103) AjouterI32(o, tonalite);
        // Tunings are written for every slot, so a 1.03 file always holds eight tuning blocks even
        // when pistes is empty.
        for (int p = 0; p < NbPistes(); ++p) {
            const PisteAncienne& t = Piste(p);
            AjouterI32(o, static_cast<std::int32_t>(t.accordage.size()));
            for (int n : t.accordage) AjouterI32(o, n);
        }
        AjouterI32(o, nbMesures >= 0 ? nbMesures : static_cast<int>(mesures.size()));
        if (version >= 103) {
            // Per slot: instrument, frets, name, a flag byte that is 0x08 for twelve strings, then
            // volume, pan, chorus, reverb and capo as ints. Ten zero bytes follow the last slot.
            for (int p = 0; p < NbPistes(); ++p) {
                const PisteAncienne& t = Piste(p);
                AjouterI32(o, t.instrument);
                AjouterI32(o, t.frettes);
                Chaine(o, t.nom);
                o.push_back(t.douze ? 0x08 : 0);
                for (int v : {t.volume, t.pan, t.chorus, t.reverb, t.capo}) AjouterI32(o, v);
            }
            Zeros(o, 10);
        } else {
            AjouterI32(o, Piste(0).instrument);
        }
        for (const MesureAncienne& mesure : mesures) Mesure(o, mesure);
        // Files before 1.04 end after the last measure, with no list count.
        if (version >= 104) {
            AjouterI32(o, static_cast<std::int32_t>(liste.size()));
            for (const DiagrammeAncien& d : liste) EntreeListe(o, d);
        }
        return o;
    }

    const PisteAncienne& Piste(int p) const {
        // Shared default for slots beyond pistes. It is static, so the returned reference outlives
        // the call.
        static const PisteAncienne defaut;
        return p < static_cast<int>(pistes.size()) ? pistes[static_cast<size_t>(p)] : defaut;
    }

    void Mesure(Octets& o, const MesureAncienne& m) const {
        // Signature numerator and denominator are single bytes, followed by 8 zero bytes. Each
        // slot then gets its beat count and 8 zero bytes, all before any beat.
        o.push_back(static_cast<std::uint8_t>(m.num));
        o.push_back(static_cast<std::uint8_t>(m.den));
        Zeros(o, 8);
        for (int p = 0; p < NbPistes(); ++p) {
            AjouterI32(o, static_cast<std::int32_t>(Cellule(m, p).size()));
            Zeros(o, 8);
        }
        // Repeat byte: bit 1 for a repeat start, bit 2 for a repeat end. For example, renvDeb true
        // with renvFin 2 writes 3 and then 2.
        o.push_back(static_cast<std::uint8_t>((m.renvDeb ? 1 : 0) | (m.renvFin > 0 ? 2 : 0)));
        if (m.renvFin > 0) o.push_back(static_cast<std::uint8_t>(m.renvFin));
        for (int p = 0; p < NbPistes(); ++p)
            for (const AccordAncien& b : Cellule(m, p)) Accord(o, b, static_cast<int>(Piste(p).accordage.size()));
    }

    static const std::vector<AccordAncien>& Cellule(const MesureAncienne& m, int p) {
        // A slot with no cell in the measure is written with a beat count of 0.
        static const std::vector<AccordAncien> vide;
        return p < static_cast<int>(m.cellules.size()) ? m.cellules[static_cast<size_t>(p)] : vide;
    }

    void Accord(Octets& o, const AccordAncien& b, int nbCordes) const {
        // Every beat begins with 4 zero bytes and its duration byte.
        Zeros(o, 4);
        o.push_back(static_cast<std::uint8_t>(b.duree));
        // A rest with an effect code gives 0x08 | 0x04 = 0x0C; a tie alone gives 0x40.
        const int f = (b.lie ? 0x40 : 0) | (b.triolet ? 0x20 : 0) | (b.pointe ? 0x10 : 0) | (b.silence ? 0x08 : 0) |
                      (b.effet ? 0x04 : 0) | (b.diagramme ? 0x02 : 0) | (b.texte.empty() ? 0 : 0x01);
        o.push_back(static_cast<std::uint8_t>(f));
        // From 2.20 a byte follows the flags: bit 2 for a mix-table change, bit 1 for a stroke.
        if (version >= 220) o.push_back(static_cast<std::uint8_t>((b.volumeMix ? 2 : 0) | (b.coup ? 1 : 0)));
        if (b.volumeMix && version >= 220) {
            // Mix-table change: the byte 0x02, the volume, and a zero byte.
            o.push_back(0x02);
            o.push_back(static_cast<std::uint8_t>(*b.volumeMix));
            o.push_back(0);
        }
        if (b.coup && version >= 220) Ajouter(o, {1, *b.coup});
        // A triplet adds one zero byte after the mix and stroke data.
        if (b.triolet) o.push_back(0);
        if (b.effet) {
            o.push_back(static_cast<std::uint8_t>(b.effet));
            // Only effect 3 carries a value: the tremolo-bar amount as an 8-byte double.
            if (b.effet == 3) Double(o, b.barre);
        }
        if (b.diagramme) DiagrammeAccord(o, *b.diagramme);
        if (!b.texte.empty()) {
            if (version >= 104) {
                Chaine(o, b.texte);
            } else {
                Chaine(o, b.texte);
                Zeros(o, 40 - b.texte.size());
            }
        }
        // Tied and rest beats stop here, with no string mask and no notes.
        if (b.lie || b.silence) return;
        int s = 0, t = 0, r = 0;
        for (const NoteAncienne& n : b.notes) {
            // String k maps to bit nbCordes - k, so on six strings string 1 is 0x20 and strings 2
            // and 3 give 0x18. String 0 on six strings still sets 0x40, but the fret loop below
            // visits only strings 1 to nbCordes, so no fret follows for it.
            const int decalage = nbCordes - n.corde;
            const int bit = decalage >= 0 && decalage < 8 ? 1 << decalage : 0;  // a string the file cannot name
            s |= bit;
            if (n.effet) t |= bit;
            if (n.grace) r |= bit;
        }
        // The string mask comes first, then the mask of strings with effects; from 2.20 the
        // grace-note mask follows.
        Ajouter(o, {s, t});
        if (version >= 220) o.push_back(static_cast<std::uint8_t>(r));
        // Notes are written in string order, whatever their order in b.notes.
        for (int k = 1; k <= nbCordes; ++k) {
            for (const NoteAncienne& n : b.notes) {
                if (n.corde != k) continue;
                o.push_back(static_cast<std::uint8_t>(n.frette));
                if (version >= 220) o.push_back(static_cast<std::uint8_t>(n.dynamique));
                if (n.effet) {
                    o.push_back(static_cast<std::uint8_t>(n.effet));
                    // Effects 5 and 6 append their amount as a double; other effect codes are a
                    // single byte.
                    if (n.effet == 5 || n.effet == 6) Double(o, n.montant);
                }
                // A grace note is its fret followed by the bytes 5 and 2, written only from 2.20.
                if (n.grace && version >= 220) Ajouter(o, {*n.grace, 5, 2});
            }
        }
    }

    // Before 1.04 a chord is its name alone, an 11-byte short string; the other fields came with 1.04.
    void DiagrammeAccord(Octets& o, const DiagrammeAncien& d) const {
        if (version < 104) {
            Chaine(o, d.nom);
            // The name is padded to 10 bytes after the length byte, 11 in all. "Am" is 0x02, 'A',
            // 'm' and eight zeros.
            Zeros(o, 10 - d.nom.size());
            return;
        }
        Chaine(o, d.nom);
        // From 1.04 the name is followed by the byte 1 and the root as an int. A root below 12
        // adds the type, six fixed ints and the degree flags, all as ints.
        o.push_back(1);
        AjouterI32(o, d.racine);
        if (d.racine < 12) {
            for (int v : {d.type, 0, -1, 0, 0, 0, 0}) AjouterI32(o, v);
            AjouterI32(o, d.drapeaux);
        }
        AjouterI32(o, d.fretteBase);
        if (d.fretteBase > 0)
            for (int f : d.frettes) AjouterI32(o, f);
    }

    static void EntreeListe(Octets& o, const DiagrammeAncien& d) {
        // A list entry packs the form, root and type into single bytes, unlike the int fields of a
        // beat's chord record. The base fret and frets remain ints.
        Chaine(o, d.nom);
        Ajouter(o, {1, d.racine});
        if (d.racine < 12) {
            Ajouter(o, {d.type, 0});
            AjouterI32(o, -1);
            AjouterI32(o, 0);
            Ajouter(o, {0, 0, 0});
            AjouterI32(o, d.drapeaux);
        }
        AjouterI32(o, d.fretteBase);
        if (d.fretteBase > 0)
            for (int f : d.frettes) AjouterI32(o, f);
    }
};

}  // namespace tablo::test
