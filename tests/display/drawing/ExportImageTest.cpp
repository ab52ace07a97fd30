/*
 * Builds a dense random song of 12 measures and exports it as an 800-pixel-wide image, once for
 * one track and once for several. The recorded image copies, one per staff, must be numerous,
 * stand strictly top to bottom and stay inside the image height.
 */
#include <gtest/gtest.h>

#include "config/Config.h"
#include "display/ExportImage.h"
#include "display/RecordingCanvas.h"
#include "support/RandomSong.h"

namespace tablo {
namespace {

TEST(ExportImage, EverySystemIsDrawnOnceInPlace) {
    cPartition song;
    test::RemplirDense(song, 12, 2);
    for (const bool multipiste : {false, true}) {
        OptionsImage options;
        options.Largeur = 800;
        options.Multipiste = multipiste;
        const RenduPartition rendu(song, TParamEcran{}, options);
        const Size taille = rendu.TailleImage();
        EXPECT_EQ(taille.width, 800);
        RecordingCanvas canvas(taille.width, taille.height, 96);
        rendu.Dessiner(canvas);
        const auto copies = canvas.callsOf(CanvasOp::CopyImage);
        ASSERT_GT(copies.size(), 1u) << "twelve dense measures need several systems";
        int y = -1;
        for (const CanvasCall& c : copies) {
            const int haut = c.points.at(0).y;
            EXPECT_GT(haut, y) << "staves stand one under the other";
            EXPECT_LE(haut, taille.height);
            y = haut;
        }
        // In multitrack mode the copies come in pairs.
        EXPECT_EQ(copies.size() % (multipiste ? 2 : 1), 0u);
    }
}

}  // namespace
}  // namespace tablo
