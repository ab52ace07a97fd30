// The main window's printing commands: File > Print, Print Preview, Print Setup, Export > PDF and
// the image export window. The pages come from the page layout, never from the screen's layout;
// the image export alone draws the screen's score.

#include <QPageSetupDialog>
#include <QPrinter>

#include <algorithm>
#include <filesystem>

#include "app/commands/CommandTable.h"
#include "app/commands/FileCommands.h"
#include "app/dialogs/ImageExportDialog.h"
#include "app/dialogs/PreferencesDialog.h"
#include "app/dialogs/PrintDialogs.h"
#include "app/document/Session.h"
#include "app/formats/ImageFile.h"
#include "app/formats/PageFiles.h"
#include "app/window/MainWindow.h"
#include "app/window/ScoreArea.h"
#include "config/Language.h"
#include "config/MessageBox.h"
#include "config/Settings.h"
#include "display/QtCanvas.h"

namespace tablo {

PrintView MainWindow::printView() const {
    const cAffichage& a = doc_->display();
    PrintView view;
    view.multitrack = a.VueMultipiste;
    view.notation = a.NotationStandard;
    view.track = doc_->song().Curseur.Piste;
    return view;
}

OptionsImage MainWindow::imageOptions() const {
    const cAffichage& a = doc_->display();
    OptionsImage options;
    options.Largeur = std::max(a.LargeurZone(), 200);
    options.Multipiste = a.VueMultipiste;
    options.Notation = a.NotationStandard;
    return options;
}

QPrinter& MainWindow::printer() {
    if (!printer_) {
        // With no printer installed the pages go to a PDF beside the song.
        std::string pdf = defaultFileName(doc_->song(), FileKind::Pdf);
        if (pdf.empty()) pdf = "tablomatic.pdf";
        if (!pdf.starts_with('/')) pdf = reglages().Config.Repertoire + "/" + pdf;
        printer_ = MakePrinter(pdf);
    }
    return *printer_;
}

bool MainWindow::writePdf(const cPartition& song, const std::string& path) {
    const PageLayout layout(song, reglages().ParamImp[0], PaperOf(printer()), printView());
    return WritePdf(song, layout, path);
}

void MainWindow::printingCommand(int op) {
    doc_->stopPlayback();
    switch (static_cast<WindowOp>(op)) {
    case WindowPrint:
        if (!Imprimer(doc_->song(), printView(), printer(), this) && printer().printerState() == QPrinter::Error)
            ShowMessageBox(Translate("MidiExp-EcritureFichierImpossibleEnregAb"), TypeMessage::Erreur);
        break;
    case WindowPrintPreview: {
        TFApercuAvImp apercu(doc_->song(), printView(), printer(), this);
        // The preferences open at their printing page over the preview, which follows their OK.
        apercu.setPreferencesOpener([this, &apercu] { openPreferences(&apercu, session_.Base(), Preferences::Printing); });
        apercu.exec();
        break;
    }
    case WindowPrintSetup: {
        QPageSetupDialog setup(&printer(), this);
        setup.exec();
        break;
    }
    case WindowExportImage: {
        if (!doc_->display().ScrollingVertical) {
            ShowMessageBox(Translate("Gene-ExportBMPVertical"), TypeMessage::Information);
            break;
        }
        const OptionsImage options = imageOptions();
        const RenduPartition rendu(doc_->song(), reglages().ParamEcran[0], options);
        const Size taille = rendu.TailleImage();
        QtCanvas canvas(taille.width + 1, taille.height + 1);
        rendu.Dessiner(canvas);
        TFExportBMP fenetre(*canvas.image(), [this] { return exportCommand(*doc_, *this, FileKind::Image); }, this);
        fenetre.exec();
        break;
    }
    default: break;
    }
    activateWindow();
}

}  // namespace tablo
