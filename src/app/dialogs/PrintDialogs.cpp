/*
 * Builds the print dialog and the print preview over a song's page layout, along with helpers that
 * create a printer and read its paper size. Imprimer runs TFImprimer to choose a page range, then
 * ImprimerPages lays the song out for the printer's current paper and paints the pages through a
 * QPainter. The preview holds a PageLayout and a PageRenderer built by Relayout and paints one
 * page into a QImage in Rendre, which each navigation and zoom step calls after changing page_ or
 * zoom_. The preview's zoom carries over to later openings through gZoomApercu, set in done, and
 * its window geometry through the settings file. Held page keys scroll through a timer, and
 * dragging the page scrolls through an event filter on the image label.
 */
#include "app/dialogs/PrintDialogs.h"

#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/dialogs/FormDialog.h"
#include "app/formats/PageFiles.h"
#include "config/IniFile.h"
#include "config/Settings.h"
#include "display/Symbols.h"
#include "display/PageRenderer.h"
#include "display/QtCanvas.h"
#include "model/Text.h"

namespace tablo {

namespace {

// Text blocks for dialogText: each call passes a block, a number within it and a default text.
constexpr const char* kPrintBlock = "DLG_PRT_000";
constexpr const char* kPreviewBlock = "DLG_PRW_000";
constexpr const char* kCommonBlock = "DLG_000";

// The preview's zoom lives as long as the program: later openings keep the last one.
double gZoomApercu = 0;

// Together these give 2 pixels every 10 ms, about 200 pixels a second while a page key is held.
constexpr int kPasTouche = 2;       // pixels a held page key scrolls at each tick
constexpr int kIntervalleTouche = 10;  // ms between ticks

// For PDF output the label shows the dialog's "Print to File (PDF)" text followed by the output
// file path; otherwise it shows the system printer's name.
QString PrinterName(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return dialogText(kPrintBlock, 6, "Print to File (PDF)") + "  " + printer.outputFileName();
    return printer.printerName();
}

}  // namespace

// Reads the full page rectangle in millimetres; if either side is under 1 mm, PaperA4 is used so
// the layout never gets a zero-sized page.
PaperSize PaperOf(const QPrinter& printer) {
    const QRectF paper = printer.pageLayout().fullRect(QPageLayout::Millimeter);
    if (paper.width() < 1 || paper.height() < 1) return PaperA4;
    return {paper.width(), paper.height()};
}

// With no installed printer, output switches to a PDF written to pdfFile; otherwise the printer
// keeps the settings QPrinter gives it.
std::unique_ptr<QPrinter> MakePrinter(const std::string& pdfFile) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setFullPage(true);  // the page layout keeps its own margins
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(pdfFile));
    }
    return printer;
}

// ---------------------------------------------------------------------------------------------
// The print dialog

