// The song browser's window over a folder: the list its worker fills, sorting by a header, the
// filter, a broken file, Enter, and the settings written on closing.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

#include "DialogDriver.h"
#include "app/dialogs/BrowserWindow.h"
#include "app/document/SongDocument.h"
#include "config/IniFile.h"
#include "config/Settings.h"
#include "support/TempFolder.h"

namespace tablo::test {
namespace {

// Fixture folder: a.tx4 holds a song titled Alpha, B.TX3 the same song written by the second
// EcrirePartition call, and c.txp plain text. The host callbacks count stops and record the jump
// the window reports.
class BrowserWindow : public DialogDriver {
protected:
    BrowserWindow() {
        cPartition song;
        song.Informations.Title = "Alpha";
        const std::vector<std::uint8_t> v4 = EcrirePartition(song), v3 = EcrirePartition(song, 300);
        dossier.Ecrire("a.tx4", std::string(v4.begin(), v4.end()));
        dossier.Ecrire("B.TX3", std::string(v3.begin(), v3.end()));
        dossier.Ecrire("c.txp", "not a song at all");
        host.stop = [this] { ++stops; };
        host.setJump = [this](std::optional<int> j) { jump = j; };
        host.defaultFolder = dossier.Chemin();
    }
    // Removes the two Browser keys the Enter test writes, so they do not carry over into later
    // tests through the shared settings file.
    ~BrowserWindow() override {
        fichierReglages().Remove("Browser", "Directory");
        fichierReglages().Remove("Browser", "JumpAfter");
    }

    static QTreeView* List(TFBrowser& w) { return w.findChild<QTreeView*>("ListView1"); }
    static QString Cell(TFBrowser& w, int row, int column) {
        return List(w)->model()->index(row, column).data().toString();
    }
    static QStringList Names(TFBrowser& w) {
        QStringList names;
        for (int r = 0; r < List(w)->model()->rowCount(); ++r) names << Cell(w, r, 0);
        return names;
    }
    static QString Summary(TFBrowser& w, const char* name) { return w.findChild<QLabel*>(name)->text(); }
    // Starts the folder scan and waits up to five seconds for the worker to stop with all three
    // files listed; a timeout ends this helper with a fatal failure.
    void Open(TFBrowser& w) {
        w.listFolder(dossier.Chemin());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w.scanning() && List(w)->model()->rowCount() == 3; }, 5000));
    }

    DossierTemporaire dossier;
    SongDocument doc;
    BrowserHost host;
    int stops = 0;
    std::optional<int> jump;
};

TEST_F(BrowserWindow, ListsTheFolderSortsByTheHeaderAndFilters) {
    TFBrowser w(doc, host);
    Open(w);
    // The initial order ignores case: a, B, c.
    EXPECT_EQ(Names(w), (QStringList{"a.tx4", "B.TX3", "c.txp"}));
    EXPECT_TRUE(Cell(w, 0, 1).endsWith(" KB")) << Cell(w, 0, 1).toStdString();
    EXPECT_EQ(Cell(w, 0, 3).toStdString(), dossier.Chemin() + "/");
    EXPECT_EQ(w.statusText(0), "3 files");
    QHeaderView* header = List(w)->header();
    // A click five pixels into the name header reverses that order, so the list was already sorted
    // on the name column, ascending.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(0) + 5, 5));
    EXPECT_EQ(Names(w), (QStringList{"c.txp", "B.TX3", "a.tx4"}));
    // The filter b.t matches B.TX3 without regard to case, and the status count follows the
    // filtered rows.
    QTest::keyClicks(w.findChild<QLineEdit*>("Filter"), "b.t");
    EXPECT_EQ(Names(w), (QStringList{"B.TX3"}));
    EXPECT_EQ(w.statusText(0), "1 files");
}

TEST_F(BrowserWindow, SelectingOpensTheSongAndABrokenFileOnlySaysWhy) {
    TFBrowser w(doc, host);
    Open(w);
    List(w)->setCurrentIndex(List(w)->model()->index(0, 0));
    // Making a row current is enough to load its song into the document, with no Enter.
    EXPECT_EQ(doc.song().Informations.Title, "Alpha");
    EXPECT_EQ(Summary(w, "TitleLib"), "Alpha");
    EXPECT_EQ(Summary(w, "NbGBDLib"), "1 - 0 - 0");
    QTest::keyClick(List(w), Qt::Key_Down);  // B.TX3, version 3
    EXPECT_EQ(Summary(w, "NbBarLib"), "1");
    // The unreadable file is reported only in status field 1, and the summary labels are emptied.
    QTest::keyClick(List(w), Qt::Key_Down);  // c.txp, broken
    EXPECT_EQ(doc.song().Informations.Title, "Alpha") << "the song that was current stays";
    EXPECT_TRUE(Summary(w, "TitleLib").isEmpty());
    EXPECT_TRUE(w.statusText(1).contains("c.txp")) << w.statusText(1).toStdString();
    EXPECT_TRUE(boite.vus.empty()) << "no message box";
}

TEST_F(BrowserWindow, EnterClosesOnTheSelectedSongAndTheSettingsAreWritten) {
    TFBrowser w(doc, host);
    Open(w);
    // Index 2 reaches the host through setJump at once, before the window closes.
    w.findChild<QComboBox*>("JumpAfter")->setCurrentIndex(2);
    EXPECT_EQ(jump, std::optional<int>(2));
    List(w)->setCurrentIndex(List(w)->model()->index(1, 0));
    QTest::keyClick(List(w), Qt::Key_Return);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    const IniFile& ini = fichierReglages();
    EXPECT_EQ(ini.GetInt("Browser", "JumpAfter", 0), 2);
    EXPECT_EQ(ini.GetString("Browser", "Directory"), dossier.Chemin());
    // The window position is stored as five comma-separated fields.
    EXPECT_EQ(QString::fromStdString(ini.GetString("Window Position", "Browser")).split(',').size(), 5);
    // Row 1 is B.TX3, whose song is also titled Alpha.
    EXPECT_EQ(doc.song().Informations.Title, "Alpha");
}

}  // namespace
}  // namespace tablo::test
