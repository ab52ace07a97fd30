#pragma once

#include <QAbstractTableModel>
#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/document/SongBrowser.h"

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QTreeView;

namespace tablo {

class SongDocument;

// The list's four columns over the browser's rows.
class BrowserListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    BrowserListModel(BrowserList& list, QObject* parent);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Rows found by the scan, added at the end of those shown.
    void appendRows(std::vector<cLigneList> rows);
    // Any other change of the list (cleared, sorted, filtered) goes through here.
    void change(const std::function<void()>& edit);

private:
    BrowserList& list_;
    QString unit_;  // "KB", "Ko"
};

// What the browser asks of the main window.
struct BrowserHost {
    std::function<void()> play;                        // the main play button
    std::function<void()> stop;                        // `Lecture_Stop`
    std::function<void(std::optional<int>)> setJump;   // the player's browser case
    std::string defaultFolder;                          // the program's folder
};

// `TFBrowser`, the song browser: a folder tree beside the list of the song files of the chosen
// folder (or of its whole tree), a filter, the summary of the selected song, and listening to
// the songs one after another. The folders are read on a worker thread that posts the rows in
// batches, so the window answers at once whatever the size of the collection.
class TFBrowser : public QDialog {
    Q_OBJECT
public:
    TFBrowser(SongDocument& doc, BrowserHost host, QWidget* parent = nullptr);
    ~TFBrowser() override;

    // The player's next-song notice.
    void ChansonSuivante() { browser_.nextSong(); }

    // For tests and the trial: the folder listed, the list, the status panes.
    void listFolder(const std::string& folder);
    const BrowserList& list() const { return list_; }
    bool scanning() const { return scan_ != nullptr; }
    QString statusText(int pane) const;

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Relay;

    void buildWidgets();
    void applyTexts();
    void restorePosition();
    void readSettings();
    void writeSettings();
    void startScan(const std::string& folder, bool subfolders);
    void stopScan();
    void onRows(int generation, std::vector<cLigneList> rows);
    void onFolder(int generation, const std::string& folder);
    void onEnd(int generation);
    void onTreeChanged();
    void onRowChanged(int row);
    void onScanToggled(bool on);
    void onHeaderClicked(int column);
    void onFilterChanged(const QString& text);
    void showRow(size_t row);
    void refreshSelection(const std::string& path);
    void showSummary();
    void showCount();
    std::string treeFolder() const;

    SongDocument& doc_;
    BrowserHost host_;
    BrowserList list_;
    SongBrowser browser_;

    QSplitter* splitter_ = nullptr;        // Splitter1
    QTreeView* tree_ = nullptr;            // SystemTreeView1
    QFileSystemModel* folders_ = nullptr;
    QTreeView* listView_ = nullptr;        // ListView1
    BrowserListModel* model_ = nullptr;
    QLineEdit* filter_ = nullptr;
    std::array<QLabel*, 5> summary_{};     // TitleLib, AuthorLib, NoteLib, NbBarLib, NbGBDLib
    std::array<QLabel*, 5> summaryCaptions_{};
    QLabel* filterCaption_ = nullptr;
    QPushButton* close_ = nullptr;         // BT_Fermer
    QPushButton* scanButton_ = nullptr;    // BT_ScannerSousRep
    QPushButton* listen_ = nullptr;        // Ecouter
    QComboBox* jump_ = nullptr;            // JumpAfter
    std::array<QLabel*, 2> panes_{};       // StatusBar1

    std::unique_ptr<Relay> relay_;
    std::unique_ptr<ScanEnArrierePlan> scan_;  // destroyed (joined) before the relay
    int generation_ = 0;
    bool subfolders_ = false;
    bool movingSelection_ = false;  // the browser moves the list's selection itself
};

}  // namespace tablo
