/*
 * Runs a confirmation box once per row of a parameterised table. Each time the box is built with
 * that row's buttons and Oui as the default. Its button captions are read left to right and
 * compared with the expected order. A key is then sent once the box's event loop is running, and
 * the stored answer is checked against the row.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/dialogs/QtMessageBox.h"
#include "config/Language.h"
#include "support/GuiApplication.h"

namespace tablo::test {
namespace {

// One row of the table: the buttons to show, the captions expected in that order, the key pressed
// and the answer that key must leave.
struct CasBoite {
    const char* nom;
    Boutons boutons;
    std::vector<std::string> ordre;  // the captions on screen, left to right
    Qt::Key touche;
    Bouton reponse;
};

class Boite : public ::testing::TestWithParam<CasBoite> {};

// The box is answered by a key while it runs, as a user would.
TEST_P(Boite, ButtonsStandInOrderAndKeysAnswer) {
    Application();
    // Captions are compared as translated text, so the English language file must be loaded first;
    // the ampersand marks each caption's mnemonic letter, which is how Key_N reaches "&No".
    langue().ChargerFichier(std::string(TABLO_SHARE) + "/txl/English.txl");
    const CasBoite& c = GetParam();
    TFMyMsg boite("Title", "Text", TypeMessage::Confirmation, c.boutons, Bouton::Oui);
    std::vector<std::string> legendes;
    for (QPushButton* b : boite.Boutons_()) legendes.push_back(b->text().toStdString());
    EXPECT_EQ(legendes, c.ordre);
    // A zero-delay timer fires only after exec() has entered its loop, so the key press is what
    // ends that call.
    QTimer::singleShot(0, &boite, [&] { QTest::keyClick(&boite, c.touche); });
    boite.exec();
    EXPECT_EQ(boite.Reponse(), c.reponse);
}

// Each row's nom becomes its test name through the last lambda, so each name must be unique and
// hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Messages, Boite,
    ::testing::Values(CasBoite{"EscIsNoWithoutCancel", Boutons::OuiNon, {"&Yes", "&No"}, Qt::Key_Escape, Bouton::Non},
                      CasBoite{"EscIsCancel", Boutons::OuiNonAnnuler, {"&Yes", "&No", "&Cancel"}, Qt::Key_Escape,
                               Bouton::Annuler},
                      CasBoite{"LetterN", Boutons::OuiNonAnnuler, {"&Yes", "&No", "&Cancel"}, Qt::Key_N, Bouton::Non},
                      CasBoite{"EnterIsTheDefault", Boutons::OuiNon, {"&Yes", "&No"}, Qt::Key_Return, Bouton::Oui},
                      CasBoite{"OkAlone", Boutons::Ok, {"&OK"}, Qt::Key_Escape, Bouton::Ok}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace tablo::test
