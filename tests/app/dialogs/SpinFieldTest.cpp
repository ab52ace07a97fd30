// The shared spin field: typing, keys, buttons and the held-button schedule.
#include <gtest/gtest.h>

#include <QTest>

#include "app/dialogs/SpinField.h"
#include "support/GuiApplication.h"

namespace tablo::test {
namespace {

// The held button: 300 ms to the first repeat, then the schedule's two paces and its larger step.
// A string's tuning repeats more slowly (200 then 150 ms) and goes two semitones at a time; the
// paste count keeps 130 ms and steps of one.
TEST(SpinRepeatSchedule, SpeedsUpAndTakesLargerSteps) {
    struct Cas {
        RepeatSchedule schedule;
        int fast, faster, bigStep;
    };
    for (const Cas& c : {Cas{RepeatSchedule{}, 100, 50, 3}, Cas{TuningRepeat, 200, 150, 2}, Cas{PasteCountRepeat, 130, 130, 1}}) {
        SCOPED_TRACE(c.fast);
        SpinRepeat r(1, 10000, c.schedule);
        int v = r.Appuyer(100, 1);
        EXPECT_EQ(v, 101);
        EXPECT_EQ(r.Delai(), 300);
        std::vector<int> delais, pas;
        for (int n = 1; n <= 32; ++n) {
            const int avant = v;
            v = r.Repeter(v);
            pas.push_back(v - avant);
            delais.push_back(r.Delai());
        }
        for (int n = 1; n <= 32; ++n) {
            const auto i = static_cast<size_t>(n - 1);
            EXPECT_EQ(delais[i], n < 10 ? c.fast : c.faster) << "after repeat " << n;
            EXPECT_EQ(pas[i], n < 30 ? 1 : c.bigStep) << "repeat " << n;
        }
        // Going down, a new press starts the schedule again.
        EXPECT_EQ(r.Appuyer(v, -1), v - 1);
        EXPECT_EQ(r.Delai(), 300);
        EXPECT_EQ(r.Repeter(v - 1), v - 2);
    }
}

// Holding the up button of a start tempo for long reaches 999 and stays there; down stops at 1.
TEST(SpinRepeatSchedule, HeldValueStaysWithinTheRange) {
    SpinRepeat r(1, 999);
    int v = r.Appuyer(900, 1);
    for (int n = 0; n < 200; ++n) v = r.Repeter(v);
    EXPECT_EQ(v, 999);
    v = r.Appuyer(5, -1);
    for (int n = 0; n < 40; ++n) v = r.Repeter(v);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(r.Appuyer(1500, -1), 999) << "a value typed past the range comes back into it";
}

class Champ : public ::testing::Test {
protected:
    Champ() : champ(1, 400) {
        Application();
        champ.setValue(120);
        champ.show();
        champ.focusAndSelect();
    }
    SpinField champ;
};

TEST_F(Champ, OnlyDigitsCanBeTyped) {
    champ.edit()->clear();
    QTest::keyClicks(champ.edit(), "1a2-b.3 ");
    EXPECT_EQ(champ.text(), "123");
    QTest::keyClick(champ.edit(), Qt::Key_Backspace);
    EXPECT_EQ(champ.text(), "12");
}

TEST_F(Champ, ArrowsAndKeypadSignsStepWithinTheRange) {
    const std::vector<std::tuple<int, Qt::Key, Qt::KeyboardModifiers, QString>> cas = {
        {120, Qt::Key_Up, Qt::NoModifier, "121"},     {120, Qt::Key_Down, Qt::NoModifier, "119"},
        {120, Qt::Key_Plus, Qt::KeypadModifier, "121"}, {120, Qt::Key_Minus, Qt::KeypadModifier, "119"},
        {400, Qt::Key_Up, Qt::NoModifier, "400"},     {1, Qt::Key_Down, Qt::NoModifier, "1"},
    };
    for (const auto& [depart, touche, modif, attendu] : cas) {
        champ.setValue(depart);
        QTest::keyClick(champ.edit(), touche, modif);
        EXPECT_EQ(champ.text(), attendu) << depart << " key " << touche;
    }
}

TEST_F(Champ, ButtonClicksAddOrRemoveOne) {
    QTest::mouseClick(champ.upButton(), Qt::LeftButton);
    EXPECT_EQ(champ.text(), "121");
    QTest::mouseClick(champ.downButton(), Qt::LeftButton);
    QTest::mouseClick(champ.downButton(), Qt::LeftButton);
    EXPECT_EQ(champ.text(), "119");
    champ.edit()->clear();
    QTest::mouseClick(champ.upButton(), Qt::LeftButton);
    EXPECT_EQ(champ.text(), "1") << "an empty field starts from the range's start";
}

}  // namespace
}  // namespace tablo::test
