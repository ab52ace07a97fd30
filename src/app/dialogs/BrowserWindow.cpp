/*
 * A song browser dialog: a folder tree, a sortable and filterable file list with a summary of the
 * selected song, a two-pane status bar, and buttons to scan subfolders, play the selection and
 * choose a jump. Listing runs in a ScanEnArrierePlan whose notices come back through Relay. Each
 * scan gets a new generation number and notices tagged with an older one are ignored, so changing
 * folder never mixes two lists. BrowserListModel exposes the shared BrowserList to the view; every
 * list change goes through change() or appendRows so the view stays in step. browser_ selects,
 * reads and plays rows and calls back showRow and showSummary. Window place, column widths, jump
 * and folder are read from the settings file at opening and written back in done().
 */
#include "app/dialogs/BrowserWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <sstream>

#include "app/dialogs/FormDialog.h"
#include "app/document/SongDocument.h"
#include "app/window/ParentOwned.h"
#include "config/IniFile.h"
#include "config/Language.h"
#include "config/Settings.h"

namespace tablo {

namespace {

// Text block for dialogText.
constexpr const char* kBloc = "DLG_BROWSE_000";
// Section of the settings file for every browser entry.
constexpr const char* kSection = "Browser";
// The date column is wider than the 90 pixels of old: a date with its time takes that much.
constexpr int kDefaultWidths[4] = {200, 60, 150, 300};
// The summary shows at most this many characters of a text.
constexpr int kSummaryLength = 50;

// A layout that the layout it is added to takes over at once.
template <class L>
L* NestedLayout() {
    return std::make_unique<L>().release();
}

// The dialog text for a slot, or the fallback.
QString Slot(int slot, const char* fallback) { return dialogText(kBloc, slot, fallback); }
QString Utf8(const std::string& s) { return QString::fromStdString(s); }

// Seven entries at slots 15 to 21; the chosen index goes to host_.setJump.
const char* const kJumpTexts[7] = {"No jump",           "Jump after 1 bar",   "Jump after 2 bars", "Jump after 5 bars",
                                   "Jump after 10 bars", "Jump after 25 bars", "Jump after the score"};

}  // namespace

// ---------------------------------------------------------------- the list model

BrowserListModel::BrowserListModel(BrowserList& list, QObject* parent)
    : QAbstractTableModel(parent), list_(list), unit_(Utf8(Translate("Browse-UniteKo"))) {}

int BrowserListModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows.
    return parent.isValid() ? 0 : static_cast<int>(list_.size());
}

int BrowserListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 4; }

QVariant BrowserListModel::data(const QModelIndex& index, int role) const {
    // A row past the list's end gives an empty value.
    if (!index.isValid() || static_cast<size_t>(index.row()) >= list_.size()) return {};
    const cLigneList& row = list_.row(static_cast<size_t>(index.row()));
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case ColonneNom: return Utf8(row.Nom);
        case ColonneTaille: return Utf8(TexteTaille(row.Taille, unit_.toStdString()));
        case ColonneDate:
            // Date is in seconds since the epoch, turned into milliseconds and shown in the system
            // locale's short format.
            return QLocale::system().toString(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(row.Date * 1000)),
                                              QLocale::ShortFormat);
        case ColonneDossier: return Utf8(row.Dossier);
        }
        return {};
    case Qt::TextAlignmentRole:
        // Only the size column is right-aligned.
        return index.column() == ColonneTaille ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    case Qt::ToolTipRole:
        if (row.Titre.empty() && row.Auteur.empty()) return {};
        // "Title - Author", or the title alone when there is no author; no tooltip when both are
        // empty.
        return Utf8(row.Titre) + (row.Auteur.empty() ? QString() : " - " + Utf8(row.Auteur));
    case Qt::ForegroundRole:
        // A file that does not read as a song stays listed, greyed.
        if (!row.Lisible) return QApplication::palette().color(QPalette::Disabled, QPalette::Text);
        return {};
    default: return {};
    }
}

QVariant BrowserListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* const kDefaults[4] = {"Name", "Size", "Modified", "Directory"};
    // Header slots 2 to 5, one per column.
    return section >= 0 && section < 4 ? Slot(2 + section, kDefaults[section]) : QVariant();
}

