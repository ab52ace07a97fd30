// The tempo dialog refuses what is not a tempo and keeps itself open.
#include <gtest/gtest.h>

#include <QTest>

#include "DialogDriver.h"
#include "app/dialogs/TempoDialog.h"

namespace tablo::test {
namespace {

// The driver supplies the box whose vus records the text and type of every message shown.
class Tempo : public DialogDriver {};

TEST_F(Tempo, RefusesZeroAnd401AcceptsTheRange) {
    // A pair with 0 expects a refusal: 0 and 401 lie just outside 1 to 400, and the empty text is
    // no number; 1 and 400 are the range's ends, and 96 is taken as typed.
    const std::vector<std::pair<QString, int>> cas = {{"0", 0}, {"401", 0}, {"", 0}, {"1", 1}, {"400", 400}, {"96", 96}};
    for (const auto& [texte, attendu] : cas) {
        SCOPED_TRACE(texte.toStdString());
        boite.vus.clear();
        TFTempo dialogue(120);
        dialogue.show();
        EXPECT_EQ(dialogue.Ed_NbRenv()->text(), "120") << "the field starts with the song's tempo";
        EXPECT_EQ(dialogue.Ed_NbRenv()->edit()->selectedText(), "120");
        dialogue.Ed_NbRenv()->edit()->setText(texte);
        QTest::mouseClick(dialogue.BoutonOK(), Qt::LeftButton);
        if (attendu == 0) {
            ASSERT_EQ(boite.vus.size(), 1u);
            EXPECT_EQ(boite.vus[0].first, Translate("Dlg-SaisieIncorrecte"));
            EXPECT_EQ(boite.vus[0].second, TypeMessage::Erreur);
            EXPECT_TRUE(dialogue.isVisible()) << "the dialog stays open";
            EXPECT_EQ(dialogue.result(), 0);
            // After a refusal the typed text is selected again; for the empty text that is an
            // empty selection.
            EXPECT_EQ(dialogue.Ed_NbRenv()->edit()->selectedText(), texte);
        } else {
            EXPECT_TRUE(boite.vus.empty());
            EXPECT_EQ(dialogue.result(), QDialog::Accepted);
            EXPECT_EQ(dialogue.Tempo(), attendu);
        }
    }
}

}  // namespace
}  // namespace tablo::test
