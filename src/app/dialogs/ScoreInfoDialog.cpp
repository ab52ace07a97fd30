/*
 * The score information dialog, with three tabs: the song's text fields, lyrics lines edited live
 * through ParolesEnDirect, and the defaults for new scores. The constructor fills the fields from
 * the given cInformations. Valeurs and Defauts read them back on request, converting between
 * code-page strings and Qt's Unicode. Lyric edits go to paroles_ as they are typed. They are
 * applied to the score when a syllable ends or when the page or line tab changes.
 */
#include "app/dialogs/ScoreInfoDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/dialogs/FormDialog.h"
#include "app/window/ParentOwned.h"
#include "config/Language.h"
#include "model/Limits.h"
#include "model/Text.h"
#include "model/edit/ScoreInfo.h"

namespace tablo {

namespace {

constexpr const char* kBlock = "DLG300_SCORE_INFO_000";
constexpr const char* kBlock400 = "DLG400_SCORE_INFO_000";

// Song texts are code-page bytes with "\r\n" line breaks; the widgets hold Unicode and "\n".
QString fromSong(const std::string& text) {
    // For example, song text "a\r\nb" shows in a widget as "a\nb"; toSong below restores the
    // "\r\n".
    return QString::fromStdString(Cp1252VersUtf8(text)).replace("\r\n", "\n");
}
std::string toSong(const QString& text) {
    QString t = text;
    return Utf8VersCp1252(t.replace("\n", "\r\n").toStdString());
}

// Each vector entry becomes one line of the memo.
QString joinLines(const std::vector<std::string>& lines) {
    QStringList l;
    for (const std::string& s : lines) l << QString::fromStdString(Cp1252VersUtf8(s));
    return l.join('\n');
}
std::vector<std::string> splitLines(const QString& text) {
    std::vector<std::string> lines;
    // Empty text gives no lines rather than one empty line, so an empty Notice comes back empty.
    if (text.isEmpty()) return lines;
    for (const QString& l : text.split('\n')) lines.push_back(Utf8VersCp1252(l.toStdString()));
    return lines;
}

QLineEdit* lineField(QWidget* parent, const char* name, const std::string& value) {
    auto* edit = ParentOwned<QLineEdit>(parent, QString::fromStdString(Cp1252VersUtf8(value)));
    edit->setObjectName(name);
    // Every info field is capped at CapaciteInfo characters.
    edit->setMaxLength(CapaciteInfo);
    return edit;
}

QPlainTextEdit* memo(QWidget* parent, const char* name, const QString& text, int lines) {
    auto* m = ParentOwned<QPlainTextEdit>(parent, text);
    m->setObjectName(name);
    m->setTabChangesFocus(true);
    // Tall enough for the given number of lines plus 12 pixels.
    m->setMinimumHeight(m->fontMetrics().lineSpacing() * lines + 12);
    return m;
}

// The notice and the triplet feel, on the song's page and on the defaults page (`suffix` names
// the latter's fields).
void addNoticeRows(QWidget* page, QFormLayout& form, const cInformations& i, const QString& suffix, QPlainTextEdit*& notice,
                   QCheckBox*& triplet) {
    notice = memo(page, "", joinLines(i.Notice), 4);
    // Gives "Notice" on the song page and "Notice_Def" on the defaults page.
    notice->setObjectName("Notice" + suffix);
    form.addRow(dialogText(kBlock, 11, "Notice:"), notice);
    triplet = ParentOwned<QCheckBox>(page, dialogText(kBlock, 12, "Triplet Feel"));
    triplet->setObjectName("TripletFeel" + suffix);
    triplet->setChecked(i.TripletFeel);
    // The empty label places the checkbox in the field column.
    form.addRow(QString(), triplet);
}

}  // namespace

TFPartitionProprietes::TFPartitionProprietes(const cInformations& actuelle, const cInformations& defauts,
                                             ParolesEnDirect& paroles, QWidget* parent)
    : QDialog(parent), paroles_(paroles), actuelle_(actuelle) {
    setWindowTitle(dialogText(kBlock, 1, "Score Information"));
    auto column = std::make_unique<QVBoxLayout>();
    pages_ = ParentOwned<QTabWidget>(this);
    pages_->setObjectName("Pages");
    // The lyrics page is at index 1, which the currentChanged handler below depends on.
    pages_->addTab(PageInformations(actuelle), dialogText(kBlock, 2, "Score Information"));
    pages_->addTab(PageParoles(), dialogText(kBlock, 13, "Lyrics"));
    pages_->addTab(PageDefauts(defauts), dialogText(kBlock400, 2, "Default Information"));
    column->addWidget(pages_);

    auto* buttons = ParentOwned<QDialogButtonBox>(this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName("BT_OK");
    ok->setText(dialogText("DLG_000", 1, "&OK"));
    ok->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("BT_Cancel");
    buttons->button(QDialogButtonBox::Cancel)->setText(dialogText("DLG_000", 2, "&Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
    setLayout(column.release());

    // Connected once every field holds its value, so that filling them applies nothing.
    connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
        paroles_.Appliquer();
        if (page == 1) paroles_.EntrerPage();
    });
    // lignes_ already exists here because PageParoles ran while the tabs were added.
    connect(lignes_, &QTabWidget::currentChanged, this, [this] { paroles_.Appliquer(); });
    // textes_[0] is the Title field.
    textes_[0]->setFocus();
    textes_[0]->selectAll();
}

QWidget* TFPartitionProprietes::PageInformations(const cInformations& i) {
    auto* page = ParentOwned<QWidget>(this);
    auto form = std::make_unique<QFormLayout>();
    // The three arrays are parallel and have one entry for each of the eight textes_, with label
    // slots 3 to 10.
    const std::string* values[] = {&i.Title, &i.SubTitle, &i.Artist, &i.Album, &i.Author, &i.Copyright, &i.Tab, &i.Instructions};
    const char* const names[] = {"Title", "SubTitle", "Artist", "Album", "Author", "Copyright", "Tab", "Instructions"};
    const char* const labels[] = {"Title:", "Subtitle:", "Artist:", "Album:", "Music by:", "Copyright:", "Tab by:", "Instructions:"};
    for (size_t k = 0; k < textes_.size(); ++k) {
        textes_[k] = lineField(page, names[k], *values[k]);
        textes_[k]->setMinimumWidth(textes_[k]->fontMetrics().horizontalAdvance('x') * 48);
        form->addRow(dialogText(kBlock, 3 + static_cast<int>(k), labels[k]), textes_[k]);
    }
    addNoticeRows(page, *form, i, "", notice_, triplet_);
    page->setLayout(form.release());
    return page;
}

QWidget* TFPartitionProprietes::PageParoles() {
    auto* page = ParentOwned<QWidget>(this);
    auto column = std::make_unique<QVBoxLayout>();
    auto form = std::make_unique<QFormLayout>();
    auto* track = ParentOwned<QComboBox>(page);
    track->setObjectName("Ed_TrackNumber");
    // With the blank first entry, index p stands for track p and index 0 for the blank.
    track->addItem(QString());
    for (int p = 1; p <= paroles_.NbPistes(); ++p) track->addItem(QString::number(p));
    track->setCurrentIndex(paroles_.Piste());
    form->addRow(dialogText(kBlock, 14, "Apply on Track:"), track);
    column->addLayout(form.release());

    lignes_ = ParentOwned<QTabWidget>(page);
    lignes_->setObjectName("Lignes");
    for (int k = 1; k <= NbLignesParoles; ++k)
        lignes_->addTab(PageLigne(k), Remplacer(dialogText(kBlock, 21, "Line %s").toStdString(), std::to_string(k)).c_str());
    column->addWidget(lignes_, 1);
    auto* note = ParentOwned<QLabel>(page, dialogText(kBlock, 17, "If you modify the score after entering the lyrics, go back here and click OK."));
    note->setWordWrap(true);
    column->addWidget(note);
    page->setLayout(column.release());

    connect(track, &QComboBox::currentIndexChanged, this, [this](int index) { paroles_.ChoisirPiste(index); });
    return page;
}

QWidget* TFPartitionProprietes::PageLigne(int ligne) {
    auto* page = ParentOwned<QWidget>(this);
    auto column = std::make_unique<QVBoxLayout>();
    auto top = std::make_unique<QHBoxLayout>();
    auto* start = ParentOwned<QComboBox>(page);
    start->setObjectName(QString("Start%1").arg(ligne));
    for (int m = 1; m <= paroles_.NbMesures(); ++m) start->addItem(QString::number(m));
    // Debut is 1-based while combo indices are 0-based: bar 3 is index 2, and the handler below
    // adds 1 back.
    start->setCurrentIndex(paroles_.Debut(ligne) - 1);
    top->addWidget(ParentOwned<QLabel>(page, dialogText(kBlock, 15, "Start from Bar:")));
    top->addWidget(start);
    top->addStretch(1);
    QPlainTextEdit* text = memo(page, "", fromSong(paroles_.Texte(ligne)), 8);
    text->setObjectName(QString("Lyrics%1").arg(ligne));
    // The filter sees each key press before the editor inserts it, so finSyllabe_ is already set
    // when textChanged fires.
    text->installEventFilter(this);
    lyrics_[static_cast<size_t>(ligne - 1)] = text;
    const char* const names[] = {"Couper", "Copier", "Coller"};
    const char* const captions[] = {"Cut", "Copy", "Paste"};
    for (int b = 0; b < 3; ++b) {
        auto* button = ParentOwned<QPushButton>(page, dialogText(kBlock, 18 + b, captions[b]));
        button->setObjectName(QString("%1%2").arg(names[b]).arg(ligne));
        button->setAutoDefault(false);
        top->addWidget(button);
        connect(button, &QPushButton::clicked, text, [text, b] {
            if (b == 0) text->cut();
            else if (b == 1) text->copy();
            else text->paste();
        });
    }
    column->addLayout(top.release());
    column->addWidget(text, 1);
    auto* hint = ParentOwned<QLabel>(page, dialogText(kBlock, 16, "A blank or a hyphen ends a syllable; [text in brackets] is not sung."));
    hint->setWordWrap(true);
    column->addWidget(hint);
    page->setLayout(column.release());

    connect(start, &QComboBox::currentIndexChanged, this, [this, ligne](int index) { paroles_.ChangerDebut(ligne, index + 1); });
    connect(text, &QPlainTextEdit::textChanged, this, [this, ligne] { LigneModifiee(ligne); });
    return page;
}

QWidget* TFPartitionProprietes::PageDefauts(const cInformations& d) {
    auto* page = ParentOwned<QWidget>(this);
    auto column = std::make_unique<QVBoxLayout>();
    auto* why = ParentOwned<QLabel>(page, dialogText(kBlock400, 3, "Enter here the information a new score gets by default."));
    why->setWordWrap(true);
    column->addWidget(why);
    auto form = std::make_unique<QFormLayout>();
    const std::string* values[] = {&d.Artist, &d.Album, &d.Author, &d.Copyright, &d.Tab, &d.Instructions};
    const char* const names[] = {"Artist_Def", "Album_Def", "Author_Def", "Copyright_Def", "Tab_Def", "Instructions_Def"};
    const char* const labels[] = {"Artist:", "Album:", "Music by:", "Copyright:", "Tab by:", "Instructions:"};
    // These reuse the song page's label slots for Artist to Instructions, which are 5 to 10 there
    // as well.
    const int textSlots[] = {5, 6, 7, 8, 9, 10};
    for (size_t k = 0; k < defauts_.size(); ++k) {
        defauts_[k] = lineField(page, names[k], *values[k]);
        form->addRow(dialogText(kBlock, textSlots[k], labels[k]), defauts_[k]);
    }
    addNoticeRows(page, *form, d, "_Def", noticeDefaut_, tripletDefaut_);
    column->addLayout(form.release());
    column->addStretch(1);
    page->setLayout(column.release());
    return page;
}

bool TFPartitionProprietes::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && qobject_cast<QPlainTextEdit*>(watched)) {
        // A syllable ends with a blank, a line break or a hyphen, whichever key typed it.
        const auto* key = static_cast<QKeyEvent*>(event);
        // Recomputed on every key press, so any other key clears it again.
        finSyllabe_ = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->text() == " " ||
                      key->text() == "-";
    }
    // Never consumes the event, so typing still reaches the editor.
    return QDialog::eventFilter(watched, event);
}

