/*
 * Writes a whole song as one JSON text through a JsonWriter, with one helper per model record.
 * Each helper opens and closes its own object or array, so the helpers nest in the order
 * PartitionEnJson calls them. Song texts are CP1252 in the model and are turned into UTF-8 as they
 * are written. Optional records (marker, bend, grace note, diagram, text, effects, mix table) are
 * written as null when absent, so every key appears in every object of its kind. Chord diagrams
 * are written as lower-case hexadecimal strings of their raw bytes.
 */
#include "files/SongJson.h"

#include "files/Json.h"
#include "model/Text.h"

namespace tablo {

namespace {

// Each helper writes the key and then its value; Texte also converts CP1252 to UTF-8.
void Texte(JsonWriter& j, const char* cle, const std::string& cp1252) { j.Cle(cle).Texte(Cp1252VersUtf8(cp1252)); }
void Entier(JsonWriter& j, const char* cle, std::int64_t v) { j.Cle(cle).Entier(v); }
void Booleen(JsonWriter& j, const char* cle, bool v) { j.Cle(cle).Booleen(v); }

// Two digits per byte, high nibble first: the byte 0x3A becomes "3a".
std::string Hex(const cDiagramme& d) {
    static const char* chiffres = "0123456789abcdef";
    std::string s;
    s.reserve(cDiagramme::Taille * 2);
    for (std::uint8_t b : d.Donnees) {
        s += chiffres[b >> 4];
        s += chiffres[b & 15];
    }
    return s;
}

void Informations(JsonWriter& j, const cInformations& info) {
    j.DebutObjet();
    Texte(j, "Title", info.Title);
    Texte(j, "SubTitle", info.SubTitle);
    Texte(j, "Artist", info.Artist);
    Texte(j, "Album", info.Album);
    Texte(j, "Author", info.Author);
    Texte(j, "Copyright", info.Copyright);
    Texte(j, "Tab", info.Tab);
    Texte(j, "Instructions", info.Instructions);
    // The notice lines come out as one array in their stored order.
    j.Cle("Notice").DebutTableau();
    for (const std::string& ligne : info.Notice) j.Texte(Cp1252VersUtf8(ligne));
    j.FinTableau();
    Booleen(j, "TripletFeel", info.TripletFeel);
    Entier(j, "LyricsTrack", info.LyricsTrack);
    // LyricsStart and Lyrics are written whole, element for element as the model's containers
    // iterate.
    j.Cle("LyricsStart").DebutTableau();
    for (std::int32_t v : info.LyricsStart) j.Entier(v);
    j.FinTableau();
    j.Cle("Lyrics").DebutTableau();
    for (const std::string& l : info.Lyrics) j.Texte(Cp1252VersUtf8(l));
    j.FinTableau();
    j.FinObjet();
}

// Nested arrays, the outer one per port and the inner one per channel, each channel an object of
// its seven settings.
void Canaux(JsonWriter& j, const TableCanaux& canaux) {
    j.DebutTableau();
    for (const auto& port : canaux) {
        j.DebutTableau();
        for (const CanalMidi& c : port) {
            j.DebutObjet();
            Entier(j, "Instrument", c.Instrument);
            Entier(j, "Volume", c.Volume);
            Entier(j, "Balance", c.Balance);
            Entier(j, "Chorus", c.Chorus);
            Entier(j, "Reverb", c.Reverb);
            Entier(j, "Phaser", c.Phaser);
            Entier(j, "Tremolo", c.Tremolo);
            j.FinObjet();
        }
        j.FinTableau();
    }
    j.FinTableau();
}

void Entete(JsonWriter& j, const cMesure& h) {
    j.DebutObjet();
    Entier(j, "SignNum", h.SignNum);
    Entier(j, "SignDen", h.SignDen);
    Booleen(j, "RenvDeb", h.RenvDeb);
    Entier(j, "RenvFin", h.RenvFin);
    Entier(j, "Repet", h.Repet);
    Entier(j, "Tonalite", h.Tonalite);
    Entier(j, "TonaliteMode", h.TonaliteMode);
    Booleen(j, "DoubleBarre", h.DoubleBarre);
    // The Marker key is always written, holding null when the measure has none.
    j.Cle("Marker");
    if (h.Marker) {
        j.DebutObjet();
        Texte(j, "Nom", h.Marker->Nom);
        Entier(j, "Couleur", h.Marker->Couleur);
        j.FinObjet();
    } else {
        j.Nul();
    }
    j.FinObjet();
}

void Piste(JsonWriter& j, const cPiste& t) {
    j.DebutObjet();
    Booleen(j, "Batterie", t.Batterie);
    Booleen(j, "DouzeStrings", t.DouzeStrings);
    Booleen(j, "Banjo5Cordes", t.Banjo5Cordes);
    Texte(j, "Nom", t.Nom);
    Entier(j, "NbCordes", t.NbCordes);
    // Every tuning entry the track holds is written, not only the first NbCordes.
    j.Cle("Accordage").DebutTableau();
    for (std::int32_t a : t.Accordage) j.Entier(a);
    j.FinTableau();
    Entier(j, "Port", t.Port);
    Entier(j, "Canal", t.Canal);
    Entier(j, "CanalE", t.CanalE);
    Entier(j, "NbFrets", t.NbFrets);
    Entier(j, "Capo", t.Capo);
    Entier(j, "Couleur", t.Couleur);
    j.FinObjet();
}

// The key comes first, then either null or the curve object; the same helper serves both the note
// bend and the tremolo bar.
void Courbe(JsonWriter& j, const char* cle, const DeepPtr<cEffet_Bend>& c) {
    j.Cle(cle);
    if (!c) {
        j.Nul();
        return;
    }
    j.DebutObjet();
    Entier(j, "Genre", c->Genre);
    Entier(j, "Valeur", c->Valeur);
    j.Cle("Points").DebutTableau();
    for (const cEffet_Forme& p : c->Points) {
        j.DebutObjet();
        Entier(j, "Position", p.Position);
        Entier(j, "Valeur", p.Valeur);
        Entier(j, "Vibrato", p.Vibrato);
        j.FinObjet();
    }
    j.FinTableau();
    j.FinObjet();
}

void EffetsNote(JsonWriter& j, const cEffets_Note& e) {
    j.DebutObjet();
    Courbe(j, "Bend", e.Bend);
    j.Cle("Appogiature");
    if (e.Appogiature) {
        j.DebutObjet();
        Entier(j, "Frette", e.Appogiature->Frette);
        Entier(j, "Dynamic", e.Appogiature->Dynamic);
        Entier(j, "Transition", e.Appogiature->Transition);
        Entier(j, "Duree", e.Appogiature->Duree);
        j.FinObjet();
    } else {
        j.Nul();
    }
    Booleen(j, "HOPO", e.HOPO);
    Entier(j, "Slide", e.Slide);
    Booleen(j, "LetRing", e.LetRing);
    Booleen(j, "Staccato", e.Staccato);
    Booleen(j, "PM", e.PM);
    Booleen(j, "Vibrato", e.Vibrato);
    Entier(j, "TrillFrette", e.TrillFrette);
    Entier(j, "TrillPeriode", e.TrillPeriode);
    Entier(j, "Harmonic", e.Harmonic);
    Entier(j, "TremoloP", e.TremoloP);
    j.FinObjet();
}

void Note(JsonWriter& j, const cNote& n) {
    j.DebutObjet();
    Entier(j, "Genre", n.Genre);
    Booleen(j, "DureeIndependante", n.DureeIndependante);
    Entier(j, "Duree", n.Duree);
    Booleen(j, "Pointe", n.Pointe);
    Entier(j, "Triolet", n.Triolet);
    Booleen(j, "Sugeree", n.Sugeree);
    Booleen(j, "Accentued", n.Accentued);
    Entier(j, "Dynamic", n.Dynamic);
    Entier(j, "DoigteMG", n.DoigteMG);
    Entier(j, "DoigteMD", n.DoigteMD);
    Entier(j, "Frette", n.Frette);
    j.Cle("Effets");
    // A note without effects gets a null Effets rather than an object of defaults.
    if (n.Effets) EffetsNote(j, *n.Effets);
    else j.Nul();
    j.FinObjet();
}

void EffetsAccord(JsonWriter& j, const cEffets_Accord& e) {
    j.DebutObjet();
    Courbe(j, "TremoloBar", e.TremoloBar);
    Booleen(j, "WideVibrato", e.WideVibrato);
    Booleen(j, "FadeIn", e.FadeIn);
    Entier(j, "TapSlapPop", e.TapSlapPop);
    Entier(j, "BrushDown", e.BrushDown);
    Entier(j, "BrushUp", e.BrushUp);
    Booleen(j, "Rasgueado", e.Rasgueado);
    Entier(j, "PickStroke", e.PickStroke);
    Booleen(j, "HarmN", e.HarmN);
    Booleen(j, "HarmA", e.HarmA);
    Booleen(j, "VibratoBeat", e.VibratoBeat);
    j.FinObjet();
}

void TableMix(JsonWriter& j, const cTableMixEvent& t) {
    j.DebutObjet();
    Entier(j, "Instrument", t.Instrument);
    Entier(j, "Volume", t.Volume);
    Entier(j, "Pan", t.Pan);
    Entier(j, "Chorus", t.Chorus);
    Entier(j, "Reverb", t.Reverb);
    Entier(j, "Phaser", t.Phaser);
    Entier(j, "Tremolo", t.Tremolo);
    Entier(j, "Tempo", t.Tempo);
    Entier(j, "DureeVolume", t.DureeVolume);
    Entier(j, "DureePan", t.DureePan);
    Entier(j, "DureeChorus", t.DureeChorus);
    Entier(j, "DureeReverb", t.DureeReverb);
    Entier(j, "DureePhaser", t.DureePhaser);
    Entier(j, "DureeTremolo", t.DureeTremolo);
    Entier(j, "DureeTempo", t.DureeTempo);
    Booleen(j, "Volume_All", t.Volume_All);
    Booleen(j, "Pan_All", t.Pan_All);
    Booleen(j, "Chorus_All", t.Chorus_All);
    Booleen(j, "Reverb_All", t.Reverb_All);
    Booleen(j, "Phaser_All", t.Phaser_All);
    Booleen(j, "Tremolo_All", t.Tremolo_All);
    j.FinObjet();
}

void Accord(JsonWriter& j, const cAccord& b) {
    j.DebutObjet();
    Entier(j, "Etat", b.Etat);
    Entier(j, "Duree", b.Duree);
    Booleen(j, "Pointe", b.Pointe);
    Entier(j, "Triolet", b.Triolet);
    j.Cle("Diagramme");
    // The diagram goes out as raw hex and the text as UTF-8; each is null when absent.
    if (b.Diagramme) j.Texte(Hex(*b.Diagramme));
    else j.Nul();
    j.Cle("Texte");
    if (b.Texte) j.Texte(Cp1252VersUtf8(b.Texte->Texte));
    else j.Nul();
    j.Cle("Effets");
    if (b.Effets) EffetsAccord(j, *b.Effets);
    else j.Nul();
    j.Cle("TableMix");
    if (b.TableMix) TableMix(j, *b.TableMix);
    else j.Nul();
    j.Cle("Notes").DebutTableau();
    // Notes in the order the beat holds them.
    for (const cNote& n : b.Notes) Note(j, n);
    j.FinTableau();
    j.FinObjet();
}

}  // namespace

std::string PartitionEnJson(const cPartition& song, int version) {
    JsonWriter j;
    j.DebutObjet();
    // The version is written as the caller gives it, not taken from the song.
    Entier(j, "Version", version);
    j.Cle("Informations");
    Informations(j, song.Informations);
    Entier(j, "Tempo", song.Tempo);
    Entier(j, "Tonalite", song.Tonalite);
    Entier(j, "OctetReserve", song.OctetReserve);
    j.Cle("Canaux");
    Canaux(j, song.Canaux);
    j.Cle("Mesures").DebutTableau();
    // The measure headers come out in order 1..NbMesures, before the tracks and the cells.
    for (int m = 1; m <= song.NbMesures(); ++m) Entete(j, *song.Mesure(m));
    j.FinTableau();
    j.Cle("Pistes").DebutTableau();
    for (int p = 1; p <= song.NbPistes(); ++p) Piste(j, *song.Piste(p));
    j.FinTableau();
    j.Cle("Cellules").DebutTableau();
    // Cells form a grid with the measure outer and the track inner: 2 measures and 3 tracks give 2
    // arrays of 3 objects, each object holding that cell's beats under "Accords".
    for (int m = 1; m <= song.NbMesures(); ++m) {
        j.DebutTableau();
        for (int p = 1; p <= song.NbPistes(); ++p) {
            j.DebutObjet().Cle("Accords").DebutTableau();
            for (const cAccord& b : song.Cellule(m, p)->Accords) Accord(j, b);
            j.FinTableau().FinObjet();
        }
        j.FinTableau();
    }
    j.FinTableau();
    j.Cle("Diagrammes").DebutTableau();
    // The song-level diagram list follows the grid as hex strings.
    for (const cDiagramme& d : song.Diagrammes) j.Texte(Hex(d));
    j.FinTableau();
    j.FinObjet();
    return j.Resultat();
}

}  // namespace tablo
