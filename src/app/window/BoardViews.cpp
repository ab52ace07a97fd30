/*
 * Two tool-bar widgets draw the song's current beat on a fretboard and on a piano keyboard, and
 * BoardToolbars places them on the main window with their display menus. Each view caches its bare
 * background as an image keyed on what that image depends on. On each paint it copies the
 * background onto a screen canvas at least the widget's size, draws the marks for the song's
 * cursor on top, and then draws the result. The display choices are fields of the shared settings'
 * cConfig. A menu action writes a field, then refresh() re-checks the menus and repaints both
 * views. Clicks go to the board click commands, hovering emits a note name shown in the bar's
 * label, and key presses go to the host's handler.
 */
#include "app/window/BoardViews.h"

#include <QActionGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>

#include "app/commands/BoardClicks.h"
#include "app/dialogs/FormDialog.h"
#include "app/document/SongDocument.h"
#include "app/window/ParentOwned.h"
#include "config/Config.h"
#include "config/Settings.h"
#include "display/QtCanvas.h"
#include "tools/Chord.h"

namespace tablo {

namespace {

// These are the dialog-text block names from which the menu labels and titles take their
// translations.
constexpr std::string_view kFretBlock = "DLG400_FRETBOARD_000";
constexpr std::string_view kKeyBlock = "DLG400_KEYBOARD_000";

cConfig& config() { return reglages().Config; }

StyleManche StyleChoisi() {
    // A stored value outside 1 to 4, such as 0, falls back to the electric neck.
    const int s = config().FretBoard_DisplayManche;
    return s >= 1 && s <= 4 ? static_cast<StyleManche>(s) : StyleManche::Electrique;
}

// Draws the widget's canvas to the screen, one image pixel per device pixel.
void Montrer(QWidget& w, const QtCanvas& ecran) {
    QPainter p(&w);
    p.drawImage(QPointF(0, 0), *ecran.image());
}

// A fresh screen canvas when the size or the pixel ratio changed.
void Ajuster(std::unique_ptr<QtCanvas>& ecran, int w, int h, double ratio) {
    // The canvas is kept while the size and pixel ratio stay the same, so a repaint normally
    // reuses it.
    if (!ecran || ecran->width() != w || ecran->height() != h || ecran->image()->devicePixelRatio() != ratio)
        ecran = std::make_unique<QtCanvas>(w, h, ratio);
}

}  // namespace

// ---------------------------------------------------------------- fretboard

FretboardView::FretboardView(SongDocument& doc, BoardHost host, QWidget* parent)
    : QWidget(parent), doc_(doc), host_(std::move(host)) {
    setObjectName("TFFretBoard");
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
}

FretboardView::~FretboardView() = default;

// This is null when the cursor names no track of the song.
const cPiste* FretboardView::track() const { return doc_.song().Piste(doc_.song().Curseur.Piste); }

GeometrieManche FretboardView::geometry() const {
    const cPiste* t = track();
    // With no track, a six-string neck is drawn.
    return Geometrie(StyleChoisi(), t ? t->NbCordes : 6);
}

// Only the value 2 mirrors the board; any other value shows it the usual way.
bool FretboardView::mirrored() const { return config().FretBoard_DisplaySens == 2; }

QSize FretboardView::sizeHint() const {
    const GeometrieManche g = geometry();
    return {g.Largeur, g.Hauteur};
}

// The key holds everything the bare neck depends on. A drum track, or no track, counts as capo 0,
// and a negative capo is taken as 0.
FretboardView::FondCle FretboardView::cle() const {
    const cPiste* t = track();
    const bool batterie = !t || t->Batterie;
    return {static_cast<int>(StyleChoisi()), t ? t->NbCordes : 6, batterie ? 0 : std::max(t->Capo, 0), mirrored(),
            devicePixelRatioF()};
}

void FretboardView::refresh() {
    // A hidden view does no work; the visibility handler in BoardToolbars refreshes it when it is
    // shown.
    if (!isVisible()) return;
    // The geometry is updated only when the neck's size changed, for example after a track with a
    // different string count.
    if (sizeHint() != size()) updateGeometry();
    update();
}

void FretboardView::draw(Canvas& canvas) {
    const GeometrieManche g = geometry();
    const FondCle k = cle();
    // The bare neck is drawn again only when what it shows changed.
    if (!fond_ || !(k == fondCle_)) {
        fond_ = std::make_unique<QtCanvas>(g.Largeur, g.Hauteur, k.ratio);
        DessinerFondManche(*fond_, g, static_cast<StyleManche>(k.style), k.miroir, k.capo);
        fondCle_ = k;
    }
    // The cached neck is copied first, and the marks are drawn over it.
    canvas.copyImage(*fond_, {0, 0, g.Largeur, g.Hauteur}, {0, 0});
    OptionsManche o;
    o.Mode = config().FretBoard_DisplayMode;
    o.Noms = config().FretBoard_DisplayNom;
    o.Etiquette = config().FretBoard_DisplayGammeMode;
    static const GammeAffichee kAucune;
    // Without a scale provider from the host, an empty scale is used.
    const GammeAffichee& gamme = host_.scale ? host_.scale() : kAucune;
    DessinerMarquesManche(canvas, g, k.miroir, k.capo, MarquesPourManche(doc_.song(), o, gamme));
}

void FretboardView::paintEvent(QPaintEvent*) {
    const GeometrieManche g = geometry();
    // The canvas is never smaller than the neck, even while the widget is.
    Ajuster(ecran_, std::max(width(), g.Largeur), std::max(height(), g.Hauteur), devicePixelRatioF());
    ecran_->clear(Rgb(232, 232, 232));
    draw(*ecran_);
    Montrer(*this, *ecran_);
}

void FretboardView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = event->position().toPoint();
    // PlaceEn takes the mirroring into account, so a click lands on the same string and fret
    // either way round.
    const PlaceManche place = PlaceEn(geometry(), mirrored(), p.x(), p.y());
    ClicManche(doc_, place.Corde, place.Frette);
}

