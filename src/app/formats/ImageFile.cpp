#include "app/formats/ImageFile.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include "config/Config.h"
#include "config/Settings.h"
#include "display/ExportImage.h"
#include "display/QtCanvas.h"
#include "files/AtomicFile.h"
#include "model/edit/Lyrics.h"

namespace tablo {

namespace {

// The bytes of an image in a format ("png", "bmp"); empty when encoding failed.
std::vector<std::uint8_t> Encoder(const QImage& image, const char* format) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    if (!QImageWriter(&tampon, format).write(image)) return {};
    return std::vector<std::uint8_t>(octets.begin(), octets.end());
}

}  // namespace

int WriteImageFile(cPartition& song, const std::string& out, const ConversionOptions& options, std::ostream& err) {
    DistribuerParolesChanson(song);  // the syllables under their beats, as the editor opens it
    song.AllerPiste(1);  // the first track, unless every track is shown
    OptionsImage image;
    image.Largeur = options.largeur;
    image.Multipiste = options.multipiste;
    image.Notation = options.notation;
    image.Echelle = options.echelle;
    if (EcrireImagePartition(song, image, out)) return 0;
    AfficherErreurFichier(err, out, "MidiExp-EcritureFichierImpossibleEnregAb");
    return 1;
}

bool EcrireImagePartition(const cPartition& song, const OptionsImage& options, const std::string& chemin) {
    const RenduPartition rendu(song, reglages().ParamEcran[0], options);
    const Size taille = rendu.TailleImage();
    // A scaled image is drawn at the same layout with every pixel `Echelle` times finer, as on a
    // high-density screen.
    QtCanvas canvas(taille.width, taille.height, options.Echelle);
    rendu.Dessiner(canvas);
    QImage image = *canvas.image();
    image.setDevicePixelRatio(1);
    // A name ending in ".bmp" asks for a Windows bitmap; anything else is a PNG.
    const std::vector<std::uint8_t> octets = Encoder(image, FileExtension(chemin) == ".bmp" ? "bmp" : "png");
    // The image replaces the target only once complete, as every file the program writes.
    return !octets.empty() && EcrireFichierAtomique(chemin, octets);
}

}  // namespace tablo
