// The track properties dialogs through their widgets: string counts and their flags, the tuning
// library, stepping, listening, the colour preview, and what OK and Cancel do to the song.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <fstream>
#include <iterator>

#include "app/dialogs/MeasureDialogsQt.h"
#include "app/dialogs/TrackDialog.h"
#include "app/document/MeasureCommands.h"
#include "app/document/SongDocument.h"
#include "config/Language.h"
#include "config/MessageBox.h"
#include "support/GuiApplication.h"
#include "support/TempFolder.h"

namespace tablo::test {
namespace {

// Remembers what was shown and answers from a script (then the default button).
class ScriptedBox : public MessageBoxService {
public:
    // The text of every message in the order shown; the title is not kept.
    std::vector<std::string> shown;
    // Answers are taken front first; once none are left, each question gets its default button.
    std::vector<Bouton> answers;
    Bouton Afficher(const std::string&, const std::string& texte, TypeMessage, Boutons, Bouton parDefaut) override {
        shown.push_back(texte);
        if (answers.empty()) return parDefaut;
        const Bouton b = answers.front();
        answers.erase(answers.begin());
        return b;
    }
};

// Each section holds the tunings of one string count, notes listed from the highest-numbered
// string down to string 1, the reverse of ChoixPiste's order. The four-string section comes last,
// and no seven-string section exists.
constexpr const char* kLibrary =
    "[Tunings 5]\n"
    "Bass 5 strings=23,28,33,38,43\n"
    "Banjo open G=67,50,55,59,62\n"
    "[Tunings 6]\n"
    "Standard=40,45,50,55,59,64\n"
    "Drop D=38,45,50,55,59,64\n"
    "[Tunings 4]\n"
    "Tenor banjo=48,55,62,69\n";

std::string Read(const std::string& path) {
    // The whole file is read back unchanged so it can be compared with kLibrary byte for byte.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

ChoixPiste Guitar() {
    ChoixPiste c;
    c.Nom = "Guitar";
    c.Couleur = 255;
    c.NbCordes = 6;
    // Accordage[k] reads entry k - 1, so string 1 is 64 and string 6 is 40, the Standard row
    // reversed; the -1 is the unused seventh entry.
    c.Accordage.v = {64, 59, 55, 50, 45, 40, -1};
    c.NbFrets = 24;
    c.Capo = 0;
    return c;
}

class TrackDialog : public ::testing::Test {
protected:
    TrackDialog() {
        Application();
        langue().ChargerFichier(std::string(TABLO_SHARE) + "/txl/English.txl");
        langue().LoadMessages();
        setMessageBox(&box);
        // Each test writes its own library into a temporary folder, so tunings added or removed
        // never reach another test.
        context.libraryPath = folder.Ecrire("Tunings.dat", kLibrary);
        // The callbacks only record, so tests can check which colours were previewed, which notes
        // were played and how often playing stopped.
        context.showColour = [this](std::int32_t c) { colours.push_back(c); };
        context.play = [this](const std::vector<PreviewNote>& n) { played.push_back(n); };
        context.stopPlaying = [this] { ++stops; };
    }
    ~TrackDialog() override {
        // The box is a member destroyed after this body, so it is uninstalled first; the language
        // is reset for the next test.
        setMessageBox(nullptr);
        langue() = cLangue();
    }
    // added set to true opens the dialog as it opens for a new track.
    std::unique_ptr<TFPisteProprietes> Open(const ChoixPiste& depart = Guitar(), bool added = false) {
        auto d = std::make_unique<TFPisteProprietes>(depart, context, added);
        d->show();
        return d;
    }
    static QString Row(const TFPisteProprietes& d) {
        const QListWidgetItem* item = d.ModeleList->currentItem();
        // Empty when no row is current, as after an edit whose tuning matches no row.
        return d.ModeleList->currentRow() >= 0 && item ? item->text() : QString();
    }
    // The count is found by its item data, so the test does not depend on where a count sits in
    // the list.
    static void ChooseCount(TFPisteProprietes& d, int n) { d.NbCordes->setCurrentIndex(d.NbCordes->findData(n)); }

    DossierTemporaire folder;
    ScriptedBox box;
    TrackDialogContext context;
    std::vector<std::int32_t> colours;
    std::vector<std::vector<PreviewNote>> played;
    int stops = 0;
};

TEST_F(TrackDialog, OpensWithTheTracksValuesAndTheMatchingRow) {
    auto d = Open();
    EXPECT_EQ(Row(*d), "Standard");
    // Only the six-string section is listed, and it has two rows.
    EXPECT_EQ(d->ModeleList->count(), 2);
    EXPECT_EQ(d->NoteCorde[6]->text(), "E3") << "the bottom box is the lowest string";
    EXPECT_EQ(d->NoteCorde[1]->text(), "E5");
    EXPECT_FALSE(d->NoteCorde[0]->isVisible()) << "a six-string track hides the top box";
    EXPECT_TRUE(d->DouzeStrings->isEnabled());
    EXPECT_FALSE(d->Banjo5Cordes->isEnabled());
    EXPECT_EQ(d->Capo->text(), "0");
    EXPECT_EQ(d->NbFrets->text(), "24");

    ChoixPiste odd = Guitar();
    // String 6 raised from 40 to 41 matches neither six-string row.
    odd.Accordage[6] = 41;
    EXPECT_EQ(Row(*Open(odd)), "") << "no row matches";
}

// What OK hands back is what the user saw: strings past the count and a count the list does not
// offer (a three-string track of an old file) stay as they were.
TEST_F(TrackDialog, OkKeepsWhatTheUserDidNotTouch) {
    auto d = Open();
    ChooseCount(*d, 7);
    ChooseCount(*d, 6);
    // Seven strings, then back to six: the tuning returned equals the original, the seventh entry
    // back at -1.
    EXPECT_EQ(d->Choix().Accordage, Guitar().Accordage) << "string 7 was only shown for a while";

    ChoixPiste three = Guitar();
    three.NbCordes = 3;
    auto t = Open(three);
    EXPECT_EQ(t->NbCordes->currentText(), "3");
    EXPECT_EQ(t->Choix().NbCordes, 3);
    EXPECT_EQ(t->Choix().Accordage, three.Accordage);
    // With three strings, boxes 4 to 6 show strings 1 to 3, so box 4 holds string 1's E5 and box 3
    // is hidden.
    EXPECT_EQ(t->NoteCorde[4]->text(), "E5");
    EXPECT_FALSE(t->NoteCorde[3]->isVisible());
}

// Choosing a string count loads its library, applies its first row and sets the flags' rules.
TEST_F(TrackDialog, StringCountsSetTheFlagsAndTheFirstTuning) {
    struct Cas {
        int count;
        bool twelveEnabled, banjoEnabled;
        QString row, bottom;
    };
    const std::vector<Cas> cas = {
        {5, false, true, "Bass 5 strings", "B1"},
        {4, false, false, "Tenor banjo", "C4"},
        {6, true, false, "Standard", "E3"},
        {7, false, false, "", "B2"},  // no seven-string section: the new string gets a sensible note
    };
    auto d = Open();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.count);
        // The twelve-string box is checked before each switch away from six whenever it is
        // enabled, to show that the switch clears it.
        d->DouzeStrings->setChecked(c.count != 6 && d->DouzeStrings->isEnabled());
        ChooseCount(*d, c.count);
        EXPECT_EQ(d->DouzeStrings->isEnabled(), c.twelveEnabled);
        EXPECT_EQ(d->Banjo5Cordes->isEnabled(), c.banjoEnabled);
        EXPECT_FALSE(d->DouzeStrings->isChecked()) << "a disabled box is unchecked";
        EXPECT_FALSE(d->Banjo5Cordes->isChecked()) << "not a banjo row, or no five strings";
        EXPECT_EQ(Row(*d), c.row);
        EXPECT_EQ(d->NoteCorde[6]->text(), c.bottom);
        // Box k - 1 is shown for the last count boxes: for five strings k runs from 3 to 7, so
        // boxes 2 to 6 are shown.
        for (int k = 1; k <= MaxCordes; ++k)
            EXPECT_EQ(d->NoteCorde[static_cast<size_t>(k - 1)]->isVisible(), k > MaxCordes - c.count) << k;
        EXPECT_EQ(d->Choix().NbCordes, c.count);
    }
}

TEST_F(TrackDialog, ABanjoRowChecksTheBanjoBox) {
    auto d = Open();
    ChooseCount(*d, 5);
    // Row 1 of the five-string section is the banjo row 67,50,55,59,62.
    d->ModeleList->setCurrentRow(1);
    EXPECT_TRUE(d->Banjo5Cordes->isChecked());
    EXPECT_EQ(d->NoteCorde[6]->text(), "G5") << "the short fifth string, in the bottom box";
    EXPECT_EQ(d->NoteCorde[2]->text(), "D5") << "string 1 in the top shown box";
    const ChoixPiste c = d->Choix();
    EXPECT_EQ(c.Accordage[5], 67);
    EXPECT_EQ(c.Accordage[1], 62);
    EXPECT_TRUE(c.Banjo5Cordes);
    d->ModeleList->setCurrentRow(0);
    EXPECT_FALSE(d->Banjo5Cordes->isChecked());
}

// A tuning from the library's bass rows is marked as a bass tuning: a new track on the new-track
// sound then gets the bass instrument (the editor decides; see the track edits).
TEST_F(TrackDialog, ABassRowIsMarkedAsABassTuning) {
    // Opened as a new track; the starting guitar tuning is not a bass tuning.
    auto d = Open(Guitar(), true);
    EXPECT_FALSE(d->Choix().AccordageBasse);
    ChooseCount(*d, 5);
    d->ModeleList->setCurrentRow(0);
    ASSERT_EQ(Row(*d), "Bass 5 strings");
    EXPECT_TRUE(d->Choix().AccordageBasse);
    d->ModeleList->setCurrentRow(1);
    EXPECT_FALSE(d->Choix().AccordageBasse) << "a banjo is no bass";
}

// Every way of stepping selects the row that matches the new tuning, or none.
TEST_F(TrackDialog, SteppingSelectsTheMatchingRowOrNone) {
    auto d = Open();
    // Two steps down take string 6 from 40 to 38, which is the Drop D row.
    QTest::mouseClick(d->BT_Down[6], Qt::LeftButton);
    QTest::mouseClick(d->BT_Down[6], Qt::LeftButton);
    EXPECT_EQ(d->NoteCorde[6]->text(), "D3");
    EXPECT_EQ(Row(*d), "Drop D");
    // Keypad plus gives 39, matching no row; Up returns to 40 and Standard, another Up gives 41
    // and no row.
    QTest::keyClick(d->NoteCorde[6], Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(d->NoteCorde[6]->text(), "D#3");
    EXPECT_EQ(Row(*d), "");
    QTest::keyClick(d->NoteCorde[6], Qt::Key_Up);
    EXPECT_EQ(Row(*d), "Standard");
    QTest::keyClick(d->NoteCorde[6], Qt::Key_Up);
    EXPECT_EQ(d->NoteCorde[6]->text(), "F3");
    EXPECT_EQ(Row(*d), "");
    // Keypad minus returns to Standard, then ToutUp raises every string by one, 41 up to 65,
    // matching no row; ToutDown brings back Standard.
    QTest::keyClick(d->NoteCorde[6], Qt::Key_Minus, Qt::KeypadModifier);
    QTest::mouseClick(d->ToutUp, Qt::LeftButton);
    EXPECT_EQ(d->NoteCorde[6]->text(), "F3");
    EXPECT_EQ(d->NoteCorde[1]->text(), "F5");
    EXPECT_EQ(Row(*d), "");
    QTest::mouseClick(d->ToutDown, Qt::LeftButton);
    EXPECT_EQ(Row(*d), "Standard");

    ChoixPiste high = Guitar();
    high.Accordage.v = {119, 118, 55, 50, 45, 40, -1};
    auto top = Open(high);
    // String 1 is already at 119, so ToutUp moves no string and string 6 stays 40 rather than 41;
    // a single Up on string 1 stops there too.
    QTest::mouseClick(top->ToutUp, Qt::LeftButton);
    EXPECT_EQ(top->Choix().Accordage[1], 119) << "every string keeps its interval at the range's end";
    EXPECT_EQ(top->Choix().Accordage[6], 40);
    QTest::mouseClick(top->BT_Up[1], Qt::LeftButton);
    EXPECT_EQ(top->Choix().Accordage[1], 119);
}

TEST_F(TrackDialog, NoteNamesUseFlatsInAFlatKey) {
    // The flag is read when the dialog opens: string 1 lowered from 64 to 63 reads Eb5 with flats
    // and D#5 without.
    context.flats = true;
    auto d = Open();
    QTest::mouseClick(d->BT_Down[1], Qt::LeftButton);
    EXPECT_EQ(d->NoteCorde[1]->text(), "Eb5");
    context.flats = false;
    auto sharp = Open();
    QTest::mouseClick(sharp->BT_Down[1], Qt::LeftButton);
    EXPECT_EQ(sharp->NoteCorde[1]->text(), "D#5");
}

TEST_F(TrackDialog, AddingATuningWritesItOrSaysWhyNot) {
    auto d = Open();
    int asked = 0;
    QString name;
    // Replaces the name box: counts the calls and returns whatever name holds at the time.
    d->setNameAsker([&]() -> std::optional<QString> {
        ++asked;
        return name;
    });
    QTest::mouseClick(d->Add_Lib, Qt::LeftButton);
    EXPECT_EQ(asked, 0) << "a tuning already in the library is refused before any name is asked";
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0], "This tuning is already in the library.");

