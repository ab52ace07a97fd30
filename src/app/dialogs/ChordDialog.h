#pragma once

#include <QDialog>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

#include "tools/ChordDialog.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QToolButton;

namespace tablo {

// Everything the chord dialog opens with: the track's neck, the beat's chord or its frets, the
// three lists and the settings it reads.
struct OuvertureAccord {
    Manche manche;
    int capo = 0;
    std::optional<cDiagramme> actuel;  // the beat's chord, if it has one
    std::array<int, MaxCordes> frettesBeat{-1, -1, -1, -1, -1, -1, -1};
    std::vector<cDiagramme> utilises;
    std::vector<cDiagramme> librairie;
    std::vector<cDiagramme> dessus;  // the song's chords on top of the score
    ReglagesDialogueAccord reglages;
    bool afficherNoms = true;        // the display setting "AffChordsName"
};

// The found fingerings as thumbnails, rows of seven; a click chooses one.
class ListeVignettes : public QWidget {
    Q_OBJECT
public:
    ListeVignettes(const ModeleDiagramme& modele, int nbCordes, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    // The first thumbnail shown: the row of the current fingering stays in view.
    int Premier() const;
    static constexpr int Rangees = 3;
signals:
    void choisi(int index);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const ModeleDiagramme& modele_;
    int nbCordes_;
};

// The diagram editor: a large grid of the strings and the five frets of the window. A click on a
// cell puts the string's fret there (a second click silences the string), a click above the grid
// turns a string between open and silent, a click on the row below the grid chooses its finger.
class EditeurDiagramme : public QWidget {
    Q_OBJECT
public:
    static constexpr int Colonne = 24;  // between strings
    static constexpr int Rang = 24;     // between frets, and the height of the rows above and below
    static constexpr int Marge = 26;    // left of the lowest string: room for the base fret's number

    explicit EditeurDiagramme(const ModeleDiagramme& modele, int nbCordes, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // The string at x and the grid's row at y: 0 above the grid, 1..5 the frets, 6 the finger row.
    int CordeEn(int x) const;
    int RangEn(int y) const;
    QPoint Centre(int corde, int rang) const;

signals:
    void frette(int corde, int frette);
    void doigt(int corde, int valeur);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const ModeleDiagramme& modele_;
    int nbCordes_;
};

// A chord of a list drawn large, with its name: the library entry under the mouse, or the
// selected one.
class ApercuAccord : public QWidget {
public:
    ApercuAccord(int nbCordes, bool afficherNoms, QWidget* parent = nullptr);
    void Montrer(const cDiagramme* d);
    QSize sizeHint() const override { return {72, 84}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::optional<cDiagramme> accord_;
    int nbCordes_;
    bool afficherNoms_;
};

// `TFDiagramme`: the chord dialog over ModeleDiagramme. Every control hands its change to the
// model, and the whole dialog is then read back from the model, so the widgets never disagree
// with it.
class TFDiagramme : public QDialog {
    Q_OBJECT
public:
    // `ecouter` plays the notes of the diagram (MIDI notes, lowest first) while "Listen" is down.
    TFDiagramme(const OuvertureAccord& ouverture, std::function<void(const std::vector<int>&)> ecouter,
                QWidget* parent = nullptr);

    ModeleDiagramme& Modele() { return modele_; }
    // What OK gives the editor.
    ChoixDiagramme Valider() const { return modele_.Valider(); }

    // The controls, for tests and for the code that drives them.
    QComboBox* Fondamentale = nullptr;
    QComboBox* Typ = nullptr;
    QComboBox* NeufOnzeTreize = nullptr;
    QComboBox* DimAug = nullptr;
    QCheckBox* Add = nullptr;
    QComboBox* Quinte = nullptr;
    QComboBox* Neuf = nullptr;
    QComboBox* Onze = nullptr;
    QComboBox* Renversement = nullptr;
    QComboBox* Basse = nullptr;
    QToolButton* BT_Diese = nullptr;
    QToolButton* BT_Bemol = nullptr;
    std::array<QCheckBox*, NbDegres> Degres{};
    std::array<QLabel*, NbDegres> NotesDegres{};
    QRadioButton* Simplifie = nullptr;
    QRadioButton* Moyen = nullptr;
    QRadioButton* Tout = nullptr;
    ListeVignettes* ImListeDiag = nullptr;
    QScrollBar* ScrollSol = nullptr;
    QLabel* NbComb = nullptr;
    QLabel* Omissions = nullptr;
    EditeurDiagramme* ImDiag = nullptr;
    QScrollBar* ScrollFret = nullptr;
    std::array<QCheckBox*, cDiagramme::MaxBarres> CB_B{};
    QLineEdit* Ed_Accord = nullptr;
    QListWidget* DifferentsNoms = nullptr;
    QTabWidget* Listes = nullptr;
    QListWidget* DejaUtilises = nullptr;
    QListWidget* Librairie = nullptr;
    QListWidget* Imprimer = nullptr;
    ApercuAccord* Apercu = nullptr;
    QCheckBox* AddDiag = nullptr;
    QCheckBox* ShowDiagFingering = nullptr;
    QPushButton* BoutonSon = nullptr;
    QPushButton* BT_Clear = nullptr;
    QPushButton* BT_OK = nullptr;
    QPushButton* BT_Cancel = nullptr;

private:
    QWidget* CreerSelecteurs();
    QWidget* CreerDegres();
    QWidget* CreerRecherche();
    QWidget* CreerEditeur();
    QWidget* CreerNoms();
    QWidget* CreerListes();
    QWidget* CreerListe(QListWidget*& liste, ListeAccords* modele, bool modifiable);
    void Relier();
    void NommerControles();

    // Runs a change on the model, then shows the model again; the diagram sounds when it changed.
    void Changer(const std::function<void()>& changement);
    ChoixAccord ChoixDesSelecteurs() const;
    void Selecteurs_Change();
    void BT_Diese_Click(bool diese);
    void Liste_Selection(QListWidget* liste, ListeAccords& modele);
    void Liste_Ajouter(QListWidget* liste, ListeAccords& modele);
    void Liste_Supprimer(QListWidget* liste, ListeAccords& modele);
    void Liste_Remplacer(QListWidget* liste, ListeAccords& modele);
    void Liste_Deplacer(QListWidget* liste, ListeAccords& modele, int sens);
    void Message(const char* cle);

    void Afficher();
    void AfficherSelecteurs();
    void AfficherDegres();
    void AfficherDoigtes();
    void AfficherNoms();
    static void AfficherListe(QListWidget* liste, const ListeAccords& modele, int nbCordes);

    ModeleDiagramme modele_;
    int capo_;
    int nbCordes_;
    bool afficherNoms_;
    bool enAffichage_ = false;  // the widgets are being set from the model: their signals are no edits
    std::function<void(const std::vector<int>&)> ecouter_;
};

}  // namespace tablo
