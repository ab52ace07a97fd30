/*
 * A dialog that records the default sound input as 16-bit mono samples, gathers them into a
 * spectrum analyser, and on a 100 ms timer has TunerAnalysis judge the spectrum and repaints a
 * dial. Samples flow through readInput and hear into spectrum_.Ajouter; tick runs Calculer, then
 * the analysis's Tick, then a repaint. The string buttons choose which string the analysis
 * compares against, and the dial reads the analysis and readout back from the dialog on each
 * paint. stopInput, run from done and from the destructor, stops the timer and releases the audio
 * source.
 */
#include "app/window/TunerWindow.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QHBoxLayout>
#include <QIODevice>
#include <QLabel>
#include <QMediaDevices>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <cstring>

#include "app/dialogs/FormDialog.h"
#include "app/window/ParentOwned.h"
#include "display/QtCanvas.h"
#include "display/TunerDrawing.h"
#include "config/Language.h"

namespace tablo {

// The tuner's face, drawn off screen at the screen's pixel density and copied.
class TunerDial : public QWidget {
public:
    // The size is fixed to the face's size, and the widget is marked opaque because the copy
    // covers all of it.
    TunerDial(const TFTuner& tuner, QWidget* parent) : QWidget(parent), tuner_(tuner) {
        setObjectName("PaintBox_Tuner");
        setFixedSize(TunerFace::Width, TunerFace::Height);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    // The off-screen canvas is made again only when it is missing or the screen's density differs
    // from its own. The face is drawn on every paint from the tuner's current analysis and
    // readout.
    void paintEvent(QPaintEvent*) override {
        const double ratio = devicePixelRatioF();
        if (!image_ || image_->image()->devicePixelRatio() != ratio)
            image_ = std::make_unique<QtCanvas>(TunerFace::Width, TunerFace::Height, ratio);
        DrawTuner(*image_, tuner_.analysis(), tuner_.readout().toStdString());
        QPainter painter(this);
        QtCanvas screen(painter);
        screen.copyImage(*image_, {0, 0, TunerFace::Width, TunerFace::Height}, {0, 0});
    }

private:
    // The dial is created as a child of the tuner it reads.
    const TFTuner& tuner_;
    std::unique_ptr<QtCanvas> image_;
};

TFTuner::TFTuner(const std::vector<int>& tuning, QWidget* parent, bool listen) : QDialog(parent) {
    setObjectName("TFTuner");
    setWindowTitle(dialogText("DLG400_TUNER_000", 1, "Digital Guitar Tuner"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto column = std::make_unique<QVBoxLayout>();
    auto* row = ParentOwned<QWidget>(this);
    buildButtons(row);
    column->addWidget(row);
    dial_ = ParentOwned<TunerDial>(this, *this);
    column->addWidget(dial_, 0, Qt::AlignHCenter);
    message_ = ParentOwned<QLabel>(this);
    message_->setObjectName("NoInput");
    message_->setWordWrap(true);
    message_->setFixedWidth(TunerFace::Width);
    message_->hide();
    column->addWidget(message_);
    // The dialog's size follows its content, so showing the message label later makes the window
    // grow.
    column->setSizeConstraint(QLayout::SetFixedSize);
    setLayout(column.release());

    // At most seven strings are taken from the tuning, one for each of the seven buttons.
    analysis_.Activate(std::vector<int>(tuning.begin(), tuning.begin() + std::min<size_t>(tuning.size(), 7)), spectrum_);
    // The last string is selected first; for a six-string tuning that is string 6.
    selectString(analysis_.StringCount());
    timer_.setInterval(100);
    connect(&timer_, &QTimer::timeout, this, &TFTuner::tick);
    // The timer starts after startInput, so the stopInput of a failed open does not leave it
    // stopped. With listen false, ticks still run, and samples fed through hear are judged.
    if (listen) startInput();
    timer_.start();
}

TFTuner::~TFTuner() { stopInput(); }

void TFTuner::buildButtons(QWidget* row) {
    auto line = std::make_unique<QHBoxLayout>();
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(4);
    // Buttons are named C1 to C7. They take no focus, so a click does not pull the keyboard focus
    // onto them.
    for (int s = 1; s <= 7; ++s) {
        auto* b = ParentOwned<QPushButton>(row);
        b->setObjectName(QString("C%1").arg(s));
        b->setFixedWidth(36);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, s] { selectString(s); });
        strings_[static_cast<size_t>(s - 1)] = b;
        line->addWidget(b);
    }
    line->addStretch(1);
    auto* exit = ParentOwned<QToolButton>(row);
    exit->setObjectName("Image_Exit");
    exit->setText(QString::fromUtf8("\u2715"));
    exit->setToolTip(dialogText("DLG400_TUNER_000", 2, "Close the Digital Tuner"));
    // The close button goes through reject and so through done, which releases the input.
    connect(exit, &QToolButton::clicked, this, &QDialog::reject);
    line->addWidget(exit);
    row->setLayout(line.release());
}

// Buttons beyond the analysis's string count are hidden and disabled. Each shown button carries
// the name of its string's note and, as tooltip, the string number.
void TFTuner::selectString(int string) {
    analysis_.SelectString(string);
    for (int s = 1; s <= 7; ++s) {
        QPushButton* b = strings_[static_cast<size_t>(s - 1)];
        const bool present = s <= analysis_.StringCount();
        b->setVisible(present);
        b->setEnabled(present);
        if (!present) continue;
        b->setText(QString::fromStdString(TunerAnalysis::NoteName(analysis_.StringNote(s))));
        b->setToolTip(QString::number(s));
        // The selected string's caption in white, the others in grey, on the dial's green.
        const bool chosen = s == analysis_.SelectedString();
        b->setStyleSheet(QString("QPushButton { background: rgb(60, 90, 40); font-weight: bold; color: %1; }")
                             .arg(chosen ? "white" : "rgb(150, 150, 150)"));
    }
    // dial_ is null until the constructor creates the dial.
    if (dial_) dial_->update();
}

// The format is mono 16-bit at the analyser's sample rate. A missing device, a start that returns
// no device, or an error after start all end with the message under the dial. An open that fails
// releases the source first.
void TFTuner::startInput() {
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    QAudioFormat format;
    format.setSampleRate(AnalyseurSpectre::FrequenceEchantillons);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isNull()) {
        source_ = std::make_unique<QAudioSource>(device, format);
        input_ = source_->start();
        if (input_ && source_->error() == QAudio::NoError) {
            connect(input_, &QIODevice::readyRead, this, &TFTuner::readInput);
            return;
        }
        stopInput();
    }
    message_->setText(dialogText("DLG400_TUNER_000", 3,
                                 "No sound input was found. Connect a microphone or choose a recording device in the "
                                 "system's sound settings, then open the tuner again."));
    message_->show();
}

// readyRead is disconnected before the pointer is dropped, so no later read reaches readInput.
// Each step checks its pointer, so a second call does nothing more.
void TFTuner::stopInput() {
    timer_.stop();
    if (input_) input_->disconnect(this);
    input_ = nullptr;
    if (source_) source_->stop();
    source_.reset();
}

void TFTuner::readInput() {
    if (!input_) return;
    // The count is the number of whole 16-bit samples in the bytes read. The bytes are copied into
    // buffer_ rather than read in place, which gives storage aligned for int16; the buffer is
    // reused from one read to the next.
    const QByteArray bytes = input_->readAll();
    const auto count = static_cast<size_t>(bytes.size()) / sizeof(std::int16_t);
    if (count == 0) return;  // a wake-up with nothing to read: no copy from an empty buffer
    buffer_.resize(count);
    std::memcpy(buffer_.data(), bytes.constData(), count * sizeof(std::int16_t));
    hear(buffer_);
}

void TFTuner::hear(std::span<const std::int16_t> samples) { spectrum_.Ajouter(samples); }

void TFTuner::tick() {
    // The spectrum is computed from the samples gathered since the last tick, before the analysis
    // judges it.
    spectrum_.Calculer();
    analysis_.Tick(spectrum_);
    dial_->update();
}

QString TFTuner::readout() const {
    // Nothing is shown while no frequency is heard, i.e. at 0 or below.
    if (analysis_.HeardFrequency() <= 0) return {};
    const std::string pattern = dialogText("DLG400_TUNER_000", 4, "#1 Hz, #2 cents").toStdString();
    // Cents are rounded to a whole number. Positive values get a '+', negative ones already carry
    // '-', and 0 stays bare. Example: 110.04 Hz at -3.6 cents gives "110.0 Hz, -4 cents" with the
    // default pattern.
    const long cents = std::lround(analysis_.HeardCents());
    const std::string hz = QString::number(analysis_.HeardFrequency(), 'f', 1).toStdString();
    const std::string c = (cents > 0 ? "+" : "") + std::to_string(cents);
    return QString::fromStdString(Remplacer(Remplacer(pattern, "#1", hz), "#2", c));
}

void TFTuner::done(int result) {
    // The input is released before the dialog closes; the dialog deletes itself on close.
    stopInput();
    QDialog::done(result);
}

}  // namespace tablo