    QTest::mouseClick(d->BT_Down[1], Qt::LeftButton);  // 40,45,50,55,59,63
    // Names are trimmed before the checks: the blank name becomes empty, and " Drop D " meets the
    // row already in the section. '=' and a leading '[' are what the library uses to part a name
    // from its notes and to open a section.
    const std::vector<std::pair<QString, std::string>> refused = {
        {"   ", "Please give a name to this tuning."},
        {" Drop D ", "A tuning of this name already exists."},
        {"A=B", Translate("Prop-NomAccordageIncorrect")},
        {"[x", Translate("Prop-NomAccordageIncorrect")},
    };
    for (const auto& [n, message] : refused) {
        box.shown.clear();
        name = n;
        QTest::mouseClick(d->Add_Lib, Qt::LeftButton);
        ASSERT_EQ(box.shown.size(), 1u) << n.toStdString();
        EXPECT_EQ(box.shown[0], message);
    }
    // None of the refused names changed the file.
    EXPECT_EQ(Read(context.libraryPath), kLibrary);

    box.shown.clear();
    name = " My tuning ";
    QTest::mouseClick(d->Add_Lib, Qt::LeftButton);
    EXPECT_TRUE(box.shown.empty());
    EXPECT_EQ(Row(*d), "My tuning");
    // The trimmed name is stored right after Drop D, its notes listed lowest string first.
    EXPECT_NE(Read(context.libraryPath).find("Drop D=38,45,50,55,59,64\nMy tuning=40,45,50,55,59,63\n"), std::string::npos);
}

