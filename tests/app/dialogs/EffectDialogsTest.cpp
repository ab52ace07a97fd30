// The effect dialogs and the mix-table dialog as a user drives them: opened through the editor,
// filled through their widgets, accepted or cancelled, and the song checked through the document.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>

#include "app/dialogs/QtEditDialogs.h"
#include "app/dialogs/SpinField.h"
#include "app/document/SongDocument.h"
#include "config/Config.h"
#include "config/Language.h"
#include "config/MessageBox.h"
#include "config/Settings.h"
#include "model/SongContext.h"
#include "support/GuiApplication.h"
#include "support/ModalDialog.h"

namespace tablo::test {
namespace {

// Counts the messages shown and answers OK.
class BoiteComptee : public MessageBoxService {
public:
    // Stores each message's text and kind in two parallel vectors, one entry per call, and answers
    // OK every time so a dialog waiting on the box carries on.
    Bouton Afficher(const std::string&, const std::string& texte, TypeMessage type, Boutons, Bouton) override {
        textes.push_back(texte);
        types.push_back(type);
        return Bouton::Ok;
    }
    std::vector<std::string> textes;
    std::vector<TypeMessage> types;
};

// A dialog's controls, found by their names.
struct Controles {
    QDialog& d;
    template <class W>
    W* w(const char* nom) const {
        return Controle<W>(d, nom);
    }
    void clic(const char* nom) const {
        // Near the left edge: a check box or radio button answers on its box and text only.
        QAbstractButton* b = w<QAbstractButton>(nom);
        // Clicks 8 pixels in from the left, or mid-width on a narrower button, at half height: a
        // 100 by 20 check box is clicked at (8, 10).
        if (b) QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(std::min(8, b->width() / 2), b->height() / 2));
    }
    // Types into the line edit inside the named widget, so a SpinField and an editable combo box
    // both work. With everything selected, typed text replaces the old, and an empty text becomes
    // one Delete that clears the selection.
    void taper(const char* nom, const QString& texte) const {
        QLineEdit* e = w<QWidget>(nom)->findChild<QLineEdit*>();
        e->selectAll();
        if (texte.isEmpty())
            QTest::keyClick(e, Qt::Key_Delete);
        else
            QTest::keyClicks(e, texte);
    }
    void choisir(const char* nom, int index) const {
        QComboBox* c = w<QComboBox>(nom);
        c->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, the signal for a user's choice, so it is
        // emitted by hand for dialogs that react to it.
        emit c->activated(index);
    }
    // Return goes to the dialog itself, as a user's Enter would, rather than through a named OK
    // button.
    void ok() const { QTest::keyClick(&d, Qt::Key_Return); }
};

// A song whose first beat holds fret 5 on string 2 and fret 7 on string 3, quarter notes, with the
// cursor on string 2; the window's dialogs over it, with their previews recorded.
class EffectDialogs : public ::testing::Test {
protected:
    // dialogues_ is declared after doc_, so the document already exists when it is passed in.
    // sauves_ is declared first, so it holds the settings from before the constructor changes
    // them.
    EffectDialogs() : dialogues_(nullptr, doc_) {
        Application();
        langue().ChargerFichier(std::string(TABLO_SHARE) + "/txl/English.txl");
        setMessageBox(&boite_);
        // Both listen options are on, so grace note and brush edits are previewed; the destructor
        // puts sauves_ back.
        reglages().Config.EcouterGraceNote = true;
        reglages().Config.EcouterBrush = true;
        doc_.setDialogs(&dialogues_);
        // A preview copies the song's current beat instead of playing it, so tests can read what
        // would have been heard.
        dialogues_.setBeatPlayer([this](const cPartition& song) { joues_.push_back(*song.AccordCourant()); });
        // Each send is kept as a port in ports_, with its messages at the same index in envois_.
        dialogues_.setPortSender([this](int port, const std::vector<TimedMidiMessage>& m) {
            ports_.push_back(port);
            envois_.push_back(m);
        });
        // Fills beat 1 of cell (1, 1) through the editing accessor; Beat() and Note() read that
        // same beat back.
        cAccord& beat = *doc_.song().EditerCellule(1, 1)->Accord(1);
        for (const auto& [corde, frette] : {std::pair{2, 5}, std::pair{3, 7}}) {
            beat.Note(corde)->Genre = NoteNormale;
            beat.Note(corde)->Frette = static_cast<std::int8_t>(frette);
        }
        beat.Etat = AccordNotes;
        // The cursor is on string 2, so note effects land on the fret 5 note that Note() returns.
        doc_.song().Curseur.Corde = 2;
        // Snapshot that every cancelled dialog is compared against.
        avant_ = Beat();
    }
    ~EffectDialogs() override {
        setMessageBox(nullptr);
        reglages() = sauves_;
        setSongContext(nullptr);
    }

