// The measure dialogs on screen: each is filled through its widgets and accepted, refused where
// its check says so, or cancelled.
#include <QCheckBox>
#include <QImage>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include "DialogDriver.h"
#include "app/dialogs/MeasureDialogsQt.h"

namespace tablo::test {
namespace {

// Dark pixels of a widget as it paints itself.
int Encre(QWidget* w) {
    // Counts pixels with lightness under 128 in the widget's own rendering; an all-white widget
    // gives 0.
    const QImage image = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y).lightness() < 128;
    return n;
}

class MeasureDialogsQtTest : public DialogDriver {
protected:
    // The song's measure count, read by the callback at each call, so 8 is the last measure a
    // range may reach.
    int mesures = 8;
    QtMeasureDialogs dialogs{nullptr, [this] { return mesures; }};
};

TEST_F(MeasureDialogsQtTest, RangeDialogsAnswerTheRangeAndTheTrackOption) {
    struct Cas {
        const char* nom;
        std::function<std::optional<ChoixPlage>(const ChoixPlage&)> ouvrir;
        bool coupe;
    };
    const Cas cas[] = {
        {"copy", [&](const ChoixPlage& p) { return dialogs.Copier(p); }, false},
        {"clear", [&](const ChoixPlage& p) { return dialogs.Vider(p); }, false},
        {"cut", [&](const ChoixPlage& p) { return dialogs.Couper(p); }, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Sur([&](QDialog& d) {
            auto* de = W_<SpinField>(d, "MesDeb");
            // The dialog opens on the range passed in, 3 to 3, with focus on its start field.
            EXPECT_EQ(de->text(), "3");
            EXPECT_EQ(W_<SpinField>(d, "MesFin")->text(), "3");
            EXPECT_EQ(d.focusWidget(), de->edit());
            auto* toutes = W_<QRadioButton>(d, "ToutesPistes");
            // A cut always takes every track, so its all-tracks button is checked and disabled;
            // copy and clear start on the current track and are switched here.
            EXPECT_EQ(toutes->isEnabled(), !c.coupe);
            EXPECT_EQ(toutes->isChecked(), c.coupe) << "a cut takes every track";
            if (!c.coupe) toutes->click();
            Taper(de, "2");
            Taper(W_<SpinField>(d, "MesFin"), "8");
            Ok(d);
        });
        // The answer carries the typed range 2 to 8 and the track choice, whatever range the
        // dialog opened on.
        const auto r = c.ouvrir({3, 3, true});
        ToutesOuvertes();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->De, 2);
        EXPECT_EQ(r->A, 8);
        EXPECT_FALSE(r->PisteCourante);
    }
    // The current track stays chosen unless changed.
    Sur([&](QDialog& d) { Ok(d); });
    EXPECT_TRUE(dialogs.Copier({1, 1, true})->PisteCourante);
    ToutesOuvertes();
}

TEST_F(MeasureDialogsQtTest, ARangeBackwardsZeroOrPastTheLastMeasureIsRefusedOnTheStartField) {
    // The refused pairs are backwards, a zero start, an end or start past measure 8, or an empty
    // field. Each refusal puts the focus on the start field, even when the end is what is wrong.
    const std::pair<QString, QString> refuses[] = {{"5", "3"}, {"0", "3"}, {"3", "9"}, {"9", "9"}, {"", "3"}, {"2", ""}};
    Sur([&](QDialog& d) {
        auto* de = W_<SpinField>(d, "MesDeb");
        for (const auto& [a, b] : refuses) {
            Taper(de, a);
            Taper(W_<SpinField>(d, "MesFin"), b);
            Ok(d);
            Refuse(d, de, a + " to " + b);
        }
        // A refused dialog stays open, so it is cancelled here, and Couper then answers nothing.
        d.reject();
    });
    EXPECT_FALSE(dialogs.Couper({1, 1, false}));
    ToutesOuvertes();
}

TEST_F(MeasureDialogsQtTest, HoldingTheEndFieldsUpButtonStopsAtTheLastMeasure) {
    Sur([&](QDialog& d) {
        auto* fin = W_<SpinField>(d, "MesFin");
        // Held for 1.2 seconds, the up button repeats past 1 but stops at mesures, 8.
        QTest::mousePress(fin->upButton(), Qt::LeftButton);
        QTest::qWait(1200);
        QTest::mouseRelease(fin->upButton(), Qt::LeftButton);
        EXPECT_EQ(fin->text(), "8");
        Ok(d);
    });
    EXPECT_EQ(dialogs.Copier({1, 1, true})->A, 8);
    ToutesOuvertes();
}

TEST_F(MeasureDialogsQtTest, ThePasteCountStaysWithinWhatTheSongCanTake) {
    // Here 21 is refused when pasting at the cursor and 6 when appending, so 20 bounds the first
    // placement and 5 the second.
    const LimitesCollage limites{20, 5, 5};
    Sur([&](QDialog& d) {
        EXPECT_TRUE(W_<QLabel>(d, "Confirm")->text().contains("3")) << "#1 is the clipboard's measure count";
        EXPECT_EQ(d.focusWidget(), W_<QPushButton>(d, "BT_OK")) << "Yes has the focus";
        auto* n = W_<SpinField>(d, "NbPasting");
        EXPECT_EQ(n->text(), "1");
        // Zero, a count past the limit and an empty field are all refused on the count field.
        for (const char* t : {"0", "9999", "21", ""}) {
            Taper(n, t);
            Ok(d);
            Refuse(d, n, t);
        }
        // Appended, the buttons stop at 5 and 6 is refused.
        W_<QRadioButton>(d, "OpEnd")->click();
        Taper(n, "5");
        // At the appended bound, Up leaves 5 unchanged.
        QTest::keyClick(n->edit(), Qt::Key_Up);
        EXPECT_EQ(n->text(), "5");
        Taper(n, "6");
        Ok(d);
        Refuse(d, n, "6 appended");
        // Back at the cursor, the 6 left in the field is within 20 and accepted.
        W_<QRadioButton>(d, "OpAtSel")->click();
        Ok(d);
    });
    const auto r = dialogs.Coller(3, false, limites);
    ToutesOuvertes();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Repetitions, 6);
    EXPECT_EQ(r->Placement, PlacementCollage::AuCurseur);

