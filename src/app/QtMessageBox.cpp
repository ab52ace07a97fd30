/*
 * Puts the program's message boxes on screen with Qt. Afficher translates the portable message
 * type, button set and default button into QMessageBox terms, runs the box modally and maps the
 * clicked Qt button back to a Bouton. Four converters in the anonymous namespace each handle one
 * direction of that translation.
 */
#include "app/QtMessageBox.h"

#include <QMessageBox>

namespace tablo {

namespace {

// Avertissement and Attention both get the warning icon. A value outside the enum falls past the
// switch and gets no icon.
QMessageBox::Icon Icone(TypeMessage type) {
    switch (type) {
    case TypeMessage::Information: return QMessageBox::Information;
    case TypeMessage::Confirmation: return QMessageBox::Question;
    case TypeMessage::Avertissement:
    case TypeMessage::Attention: return QMessageBox::Warning;
    case TypeMessage::Erreur: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// Combines Qt button flags for each set; OuiNonAnnuler, for example, gives Yes | No | Cancel. A
// value outside the enum falls back to Ok alone.
QMessageBox::StandardButtons Ensemble(Boutons b) {
    switch (b) {
    case Boutons::Ok: return QMessageBox::Ok;
    case Boutons::OkAnnuler: return QMessageBox::Ok | QMessageBox::Cancel;
    case Boutons::OuiNon: return QMessageBox::Yes | QMessageBox::No;
    case Boutons::OuiNonAnnuler: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// Gives the Qt button that Enter should press. A value outside the enum falls back to Ok.
QMessageBox::StandardButton VersQt(Bouton b) {
    switch (b) {
    case Bouton::Ok: return QMessageBox::Ok;
    case Bouton::Annuler: return QMessageBox::Cancel;
    case Bouton::Oui: return QMessageBox::Yes;
    case Bouton::Non: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

// Takes the int that exec() returns and reads it as a Qt standard button. Cancel, Yes and No map
// back one to one; every other value, Ok included, reads as Ok.
Bouton DepuisQt(int b) {
    switch (b) {
    case QMessageBox::Cancel: return Bouton::Annuler;
    case QMessageBox::Yes: return Bouton::Oui;
    case QMessageBox::No: return Bouton::Non;
    default: return Bouton::Ok;
    }
}

}  // namespace

Bouton QtMessageBox::Afficher(const std::string& titre, const std::string& texte, TypeMessage type, Boutons boutons,
                              Bouton parDefaut) {
    // parent_ may be null, and then the box has no parent widget.
    QMessageBox box(Icone(type), QString::fromStdString(titre), QString::fromStdString(texte), Ensemble(boutons),
                    parent_);
    box.setDefaultButton(VersQt(parDefaut));
    // Esc answers Cancel where there is one, as every dialog of the program does.
    if (boutons == Boutons::OkAnnuler || boutons == Boutons::OuiNonAnnuler) box.setEscapeButton(QMessageBox::Cancel);
    // exec() runs the box's own event loop and blocks until it is answered.
    return DepuisQt(box.exec());
}

}  // namespace tablo
