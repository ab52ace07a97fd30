#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/Partition.h"
#include "model/SongContext.h"
#include "model/edit/Editor.h"

namespace tablo::test {

// The settings the editing operations read, under the tests' control.
class ContexteEdition : public SongContext {
public:
    int dynamique = 6;
    int niveaux = 5;
    bool sansUndo = false;
    int vitesseBrush = 4;
    bool sauvegardeActive = false;
    int sauvegardeTous = 10;
    int sauvegardes = 0;
    int cordePortee = 0;  // the string drawn at any staff position (0: none)

    int defaultDynamic() const override { return dynamique; }
    int undoLevels() const override { return niveaux; }
    bool undoDisabled() const override { return sansUndo; }
    int brushSpeed() const override { return vitesseBrush; }
    void setBrushSpeed(int v) override { vitesseBrush = v; }
    bool autoBackupEnabled() const override { return sauvegardeActive; }
    int autoBackupEvery() const override { return sauvegardeTous; }
    void writeAutoBackup(const cPartition&) override { ++sauvegardes; }
    int noteAtStaffPosition(const cPartition&, int) const override { return cordePortee; }
};

// The next scripted answer of a dialog, or a cancel when none is left.
template <class T>
std::optional<T> PrendreReponse(std::deque<std::optional<T>>& file) {
    if (file.empty()) return std::nullopt;
    // Swapped out rather than moved: GCC at -O3 takes the move of an optional holding a
    // vector for a read of uninitialised memory.
    std::optional<T> r;
    r.swap(file.front());
    file.pop_front();
    return r;
}

// Dialogs answered from a script: each answer is taken once, in order; with none left the dialog
// is cancelled. What each dialog was opened with is kept for the tests to check.
class DialoguesScriptes : public EditDialogs {
public:
    std::deque<std::optional<cEffet_Bend>> bends, barres;
    std::deque<std::optional<ChoixAppogiature>> appogiatures;
    std::deque<std::optional<ChoixTrille>> trilles;
    std::deque<std::optional<ChoixBrush>> brushes;
    std::deque<std::optional<std::string>> textes;
    std::deque<std::optional<ChoixDiagramme>> diagrammes;
    std::deque<std::optional<cTableMixEvent>> tables;

    std::vector<double> longueursBend, longueursBarre;
    std::vector<cEffet_Appogiature> departsAppogiature;
    std::vector<ChoixTrille> departsTrille;
    std::vector<ChoixBrush> departsBrush;
    int ouverts = 0;

    std::optional<cEffet_Bend> Bend(const cEffet_Bend*, double longueur) override {
        longueursBend.push_back(longueur);
        return Prendre(bends);
    }
    std::optional<cEffet_Bend> TremoloBar(const cEffet_Bend*, double longueur) override {
        longueursBarre.push_back(longueur);
        return Prendre(barres);
    }
    std::optional<ChoixAppogiature> Appogiature(const cEffet_Appogiature& depart) override {
        departsAppogiature.push_back(depart);
        return Prendre(appogiatures);
    }
    std::optional<ChoixTrille> Trille(const ChoixTrille& depart) override {
        departsTrille.push_back(depart);
        return Prendre(trilles);
    }
    std::optional<ChoixBrush> Brush(const ChoixBrush& depart) override {
        departsBrush.push_back(depart);
        return Prendre(brushes);
    }
    std::optional<std::string> Texte(const std::string&) override { return Prendre(textes); }
    std::optional<ChoixDiagramme> Diagramme(const cDiagramme*) override { return Prendre(diagrammes); }
    std::optional<cTableMixEvent> TableMix(const cTableMixEvent*) override { return Prendre(tables); }

private:
    template <class T>
    std::optional<T> Prendre(std::deque<std::optional<T>>& file) {
        ++ouverts;
        return PrendreReponse(file);
    }
};

// Records what the operations asked of the window.
class VueTest : public EditView {
public:
    std::vector<std::pair<int, int>> cellules;
    int remplacements = 0;
    int jouees = 0;
    bool dynamiqueAccord = false;
    bool lecture = false;
    std::vector<int> pistes;

    void CelluleModifiee(int m, int p) override { cellules.emplace_back(m, p); }
    void PartitionRemplacee() override { ++remplacements; }
    void JouerAccordCourant() override { ++jouees; }
    bool DynamiqueSurAccord() const override { return dynamiqueAccord; }
    bool LectureEnCours() const override { return lecture; }
    void PisteModifiee(int p) override { pistes.push_back(p); }
};

// A song of `mesures` measures on one six-string guitar track in standard tuning; each cell holds
// `accords` quarter-note beats with no notes, and the undo store holds the song as its base.
class EditionTest : public ::testing::Test {
protected:
    ContexteEdition contexte;
    cPartition song;
    cUndoRedo undo;
    DialoguesScriptes dialogues;
    VueTest vue;
    Editor editeur{song, undo, dialogues, vue};

    EditionTest() {
        setSongContext(&contexte);
        contexte.niveaux = 1000;  // room for every step a test makes
    }
    ~EditionTest() override { setSongContext(nullptr); }

    void Construire(int mesures, int accords) {
        song.NouvellePartition();
        for (int m = 2; m <= mesures; ++m) {
            cMesure* h = song.InsererMesureApres(song.DerniereMesure());
            song.ReinitialiserMesure(h);
        }
        for (int m = 1; m <= mesures; ++m) {
            cMesurePiste* cell = song.EditerCellule(m, 1);
            for (int b = 2; b <= accords; ++b) {
                cell->InsererAccordApres(cell->NbAccords());
                song.InitialiserAccordVide(m, 1, b);
            }
            song.CalculerDureeTotale(m, 1);
        }
        editeur.RafraichirApresChargement();
        vue.cellules.clear();
        vue.remplacements = 0;
    }

    // Writes a note straight into the song (no undo step), as a file read would.
    cNote& Poser(int m, int b, int corde, int frette, std::int8_t genre = NoteNormale) {
        cAccord& beat = *song.EditerCellule(m, 1)->Accord(b);
        beat.Etat = AccordNotes;
        cNote& n = *beat.Note(corde);
        n.Genre = genre;
        n.Frette = static_cast<std::int8_t>(frette);
        return n;
    }
    void Aller(int m, int b, int corde) {
        song.Curseur = {m, 1, b, corde};
        song.BornerCurseur();
    }
    const cAccord& Beat(int m, int b) const { return *song.Cellule(m, 1)->Accord(b); }
    const cNote& Note(int m, int b, int corde) const { return *Beat(m, b).Note(corde); }
    // Runs an operation and checks that it made exactly one undo step, or none when refused.
    void Verifier(bool attendu, const std::function<bool()>& operation) {
        const int avant = undo.NbEtats();
        EXPECT_EQ(operation(), attendu);
        EXPECT_EQ(undo.NbEtats(), avant + (attendu ? 1 : 0));
    }
    // Re-records the base snapshot after notes were written straight into the song.
    void Base() {
        undo.Vider();
        undo.Enregistrer(song, true);
    }
};

}  // namespace tablo::test
