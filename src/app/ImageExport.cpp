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
#include "model/edit/Lyrics.h"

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
    DistribuerParolesChanson(song);  // the syllables under their beats, as the editor opens it
    song.AllerPiste(1);  // the first track, unless every track is shown
    OptionsImage options;
    options.Largeur = demande.largeur;
    options.Multipiste = demande.multipiste;
    options.Notation = demande.notation;
    options.Echelle = demande.echelle;
    if (!EcrireImagePartition(song, options, demande.sortie)) {
        AfficherErreurFichier(err, demande.sortie, "MidiExp-EcritureFichierImpossibleEnregAb");
        return 1;
    }
    return 0;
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
    const std::vector<std::uint8_t> png = EnPng(image);
    // The image replaces the target only once complete, as every file the program writes.
    return !png.empty() && EcrireFichierAtomique(chemin, png);
}

}  // namespace tablo