TFImprimer::TFImprimer(QPrinter& printer, QWidget* parent) : QDialog(parent), printer_(printer) {
    // Five-column grid: row 0 holds the printer label and setup button, rows 1 and 2 the
    // all-or-range choice, and row 3 the buttons spanning every column.
    setWindowTitle(dialogText(kPrintBlock, 1, "Print"));
    auto* grille = new QGridLayout(this);
    LabelImp = new QLabel(this);
    LabelImp->setObjectName("LabelImp");
    grille->addWidget(new QLabel(dialogText(kPrintBlock, 5, "Printer:"), this), 0, 0);
    grille->addWidget(LabelImp, 0, 1, 1, 3);
    BT_Configurer = new QPushButton(dialogText(kPrintBlock, 4, "&Setup..."), this);
    BT_Configurer->setObjectName("BT_Configurer");
    grille->addWidget(BT_Configurer, 0, 4);
    RB_Tout = new QRadioButton(dialogText(kPrintBlock, 2, "&All"), this);
    RB_Tout->setObjectName("RB_Tout");
    RB_Tout->setChecked(true);
    RB_Pages = new QRadioButton(dialogText(kPrintBlock, 3, "&Pages:"), this);
    RB_Pages->setObjectName("RB_Pages");
    ED_PageDeb = new QLineEdit(this);
    ED_PageDeb->setObjectName("ED_PageDeb");
    ED_PageFin = new QLineEdit(this);
    ED_PageFin->setObjectName("ED_PageFin");
    // textEdited fires only on user edits, so typing a page number checks the range button, but
    // setting the text from code does not.
    for (QLineEdit* e : {ED_PageDeb, ED_PageFin}) {
        e->setMaxLength(5);
        e->setFixedWidth(60);
        connect(e, &QLineEdit::textEdited, this, [this] { RB_Pages->setChecked(true); });
    }
    grille->addWidget(RB_Tout, 1, 0, 1, 2);
    grille->addWidget(RB_Pages, 2, 0);
    grille->addWidget(ED_PageDeb, 2, 1);
    grille->addWidget(new QLabel(dialogText(kPrintBlock, 7, "to"), this), 2, 2);
    grille->addWidget(ED_PageFin, 2, 3);
    auto* boutons = new QDialogButtonBox(this);
    // OK is the default button, so Enter accepts the dialog.
    boutons->addButton(dialogText(kCommonBlock, 1, "&OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    boutons->addButton(dialogText(kCommonBlock, 2, "&Cancel"), QDialogButtonBox::RejectRole);
    grille->addWidget(boutons, 3, 0, 1, 5);
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(BT_Configurer, &QPushButton::clicked, this, [this] {
        // Qt's own dialog: the printer, its paper, and "Print to File (PDF)".
        QPrintDialog setup(&printer_, this);
        // Qt's own page range is hidden because the range comes from this dialog's two fields.
        setup.setOption(QAbstractPrintDialog::PrintPageRange, false);
        setup.exec();
        // Runs whether the setup was accepted or cancelled, so the label always shows the
        // printer's current state.
        MajImprimante();
    });
    MajImprimante();
}

void TFImprimer::MajImprimante() { LabelImp->setText(PrinterName(printer_)); }

// Passes the "All" state and both trimmed field texts to ChoosePages; the field texts are passed
// even when "All" is checked.
PageRange TFImprimer::Pages() const {
    return ChoosePages(RB_Tout->isChecked(), ED_PageDeb->text().trimmed().toStdString(),
                       ED_PageFin->text().trimmed().toStdString());
}

bool ImprimerPages(const cPartition& song, const PrintView& view, QPrinter& printer, PageRange range) {
    // The job name is the song's title after Cp1252VersUtf8.
    printer.setDocName(QString::fromStdString(Cp1252VersUtf8(song.Informations.Title)));
    // Set here as well as in MakePrinter, so any printer passed in measures from the paper's edge.
    printer.setFullPage(true);
    // The layout reads the printer's current paper, so a paper size changed in setup takes effect
    // in this job.
    const PageLayout layout(song, reglages().ParamImp[0], PaperOf(printer), view);
    const EmbeddedSymbols embedded;  // outlives the painter, which writes the fonts as it ends
    QPainter painter;
    // False, with nothing printed, when the painter cannot start on the printer.
    if (!painter.begin(&printer)) return false;
    RenderPages(song, layout, printer, painter, range);
    return painter.end();
}

bool Imprimer(const cPartition& song, const PrintView& view, QPrinter& printer, QWidget* parent) {
    TFImprimer dialogue(printer, parent);
    // Cancelling the dialog returns false without touching the printer.
    if (dialogue.exec() != QDialog::Accepted) return false;
    return ImprimerPages(song, view, printer, dialogue.Pages());
}

// ---------------------------------------------------------------------------------------------
// The print preview

TFApercuAvImp::TFApercuAvImp(const cPartition& song, const PrintView& view, QPrinter& printer, QWidget* parent)
    : QDialog(parent), song_(song), view_(view), printer_(printer) {
    // A toolbar row sits above a scroll area that holds the page image in a label.
    setWindowTitle(dialogText(kPreviewBlock, 1, "Print Preview"));
    auto* colonne = new QVBoxLayout(this);
    auto* barre = new QHBoxLayout;
    const auto bouton = [&](QPushButton*& b, const char* nom, QString texte) {
        b = new QPushButton(texte, this);
        b->setObjectName(nom);
        b->setFocusPolicy(Qt::NoFocus);  // the page keys belong to the page
        barre->addWidget(b);
    };
    bouton(BT_Print, "BT_Print", dialogText(kPreviewBlock, 2, "&Print"));
    bouton(BT_PagePrec, "BT_PagePrec", QStringLiteral("<"));
    Lib_Page = new QLabel(this);
    Lib_Page->setObjectName("Lib_Page");
    Lib_Page->setAlignment(Qt::AlignCenter);
    Lib_Page->setMinimumWidth(110);
    barre->addWidget(Lib_Page);
    bouton(BT_Page_Suiv, "BT_Page_Suiv", QStringLiteral(">"));
    bouton(BT_ZoomIn, "BT_ZoomIn", QStringLiteral("+"));
    bouton(BT_ZoomOut, "BT_ZoomOut", QStringLiteral("-"));
    bouton(BT_PageWidth, "BT_PageWidth", dialogText(kPreviewBlock, 8, "Page width"));
    bouton(BT_FullScreen, "BT_FullScreen", dialogText(kPreviewBlock, 9, "Full page"));
    bouton(BT_Setup, "BT_Setup", dialogText(kPreviewBlock, 3, "P&ref."));
    barre->addStretch();
    bouton(BT_OK, "BT_OK", dialogText(kCommonBlock, 6, "&Close"));
    BT_PagePrec->setToolTip(dialogText(kPreviewBlock, 4, "Previous page"));
    BT_Page_Suiv->setToolTip(dialogText(kPreviewBlock, 5, "Next page"));
    BT_ZoomIn->setToolTip(dialogText(kPreviewBlock, 6, "Zoom In"));
    BT_ZoomOut->setToolTip(dialogText(kPreviewBlock, 7, "Zoom Out"));
    BT_Setup->setEnabled(false);  // until the window gives it the preferences to open
    colonne->addLayout(barre);

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName("ScrollBox");
    // The page is centred, with the dark palette colour around it.
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    vue_ = new QLabel;
    vue_->setObjectName("Page");
    // The filter sends presses, drags and the context menu on the page to eventFilter.
    vue_->installEventFilter(this);
    scroll_->setWidget(vue_);
    colonne->addWidget(scroll_, 1);

    connect(BT_Print, &QPushButton::clicked, this, [this] { Imprimer(); });
    connect(BT_PagePrec, &QPushButton::clicked, this, [this] { PagePrecedente(); });
    connect(BT_Page_Suiv, &QPushButton::clicked, this, [this] { PageSuivante(); });
    connect(BT_ZoomIn, &QPushButton::clicked, this, [this] { ZoomAvant(); });
    connect(BT_ZoomOut, &QPushButton::clicked, this, [this] { ZoomArriere(); });
    connect(BT_PageWidth, &QPushButton::clicked, this, [this] { LargeurPage(); });
    connect(BT_FullScreen, &QPushButton::clicked, this, [this] { PageEntiere(); });
    connect(BT_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BT_Setup, &QPushButton::clicked, this, [this] {
        if (preferences_) preferences_();
    });

    // Started by keyPressEvent, stopped by keyReleaseEvent and by done; each tick scrolls by pas_.
    defilement_ = new QTimer(this);
    defilement_->setInterval(kIntervalleTouche);
    connect(defilement_, &QTimer::timeout, this, [this] { Defiler(); });

    // The saved "x,y,w,h" replaces the default size only when it parses fully and both sizes
    // exceed 200, so "10,20,150,800" keeps 900×1000.
    resize(900, 1000);
    std::istringstream position(fichierReglages().GetString("PrintPreview", "Window Position"));
    int x = 0, y = 0, w = 0, h = 0;
    char sep = 0;
    if (position >> x >> sep >> y >> sep >> w >> sep >> h && w > 200 && h > 200) setGeometry(x, y, w, h);
    // Uses the zoom from the last opening, or 1 on the first opening, which showEvent then refits
    // to the height.
    zoom_ = gZoomApercu > 0 ? gZoomApercu : 1;
    Relayout();
}

TFApercuAvImp::~TFApercuAvImp() = default;

void TFApercuAvImp::setPreferencesOpener(std::function<void()> open) {
    preferences_ = std::move(open);
    // The button is enabled exactly when an opener is set.
    BT_Setup->setEnabled(static_cast<bool>(preferences_));
}

// Landscape when the layout's page is wider than it is tall; false before any layout exists.
bool TFApercuAvImp::Paysage() const { return layout_ && layout_->pageWidth() > layout_->pageHeight(); }

int TFApercuAvImp::DernierePage() const { return layout_ ? layout_->pageCount() : 1; }

void TFApercuAvImp::Relayout() {
    // The renderer is built over *layout_, so it is dropped before the old layout is replaced.
    renderer_.reset();
    layout_ = std::make_unique<PageLayout>(song_, reglages().ParamImp[0], PaperOf(printer_), view_);
    renderer_ = std::make_unique<PageRenderer>(song_, *layout_);
    // Keeps the current page if it still exists; for example, page 5 of a layout that now has 3
    // pages becomes 3.
    page_ = std::clamp(page_, 1, DernierePage());
    Rendre();
}

void TFApercuAvImp::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The first opening since the program started fits the page's height.
    if (premierAffichage_ && gZoomApercu <= 0) {
        // Fits only when no zoom is remembered from an earlier opening.
        zoom_ = ZoomFitHeight(scroll_->viewport()->height(), Paysage());
        Rendre();
    }
    premierAffichage_ = false;
}

void TFApercuAvImp::Rendre() {
    const bool paysage = Paysage();
    const double largeurMm = layout_->pageWidth() * layout_->scale();
    const double hauteurMm = layout_->pageHeight() * layout_->scale();
    // The width is the base preview width, or the base height in landscape, times zoom, and the
    // height keeps the page's aspect ratio: a 600 px base at zoom 1.5 gives 900 px, and a 210×297
    // mm page is then 900×297/210 ≈ 1273 px tall.
    const int largeur = static_cast<int>(std::lround((paysage ? PreviewPageHeight : PreviewPageWidth) * zoom_));
    const int hauteur = static_cast<int>(std::lround(largeur * hauteurMm / largeurMm));
    image_ = QImage(largeur, hauteur, QImage::Format_RGB32);
    image_.fill(Qt::white);
    {
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::Antialiasing, true);
        QtCanvas canvas(painter, 96);
        // The scale is image pixels per layout unit: the image width divided by the page width in
        // mm times PagePixelsPerMm.
        renderer_->DrawPage(canvas, page_, largeur / (largeurMm * PagePixelsPerMm));
        // The view and transform are cleared so the frame is drawn in plain image pixels.
        canvas.setView({});
        painter.resetTransform();
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        // A one-pixel black border marks the paper's edge.
        painter.drawRect(0, 0, largeur - 1, hauteur - 1);
    }
    vue_->setPixmap(QPixmap::fromImage(image_));
    vue_->resize(image_.size());
    QString texte = dialogText(kPreviewBlock, 10, "Page #1 of #2");
    // "#1" becomes the current page and "#2" the page count.
    texte.replace("#1", QString::number(page_)).replace("#2", QString::number(DernierePage()));
    Lib_Page->setText(texte);
    BT_PagePrec->setEnabled(page_ > 1);
    BT_Page_Suiv->setEnabled(page_ < DernierePage());
    // The zoom buttons turn off at the 2.0 and 0.15 bounds; the step sizes live in ZoomIn and
    // ZoomOut.
    BT_ZoomIn->setEnabled(zoom_ < 2.0);
    BT_ZoomOut->setEnabled(zoom_ > 0.15);
}

