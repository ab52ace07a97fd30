#include <gtest/gtest.h>

#include <random>
#include <string>

#include "app/commands/CursorMoves.h"
#include "app/commands/KeyMap.h"
#include "app/document/SongDocument.h"
#include "files/SongFile.h"
#include "model/Limits.h"
#include "support/RandomSong.h"

namespace tablo::test {
namespace {

// What must hold of any song the editor leaves behind; the first broken rule, or empty.
std::string Invariants(const cPartition& song) {
    if (song.NbMesures() < 1 || song.NbPistes() < 1) return "empty grid";
    for (int m = 1; m <= song.NbMesures(); ++m)
        for (int p = 1; p <= song.NbPistes(); ++p) {
            const cMesurePiste& cell = *song.Cellule(m, p);
            const std::string ou = " in cell " + std::to_string(m) + "/" + std::to_string(p);
            if (cell.NbAccords() < 1 || cell.NbAccords() > MaxAccords) return "beat count" + ou;
            cMesurePiste recompte = cell;
            recompte.CalculerDureeTotale(song.Mesure(m)->DureeTicks);
            if (recompte.DureeTotale != cell.DureeTotale || recompte.Complete != cell.Complete) return "total" + ou;
            for (int a = 1; a <= cell.NbAccords(); ++a) {
                const cAccord& b = *cell.Accord(a);
                if (b.Etat < AccordVide || b.Etat > AccordSilence) return "beat state" + ou;
                if (b.Numero != a) return "beat number" + ou;
                for (const cNote& n : b.Notes)
                    if (n.Genre < NoteAbsente || n.Genre > NoteMorte) return "note kind" + ou;
            }
        }
    const PositionCurseur& c = song.Curseur;
    const cMesurePiste* cell = song.CelluleCourante();
    if (!cell || c.Accord < 1 || c.Accord > cell->NbAccords()) return "cursor outside the song";
    if (c.Corde > song.Piste(c.Piste)->NbCordes || c.Corde == 0) return "cursor string";
    return {};
}

EvenementTouche ToucheAuHasard(std::mt19937& rng) {
    static constexpr Touche kTouches[] = {Touche::Haut,   Touche::Bas,     Touche::Gauche,   Touche::Droite,
                                         Touche::Debut,  Touche::Fin,     Touche::PageHaut, Touche::PageBas,
                                         Touche::Entree, Touche::Suppr,   Touche::RetourArriere, Touche::Chiffre,
                                         Touche::Echap,  Touche::Plus,    Touche::Moins,    Touche::Etoile,
                                         Touche::Point,  Touche::Barre,   Touche::Tab};
    EvenementTouche e;
    // Digits and moves are what users type most; weight them so songs grow.
    const int tirage = static_cast<int>(rng() % 40);
    if (tirage < 12) e.touche = Touche::Chiffre;
    else if (tirage < 18) e.touche = Touche::Droite;
    else e.touche = kTouches[rng() % std::size(kTouches)];
    e.chiffre = static_cast<int>(rng() % 10);
    e.pave = rng() % 2;
    e.shift = rng() % 5 == 0;
    e.ctrl = rng() % 6 == 0;
    e.alt = rng() % 20 == 0;
    return e;
}

// One random action of a user: a key, a click somewhere on the score, a track change, undo, redo.
void ActionAuHasard(SongDocument& doc, std::mt19937& rng) {
    switch (rng() % 20) {
    case 0: doc.click(static_cast<int>(rng() % 1300) - 50, static_cast<int>(rng() % 900) - 50); break;
    case 1: doc.editor().Annuler(); break;
    case 2: doc.editor().Retablir(); break;
    case 3: DeplacerCurseur(doc, Groupe::Pistes, static_cast<Sens>(rng() % 5), static_cast<int>(rng() % 6)); break;
    case 4: DeplacerCurseur(doc, Groupe::Mesures, static_cast<Sens>(rng() % 5), static_cast<int>(rng() % 8)); break;
    default: FormKeyDown(doc, ToucheAuHasard(rng)); break;
    }
}

TEST(RandomInput, KeysAndClicksKeepTheSongWholeAndSavable) {
    constexpr int kChansons = 60;
    constexpr int kActions = 400;
    int changees = 0;  // the actions must really edit, or the test proves nothing
    for (std::uint32_t graine = 1; graine <= kChansons; ++graine) {
        SongDocument doc;
        RemplirAleatoire(doc.song(), graine);
        const std::vector<std::uint8_t> depart = EcrirePartition(doc.song());
        doc.song().BornerCurseur();
        doc.display().VueMultipiste = graine % 3 == 0;
        doc.display().ScrollingVertical = graine % 4 != 1;
        doc.display().TailleZone(1200, 800);
        doc.relayoutAll();
        ASSERT_EQ(Invariants(doc.song()), "") << "song " << graine << " as generated";
        std::mt19937 rng(graine);
        for (int i = 0; i < kActions; ++i) {
            ActionAuHasard(doc, rng);
            if (i % 50 == 49) {
                ASSERT_EQ(Invariants(doc.song()), "") << "song " << graine << ", action " << i;
            }
        }
        ASSERT_EQ(Invariants(doc.song()), "") << "song " << graine;
        // The file keeps a song in a canonical form (no trailing empty beat, empty slots reset), so
        // what is compared is the file: read back and saved again, it must be the same bytes.
        const std::vector<std::uint8_t> octets = EcrirePartition(doc.song());
        cPartition relu;
        ASSERT_TRUE(LirePartition(octets, relu).ok) << "song " << graine;
        EXPECT_EQ(EcrirePartition(relu), octets) << "song " << graine;
        EXPECT_EQ(relu.NbMesures(), doc.song().NbMesures());
        changees += octets != depart;
    }
    EXPECT_GT(changees, kChansons * 3 / 4);
}

}  // namespace
}  // namespace tablo::test