void BrowserListModel::appendRows(std::vector<cLigneList> rows) {
    // Only appended rows that pass the current filter become visible: 10 rows of which 3 match
    // give an insertion of 3 rows starting at the current size.
    const auto shown = static_cast<int>(std::count_if(
        rows.begin(), rows.end(), [&](const cLigneList& r) { return CorrespondAuFiltre(r, list_.filter()); }));
    // No visible row is added, so the list grows without telling the view.
    if (shown == 0) {
        list_.append(std::move(rows));
        return;
    }
    const int first = static_cast<int>(list_.size());
    beginInsertRows({}, first, first + shown - 1);
    list_.append(std::move(rows));
    endInsertRows();
}

void BrowserListModel::change(const std::function<void()>& edit) {
    // Every edit is wrapped in a reset, so the view reads everything again after a sort, a filter
    // or a clear.
    beginResetModel();
    edit();
    endResetModel();
}

// ---------------------------------------------------------------- the scan's notices

// Carries the worker thread's notices to the window's thread, tagged with the scan they belong
// to; the window drops those of a scan it has replaced. Qt drops them all once the window is gone.
class TFBrowser::Relay : public SortieScan {
public:
    // Each relay is bound to one window and one scan generation.
    Relay(TFBrowser& window, int generation) : window_(&window), generation_(generation) {}
    void Dossier(const std::string& folder) override {
        // The folder is copied into the notice, which runs later on the window's thread.
        post([folder](TFBrowser& w, int g) { w.onFolder(g, folder); });
    }
    void Lignes(std::vector<cLigneList> rows) override {
        // The rows move into the notice, not copied.
        post([rows = std::move(rows)](TFBrowser& w, int g) mutable { w.onRows(g, std::move(rows)); });
    }
    // The end notice does not pass on the flag it is given.
    void Fin(bool) override {
        post([](TFBrowser& w, int g) { w.onEnd(g); });
    }

private:
    template <typename F>
    void post(F f) {
        TFBrowser* w = window_;
        const int g = generation_;
        // The window serves as the context object, so the functor runs in its thread's event loop;
        // the handler then compares the generation.
        QMetaObject::invokeMethod(w, [w, g, f = std::move(f)]() mutable { f(*w, g); }, Qt::QueuedConnection);
    }
    TFBrowser* window_;
    int generation_;
};

// ---------------------------------------------------------------- the window

TFBrowser::TFBrowser(SongDocument& doc, BrowserHost host, QWidget* parent)
    : QDialog(parent),
      doc_(doc),
      host_(std::move(host)),
      browser_(doc, list_,
               BrowserHooks{host_.play, host_.stop, [this](size_t row) { showRow(row); }, [this] { showSummary(); }}) {
    // Widgets come first, then texts, position and settings; readSettings ends by listing a
    // folder, so everything else must exist by then.
    setObjectName("TFBrowser");
    buildWidgets();
    applyTexts();
    restorePosition();
    readSettings();
}

// The scan is released first, as in done().
TFBrowser::~TFBrowser() { scan_.reset(); }

