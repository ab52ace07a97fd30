// Writing the body of a song file: version 4.06, or 3.00 for the export, which leaves out what
// that version cannot hold.
#include "files/SongFormat.h"

#include "files/ChordRecord3.h"

namespace tablo {

namespace {

std::uint8_t Bits(std::initializer_list<bool> bits) {
    std::uint8_t f = 0;
    int i = 0;
    for (bool b : bits) f |= static_cast<std::uint8_t>(b ? 1u << i : 0u), ++i;
    return f;
}

void EcrireInformations(ByteWriter& out, const cInformations& info, int version) {
    for (const std::string* champ : {&info.Title, &info.SubTitle, &info.Artist, &info.Album, &info.Author,
                                     &info.Copyright, &info.Tab, &info.Instructions})
        out.ChaineComptee(*champ, CapaciteInfo);
    out.I32(static_cast<std::int32_t>(info.Notice.size()));
    for (const std::string& ligne : info.Notice) out.ChaineComptee(ligne, CapaciteInfo);
    out.U8(info.TripletFeel ? 1 : 0);
    if (version < Version400) return;
    out.I32(info.LyricsTrack);
    for (int l = 1; l <= NbLignesParoles; ++l) {
        out.I32(info.LyricsStart[l]);
        out.TexteCompte(info.Lyrics[l]);
    }
}

void EcrireCanaux(ByteWriter& out, const TableCanaux& canaux) {
    for (int port = 1; port <= NbPorts; ++port) {
        for (int c = 1; c <= NbCanaux; ++c) {
            const CanalMidi& cm = canaux[port][c];
            out.I32(cm.Instrument);
            for (std::uint8_t v : {cm.Volume, cm.Balance, cm.Chorus, cm.Reverb, cm.Phaser, cm.Tremolo, std::uint8_t{0},
                                   std::uint8_t{0}})
                out.U8(v);
        }
    }
}

void EcrireEntete(ByteWriter& out, const cMesure& h, const cMesure* prev, int version) {
    const int num = prev ? prev->SignNum : -1;
    const int den = prev ? prev->SignDen : -1;
    const int key = prev ? prev->Tonalite : 100;
    const int mode = prev ? prev->TonaliteMode : -1;
    // Version 3 keeps the key in the song header only, and has no double bar.
    const bool v4 = version >= Version400;
    const bool changeCle = v4 && (h.Tonalite != key || h.TonaliteMode != mode);
    out.U8(Bits({h.SignNum != num, h.SignDen != den, h.RenvDeb, h.RenvFin > 0, h.Repet > 0, bool(h.Marker), changeCle,
                 v4 && h.DoubleBarre}));
    if (h.SignNum != num) out.I8(h.SignNum);
    if (h.SignDen != den) out.I8(h.SignDen);
    if (h.RenvFin > 0) out.I8(h.RenvFin);
    if (h.Repet > 0) out.I8(h.Repet);
    if (h.Marker) {
        out.ChaineComptee(h.Marker->Nom, CapaciteNomMarker);
        out.I32(h.Marker->Couleur);
    }
    if (changeCle) {
        out.I8(h.Tonalite);
        out.I8(h.TonaliteMode);
    }
}

void EcrirePiste(ByteWriter& out, const cPiste& t) {
    out.U8(Bits({t.Batterie, t.DouzeStrings, t.Banjo5Cordes}));
    out.ChaineFixe(t.Nom, CapaciteNomPiste);
    out.I32(t.NbCordes);
    for (int s = 1; s <= MaxCordes; ++s) out.I32(s <= t.NbCordes ? t.Accordage[s] : -1);
    for (std::int32_t v : {t.Port, t.Canal, t.CanalE, t.NbFrets, t.Capo, t.Couleur}) out.I32(v);
}

void EcrireCourbe(ByteWriter& out, const cEffet_Bend& c) {
    out.I8(c.Genre);
    out.I32(c.Valeur);
    out.I32(static_cast<std::int32_t>(c.Points.size()));
    for (const cEffet_Forme& pt : c.Points) {
        out.I32(pt.Position);
        out.I32(pt.Valeur);
        out.I8(pt.Vibrato ? 1 : 0);
    }
}

// Version 3: a user chord in the short form (name, base fret, six frets), any other in the
// 124-byte record.
void EcrireDiagramme3(ByteWriter& out, const cDiagramme& d) {
    if (d.Octet(cDiagramme::ORacine) == cDiagramme::RacineUtilisateur) {
        bool sansFrette = true;
        for (int s = 1; s <= MaxCordes; ++s) sansFrette &= d.Frette(s) == -1;
        const std::int32_t base = sansFrette ? 0 : d.FretteBase();
        out.U8(0);
        out.ChaineComptee(d.Nom(), CapaciteNomAccord);
        out.I32(base);
        if (base > 0)
            for (int s = 1; s <= 6; ++s) out.I32(d.Frette(s));
        return;
    }
    std::uint8_t octets[Record3Accord::Taille];
    Record3Accord::DepuisDiagramme(d).Ecrire(octets);
    out.U8(1);
    out.Bloc(octets, sizeof octets);
}

void EcrireDiagramme(ByteWriter& out, const cDiagramme& d, int version) {
    if (version < Version400) return EcrireDiagramme3(out, d);
    out.U8(1);
    out.Bloc(d.Donnees.data(), cDiagramme::Taille);
}

void EcrireEffetsNote(ByteWriter& out, const cEffets_Note& e, int version) {
    out.U8(Bits({bool(e.Bend), e.HOPO, e.Slide > 0, e.LetRing, bool(e.Appogiature)}));
    if (version >= Version400)
        out.U8(Bits({e.Staccato, e.PM, e.TremoloP > 0, e.Slide != 0, e.Harmonic > 0, e.TrillFrette != -1, e.Vibrato}));
    if (e.Bend) EcrireCourbe(out, *e.Bend);
    if (e.Appogiature) {
        out.I8(e.Appogiature->Frette);
        out.I8(e.Appogiature->Dynamic);
        out.I8(e.Appogiature->Transition);
        out.I8(e.Appogiature->Duree);
    }
    if (version < Version400) return;
    if (e.TremoloP > 0) out.I8(e.TremoloP);
    if (e.Slide != 0) out.I8(e.Slide);
    if (e.Harmonic > 0) out.I8(e.Harmonic);
    if (e.TrillFrette != -1) {
        out.I8(e.TrillFrette);
        out.I8(e.TrillPeriode);
    }
}

void EcrireNote(ByteWriter& out, const cNote& n, int version) {
    const bool v4 = version >= Version400;
    const bool doigte = v4 && (n.DoigteMG > -1 || n.DoigteMD > -1);
    out.U8(Bits({n.DureeIndependante, n.Pointe, n.Sugeree, bool(n.Effets), n.Dynamic != DynamiqueDefaut,
                 n.Genre != NoteAbsente, v4 && n.Accentued, doigte}));
    if (n.Genre != NoteAbsente) out.I8(n.Genre);
    if (n.DureeIndependante) {
        out.I8(n.Duree);
        out.I8(n.Triolet);
    }
    if (n.Dynamic != DynamiqueDefaut) out.I8(n.Dynamic);
    if (n.Genre != NoteAbsente) out.I8(n.Frette);
    if (doigte) {
        out.I8(n.DoigteMG);
        out.I8(n.DoigteMD);
    }
    if (n.Effets) EcrireEffetsNote(out, *n.Effets, version);
}

// The whole-beat flags that older readers need, derived from the notes for the bytes written
// only: the song itself is never changed by saving.
struct DrapeauxDerives {
    bool HarmN = false;
    bool HarmA = false;
    bool VibratoBeat = false;
};

// The beat-effect flags to write, or false when no beat effects are written.
bool DrapeauxAEcrire(const cAccord& b, DrapeauxDerives& flags) {
    bool naturel = false, artificiel = false, vibrato = false;
    for (const cNote& n : b.Notes) {
        if (n.Genre == NoteAbsente || !n.Effets) continue;
        naturel |= n.Effets->Harmonic == 1;
        artificiel |= n.Effets->Harmonic > 1;
        vibrato |= n.Effets->Vibrato;
    }
    if (b.Effets) flags = {b.Effets->HarmN, b.Effets->HarmA, b.Effets->VibratoBeat};
    if (!(naturel || artificiel || vibrato)) return bool(b.Effets);
    const cEffets_Accord* e = b.Effets ? &*b.Effets : nullptr;
    if (e && (e->TremoloBar || e->WideVibrato || e->FadeIn || e->TapSlapPop > 0)) return true;
    flags = {naturel, artificiel && !naturel, vibrato};
    return true;
}

// Version 3: one flag byte; tapping, slapping, popping and the tremolo bar share bit 5, the bar
// kept only as its amount.
void EcrireEffetsAccord3(ByteWriter& out, const cEffets_Accord& e, const DrapeauxDerives& d) {
    const bool tapOuBarre = e.TapSlapPop > 0 || e.TremoloBar;
    out.U8(Bits({d.VibratoBeat, e.WideVibrato, d.HarmN, d.HarmA, e.FadeIn, tapOuBarre, e.BrushDown + e.BrushUp > 0}));
    if (tapOuBarre) {
        out.I8(e.TapSlapPop);
        out.I32(e.TremoloBar ? e.TremoloBar->Valeur : 0);
    }
    if (e.BrushDown + e.BrushUp > 0) {
        out.I8(e.BrushDown);
        out.I8(e.BrushUp);
    }
}

void EcrireEffetsAccord(ByteWriter& out, const cEffets_Accord& e, const DrapeauxDerives& d, int version) {
    if (version < Version400) return EcrireEffetsAccord3(out, e, d);
    out.U8(Bits({d.VibratoBeat, e.WideVibrato, d.HarmN, d.HarmA, e.FadeIn, e.TapSlapPop > 0,
                 e.BrushDown + e.BrushUp > 0}));
    out.U8(Bits({e.Rasgueado, e.PickStroke > 0, bool(e.TremoloBar)}));
    if (e.TapSlapPop > 0) out.I8(e.TapSlapPop);
    if (e.TremoloBar) EcrireCourbe(out, *e.TremoloBar);
    if (e.BrushDown + e.BrushUp > 0) {
        out.I8(e.BrushDown);
        out.I8(e.BrushUp);
    }
    if (e.PickStroke > 0) out.I8(e.PickStroke);
}

void EcrireTableMix(ByteWriter& out, const cTableMixEvent& t, int version) {
    for (std::int8_t v : {t.Instrument, t.Volume, t.Pan, t.Chorus, t.Reverb, t.Phaser, t.Tremolo}) out.I8(v);
    out.I32(t.Tempo);
    const std::pair<std::int32_t, std::int8_t> transitions[] = {
        {t.Volume, t.DureeVolume}, {t.Pan, t.DureePan},       {t.Chorus, t.DureeChorus}, {t.Reverb, t.DureeReverb},
        {t.Phaser, t.DureePhaser}, {t.Tremolo, t.DureeTremolo}, {t.Tempo, t.DureeTempo},
    };
    for (const auto& [valeur, duree] : transitions)
        if (valeur >= 0) out.I8(duree);
    if (version < Version400) return;
    out.U8(Bits({t.Volume_All, t.Pan_All, t.Chorus_All, t.Reverb_All, t.Phaser_All, t.Tremolo_All}));
}

bool NoteEcrite(const cNote& n) { return n.Genre != NoteAbsente || (n.Effets && n.Effets->Appogiature); }

void EcrireAccord(ByteWriter& out, const cAccord& b, int version) {
    DrapeauxDerives derives;
    const bool effets = DrapeauxAEcrire(b, derives);
    out.U8(Bits({b.Pointe, bool(b.Diagramme), bool(b.Texte), effets, bool(b.TableMix), b.Triolet != 1,
                 b.Etat != AccordNotes}));
    if (b.Etat != AccordNotes) out.U8(static_cast<std::uint8_t>(b.Etat));
    out.I8(b.Duree);
    if (b.Triolet != 1) out.I32(b.Triolet);
    if (b.Diagramme) EcrireDiagramme(out, *b.Diagramme, version);
    if (b.Texte) out.ChaineComptee(b.Texte->Texte, CapaciteTexte);
    if (effets) EcrireEffetsAccord(out, b.Effets ? *b.Effets : cEffets_Accord{}, derives, version);
    if (b.TableMix) EcrireTableMix(out, *b.TableMix, version);
    std::uint8_t cordes = 0;
    for (int s = 1; s <= b.NbNotes() && s <= MaxCordes; ++s)
        if (NoteEcrite(*b.Note(s))) cordes |= static_cast<std::uint8_t>(1u << (7 - s));
    out.U8(cordes);
    for (int s = 1; s <= b.NbNotes() && s <= MaxCordes; ++s)
        if (NoteEcrite(*b.Note(s))) EcrireNote(out, *b.Note(s), version);
}

void EcrireCellule(ByteWriter& out, const cMesurePiste& cell, int version) {
    int n = cell.NbAccords();
    // The trailing beat where the next input goes is not saved.
    if (n > 1 && cell.DernierAccord()->Etat == AccordVide) --n;
    out.I32(n);
    for (int k = 1; k <= n; ++k) EcrireAccord(out, *cell.Accord(k), version);
    out.PointDeVidange();
}

}  // namespace

void EcrireDebutCorps(ByteWriter& out, const cPartition& song, int version) {
    EcrireInformations(out, song.Informations, version);
    out.I32(song.Tempo);
    out.I32(song.NbMesures() > 0 ? song.Mesure(1)->Tonalite : song.Tonalite);
    if (version >= Version400) out.I8(song.OctetReserve);
    EcrireCanaux(out, song.Canaux);
    out.I32(song.NbMesures());
    out.I32(song.NbPistes());
    for (int m = 1; m <= song.NbMesures(); ++m) EcrireEntete(out, *song.Mesure(m), song.Mesure(m - 1), version);
    for (int p = 1; p <= song.NbPistes(); ++p) EcrirePiste(out, *song.Piste(p));
}

void EcrireCellules(ByteWriter& out, const cPartition& song, int version, int premiere, int derniere) {
    for (int m = premiere; m <= derniere; ++m)
        for (int p = 1; p <= song.NbPistes(); ++p) EcrireCellule(out, *song.Cellule(m, p), version);
}

void EcrireCorps(ByteWriter& out, const cPartition& song, int version) {
    EcrireDebutCorps(out, song, version);
    EcrireCellules(out, song, version, 1, song.NbMesures());
}

void EcrireListeDiagrammes(ByteWriter& out, const cPartition& song, int version) {
    const size_t n = std::min<size_t>(song.Diagrammes.size(), MaxDiagrammes);
    out.I32(static_cast<std::int32_t>(n));
    for (size_t i = 0; i < n; ++i) EcrireDiagramme(out, song.Diagrammes[i], version);
}

}  // namespace tablo
