#pragma once

#include <QColor>
#include <QComboBox>

#include <cstdint>
#include <functional>
#include <optional>

namespace tablo {

// The song's colours are 0x00BBGGRR.
QColor toQColor(std::int32_t colour);
std::int32_t fromQColor(const QColor& colour);

// The colour choice: swatches without names, ending in a custom colour that opens the system's
// colour picker. Colours are 0x00BBGGRR.
class ColourList : public QComboBox {
    Q_OBJECT
public:
    explicit ColourList(std::int32_t colour, QWidget* parent = nullptr);
    std::int32_t colour() const { return colour_; }
    void setColour(std::int32_t colour);
    // Replaces the system colour picker (tests).
    void setPicker(std::function<std::optional<std::int32_t>(std::int32_t)> picker) { picker_ = std::move(picker); }

signals:
    void colourChosen(std::int32_t colour);

private:
    void chosen(int index);
    int customIndex() const { return count() - 1; }

    std::int32_t colour_;
    std::function<std::optional<std::int32_t>(std::int32_t)> picker_;
};

}  // namespace tablo
