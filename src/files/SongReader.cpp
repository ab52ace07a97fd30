// Reading the body of song files of versions 3.00, 4.00 and 4.06.
#include "files/SongFormat.h"

#include "files/ChordRecord3.h"
#include "files/ReaderSupport.h"
#include "model/Duree.h"

namespace tablo {

namespace {

using namespace lecture;

void LireInformations(ByteReader& in, cInformations& info, int version) {
    for (std::string* champ : {&info.Title, &info.SubTitle, &info.Artist, &info.Album, &info.Author,
                               &info.Copyright, &info.Tab, &info.Instructions})
        *champ = in.ChaineComptee(CapaciteInfo);
    const std::int32_t lignes = in.I32();
    Exiger(lignes >= 0, "negative notice line count");
    info.Notice.clear();
    for (std::int32_t i = 0; i < lignes; ++i) info.Notice.push_back(in.ChaineComptee(CapaciteInfo));
    info.TripletFeel = in.U8() == 1;
    if (version < Version400) return;
    info.LyricsTrack = in.I32();
    for (int l = 1; l <= NbLignesParoles; ++l) {
        info.LyricsStart[l] = in.I32();
        info.Lyrics[l] = in.TexteCompte();
    }
}

void LireCanaux(ByteReader& in, TableCanaux& canaux) {
    for (int port = 1; port <= NbPorts; ++port) {
        for (int c = 1; c <= NbCanaux; ++c) {
            CanalMidi& cm = canaux[port][c];
            cm.Instrument = in.I32();
            Exiger(cm.Instrument >= 0 && cm.Instrument <= NoteMidiMax, "instrument out of range");
            for (std::uint8_t* v : {&cm.Volume, &cm.Balance, &cm.Chorus, &cm.Reverb, &cm.Phaser, &cm.Tremolo}) {
                *v = in.U8();
                Exiger(*v <= ValeurSonMax, "channel setting out of range");
            }
            in.U8();
            in.U8();
        }
    }
}

void LireEntete(ByteReader& in, cMesure& h, const cMesure* prev) {
    const std::uint8_t f = in.U8();
    h.SignNum = Bit(f, 0) ? in.I8() : (prev ? prev->SignNum : std::int8_t{4});
    h.SignDen = Bit(f, 1) ? in.I8() : (prev ? prev->SignDen : std::int8_t{4});
    Exiger(SignatureValide(h.SignNum, h.SignDen), "time signature out of range");
    h.RenvDeb = Bit(f, 2);
    h.RenvFin = Bit(f, 3) ? in.I8() : std::int8_t{0};
    h.Repet = Bit(f, 4) ? in.I8() : std::int8_t{0};
    if (Bit(f, 5)) {
        cMarker m;
        m.Nom = in.ChaineComptee(CapaciteNomMarker);
        m.Couleur = in.I32();
        h.Marker.emplace(std::move(m));
    }
    if (Bit(f, 6)) {
        h.Tonalite = LireDansIntervalle(in, -7, 7, "key signature out of range");
        h.TonaliteMode = LireDansIntervalle(in, 0, 1, "key mode out of range");
    } else {
        h.Tonalite = prev ? prev->Tonalite : std::int8_t{0};
        h.TonaliteMode = prev ? prev->TonaliteMode : std::int8_t{0};
    }
    h.DoubleBarre = Bit(f, 7);
    h.CalculerDureeTicks();
}

void LirePiste(ByteReader& in, cPartition& song, int p) {
    cPiste& t = *song.Piste(p);
    const std::uint8_t f = in.U8();
    t.Batterie = Bit(f, 0);
    t.DouzeStrings = Bit(f, 1);
    t.Banjo5Cordes = Bit(f, 2);
    t.Nom = in.ChaineFixe(CapaciteNomPiste);
    const std::int32_t nbCordes = in.I32();
    Exiger(nbCordes >= 1 && nbCordes <= MaxCordes, "string count out of range");
    t.AncienNbCordes = t.NbCordes;
    t.NbCordes = nbCordes;
    AjusterCordes(song, p, nbCordes);
    for (int s = 1; s <= MaxCordes; ++s) t.Accordage[s] = in.I32();
    t.Port = in.I32();
    t.Canal = in.I32();
    t.CanalE = in.I32();
    t.NbFrets = in.I32();
    t.Capo = in.I32();
    t.Couleur = in.I32();
    Exiger(t.Port >= 1 && t.Port <= NbPorts, "port out of range");
    Exiger(t.Canal >= 1 && t.Canal <= NbCanaux && t.CanalE >= 1 && t.CanalE <= NbCanaux, "channel out of range");
    VerifierPiste(t);
}

cEffet_Bend LireCourbe(ByteReader& in, int genreMin, int genreMax) {
    cEffet_Bend c;
    c.Genre = LireDansIntervalle(in, genreMin, genreMax, "curve kind out of range");
    c.Valeur = in.I32();
    Exiger(c.Valeur >= -ValeurCourbeMax && c.Valeur <= ValeurCourbeMax, "curve value out of range");
    const std::int32_t points = in.I32();
    Exiger(points >= 0 && points <= MaxPointsForme, "curve point count out of range");
    c.Points.resize(static_cast<size_t>(points));
    for (cEffet_Forme& pt : c.Points) {
        pt.Position = in.I32();
        pt.Valeur = in.I32();
        pt.Vibrato = in.I8();
        Exiger(pt.Position >= 0 && pt.Position <= PositionMaxForme, "curve position out of range");
        Exiger(pt.Valeur >= -ValeurCourbeMax && pt.Valeur <= ValeurCourbeMax, "curve value out of range");
    }
    return c;
}

cDiagramme LireDiagramme(ByteReader& in, int version) {
    cDiagramme d;
    const std::uint8_t forme = in.U8();
    if (forme == 1 && version < Version400) {
        std::uint8_t octets[Record3Accord::Taille];
        in.Octets(octets, sizeof octets);
        Record3Accord r;
        Exiger(r.Lire(octets), "version-3 chord record out of range");
        d = r.VersDiagramme();
    } else if (forme == 1) {
        in.Octets(d.Donnees.data(), cDiagramme::Taille);
        Exiger(d.NbBarres() <= cDiagramme::MaxBarres, "too many barres");
    } else if (forme == 0) {
        d.SetNom(in.ChaineComptee(CapaciteNomAccord));
        d.SetFretteBase(in.I32());
        if (d.FretteBase() > 0) {
            const int frettes = version < Version406 ? 6 : 7;
            for (int s = 1; s <= frettes; ++s) d.SetFrette(s, in.I32());
        }
    } else {
        throw FichierIncorrect("unknown chord form");
    }
    return d;
}

cEffets_Note LireEffetsNote(ByteReader& in, int version) {
    cEffets_Note e;
    const std::uint8_t b1 = in.U8();
    const std::uint8_t b2 = version >= Version400 ? in.U8() : 0;
    e.HOPO = Bit(b1, 1);
    if (Bit(b1, 2)) e.Slide = 1;
    e.LetRing = Bit(b1, 3);
    e.Staccato = Bit(b2, 0);
    e.PM = Bit(b2, 1);
    e.Vibrato = Bit(b2, 6);
    if (Bit(b1, 0)) e.Bend.emplace(LireCourbe(in, GenreBendMin, GenreBendMax));
    if (Bit(b1, 4)) {
        cEffet_Appogiature& g = e.Appogiature.emplace();
        g.Frette = in.I8();
        g.Dynamic = LireDansIntervalle(in, 1, 8, "grace-note dynamic out of range");
        g.Transition = LireDansIntervalle(in, 0, 3, "grace-note transition out of range");
        g.Duree = LireDansIntervalle(in, 1, 3, "grace-note duration out of range");
    }
    if (Bit(b2, 2)) e.TremoloP = LireDansIntervalle(in, 0, 3, "tremolo picking out of range");
    if (Bit(b2, 3)) e.Slide = LireDansIntervalle(in, -2, 4, "slide out of range");
    if (Bit(b2, 4)) {
        e.Harmonic = in.I8();
        Exiger(HarmoniqueValide(e.Harmonic), "harmonic out of range");
    }
    if (Bit(b2, 5)) {
        e.TrillFrette = in.I8();
        e.TrillPeriode = LireDansIntervalle(in, 1, 3, "trill period out of range");
    }
    return e;
}

void LireNote(ByteReader& in, cNote& n, int version) {
    const std::uint8_t f = in.U8();
    n.Genre = Bit(f, 5) ? LireDansIntervalle(in, 0, 3, "note kind out of range") : std::int8_t{NoteAbsente};
    if (Bit(f, 0)) {
        n.DureeIndependante = true;
        n.Duree = LireDansIntervalle(in, DureeRonde, DureeQuadruple, "duration out of range");
        n.Triolet = in.I8();
        Exiger(TripletValide(n.Triolet), "tuplet out of range");
    }
    n.Pointe = Bit(f, 1);
    n.Sugeree = Bit(f, 2);
    n.Accentued = Bit(f, 6);
    n.Dynamic = Bit(f, 4) ? LireDansIntervalle(in, 1, 8, "dynamic out of range") : std::int8_t{DynamiqueDefaut};
    if (Bit(f, 5)) n.Frette = in.I8();
    if (Bit(f, 7)) {
        n.DoigteMG = LireDansIntervalle(in, -1, 4, "fingering out of range");
        n.DoigteMD = LireDansIntervalle(in, -1, 4, "fingering out of range");
    } else {
        n.DoigteMG = n.DoigteMD = -1;
    }
    if (Bit(f, 3)) n.Effets = LireEffetsNote(in, version);
    // A note without its own duration already holds the beat's.
    if (n.DureeIndependante) n.CalculerDuree();
}

// Version 3 has one flag byte: bit 5 carries tapping, slapping or popping and the tremolo bar's
// amount (above 0 a dip down and back); the second byte and its data came with 4.00.
cEffets_Accord LireEffetsAccord(ByteReader& in, int version) {
    cEffets_Accord e;
    const std::uint8_t b1 = in.U8();
    const std::uint8_t b2 = version >= Version400 ? in.U8() : 0;
    e.VibratoBeat = Bit(b1, 0);
    e.WideVibrato = Bit(b1, 1);
    e.HarmN = Bit(b1, 2);
    e.HarmA = Bit(b1, 3);
    e.FadeIn = Bit(b1, 4);
    e.Rasgueado = Bit(b2, 0);
    if (Bit(b1, 5)) {
        e.TapSlapPop = LireDansIntervalle(in, 0, 3, "tap/slap/pop out of range");
        if (version < Version400) {
            const std::int32_t barre = in.I32();
            if (barre > 0) e.TremoloBar.emplace(Plongee(std::min(barre, ValeurCourbeMax)));
        }
    }
    if (Bit(b2, 2)) e.TremoloBar.emplace(LireCourbe(in, GenreTremoloMin, GenreTremoloMax));
    if (Bit(b1, 6)) {
        e.BrushDown = LireDansIntervalle(in, 0, 6, "stroke speed out of range");
        e.BrushUp = LireDansIntervalle(in, 0, 6, "stroke speed out of range");
    }
    if (Bit(b2, 1)) e.PickStroke = LireDansIntervalle(in, 0, 2, "pick stroke out of range");
    return e;
}

cTableMixEvent LireTableMix(ByteReader& in, int version) {
    cTableMixEvent t;
    t.Instrument = in.I8();
    t.Volume = in.I8();
    t.Pan = in.I8();
    t.Chorus = in.I8();
    t.Reverb = in.I8();
    t.Phaser = in.I8();
    t.Tremolo = in.I8();
    t.Tempo = in.I32();
    Exiger(t.Instrument >= -1, "instrument out of range");
    for (std::int8_t v : {t.Volume, t.Pan, t.Chorus, t.Reverb, t.Phaser, t.Tremolo})
        Exiger(v >= -1 && v <= ValeurSonMax, "mix-table value out of range");
    if (t.Tempo != -1) VerifierTempo(t.Tempo);
    const std::pair<std::int32_t, std::int8_t*> transitions[] = {
        {t.Volume, &t.DureeVolume}, {t.Pan, &t.DureePan},       {t.Chorus, &t.DureeChorus},
        {t.Reverb, &t.DureeReverb}, {t.Phaser, &t.DureePhaser}, {t.Tremolo, &t.DureeTremolo},
        {t.Tempo, &t.DureeTempo},
    };
    for (const auto& [valeur, duree] : transitions)
        if (valeur >= 0) *duree = in.I8();
    if (version < Version400) return t;
    const std::uint8_t f = in.U8();
    t.Volume_All = Bit(f, 0);
    t.Pan_All = Bit(f, 1);
    t.Chorus_All = Bit(f, 2);
    t.Reverb_All = Bit(f, 3);
    t.Phaser_All = Bit(f, 4);
    t.Tremolo_All = Bit(f, 5);
    return t;
}

void LireAccord(ByteReader& in, cAccord& b, int version) {
    const std::uint8_t f = in.U8();
    b.Etat = Bit(f, 6) ? LireDansIntervalle(in, 0, 2, "beat state out of range") : std::int8_t{AccordNotes};
    b.Duree = LireDansIntervalle(in, DureeRonde, DureeQuadruple, "duration out of range");
    b.Triolet = Bit(f, 5) ? in.I32() : 1;
    Exiger(TripletValide(b.Triolet), "tuplet out of range");
    b.Pointe = Bit(f, 0);
    if (Bit(f, 1)) b.Diagramme.emplace(LireDiagramme(in, version));
    if (Bit(f, 2)) b.Texte = cTexte{in.ChaineComptee(CapaciteTexte)};
    if (Bit(f, 3)) b.Effets = LireEffetsAccord(in, version);
    if (Bit(f, 4)) b.TableMix = LireTableMix(in, version);
    b.CalculerDuree();
    b.AppliquerDureeAuxNotes();
    const std::uint8_t cordes = in.U8();
    for (int s = 1; s <= MaxCordes; ++s) {
        if (!Bit(cordes, 7 - s)) continue;
        cNote* n = b.Note(s);
        Exiger(n != nullptr, "note on a string the track does not have");
        LireNote(in, *n, version);
        if (version < Version400) DrapeauxAccordVersNote(b, *n);
    }
    if (b.Effets) {
        // Version 3 stored harmonics and vibrato only in these; from 4.00 on they were derived data.
        b.Effets->HarmN = b.Effets->HarmA = b.Effets->VibratoBeat = false;
        b.NettoyerEffetsAccord();
    }
}

void LireCellule(ByteReader& in, cPartition& song, int m, int p, int version) {
    const std::int32_t n = in.I32();
    Exiger(n >= 0 && n <= MaxAccords, "beat count out of range");
    if (!PreparerCellule(song, m, p, n)) return;
    cMesurePiste& cell = *song.EditerCellule(m, p);
    for (int k = 1; k <= n; ++k) LireAccord(in, NouvelAccordLu(cell, k, song.Piste(p)->NbCordes), version);
    cell.CalculerDureeTotale(song.Mesure(m)->DureeTicks);
}

}  // namespace

void LireCorps(ByteReader& in, cPartition& song, int version) {
    LireInformations(in, song.Informations, version);
    song.Tempo = in.I32();
    VerifierTempo(song.Tempo);
    song.Tonalite = in.I32();
    if (version >= Version400) song.OctetReserve = in.I8();
    else Exiger(song.Tonalite >= -7 && song.Tonalite <= 7, "key signature out of range");
    LireCanaux(in, song.Canaux);

    const std::int32_t nbMesures = in.I32();
    const std::int32_t nbPistes = in.I32();
    Exiger(nbMesures >= 1 && nbMesures <= MaxMesures, "measure count out of range");
    Exiger(nbPistes >= 1 && nbPistes <= MaxPistes, "track count out of range");
    // Every header takes a byte, every track 98, every cell 4: refuse a grid the file cannot fill
    // before building it.
    const auto minimum = static_cast<size_t>(nbMesures) * (1 + 4 * static_cast<size_t>(nbPistes)) +
                         static_cast<size_t>(nbPistes) * 98;
    Exiger(in.Restant() >= minimum, "end of file inside the grid");

    song.ChargementEnCours = true;
    for (int i = 1; i < nbMesures; ++i) song.InsererMesureAvant(song.Mesure(1));
    for (int i = 1; i < nbPistes; ++i) song.InsererPisteAvant(song.Piste(1));
    song.ChargementEnCours = false;
    song.ReconstruireIndex();
    // Every header and cell is read whole below, so the grid needs no reset of its own first.
    for (int p = 1; p <= nbPistes; ++p) song.ReglagesPisteParDefaut(song.Piste(p));

    for (int m = 1; m <= nbMesures; ++m) LireEntete(in, *song.Mesure(m), song.Mesure(m - 1));
    if (version < Version400) {
        // Version 3 kept the key in the song header only.
        for (int m = 1; m <= nbMesures; ++m) {
            song.Mesure(m)->Tonalite = static_cast<std::int8_t>(song.Tonalite);
            song.Mesure(m)->TonaliteMode = 0;
        }
    }
    for (int p = 1; p <= nbPistes; ++p) LirePiste(in, song, p);
    song.ReconstruireMarkers();
    for (int m = 1; m <= nbMesures; ++m)
        for (int p = 1; p <= nbPistes; ++p) LireCellule(in, song, m, p, version);
}

void LireListeDiagrammes(ByteReader& in, cPartition& song, int version) {
    song.Diagrammes.clear();
    if (in.Fini()) return;
    const std::int32_t n = in.I32();
    Exiger(n >= 0 && n <= MaxDiagrammes, "chord-diagram list out of range");
    for (std::int32_t i = 0; i < n; ++i) song.Diagrammes.push_back(LireDiagramme(in, version));
}

}  // namespace tablo