void TFPartitionProprietes::LigneModifiee(int ligne) {
    // Every change is stored, but it is applied only when a key ended a syllable. Typing "la "
    // applies it on the space, while a paste waits for the next tab change.
    paroles_.ChangerTexte(ligne, toSong(lyrics_[static_cast<size_t>(ligne - 1)]->toPlainText()));
    if (!finSyllabe_) return;
    finSyllabe_ = false;
    paroles_.Appliquer();
}

cInformations TFPartitionProprietes::Valeurs() const {
    // Starts from the current information so fields that have no widget here keep their values.
    cInformations i = actuelle_;
    std::string* values[] = {&i.Title, &i.SubTitle, &i.Artist, &i.Album, &i.Author, &i.Copyright, &i.Tab, &i.Instructions};
    for (size_t k = 0; k < textes_.size(); ++k) *values[k] = Utf8VersCp1252(textes_[k]->text().toStdString());
    i.Notice = splitLines(notice_->toPlainText());
    i.TripletFeel = triplet_->isChecked();
    return i;
}

cInformations TFPartitionProprietes::Defauts() const {
    // Title and SubTitle keep their default values because the defaults page has no fields for
    // them.
    cInformations d;
    std::string* values[] = {&d.Artist, &d.Album, &d.Author, &d.Copyright, &d.Tab, &d.Instructions};
    for (size_t k = 0; k < defauts_.size(); ++k) *values[k] = Utf8VersCp1252(defauts_[k]->text().toStdString());
    d.Notice = splitLines(noticeDefaut_->toPlainText());
    d.TripletFeel = tripletDefaut_->isChecked();
    return d;
}

}  // namespace tablo