    Sur([&](QDialog& d) {
        W_<QRadioButton>(d, "OpInsert")->click();
        Taper(W_<SpinField>(d, "NbPasting"), "5");
        Ok(d);
    });
    // Insert is chosen and 5 is accepted for it.
    const auto insere = dialogs.Coller(3, true, limites);
    ToutesOuvertes();
    ASSERT_TRUE(insere);
    EXPECT_EQ(insere->Placement, PlacementCollage::Inserer);
    EXPECT_EQ(insere->Repetitions, 5);
}

TEST_F(MeasureDialogsQtTest, TimeSignaturesOutsideTheListsAreRefusedAndTheLargestIsAccepted) {
    // 33 is past the largest numerator 32, 0 is below the smallest, 3 and 64 are absent from the
    // denominator list, and an empty numerator is refused; every refusal lands on the numerator.
    const std::pair<QString, QString> refuses[] = {{"33", "4"}, {"0", "4"}, {"4", "3"}, {"", "4"}, {"4", "64"}};
    Sur([&](QDialog& d) {
        auto* num = W_<QComboBox>(d, "SignNum");
        auto* den = W_<QComboBox>(d, "SignDen");
        EXPECT_EQ(num->currentText(), "3");
        EXPECT_EQ(den->currentText(), "8");
        EXPECT_FALSE(W_<QCheckBox>(d, "ApplyAll")->isChecked());
        for (const auto& [a, b] : refuses) {
            Taper(den->lineEdit(), b);
            Taper(num->lineEdit(), a);
            Ok(d);
            Refuse(d, num, a + "/" + b);
        }
        Taper(num->lineEdit(), "32");
        Taper(den->lineEdit(), "32");
        // Ticking ApplyAll turns into JusquaLaFin true.
        W_<QCheckBox>(d, "ApplyAll")->click();
        Ok(d);
    });
    // Opens on 3/8 with ApplyAll unticked, as the false passed in says.
    const auto r = dialogs.Signature({3, 8, false});
    ToutesOuvertes();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Num, 32);
    EXPECT_EQ(r->Den, 32);
    EXPECT_TRUE(r->JusquaLaFin);
}