    const cAccord& Beat() const { return *doc_.song().Cellule(1, 1)->Accord(1); }
    const cNote& Note() const { return *Beat().Note(2); }

    // Runs `commande` with `action` acting on the dialog it opens; checks that the dialog opened
    // and that the command made one undo step when it reports a change, none otherwise.
    bool Ouvrir(const std::function<bool()>& commande, const std::function<void(const Controles&)>& action) {
        // Counts undo states before the command, so a reported change must add exactly one and no
        // change must add none.
        const int etats = doc_.undo().NbEtats();
        bool fait = false;
        // vu says whether a modal dialog showed while the command ran; the action gets that dialog
        // wrapped in Controles.
        const bool vu = SurDialogueModal([&](QDialog& d) { action(Controles{d}); }, [&] { fait = commande(); });
        EXPECT_TRUE(vu) << "no dialog opened";
        EXPECT_EQ(doc_.undo().NbEtats(), etats + (fait ? 1 : 0));
        return fait;
    }
    bool Effet(int code, const std::function<void(const Controles&)>& action) {
        // On a note or beat without the effect, toggling it opens that effect's dialog; the result
        // tells whether the song changed.
        return Ouvrir([this, code] { return doc_.editor().BasculerEffet(code); }, action);
    }
    bool TableMix(const std::function<void(const Controles&)>& action) {
        return Ouvrir([this] { return doc_.editor().EditerTableMix(); }, action);
    }

