#pragma once

#include <QDialog>
#include <QWidget>

#include <functional>
#include <optional>

#include "model/edit/BendCurve.h"

class QButtonGroup;
class QComboBox;

namespace tablo {

// The drawing area of a curve dialog (`PaintBox_Dessin`): it draws the curve through the canvas
// layer and hands clicks to the curve.
class CurveArea : public QWidget {
    Q_OBJECT
public:
    CurveArea(BendCurve& courbe, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    BendCurve& courbe_;
};

// `TFEffetBend` and `TFEffetTremoloBar`: the kind buttons, the amount list, the drawing area,
// "Clear" and "Play". Nothing changes in the song until OK.
class TFEffetCourbe : public QDialog {
    Q_OBJECT
public:
    // Asked to sound the curve being edited; answers false when the port cannot play it.
    using Ecoute = std::function<bool(const cEffet_Bend&)>;

    // `longueur`: the sounding length shown under the area, in quarter notes.
    TFEffetCourbe(BendCurve::Type type, const cEffet_Bend* actuel, double longueur, Ecoute ecouter,
                  QWidget* parent = nullptr);

    const BendCurve& Courbe() const { return courbe_; }
    // Shows the dialog modally: the curve (kind 0 removes it), or nothing on Cancel.
    std::optional<cEffet_Bend> Demander();

private:
    void ChoisirGenre(int genre, bool enfonce);
    void Effacer();
    void Jouer();

    BendCurve courbe_;
    Ecoute ecouter_;
    CurveArea* zone_ = nullptr;
    QButtonGroup* genres_ = nullptr;
    QComboBox* valeurs_ = nullptr;
};

}  // namespace tablo
