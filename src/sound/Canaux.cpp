/*
 * Builds a track's channel menus for the mixer and applies a channel or port choice to a track.
 * Every function starts from Occuper, which marks each channel of a port that other melodic tracks
 * hold. A main channel is marked as linked, or as reserved when the effects menu asks; a separate
 * effects channel is always marked as reserved. Menu turns these marks into text and enabled
 * flags. The Choisir functions use them to decide whether the settings in song.Canaux move with
 * the track, then mark the song modified.
 */
#include "Canaux.h"

#include <cstdio>

#include "config/Language.h"
#include "model/Partition.h"
#include "model/Text.h"

namespace tablo {

namespace {

constexpr int CanalBatterie = 10;

// Libre: no other track uses the channel. Lie: another track's main channel, which can be shared
// from the main menu. Reserve: not selectable.
enum class Marque { Libre, Lie, Reserve };
struct Occupation {
    Marque marque = Marque::Libre;
    const cPiste* par = nullptr;
};
using Occupations = std::array<Occupation, NbCanaux + 1>;

// Channels run from 1 to NbCanaux, and Occupations has NbCanaux + 1 slots, so slot 0 is never
// used.
bool Valide(int canal) { return canal >= 1 && canal <= NbCanaux; }

// How the other melodic tracks of `port` use its channels, as seen from track `t`.
Occupations Occuper(const cPartition& song, const cPiste* t, int port, bool effets) {
    Occupations o{};
    for (int n = 1; n <= song.NbPistes(); ++n) {
        const cPiste* u = song.Piste(n);
        if (u == t || u->Port != port || u->Batterie) continue;
        if (Valide(u->Canal)) o[static_cast<size_t>(u->Canal)] = {effets ? Marque::Reserve : Marque::Lie, u};
        // An effects channel equal to the main channel is not marked again, so a single-channel
        // track stays linked in the main menu.
        if (Valide(u->CanalE) && u->CanalE != u->Canal) o[static_cast<size_t>(u->CanalE)] = {Marque::Reserve, u};
    }
    return o;
}

std::string Texte(const std::string& cle) {
    const std::string t = Translate(cle);
    // A key that has no translation is shown as the key itself.
    return t == kTraductionIntrouvable ? cle : t;
}

std::string AvecNom(const std::string& cle, const cPiste& u) {
    std::string s = Texte(cle);
    const std::string nom = Cp1252VersUtf8(u.Nom);
    // The track name, converted from CP1252, replaces the first %s of the text; if there is none,
    // it is added after a space.
    if (const auto p = s.find("%s"); p != std::string::npos) s.replace(p, 2, nom);
    else s += " " + nom;
    return s;
}

MenuCanaux Menu(const cPartition& song, int piste, bool effets) {
    MenuCanaux menu{};
    const cPiste* t = song.Piste(piste);
    if (!t) return menu;
    Occupations o = Occuper(song, t, t->Port, effets);
    if (effets) {
        // The track's own two channels are cleared, so they show as free and stay selectable even
        // when another track also marks them.
        if (Valide(t->Canal)) o[static_cast<size_t>(t->Canal)] = {};
        if (Valide(t->CanalE)) o[static_cast<size_t>(t->CanalE)] = {};
    }
    for (int c = 1; c <= NbCanaux; ++c) {
        EntreeMenuCanal& e = menu[static_cast<size_t>(c - 1)];
        const Occupation& oc = o[static_cast<size_t>(c)];
        char numero[8];
        std::snprintf(numero, sizeof numero, "%02d - ", c);
        if (c == CanalBatterie) e.Texte = numero + Texte("Gene-PisteBattUniquement");
        else if (oc.marque == Marque::Lie) e.Texte = numero + AvecNom("Gene-LieAvec", *oc.par);
        else if (oc.marque == Marque::Reserve) e.Texte = numero + AvecNom("Gene-RéservéPar", *oc.par);
        else e.Texte = numero + Texte("Gene-Libre");
        // The main menu allows free and linked channels; the effects menu allows only free ones.
        // For example, another track's main channel 3 is linked in the main menu but reserved, and
        // so disabled, in the effects menu.
        e.Actif = effets ? oc.marque == Marque::Libre : oc.marque != Marque::Reserve;
        // A drum track overrides both rules: only channel 10 is enabled for it, and channel 10 is
        // disabled for every other track.
        if (t->Batterie) e.Actif = c == CanalBatterie;
        else if (c == CanalBatterie) e.Actif = false;
        e.Coche = c == (effets ? t->CanalE : t->Canal);
    }
    return menu;
}

void CopierCanal(cPartition& song, int portSource, int source, int portCible, int cible) {
    if (!Valide(source) || !Valide(cible) || portSource < 1 || portSource > NbPorts || portCible < 1 ||
        portCible > NbPorts)
        return;
    // Copies the whole settings entry of one port and channel onto another; out-of-range numbers
    // copy nothing.
    song.Canaux[portCible][cible] = song.Canaux[portSource][source];
}

}  // namespace

MenuCanaux MenuCanalPrincipal(const cPartition& song, int piste) { return Menu(song, piste, false); }
MenuCanaux MenuCanalEffets(const cPartition& song, int piste) { return Menu(song, piste, true); }

void ChoisirCanal(cPartition& song, int piste, int canal) {
    cPiste* t = song.Piste(piste);
    if (!t || !Valide(canal)) return;
    const Occupations o = Occuper(song, t, t->Port, false);
    const Occupation& oc = o[static_cast<size_t>(canal)];
    const int ancien = t->Canal;
    // Both channels take `canal` first. For example, a track on channel 1 choosing free channel 4
    // gets Canaux[port][4] = Canaux[port][1]. On a reserved channel nothing else changes.
    t->Canal = t->CanalE = canal;
    if (oc.marque == Marque::Libre) CopierCanal(song, t->Port, ancien, t->Port, canal);
    else if (oc.marque == Marque::Lie) t->CanalE = oc.par->CanalE;
    song.Modifier();
}

void ChoisirCanalEffets(cPartition& song, int piste, int canal) {
    cPiste* t = song.Piste(piste);
    if (!t || !Valide(canal)) return;
    t->CanalE = canal;
    // The main channel's settings are copied before the loop, which also updates `t` itself and
    // any track of this port, drums included, that has the same main channel.
    CopierCanal(song, t->Port, t->Canal, t->Port, canal);
    for (int n = 1; n <= song.NbPistes(); ++n) {
        cPiste* u = song.Piste(n);
        if (u->Port == t->Port && u->Canal == t->Canal) u->CanalE = canal;
    }
    song.Modifier();
}

void ChoisirPort(cPartition& song, int piste, int port) {
    cPiste* t = song.Piste(piste);
    if (!t || port < 1 || port > NbPorts) return;
    const int ancien = t->Port;
    // The occupation is read on the target port before Port changes. The track itself is excluded
    // either way.
    const Occupations o = Occuper(song, t, port, false);
    t->Port = port;
    // An invalid main channel counts as free, and CopierCanal then copies nothing.
    const Occupation& oc = Valide(t->Canal) ? o[static_cast<size_t>(t->Canal)] : Occupation{};
    if (oc.marque == Marque::Libre) {
        // Settings move to the same channel numbers on the new port.
        CopierCanal(song, ancien, t->Canal, port, t->Canal);
        CopierCanal(song, ancien, t->CanalE, port, t->CanalE);
    } else if (oc.marque == Marque::Lie) {
        t->CanalE = oc.par->CanalE;
    }
    song.Modifier();
}

}  // namespace tablo
