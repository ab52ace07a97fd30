/*
 * Draws the song's mix table as a grid with one row per track and one column per field, and turns
 * clicks, drags, held buttons and the wheel into mixer actions on the document. refresh() rebuilds
 * lignes_ from the song and majBarres() sizes the two scroll bars; colonnes() lays out the fixed
 * columns, then the movable ones from the horizontal bar's value onward, and painting, hit testing
 * and cell rectangles all use that one layout. Each change goes through act(), which hands it to
 * the document's mixer handling, opens any menu or dialog that asks for, then reloads the rows.
 * wide_ holds, per gauge, whether it is drawn as a bar or as a number, and the single-shot timer
 * repeats steps while a button is held.
 */
#include "app/window/MixerPanel.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>

#include "app/dialogs/FormDialog.h"
#include "app/dialogs/InstrumentDialog.h"
#include "app/document/Mixer.h"
#include "app/document/Playback.h"
#include "app/document/SongDocument.h"
#include "app/window/CommandActions.h"
#include "app/window/ParentOwned.h"
#include "config/Language.h"
#include "model/Text.h"
#include "sound/Canaux.h"
#include "sound/GenerateurCanaux.h"
#include "sound/Instruments.h"

namespace tablo {

namespace {

// The dialog text block that Slot() reads captions and hints from.
constexpr const char* kBloc = "DLG400_MIXER_000";
constexpr int kMarge = 2;
constexpr int kBoite = 12;       // a view, solo or mute box
constexpr int kDebutJauge = 9;   // where a wide gauge's track starts in its cell
constexpr int kLargeJauge = 82;  // the track, then room for "16"
constexpr int kCompacteJauge = 26;

// The fields the heading labels, with the slot of their caption (the hint follows it) and the
// built-in caption and hint.
struct Legende {
    TMixList champ;
    int slot;
    const char* texte;
    const char* bulle;
};
// Each caption's hint sits in the next slot, which event() reads as slot + 1; slots 1 to 4 belong
// to the < and > buttons over the track number column.
constexpr std::array<Legende, 14> kLegendes = {{
    {TMixList::mView, 5, "V", "View"},
    {TMixList::mSolo, 7, "S", "Solo"},
    {TMixList::mMute, 9, "M", "Mute"},
    {TMixList::mNomPiste, 11, "Name", "Track Name"},
    {TMixList::mPort, 13, "Port", "MIDI Port"},
    {TMixList::mChannel, 15, "Ch", "Main Channel"},
    {TMixList::mChannelE, 17, "Ch2", "Effect Channel"},
    {TMixList::mInstrument, 19, "Instrument", "Instrument"},
    {TMixList::mVolume, 21, "Volume", "Volume"},
    {TMixList::mPan, 23, "Pan", "Pan"},
    {TMixList::mChorus, 25, "Chorus", "Chorus"},
    {TMixList::mReverb, 27, "Reverb", "Reverb"},
    {TMixList::mPhaser, 29, "Phaser", "Phaser"},
    {TMixList::mTremolo, 31, "Tremolo", "Tremolo"},
}};

// Slot n of the mixer's text block, with integre passed along as the built-in text.
QString Slot(int slot, const char* integre) { return dialogText(kBloc, slot, integre); }

// The track number column has no entry and gets null, so callers skip its caption and hint.
const Legende* LegendeDe(TMixList champ) {
    for (const Legende& l : kLegendes)
        if (l.champ == champ) return &l;
    return nullptr;
}

// The columns that stay when scrolling sideways, then those the horizontal bar hides one by one.
constexpr std::array<TMixList, 5> kFixes = {TMixList::mNumPiste, TMixList::mView, TMixList::mSolo, TMixList::mMute,
                                            TMixList::mNomPiste};
// The movable columns are the consecutive TMixList values from mPort through mTremolo; the
// horizontal bar's value is how many of them are hidden at the left, at most all but the last.
constexpr int kPremierMobile = static_cast<int>(TMixList::mPort);
constexpr int kNbMobiles = static_cast<int>(TMixList::mTremolo) - kPremierMobile + 1;

// The gauge of a column, for the instrument and the six sound fields.
int IndexJauge(TMixList champ) { return static_cast<int>(champ) - static_cast<int>(TMixList::mInstrument); }
// The columns whose heading toggles wide or compact: the instrument, plus the fields EstJaugeSon
// accepts.
bool AJauge(TMixList champ) { return champ == TMixList::mInstrument || EstJaugeSon(champ); }

// Green at 0 through yellow at 24 to red at 48.
QColor CouleurJauge(int position) {
    // Red rises with the position until 24, then stays full; green stays full until the position
    // is within 24 of PositionMaxJauge, then falls. Position 12 gives red 12 * 255 / 24 = 127.
    const int rouge = std::min(24, position) * 255 / 24;
    const int vert = std::min(24, PositionMaxJauge - position) * 255 / 24;
    return QColor(rouge, vert, 0);
}

// Channels always take two digits: 5 shows as 05.
QString DeuxChiffres(int canal) { return QString("%1").arg(canal, 2, 10, QChar('0')); }

}  // namespace

// The scroll bars are children placed by hand in majBarres(), not by a layout, and any scroll
// repaints the whole panel. repeter() restarts the single-shot timer itself, which is what makes a
// held step repeat.
MixerPanel::MixerPanel(SongDocument& doc, Playback& playback, QWidget* parent)
    : QWidget(parent), doc_(doc), playback_(playback) {
    setObjectName("TableMixage");
    setMouseTracking(false);
    setMinimumWidth(120);
    vertical_ = ParentOwned<QScrollBar>(this, Qt::Vertical);
    horizontal_ = ParentOwned<QScrollBar>(this, Qt::Horizontal);
    horizontal_->setRange(0, kNbMobiles - 1);
    connect(vertical_, &QScrollBar::valueChanged, this, [this] { update(); });
    connect(horizontal_, &QScrollBar::valueChanged, this, [this] { update(); });
    minuterie_.setSingleShot(true);
    connect(&minuterie_, &QTimer::timeout, this, [this] { repeter(); });
    refresh();
}

// ---------------------------------------------------------------- rows and geometry

void MixerPanel::refresh() {
    // The bars are remeasured because the track count may have changed with the song.
    lignes_ = TableMixage(doc_.song());
    majBarres();
    update();
}

// Tracks are 1-based: track n is row n - 1, and anything outside 1 to the row count gives null.
const TTX_MixTable_Values_UnePiste* MixerPanel::ligne(int piste) const {
    if (piste < 1 || piste > static_cast<int>(lignes_.size())) return nullptr;
    return &lignes_[static_cast<size_t>(piste - 1)];
}

// The area left for cells once the visible scroll bars are taken off the right and bottom edges.
QRect MixerPanel::zone() const {
    const int droite = vertical_->isVisibleTo(this) ? vertical_->width() : 0;
    const int bas = horizontal_->isVisibleTo(this) ? horizontal_->height() : 0;
    return QRect(0, 0, width() - droite, height() - bas);
}

// Never below 1, so a panel too short for a whole row still paints and hit-tests one.
int MixerPanel::rangees() const { return std::max(1, (zone().height() - kMixerHeaderHeight) / kMixerRowHeight); }

// The horizontal bar is decided first because its height lowers the number of rows that fit, and
// that decides the vertical bar. For example, 10 tracks with room for 4 rows give a vertical range
// of 0 to 6 and a page step of 4. Geometry uses the style's bar extent rather than the bars' own
// size, as they may be hidden.
void MixerPanel::majBarres() {
    const int e = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The horizontal bar only when the columns do not all fit.
    const bool h = fullWidth() > width();
    horizontal_->setVisible(h);
    // Back to no hidden columns once everything fits, or the first movable columns would stay
    // hidden with no bar left to reveal them.
    if (!h) horizontal_->setValue(0);
    const int n = static_cast<int>(lignes_.size());
    const int place = std::max(1, (height() - (h ? e : 0) - kMixerHeaderHeight) / kMixerRowHeight);
    const bool v = n > place;
    vertical_->setVisible(v);
    vertical_->setRange(0, std::max(0, n - place));
    vertical_->setPageStep(place);
    vertical_->setGeometry(width() - e, 0, e, height() - (h ? e : 0));
    horizontal_->setGeometry(0, height() - e, width() - (v ? e : 0), e);
}

// The width with no column scrolled away, compared with the panel's width to decide on the
// horizontal bar.
int MixerPanel::fullWidth() const {
    int total = 0;
    for (TMixList champ : kFixes) total += largeur(champ);
    for (int k = 0; k < kNbMobiles; ++k) total += largeur(static_cast<TMixList>(kPremierMobile + k));
    return total;
}

// Fixed pixel widths, except the name column and a wide instrument column, which grow to fit a
// sample text, and the sound gauges, whose width follows wide_.
int MixerPanel::largeur(TMixList champ) const {
    switch (champ) {
    case TMixList::mNumPiste: return 26;
    case TMixList::mView:
    case TMixList::mSolo:
    case TMixList::mMute: return 17;
    case TMixList::mNomPiste: return std::max(90, fontMetrics().horizontalAdvance("Acoustic Guitar") + 2 * kMarge);
    case TMixList::mPort: return 32;
    case TMixList::mChannel: return 26;
    case TMixList::mChannelE: return 30;
    case TMixList::mInstrument:
        return wide(TJaugeList::jInstrument)
                   ? std::max(168, fontMetrics().horizontalAdvance("127 - Electric Guitar (muted)") + 2 * kMarge)
                   : 30;
    // Only the sound gauges reach this branch; wide_ is indexed by the field's distance from
    // mInstrument, as IndexJauge computes it.
    default: return wide_[static_cast<size_t>(IndexJauge(champ))] ? kLargeJauge : kCompacteJauge;
    }
}

// Builds the columns left to right with a running x: the five fixed ones, then the movable ones
// from the horizontal bar's value, so each step of the bar drops the leftmost movable column.
// Columns beyond the right edge are still listed, and painting clips them.
std::vector<MixerPanel::Colonne> MixerPanel::colonnes() const {
    std::vector<Colonne> v;
    int x = 0;
    for (TMixList champ : kFixes) {
        v.push_back({champ, x, largeur(champ)});
        x += v.back().largeur;
    }
    for (int k = horizontal_->value(); k < kNbMobiles; ++k) {
        const auto champ = static_cast<TMixList>(kPremierMobile + k);
        v.push_back({champ, x, largeur(champ)});
        x += v.back().largeur;
    }
    return v;
}

// An x past the last column gives nothing.
std::optional<MixerPanel::Colonne> MixerPanel::colonneEn(int x) const {
    for (const Colonne& c : colonnes())
        if (x >= c.x && x < c.x + c.largeur) return c;
    return std::nullopt;
}

// Returns 0 in the heading, below the cell area or past the last track; otherwise it returns the
// track under y, counted from firstTrack().
int MixerPanel::pisteEn(int y) const {
    if (y < kMixerHeaderHeight || y >= zone().bottom()) return 0;
    const int piste = firstTrack() + (y - kMixerHeaderHeight) / kMixerRowHeight;
    return piste <= static_cast<int>(lignes_.size()) ? piste : 0;
}

// Gives an empty rectangle for a track not on screen, a missing track, or a column scrolled away
// or starting past the cell area's right edge; callers read empty as no cell.
QRect MixerPanel::cellRect(int piste, TMixList qui) const {
    const int rang = piste - firstTrack();
    if (rang < 0 || rang >= rangees() || !ligne(piste)) return {};
    for (const Colonne& c : colonnes())
        if (c.champ == qui && c.x < zone().width())
            return QRect(c.x, kMixerHeaderHeight + rang * kMixerRowHeight, c.largeur, kMixerRowHeight);
    return {};
}

QRect MixerPanel::headerRect(TMixList qui) const {
    for (const Colonne& c : colonnes())
        if (c.champ == qui) return QRect(c.x, 0, c.largeur, kMixerHeaderHeight);
    return {};
}

// ---------------------------------------------------------------- painting

void MixerPanel::paintEvent(QPaintEvent*) {
    // Rows are painted first and the heading last, all clipped to the cell area so nothing is
    // drawn under the scroll bars; painting stops at the first missing track.
    QPainter p(this);
    const QRect z = zone();
    p.fillRect(rect(), palette().base());
    p.setClipRect(z);
    for (int rang = 0; rang < rangees(); ++rang) {
        const TTX_MixTable_Values_UnePiste* l = ligne(firstTrack() + rang);
        if (!l) break;
        peindreLigne(p, *l, kMixerHeaderHeight + rang * kMixerRowHeight);
    }
    peindreEntete(p);
}

void MixerPanel::peindreEntete(QPainter& p) const {
    const QRect bande(0, 0, zone().width(), kMixerHeaderHeight);
    p.fillRect(bande, palette().button());
    p.setPen(palette().mid().color());
    p.drawLine(bande.bottomLeft(), bande.bottomRight());
    p.setPen(palette().buttonText().color());
    QFont gras = p.font();
    gras.setBold(true);
    p.setFont(gras);
    for (const Colonne& c : colonnes()) {
        const QRect r(c.x, 0, c.largeur, kMixerHeaderHeight);
        if (c.champ == TMixList::mNumPiste) {
            // The "<" and ">" buttons: every gauge compact, every gauge wide.
            p.drawText(QRect(r.x(), 0, r.width() / 2, r.height()), Qt::AlignCenter, Slot(1, "<"));
            p.drawText(QRect(r.x() + r.width() / 2, 0, r.width() / 2, r.height()), Qt::AlignCenter, Slot(3, ">"));
            continue;
        }
        const Legende* l = LegendeDe(c.champ);
        if (!l) continue;
        // A caption wider than its column is cut at the right with an ellipsis.
        const QString texte = p.fontMetrics().elidedText(Slot(l->slot, l->texte), Qt::ElideRight, c.largeur - 2);
        // The name heading and a wide instrument heading align left like their cells; the others
        // are centred.
        const bool gauche = c.champ == TMixList::mNomPiste || (c.champ == TMixList::mInstrument && wide(TJaugeList::jInstrument));
        p.drawText(r.adjusted(kMarge, 0, -kMarge, 0), (gauche ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter, texte);
        p.setPen(palette().mid().color());
        p.drawLine(r.right(), 3, r.right(), r.bottom() - 3);
        p.setPen(palette().buttonText().color());
    }
    // Restores the normal font after the bold captions.
    p.setFont(font());
}

void MixerPanel::peindreLigne(QPainter& p, const TTX_MixTable_Values_UnePiste& l, int y) const {
    const QRect bande(0, y, zone().width(), kMixerRowHeight);
    // The cursor's track gets a light highlight; otherwise even-numbered tracks get the alternate
    // base colour.
    const bool courante = l.NumPiste == doc_.song().Curseur.Piste;
    if (courante) p.fillRect(bande, palette().highlight().color().lighter(170));
    else if (l.NumPiste % 2 == 0) p.fillRect(bande, palette().alternateBase());
    for (const Colonne& c : colonnes()) peindreCellule(p, l, c, QRect(c.x, y, c.largeur, kMixerRowHeight));
    p.setPen(palette().midlight().color());
    p.drawLine(bande.bottomLeft(), bande.bottomRight());
}

void MixerPanel::peindreCellule(QPainter& p, const TTX_MixTable_Values_UnePiste& l, const Colonne& c,
                                const QRect& r) const {
    const QRect texte = r.adjusted(kMarge, 0, -kMarge, 0);
    // The port and both channel cells draw greyed while the song plays.
    const bool fige = doc_.playing() && c.champ >= TMixList::mPort && c.champ <= TMixList::mChannelE;
    p.setPen(fige ? palette().color(QPalette::Disabled, QPalette::Text) : palette().text().color());
    switch (c.champ) {
    case TMixList::mNumPiste: p.drawText(texte, Qt::AlignCenter, QString::number(l.NumPiste)); break;
    case TMixList::mView:
    case TMixList::mSolo:
    case TMixList::mMute: {
        const bool coche = c.champ == TMixList::mView ? l.View : c.champ == TMixList::mSolo ? l.Solo : l.Mute;
        // The box is centred in its cell, and its colour fill marks it ticked.
        const QRect boite(r.x() + (r.width() - kBoite) / 2, r.y() + (r.height() - kBoite) / 2, kBoite, kBoite);
        const QColor plein = c.champ == TMixList::mView   ? QColor(70, 150, 230)
                             : c.champ == TMixList::mSolo ? QColor(240, 190, 40)
                                                          : QColor(220, 60, 50);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(boite, coche ? plein : palette().base().color());
        p.setPen(palette().dark().color());
        p.drawRect(boite.adjusted(0, 0, -1, -1));
        break;
    }
    case TMixList::mNomPiste:
        p.drawText(texte, Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(QString::fromStdString(Cp1252VersUtf8(l.NomPiste)), Qt::ElideRight, texte.width()));
        break;
    case TMixList::mPort: p.drawText(texte, Qt::AlignCenter, QString::number(l.Port)); break;
    case TMixList::mChannel: p.drawText(texte, Qt::AlignCenter, DeuxChiffres(l.Channel)); break;
    case TMixList::mChannelE: p.drawText(texte, Qt::AlignCenter, DeuxChiffres(l.ChannelE)); break;
    case TMixList::mInstrument:
        if (wide(TJaugeList::jInstrument))
            p.drawText(texte, Qt::AlignLeft | Qt::AlignVCenter, p.fontMetrics().elidedText(instrument(l), Qt::ElideRight, texte.width()));
        else
            p.drawText(texte, Qt::AlignCenter, QString::number(l.Instrument));
        break;
    // Every other column is a sound gauge.
    default: peindreJauge(p, l.Jauge(c.champ), wide_[static_cast<size_t>(IndexJauge(c.champ))], r); break;
    }
}

// A compact gauge shows only its value; a wide one draws a track PositionMaxJauge + 1 pixels long,
// filled up to the position, with the value to its right. The number shown is
// ValeurJauge(position), not the position itself.
void MixerPanel::peindreJauge(QPainter& p, int position, bool large, const QRect& r) const {
    const QString nombre = QString::number(ValeurJauge(position));
    if (!large) {
        p.setPen(palette().text().color());
        p.drawText(r, Qt::AlignCenter, nombre);
        return;
    }
    const QRect piste(r.x() + kDebutJauge, r.y() + 4, PositionMaxJauge + 1, r.height() - 8);
    p.fillRect(piste, palette().window().color().darker(108));
    p.fillRect(QRect(piste.x(), piste.y(), position + 1, piste.height()), CouleurJauge(position));
    p.setPen(palette().dark().color());
    p.drawRect(piste.adjusted(0, 0, -1, -1));
    p.setPen(palette().text().color());
    p.drawText(QRect(piste.right() + 1, r.y(), r.right() - piste.right(), r.height()), Qt::AlignCenter, nombre);
}

// Drum tracks show the translated drum kit label, or Drum Kit when no translation is found,
// followed by the number. Other tracks look the program up in the patch of their port, and a
// program outside that list shows as a number.
QString MixerPanel::instrument(const TTX_MixTable_Values_UnePiste& l) const {
    if (l.Batterie) {
        const std::string kit = Translate("Gene-DrumKit");
        return QString::fromStdString((kit == kTraductionIntrouvable ? std::string("Drum Kit") : kit) + " " +
                                      std::to_string(l.Instrument));
    }
    const auto& noms = playback_.ports().Ports[PortValide(l.Port)].Patch.Instruments;
    if (l.Instrument >= 0 && l.Instrument < static_cast<int>(noms.size()))
        return QString::fromStdString(noms[static_cast<size_t>(l.Instrument)]);
    return QString::number(l.Instrument);
}

// ---------------------------------------------------------------- mouse

void MixerPanel::mousePressEvent(QMouseEvent* event) {
    // Only a left click acts in the heading; a press in a row goes to clicLigne with whichever
    // button was used, and a press below the last track is ignored.
    const QPoint pos = event->position().toPoint();
    if (pos.y() < kMixerHeaderHeight) {
        if (event->button() == Qt::LeftButton) clicEntete(pos.x());
        return;
    }
    const int piste = pisteEn(pos.y());
    if (piste == 0) return;
    clicLigne(piste, colonneEn(pos.x()), pos, event->button());
}

void MixerPanel::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // During a drag the gauge follows x even outside its cell; cellRect supplies the column's
    // current x, and once the row or column has scrolled out of view the drag does nothing.
    if (glisse_ > 0) {
        const QRect r = cellRect(glisse_, champGlisse_);
        if (!r.isEmpty()) glisserJauge(glisse_, Colonne{champGlisse_, r.x(), r.width()}, pos.x());
        return;
    }
    if (repetition_.piste > 0 && minuterie_.isActive()) {
        // Crossing the middle of the row reverses a held step.
        const QRect r = cellRect(repetition_.piste, repetition_.champ);
        // Above the middle of the cell the step goes up, below it goes down; the step's size is
        // kept.
        if (!r.isEmpty()) repetition_.sens = std::abs(repetition_.sens) * (pos.y() <= r.center().y() ? 1 : -1);
    }
}

// Any release ends both a drag and a held step.
void MixerPanel::mouseReleaseEvent(QMouseEvent*) {
    glisse_ = 0;
    minuterie_.stop();
    repetition_ = {};
}

void MixerPanel::wheelEvent(QWheelEvent* event) {
    // Each 120 units of wheel angle is one notch and scrolls one row; smaller deltas give zero
    // notches through the integer division.
    const int crans = event->angleDelta().y() / 120;
    if (crans != 0) vertical_->setValue(vertical_->value() - crans);
}

void MixerPanel::resizeEvent(QResizeEvent*) { majBarres(); }

// In the heading, the two halves of the track number column explain the < and > buttons, and every
// other column shows the hint from the slot after its caption. Below the heading any tooltip is
// hidden, and the event is taken either way.
bool MixerPanel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* aide = static_cast<QHelpEvent*>(event);
        if (aide->pos().y() < kMixerHeaderHeight) {
            const std::optional<Colonne> c = colonneEn(aide->pos().x());
            if (c && c->champ == TMixList::mNumPiste) {
                const bool gauche = aide->pos().x() < c->x + c->largeur / 2;
                QToolTip::showText(aide->globalPos(), gauche ? Slot(2, "Reduce All") : Slot(4, "Expand All"), this);
            } else if (const Legende* l = c ? LegendeDe(c->champ) : nullptr) {
                QToolTip::showText(aide->globalPos(), Slot(l->slot + 1, l->bulle), this);
            }
            return true;
        }
        QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

// The left half of the number heading makes every gauge compact and the right half every gauge
// wide; a gauge heading toggles that gauge alone, and other headings do nothing. The bars are
// remeasured because the widths changed.
void MixerPanel::clicEntete(int x) {
    const std::optional<Colonne> c = colonneEn(x);
    if (!c) return;
    if (c->champ == TMixList::mNumPiste) {
        wide_.fill(x >= c->x + c->largeur / 2);
    } else if (AJauge(c->champ)) {
        auto& large = wide_[static_cast<size_t>(IndexJauge(c->champ))];
        large = !large;
    } else {
        return;
    }
    majBarres();
    update();
}

// A press outside every column counts as a press on the row itself (mMixLine). haut is whether the
// press lies in the upper half of its row, and it sets the direction of a step.
void MixerPanel::clicLigne(int piste, const std::optional<Colonne>& c, const QPoint& pos, Qt::MouseButton bouton) {
    const TTX_MixTable_Values_UnePiste* l = ligne(piste);
    if (!l) return;
    const TMixList champ = c ? c->champ : TMixList::mMixLine;
    const bool gauche = bouton == Qt::LeftButton;
    const bool haut = pos.y() - (kMixerHeaderHeight + (piste - firstTrack()) * kMixerRowHeight) < kMixerRowHeight / 2;
    switch (champ) {
    case TMixList::mMixLine:
    case TMixList::mNumPiste:
    case TMixList::mNomPiste:
        // Only left clicks select the track; right clicks on these columns are ignored.
        if (gauche) act(piste, champ, TMixActionQuoi::maSelectionPiste, 0);
        return;
    case TMixList::mView: if (gauche) act(piste, champ, TMixActionQuoi::maNouvelleValeur, !l->View); return;
    case TMixList::mSolo: if (gauche) act(piste, champ, TMixActionQuoi::maNouvelleValeur, !l->Solo); return;
    case TMixList::mMute: if (gauche) act(piste, champ, TMixActionQuoi::maNouvelleValeur, !l->Mute); return;
    case TMixList::mPort:
    case TMixList::mChannel:
    case TMixList::mChannelE:
        // Both buttons are passed on for the port and channels; what follows, a menu or nothing,
        // comes back through suite().
        act(piste, champ, gauche ? TMixActionQuoi::maClicGauche : TMixActionQuoi::maClicDroit, 0);
        return;
    case TMixList::mInstrument:
        if (gauche) act(piste, champ, TMixActionQuoi::maClicGauche, 0);
        else if (bouton == Qt::RightButton) demarrerRepetition(piste, champ, haut ? 1 : -1);
        return;
    default:
        if (!gauche) return;
        // A wide gauge is dragged; a compact one steps by EchelleJauge, with the direction chosen
        // the same way.
        if (wide_[static_cast<size_t>(IndexJauge(champ))]) {
            glisse_ = piste;
            champGlisse_ = champ;
            glisserJauge(piste, *c, pos.x());
        } else {
            demarrerRepetition(piste, champ, haut ? EchelleJauge : -EchelleJauge);
        }
        return;
    }
}

void MixerPanel::glisserJauge(int piste, const Colonne& c, int x) {
    // The position is x measured inside the gauge track, clamped to 0 to PositionMaxJauge: x 30
    // pixels into the cell gives 30 - 9 = 21. Nothing is sent when it equals the row's gauge, so a
    // still mouse sends no repeats.
    const int position = std::clamp(x - c.x - kDebutJauge, 0, PositionMaxJauge);
    const TTX_MixTable_Values_UnePiste* l = ligne(piste);
    if (!l || l->Jauge(c.champ) == position) return;
    act(piste, c.champ, TMixActionQuoi::maNouvelleValeur, position);
    // The gauge follows the mouse though the song keeps the value a third as fine.
    if (piste > static_cast<int>(lignes_.size())) return;
    // act() has already rebuilt lignes_ from the song; the raw position is written over that value
    // so the bar stands where the mouse is.
    TTX_MixTable_Values_UnePiste& r = lignes_[static_cast<size_t>(piste - 1)];
    // Indexed by distance from mVolume, so this needs the six sound fields to follow mVolume in
    // TMixList in this order.
    std::int32_t* champs[] = {&r.Volume, &r.Pan, &r.Chorus, &r.Reverb, &r.Phaser, &r.Tremolo};
    *champs[static_cast<int>(c.champ) - static_cast<int>(TMixList::mVolume)] = position;
    update();
}

void MixerPanel::demarrerRepetition(int piste, TMixList champ, int sens) {
    // Starts with a 200 ms delay and applies the first step at once.
    repetition_ = {piste, champ, sens, 200};
    repeter();
}

// Applies one step of a held button: the instrument moves by PasInstrument, a gauge by sens
// clamped to its range. At a limit nothing is sent, but the timer keeps running until release. The
// delays run 200, 170, 140, 110, 80, 50, then stay at 50.
void MixerPanel::repeter() {
    const TTX_MixTable_Values_UnePiste* l = ligne(repetition_.piste);
    if (!l) return;
    const int avant = repetition_.champ == TMixList::mInstrument ? l->Instrument : l->Jauge(repetition_.champ);
    const int apres = repetition_.champ == TMixList::mInstrument
                          ? PasInstrument(avant, repetition_.sens)
                          : std::clamp(avant + repetition_.sens, 0, PositionMaxJauge);
    if (apres != avant) act(repetition_.piste, repetition_.champ, TMixActionQuoi::maNouvelleValeur, apres);
    // A held button speeds up: 30 ms shorter at each repeat while above 50 ms.
    const int delai = repetition_.delai;
    if (repetition_.delai > 50) repetition_.delai -= 30;
    minuterie_.start(delai);
}

// ---------------------------------------------------------------- actions

void MixerPanel::act(int piste, TMixList qui, TMixActionQuoi quoi, int valeur) {
    // The document's mixer handling applies the change with the player and returns what must
    // follow: nothing, a menu, the instrument dialog or the track properties. The rows reload
    // after that follow-up, so a choice made in a menu shows as well.
    const MixerSuite s = TableMixageMixActionIntercepted(doc_, &playback_.player(), piste, qui, quoi, valeur);
    suite(piste, static_cast<int>(s));
    refresh();
    // The caption and the save command follow a changed song.
    doc_.ActiverEnregistrer(doc_.song().Modifiee);
}

// Track properties are only requested through the signal; the window that listens opens them.
void MixerPanel::suite(int piste, int suiteAction) {
    switch (static_cast<MixerSuite>(suiteAction)) {
    case MixerSuite::Rien: break;
    case MixerSuite::ProprietesPiste: emit trackPropertiesRequested(piste); break;
    case MixerSuite::MenuPort: menuPort(piste); break;
    case MixerSuite::MenuCanal: menuCanal(piste, false); break;
    case MixerSuite::MenuCanalEffets: menuCanal(piste, true); break;
    case MixerSuite::Instruments: dialogueInstrument(piste); break;
    }
}

// Makes one checkable entry per port, 1 to NbPorts, named after its device, with the track's
// current port ticked. The choice is applied straight to the song, and the panel reloads when
// act() continues after suite().
void MixerPanel::menuPort(int piste) {
    const cPiste* t = doc_.song().Piste(piste);
    if (!t) return;
    QMenu menu(this);
    for (int p = 1; p <= NbPorts; ++p) {
        QAction* a = menu.addAction(QString::number(p) + " : " + QString::fromStdString(playback_.ports().Ports[p].NomPeripherique));
        a->setCheckable(true);
        a->setChecked(p == t->Port);
        a->setData(p);
    }
    if (QAction* choisi = menu.exec(QCursor::pos())) ChoisirPort(doc_.song(), piste, choisi->data().toInt());
}

// The entries' texts, ticks and disabled states come from the song's menu for the main or the
// effect channel; entry c stands for channel c.
void MixerPanel::menuCanal(int piste, bool effets) {
    const MenuCanaux entrees = effets ? MenuCanalEffets(doc_.song(), piste) : MenuCanalPrincipal(doc_.song(), piste);
    QMenu menu(this);
    for (int c = 1; c <= NbCanaux; ++c) {
        const EntreeMenuCanal& e = entrees[static_cast<size_t>(c - 1)];
        QAction* a = menu.addAction(QString::fromStdString(e.Texte));
        a->setCheckable(true);
        a->setChecked(e.Coche);
        a->setEnabled(e.Actif);
        a->setData(c);
    }
    QAction* choisi = menu.exec(QCursor::pos());
    if (!choisi) return;
    if (effets) ChoisirCanalEffets(doc_.song(), piste, choisi->data().toInt());
    else ChoisirCanal(doc_.song(), piste, choisi->data().toInt());
}

// The list is built from the drum flag, the patch of the track's port and the instrument on its
// channel; a chosen program goes back through act(), which reloads the rows.
void MixerPanel::dialogueInstrument(int piste) {
    const cPiste* t = doc_.song().Piste(piste);
    if (!t) return;
    const ListeInstruments liste = ListeTFInstruments(t->Batterie, playback_.ports().Ports[PortValide(t->Port)].Patch,
                                                      EntreeCanal(doc_.song(), *t).Instrument);
    if (const auto programme = TFInstruments::Choisir(liste, this))
        act(piste, TMixList::mInstrument, TMixActionQuoi::maNouvelleValeur, *programme);
}

}  // namespace tablo