TEST_F(TrackDialog, RemovingATuningAsksFirstAndKeepsTheDialogsTuning) {
    auto d = Open();
    ChooseCount(*d, 5);
    d->ModeleList->setCurrentRow(1);
    // The first question gets No; the second click finds no answer left and gets the default, Yes.
    box.answers = {Bouton::Non};
    QTest::mouseClick(d->Suppr_Lib, Qt::LeftButton);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0], "Remove the tuning Banjo open G from the library?");
    EXPECT_EQ(d->ModeleList->count(), 2);
    QTest::mouseClick(d->Suppr_Lib, Qt::LeftButton);  // Yes, the default
    EXPECT_EQ(d->ModeleList->count(), 1);
    // After the removal no row is current, so the third click has nothing to remove.
    EXPECT_EQ(Row(*d), "");
    EXPECT_EQ(d->Choix().Accordage[5], 67) << "the dialog's tuning stays";
    EXPECT_EQ(Read(context.libraryPath).find("Banjo open G"), std::string::npos);

    box.shown.clear();
    QTest::mouseClick(d->Suppr_Lib, Qt::LeftButton);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0], "Please select a tuning.");
}

TEST_F(TrackDialog, ALibraryThatCannotBeWrittenIsReported) {
    // blocker is a plain file, so a path beneath it can be neither read nor created.
    const std::string blocker = folder.Ecrire("file", "x");
    context.libraryPath = blocker + "/Tunings.dat";
    auto d = Open();
    EXPECT_EQ(d->ModeleList->count(), 0);
    d->setNameAsker([]() -> std::optional<QString> { return QString("Mine"); });
    QTest::mouseClick(d->Add_Lib, Qt::LeftButton);
    ASSERT_EQ(box.shown.size(), 1u);
    // The translated message has the library path put in by Remplacer.
    EXPECT_EQ(box.shown[0], Remplacer(Translate("Prop-BibliothequeNonEcrite"), context.libraryPath));
    EXPECT_EQ(d->ModeleList->count(), 0);
}