void FretboardView::mouseMoveEvent(QMouseEvent* event) {
    const cPiste* t = track();
    // Over a drum track, or no track, the label is cleared.
    if (!t || t->Batterie) return emit hovered({});
    const QPoint p = event->position().toPoint();
    const PlaceManche place = PlaceEn(geometry(), mirrored(), p.x(), p.y());
    // Below the capo a string sounds at the capo.
    const int hauteur = t->Accordage[place.Corde] + std::max(place.Frette, std::max(t->Capo, 0));
    emit hovered(QString::fromUtf8(NomNote(hauteur, !NomsEnBemols(doc_.song()))));
}

void FretboardView::leaveEvent(QEvent*) { emit hovered({}); }

void FretboardView::keyPressEvent(QKeyEvent* event) {
    // Keys go to the host's handler when it gave one; otherwise they are dropped here.
    if (host_.passKey) host_.passKey(event);
}

// ---------------------------------------------------------------- keyboard

KeyboardView::KeyboardView(SongDocument& doc, BoardHost host, QWidget* parent)
    : QWidget(parent), doc_(doc), host_(std::move(host)) {
    setObjectName("TFKeyBoard");
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
}

KeyboardView::~KeyboardView() = default;

// The keyboard always has one fixed size.
QSize KeyboardView::sizeHint() const { return {LargeurClavier, HauteurClavier}; }

void KeyboardView::refresh() {
    if (isVisible()) update();
}

