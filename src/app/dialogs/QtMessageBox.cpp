/*
 * Builds and runs the program's own modal message box. The constructor lays out the icon, the text
 * and the buttons picked by the Boutons set. A button click stores its Bouton in reponse_ and
 * closes the box, while reject stores the escape answer instead. keyPressEvent lets a button's
 * mnemonic letter click it. showEvent positions the box once its size is known.
 * QtMessageBox::Afficher runs one box modally and returns its answer.
 */
#include "app/dialogs/QtMessageBox.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "app/window/ParentOwned.h"
#include "config/Language.h"

namespace tablo {

namespace {

// A button caption: slot 1..4 of "DLG_000" (OK, Cancel, Yes, No), else the built-in one.
QString Legende(int slot, const char* integree) {
    std::string texte;
    // An empty translation is treated like a missing one and falls back to the built-in caption.
    if (langue().Slot("DLG_000", slot, texte) && !texte.empty()) return QString::fromStdString(texte);
    return QString::fromUtf8(integree);
}

QStyle::StandardPixmap Icone(TypeMessage type) {
    switch (type) {
    case TypeMessage::Information: return QStyle::SP_MessageBoxInformation;
    case TypeMessage::Confirmation: return QStyle::SP_MessageBoxQuestion;
    case TypeMessage::Avertissement:
    // Avertissement and Attention share the warning icon; the return after the switch covers
    // values outside the enum.
    case TypeMessage::Attention: return QStyle::SP_MessageBoxWarning;
    case TypeMessage::Erreur: return QStyle::SP_MessageBoxCritical;
    }
    return QStyle::SP_MessageBoxInformation;
}

// For example, OuiNon shows Oui and Non and hides Ok and Annuler.
bool Montre(Boutons ensemble, Bouton b) {
    switch (ensemble) {
    case Boutons::Ok: return b == Bouton::Ok;
    case Boutons::OkAnnuler: return b == Bouton::Ok || b == Bouton::Annuler;
    case Boutons::OuiNon: return b == Bouton::Oui || b == Bouton::Non;
    case Boutons::OuiNonAnnuler: return b == Bouton::Oui || b == Bouton::Non || b == Bouton::Annuler;
    }
    return false;
}

}  // namespace

TFMyMsg::TFMyMsg(const std::string& titre, const std::string& texte, TypeMessage type, Boutons boutons,
                 Bouton parDefaut, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QString::fromStdString(titre));
    // Sizes are scaled from a 96 dpi base: at 144 dpi echelle is 1.5, so the margin becomes 21
    // pixels.
    const double echelle = logicalDpiX() / 96.0;
    const int marge = static_cast<int>(14 * echelle);

    // Layouts are held in unique_ptr until release hands them to their owner through addLayout or
    // setLayout.
    auto pile = std::make_unique<QVBoxLayout>();
    pile->setContentsMargins(marge, marge, marge, marge);
    pile->setSpacing(marge);
    auto haut = std::make_unique<QHBoxLayout>();
    haut->setSpacing(marge);
    auto* icone = ParentOwned<QLabel>(this);
    const int cote = static_cast<int>(32 * echelle);
    icone->setPixmap(style()->standardIcon(Icone(type)).pixmap(cote, cote));
    icone->setAlignment(Qt::AlignTop);
    haut->addWidget(icone);
    auto* message = ParentOwned<QLabel>(this, QString::fromStdString(texte));
    message->setWordWrap(true);
    // Plain text means any markup in a message shows literally.
    message->setTextFormat(Qt::PlainText);
    message->setFixedWidth(static_cast<int>(425 * echelle));
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    haut->addWidget(message, 1);
    pile->addLayout(haut.release());

    auto rangee = std::make_unique<QHBoxLayout>();
    rangee->setSpacing(static_cast<int>(10 * echelle));
    rangee->addStretch(1);
    // The screen order is fixed as OK, Yes, No, Cancel, whatever the caption slot numbers are.
    const std::pair<Bouton, QString> ordre[] = {{Bouton::Ok, Legende(1, "&OK")},
                                                {Bouton::Oui, Legende(3, "&Oui")},
                                                {Bouton::Non, Legende(4, "&Non")},
                                                {Bouton::Annuler, Legende(2, "&Annuler")}};
    for (const auto& [b, legende] : ordre)
        if (Montre(boutons, b)) Ajouter(b, legende, b == parDefaut);
    for (QPushButton* bouton : boutons_) rangee->addWidget(bouton);
    rangee->addStretch(1);
    pile->addLayout(rangee.release());
    setLayout(pile.release());

