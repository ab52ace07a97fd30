/*
 * Shows a four-column list of percussion sounds, an electric-sounds check box and a drawn drum kit
 * with a numbered button on each piece. A single click on a list item plays its key through
 * host_.play. A double click, Enter, or a kit button passes the key to Entrer, which calls
 * SaisirPercussion inside a SongDocument::EditScope and then reports success through
 * host_.entered. piece_ carries the pressed kit button into that entry and is cleared after every
 * entry and every list click.
 */
#include "app/dialogs/PercussionAssistant.h"

#include <algorithm>

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/commands/NoteEntry.h"
#include "app/dialogs/FormDialog.h"
#include "app/document/SongDocument.h"
#include "app/window/ParentOwned.h"
#include "display/DrumKit.h"
#include "display/QtCanvas.h"
#include "sound/Percussion.h"

namespace tablo {

namespace {

constexpr const char* kBloc = "DLG400_ASS_PERCU_000";
// Rows per list column, rounded up so four columns hold every sound; for example, 47 sounds give
// (47 + 3) / 4 = 12 rows.
constexpr int kLignesParColonne = (kNbSonsPercussion + 3) / 4;

// The kit picture with its buttons on the pieces.
class ImageBatterie : public QWidget {
public:
    explicit ImageBatterie(QWidget* parent) : QWidget(parent) {
        setFixedSize(kLargeurBatterie, kHauteurBatterie);
        // Qt does not clear the background before paintEvent, so the kit drawing is expected to
        // cover the whole fixed-size area.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QtCanvas canvas(p);
        DessinerBatterie(canvas);
    }
};

}  // namespace

// Qt::Tool makes this a tool window over its parent; the document is held by reference and must
// outlive the widget.
TFBatterie::TFBatterie(SongDocument& doc, PercussionHost host, QWidget* parent)
    : QWidget(parent, Qt::Tool), doc_(doc), host_(std::move(host)) {
    setObjectName("TFBatterie");
    setWindowTitle(dialogText(kBloc, 1, "Percussion Assistant"));
    auto pile = std::make_unique<QVBoxLayout>();

    liste_ = ParentOwned<QListWidget>(this);
    liste_->setObjectName("Liste");
    // Four columns of sounds, read downwards.
    liste_->setFlow(QListView::TopToBottom);
    liste_->setWrapping(true);
    liste_->setResizeMode(QListView::Adjust);
    liste_->setUniformItemSizes(true);
    liste_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int k = kPremiereTouchePercussion; k < kPremiereTouchePercussion + kNbSonsPercussion; ++k)
        liste_->addItem(QString::fromStdString(EntreePercussion(k)));
    const int hauteurLigne = liste_->sizeHintForRow(0);
    // The sample label sets a floor on the column width, so a two-digit key with a long name still
    // fits when the first item is shorter; 8 pixels are added as padding.
    const int largeurColonne = std::max(liste_->sizeHintForColumn(0), fontMetrics().horizontalAdvance("99 - Acoustic Bass Drum")) + 8;
    liste_->setGridSize(QSize(largeurColonne, hauteurLigne));
    // Four columns plus 8 pixels wide and one column's rows plus 8 pixels tall, so every sound
    // shows without the hidden horizontal scroll bar.
    liste_->setMinimumSize(4 * largeurColonne + 8, kLignesParColonne * hauteurLigne + 8);
    liste_->installEventFilter(this);
    connect(liste_, &QListWidget::itemClicked, this, [this](QListWidgetItem*) {
        // A choice in the list is not a kit piece, so any piece left from a button is dropped
        // before playing.
        piece_ = 0;
        if (host_.play) host_.play(ToucheSelectionnee());
    });
    connect(liste_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) { Entrer(ToucheSelectionnee()); });
    pile->addWidget(liste_);

    elec_ = ParentOwned<QCheckBox>(this, dialogText(kBloc, 2, "Use Electric Sounds when exist"));
    elec_->setObjectName("CB_Elec");
    pile->addWidget(elec_);

    kit_ = ParentOwned<ImageBatterie>(this);
    const auto places = PlacesBoutonsBatterie();
    for (int i = 1; i <= kNbBoutonsBatterie; ++i) {
        auto* b = ParentOwned<QToolButton>(kit_);
        // Zero-padded names such as BT_07 use the same format that bouton() searches for.
        b->setObjectName(QString("BT_%1").arg(i, 2, 10, QChar('0')));
        b->setText(QString::number(i));
        // The tooltip always names the acoustic sound of the button, whatever the electric box
        // says.
        b->setToolTip(QString::fromStdString(std::string(NomPercussion(ToucheBoutonBatterie(i, false)))));
        b->setFocusPolicy(Qt::NoFocus);
        b->setStyleSheet("QToolButton { background: rgba(255, 255, 255, 190); border: 1px solid #202020;"
                         " border-radius: 9px; font-size: 8pt; font-weight: bold; }"
                         "QToolButton:hover { background: #ffe680; }");
        const Point c = places[static_cast<size_t>(i - 1)];
        // Each 18 by 18 button is centred on its place: 9 pixels left of and above the point.
        b->setGeometry(c.x - 9, c.y - 9, 18, 18);
        connect(b, &QToolButton::clicked, this, [this, i] { BoutonPresse(i); });
    }
    pile->addWidget(kit_, 0, Qt::AlignHCenter);
    // The widget takes ownership of the layout, so the unique_ptr gives it up here.
    setLayout(pile.release());
}

QToolButton* TFBatterie::bouton(int numero) const {
    return kit_->findChild<QToolButton*>(QString("BT_%1").arg(numero, 2, 10, QChar('0')));
}

int TFBatterie::ToucheSelectionnee() const {
    const int rang = liste_->currentRow();
    // Row 0 is kPremiereTouchePercussion; with no current row the result is 0, which Entrer
    // ignores.
    return rang >= 0 ? kPremiereTouchePercussion + rang : 0;
}

void TFBatterie::Entrer(int touche) {
    if (touche <= 0) return;
    bool fait = false;
    {
        // The inner braces end the edit scope before piece_ is cleared and before the host is
        // told, so the callback runs after the edit is closed.
        SongDocument::EditScope edit(doc_);
        fait = SaisirPercussion(doc_, touche, piece_);
    }
    piece_ = 0;
    if (fait && host_.entered) host_.entered();
}

void TFBatterie::BoutonPresse(int numero) {
    const int touche = ToucheBoutonBatterie(numero, elec_->isChecked());
    if (touche == 0) return;
    // Selecting the row keeps the list in step with the key the button just entered.
    liste_->setCurrentRow(touche - kPremiereTouchePercussion);
    piece_ = numero;
    Entrer(touche);
}

bool TFBatterie::eventFilter(QObject* watched, QEvent* event) {
    if (watched == liste_ && event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            Entrer(ToucheSelectionnee());
            // Returning true consumes Enter, so the list itself never acts on the key.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFBatterie::keyPressEvent(QKeyEvent* event) {
    // Escape goes through close() so that closeEvent runs and the host hears of it.
    if (event->key() == Qt::Key_Escape) close();
    else QWidget::keyPressEvent(event);
}

void TFBatterie::closeEvent(QCloseEvent* event) {
    // The main window hides it by its own rules (the command stays ticked); only the user closes it.
    if (host_.closed) host_.closed();
    QWidget::closeEvent(event);
}

}  // namespace tablo