void TFBrowser::buildWidgets() {
    auto* outer = ParentOwned<QVBoxLayout>(this);
    outer->setContentsMargins(6, 6, 6, 0);
    splitter_ = ParentOwned<QSplitter>(this);
    outer->addWidget(splitter_, 1);

    folders_ = ParentOwned<QFileSystemModel>(this);
    // Folders and drives only, without "." and "..".
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    folders_->setRootPath("/");
    tree_ = ParentOwned<QTreeView>(splitter_);
    tree_->setObjectName("SystemTreeView1");
    tree_->setModel(folders_);
    // Only the name column stays visible.
    for (int c = 1; c < folders_->columnCount(); ++c) tree_->hideColumn(c);
    tree_->setHeaderHidden(true);
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { onTreeChanged(); });
    // The tree fills in the background: the chosen folder is brought into view once it is there.
    connect(folders_, &QFileSystemModel::directoryLoaded, this, [this](const QString& path) {
        const QModelIndex current = tree_->currentIndex();
        // Only when the folder just loaded is the parent of the current item.
        if (current.isValid() && path == folders_->filePath(current.parent()))
            tree_->scrollTo(current, QAbstractItemView::PositionAtCenter);
    });

    auto* right = ParentOwned<QWidget>(splitter_);
    auto* column = ParentOwned<QVBoxLayout>(right);
    column->setContentsMargins(0, 0, 0, 0);
    auto* filterRow = NestedLayout<QHBoxLayout>();
    filterCaption_ = ParentOwned<QLabel>(right);
    filter_ = ParentOwned<QLineEdit>(right);
    filter_->setObjectName("Filter");
    filter_->setClearButtonEnabled(true);
    filterCaption_->setBuddy(filter_);
    filterRow->addWidget(filterCaption_);
    filterRow->addWidget(filter_, 1);
    column->addLayout(filterRow);
    // The list is refiltered on every keystroke.
    connect(filter_, &QLineEdit::textChanged, this, &TFBrowser::onFilterChanged);

    model_ = ParentOwned<BrowserListModel>(this, list_);
    listView_ = ParentOwned<QTreeView>(right);
    listView_->setObjectName("ListView1");
    listView_->setModel(model_);
    listView_->setRootIsDecorated(false);
    listView_->setUniformRowHeights(true);
    listView_->setSelectionMode(QAbstractItemView::SingleSelection);
    listView_->header()->setSectionsClickable(true);
    listView_->header()->setSortIndicatorShown(true);
    listView_->header()->setStretchLastSection(true);
    // The filter turns Enter in the list into closing the browser.
    listView_->installEventFilter(this);
    connect(listView_->header(), &QHeaderView::sectionClicked, this, &TFBrowser::onHeaderClicked);
    connect(listView_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // showRow and refreshSelection set movingSelection_ while they move the current
                // row by code, so the row is not read again.
                if (!movingSelection_ && current.isValid()) onRowChanged(current.row());
            });
    column->addWidget(listView_, 1);

    auto* grid = NestedLayout<QGridLayout>();
    // Five summary rows: caption in column 0, value in column 1.
    for (size_t i = 0; i < summary_.size(); ++i) {
        summaryCaptions_[i] = ParentOwned<QLabel>(right);
        summary_[i] = ParentOwned<QLabel>(right);
        summary_[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(summaryCaptions_[i], static_cast<int>(i), 0);
        grid->addWidget(summary_[i], static_cast<int>(i), 1);
    }
    summary_[0]->setObjectName("TitleLib");
    summary_[1]->setObjectName("AuthorLib");
    summary_[2]->setObjectName("NoteLib");
    summary_[3]->setObjectName("NbBarLib");
    summary_[4]->setObjectName("NbGBDLib");
    // Only the note may wrap over several lines.
    summary_[2]->setWordWrap(true);
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);
    splitter_->setStretchFactor(1, 1);

    auto* tools = NestedLayout<QHBoxLayout>();
    close_ = ParentOwned<QPushButton>(this);
    close_->setObjectName("BT_Fermer");
    scanButton_ = ParentOwned<QPushButton>(this);
    scanButton_->setObjectName("BT_ScannerSousRep");
    scanButton_->setCheckable(true);
    listen_ = ParentOwned<QPushButton>(this);
    listen_->setObjectName("Ecouter");
    listen_->setCheckable(true);
    listen_->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    jump_ = ParentOwned<QComboBox>(this);
    jump_->setObjectName("JumpAfter");
    // None of them takes Enter by focus.
    for (QPushButton* b : {close_, scanButton_, listen_}) b->setAutoDefault(false);
    tools->addWidget(close_);
    tools->addWidget(scanButton_);
    tools->addStretch(1);
    tools->addWidget(listen_);
    tools->addWidget(jump_);
    outer->addLayout(tools);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    connect(scanButton_, &QPushButton::toggled, this, &TFBrowser::onScanToggled);
    connect(listen_, &QPushButton::toggled, this, [this](bool on) { browser_.setListening(on); });
    connect(jump_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // setJump is optional; without it the jump choice does nothing.
        if (host_.setJump) host_.setJump(index);
    });

    auto* status = NestedLayout<QHBoxLayout>();
    status->setContentsMargins(0, 2, 0, 4);
    // Pane 0 shows the file count, pane 1 the status messages.
    for (QLabel*& pane : panes_) {
        pane = ParentOwned<QLabel>(this);
        pane->setFrameShape(QFrame::StyledPanel);
        pane->setFrameShadow(QFrame::Sunken);
    }
    panes_[0]->setMinimumWidth(120);
    // Plain text, so folder names and messages are never read as markup.
    panes_[1]->setTextFormat(Qt::PlainText);
    status->addWidget(panes_[0]);
    status->addWidget(panes_[1], 1);
    outer->addLayout(status);
}