void KeyboardView::draw(Canvas& canvas) {
    const double ratio = devicePixelRatioF();
    // The keyboard's background depends only on the pixel ratio, so it is redrawn only when that
    // changes.
    if (!fond_ || fondRatio_ != ratio) {
        fond_ = std::make_unique<QtCanvas>(LargeurClavier, HauteurClavier, ratio);
        DessinerFondClavier(*fond_);
        fondRatio_ = ratio;
    }
    canvas.copyImage(*fond_, {0, 0, LargeurClavier, HauteurClavier}, {0, 0});
    static const GammeAffichee kAucune;
    const GammeAffichee& gamme = host_.scale ? host_.scale() : kAucune;
    DessinerMarquesClavier(canvas, MarquesPourClavier(doc_.song(), config().KeyBoard_DisplayMode, gamme));
}

void KeyboardView::paintEvent(QPaintEvent*) {
    Ajuster(ecran_, std::max(width(), LargeurClavier), std::max(height(), HauteurClavier), devicePixelRatioF());
    ecran_->clear(Rgb(232, 232, 232));
    draw(*ecran_);
    Montrer(*this, *ecran_);
}

void KeyboardView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = event->position().toPoint();
    // ToucheEn gives 0 where no key lies, and no command is sent then.
    if (const int note = ToucheEn(p.x(), p.y())) ClicClavier(doc_, note);
}

void KeyboardView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    const int note = ToucheEn(p.x(), p.y());
    if (note == 0) return emit hovered({});
    // The name and the octave, middle C being C4.
    emit hovered(QString::fromUtf8(NomNote(note, !NomsEnBemols(doc_.song()))) + QString::number(note / 12 - 1));
}

void KeyboardView::leaveEvent(QEvent*) { emit hovered({}); }

void KeyboardView::keyPressEvent(QKeyEvent* event) {
    if (host_.passKey) host_.passKey(event);
}

// ---------------------------------------------------------------- the tool bars

namespace {

// This adds the view to a new bar and creates its label. The label is added to the bar later,
// after the menu buttons, so it ends the row.
QToolBar* Barre(QMainWindow& window, const char* nom, QWidget* vue, QLabel*& etiquette) {
    auto* barre = ParentOwned<QToolBar>(&window);
    barre->setObjectName(nom);
    barre->addWidget(vue);
    etiquette = ParentOwned<QLabel>(barre);
    etiquette->setMinimumWidth(48);
    etiquette->setAlignment(Qt::AlignCenter);
    QFont police = etiquette->font();
    police.setBold(true);
    etiquette->setFont(police);
    return barre;
}

// A menu button on a tool bar that opens its menu at once.
QAction* BoutonMenu(QToolBar* barre, QMenu* menu) {
    // InstantPopup opens the menu on any click, with no separate arrow.
    auto* bouton = ParentOwned<QToolButton>(barre);
    bouton->setMenu(menu);
    bouton->setPopupMode(QToolButton::InstantPopup);
    bouton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return barre->addWidget(bouton);
}

// A group of exclusive choices in a menu, each with the value it sets.
void Choix(QMenu* menu, std::string_view bloc, int premierSlot, const std::vector<std::pair<int, const char*>>& valeurs,
           const char* nom, std::function<void(int)> choisir) {
    auto* groupe = ParentOwned<QActionGroup>(menu);
    for (size_t i = 0; i < valeurs.size(); ++i) {
        QAction* a = menu->addAction(dialogText(bloc, premierSlot + static_cast<int>(i), valeurs[i].second));
        a->setCheckable(true);
        a->setData(valeurs[i].first);
        a->setProperty("slot", premierSlot + static_cast<int>(i));
        a->setProperty("group", nom);
        groupe->addAction(a);
        // Each action captures its own value by copy, along with a copy of the setter.
        QObject::connect(a, &QAction::triggered, menu, [choisir, v = valeurs[i].first] { choisir(v); });
    }
}

}  // namespace