// One listen button is down at a time; a string sounds at once and again every two seconds, all
// strings lowest first a quarter apart; releasing or closing stops the sound.
TEST_F(TrackDialog, ListenButtonsPlayTheStringsWithTheCapo) {
    auto d = Open();
    // The capo is raised to 2, so string 6 sounds 40 + 2 = 42.
    QTest::mouseClick(d->Capo->upButton(), Qt::LeftButton);
    QTest::mouseClick(d->Capo->upButton(), Qt::LeftButton);
    QTest::mouseClick(d->Ecouter[6], Qt::LeftButton);
    ASSERT_EQ(played.size(), 1u);
    ASSERT_EQ(played[0].size(), 1u);
    EXPECT_EQ(played[0][0].pitch, 42);
    EXPECT_EQ(played[0][0].length, 1920);
    EXPECT_EQ(d->ListenPeriod(), 2000);
    // Pressing listen-all releases the string's button and stops its sound once.
    QTest::mouseClick(d->EcouterTout, Qt::LeftButton);
    EXPECT_FALSE(d->Ecouter[6]->isChecked());
    EXPECT_EQ(stops, 1) << "the string's preview ended";
    ASSERT_EQ(played.size(), 2u);
    ASSERT_EQ(played[1].size(), 6u);
    EXPECT_EQ(played[1][0].pitch, 42);
    EXPECT_EQ(played[1][0].start, 0);
    EXPECT_EQ(played[1][5].pitch, 66);
    // Strings sound 480 ticks apart, string 6 at 0 up to string 1 (64 + 2 = 66) at 2400; the
    // repeat period is 500 ms per string plus 500, 3500 for six.
    EXPECT_EQ(played[1][5].start, 5 * 480);
    EXPECT_EQ(d->ListenPeriod(), 6 * 500 + 500);
    // The second click releases listen-all; a period of 0 means nothing repeats.
    QTest::mouseClick(d->EcouterTout, Qt::LeftButton);
    EXPECT_EQ(stops, 2);
    EXPECT_EQ(d->ListenPeriod(), 0);
    QTest::mouseClick(d->Ecouter[1], Qt::LeftButton);
    d->reject();
    EXPECT_EQ(stops, 3) << "closing the dialog ends the preview";
    EXPECT_FALSE(d->Ecouter[1]->isChecked());
}

