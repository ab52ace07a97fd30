#include "ChordSearch.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include "app/dialogs/QtEditDialogs.h"
#include "app/document/SongDocument.h"
#include "config/Config.h"
#include "config/Language.h"
#include "config/Settings.h"
#include "model/SongContext.h"
#include "support/GuiApplication.h"
#include "support/ModalDialog.h"

namespace tablo::test {
namespace {

// The frets of strings 1..6 as a record holds them.
std::array<int, 6> Frettes(const cDiagramme& d) {
    std::array<int, 6> f{};
    for (int s = 1; s <= 6; ++s) f[static_cast<size_t>(s - 1)] = d.Frette(s);
    return f;
}

// The chord dialog's controls, found by their names.
struct Controles {
    QDialog& d;
    template <class W>
    W* w(const char* nom) const {
        return Controle<W>(d, nom);
    }
    QComboBox* liste(const char* nom) const { return w<QComboBox>(nom); }
    QString nom() const { return w<QLineEdit>("Ed_Accord")->text(); }
};

// A new song whose first beat holds the frets x32010, and the window's dialogs over it. The chord
// dialog runs modally; each test acts on it from the event loop as a user would.
class DialogueAccordFenetre : public ::testing::Test {
protected:
    DialogueAccordFenetre() : dialogues_(nullptr, doc_, [this](const std::vector<int>& n) { joues_.push_back(n); }) {
        Application();
        langue().ChargerFichier(std::string(TABLO_SHARE) + "/txl/English.txl");
        reglages().ChordsLib.clear();
        reglages().Config.DiagSimpleMoyenTout = 1;
        reglages().Config.EcouterDiagramme = true;
        doc_.setDialogs(&dialogues_);
        cAccord& beat = Beat();
        const int frettes[] = {0, 1, 0, 2, 3};  // strings 1..5; string 6 is silent
        for (int s = 1; s <= 5; ++s) {
            beat.Note(s)->Genre = NoteNormale;
            beat.Note(s)->Frette = static_cast<std::int8_t>(frettes[s - 1]);
        }
        beat.Etat = AccordNotes;
    }
    ~DialogueAccordFenetre() override {
        reglages() = sauves_;
        setSongContext(nullptr);
    }

    cAccord& Beat() { return *doc_.song().EditerCellule(1, 1)->Accord(1); }
    // Opens the chord dialog through the editor; `action` runs on the open dialog.
    bool Editer(const std::function<void(const Controles&)>& action) {
        bool fait = false;
        const bool vu = SurDialogueModal([&](QDialog& d) { action(Controles{d}); },
                                         [&] { fait = doc_.editor().EditerDiagramme(); });
        EXPECT_TRUE(vu) << "the chord dialog did not open";
        return fait;
    }

    Reglages sauves_ = reglages();
    SongDocument doc_;
    QtEditDialogs dialogues_;
    std::vector<std::vector<int>> joues_;
};

TEST_F(DialogueAccordFenetre, ABeatWithoutChordIsNamedFromItsFretsAndAnotherRootGivesItsFirstFingering) {
    const bool fait = Editer([](const Controles& c) {
        EXPECT_EQ(c.nom(), "C");
        EXPECT_EQ(c.liste("Fondamentale")->currentIndex(), 0);
        EXPECT_EQ(c.d.focusWidget(), c.w<QLineEdit>("Ed_Accord"));
        EXPECT_EQ(c.w<QLineEdit>("Ed_Accord")->selectedText(), "C");
        QComboBox* racine = c.liste("Fondamentale");
        racine->setFocus();
        QTest::keyClick(racine, Qt::Key_G);  // the list's own letter search, as typed
        EXPECT_EQ(c.nom(), "G");
        EXPECT_TRUE(c.w<QLabel>("NbComb")->text().startsWith("1/"));
        QTest::mouseClick(c.w<QPushButton>("BT_OK"), Qt::LeftButton);
    });
    ASSERT_TRUE(fait);
    ASSERT_TRUE(Beat().Diagramme);
    const cDiagramme attendu = PremierDoigte(7, TypeM);
    EXPECT_EQ(Frettes(*Beat().Diagramme), Frettes(attendu));
    EXPECT_EQ(Beat().Diagramme->FretteBase(), attendu.FretteBase());
    EXPECT_EQ(Beat().Diagramme->Nom(), "G");
    // With "Listen" down the new diagram sounded, lowest string first.
    ASSERT_FALSE(joues_.empty());
    EXPECT_EQ(joues_.back().front(), 40 + attendu.Frette(6));
    // The chord joined the song's list of chords.
    EXPECT_EQ(doc_.song().Diagrammes.size(), 1u);
}

TEST_F(DialogueAccordFenetre, EscapeCancelsAndTheBeatKeepsNoChord) {
    EXPECT_FALSE(Editer([](const Controles& c) { QTest::keyClick(&c.d, Qt::Key_Escape); }));
    EXPECT_FALSE(Beat().Diagramme);
    EXPECT_TRUE(doc_.song().Diagrammes.empty());
}

TEST_F(DialogueAccordFenetre, AnExistingChordOpensWithItsSelectors) {
    cDiagramme accord = PremierDoigte(2, TypeMin7);
    ChoixAccord choix;
    choix.Diese = false;
    choix.Racine = 2;
    choix.Type = TypeMin7;
    choix.Basse = 0;  // C, the seventh: the third inversion
    EcrireChoix(choix, accord);
    accord.SetNom("Dm7/C");
    Beat().Diagramme = accord;
    Editer([](const Controles& c) {
        EXPECT_EQ(c.liste("Fondamentale")->currentIndex(), 2);
        EXPECT_EQ(c.liste("Typ")->currentText(), "m7");
        EXPECT_EQ(c.liste("Basse")->currentText(), "C");
        EXPECT_EQ(c.liste("Renversement")->currentIndex(), 3);
        EXPECT_TRUE(c.w<QToolButton>("BT_Bemol")->isChecked());
        EXPECT_EQ(c.nom(), "Dm7/C");
        EXPECT_FALSE(c.w<QWidget>("C9")->isEnabled());  // no ninth without an extension
    });
    ASSERT_TRUE(Beat().Diagramme);
    EXPECT_EQ(*Beat().Diagramme, accord);  // cancelled: untouched
}

}  // namespace
}  // namespace tablo::test