BoardToolbars::BoardToolbars(SongDocument& doc, BoardHost host, QMainWindow* fenetre)
    : QObject(fenetre), host_(host) {
    QMainWindow& window = *fenetre;
    // Made on the window, then adopted by their tool bars.
    fretboard_ = ParentOwned<FretboardView>(static_cast<QWidget*>(&window), doc, host);
    keyboard_ = ParentOwned<KeyboardView>(static_cast<QWidget*>(&window), doc, host);
    fretBar_ = Barre(window, "TBToolbar_Fretboard", fretboard_, fretName_);
    keyBar_ = Barre(window, "TBToolbar_Keyboard", keyboard_, keyName_);
    // Hovering a view writes the note name into its bar's label.
    connect(fretboard_, &FretboardView::hovered, fretName_, &QLabel::setText);
    connect(keyboard_, &KeyboardView::hovered, keyName_, &QLabel::setText);

    fretMenu_ = ParentOwned<QMenu>(fretBar_);
    keyMenu_ = ParentOwned<QMenu>(keyBar_);
    buildFretboardMenu();
    buildKeyboardMenu();
    auto* colonne = fretBar_;
    colonne->addSeparator();
    fretDisplay_ = BoutonMenu(colonne, fretMenu_);
    mirror_ = colonne->addAction(QString(), this, [this] {
        // The setting toggles between 1 and 2; any other stored value becomes 2, which is
        // mirrored.
        config().FretBoard_DisplaySens = config().FretBoard_DisplaySens == 2 ? 1 : 2;
        refresh();
    });
    fretScales_ = colonne->addAction(QString(), this, [this] { if (host_.openScales) host_.openScales(); });
    colonne->addWidget(fretName_);
    keyBar_->addSeparator();
    keyDisplay_ = BoutonMenu(keyBar_, keyMenu_);
    keyScales_ = keyBar_->addAction(QString(), this, [this] { if (host_.openScales) host_.openScales(); });
    keyBar_->addWidget(keyName_);
    for (QToolBar* b : {fretBar_, keyBar_})
        connect(b, &QToolBar::visibilityChanged, this, [this](bool visible) { if (visible) refresh(); });
    applyTexts();
    syncMenus();
}

void BoardToolbars::buildFretboardMenu() {
    // changer makes a setter for one cConfig field. With gamme set, it also opens the scales
    // through the host after refreshing.
    const auto changer = [this](std::int32_t cConfig::*champ, bool gamme = false) {
        return [this, champ, gamme](int v) {
            config().*champ = v;
            refresh();
            if (gamme && host_.openScales) host_.openScales();
        };
    };
    // The fretboard's slots run 2–5 for these modes, 6 for the scale mode, 7–9 for the labels,
    // 10–12 for the names and 13–16 for the styles; applyTexts uses 17–19.
    Choix(fretMenu_, kFretBlock, 2, {{1, "Show [Beat]"}, {2, "Show [Beat] + [Bar]"}, {3, "Show [Beat] + [Diagram]"},
                                     {4, "Show [Beat] + [Next Beat]"}},
          "mode", changer(&cConfig::FretBoard_DisplayMode));
    Choix(fretMenu_, kFretBlock, 6, {{5, "Show [Beat] + [Scale]"}}, "mode", changer(&cConfig::FretBoard_DisplayMode, true));
    // The mode actions share one group: join the scale mode to the first four.
    QActionGroup* modes = nullptr;
    // The first action with a group belongs to the first mode call, whose group becomes the shared
    // one.
    for (QAction* a : fretMenu_->actions())
        if (a->actionGroup() && !modes) modes = a->actionGroup();
    for (QAction* a : fretMenu_->actions())
        if (a->property("group") == "mode") modes->addAction(a);
    fretMenu_->addSeparator();
    Choix(fretMenu_, kFretBlock, 7, {{1, "Show [Note Name]"}, {2, "Show [Interval]"}, {3, "Show [Degre]"}}, "label",
          changer(&cConfig::FretBoard_DisplayGammeMode));
    fretMenu_->addSeparator();
    Choix(fretMenu_, kFretBlock, 10, {{0, "No Name"}, {1, "Name for [Beat]"}, {2, "Name for [Beat] + [...]"}}, "names",
          changer(&cConfig::FretBoard_DisplayNom));
    fretMenu_->addSeparator();
    Choix(fretMenu_, kFretBlock, 13, {{1, "Electric"}, {2, "Acoustic"}, {3, "Classic"}, {4, "Basic"}}, "style",
          changer(&cConfig::FretBoard_DisplayManche));
}

