#pragma once

#include <QDialog>
#include <QImage>

#include <functional>
#include <memory>

#include "config/Settings.h"
#include "display/PageLayout.h"

class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTimer;

namespace tablo {

class PageRenderer;

// The paper of a printer, in millimetres.
PaperSize PaperOf(const QPrinter& printer);
// A printer for the program's life: the system's default, or, with no printer installed, Qt's
// "Print to File (PDF)" writing `pdfFile`.
std::unique_ptr<QPrinter> MakePrinter(const std::string& pdfFile);

// `TFImprimer`: the printer's name, all pages or a range, and "&Configurer..." for the platform's
// printer setup (where "Print to File (PDF)" is always offered). Editing a page field selects the
// range.
class TFImprimer : public QDialog {
    Q_OBJECT
public:
    TFImprimer(QPrinter& printer, QWidget* parent = nullptr);

    PageRange Pages() const;

    QLabel* LabelImp = nullptr;
    QRadioButton* RB_Tout = nullptr;
    QRadioButton* RB_Pages = nullptr;
    QLineEdit* ED_PageDeb = nullptr;
    QLineEdit* ED_PageFin = nullptr;
    QPushButton* BT_Configurer = nullptr;

private:
    void MajImprimante();
    QPrinter& printer_;
};

// `Imprimer`: the print dialog, then the chosen pages on the printer, the job titled with the
// song's title. False when cancelled or when the printer refused.
bool Imprimer(const cPartition& song, const PrintView& view, QPrinter& printer, QWidget* parent);
// The pages of `range` on the printer, without asking.
bool ImprimerPages(const cPartition& song, const PrintView& view, QPrinter& printer, PageRange range);

// `TFApercuAvImp`: the printed pages one at a time, as the printer will print them.
class TFApercuAvImp : public QDialog {
    Q_OBJECT
public:
    TFApercuAvImp(const cPartition& song, const PrintView& view, QPrinter& printer, QWidget* parent = nullptr);
    ~TFApercuAvImp() override;

    int Page() const { return page_; }
    int DernierePage() const;
    double Zoom() const { return zoom_; }
    const QImage& ImagePage() const { return image_; }

    void PageSuivante();
    void PagePrecedente();
    void ZoomAvant();
    void ZoomArriere();
    void LargeurPage();
    void PageEntiere();
    // Lays the song out again (after the printer or the print style changed) and shows the page.
    void Relayout();
    // What "P&ref." opens (the preferences at their printing page); the button waits for it.
    void setPreferencesOpener(std::function<void()> open);

    QPushButton* BT_Print = nullptr;
    QPushButton* BT_PagePrec = nullptr;
    QPushButton* BT_Page_Suiv = nullptr;
    QLabel* Lib_Page = nullptr;
    QPushButton* BT_ZoomIn = nullptr;
    QPushButton* BT_ZoomOut = nullptr;
    QPushButton* BT_PageWidth = nullptr;
    QPushButton* BT_FullScreen = nullptr;
    QPushButton* BT_Setup = nullptr;
    QPushButton* BT_OK = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;
    void showEvent(QShowEvent* event) override;

private:
    void Rendre();
    void Imprimer();
    void Defiler();
    bool Paysage() const;

    const cPartition& song_;
    PrintView view_;
    QPrinter& printer_;
    std::unique_ptr<PageLayout> layout_;
    std::unique_ptr<PageRenderer> renderer_;
    QScrollArea* scroll_ = nullptr;
    QLabel* vue_ = nullptr;
    QImage image_;
    QTimer* defilement_ = nullptr;
    QPoint pas_;  // the scroll of each tick while a page key is held
    QPoint glisse_;
    int page_ = 1;
    double zoom_ = 1;
    bool premierAffichage_ = true;
    std::function<void()> preferences_;
    // The pages follow the print style whenever it changes, whoever changed it.
    SettingsSubscription settings_{[this](unsigned parts) {
        if (parts & PrintSettings) Relayout();
    }};
};

}  // namespace tablo