void TFBrowser::applyTexts() {
    setWindowTitle(Slot(1, "Browser"));
    filterCaption_->setText(Slot(26, "Filter:"));
    const char* const captions[5] = {"Title :", "Author :", "Note :", "Bars :", "G/B/D :"};
    // Caption slots 6 to 10.
    for (int i = 0; i < 5; ++i) summaryCaptions_[static_cast<size_t>(i)]->setText(Slot(6 + i, captions[i]));
    close_->setText(Slot(11, "Close"));
    scanButton_->setText(Slot(12, "Scan Subdirectories"));
    scanButton_->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    listen_->setText(Slot(14, "Play the Selected File"));
    jump_->clear();
    for (int i = 0; i < 7; ++i) jump_->addItem(Slot(15 + i, kJumpTexts[i]));
}

void TFBrowser::restorePosition() {
    // The default size stands when nothing usable is saved.
    resize(900, 600);
    const std::string saved = fichierReglages().GetString("Window Position", kSection);
    std::vector<int> v;
    std::stringstream in(saved);
    // The saved form is "x,y,width,height,maximized"; any part that is not a number leaves the
    // default.
    for (std::string part; std::getline(in, part, ',');) {
        try {
            v.push_back(std::stoi(part));
        } catch (...) {
            return;  // a damaged entry leaves the default place
        }
    }
    // Fewer than four values, or a size below 200 by 150, leaves the default.
    if (v.size() < 4 || v[2] < 200 || v[3] < 150) return;
    // The window comes back where it was, but never out of the screen's reach.
    const QRect screenArea = screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 800);
    // The size is capped to the screen; a window fully off the screen moves to its top-left: saved
    // at x 3000 on a 1920-wide area, an 800 by 600 window lands at the area's corner with its size
    // kept.
    QRect r(v[0], v[1], std::min(v[2], screenArea.width()), std::min(v[3], screenArea.height()));
    if (!screenArea.intersects(r)) r.moveTopLeft(screenArea.topLeft());
    setGeometry(r);
    // A fifth value of 1 maximizes over the restored normal geometry.
    if (v.size() >= 5 && v[4] == 1) setWindowState(windowState() | Qt::WindowMaximized);
}

void TFBrowser::readSettings() {
    const IniFile& ini = fichierReglages();
    const char* const keys[4] = {"WC1", "WC2", "WC3", "WC4"};
    for (int c = 0; c < 4; ++c)
        listView_->setColumnWidth(c, std::clamp(ini.GetInt(kSection, keys[c], kDefaultWidths[c]), 20, 2000));
    // The jump index is kept within 0..6 and given to the host at once.
    jump_->setCurrentIndex(std::clamp(ini.GetInt(kSection, "JumpAfter", 0), 0, 6));
    if (host_.setJump) host_.setJump(jump_->currentIndex());
    std::string folder = ini.GetString(kSection, "Directory", host_.defaultFolder);
    // A missing or empty saved folder falls back to the host's default folder.
    if (folder.empty() || !QDir(Utf8(folder)).exists()) folder = host_.defaultFolder;
    listView_->header()->setSortIndicator(ColonneNom, Qt::AscendingOrder);
    splitter_->setSizes({220, 680});
    // Last, since selecting the folder starts the first scan.
    listFolder(folder);
}