TEST_F(MeasureDialogsQtTest, SwitchingTheKeyToMinorKeepsItsIndex) {
    Sur([&](QDialog& d) {
        auto* keys = W_<QComboBox>(d, "Ed_Tonalite");
        EXPECT_EQ(keys->currentText(), "G (#)");
        // The key passed as 1 shows G (#), and true ticks ApplyAll.
        EXPECT_TRUE(W_<QCheckBox>(d, "ApplyAll")->isChecked());
        W_<QRadioButton>(d, "Mineur")->click();
        // Minor keeps the list index, so the same row now reads as the relative minor.
        EXPECT_EQ(keys->currentText(), "Em (#)");
        // The preview draws the key's signs: three flats take more ink than one sharp.
        const int unDiese = Encre(W_<QWidget>(d, "Apercu"));
        keys->setCurrentIndex(4);
        // Index 4 reads Cm (bbb) and is answered as Tonalite -3, with Mode 1 for minor.
        EXPECT_EQ(keys->currentText(), "Cm (bbb)");
        EXPECT_GT(Encre(W_<QWidget>(d, "Apercu")), unDiese);
        // Unticking ApplyAll answers JusquaLaFin false.
        W_<QCheckBox>(d, "ApplyAll")->click();
        Ok(d);
    });
    const auto r = dialogs.Tonalite({1, 0, true});
    ToutesOuvertes();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Tonalite, -3);
    EXPECT_EQ(r->Mode, 1);
    EXPECT_FALSE(r->JusquaLaFin);
}

TEST_F(MeasureDialogsQtTest, ARepeatCloseOfZeroIsAcceptedAndAnEndingOfZeroIsRefused) {
    Sur([&](QDialog& d) {
        auto* n = W_<SpinField>(d, "Ed_NbRenv");
        EXPECT_EQ(n->text(), "1");
        // The count opens selected, so typing replaces it.
        EXPECT_EQ(n->edit()->selectedText(), "1");
        Taper(n, "");
        Ok(d);
        Refuse(d, n, "empty");
        Taper(n, "0");
        // 0 is accepted for a repeat close, unlike an ending's count.
        Ok(d);
    });
    EXPECT_EQ(dialogs.RenvoiFin(1), 0);
    ToutesOuvertes();

    Sur([&](QDialog& d) {
        auto* de = W_<QLineEdit>(d, "Ed_De");
        // The start shows the measure passed in, 2, and cannot be edited.
        EXPECT_EQ(de->text(), "2");
        EXPECT_TRUE(de->isReadOnly());
        auto* n = W_<SpinField>(d, "Ed_NbRepet");
        EXPECT_EQ(n->text(), "2");
        for (const char* t : {"0", ""}) {
            Taper(n, t);
            Ok(d);
            Refuse(d, n, t);
        }
        Taper(n, "3");
        Ok(d);
    });
    EXPECT_EQ(dialogs.Repetition(2), 3);
    ToutesOuvertes();
}

TEST_F(MeasureDialogsQtTest, TheMarkerDialogShowsItsBarAndLetsTheListMoveIt) {
    // From the marker command: the bar is shown but fixed, the name proposed and focused.
    Sur([&](QDialog& d) {
        EXPECT_FALSE(W_<SpinField>(d, "MesDeb")->isEnabled());
        EXPECT_EQ(W_<SpinField>(d, "MesDeb")->text(), "4");
        auto* nom = W_<QLineEdit>(d, "NameMarker");
        EXPECT_EQ(nom->text(), "Section 3");
        EXPECT_EQ(d.focusWidget(), nom);
        Taper(nom, "Chorus");
        Ok(d);
    });
    // With no marker given, the 4 sets the fixed bar and the 3 shows in the proposed name; the
    // colour comes back as 255.
    auto r = dialogs.MarkerMesure(nullptr, 3, 4, false);
    ToutesOuvertes();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Nom, "Chorus");
    EXPECT_EQ(r->Couleur, 255);
    EXPECT_EQ(r->Mesure, 4);

    // From the list: an existing marker, its bar editable within the song.
    const ChoixMarker actuel{"Verse", 0x00FF00, 2};
    Sur([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Edit a Marker");
        EXPECT_EQ(W_<QLineEdit>(d, "NameMarker")->text(), "Verse");
        auto* bar = W_<SpinField>(d, "MesDeb");
        EXPECT_EQ(d.focusWidget(), bar->edit());
        // 9 is past the song's 8 measures, and 0 is before the first.
        for (const char* t : {"9", "0"}) {
            Taper(bar, t);
            Ok(d);
            Refuse(d, bar, t);
        }
        Taper(bar, "6");
        Ok(d);
    });
    // The last argument true lets the bar be edited; the name and colour come back unchanged from
    // actuel.
    r = dialogs.MarkerMesure(&actuel, 3, 2, true);
    ToutesOuvertes();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Mesure, 6);
    EXPECT_EQ(r->Nom, "Verse");
    EXPECT_EQ(r->Couleur, 0x00FF00);
}