void BoardToolbars::buildKeyboardMenu() {
    // The keyboard offers modes 1, 2 and 4, with 5 for the scale, so its slot numbers do not match
    // its values.
    Choix(keyMenu_, kKeyBlock, 2, {{1, "Show [Beat]"}, {2, "Show [Beat] + [Bar]"}, {4, "Show [Beat] + [Next Beat]"}}, "mode",
          [this](int v) {
              config().KeyBoard_DisplayMode = v;
              refresh();
          });
    Choix(keyMenu_, kKeyBlock, 5, {{5, "Show [Beat] + [Scale]"}}, "mode", [this](int v) {
        config().KeyBoard_DisplayMode = v;
        refresh();
        if (host_.openScales) host_.openScales();
    });
    QActionGroup* modes = keyMenu_->actions().front()->actionGroup();
    // Every action in the keyboard menu is a mode choice, so all of them join the first group.
    for (QAction* a : keyMenu_->actions()) modes->addAction(a);
}

void BoardToolbars::syncMenus() {
    // An action is checked when its value equals the setting. When no value matches, every action
    // of that group is left unchecked.
    const auto cocher = [](QMenu* menu, const char* groupe, int valeur) {
        for (QAction* a : menu->actions())
            if (a->property("group") == groupe) a->setChecked(a->data().toInt() == valeur);
    };
    cocher(fretMenu_, "mode", config().FretBoard_DisplayMode);
    cocher(fretMenu_, "label", config().FretBoard_DisplayGammeMode);
    cocher(fretMenu_, "names", config().FretBoard_DisplayNom);
    cocher(fretMenu_, "style", config().FretBoard_DisplayManche);
    cocher(keyMenu_, "mode", config().KeyBoard_DisplayMode);
}

void BoardToolbars::refresh() {
    syncMenus();
    fretboard_->refresh();
    keyboard_->refresh();
}

void BoardToolbars::showScale() {
    // Both boards switch to the scale mode together.
    config().FretBoard_DisplayMode = VueBeatGamme;
    config().KeyBoard_DisplayMode = VueBeatGamme;
    refresh();
}

void BoardToolbars::applyTexts() {
    fretBar_->setWindowTitle(dialogText(kFretBlock, 1, "Fretboard"));
    keyBar_->setWindowTitle(dialogText(kKeyBlock, 1, "Keyboard"));
    for (QMenu* menu : {fretMenu_, keyMenu_}) {
        const std::string_view bloc = menu == fretMenu_ ? kFretBlock : kKeyBlock;
        for (QAction* a : menu->actions())
            if (const int slot = a->property("slot").toInt(); slot > 0) a->setText(dialogText(bloc, slot, a->text().toStdString()));
    }
    fretDisplay_->setText(dialogText(kFretBlock, 19, "Display"));
    // The tool button is a separate widget from the action addWidget returned, so its text is set
    // as well.
    if (auto* b = qobject_cast<QToolButton*>(fretBar_->widgetForAction(fretDisplay_))) b->setText(fretDisplay_->text());
    keyDisplay_->setText(dialogText(kKeyBlock, 6, "Display"));
    if (auto* b = qobject_cast<QToolButton*>(keyBar_->widgetForAction(keyDisplay_))) b->setText(keyDisplay_->text());
    // The mirror button's text is the same in every language; only its tooltip is translated.
    mirror_->setText("<--->");
    mirror_->setToolTip(dialogText(kFretBlock, 17, "Mirror the board for a left-handed player"));
    fretScales_->setText(dialogText(kFretBlock, 18, "Scales"));
    keyScales_->setText(dialogText(kKeyBlock, 7, "Scales"));
}

}  // namespace tablo