TEST_F(TrackDialog, ANewTrackStartsFromTheLibraryAndCannotBeCancelled) {
    ChoixPiste depart = Guitar();
    // This tuning matches no row; a new track takes the first six-string row, Standard, whose
    // string 6 is 40.
    depart.Accordage.v = {1, 2, 3, 4, 5, 6, 7};
    auto d = Open(depart, true);
    EXPECT_FALSE(d->BoutonAnnuler->isEnabled());
    EXPECT_EQ(Row(*d), "Standard");
    EXPECT_EQ(d->Choix().Accordage[6], 40);
    QTest::keyClick(d.get(), Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible()) << "Esc does not close it";
}

// The last entry of the colour list asks the system's picker; a colour outside the swatches gets
// a swatch of its own, and a cancelled picker leaves the colour as it was.
TEST_F(TrackDialog, ACustomColourComesFromThePicker) {
    auto d = Open();
    std::optional<std::int32_t> picked = 0x123456;
    // The picker gives back picked; an empty optional acts as a cancelled picker.
    d->Couleur->setPicker([&](std::int32_t) { return picked; });
    const int custom = d->Couleur->count() - 1;
    d->Couleur->setCurrentIndex(custom);
    // setCurrentIndex does not emit activated, the signal a user's choice sends, so the test emits
    // it itself.
    emit d->Couleur->activated(custom);
    EXPECT_EQ(d->Couleur->colour(), 0x123456);
    EXPECT_EQ(d->Choix().Couleur, 0x123456);
    EXPECT_EQ(colours, (std::vector<std::int32_t>{0x123456}));
    picked.reset();
    // The custom colour may have added a swatch of its own, so the last entry is looked up again.
    const int last = d->Couleur->count() - 1;
    d->Couleur->setCurrentIndex(last);
    emit d->Couleur->activated(last);
    EXPECT_EQ(d->Couleur->colour(), 0x123456);
    EXPECT_NE(d->Couleur->currentIndex(), last) << "the swatch of the colour is shown again";
    EXPECT_EQ(colours.size(), 1u);
}

