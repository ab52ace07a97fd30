/*
 * Gives each command an icon. A fixed name table first picks a desktop-theme icon, falling back to
 * a Qt style pixmap. Commands not in that table get a small picture drawn by one of the helpers
 * below. Each helper paints on a Picture, whose pixmap has twice the logical 32×32 size, so all
 * coordinates are in 0..32 units. The helper then returns the icon through done(). Commands
 * matched by neither path get a null icon.
 */
#include "app/window/CommandIcons.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>

#include <map>
#include <string>

#include "app/commands/CommandTable.h"
#include "display/Symbols.h"

namespace tablo {

namespace {

// Logical icon edge; every drawing coordinate below is given in this 32-unit space.
constexpr int kSize = 32;
constexpr double kScale = 2.0;  // drawn at twice the size: sharp on high-density screens
const QColor kInk(30, 30, 30);

// Constructing a Picture starts painting at once, and done() ends it; call done() once, before the
// pixmap is wrapped, or the icon may miss what was painted. pixmap is declared before painter so
// that it exists when begin() targets it.
struct Picture {
    // 64×64 device pixels which, with the ratio set to 2, show as a 32×32 icon.
    QPixmap pixmap{static_cast<int>(kSize * kScale), static_cast<int>(kSize * kScale)};
    QPainter painter;
    Picture() {
        pixmap.setDevicePixelRatio(kScale);
        pixmap.fill(Qt::transparent);
        painter.begin(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(kInk, 1.6));
    }
    QIcon done() {
        painter.end();
        return QIcon(pixmap);
    }
};

// Draws one character of the shared symbol font, vertically centred on centreY, with em as its
// size.
void glyph(QPainter& p, char code, double x, double centreY, double em) {
    SymbolFont::Shared().paint(p, std::string(1, code), x, centreY, em, 0x1E1E1E);
}

// Centres s in box with a bold serif font by default; the pixel size is in logical units.
void text(QPainter& p, const QString& s, const QRectF& box, int pixels, bool italic = false, bool bold = true) {
    QFont f("DejaVu Serif");
    f.setPixelSize(pixels);
    f.setItalic(italic);
    f.setBold(bold);
    p.setFont(f);
    p.drawText(box, Qt::AlignCenter, s);
}

// A note of duration code `code` (-2 whole .. 4 sixty-fourth), optionally dotted.
QIcon note(int code, bool dotted) {
    // The head character depends on code: -2 gives '=', -1 gives 'A', and anything else gives 'B'.
    Picture pic;
    QPainter& p = pic.painter;
    constexpr double em = 34, headY = 25, headX = 7;
    const char head = code == -2 ? '=' : code == -1 ? 'A' : 'B';
    glyph(p, head, headX, headY, em);
    // The head is measured so that the stem and the dot sit against its right edge whatever its
    // width.
    const double headWidth = SymbolFont::Shared().measure(std::string(1, head), em).width;
    // Every code but -2 gets a stem, from just above the head centre up to y 4, on the head's
    // right edge less 0.8.
    if (code > -2) {
        const double stemX = headX + headWidth - 0.8;
        p.drawLine(QPointF(stemX, headY - 1), QPointF(stemX, 4));
        // Codes 1 and up add a flag glyph at the stem top, counting from 'H': code 1 gives 'H',
        // code 4 gives 'K'.
        if (code >= 1) glyph(p, static_cast<char>('H' + (code - 1)), stemX - 0.8, 4, em);
    }
    // The brush is set only here, so the dot is filled while the head and the stem are not
    // affected; the dot has radius 2 and sits 4 units right of the head.
    if (dotted) p.setBrush(kInk), p.drawEllipse(QPointF(headX + headWidth + 4, headY), 2, 2);
    return pic.done();
}

QIcon rest() {
    Picture pic;
    // The rest glyph sits at a fixed spot rather than being centred by measuring.
    glyph(pic.painter, 'P', 11, 16, 34);
    return pic.done();
}

QIcon label(const QString& s, int pixels, bool italic = false, bool bold = true) {
    Picture pic;
    // The text is centred in the whole 32×32 square.
    text(pic.painter, s, QRectF(0, 0, kSize, kSize), pixels, italic, bold);
    return pic.done();
}

QIcon glyphIcon(char code, double em) {
    Picture pic;
    const double width = SymbolFont::Shared().measure(std::string(1, code), em).width;
    // Horizontal centring from the measured width: a glyph 12 wide starts at x = (32 − 12) / 2 =
    // 10, and its vertical centre is y 16.
    glyph(pic.painter, code, (kSize - width) / 2, kSize / 2.0, em);
    return pic.done();
}

// An arc between two small heads, as a hammer-on or a tie.
QIcon arc(const QString& s) {
    Picture pic;
    QPainter& p = pic.painter;
    // A quadratic curve from (5,20) to (27,20), bowed upward by the control point (16,6). An empty
    // s, as the tie uses, draws only the curve.
    QPainterPath path(QPointF(5, 20));
    path.quadTo(QPointF(16, 6), QPointF(27, 20));
    p.drawPath(path);
    // The letter goes in a 14-high box under the curve, at 10 px.
    text(p, s, QRectF(0, 17, kSize, 14), 10);
    return pic.done();
}

QIcon slide(int kind) {
    Picture pic;
    QPainter& p = pic.painter;
    // Shift and legato join two frets; the others come from or go to nowhere.
    const bool rising = kind == 4 || kind == -1 || kind <= 2;
    // Kinds 3 and 4 start at x 12 rather than 4; kinds -1 and -2 stop at x 20 rather than 28.
    const QPointF from(kind == 3 || kind == 4 ? 12 : 4, rising ? 24 : 8);
    const QPointF to(kind == -1 || kind == -2 ? 20 : 28, rising ? 8 : 24);
    p.drawLine(from, to);
    // Kind 2 also gets a flat arc along the bottom, under the line.
    if (kind == 2) {
        QPainterPath path(QPointF(4, 28));
        path.quadTo(QPointF(16, 20), QPointF(28, 28));
        p.drawPath(path);
    }
    return pic.done();
}

QIcon themed(const char* name, QStyle::StandardPixmap fallback) {
    // Desktop theme name first; without a QApplication there is no style, and the null icon lets
    // commandIcon try a drawn picture instead.
    if (QIcon::hasThemeIcon(QString::fromLatin1(name))) return QIcon::fromTheme(QString::fromLatin1(name));
    return qApp ? qApp->style()->standardIcon(fallback) : QIcon();
}

// Bar lines as the score draws them: thin, thick, with repeat dots on the side given.
QIcon barLines(bool thickFirst, bool dots, bool dotsLeft, bool twoThin) {
    Picture pic;
    QPainter& p = pic.painter;
    const double thin = 1.6, thick = 4.5;
    const double x1 = 12, x2 = 18;
    // Width of the left line at x 12: thin when twoThin is set or when the thick line comes
    // second, else 4.5.
    p.setPen(QPen(kInk, twoThin || !thickFirst ? thin : thick));
    p.drawLine(QPointF(x1, 5), QPointF(x1, 27));
    // The right line at x 18 mirrors that choice, so at most one of the two lines is thick.
    p.setPen(QPen(kInk, twoThin || thickFirst ? thin : thick));
    p.drawLine(QPointF(x2, 5), QPointF(x2, 27));
    if (dots) {
        // Dropping the pen makes the dots filled discs with no outline.
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        // Dots sit 6 units outside the pair, at x 6 on the left or x 24 on the right, at heights
        // 12.5 and 19.5.
        const double dx = dotsLeft ? x1 - 6 : x2 + 6;
        p.drawEllipse(QPointF(dx, 12.5), 2.2, 2.2);
        p.drawEllipse(QPointF(dx, 19.5), 2.2, 2.2);
    }
    return pic.done();
}

QIcon ending() {
    Picture pic;
    QPainter& p = pic.painter;
    // A bracket with a left leg and a top line, with "1." written under the top line.
    p.drawPolyline(QPolygonF({QPointF(5, 26), QPointF(5, 7), QPointF(28, 7)}));
    text(p, "1.", QRectF(6, 8, 18, 16), 12);
    return pic.done();
}

QIcon timeSignature() {
    Picture pic;
    // Both digits have the same width, so one measurement centres both of them, at heights 10 and
    // 22.
    const double w = SymbolFont::Shared().measure("4", 30).width;
    glyph(pic.painter, '4', (kSize - w) / 2, 10, 30);
    glyph(pic.painter, '4', (kSize - w) / 2, 22, 30);
    return pic.done();
}

QIcon staves(int count) {
    Picture pic;
    QPainter& p = pic.painter;
    // Staff lines use a 1-unit pen, thinner than Picture's default.
    p.setPen(QPen(kInk, 1));
    for (int s = 0; s < count; ++s)
        for (int i = 0; i < 5; ++i) {
            // One staff is drawn at y 10 to 20. With two staves, staff s starts at 4 + 14·s, so
            // they span 4–14 and 18–28; lines are 2.5 apart.
            const double y = (count == 1 ? 10 : 4 + s * 14) + i * 2.5;
            p.drawLine(QPointF(3, y), QPointF(29, y));
        }
    return pic.done();
}

QIcon metronome() {
    Picture pic;
    QPainter& p = pic.painter;
    // A trapezoid body, wide at the bottom, with a pendulum line slanting from near its base to
    // the upper right.
    p.drawPolygon(QPolygonF({QPointF(10, 28), QPointF(22, 28), QPointF(18, 5), QPointF(14, 5)}));
    p.drawLine(QPointF(16, 24), QPointF(24, 8));
    return pic.done();
}

QIcon newBar() {
    Picture pic;
    QPainter& p = pic.painter;
    p.drawRect(QRectF(4, 8, 16, 16));
    // A green plus beside a square, drawn with a wider pen; its arms span x 19–31 and y 10–22.
    p.setPen(QPen(QColor(40, 140, 60), 2.6));
    p.drawLine(QPointF(25, 10), QPointF(25, 22));
    p.drawLine(QPointF(19, 16), QPointF(31, 16));
    return pic.done();
}

QIcon flag(bool list) {
    Picture pic;
    QPainter& p = pic.painter;
    p.drawLine(QPointF(8, 28), QPointF(8, 4));
    // The brush is set after the pole so only the triangle is filled red.
    p.setBrush(QColor(220, 60, 50));
    p.drawPolygon(QPolygonF({QPointF(8, 4), QPointF(24, 9), QPointF(8, 14)}));
    // The list variant adds three lines at y 18, 22 and 26 beside the pole.
    if (list)
        for (int i = 0; i < 3; ++i) p.drawLine(QPointF(14, 18 + i * 4), QPointF(29, 18 + i * 4));
    return pic.done();
}

QIcon standardIcon(std::string_view name) {
    // Built once on first use and keyed by command name; several commands share a theme name and
    // fallback. A name not listed gives a null icon.
    static const std::map<std::string_view, std::pair<const char*, QStyle::StandardPixmap>> kThemed = {
        {"Fichier_Nouveau", {"document-new", QStyle::SP_FileIcon}},
        {"Fichier_Ouvrir", {"document-open", QStyle::SP_DirOpenIcon}},
        {"Fichier_Enregistrer", {"document-save", QStyle::SP_DialogSaveButton}},
        {"Fichier_EnregistrerSous", {"document-save-as", QStyle::SP_DialogSaveButton}},
        {"Fichier_Proprietes", {"document-properties", QStyle::SP_FileDialogInfoView}},
        {"Fichier_Imprimer", {"document-print", QStyle::SP_FileIcon}},
        {"Fichier_Imp_Apercu", {"document-print-preview", QStyle::SP_FileDialogContentsView}},
        {"Fichier_Quitter", {"application-exit", QStyle::SP_DialogCloseButton}},
        {"Edition_Annuler", {"edit-undo", QStyle::SP_ArrowBack}},
        {"Edition_Retablir", {"edit-redo", QStyle::SP_ArrowForward}},
        {"Edition_Couper", {"edit-cut", QStyle::SP_TrashIcon}},
        {"Edition_Copier", {"edit-copy", QStyle::SP_FileDialogDetailedView}},
        {"Edition_Coller", {"edit-paste", QStyle::SP_DialogApplyButton}},
        {"Options_Preferences", {"preferences-system", QStyle::SP_ComputerIcon}},
        {"Lecture_JouerPosEC", {"media-playback-start", QStyle::SP_MediaPlay}},
        {"Lecture_JouerDebut", {"media-skip-backward", QStyle::SP_MediaSkipBackward}},
        {"Lecture_JouerMesureEC", {"media-playlist-repeat", QStyle::SP_MediaPlay}},
        {"Lecture_Stop", {"media-playback-stop", QStyle::SP_MediaStop}},
        {"Lecture_Debut", {"go-first", QStyle::SP_MediaSkipBackward}},
        {"Lecture_Fin", {"go-last", QStyle::SP_MediaSkipForward}},
        {"Lecture_PasAPas_Ar", {"go-previous", QStyle::SP_ArrowLeft}},
        {"Lecture_PasAPas_Av", {"go-next", QStyle::SP_ArrowRight}},
        {"Lecture_RetourRapide", {"media-seek-backward", QStyle::SP_MediaSeekBackward}},
        {"Lecture_AvanceRapide", {"media-seek-forward", QStyle::SP_MediaSeekForward}},
        {"Lecture_EnBoucle", {"media-playlist-repeat", QStyle::SP_BrowserReload}},
        {"Bar_First", {"go-first", QStyle::SP_MediaSkipBackward}},
        {"Bar_Previous", {"go-previous", QStyle::SP_ArrowLeft}},
        {"Bar_Next", {"go-next", QStyle::SP_ArrowRight}},
        {"Bar_Last", {"go-last", QStyle::SP_MediaSkipForward}},
        {"Track_First", {"go-top", QStyle::SP_ArrowUp}},
        {"Track_Previous", {"go-up", QStyle::SP_ArrowUp}},
        {"Track_Next", {"go-down", QStyle::SP_ArrowDown}},
        {"Track_Last", {"go-bottom", QStyle::SP_ArrowDown}},
        {"Track_Properties", {"document-properties", QStyle::SP_FileDialogInfoView}},
        {"Track_Insert", {"list-add", QStyle::SP_FileDialogNewFolder}},
        {"Track_Remove", {"list-remove", QStyle::SP_TrashIcon}},
        {"Marker_AllerPrec", {"go-previous", QStyle::SP_ArrowLeft}},
        {"Marker_AllerSuiv", {"go-next", QStyle::SP_ArrowRight}},
        {"Aide_Index", {"help-contents", QStyle::SP_DialogHelpButton}},
        {"Aide_APropos", {"help-about", QStyle::SP_MessageBoxInformation}},
    };
    const auto it = kThemed.find(name);
    return it == kThemed.end() ? QIcon() : themed(it->second.first, it->second.second);
}

QIcon musicalIcon(const Command& c) {
    // Duration, dot, tuplet, dynamic and dead-note families are chosen by family; all others fall
    // through to the name and param checks below.
    switch (c.family) {
    case Family::BeatDuration:
    case Family::NoteDuration: return note(c.tag, false);
    case Family::BeatDot:
    case Family::NoteDot: return note(0, true);
    // The tag is shown as the number, e.g. tag 5 shows "5".
    case Family::BeatTuplet: return label(QString::number(c.tag), 15, true);
    case Family::NoteTuplet: return label("3", 15, true);
    case Family::Dynamic: {
        static const char* const names[] = {"ppp", "pp", "p", "mp", "mf", "f", "ff", "fff"};
        // tag must be 1..8 to index names: tag 1 gives "ppp" and tag 8 gives "fff". These two
        // three-letter marks use 11 px so they fit, and the rest use 14.
        return label(names[c.tag - 1], c.tag == 1 || c.tag == 8 ? 11 : 14, true);
    }
    case Family::DeadNote: return label("x", 20, false);
    default: break;
    }
    if (c.family == Family::BeatEdit && c.param == BeatRest) return rest();
    if (c.family == Family::BeatEdit && c.param == NoteLink) return arc("");
    if (c.name == "EffetNote_HOPO") return arc("H");
    if (c.name == "EffetNote_Vibrato") return glyphIcon('Z', 40);
    if (c.name == "EffetAccord_WideVibrato") return glyphIcon('[', 30);
    if (c.name == "EffetNote_Sugeree") return label("(5)", 13, false);
    if (c.name == "EffetNote_Accentued") return label(">", 20, false);
    if (c.name == "EffetNote_LetRing") return label("L.R.", 10, true);
    if (c.name == "EffetNote_PM") return label("P.M.", 10, true);
    if (c.name == "EffetNote_Staccato") return label("\u2022", 14, false);
    if (c.name == "EffetAccord_FadeIn") return label("<", 20, false);
    if (c.name == "EffetAccord_Tapping") return label("T", 16, false);
    if (c.name == "EffetAccord_Slap") return label("S", 16, false);
    if (c.name == "EffetAccord_Pop") return label("P", 16, false);
    if (c.name == "EffetNote_BendType") return label("\u2197", 20, false);
    if (c.name == "EffetAccord_TremoloBar") return label("w/bar", 9, true);
    if (c.name == "EffetNote_Trill") return glyphIcon('\\', 30);
    if (c.name == "EffetNote_Appogiature") return glyphIcon('G', 40);
    if (c.name == "EffetAccord_PickStroke_Up") return label("V", 15, false);
    if (c.name == "EffetAccord_PickStroke_Down") return label("\u2293", 18, false);
    if (c.name == "EffetAccord_BrushUp") return label("\u2193", 20, false);
    if (c.name == "EffetAccord_BrushDown") return label("\u2191", 20, false);
    if (c.name == "Effet_Note_Harmonic_Nat") return glyphIcon('U', 40);
    if (c.name == "EffetNote_TremoloP3") return glyphIcon('W', 34);
    if (c.name == "Accord_Texte") return label("Txt", 12, true);
    if (c.name == "Accord_Diagramme") return label("Am", 13, true);
    // This check runs after the named checks, so an Effect command whose name matched above keeps
    // that icon. Its tag is passed to slide() as the kind.
    if (c.family == Family::Effect && c.param >= 2 && c.param <= 7) return slide(c.tag);
    if (c.name == "Mesure_KeySignature") return glyphIcon('D', 34);
    if (c.name == "Mesure_Signature") return timeSignature();
    if (c.name == "Mesure_RenvDeb") return barLines(true, true, false, false);
    if (c.name == "Mesure_RenvFin") return barLines(false, true, true, false);
    if (c.name == "Mesure_DoubleBarre") return barLines(false, false, false, true);
    if (c.name == "Mesure_Repet") return ending();
    if (c.name == "Note_NSUp") return glyphIcon('D', 34);
    if (c.name == "Note_NSDown") return glyphIcon('E', 34);
    if (c.name == "Note_MoveUp") return label("\u21e1", 20, false);
    if (c.name == "Note_MoveDown") return label("\u21e3", 20, false);
    if (c.name == "Lecture_Metronome") return metronome();
    if (c.name == "Lecture_CountDown") return label("1 2 3", 10, true);
    if (c.name == "Affichage_Vue_Multipiste") return staves(2);
    if (c.name == "Affichage_StandardNotation") return glyphIcon(':', 26);
    if (c.name == "Affichage_Scrolling_Vertical") return label("\u2195", 22, false);
    if (c.name == "Affichage_Scrolling_Horizontal") return label("\u2194", 22, false);
    if (c.name == "Affichage_PermuterVue") return label("\u21c5", 22, false);
    if (c.name == "Bar_Insert") return newBar();
    if (c.name == "Marker_Ajouter") return flag(false);
    if (c.name == "Marker_Liste") return flag(true);
    if (c.name == "Edition_Inserer_MixTableChange") return label("Mix", 12, true);
    if (c.name == "Dynamic_Accord") return label("f\u2225", 14, true);
    if (c.name == "Dynamic_SetDefault") return label("=f", 14, true);
    if (c.name == "Tools_PercussionAssistant") return glyphIcon(']', 30);
    return {};
}

}  // namespace

// Names in the theme table never reach musicalIcon unless the theme path gives a null icon, as it
// does without a QApplication.
QIcon commandIcon(const Command& command) {
    QIcon icon = standardIcon(command.name);
    if (icon.isNull()) icon = musicalIcon(command);
    return icon;
}

}  // namespace tablo