void TFBrowser::writeSettings() {
    IniFile& ini = fichierReglages();
    const char* const keys[4] = {"WC1", "WC2", "WC3", "WC4"};
    for (int c = 0; c < 4; ++c) ini.SetInt(kSection, keys[c], listView_->columnWidth(c));
    ini.SetInt(kSection, "JumpAfter", jump_->currentIndex());
    const std::string folder = treeFolder();
    if (!folder.empty()) ini.SetString(kSection, "Directory", folder);
    // When maximized, the normal geometry is saved so the window returns to its unmaximized size.
    const QRect g = isMaximized() ? normalGeometry() : geometry();
    // Written in the same "x,y,width,height,flag" form restorePosition reads.
    ini.SetString("Window Position", kSection,
                  std::to_string(g.x()) + "," + std::to_string(g.y()) + "," + std::to_string(g.width()) + "," +
                      std::to_string(g.height()) + "," + (isMaximized() ? "1" : "0"));
}

void TFBrowser::done(int result) {
    // The scan is stopped and released before saving and closing.
    stopScan();
    scan_.reset();
    // Playback is stopped only when Listen is on and the host gives a stop function.
    if (listen_->isChecked() && host_.stop) host_.stop();
    writeSettings();
    QDialog::done(result);
}

bool TFBrowser::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the list closes the browser on the selected song.
    if (watched == listView_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // accept leads to done, which saves the settings.
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

std::string TFBrowser::treeFolder() const {
    const QModelIndex i = tree_->currentIndex();
    // Empty when no folder is chosen in the tree.
    return i.isValid() ? folders_->filePath(i).toStdString() : std::string();
}

void TFBrowser::listFolder(const std::string& folder) {
    const QModelIndex i = folders_->index(Utf8(folder));
    // When the folder is already current or the tree has no item for it, it is scanned directly.
    if (i.isValid() && i != tree_->currentIndex()) {
        tree_->setCurrentIndex(i);  // lists it through onTreeChanged
        tree_->scrollTo(i);
    } else {
        startScan(folder, false);
    }
}

// ---------------------------------------------------------------- scanning

void TFBrowser::startScan(const std::string& folder, bool subfolders) {
    // The running scan is stopped and released, and the generation bumped, so its notices still
    // queued are dropped.
    stopScan();
    scan_.reset();
    ++generation_;
    subfolders_ = subfolders;
    // The list is emptied inside a model reset.
    model_->change([this] { list_.clear(); });
    browser_.clearSelection();
    browser_.clearSummary();
    showSummary();
    panes_[1]->setText(Slot(23, "Scanning") + " " + Utf8(folder));
    // The old scan was released before relay_ is replaced, since each scan is given its relay by
    // reference.
    relay_ = std::make_unique<Relay>(*this, generation_);
    OptionsScan options;
    options.sousDossiers = subfolders;
    scan_ = std::make_unique<ScanEnArrierePlan>(folder, options, *relay_);
    // A subfolder scan turns the button into a Stop button; onEnd turns it back.
    if (subfolders) {
        scanButton_->setText(Slot(13, "Stop the scan"));
        scanButton_->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
    }
}

void TFBrowser::stopScan() {
    // Only asks the scan to stop; its queued notices still arrive and pass the generation check.
    if (scan_) scan_->Arreter();
}

void TFBrowser::onRows(int generation, std::vector<cLigneList> rows) {
    // Rows from a replaced scan are dropped.
    if (generation != generation_) return;
    model_->appendRows(std::move(rows));
    showCount();
}

void TFBrowser::onFolder(int generation, const std::string& folder) {
    if (generation != generation_) return;
    panes_[1]->setText(Slot(23, "Scanning") + " " + Utf8(folder));
}

void TFBrowser::onEnd(int generation) {
    if (generation != generation_) return;
    // The finished scan is released; the selected path is kept, the list sorted, and the selection
    // found again by path.
    scan_.reset();
    const std::string selected = browser_.selected() ? list_.row(*browser_.selected()).Chemin() : std::string();
    model_->change([this] { list_.sort(); });
    refreshSelection(selected);
    showCount();
    panes_[1]->clear();
    // The blocker keeps unchecking the button from calling onScanToggled.
    const QSignalBlocker quiet(scanButton_);
    scanButton_->setChecked(false);
    scanButton_->setText(Slot(12, "Scan Subdirectories"));
    scanButton_->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
}

void TFBrowser::onScanToggled(bool on) {
    if (!on) {
        // Stops at once: the worker ends before its next file, and its end notice resets the button.
        stopScan();
        panes_[1]->clear();
        return;
    }
    const std::string folder = treeFolder();
    // No folder chosen: the button is unchecked silently.
    if (folder.empty()) {
        const QSignalBlocker quiet(scanButton_);
        scanButton_->setChecked(false);
        return;
    }
    startScan(folder, true);
}

void TFBrowser::onTreeChanged() {
    const std::string folder = treeFolder();
    if (folder.empty()) return;
    {
        // A subfolder scan's checked state is cleared without a signal; startScan stops the scan
        // itself.
        const QSignalBlocker quiet(scanButton_);
        scanButton_->setChecked(false);
    }
    startScan(folder, false);
}

// ---------------------------------------------------------------- the list

void TFBrowser::onRowChanged(int row) {
    // The wait cursor and the repainted message show while browser_.select reads the file, which
    // blocks this thread.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    panes_[1]->setText(Slot(24, "Reading the file..."));
    panes_[1]->repaint();
    browser_.select(static_cast<size_t>(row));
    QApplication::restoreOverrideCursor();
}

void TFBrowser::showRow(size_t row) {
    const QModelIndex i = model_->index(static_cast<int>(row), 0);
    // The flag keeps the current-row signal from selecting the row a second time.
    movingSelection_ = true;
    listView_->setCurrentIndex(i);
    listView_->scrollTo(i);
    movingSelection_ = false;
}

void TFBrowser::onHeaderClicked(int column) {
    // The path is taken before the sort, since row numbers change.
    const std::string selected = browser_.selected() ? list_.row(*browser_.selected()).Chemin() : std::string();
    model_->change([&] { list_.clickHeader(column); });
    // The indicator follows the list's own order.
    listView_->header()->setSortIndicator(column, list_.ascending() ? Qt::AscendingOrder : Qt::DescendingOrder);
    refreshSelection(selected);
}

void TFBrowser::onFilterChanged(const QString& text) {
    const std::string selected = browser_.selected() ? list_.row(*browser_.selected()).Chemin() : std::string();
    model_->change([&] { list_.setFilter(text.toStdString()); });
    refreshSelection(selected);
    showCount();
}

// The selected song keeps its selection through a sort or a filter, without being opened again.
void TFBrowser::refreshSelection(const std::string& path) {
    // browser_ finds the path's new row, if it still shows.
    browser_.followSelection(path);
    movingSelection_ = true;
    if (browser_.selected()) {
        const QModelIndex i = model_->index(static_cast<int>(*browser_.selected()), 0);
        listView_->setCurrentIndex(i);
        listView_->scrollTo(i);
    } else {
        // The selected song is filtered out or none was selected: no current row.
        listView_->setCurrentIndex({});
    }
    movingSelection_ = false;
}

void TFBrowser::showSummary() {
    // The reader's message of a row that could not be opened, else nothing; on one line, so the
    // status bar keeps its height.
    panes_[1]->setText(Utf8(browser_.message()).simplified());
    // Texts are cut to 50 characters.
    const auto cut = [](const std::string& s) { return Utf8(s).left(kSummaryLength); };
    const std::optional<ResumeChanson>& s = browser_.summary();
    if (!s) {
        // Without a summary every value label is emptied.
        for (QLabel* l : summary_) l->clear();
        return;
    }
    summary_[0]->setText(cut(s->Titre));
    summary_[1]->setText(cut(s->Auteur));
    summary_[2]->setText(cut(s->Note));
    summary_[3]->setText(QString::number(s->NbMesures));
    // Counts of guitar, bass and drum tracks, as "g - b - d".
    summary_[4]->setText(QString("%1 - %2 - %3").arg(s->Guitares).arg(s->Basses).arg(s->Batteries));
}

void TFBrowser::showCount() {
    // The count the view shows as rows.
    panes_[0]->setText(QString::number(list_.size()) + " " + Slot(22, "files"));
}

QString TFBrowser::statusText(int pane) const {
    // Only panes 0 and 1 exist; any other value gives an empty string.
    return pane >= 0 && pane < 2 ? panes_[static_cast<size_t>(pane)]->text() : QString();
}

}  // namespace tablo
