#pragma once

#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

#include "sound/MixTable.h"

namespace tablo {

class Playback;
class SongDocument;

// The height of one track's row in the lower panel. The track overview beside the mixer draws its
// rows with the same height below its header of measure numbers and markers (24 pixels and the
// grid's two-pixel top edge), so a track's mixer row and its overview line stand side by side.
inline constexpr int kMixerRowHeight = 20;
inline constexpr int kMixerHeaderHeight = 26;

// `TableMixage`: the mixer at the left of the lower panel, one row per track with its number, view,
// solo and mute boxes, name, port, channels, instrument and six sound gauges. It draws the rows
// itself; what the user does goes through `TableMixageMixActionIntercepted` to the song and, while
// playing, to the sound.
//
// The first five columns stay in place; the horizontal scroll bar hides the others from the port
// onwards, one column per step. The vertical scroll bar moves by whole rows.
class MixerPanel : public QWidget {
    Q_OBJECT
public:
    MixerPanel(SongDocument& doc, Playback& playback, QWidget* parent = nullptr);

    // Reads the rows from the song again (after any change of tracks, channels or the current track).
    void refresh();
    // The width that shows every column without scrolling.
    int fullWidth() const;
    // Applies a row action as the table's controls report it (`OnMixActionIntercepted`).
    void act(int piste, TMixList qui, TMixActionQuoi quoi, int valeur);

    // The first track shown (`PremNumPiste`).
    int firstTrack() const { return vertical_->value() + 1; }
    // Where field `qui` of track `piste`'s row is drawn; empty when hidden or scrolled away.
    QRect cellRect(int piste, TMixList qui) const;
    // Where the label of field `qui` stands in the heading.
    QRect headerRect(TMixList qui) const;
    bool wide(TJaugeList jauge) const { return wide_[static_cast<size_t>(jauge)]; }
    QScrollBar* verticalBar() const { return vertical_; }
    QScrollBar* horizontalBar() const { return horizontal_; }

signals:
    // A click on the current track's row: its properties should open.
    void trackPropertiesRequested(int piste);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Colonne {
        TMixList champ;
        int x, largeur;
    };
    // A held button: the compact gauge or the instrument stepping on.
    struct Repetition {
        int piste = 0;
        TMixList champ = TMixList::mMixLine;
        int sens = 0;
        int delai = 200;
    };

    std::vector<Colonne> colonnes() const;
    std::optional<Colonne> colonneEn(int x) const;
    int largeur(TMixList champ) const;
    int pisteEn(int y) const;
    int rangees() const;
    QRect zone() const;
    const TTX_MixTable_Values_UnePiste* ligne(int piste) const;
    void majBarres();

    void peindreEntete(QPainter& p) const;
    void peindreLigne(QPainter& p, const TTX_MixTable_Values_UnePiste& l, int y) const;
    void peindreCellule(QPainter& p, const TTX_MixTable_Values_UnePiste& l, const Colonne& c, const QRect& r) const;
    void peindreJauge(QPainter& p, int position, bool large, const QRect& r) const;
    QString instrument(const TTX_MixTable_Values_UnePiste& l) const;

    void clicEntete(int x);
    void clicLigne(int piste, const std::optional<Colonne>& c, const QPoint& pos, Qt::MouseButton bouton);
    void glisserJauge(int piste, const Colonne& c, int x);
    void demarrerRepetition(int piste, TMixList champ, int sens);
    void repeter();
    void suite(int piste, int suiteAction);
    void menuPort(int piste);
    void menuCanal(int piste, bool effets);
    void dialogueInstrument(int piste);

    SongDocument& doc_;
    Playback& playback_;
    std::vector<TTX_MixTable_Values_UnePiste> lignes_;
    std::array<bool, NbJauges> wide_{true, true, true, true, true, true, true};
    QScrollBar* vertical_ = nullptr;
    QScrollBar* horizontal_ = nullptr;
    QTimer minuterie_;
    Repetition repetition_;
    int glisse_ = 0;  // the track whose wide gauge is being dragged, 0 for none
    TMixList champGlisse_ = TMixList::mVolume;
};

}  // namespace tablo
