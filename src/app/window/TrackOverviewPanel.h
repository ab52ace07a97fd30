#pragma once

#include <QScrollBar>
#include <QWidget>

#include <functional>
#include <memory>

#include "display/Overview.h"

namespace tablo {

class MeasureDialogs;
class QtCanvas;
class SongDocument;
struct DocumentChange;

// The right half of the lower panel: the track overview's header (`PaintBox_Orchestre_Droite_Entete`)
// above its grid (`PaintBox_Orchestre_Droite`), with the measures' and the tracks' scroll bars.
// The drawing is the display's `TrackOverview`; this widget keeps its images on screen, turns
// clicks into cursor moves and redraws only what each document notice says changed. Its rows stand
// level with the mixer's rows at its left.
class TrackOverviewPanel : public QWidget {
    Q_OBJECT
public:
    TrackOverviewPanel(SongDocument& doc, QWidget* parent = nullptr);
    ~TrackOverviewPanel() override;

    // The marker dialog of a double click in the header comes from here.
    void setMeasureDialogs(std::function<MeasureDialogs*()> dialogs) { dialogs_ = std::move(dialogs); }

    // Redraws what `change` touched: its cells, the old and new cursor's cells, or everything.
    void documentChanged(const DocumentChange& change);
    // Everything again (a new song, a resize, the colours of the platform changed).
    void redrawAll();

    TrackOverview& overview() { return *vue_; }
    QScrollBar* verticalBar() const { return vertical_; }
    QScrollBar* horizontalBar() const { return horizontal_; }
    QWidget* header() const { return entete_; }
    QWidget* grid() const { return grille_; }
    // The centre of cell (mesure, piste) in the grid's coordinates, for a click; (-1, -1) out of sight.
    QPoint cellCentre(int mesure, int piste) const;
    // The grid's top in this widget: its rows start kHautRangees below it.
    int gridTop() const;

signals:
    // The tracks' bar moved: the first track shown is position + 1.
    void verticalScrolled(int position);
    // A drag selected a range of measures and tracks.
    void rangeSelected(int firstMeasure, int lastMeasure, int firstTrack, int lastTrack);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void placer();
    void lireCouleurs();
    void majBarres();
    void dessinerEntete();
    void dessinerGrille(int piste, bool suivre);
    void dessinerCellule(int mesure, int piste);
    void peindre(QWidget* boite, QPaintEvent* event);
    void clicGrille(const QPoint& p);
    void glisserGrille(const QPoint& p);
    void doubleClicEntete();

    SongDocument& doc_;
    std::unique_ptr<QtCanvas> modele_;
    std::unique_ptr<TrackOverview> vue_;
    QWidget* entete_ = nullptr;
    QWidget* grille_ = nullptr;
    QScrollBar* vertical_ = nullptr;
    QScrollBar* horizontal_ = nullptr;
    std::function<MeasureDialogs*()> dialogs_;
    QPoint debutGlisse_{-1, -1};
    bool majEnCours_ = false;  // the bars are being set from the drawing: no redraw from them
};

}  // namespace tablo
