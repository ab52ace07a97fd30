#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "app/ProgramIcon.h"

namespace tablo {
namespace {

// Every size is compiled in and is a real picture of that size: a renamed or missing file would
// leave the windows without an icon and nothing else would notice.
TEST(ProgramIcon, HoldsEverySizeDrawnForIt) {
    const QIcon icon = ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        ASSERT_EQ(image.size(), QSize(size, size)) << size;
        EXPECT_GT(qAlpha(image.pixel(size / 2, size / 2)), 200) << "opaque in the middle at " << size;
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "rounded, transparent corners at " << size;
    }
}

}  // namespace
}  // namespace tablo