TEST_F(MeasureDialogsQtTest, TheNewTrackDialogAnswersTheKindAndPlace) {
    Sur([&](QDialog& d) {
        EXPECT_TRUE(W_<QRadioButton>(d, "Instrument")->isChecked());
        W_<QRadioButton>(d, "Percussions")->click();
        // Position index 0 answers PositionPiste::Premiere.
        W_<QComboBox>(d, "Position")->setCurrentIndex(0);
        Ok(d);
    });
    const auto r = dialogs.NouvellePiste();
    ToutesOuvertes();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Type, TypePiste::Batterie);
    EXPECT_EQ(r->Position, PositionPiste::Premiere);
}

TEST_F(MeasureDialogsQtTest, GoToBarTakesAMeasureOfTheSong) {
    Sur([&](QDialog& d) {
        auto* n = W_<QLineEdit>(d, "NumBar");
        EXPECT_EQ(n->text(), "4");
        EXPECT_EQ(n->selectedText(), "4");
        // 0 and 9 fall outside measures 1 to 8, and an empty field is refused too.
        for (const char* t : {"0", "9", ""}) {
            Taper(n, t);
            Ok(d);
            Refuse(d, n, t);
        }
        Taper(n, "7");
        Ok(d);
    });
    EXPECT_EQ(dialogs.AllerA(4), 7);
    ToutesOuvertes();
}

// Esc (Cancel) answers nothing, whatever was typed.
TEST_F(MeasureDialogsQtTest, EveryDialogAnswersNothingWhenCancelled) {
    const std::vector<std::pair<const char*, std::function<bool()>>> ouvertures = {
        {"copy", [&] { return dialogs.Copier({1, 1, true}).has_value(); }},
        {"clear", [&] { return dialogs.Vider({1, 1, true}).has_value(); }},
        {"cut", [&] { return dialogs.Couper({1, 1, false}).has_value(); }},
        {"paste", [&] { return dialogs.Coller(2, false, {}).has_value(); }},
        {"time", [&] { return dialogs.Signature({4, 4, false}).has_value(); }},
        {"key", [&] { return dialogs.Tonalite({0, 0, true}).has_value(); }},
        {"repeat", [&] { return dialogs.RenvoiFin(1).has_value(); }},
        {"ending", [&] { return dialogs.Repetition(1).has_value(); }},
        {"marker", [&] { return dialogs.Marker(nullptr, 1).has_value(); }},
        {"track", [&] { return dialogs.NouvellePiste().has_value(); }},
        {"go to", [&] { return dialogs.AllerA(1).has_value(); }},
    };
    for (const auto& [nom, ouvrir] : ouvertures) {
        SCOPED_TRACE(nom);
        Sur([](QDialog& d) {
            // Types 2 into the focused field when it is a line edit, so each dialog is cancelled
            // with a change pending.
            if (auto* champ = qobject_cast<QLineEdit*>(d.focusWidget())) QTest::keyClicks(champ, "2");
            QTest::keyClick(&d, Qt::Key_Escape);
            EXPECT_FALSE(d.isVisible());
        });
        // has_value is false for each cancelled dialog.
        EXPECT_FALSE(ouvrir());
        ToutesOuvertes();
    }
}

}  // namespace
}  // namespace tablo::test