void TFApercuAvImp::PageSuivante() {
    // No wrap-around at the last page; PagePrecedente stops at page 1 the same way.
    if (page_ >= DernierePage()) return;
    ++page_;
    Rendre();
}

void TFApercuAvImp::PagePrecedente() {
    if (page_ <= 1) return;
    --page_;
    Rendre();
}

void TFApercuAvImp::ZoomAvant() {
    zoom_ = tablo::ZoomIn(zoom_);
    Rendre();
}

void TFApercuAvImp::ZoomArriere() {
    zoom_ = tablo::ZoomOut(zoom_);
    Rendre();
}

void TFApercuAvImp::LargeurPage() {
    zoom_ = ZoomPageWidth(scroll_->viewport()->width(), Paysage());
    Rendre();
}

void TFApercuAvImp::PageEntiere() {
    zoom_ = ZoomFullPage(scroll_->viewport()->width(), scroll_->viewport()->height(), Paysage());
    Rendre();
}

void TFApercuAvImp::Imprimer() {
    // The printer's paper may have changed in its setup; the preview's zoom stays.
    if (tablo::Imprimer(song_, view_, printer_, this)) Relayout();
}

void TFApercuAvImp::keyPressEvent(QKeyEvent* event) {
    QPoint pas;
    switch (event->key()) {
    // PageUp and PageDown scroll vertically, Home and End horizontally; any other key goes to
    // QDialog, which handles Escape.
    case Qt::Key_PageUp: pas = {0, -kPasTouche}; break;
    case Qt::Key_PageDown: pas = {0, kPasTouche}; break;
    case Qt::Key_Home: pas = {-kPasTouche, 0}; break;
    case Qt::Key_End: pas = {kPasTouche, 0}; break;
    default: QDialog::keyPressEvent(event); return;
    }
    // The view keeps moving while the key is held; the key's own repeats change nothing.
    if (event->isAutoRepeat()) return;
    // The first step is taken at once, and the timer continues from there.
    pas_ = pas;
    Defiler();
    defilement_->start();
}

