// The speed trainer's dialog: what it opens with, and the first wrong field it sends the user back to.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "app/dialogs/SpeedTrainerDialog.h"
#include "config/Language.h"
#include "config/MessageBox.h"
#include "support/GuiApplication.h"

namespace tablo::test {
namespace {

// Counts every message the dialog shows and always answers Ok, so a refused OK leaves the dialog
// open without a real box on screen; the test zeroes vues before each case.
class BoiteComptee : public MessageBoxService {
public:
    int vues = 0;
    Bouton Afficher(const std::string&, const std::string&, TypeMessage, Boutons, Bouton) override {
        ++vues;
        return Bouton::Ok;
    }
};

class Trainer : public ::testing::Test {
protected:
    // The English file gives the dialog its real texts, and the counting box receives every
    // message for the whole test.
    Trainer() {
        Application();
        langue().ChargerFichier(std::string(TABLO_SHARE) + "/txl/English.txl");
        setMessageBox(&boite);
    }
    ~Trainer() override {
        // The box is a member and is destroyed only after this body runs, so it is uninstalled
        // first; the language is reset so the next test starts from a blank one.
        setMessageBox(nullptr);
        langue() = cLangue();
    }
    BoiteComptee boite;
};

TEST_F(Trainer, OpensOnTheLastRunOrOnTheCursorToTheEnd) {
    // With no last run, the run starts on the cursor's measure 3, ends on the last measure 12, and
    // keeps tempo 96 at both ends with a step of 0.
    const SpeedTrainerRun neuf = TFSpeedTrainer::Ouverture(std::nullopt, 3, 12, 96);
    EXPECT_EQ(neuf.MesDeb, 3);
    EXPECT_EQ(neuf.MesFin, 12);
    EXPECT_EQ(neuf.TempoDeb, 96);
    EXPECT_EQ(neuf.TempoFin, 96);
    EXPECT_EQ(neuf.Pas, 0);
    const SpeedTrainerRun derniere{2, 4, 120, 80, -15};
    // A last run wins over the cursor: measure 7 is ignored and the start field shows 2, the last
    // run's start.
    TFSpeedTrainer dialogue(TFSpeedTrainer::Ouverture(derniere, 7, 12, 96), 12);
    dialogue.show();
    EXPECT_EQ(dialogue.Champ(SpeedTrainerField::MesDeb)->text(), "2");
    EXPECT_EQ(dialogue.Champ(SpeedTrainerField::Variation)->text(), "15") << "the step is shown unsigned";
    EXPECT_EQ(dialogue.Champ(SpeedTrainerField::MesDeb)->edit()->selectedText(), "2");
}

TEST_F(Trainer, OkSendsTheUserBackToTheFirstWrongField) {
    struct Cas {
        const char* mesDeb;
        const char* mesFin;
        const char* tempoDeb;
        const char* tempoFin;
        const char* variation;
        std::optional<SpeedTrainerField> refuse;
    };
    // Each row breaks one rule. 5 to 4 runs backward and is blamed on the end; 0 is no measure; 13
    // is past the 12 measures given to the dialog; a zero tempo and the empty fields are refused
    // where they stand. The last row, 2 to 3 slowing from 120 to 80 by 15, is accepted.
    const std::vector<Cas> cas = {
        {"5", "4", "60", "100", "10", SpeedTrainerField::MesFin},
        {"0", "4", "60", "100", "10", SpeedTrainerField::MesDeb},
        {"1", "13", "60", "100", "10", SpeedTrainerField::MesFin},
        {"1", "4", "0", "100", "10", SpeedTrainerField::TempoDeb},
        {"1", "4", "60", "", "10", SpeedTrainerField::TempoFin},
        {"1", "4", "60", "100", "", SpeedTrainerField::Variation},
        {"2", "3", "120", "80", "15", std::nullopt},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.mesDeb) + "-" + c.mesFin + " " + c.tempoDeb + "-" + c.tempoFin + " " + c.variation);
        boite.vues = 0;
        TFSpeedTrainer dialogue(SpeedTrainerRun{1, 12, 120, 120, 0}, 12);
        dialogue.show();
        dialogue.activateWindow();
        // The focus check at the end needs the dialog to be the active window before OK is
        // clicked.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogue));
        // The texts follow the order of SpeedTrainerField, so index i fills the field whose value
        // is i.
        const std::array<const char*, 5> textes = {c.mesDeb, c.mesFin, c.tempoDeb, c.tempoFin, c.variation};
        for (int i = 0; i < 5; ++i)
            dialogue.Champ(static_cast<SpeedTrainerField>(i))->edit()->setText(textes[static_cast<size_t>(i)]);
        QTest::mouseClick(dialogue.BoutonOK(), Qt::LeftButton);
        if (c.refuse) {
            EXPECT_EQ(boite.vues, 1);
            EXPECT_TRUE(dialogue.isVisible());
            EXPECT_EQ(dialogue.Champ(*c.refuse)->edit()->selectedText(), dialogue.Champ(*c.refuse)->text());
            EXPECT_EQ(QApplication::focusWidget(), dialogue.Champ(*c.refuse)->edit());
        } else {
            EXPECT_EQ(boite.vues, 0);
            EXPECT_EQ(dialogue.result(), QDialog::Accepted);
            EXPECT_EQ(dialogue.Seance().Pas, -15) << "coming down, the step is negated";
            EXPECT_EQ(dialogue.Seance().MesFin, 3);
        }
    }
}

}  // namespace
}  // namespace tablo::test