    Reglages sauves_ = reglages();
    BoiteComptee boite_;
    SongDocument doc_;
    QtEditDialogs dialogues_;
    std::vector<cAccord> joues_;
    std::vector<int> ports_;
    std::vector<std::vector<TimedMidiMessage>> envois_;
    cAccord avant_;
};

TEST_F(EffectDialogs, BendDrawnByHandAndPlayed) {
    ASSERT_TRUE(Effet(EffetBend, [&](const Controles& c) {
        EXPECT_TRUE(c.w<QToolButton>("Model_Bend")->isChecked());
        EXPECT_EQ(c.w<QComboBox>("ValueList")->currentText(), "Full");
        EXPECT_EQ(c.w<QLabel>("Duree")->text(), "Note duration = 1.000");
        c.clic("Model_BendRelease");
        EXPECT_FALSE(c.w<QToolButton>("Model_Bend")->isChecked()) << "one kind down at a time";
        // Index 10 of the value list shows ½ and gives the Valeur of 50 checked below.
        c.choisir("ValueList", 10);  // "½"
        QWidget* zone = c.w<QWidget>("PaintBox_Dessin");
        // The drawing area places positions 5 pixels apart from x 10 and values upward from y 130;
        // this click is at position 22, 10 pixels up.
        QTest::mouseClick(zone, Qt::LeftButton, {}, QPoint(10 + 5 * 22, 130 - 10));  // 22 : 25
        QTest::mouseClick(zone, Qt::RightButton, {}, QPoint(10 + 5 * 15, 130 - 20));  // vibrato on 15
        c.clic("BT_Play");
        c.ok();
    }));
    ASSERT_TRUE(Note().Effets && Note().Effets->Bend);
    const cEffet_Bend& b = *Note().Effets->Bend;
    EXPECT_EQ(b.Genre, 2);
    EXPECT_EQ(b.Valeur, 50);
    // Besides the shape's own points, the left click gave {22, 25, 0} from 10 pixels up, and the
    // right click gave {15, 50, 1} from 20 pixels up with its vibrato flag set.
    const std::vector<cEffet_Forme> attendu = {{0, 0, 0}, {15, 50, 1}, {22, 25, 0}, {30, 50, 0}, {45, 0, 0}, {60, 0, 0}};
    EXPECT_EQ(std::vector<cEffet_Forme>(b.Points.begin(), b.Points.end()), attendu);
    // Play sent one message list, on port 1, and raised no message.
    ASSERT_EQ(envois_.size(), 1u);
    EXPECT_EQ(ports_[0], 1);
    EXPECT_FALSE(envois_[0].empty());
    EXPECT_TRUE(boite_.textes.empty());
}

TEST_F(EffectDialogs, ALimitedPortWarnsInsteadOfPlaying) {
    // With LimitBend[0] set, playing a three-tone bend shows one warning and sends nothing; the
    // warning is answered OK and the dialog stays open.
    reglages().Config.LimitBend[0] = true;
    Effet(EffetBend, [&](const Controles& c) {
        c.choisir("ValueList", 0);  // three tones
        c.clic("BT_Play");
        EXPECT_TRUE(c.d.isVisible());
    });
    EXPECT_TRUE(envois_.empty());
    ASSERT_EQ(boite_.types.size(), 1u);
    EXPECT_EQ(boite_.types[0], TypeMessage::Attention);
}

TEST_F(EffectDialogs, TremoloBarClearedAndChosenAgain) {
    ASSERT_TRUE(Effet(EffetTremoloBar, [&](const Controles& c) {
        EXPECT_TRUE(c.w<QToolButton>("Model_Dip")->isChecked());
        EXPECT_EQ(c.w<QComboBox>("ValueList")->currentText(), "± 1");
        c.clic("BT_Clear");
        EXPECT_FALSE(c.w<QToolButton>("Model_Dip")->isChecked());
        c.clic("Model_Dive");
        // A click 30 pixels below the axis at position 20 gives the {20, -150, 0} point expected
        // below.
        QTest::mouseClick(c.w<QWidget>("PaintBox_Dessin"), Qt::LeftButton, {}, QPoint(10 + 5 * 20, 130 + 30));
        c.ok();
    }));
    ASSERT_TRUE(Beat().Effets && Beat().Effets->TremoloBar);
    const cEffet_Bend& b = *Beat().Effets->TremoloBar;
    EXPECT_EQ(b.Genre, 7);
    const std::vector<cEffet_Forme> attendu = {{0, 0, 0}, {20, -150, 0}, {45, -100, 0}, {60, -100, 0}};
    EXPECT_EQ(std::vector<cEffet_Forme>(b.Points.begin(), b.Points.end()), attendu);
}

TEST_F(EffectDialogs, GraceNoteFilledAndHeardAsItIsEdited) {
    ASSERT_TRUE(Effet(EffetAppogiature, [&](const Controles& c) {
        EXPECT_EQ(c.w<QWidget>("NbFrets")->findChild<QLineEdit*>()->text(), "5");
        EXPECT_TRUE(c.w<QRadioButton>("Duree2")->isChecked());
        // 30 is refused with the invalid-entry message, which is counted below as the only one.
        c.taper("NbFrets", "30");  // above the track's 24 frets
        c.ok();
        EXPECT_TRUE(c.d.isVisible()) << "an invalid fret keeps the dialog open";
        c.taper("NbFrets", "7");
        c.choisir("CTransition", 3);
        c.clic("Duree3");
        c.clic("BT_DynaNote_6");
        c.ok();
    }));
    ASSERT_EQ(boite_.textes.size(), 1u);
    EXPECT_EQ(boite_.textes[0], Translate("Dlg-SaisieIncorrecte"));
    ASSERT_TRUE(Note().Effets && Note().Effets->Appogiature);
    // 7 is the typed fret; the 6 and the two 3s come from BT_DynaNote_6, CTransition index 3 and
    // Duree3.
    EXPECT_EQ(*Note().Effets->Appogiature, (cEffet_Appogiature{7, 6, 3, 3}));
    // Every change was heard with the grace note in place, and the song was put back each time.
    ASSERT_FALSE(joues_.empty());
    // The last preview, made after the final change, holds the same grace note on string 2.
    const cNote& entendue = *joues_.back().Note(2);
    ASSERT_TRUE(entendue.Effets && entendue.Effets->Appogiature);
    EXPECT_EQ(*entendue.Effets->Appogiature, (cEffet_Appogiature{7, 6, 3, 3}));
    EXPECT_TRUE(reglages().Config.EcouterGraceNote);
}

TEST_F(EffectDialogs, GraceNoteDeadAndSilent) {
    ASSERT_TRUE(Effet(EffetAppogiature, [&](const Controles& c) {
        // Unticking Ecouter stops previews at once, so choosing Radio1 plays nothing more.
        c.clic("Ecouter");  // listening off
        const size_t entendus = joues_.size();
        c.clic("Radio1");
        EXPECT_EQ(joues_.size(), entendus);
        c.ok();
    }));
    // Radio1 stores fret -1, the dead grace note.
    EXPECT_EQ(Note().Effets->Appogiature->Frette, -1);
    EXPECT_FALSE(reglages().Config.EcouterGraceNote) << "the listen button is remembered";
}

TEST_F(EffectDialogs, TrillFretAndPeriod) {
    ASSERT_TRUE(Effet(EffetTrill, [&](const Controles& c) {
        EXPECT_TRUE(c.w<QRadioButton>("Periode1")->isChecked()) << "eighths at start";
        SpinField* champ = c.w<SpinField>("NbFrets");
        for (int i = 0; i < 8; ++i) QTest::mouseClick(champ->downButton(), Qt::LeftButton);
        EXPECT_EQ(champ->text(), "0") << "the down button stops at 0";
        c.taper("NbFrets", "");
        c.ok();
        EXPECT_TRUE(c.d.isVisible()) << "an empty fret keeps the dialog open";
        c.taper("NbFrets", "9");
        c.clic("Periode3");  // the first button: thirty-seconds
        c.ok();
    }));
    // 9 is the typed fret, and 3 is the period Periode3 stands for.
    EXPECT_EQ(Note().Effets->TrillFrette, 9);
    EXPECT_EQ(Note().Effets->TrillPeriode, 3);
}

TEST_F(EffectDialogs, BrushSpeedAndRasgueado) {
    ASSERT_TRUE(Effet(EffetBrushUp, [&](const Controles& c) {
        EXPECT_TRUE(c.w<QRadioButton>("Vitesse4")->isChecked());
        // Vitesse2 gives speed 2 to the up stroke and leaves BrushDown at 0; CB_Rasgueado turns on
        // Rasgueado.
        c.clic("Vitesse2");
        c.clic("CB_Rasgueado");
        c.ok();
    }));
    ASSERT_TRUE(Beat().Effets);
    EXPECT_EQ(Beat().Effets->BrushUp, 2);
    EXPECT_EQ(Beat().Effets->BrushDown, 0);
    EXPECT_TRUE(Beat().Effets->Rasgueado);
    ASSERT_FALSE(joues_.empty());
    ASSERT_TRUE(joues_.back().Effets);
    EXPECT_EQ(joues_.back().Effets->BrushUp, 2);  // heard as an up stroke
}

TEST_F(EffectDialogs, MixTableChangeThroughItsRows) {
    ASSERT_TRUE(TableMix([&](const Controles& c) {
        // A row's control stays hidden until its check box is ticked.
        EXPECT_FALSE(c.w<QWidget>("J_Volume")->isVisible());
        c.clic("CB_Volume");
        EXPECT_TRUE(c.w<QWidget>("J_Volume")->isVisible());
        c.w<QWidget>("J_Volume")->findChild<QSlider*>()->setValue(47);
        // Index 4 of L_Volume, shown as 4 beats, gives DureeVolume 4.
        c.choisir("L_Volume", 4);
        c.clic("CB_Volume_All");
        c.clic("CB_Tempo");
        // Tempo 0 is refused and 140 then accepted; only the ticked rows, volume and tempo, end up
        // in the event.
        c.taper("J_Tempo", "0");
        c.ok();
        EXPECT_TRUE(c.d.isVisible()) << "a zero tempo keeps the dialog open";
        c.taper("J_Tempo", "140");
        c.ok();
    }));
    ASSERT_TRUE(Beat().TableMix);
    cTableMixEvent attendu;
    attendu.Volume = 16;
    attendu.DureeVolume = 4;
    attendu.Volume_All = true;
    attendu.Tempo = 140;
    EXPECT_EQ(*Beat().TableMix, attendu);

    // Opened again it shows the change; "Effacer" then OK leaves the beat without one.
    ASSERT_TRUE(TableMix([&](const Controles& c) {
        EXPECT_TRUE(c.w<QCheckBox>("CB_Volume")->isChecked());
        EXPECT_EQ(c.w<QComboBox>("L_Volume")->currentText(), "4 beats");
        // Effacer unticks the rows, CB_Volume_All among them, so OK stores no event and the beat
        // loses its mix table; that still counts as a change, with one undo step.
        c.clic("BT_Effacer");
        EXPECT_FALSE(c.w<QCheckBox>("CB_Volume_All")->isChecked());
        c.ok();
    }));
    EXPECT_FALSE(Beat().TableMix);
}

// Every dialog cancelled: the song stays as it was and no undo step is made.
TEST_F(EffectDialogs, CancelledDialogsChangeNothing) {
    struct Cas {
        const char* quoi;
        std::function<bool()> commande;
        std::function<void(const Controles&)> action;
    };
    // Escape rejects the dialog, whatever the action changed before it.
    const auto echap = [](const Controles& c) { QTest::keyClick(&c.d, Qt::Key_Escape); };
    const std::vector<Cas> cas = {
        {"bend", [&] { return doc_.editor().BasculerEffet(EffetBend); },
         [&](const Controles& c) { c.clic("Model_PreBend"); echap(c); }},
        {"tremolo bar", [&] { return doc_.editor().BasculerEffet(EffetTremoloBar); },
         [&](const Controles& c) { c.clic("Model_Return"); echap(c); }},
        {"grace note", [&] { return doc_.editor().BasculerEffet(EffetAppogiature); },
         [&](const Controles& c) { c.taper("NbFrets", "3"); c.clic("BT_DynaNote_1"); echap(c); }},
        {"trill", [&] { return doc_.editor().BasculerEffet(EffetTrill); },
         [&](const Controles& c) { c.clic("Periode2"); echap(c); }},
        {"brush", [&] { return doc_.editor().BasculerEffet(EffetBrushDown); },
         [&](const Controles& c) { c.clic("Vitesse6"); echap(c); }},
        {"mix table", [&] { return doc_.editor().EditerTableMix(); },
         [&](const Controles& c) { c.clic("CB_Pan"); echap(c); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // Each dialog is changed before Escape, so a cancel must drop those edits: no change
        // reported, no undo step, and the beat equal to avant_.
        EXPECT_FALSE(Ouvrir(c.commande, c.action));
        EXPECT_EQ(Beat(), avant_);
    }
    // Every value typed in these cases was valid, so no message appeared across all six.
    EXPECT_TRUE(boite_.textes.empty());
}

}  // namespace
}  // namespace tablo::test