// ---------------------------------------------------------------- through the song

class TrackDialogOnSong : public TrackDialog {
protected:
    // Each dialog opened through the song gets a copy of the fixture's context whose preview also
    // writes the colour into track 1, so a previewed colour shows in the song itself.
    TrackDialogOnSong() : dialogs(nullptr, [] { return 1; }) {
        dialogs.setTrackContext([this] {
            TrackDialogContext c = context;
            c.showColour = [this](std::int32_t colour) {
                colours.push_back(colour);
                doc.song().Piste(1)->Couleur = colour;
            };
            return c;
        });
    }
    // Runs the track properties command while `fill` handles the dialog, then `close` ends it.
    bool Run(const std::function<void(TrackDialogBase&)>& fill) {
        // The zero-delay timer fires only once the modal loop of ProprietesPiste runs, when the
        // track dialog is the active modal widget; a failed ASSERT there leaves only the lambda.
        QTimer::singleShot(0, [fill] {
            auto* d = qobject_cast<TrackDialogBase*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            fill(*d);
        });
        return measureEditor(doc, dialogs).ProprietesPiste();
    }

    SongDocument doc;
    QtMeasureDialogs dialogs;
};

TEST_F(TrackDialogOnSong, OkChangesTheSongAsOneUndoStep) {
    doc.song().Piste(1)->Couleur = 255;
    const std::string before = doc.song().Piste(1)->Nom;
    const bool changed = Run([](TrackDialogBase& base) {
        auto& d = static_cast<TFPisteProprietes&>(base);
        d.Name->setText("Lead");
        d.Couleur->setCurrentIndex(12);
        // Index 12 is the colour 0xFF0000, as the expectations below show.
        emit d.Couleur->activated(12);  // blue
        QTest::mouseClick(d.BT_Down[6], Qt::LeftButton);
        QTest::mouseClick(d.BT_Down[6], Qt::LeftButton);
        QTest::mouseClick(d.Capo->upButton(), Qt::LeftButton);
        QTest::mouseClick(d.BoutonOK, Qt::LeftButton);
    });
    ASSERT_TRUE(changed);
    const cPiste& t = *doc.song().Piste(1);
    EXPECT_EQ(t.Nom, "Lead");
    EXPECT_EQ(t.Couleur, 0xFF0000);
    EXPECT_EQ(t.Accordage[6], 38);
    EXPECT_EQ(t.Capo, 1);
    // The song's colour is set back to 255 before the edit, so the edit records 255 as the old
    // value and one undo restores it.
    EXPECT_EQ(colours, (std::vector<std::int32_t>{0xFF0000, 255})) << "previewed, then handed to the edit";
    ASSERT_TRUE(doc.editor().Annuler());
    EXPECT_EQ(doc.song().Piste(1)->Nom, before);
    EXPECT_EQ(doc.song().Piste(1)->Couleur, 255) << "one undo gives everything back, the colour too";
    EXPECT_EQ(doc.song().Piste(1)->Accordage[6], 40);
    EXPECT_EQ(doc.song().Piste(1)->Capo, 0);
    EXPECT_FALSE(doc.editor().Annuler()) << "a single undo step";
}

