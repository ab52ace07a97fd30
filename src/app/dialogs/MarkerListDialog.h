#pragma once

#include <QDialog>

class QPushButton;
class QTreeWidget;

namespace tablo {

class ListeMarkers;

// `TFListMarkers`: the song's markers in measure order (bar and name), with Add, Edit, Delete
// and Go. Each button acts on the song at once through the list; Edit, Delete and Go need a
// selected row. The rows are read again whenever the dialog is activated and after each change.
class TFListMarkers : public QDialog {
    Q_OBJECT
public:
    TFListMarkers(ListeMarkers& liste, QWidget* parent = nullptr);

    QTreeWidget* ListMarkers() const { return liste_; }
    // Reads the rows again, keeping the selected row where it can.
    void Rafraichir();

protected:
    void changeEvent(QEvent* event) override;

private:
    // The selected row, from 1; 0 when none.
    int Rang() const;
    void Ajouter();
    void Modifier();
    void Supprimer();
    void Aller();

    ListeMarkers& markers_;
    QTreeWidget* liste_ = nullptr;
};

}  // namespace tablo
