#include "app/ImageExport.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include "config/Config.h"
#include "config/Settings.h"
#include "display/ExportImage.h"
#include "display/QtCanvas.h"
#include "files/AtomicFile.h"
#include "files/SongFile.h"

namespace tablo {

namespace {

// The PNG bytes of an image; empty when encoding failed.
std::vector<std::uint8_t> EnPng(const QImage& image) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    if (!QImageWriter(&tampon, "png").write(image)) return {};
    return std::vector<std::uint8_t>(octets.begin(), octets.end());
}

}  // namespace

int ExporterImage(const DemandeImage& demande, std::ostream& err) {
    cPartition song;
    const ResultatFichier lu = OuvrirPartition(demande.entree, song);
    if (!lu.ok) {
        AfficherErreurFichier(err, demande.entree, lu.cleMessage);
        return 1;
    }
    song.AllerPiste(1);  // the first track, unless every track is shown
    OptionsImage options;
    options.Largeur = demande.largeur;
    options.Multipiste = demande.multipiste;
    options.Notation = demande.notation;
    if (!EcrireImagePartition(song, options, demande.sortie)) {
        AfficherErreurFichier(err, demande.sortie, "MidiExp-EcritureFichierImpossibleEnregAb");
        return 1;
    }
    return 0;
}

bool EcrireImagePartition(const cPartition& song, const OptionsImage& options, const std::string& chemin) {
    const RenduPartition rendu(song, reglages().ParamEcran[0], options);
    const Size taille = rendu.TailleImage();
    QImage image(taille.width, taille.height, QImage::Format_RGB32);
    {
        QtCanvas canvas(image);
        rendu.Dessiner(canvas);
    }
    const std::vector<std::uint8_t> png = EnPng(image);
    // The image replaces the target only once complete, as every file the program writes.
    return !png.empty() && EcrireFichierAtomique(chemin, png);
}

}  // namespace tablo