TEST_F(TrackDialogOnSong, CancelChangesNothingAndGivesTheColourBack) {
    doc.song().Piste(1)->Couleur = 255;
    const std::string name = doc.song().Piste(1)->Nom;
    const bool changed = Run([](TrackDialogBase& base) {
        auto& d = static_cast<TFPisteProprietes&>(base);
        d.Name->setText("Lead");
        // The previewed lime is written into the song; Cancel puts 255 back and records nothing.
        emit d.Couleur->activated(10);  // lime
        QTest::mouseClick(d.BT_Down[6], Qt::LeftButton);
        QTest::mouseClick(d.BoutonAnnuler, Qt::LeftButton);
    });
    EXPECT_FALSE(changed);
    EXPECT_EQ(colours, (std::vector<std::int32_t>{0x00FF00, 255}));
    const cPiste& t = *doc.song().Piste(1);
    EXPECT_EQ(t.Couleur, 255);
    EXPECT_EQ(t.Nom, name);
    EXPECT_EQ(t.Accordage[6], 40);
    EXPECT_FALSE(doc.editor().UndoActif());
}

TEST_F(TrackDialogOnSong, ADrumTrackGetsTheNameAndColourDialog) {
    doc.song().Piste(1)->Batterie = true;
    const bool changed = Run([](TrackDialogBase& base) {
        // A drum track opens TFPisteProprietesBat, so only the base class's name field and OK
        // button are used.
        ASSERT_NE(dynamic_cast<TFPisteProprietesBat*>(&base), nullptr);
        base.Name->setText("Kit");
        QTest::mouseClick(base.BoutonOK, Qt::LeftButton);
    });
    EXPECT_TRUE(changed);
    EXPECT_EQ(doc.song().Piste(1)->Nom, "Kit");
}

// The question asked when a track with notes changes its strings: Yes keeps the pitches.
TEST_F(TrackDialogOnSong, KeepingPitchesIsAYesNoCancelQuestion) {
    const std::vector<std::pair<Bouton, Reponse>> cas = {
        {Bouton::Oui, Reponse::Oui}, {Bouton::Non, Reponse::Non}, {Bouton::Annuler, Reponse::Annuler}};
    for (const auto& [button, answer] : cas) {
        box.shown.clear();
        box.answers = {button};
        EXPECT_EQ(dialogs.GarderHauteurs(), answer);
        ASSERT_EQ(box.shown.size(), 1u);
        EXPECT_NE(box.shown[0].find("Keep the pitch"), std::string::npos);
    }
}

}  // namespace
}  // namespace tablo::test
