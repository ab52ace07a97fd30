// Reading the body of song files of versions 3.00, 4.00 and 4.06. Counts, lengths and record
// forms that break the file refuse it; any other value outside its range is brought into it and
// counted.
#include "files/SongFormat.h"

#include "files/ChordRecord3.h"
#include "files/ReaderSupport.h"
#include "model/Duree.h"

namespace tablo {

namespace {

using namespace lecture;

// What every record reader of one body needs: the bytes, the version and the count of corrections.
struct Lecture {
    // The same stream, version and correction count are shared by every record reader of one body.
    ByteReader& in;
    int version;
    Corrections& corr;

    // Reads a signed byte through LireBorne, which brings it into min..max as a correction.
    std::int8_t Borne(int min, int max) { return LireBorne(in, min, max, corr); }
};

void LireInformations(Lecture& l, cInformations& info) {
    ByteReader& in = l.in;
    // The eight counted strings are read in this fixed order, each against the same capacity.
    for (std::string* champ : {&info.Title, &info.SubTitle, &info.Artist, &info.Album, &info.Author,
                               &info.Copyright, &info.Tab, &info.Instructions})
        *champ = in.ChaineComptee(CapaciteInfo);
    const std::int32_t lignes = in.I32();
    // Only a negative count is refused here; a count larger than the bytes can hold fails on
    // reading.
    Exiger(lignes >= 0, "negative notice line count");
    info.Notice.clear();
    for (std::int32_t i = 0; i < lignes; ++i) info.Notice.push_back(in.ChaineComptee(CapaciteInfo));
    // Only the byte 1 means true: a byte of 2 reads as false.
    info.TripletFeel = in.U8() == 1;
    if (l.version < Version400) return;
    info.LyricsTrack = in.I32();
    // From 4.00 the lyric lines follow, each a start and a text, stored from index 1.
    for (int ligne = 1; ligne <= NbLignesParoles; ++ligne) {
        info.LyricsStart[ligne] = in.I32();
        info.Lyrics[ligne] = in.TexteCompte();
    }
}

void LireCanaux(Lecture& l, TableCanaux& canaux) {
    for (int port = 1; port <= NbPorts; ++port) {
        for (int c = 1; c <= NbCanaux; ++c) {
            CanalMidi& cm = canaux[port][c];
            // Each channel is a 4-byte instrument and six one-byte settings, then the two bytes
            // skipped below: 12 bytes in all.
            cm.Instrument = l.corr.Borner(l.in.I32(), 0, NoteMidiMax);
            for (std::uint8_t* v : {&cm.Volume, &cm.Balance, &cm.Chorus, &cm.Reverb, &cm.Phaser, &cm.Tremolo})
                *v = l.corr.Borner(l.in.U8(), 0, ValeurSonMax);
            // These two bytes carry nothing the model keeps, but they must be consumed to stay
            // aligned.
            l.in.U8();
            l.in.U8();
        }
    }
}

void LireEntete(Lecture& l, cMesure& h, const cMesure* prev) {
    ByteReader& in = l.in;
    std::uint8_t f = in.U8();
    // Version 3 has no key, mode or double bar in its headers: those bits carry nothing there.
    if (l.version < Version400) f &= 0x3F;
    // A missing signature part inherits the previous header's, or 4 when there is none. A flag of
    // 0x01 reads only the numerator and copies the denominator.
    h.SignNum = Bit(f, 0) ? in.I8() : (prev ? prev->SignNum : std::int8_t{4});
    h.SignDen = Bit(f, 1) ? in.I8() : (prev ? prev->SignDen : std::int8_t{4});
    BornerSignature(h, l.corr);
    h.RenvDeb = Bit(f, 2);
    // A repeat end or count that is absent is 0.
    h.RenvFin = Bit(f, 3) ? l.Borne(0, RepetitionMax) : std::int8_t{0};
    h.Repet = Bit(f, 4) ? l.Borne(0, RepetitionMax) : std::int8_t{0};
    if (Bit(f, 5)) {
        cMarker m;
        m.Nom = in.ChaineComptee(CapaciteNomMarker);
        m.Couleur = in.I32();
        h.Marker.emplace(std::move(m));
    }
    if (Bit(f, 6)) {
        h.Tonalite = l.Borne(-7, 7);
        h.TonaliteMode = l.Borne(0, 1);
    } else {
        // A missing key inherits the previous header's, or C major (0, mode 0) for the first
        // measure.
        h.Tonalite = prev ? prev->Tonalite : std::int8_t{0};
        h.TonaliteMode = prev ? prev->TonaliteMode : std::int8_t{0};
    }
    h.DoubleBarre = Bit(f, 7);
    // The tick length depends on the signature, so it is computed last.
    h.CalculerDureeTicks();
}

// The track record alone; the beats of the track are fitted to its string count by the caller.
void LireEnregistrementPiste(Lecture& l, cPiste& t) {
    ByteReader& in = l.in;
    // The bits are drum track, twelve-string and five-string banjo, in that order.
    const std::uint8_t f = in.U8();
    t.Batterie = Bit(f, 0);
    t.DouzeStrings = Bit(f, 1);
    t.Banjo5Cordes = Bit(f, 2);
    t.Nom = in.ChaineFixe(CapaciteNomPiste);
    // The string count shapes every beat of the track: a count the model cannot hold is a broken file.
    const std::int32_t nbCordes = in.I32();
    Exiger(nbCordes >= 1 && nbCordes <= MaxCordes, "string count out of range");
    // The count held before this record is kept in AncienNbCordes before the new one is set.
    t.AncienNbCordes = t.NbCordes;
    t.NbCordes = nbCordes;
    // Every MaxCordes tuning is read whatever the string count, so the record keeps a fixed
    // length.
    for (int s = 1; s <= MaxCordes; ++s) t.Accordage[s] = in.I32();
    // Port and channels are bounded here, so later lookups into the channel table stay in range.
    t.Port = l.corr.Borner(in.I32(), 1, NbPorts);
    t.Canal = l.corr.Borner(in.I32(), 1, NbCanaux);
    t.CanalE = l.corr.Borner(in.I32(), 1, NbCanaux);
    t.NbFrets = in.I32();
    t.Capo = in.I32();
    t.Couleur = in.I32();
    BornerPiste(t, l.corr);
}

void LirePiste(Lecture& l, cPartition& song, int p) {
    // The beats are fitted to the new string count after the record, which the header-only reader
    // does not do.
    LireEnregistrementPiste(l, *song.Piste(p));
    AjusterCordes(song, p, song.Piste(p)->NbCordes);
}

// Every header takes a byte, every track 98, every cell 4: a grid the file cannot fill is refused
// before anything is built for it.
size_t TailleMinimaleGrille(std::int32_t nbMesures, std::int32_t nbPistes) {
    // For example, 10 measures and 2 tracks need 10 × (1 + 8) + 2 × 98 = 286 bytes. The counts are
    // checked positive and bounded before this is called.
    return static_cast<size_t>(nbMesures) * (1 + 4 * static_cast<size_t>(nbPistes)) +
           static_cast<size_t>(nbPistes) * 98;
}

cEffet_Bend LireCourbe(Lecture& l, int genreMin, int genreMax) {
    ByteReader& in = l.in;
    cEffet_Bend c;
    c.Genre = l.Borne(genreMin, genreMax);
    c.Valeur = l.corr.Borner(in.I32(), -ValeurCourbeMax, ValeurCourbeMax);
    const std::int32_t points = in.I32();
    // The count is checked before the resize, so a corrupt count cannot ask for a huge allocation.
    Exiger(points >= 0 && points <= MaxPointsForme, "curve point count out of range");
    c.Points.resize(static_cast<size_t>(points));
    for (cEffet_Forme& pt : c.Points) {
        pt.Position = l.corr.Borner(in.I32(), 0, PositionMaxForme);
        pt.Valeur = l.corr.Borner(in.I32(), -ValeurCourbeMax, ValeurCourbeMax);
        pt.Vibrato = in.I8();
    }
    return c;
}

cDiagramme LireDiagramme(Lecture& l) {
    ByteReader& in = l.in;
    cDiagramme d;
    const std::uint8_t forme = in.U8();
    // Form 1 is a raw record. In version 3 it is a Record3Accord that is converted; from 4.00 it
    // is the model's own bytes, with only the bar count bounded.
    if (forme == 1 && l.version < Version400) {
        std::uint8_t octets[Record3Accord::Taille];
        in.Octets(octets, sizeof octets);
        Record3Accord r;
        Exiger(r.Lire(octets, l.corr), "version-3 chord name longer than its field");
        d = r.VersDiagramme();
    } else if (forme == 1) {
        in.Octets(d.Donnees.data(), cDiagramme::Taille);
        d.SetOctet(cDiagramme::ONbBarres,
                   l.corr.Borner(d.Octet(cDiagramme::ONbBarres), 0, cDiagramme::MaxBarres));
    } else if (forme == 0) {
        // Form 0 is a name and a base fret. Frets follow only when the base fret is above 0: six
        // of them before 4.06 and seven from 4.06.
        d.SetNom(in.ChaineComptee(CapaciteNomAccord));
        d.SetFretteBase(in.I32());
        if (d.FretteBase() > 0) {
            const int frettes = l.version < Version406 ? 6 : 7;
            for (int s = 1; s <= frettes; ++s) d.SetFrette(s, in.I32());
        }
    } else {
        throw FichierIncorrect("unknown chord form");
    }
    return d;
}

cEffets_Note LireEffetsNote(Lecture& l) {
    ByteReader& in = l.in;
    cEffets_Note e;
    const std::uint8_t b1 = in.U8();
    // Version 3 has one flag byte; the second reads as 0, so all its options read false.
    const std::uint8_t b2 = l.version >= Version400 ? in.U8() : 0;
    e.HOPO = Bit(b1, 1);
    // The slide from the first byte is a plain slide, which the second byte's bounded slide value
    // replaces when present.
    if (Bit(b1, 2)) e.Slide = 1;
    e.LetRing = Bit(b1, 3);
    e.Staccato = Bit(b2, 0);
    e.PM = Bit(b2, 1);
    e.Vibrato = Bit(b2, 6);
    if (Bit(b1, 0)) e.Bend.emplace(LireCourbe(l, GenreBendMin, GenreBendMax));
    if (Bit(b1, 4)) {
        cEffet_Appogiature& g = e.Appogiature.emplace();
        g.Frette = in.I8();
        g.Dynamic = l.Borne(1, 8);
        g.Transition = l.Borne(0, 3);
        g.Duree = l.Borne(1, 3);
    }
    if (Bit(b2, 2)) e.TremoloP = l.Borne(0, 3);
    if (Bit(b2, 3)) e.Slide = l.Borne(-2, 4);
    if (Bit(b2, 4)) {
        const std::int8_t h = in.I8();
        // An invalid harmonic becomes 0 as a correction.
        e.Harmonic = l.corr.OuDefaut(h, HarmoniqueValide(h), std::int8_t{0});
    }
    if (Bit(b2, 5)) {
        e.TrillFrette = in.I8();
        e.TrillPeriode = l.Borne(1, 3);
    }
    return e;
}

void LireNote(Lecture& l, cNote& n) {
    ByteReader& in = l.in;
    std::uint8_t f = in.U8();
    // Accents and fingerings came with 4.00: in version 3 those bits carry nothing.
    if (l.version < Version400) f &= 0x3F;
    // Bit 5 marks a note that is present, with its kind here and its fret below; without it the
    // string is NoteAbsente.
    n.Genre = Bit(f, 5) ? l.Borne(0, 3) : std::int8_t{NoteAbsente};
    if (Bit(f, 0)) {
        n.DureeIndependante = true;
        n.Duree = l.Borne(DureeRonde, DureeQuadruple);
        // A triplet value is only read with the note's own duration; an invalid one becomes 1.
        const std::int8_t triolet = in.I8();
        n.Triolet = l.corr.OuDefaut(triolet, TripletValide(triolet), std::int8_t{1});
    }
    n.Pointe = Bit(f, 1);
    n.Sugeree = Bit(f, 2);
    n.Accentued = Bit(f, 6);
    n.Dynamic = Bit(f, 4) ? l.Borne(1, 8) : std::int8_t{DynamiqueDefaut};
    if (Bit(f, 5)) n.Frette = in.I8();
    if (Bit(f, 7)) {
        n.DoigteMG = l.Borne(-1, 4);
        n.DoigteMD = l.Borne(-1, 4);
    } else {
        // -1 stands for no fingering on either hand.
        n.DoigteMG = n.DoigteMD = -1;
    }
    if (Bit(f, 3)) n.Effets = LireEffetsNote(l);
    // A note without its own duration already holds the beat's.
    if (n.DureeIndependante) n.CalculerDuree();
}

// Version 3 has one flag byte: bit 5 carries tapping, slapping or popping and the tremolo bar's
// amount (above 0 a dip down and back); the second byte and its data came with 4.00.
cEffets_Accord LireEffetsAccord(Lecture& l) {
    ByteReader& in = l.in;
    cEffets_Accord e;
    const std::uint8_t b1 = in.U8();
    const std::uint8_t b2 = l.version >= Version400 ? in.U8() : 0;
    e.VibratoBeat = Bit(b1, 0);
    e.WideVibrato = Bit(b1, 1);
    e.HarmN = Bit(b1, 2);
    e.HarmA = Bit(b1, 3);
    e.FadeIn = Bit(b1, 4);
    e.Rasgueado = Bit(b2, 0);
    if (Bit(b1, 5)) {
        e.TapSlapPop = l.Borne(0, 3);
        if (l.version < Version400) {
            // An amount of 0 or below means no tremolo bar. A positive one is bounded and made
            // into a dip through Plongee.
            const std::int32_t barre = in.I32();
            if (barre > 0) e.TremoloBar.emplace(Plongee(l.corr.Borner(barre, 0, ValeurCourbeMax)));
        }
    }
    // A full curve, read only from 4.00 because b2 is 0 in version 3.
    if (Bit(b2, 2)) e.TremoloBar.emplace(LireCourbe(l, GenreTremoloMin, GenreTremoloMax));
    if (Bit(b1, 6)) {
        e.BrushDown = l.Borne(0, 6);
        e.BrushUp = l.Borne(0, 6);
    }
    if (Bit(b2, 1)) e.PickStroke = l.Borne(0, 2);
    return e;
}

cTableMixEvent LireTableMix(Lecture& l) {
    ByteReader& in = l.in;
    cTableMixEvent t;
    std::int8_t* const sons[] = {&t.Volume, &t.Pan, &t.Chorus, &t.Reverb, &t.Phaser, &t.Tremolo};
    std::int8_t* const durees[] = {&t.DureeVolume, &t.DureePan,     &t.DureeChorus, &t.DureeReverb,
                                   &t.DureePhaser, &t.DureeTremolo, &t.DureeTempo};
    // The raw values are read first: which transition lengths follow depends on them as stored,
    // not as bounded.
    t.Instrument = in.I8();
    for (std::int8_t* v : sons) *v = in.I8();
    t.Tempo = in.I32();
    // A transition length follows every value the file holds as >= 0, whatever the value.
    bool transition[7];
    for (int i = 0; i < 6; ++i) transition[i] = *sons[i] >= 0;
    transition[6] = t.Tempo >= 0;
    // For example, volume 5, pan -1 and tempo 120 read a length for volume and tempo but none for
    // pan.
    for (int i = 0; i < 7; ++i)
        if (transition[i]) *durees[i] = l.Borne(0, DureeTransitionMax);

    // -1 leaves a value unchanged; below it only "unchanged" is near.
    t.Instrument = l.corr.Borner(t.Instrument, -1, NoteMidiMax);
    for (std::int8_t* v : sons) *v = l.corr.Borner(*v, -1, ValeurSonMax);
    // A tempo of 0 lies as near "unchanged" as 1: the field's default, unchanged, is taken.
    if (t.Tempo != -1 && (t.Tempo < TempoMin || t.Tempo > TempoMax)) {
        l.corr.Compter();
        // A tempo above the range becomes TempoMax; any other value outside it, such as 0 or -5,
        // becomes -1.
        t.Tempo = t.Tempo > TempoMax ? TempoMax : -1;
    }
    for (int i = 0; i < 6; ++i)
        if (*sons[i] < 0) *durees[i] = 0;
    if (t.Tempo < 0) t.DureeTempo = 0;
    // The "all tracks" flag byte exists only from 4.00.
    if (l.version < Version400) return t;
    const std::uint8_t f = in.U8();
    t.Volume_All = Bit(f, 0);
    t.Pan_All = Bit(f, 1);
    t.Chorus_All = Bit(f, 2);
    t.Reverb_All = Bit(f, 3);
    t.Phaser_All = Bit(f, 4);
    t.Tremolo_All = Bit(f, 5);
    return t;
}

void LireAccord(Lecture& l, cAccord& b) {
    ByteReader& in = l.in;
    const std::uint8_t f = in.U8();
    // Without bit 6 the beat holds notes; with it, the state is read and bounded.
    b.Etat = Bit(f, 6) ? l.Borne(AccordVide, AccordSilence) : std::int8_t{AccordNotes};
    b.Duree = l.Borne(DureeRonde, DureeQuadruple);
    b.Triolet = Bit(f, 5) ? in.I32() : 1;
    b.Triolet = l.corr.OuDefaut(b.Triolet, TripletValide(b.Triolet), 1);
    b.Pointe = Bit(f, 0);
    if (Bit(f, 1)) b.Diagramme.emplace(LireDiagramme(l));
    if (Bit(f, 2)) b.Texte = cTexte{in.ChaineComptee(CapaciteTexte)};
    if (Bit(f, 3)) b.Effets = LireEffetsAccord(l);
    if (Bit(f, 4)) b.TableMix = LireTableMix(l);
    // The beat's duration is computed and given to its notes before the notes are read, so a note
    // without its own duration keeps the beat's.
    b.CalculerDuree();
    b.AppliquerDureeAuxNotes();
    const std::uint8_t cordes = in.U8();
    for (int s = 1; s <= MaxCordes; ++s) {
        // String s is bit 7 − s: string 1 is bit 6 and string 6 is bit 1, so the byte 0x42 reads
        // notes on strings 1 and 6.
        if (!Bit(cordes, 7 - s)) continue;
        cNote* n = b.Note(s);
        // A note on a string the track lacks breaks the file and is refused rather than corrected.
        Exiger(n != nullptr, "note on a string the track does not have");
        LireNote(l, *n);
        // In version 3 some beat flags belong on the note and are moved there once it is read.
        if (l.version < Version400) DrapeauxAccordVersNote(b, *n);
    }
    if (b.Effets) {
        // Version 3 stored harmonics and vibrato only in these; from 4.00 on they were derived data.
        b.Effets->HarmN = b.Effets->HarmA = b.Effets->VibratoBeat = false;
        b.NettoyerEffetsAccord();
    }
}

void LireCellule(Lecture& l, cPartition& song, int m, int p) {
    const std::int32_t n = l.in.I32();
    // The beat count is bounded before any beat is built.
    Exiger(n >= 0 && n <= MaxAccords, "beat count out of range");
    if (!PreparerCellule(song, m, p, n)) return;
    cMesurePiste& cell = *song.EditerCellule(m, p);
    // Each beat is made with the track's string count, and the cell's total is computed from the
    // measure's ticks. Headers and tracks must therefore be read before the cells.
    for (int k = 1; k <= n; ++k) LireAccord(l, NouvelAccordLu(cell, k, song.Piste(p)->NbCordes));
    cell.CalculerDureeTotale(song.Mesure(m)->DureeTicks);
}

}  // namespace

int LireCorps(ByteReader& in, cPartition& song, int version) {
    Corrections corr;
    Lecture l{in, version, corr};
    LireInformations(l, song.Informations);
    song.Tempo = BornerTempo(in.I32(), corr);
    song.Tonalite = corr.Borner(in.I32(), -7, 7);
    // Version 4 has one more byte here before the channel table.
    if (version >= Version400) song.OctetReserve = in.I8();
    LireCanaux(l, song.Canaux);

    const std::int32_t nbMesures = in.I32();
    const std::int32_t nbPistes = in.I32();
    Exiger(nbMesures >= 1 && nbMesures <= MaxMesures, "measure count out of range");
    Exiger(nbPistes >= 1 && nbPistes <= MaxPistes, "track count out of range");
    // The grid's minimum size is checked against the bytes left before the song grows, so a short
    // file is refused before anything is allocated for it.
    Exiger(in.Restant() >= TailleMinimaleGrille(nbMesures, nbPistes), "end of file inside the grid");

    song.ChargementEnCours = true;
    // A fresh song holds one measure and one track, so count − 1 insertions give the count: 3
    // measures need 2. The index is rebuilt once, after all insertions.
    for (int i = 1; i < nbMesures; ++i) song.InsererMesureAvant(song.Mesure(1));
    for (int i = 1; i < nbPistes; ++i) song.InsererPisteAvant(song.Piste(1));
    song.ChargementEnCours = false;
    song.ReconstruireIndex();
    // Every header and cell is read whole below, so the grid needs no reset of its own first.
    for (int p = 1; p <= nbPistes; ++p) song.ReglagesPisteParDefaut(song.Piste(p));

    // Headers are read in order so each can inherit from the one before it.
    for (int m = 1; m <= nbMesures; ++m) LireEntete(l, *song.Mesure(m), song.Mesure(m - 1));
    if (version < Version400) {
        // Version 3 kept the key in the song header only.
        for (int m = 1; m <= nbMesures; ++m) {
            // Every measure takes the song-level key, bounded above to −7..7, and mode 0.
            song.Mesure(m)->Tonalite = static_cast<std::int8_t>(song.Tonalite);
            song.Mesure(m)->TonaliteMode = 0;
        }
    }
    for (int p = 1; p <= nbPistes; ++p) LirePiste(l, song, p);
    // Markers are gathered once every header is read.
    song.ReconstruireMarkers();
    for (int m = 1; m <= nbMesures; ++m)
        for (int p = 1; p <= nbPistes; ++p) LireCellule(l, song, m, p);
    // Only the number of corrected values is returned; broken structure has already thrown.
    return corr.Nombre();
}

EnTeteCorps LireEnTeteCorps(ByteReader& in, int version, size_t restantFichier) {
    const size_t debut = in.Restant();
    Corrections corr;
    Lecture l{in, version, corr};
    EnTeteCorps e;
    LireInformations(l, e.Informations);
    e.Tempo = BornerTempo(in.I32(), corr);
    // The song key and the reserved byte are read only to keep the position, and their values are
    // dropped.
    corr.Borner(in.I32(), -7, 7);
    if (version >= Version400) in.I8();
    LireCanaux(l, e.Canaux);
    e.NbMesures = in.I32();
    const std::int32_t nbPistes = in.I32();
    Exiger(e.NbMesures >= 1 && e.NbMesures <= MaxMesures, "measure count out of range");
    Exiger(nbPistes >= 1 && nbPistes <= MaxPistes, "track count out of range");
    // `in` may hold only a prefix of the file, so the grid is checked against the bytes the whole
    // file has left after what was read. With 1000 bytes after the magic and 300 read, the grid
    // must fit in 700.
    const size_t lus = debut - in.Restant();
    Exiger(restantFichier >= lus && restantFichier - lus >= TailleMinimaleGrille(e.NbMesures, nbPistes),
           "end of file inside the grid");
    // One header is reused and the previous one copied, so no list of measures is built just to
    // inherit signatures and keys.
    cMesure h, precedente;
    for (int m = 1; m <= e.NbMesures; ++m) {
        LireEntete(l, h, m > 1 ? &precedente : nullptr);
        precedente = h;
    }
    e.Pistes.resize(static_cast<size_t>(nbPistes));
    // The track records alone; no beats exist here to fit to the string counts.
    for (cPiste& t : e.Pistes) LireEnregistrementPiste(l, t);
    return e;
}

int LireListeDiagrammes(ByteReader& in, cPartition& song, int version) {
    song.Diagrammes.clear();
    // An empty remainder gives an empty list and no corrections.
    if (in.Fini()) return 0;
    Corrections corr;
    Lecture l{in, version, corr};
    const std::int32_t n = in.I32();
    // The count is bounded before any diagram is read.
    Exiger(n >= 0 && n <= MaxDiagrammes, "chord-diagram list out of range");
    for (std::int32_t i = 0; i < n; ++i) song.Diagrammes.push_back(LireDiagramme(l));
    return corr.Nombre();
}

}  // namespace tablo
