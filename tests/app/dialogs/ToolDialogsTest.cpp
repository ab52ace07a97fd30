// The tools menu's dialogs on screen: the three assistants, the transposition and the range of
// the automatic fingering, filled through their widgets and accepted or refused.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

#include "DialogDriver.h"
#include "app/dialogs/ToolDialogsQt.h"

namespace tablo::test {
namespace {

// Each test hands Sur a handler that drives the dialog opened by the next call, then reads the
// choice that call returns.
class ToolDialogsQtTest : public DialogDriver {
protected:
    QtToolDialogs dialogs{nullptr};
    static ChoixAssistant Start(GenreAssistant genre) { return ChoixAssistantInitial(genre, 8, 4); }
};

TEST_F(ToolDialogsQtTest, RowsStandForTheTracksStringsFromTheBottomRowUp) {
    struct Case {
        int strings;
        int firstRow;  // the row of string 1
    };
    // firstRow is 8 minus the string count: six strings start on row 2, four on row 4, seven on
    // row 1, and the rows above the first are disabled.
    for (const Case c : {Case{6, 2}, Case{4, 4}, Case{7, 1}}) {
        SCOPED_TRACE(c.strings);
        Sur([&](QDialog& d) {
            for (int r = 1; r <= 7; ++r) {
                auto* box = W_<QCheckBox>(d, QString("CB%1").arg(r).toUtf8().constData());
                EXPECT_EQ(box->isEnabled(), r >= c.firstRow) << "row " << r;
                EXPECT_FALSE(box->isChecked());
                // The option controls follow the box.
                auto* yes = W_<QRadioButton>(d, QString("RY%1").arg(r).toUtf8().constData());
                EXPECT_FALSE(yes->isEnabled());
            }
            // Row "1" is string 1: checking it selects Yes; unchecking clears both.
            auto* box = W_<QCheckBox>(d, QString("CB%1").arg(c.firstRow).toUtf8().constData());
            auto* yes = W_<QRadioButton>(d, QString("RY%1").arg(c.firstRow).toUtf8().constData());
            auto* no = W_<QRadioButton>(d, QString("RN%1").arg(c.firstRow).toUtf8().constData());
            box->click();
            EXPECT_TRUE(yes->isEnabled());
            EXPECT_TRUE(yes->isChecked());
            no->click();
            // Unchecking and checking again shows Yes although No was chosen before, so the answer
            // is not kept while the row is unchecked.
            box->click();
            box->click();
            EXPECT_TRUE(yes->isChecked()) << "checked again: Yes";
            box->click();
            EXPECT_FALSE(yes->isChecked());
            EXPECT_FALSE(no->isChecked());
            // The last row, string `strings`, answered No.
            W_<QCheckBox>(d, "CB7")->click();
            W_<QRadioButton>(d, "RN7")->click();
            Ok(d);
        });
        const auto r = dialogs.Assistant(GenreAssistant::LetRing, Start(GenreAssistant::LetRing), c.strings, 8);
        ToutesOuvertes();
        ASSERT_TRUE(r);
        // Only the last string is selected, answered No (0); every other value stays 1, and string
        // 1, checked then unchecked, is not among the strings.
        ChoixAssistant expected;
        expected.MesDeb = 1;
        expected.MesFin = 8;
        expected.Valeurs.fill(1);
        expected.Cordes[c.strings] = true;
        expected.Valeurs[c.strings] = 0;
        EXPECT_EQ(r->Cordes, expected.Cordes);
        EXPECT_EQ(r->Valeurs[c.strings], 0);
        EXPECT_EQ(r->MesDeb, 1);
        EXPECT_EQ(r->MesFin, 8);
    }
}

TEST_F(ToolDialogsQtTest, ABackwardRangeOrNoStringKeepsTheDialogOpen) {
    for (GenreAssistant genre : {GenreAssistant::LetRing, GenreAssistant::PalmMute, GenreAssistant::Dynamique}) {
        SCOPED_TRACE(static_cast<int>(genre));
        Sur([&](QDialog& d) {
            auto* from = W_<SpinField>(d, "MesDeb");
            auto* to = W_<SpinField>(d, "MesFin");
            // The checks come in order: 5 to 3 is blamed on the end field, 0 to 3 on the start,
            // and only the valid 2 to 3 reaches the check for a chosen string.
            Taper(from, "5");
            Taper(to, "3");
            Ok(d);
            Refuse(d, to, "5 to 3");
            Taper(from, "0");
            Ok(d);
            Refuse(d, from, "0 to 3");
            Taper(from, "2");
            Ok(d);
            // No string checked: the assistant's own text, the dialog still open.
            ASSERT_EQ(boite.vus.size(), 1u);
            EXPECT_EQ(boite.vus[0].first, "Please select at least one string.");
            EXPECT_EQ(boite.vus[0].second, TypeMessage::Erreur);
            EXPECT_TRUE(d.isVisible());
            boite.vus.clear();
            // On a six-string track the rows start at row 2, so CB3 is string 2.
            W_<QCheckBox>(d, "CB3")->click();
            if (genre == GenreAssistant::Dynamique) {
                // Rows start on the default dynamic; another is chosen on row 3.
                EXPECT_TRUE(W_<QToolButton>(d, "BT_DynaNote_4_3")->isChecked());
                // Choosing 7 on row 3 sets Valeurs[2] to 7; the other genres keep 1 for the
                // checked string.
                W_<QToolButton>(d, "BT_DynaNote_7_3")->click();
            }
            Ok(d);
            EXPECT_TRUE(boite.vus.empty());
        });
        const auto r = dialogs.Assistant(genre, Start(genre), 6, 8);
        ToutesOuvertes();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->MesDeb, 2);
        EXPECT_EQ(r->MesFin, 3);
        EXPECT_TRUE(r->Cordes[2]) << "row 3 of a six-string track is string 2";
        EXPECT_EQ(r->Valeurs[2], genre == GenreAssistant::Dynamique ? 7 : 1);
    }
}

TEST_F(ToolDialogsQtTest, TranspositionOffersTwelveSemitonesEachWayFromZero) {
    Sur([&](QDialog& d) {
        auto* value = W_<QComboBox>(d, "Valeur");
        // The 25 items run from +12 at index 0 down to -12 at index 24, so index i is 12 - i and 0
        // sits at index 12.
        EXPECT_EQ(value->count(), 25);
        EXPECT_EQ(value->itemText(0), "+12");
        EXPECT_EQ(value->itemText(24), "-12");
        EXPECT_EQ(value->currentText(), "0");
        EXPECT_FALSE(W_<QCheckBox>(d, "CB_AllTracks")->isChecked());
        value->setCurrentIndex(value->findText("+2"));
        Ok(d);
    });
    const auto r = dialogs.Transposition();
    ToutesOuvertes();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->DemiTons, 2);
    EXPECT_FALSE(r->ToutesPistes);
    Sur([&](QDialog& d) {
        // Index 20 gives 12 - 20 = -8 semitones.
        W_<QComboBox>(d, "Valeur")->setCurrentIndex(20);
        W_<QCheckBox>(d, "CB_AllTracks")->click();
        Ok(d);
    });
    const auto all = dialogs.Transposition();
    ToutesOuvertes();
    ASSERT_TRUE(all);
    EXPECT_EQ(all->DemiTons, -8);
    EXPECT_TRUE(all->ToutesPistes);
}

