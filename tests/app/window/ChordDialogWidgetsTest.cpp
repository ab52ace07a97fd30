#include "ChordSearch.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>

#include <tuple>

#include "app/dialogs/ChordDialog.h"
#include "config/Language.h"
#include "support/GuiApplication.h"
#include "tools/Shapes.h"

namespace tablo::test {
namespace {

// Drawing a chord on the editor names it: the open C shape clicked string by string.
TEST(DialogueAccord, ClicksOnTheEditorDrawAChordAndNameIt) {
    Application();
    langue().ChargerFichier(std::string(TABLO_SHARE) + "/txl/English.txl");
    std::vector<std::vector<int>> joues;
    TFDiagramme d(OuvertureAccord{}, [&](const std::vector<int>& n) { joues.push_back(n); });
    d.show();
    struct Clic {
        int corde, rang;  // rang 0: above the grid; 1..5: the window's frets
    };
    for (Clic c : {Clic{5, 3}, Clic{4, 2}, Clic{3, 0}, Clic{2, 1}, Clic{1, 0}})
        QTest::mouseClick(d.ImDiag, Qt::LeftButton, {}, d.ImDiag->Centre(c.corde, c.rang));
    EXPECT_EQ(d.DifferentsNoms->item(0)->text(), "C");
    EXPECT_EQ(joues.size(), 5u);  // "Listen" is down: every change sounds
    QTest::mouseClick(d.DifferentsNoms->viewport(), Qt::LeftButton, {},
                      d.DifferentsNoms->visualItemRect(d.DifferentsNoms->item(0)).center());
    EXPECT_EQ(d.Ed_Accord->text(), "C");
    EXPECT_EQ(d.Fondamentale->currentIndex(), 0);
    QTest::mouseClick(d.ImDiag, Qt::LeftButton, {}, d.ImDiag->Centre(1, 0));  // open again: silenced
    const ChoixDiagramme r = d.Valider();
    ASSERT_TRUE(r.Diagramme);
    for (auto [corde, frette] : {std::pair{1, -1}, {2, 1}, {3, 0}, {4, 2}, {5, 3}, {6, -1}})
        EXPECT_EQ(r.Diagramme->Frette(corde), frette) << corde;
}

// On a beat holding one note the root is "User" and the degree boxes are greyed. Choosing G and
// then 7 must give G7 with its four tones ticked and its shapes found; a typed "Am" confirmed
// with Return sets the selectors.
TEST(DialogueAccord, ChoosingARootAndATypeFindsTheChordsShapes) {
    Application();
    langue().ChargerFichier(std::string(TABLO_SHARE) + "/txl/English.txl");
    OuvertureAccord o;
    o.frettesBeat = EnCordes({3, X, X, X, X, X});
    TFDiagramme d(o, {});
    d.show();
    ASSERT_EQ(d.Fondamentale->currentIndex(), cDiagramme::RacineUtilisateur);
    ASSERT_FALSE(d.Degres[Degre1]->isEnabled());
    auto choisir = [](QComboBox* liste, const QString& texte) {
        const int i = liste->findText(texte);
        ASSERT_GE(i, 0) << texte.toStdString();
        liste->setCurrentIndex(i);
        emit liste->activated(i);
    };
    choisir(d.Fondamentale, "G");
    choisir(d.Typ, "7");
    EXPECT_EQ(d.Ed_Accord->text(), "G7");
    for (int deg : {Degre1, Degre3, Degre5, Degre7}) {
        EXPECT_TRUE(d.Degres[static_cast<size_t>(deg)]->isEnabled()) << deg;
        EXPECT_TRUE(d.Degres[static_cast<size_t>(deg)]->isChecked()) << deg;
    }
    EXPECT_TRUE(d.NbComb->text().startsWith("1/")) << d.NbComb->text().toStdString();
    if (const QByteArray dossier = qgetenv("TABLO_SCREENSHOTS"); !dossier.isEmpty())
        d.grab().save(QString::fromUtf8(dossier) + "/chord-dialog-G7.png");

    d.Ed_Accord->setFocus();
    d.Ed_Accord->selectAll();
    QTest::keyClicks(d.Ed_Accord, "Am");
    QTest::keyClick(d.Ed_Accord, Qt::Key_Return);
    EXPECT_EQ(d.Fondamentale->currentText(), "A");
    EXPECT_EQ(d.Typ->currentText(), "m");
    EXPECT_EQ(d.Ed_Accord->text(), "Am");
    EXPECT_TRUE(d.NbComb->text().startsWith("1/")) << d.NbComb->text().toStdString();
}

// Every text of the dialog is shown whole, in each shipped language, at the size it opens with.
class TaillesAccord : public ::testing::TestWithParam<const char*> {};

TEST_P(TaillesAccord, NoTextIsCut) {
    Application();
    langue().ChargerFichier(std::string(TABLO_SHARE) + "/txl/" + GetParam() + ".txl");
    OuvertureAccord o;
    ChoixAccord septieme;
    septieme.Racine = 0;
    septieme.Type = Type7;
    o.actuel = PremierDoigte(0, Type7);
    EcrireChoix(septieme, *o.actuel);
    o.actuel->SetNom("C7");
    for (auto [racine, type, nom] : {std::tuple{7, TypeM, "G"}, {9, TypeMin, "Am"}}) {
        ChoixAccord c;
        c.Racine = racine;
        c.Type = type;
        cDiagramme entree = PremierDoigte(racine, type);
        EcrireChoix(c, entree);
        entree.SetNom(nom);
        o.librairie.push_back(entree);
    }
    TFDiagramme d(o, {});
    d.show();
    d.Listes->setCurrentIndex(1);
    QApplication::processEvents();
    // A library entry clicked becomes the current chord.
    QTest::mouseClick(d.Librairie->viewport(), Qt::LeftButton, {}, d.Librairie->visualItemRect(d.Librairie->item(1)).center());
    EXPECT_EQ(d.Ed_Accord->text(), "Am");
    EXPECT_EQ(d.Typ->currentText(), "m");
    for (QWidget* w : d.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&d) || !(qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w))) continue;
        const std::string texte = w->objectName().toStdString() + " \"" + w->property("text").toString().toStdString() + "\"";
        EXPECT_GE(w->width(), w->minimumSizeHint().width()) << texte;
        EXPECT_TRUE(d.rect().contains(QRect(w->mapTo(&d, QPoint(0, 0)), w->size()))) << texte;
    }
    if (const QByteArray dossier = qgetenv("TABLO_SCREENSHOTS"); !dossier.isEmpty())
        d.grab().save(QString::fromUtf8(dossier) + "/chord-dialog-" + GetParam() + ".png");
}

INSTANTIATE_TEST_SUITE_P(Langues, TaillesAccord, ::testing::Values("English", "Français"),
                         [](const auto& info) { return std::string(info.index == 0 ? "English" : "French"); });

}  // namespace
}  // namespace tablo::test