void TFApercuAvImp::Defiler() {
    scroll_->horizontalScrollBar()->setValue(scroll_->horizontalScrollBar()->value() + pas_.x());
    scroll_->verticalScrollBar()->setValue(scroll_->verticalScrollBar()->value() + pas_.y());
}

void TFApercuAvImp::keyReleaseEvent(QKeyEvent* event) {
    // Auto-repeated releases are ignored, so scrolling stops only when the key is really released.
    if (!event->isAutoRepeat()) defilement_->stop();
    QDialog::keyReleaseEvent(event);
}

bool TFApercuAvImp::eventFilter(QObject* watched, QEvent* event) {
    if (watched != vue_) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Global coordinates are used because the label itself moves as the view scrolls.
        glisse_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        vue_->setCursor(Qt::ClosedHandCursor);
        return true;
    case QEvent::MouseMove: {
        // Dragging the page moves the view with the hand.
        const QPoint ici = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        // The difference is subtracted from the scroll bars so the page follows the pointer.
        const QPoint d = ici - glisse_;
        glisse_ = ici;
        scroll_->horizontalScrollBar()->setValue(scroll_->horizontalScrollBar()->value() - d.x());
        scroll_->verticalScrollBar()->setValue(scroll_->verticalScrollBar()->value() - d.y());
        return true;
    }
    case QEvent::MouseButtonRelease: vue_->unsetCursor(); return true;
    case QEvent::ContextMenu: {
        QMenu menu(this);
        menu.addAction(dialogText(kPreviewBlock, 6, "Zoom In"), this, [this] { ZoomAvant(); });
        menu.addAction(dialogText(kPreviewBlock, 7, "Zoom Out"), this, [this] { ZoomArriere(); });
        menu.addAction(dialogText(kPreviewBlock, 8, "Page width"), this, [this] { LargeurPage(); });
        menu.addAction(dialogText(kPreviewBlock, 9, "Full page"), this, [this] { PageEntiere(); });
        menu.addAction(dialogText(kPreviewBlock, 5, "Next page"), this, [this] { PageSuivante(); });
        menu.addAction(dialogText(kPreviewBlock, 4, "Previous page"), this, [this] { PagePrecedente(); });
        // The menu runs modally; each action calls the same method as its toolbar button.
        menu.exec(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    default: return QDialog::eventFilter(watched, event);
    }
}

void TFApercuAvImp::done(int result) {
    // done covers Close, Escape and closing the window, so the geometry and zoom are saved on
    // every exit.
    const QRect g = geometry();
    fichierReglages().SetString("PrintPreview", "Window Position",
                                QStringLiteral("%1,%2,%3,%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()).toStdString());
    defilement_->stop();
    // The next preview opened during this run starts at this zoom.
    gZoomApercu = zoom_;
    QDialog::done(result);
}

}  // namespace tablo
