/*
 * A combo box of colour swatches: sixteen basic colours, any other colour set on it, and a last
 * "..." entry that asks for a colour in a dialog. Colours are ints with red in the low byte and
 * blue in bits 16 to 23. setColour keeps the shown entry in step with colour_, and chosen handles
 * the user's pick.
 */
#include "app/dialogs/ColourList.h"

#include <QColorDialog>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace tablo {

// Red is the low byte: 0x0000FF gives red 255, 0xFF0000 gives blue 255.
QColor toQColor(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
std::int32_t fromQColor(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

namespace {

QIcon swatch(std::int32_t c) {
    QPixmap p(28, 12);
    p.fill(toQColor(c));
    QPainter(&p).drawRect(0, 0, 27, 11);
    return QIcon(p);
}

// The sixteen basic colours of the colour lists.
constexpr std::int32_t kBasic[] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
                                   0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

}  // namespace

ColourList::ColourList(std::int32_t colour, QWidget* parent) : QComboBox(parent), colour_(colour) {
    setIconSize(QSize(28, 12));
    for (std::int32_t c : kBasic) addItem(swatch(c), {}, c);
    addItem("...", -1);
    setColour(colour);
    picker_ = [this](std::int32_t from) -> std::optional<std::int32_t> {
        const QColor c = QColorDialog::getColor(toQColor(from), this, {}, QColorDialog::DontUseNativeDialog);
        if (!c.isValid()) return std::nullopt;
        return fromQColor(c);
    };
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &ColourList::chosen);
}

void ColourList::setColour(std::int32_t colour) {
    colour_ = colour;
    int at = findData(colour);
    if (at < 0 || at == customIndex()) {
        // A colour outside the swatches gets its own, just before the custom choice.
        insertItem(customIndex(), swatch(colour), {}, colour);
        // The insert pushes the custom choice one place down, so the new swatch sits just before
        // it.
        at = customIndex() - 1;
    }
    setCurrentIndex(at);
}

void ColourList::chosen(int index) {
    if (index == customIndex()) {
        const auto picked = picker_ ? picker_(colour_) : std::nullopt;
        // A cancelled dialog puts the previous colour back, so the box does not stay on "...".
        if (!picked) {
            setColour(colour_);
            return;
        }
        setColour(*picked);
    } else {
        // A swatch is already the current entry, so only the colour is recorded.
        colour_ = itemData(index).toInt();
    }
    emit colourChosen(colour_);
}

}  // namespace tablo