TEST_F(ToolDialogsQtTest, FingeringRangeIsRefusedOnTheFaultyField) {
    // The start is checked first: empty, 0, or 9 past the song's 8 measures blames the start even
    // when the end is wrong too. Then empty, 0, 9 and the backward 5 to 3 blame the end.
    const struct {
        QString from, to;
        const char* wrong;
    } refused[] = {{"", "4", "MesDeb"}, {"0", "4", "MesDeb"}, {"9", "9", "MesDeb"}, {"2", "", "MesFin"},
                   {"2", "0", "MesFin"}, {"2", "9", "MesFin"}, {"5", "3", "MesFin"}};
    Sur([&](QDialog& d) {
        // The fields open on the range handed to Placement below, 3 to 8.
        EXPECT_EQ(W_<SpinField>(d, "MesDeb")->text(), "3");
        EXPECT_EQ(W_<SpinField>(d, "MesFin")->text(), "8");
        for (const auto& c : refused) {
            Taper(W_<SpinField>(d, "MesDeb"), c.from);
            Taper(W_<SpinField>(d, "MesFin"), c.to);
            Ok(d);
            Refuse(d, W_<SpinField>(d, c.wrong), c.from + " to " + c.to);
        }
        Taper(W_<SpinField>(d, "MesDeb"), "1");
        Taper(W_<SpinField>(d, "MesFin"), "4");
        Ok(d);
    });
    const auto r = dialogs.Placement({3, 8}, 8);
    ToutesOuvertes();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->MesDeb, 1);
    EXPECT_EQ(r->MesFin, 4);
}

}  // namespace
}  // namespace tablo::test