    // Annuler if shown, else Non, else Ok; for OuiNon, Esc answers Non.
    echap_ = Montre(boutons, Bouton::Annuler) ? Bouton::Annuler
             : Montre(boutons, Bouton::Non)   ? Bouton::Non
                                              : Bouton::Ok;
    // Starting from the escape answer means a box closed without any click still reports a defined
    // button.
    reponse_ = echap_;
    // A lone button becomes the default even when parDefaut is not among the buttons shown.
    if (boutons_.size() == 1) boutons_.front()->setDefault(true);
}

// valeurs_ is kept parallel to boutons_, one entry per button shown, in the same order.
void TFMyMsg::Ajouter(Bouton b, const QString& texte, bool parDefaut) {
    auto* bouton = ParentOwned<QPushButton>(this, texte);
    bouton->setMinimumWidth(static_cast<int>(88 * logicalDpiX() / 96.0));
    if (parDefaut) {
        bouton->setDefault(true);
        bouton->setFocus();
    }
    connect(bouton, &QPushButton::clicked, this, [this, b] {
        reponse_ = b;
        done(QDialog::Accepted);
    });
    boutons_.push_back(bouton);
    valeurs_.push_back(b);
}

void TFMyMsg::keyPressEvent(QKeyEvent* event) {
    const QString lettre = event->text().toLower();
    // Keys with Ctrl or Alt are passed on, so only unmodified letters act as answers.
    if (!lettre.isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        for (QPushButton* bouton : boutons_) {
            const QString legende = bouton->text();
            const qsizetype esperluette = legende.indexOf('&');
            // Compares the character after the first '&' without regard to case, so "&Oui" answers
            // to the o key.
            if (esperluette >= 0 && esperluette + 1 < legende.size() && legende.mid(esperluette + 1, 1).toLower() == lettre) {
                bouton->click();
                return;
            }
        }
    }
    // Unmatched keys go to QDialog, which still handles Enter for the default button and Esc.
    QDialog::keyPressEvent(event);
}

// Esc and closing the window both land here and give the escape answer.
void TFMyMsg::reject() {
    reponse_ = echap_;
    QDialog::reject();
}

void TFMyMsg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The size is fixed before the frame geometry is read, so centring uses the real size.
    adjustSize();
    QRect cadre = frameGeometry();
    const QWidget* parent = parentWidget();
    // The parent's screen is used when there is a parent, otherwise the primary screen.
    const QScreen* ecran = parent ? parent->screen() : QApplication::primaryScreen();
    if (parent) cadre.moveCenter(parent->frameGeometry().center());
    else if (ecran) cadre.moveCenter(ecran->availableGeometry().center());
    if (ecran) {
        const QRect zone = ecran->availableGeometry().adjusted(10, 10, -10, -10);
        // The upper bound is never allowed below the lower bound. For a 1920-wide screen the zone
        // spans 10 to 1909, so a 400-wide box keeps its left edge between 10 and 1509.
        cadre.moveLeft(std::clamp(cadre.left(), zone.left(), std::max(zone.left(), zone.right() - cadre.width())));
        cadre.moveTop(std::clamp(cadre.top(), zone.top(), std::max(zone.top(), zone.bottom() - cadre.height())));
    }
    move(cadre.topLeft());
}

Bouton QtMessageBox::Afficher(const std::string& titre, const std::string& texte, TypeMessage type, Boutons boutons,
                              Bouton parDefaut) {
    TFMyMsg boite(titre, texte, type, boutons, parDefaut, parent_);
    // Runs modally; reponse_ has been set by a button or by reject by the time this returns.
    boite.exec();
    // The window gets the keyboard back, so its shortcuts work again at once, also where no
    // window manager hands the focus back.
    if (parent_) parent_->activateWindow();
    return boite.Reponse();
}

}  // namespace tablo
