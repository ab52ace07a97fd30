// Writing the body of a song file: version 4.06, or 3.00 for the export, which leaves out what
// that version cannot hold.
#include "files/SongFormat.h"

#include <algorithm>
#include <vector>

#include "files/ChordRecord3.h"

namespace tablo {

namespace {

template <class... B>
constexpr std::uint8_t Bits(B... bits) {
    unsigned f = 0, i = 0;
    ((f |= static_cast<unsigned>(static_cast<bool>(bits)) << i++), ...);
    return static_cast<std::uint8_t>(f);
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
    out.U8(Bits(h.SignNum != num, h.SignDen != den, h.RenvDeb, h.RenvFin > 0, h.Repet > 0, bool(h.Marker), changeCle,
                 v4 && h.DoubleBarre));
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
    out.U8(Bits(t.Batterie, t.DouzeStrings, t.Banjo5Cordes));
    out.ChaineFixe(t.Nom, CapaciteNomPiste);
    out.I32(t.NbCordes);
    for (int s = 1; s <= MaxCordes; ++s) out.I32(s <= t.NbCordes ? t.Accordage[s] : -1);
    for (std::int32_t v : {t.Port, t.Canal, t.CanalE, t.NbFrets, t.Capo, t.Couleur}) out.I32(v);
}

// The cells are most of a file: their records are stored straight into room made once per beat.
// A curve, the one record of unbounded size, makes room for itself and for the rest of its beat.

// A note: flags, kind, own duration, dynamic, fret, fingerings; then its effects: two flag bytes,
// grace note, tremolo picking, slide, harmonic, trill.
constexpr size_t kMaxNoteHorsCourbe = 1 + 1 + 2 + 1 + 1 + 2 + 2 + 4 + 1 + 1 + 1 + 2;
constexpr size_t kMaxDiagramme =
    1 + std::max<size_t>({cDiagramme::Taille, Record3Accord::Taille, 4 + 1 + CapaciteNomAccord + 4 + 6 * 4});
constexpr size_t kMaxAccordHorsCourbes = 1 + 1 + 1 + 4           // flags, state, duration, tuplet
                                         + kMaxDiagramme           // chord diagram
                                         + 4 + 1 + CapaciteTexte   // text
                                         + 1 + 1 + 4 + 2 + 1       // beat effects, either version
                                         + 7 + 4 + 7 + 1           // mix-table change
                                         + 1 + MaxCordes * kMaxNoteHorsCourbe;  // string byte, notes

RawWriter EcrireCourbe(ByteWriter& out, RawWriter w, const cEffet_Bend& c) {
    w = out.Ensure(w, 9 + 9 * c.Points.size() + kMaxAccordHorsCourbes);
    w.I8(c.Genre);
    w.I32(c.Valeur);
    w.I32(static_cast<std::int32_t>(c.Points.size()));
    for (const cEffet_Forme& pt : c.Points) {
        w.I32(pt.Position);
        w.I32(pt.Valeur);
        w.I8(pt.Vibrato);
    }
    return w;
}

// Version 3: a user chord in the short form (name, base fret, six frets), any other in the
// 124-byte record.
RawWriter EcrireDiagramme3(RawWriter w, const cDiagramme& d) {
    if (d.Octet(cDiagramme::ORacine) == cDiagramme::RacineUtilisateur) {
        bool sansFrette = true;
        for (int s = 1; s <= MaxCordes; ++s) sansFrette &= d.Frette(s) == -1;
        const std::int32_t base = sansFrette ? 0 : d.FretteBase();
        w.U8(0);
        w.ChaineComptee(d.Nom(), CapaciteNomAccord);
        w.I32(base);
        if (base > 0)
            for (int s = 1; s <= 6; ++s) w.I32(d.Frette(s));
        return w;
    }
    w.U8(1);
    Record3Accord::DepuisDiagramme(d).Ecrire(w.p);
    w.p += Record3Accord::Taille;
    return w;
}

template <bool V4>
RawWriter EcrireDiagramme(RawWriter w, const cDiagramme& d) {
    if constexpr (!V4) return EcrireDiagramme3(w, d);
    w.U8(1);
    w.Bloc(d.Donnees.data(), cDiagramme::Taille);
    return w;
}

template <bool V4>
RawWriter EcrireEffetsNote(ByteWriter& out, RawWriter w, const cEffets_Note& e) {
    w.U8(Bits(bool(e.Bend), e.HOPO, e.Slide > 0, e.LetRing, bool(e.Appogiature)));
    if constexpr (V4)
        w.U8(Bits(e.Staccato, e.PM, e.TremoloP > 0, e.Slide != 0, e.Harmonic > 0, e.TrillFrette != -1, e.Vibrato));
    if (e.Bend) w = EcrireCourbe(out, w, *e.Bend);
    if (e.Appogiature) {
        w.I8(e.Appogiature->Frette);
        w.I8(e.Appogiature->Dynamic);
        w.I8(e.Appogiature->Transition);
        w.I8(e.Appogiature->Duree);
    }
    if constexpr (!V4) return w;
    if (e.TremoloP > 0) w.I8(e.TremoloP);
    if (e.Slide != 0) w.I8(e.Slide);
    if (e.Harmonic > 0) w.I8(e.Harmonic);
    if (e.TrillFrette != -1) {
        w.I8(e.TrillFrette);
        w.I8(e.TrillPeriode);
    }
    return w;
}

template <bool V4>
RawWriter EcrireNote(ByteWriter& out, RawWriter w, const cNote& n) {
    const bool presente = n.Genre != NoteAbsente;
    const bool doigte = V4 && (n.DoigteMG > -1 || n.DoigteMD > -1);
    w.U8(Bits(n.DureeIndependante, n.Pointe, n.Sugeree, bool(n.Effets), n.Dynamic != DynamiqueDefaut, presente,
              V4 && n.Accentued, doigte));
    if (presente) w.I8(n.Genre);
    if (n.DureeIndependante) {
        w.I8(n.Duree);
        w.I8(n.Triolet);
    }
    if (n.Dynamic != DynamiqueDefaut) w.I8(n.Dynamic);
    if (presente) w.I8(n.Frette);
    if (doigte) {
        w.I8(n.DoigteMG);
        w.I8(n.DoigteMD);
    }
    if (n.Effets) w = EcrireEffetsNote<V4>(out, w, *n.Effets);
    return w;
}

bool NoteEcrite(const cNote& n) { return n.Genre != NoteAbsente || (n.Effets && n.Effets->Appogiature); }

// What a beat's record takes from its notes, in one pass over them: the strings written, and
// the whole-beat flags that older readers need. These are derived for the bytes written only:
// the song itself is never changed by saving.
struct ResumeNotes {
    std::uint8_t Cordes = 0;  // bit 7 - s for each string s written
    bool Naturel = false;
    bool Artificiel = false;
    bool Vibrato = false;
};

ResumeNotes ResumerNotes(const cAccord& b) {
    ResumeNotes r;
    for (size_t i = 0; i < b.Notes.size(); ++i) {
        const cNote& n = b.Notes[i];
        if (NoteEcrite(n)) r.Cordes |= static_cast<std::uint8_t>(0x40u >> i);
        if (n.Genre == NoteAbsente || !n.Effets) continue;
        r.Naturel |= n.Effets->Harmonic == 1;
        r.Artificiel |= n.Effets->Harmonic > 1;
        r.Vibrato |= n.Effets->Vibrato;
    }
    return r;
}

struct DrapeauxDerives {
    bool HarmN = false;
    bool HarmA = false;
    bool VibratoBeat = false;
};

// The beat-effect flags to write, or false when no beat effects are written.
bool DrapeauxAEcrire(const cAccord& b, const ResumeNotes& r, DrapeauxDerives& flags) {
    if (b.Effets) flags = {b.Effets->HarmN, b.Effets->HarmA, b.Effets->VibratoBeat};
    if (!(r.Naturel || r.Artificiel || r.Vibrato)) return bool(b.Effets);
    const cEffets_Accord* e = b.Effets ? &*b.Effets : nullptr;
    if (e && (e->TremoloBar || e->WideVibrato || e->FadeIn || e->TapSlapPop > 0)) return true;
    flags = {r.Naturel, r.Artificiel && !r.Naturel, r.Vibrato};
    return true;
}

// Version 3: one flag byte; tapping, slapping, popping and the tremolo bar share bit 5, the bar
// kept only as its amount.
RawWriter EcrireEffetsAccord3(RawWriter w, const cEffets_Accord& e, const DrapeauxDerives& d) {
    const bool tapOuBarre = e.TapSlapPop > 0 || e.TremoloBar;
    w.U8(Bits(d.VibratoBeat, e.WideVibrato, d.HarmN, d.HarmA, e.FadeIn, tapOuBarre, e.BrushDown + e.BrushUp > 0));
    if (tapOuBarre) {
        w.I8(e.TapSlapPop);
        w.I32(e.TremoloBar ? e.TremoloBar->Valeur : 0);
    }
    if (e.BrushDown + e.BrushUp > 0) {
        w.I8(e.BrushDown);
        w.I8(e.BrushUp);
    }
    return w;
}

template <bool V4>
RawWriter EcrireEffetsAccord(ByteWriter& out, RawWriter w, const cEffets_Accord& e, const DrapeauxDerives& d) {
    if constexpr (!V4) return EcrireEffetsAccord3(w, e, d);
    w.U8(Bits(d.VibratoBeat, e.WideVibrato, d.HarmN, d.HarmA, e.FadeIn, e.TapSlapPop > 0, e.BrushDown + e.BrushUp > 0));
    w.U8(Bits(e.Rasgueado, e.PickStroke > 0, bool(e.TremoloBar)));
    if (e.TapSlapPop > 0) w.I8(e.TapSlapPop);
    if (e.TremoloBar) w = EcrireCourbe(out, w, *e.TremoloBar);
    if (e.BrushDown + e.BrushUp > 0) {
        w.I8(e.BrushDown);
        w.I8(e.BrushUp);
    }
    if (e.PickStroke > 0) w.I8(e.PickStroke);
    return w;
}

template <bool V4>
RawWriter EcrireTableMix(RawWriter w, const cTableMixEvent& t) {
    for (std::int8_t v : {t.Instrument, t.Volume, t.Pan, t.Chorus, t.Reverb, t.Phaser, t.Tremolo}) w.I8(v);
    w.I32(t.Tempo);
    const std::pair<std::int32_t, std::int8_t> transitions[] = {
        {t.Volume, t.DureeVolume}, {t.Pan, t.DureePan},       {t.Chorus, t.DureeChorus}, {t.Reverb, t.DureeReverb},
        {t.Phaser, t.DureePhaser}, {t.Tremolo, t.DureeTremolo}, {t.Tempo, t.DureeTempo},
    };
    for (const auto& [valeur, duree] : transitions)
        if (valeur >= 0) w.I8(duree);
    if constexpr (V4) w.U8(Bits(t.Volume_All, t.Pan_All, t.Chorus_All, t.Reverb_All, t.Phaser_All, t.Tremolo_All));
    return w;
}

template <bool V4>
RawWriter EcrireAccord(ByteWriter& out, RawWriter w, const cAccord& b) {
    w = out.Ensure(w, kMaxAccordHorsCourbes);
    const ResumeNotes notes = ResumerNotes(b);
    DrapeauxDerives derives;
    const bool effets = DrapeauxAEcrire(b, notes, derives);
    w.U8(Bits(b.Pointe, bool(b.Diagramme), bool(b.Texte), effets, bool(b.TableMix), b.Triolet != 1,
              b.Etat != AccordNotes));
    if (b.Etat != AccordNotes) w.U8(static_cast<std::uint8_t>(b.Etat));
    w.I8(b.Duree);
    if (b.Triolet != 1) w.I32(b.Triolet);
    if (b.Diagramme) w = EcrireDiagramme<V4>(w, *b.Diagramme);
    if (b.Texte) w.ChaineComptee(b.Texte->Texte, CapaciteTexte);
    if (effets) {
        static const cEffets_Accord kSansEffets;
        w = EcrireEffetsAccord<V4>(out, w, b.Effets ? *b.Effets : kSansEffets, derives);
    }
    if (b.TableMix) w = EcrireTableMix<V4>(w, *b.TableMix);
    w.U8(notes.Cordes);
    for (size_t i = 0; i < b.Notes.size(); ++i)
        if (notes.Cordes & (0x40u >> i)) w = EcrireNote<V4>(out, w, b.Notes[i]);
    return w;
}

void PrechargerAccords(const cMesurePiste& cell) {
    const char* debut = reinterpret_cast<const char*>(cell.Accords.data());
    const char* fin = reinterpret_cast<const char*>(cell.Accords.data() + cell.Accords.size());
    for (const char* p = debut; p < fin; p += 64) __builtin_prefetch(p);
}

bool BeatVierge(const cAccord& b) {
    if (b.Etat != AccordVide || b.Diagramme || b.Texte || (b.Effets && !b.Effets->EstVide()) || b.TableMix) return false;
    return std::all_of(b.Notes.begin(), b.Notes.end(), [](const cNote& n) { return n.Genre == NoteAbsente; });
}

template <bool V4>
void EcrireCellule(ByteWriter& out, const cMesurePiste& cell) {
    int n = cell.NbAccords();
    // The trailing beat where the next input goes is not saved; an empty beat that carries
    // something of the user's is theirs, and is.
    if (n > 1 && BeatVierge(cell.Accords.back())) --n;
    RawWriter w = out.Room(4);
    w.I32(n);
    for (int k = 0; k < n; ++k) w = EcrireAccord<V4>(out, w, cell.Accords[static_cast<size_t>(k)]);
    out.Commit(w);
    out.PointDeVidange();
}

// Waiting for memory is most of the cost: each cell's beats are a block of their own, read once.
// The cell two ahead is asked for, and the beats of the next one, while this one is written.
template <bool V4>
void EcrireSuiteCellules(ByteWriter& out, const std::vector<const cMesurePiste*>& cellules) {
    for (size_t i = 0; i < cellules.size(); ++i) {
        if (i + 2 < cellules.size()) __builtin_prefetch(cellules[i + 2]);
        if (i + 1 < cellules.size()) PrechargerAccords(*cellules[i + 1]);
        EcrireCellule<V4>(out, *cellules[i]);
    }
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
    std::vector<const cMesurePiste*> cellules;
    cellules.reserve(static_cast<size_t>(derniere - premiere + 1) * static_cast<size_t>(song.NbPistes()));
    for (int m = premiere; m <= derniere; ++m)
        for (int p = 1; p <= song.NbPistes(); ++p) cellules.push_back(song.Cellule(m, p));
    if (version >= Version400)
        EcrireSuiteCellules<true>(out, cellules);
    else
        EcrireSuiteCellules<false>(out, cellules);
}

void EcrireCorps(ByteWriter& out, const cPartition& song, int version) {
    EcrireDebutCorps(out, song, version);
    EcrireCellules(out, song, version, 1, song.NbMesures());
}

void EcrireListeDiagrammes(ByteWriter& out, const cPartition& song, int version) {
    const size_t n = std::min<size_t>(song.Diagrammes.size(), MaxDiagrammes);
    out.I32(static_cast<std::int32_t>(n));
    for (size_t i = 0; i < n; ++i) {
        RawWriter w = out.Room(kMaxDiagramme);
        const cDiagramme& d = song.Diagrammes[i];
        out.Commit(version >= Version400 ? EcrireDiagramme<true>(w, d) : EcrireDiagramme<false>(w, d));
    }
}

}  // namespace tablo
