#pragma once

#include <QDialog>
#include <QImage>

#include <functional>

class QPushButton;
class QScrollArea;

namespace tablo {

// `TFExportBMP`: the tall image of the score as the screen lays it out, in a scroll box, with
// "&Export!" and "&Cancel". Export asks for the file (`exporter`, which writes it and answers
// whether it did) and the window closes only once the image was written.
class TFExportBMP : public QDialog {
    Q_OBJECT
public:
    TFExportBMP(const QImage& image, std::function<bool()> exporter, QWidget* parent = nullptr);

    QPushButton* BT_Export = nullptr;
    QPushButton* BT_Cancel = nullptr;
    QScrollArea* ScrollBox = nullptr;

private:
    std::function<bool()> exporter_;
};

}  // namespace tablo
