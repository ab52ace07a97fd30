#include "display/PageLayout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "display/LayoutRules.h"

namespace tablo {

namespace {

// Page geometry fixed by the print layout, in layout mm.
constexpr double kTitleBlockHeight = 55;   // from the top margin to the first system
constexpr double kTitleLine = 8;           // the triplet-feel and capo line
constexpr double kNextPageTop = 10;        // first system of a later page, below the top margin
constexpr double kFirstMeasureLeft = 2.0;  // the song's opening bar line
constexpr double kRepeatSign = 3.5;
constexpr double kLastMeasureRight = 2.0;
constexpr double kTimeSignature = 3.5;
constexpr double kClef = 4.5;
constexpr double kAccidental = 2;
constexpr double kStringGap = 2.75;
constexpr double kStaffBase = 30;
constexpr double kStandardStaff = 40;
// The last system is stretched only when it already fills this share of the usable width.
constexpr double kStretchLastFrom = 0.75;
// A beat whose length has no minimum gap may still not be squeezed below this share of its gap.
constexpr double kSqueezeFloor = 0.5;
// The smallest selected area, mm: room for a system of a few measures.
constexpr std::int32_t kSmallestArea = 60;

template <typename T>
void Clamp(T& value, T low, T high, const char* key, std::vector<std::string>* corrections) {
    const T kept = std::clamp(value, low, high);
    if (kept == value) return;
    value = kept;
    if (corrections) corrections->emplace_back(key);
}

void SanitizeFont(TMyFont& font, const char* key, std::vector<std::string>* corrections) {
    Clamp(font.Size, 4, 72, key, corrections);
    if (font.Name.empty()) {
        font.Name = "Arial";
        if (corrections) corrections->emplace_back(key);
    }
}

// Two margins that leave less than `room` mm between them go back to their defaults.
void SanitizeMargins(std::int32_t& a, std::int32_t& b, std::int32_t defaultA, std::int32_t defaultB, double page,
                     double room, const char* key, std::vector<std::string>* corrections) {
    Clamp(a, 0, 1000, key, corrections);
    Clamp(b, 0, 1000, key, corrections);
    if (a + b <= page - room) return;
    a = defaultA;
    b = defaultB;
    if (corrections) corrections->emplace_back(key);
}

}  // namespace

double GlobalScale(int g) {
    if (g > 0) return 1 + g / 20.0;
    if (g < 0) return 1 / (1 + -g / 20.0);
    return 1;
}

double ChordListScale(int c) {
    if (c >= 1) return 1 + c / 40.0;
    if (c < 0) return 1 / (1 + -c / 40.0);
    return 1;
}

double SpacingBase(int k) {
    const double b = k / 10.0 + 0.5;
    return b > 1 ? b * b : b;
}

double MinimumGap(double ticks, double b) {
    switch (Arrondi(ticks / 5)) {
        case 6: case 9: case 12: case 18: case 24: case 36: return 5 * b;   // 64th .. dotted 16th
        case 32: case 48: case 72: return 6 * b;                             // 8th triplet, 8th, dotted 8th
        case 64: case 96: return 7 * b;                                      // quarter triplet, quarter
        case 128: case 144: return 8 * b;                                    // half triplet, dotted quarter
        case 192: case 256: case 288: return 9 * b;                          // half, whole triplet, dotted half
        case 384: return 10 * b;                                             // whole
        default: return 0;
    }
}

TZoneImpression SanitizePrintStyle(const TZoneImpression& in, PaperSize paper, std::vector<std::string>* corrections) {
    TZoneImpression s = in;
    const TZoneImpression defaults;
    Clamp(s.GlobalProportions_Prt, -10, 20, "GlobalProportions_Prt", corrections);
    Clamp(s.ChordSize_Prt, -20, 40, "ChordSize_Prt", corrections);
    Clamp(s.EspPortees_Prt, 0, 100, "EspPortees_Prt", corrections);
    Clamp(s.CoefEspAff_Prt, 0, 20, "CoefEspAff_Prt", corrections);
    Clamp(s.CoefPImp, 10, 30, "CoefPImp", corrections);
    Clamp(s.EspDiagAc_Prt, 0, 100, "EspDiagAc_Prt", corrections);
    Clamp(s.EspNomAc_Prt, 0, 100, "EspNomAc_Prt", corrections);
    Clamp(s.EspTexte_Prt, 0, 100, "EspTexte_Prt", corrections);
    Clamp(s.Esp_Titre_Auteur_Prt, 0, 100, "Esp_Titre_Auteur_Prt", corrections);
    Clamp(s.Esp_Auteur_Tab_Prt, 0, 100, "Esp_Auteur_Tab_Prt", corrections);
    // A page keeps at least a hand's width and height for the music.
    SanitizeMargins(s.MargeGaucheLignes, s.MargeDroiteLignes, defaults.MargeGaucheLignes, defaults.MargeDroiteLignes,
                    paper.widthMm, 80, "MargeGaucheLignes", corrections);
    SanitizeMargins(s.MargeHautePart, s.MargeBassePart, defaults.MargeHautePart, defaults.MargeBassePart,
                    paper.heightMm, 120, "MargeHautePart", corrections);
    const auto widest = static_cast<std::int32_t>(paper.widthMm) - s.MargeGaucheLignes;
    const auto tallest = static_cast<std::int32_t>(paper.heightMm) - s.MargeHautePart;
    Clamp(s.Largeur_Prt, std::min(kSmallestArea, widest), widest, "Largeur_Prt", corrections);
    Clamp(s.Hauteur_Prt, std::min(kSmallestArea, tallest), tallest, "Hauteur_Prt", corrections);
    for (auto [font, key] : {std::pair{&s.FontTitle_Prt, "FontTitle_Prt"}, {&s.FontAuteur_Prt, "FontAuteur_Prt"},
                             {&s.FontComment_Prt, "FontComment_Prt"}, {&s.FontNumPage_Prt, "FontNumPage_Prt"},
                             {&s.FontNotes_Prt, "FontNotes_Prt"}, {&s.FontAcc_Prt, "FontAcc_Prt"},
                             {&s.FontTxt_Prt, "FontTxt_Prt"}, {&s.FontSign_Prt, "FontSign_Prt"},
                             {&s.FontAccDiag_Prt, "FontAccDiag_Prt"}, {&s.FontRenv_Prt, "FontRenv_Prt"},
                             {&s.FontLyrics_Prt, "FontLyrics_Prt"}})
        SanitizeFont(*font, key, corrections);
    return s;
}

TParamEcran PrintDrawingStyle(const TZoneImpression& style) {
    TParamEcran p;
    p.MargeGaucheLignes = 0;
    p.MargeDroiteLignes = 0;
    p.EspLignes = 10;
    // Half of the extra staff spacing (mm) goes above every staff.
    p.EspPortees += Arrondi(style.EspPortees_Prt / 2.0 / MmPerDrawingPixel);
    p.EspDiagAc += Arrondi(style.EspDiagAc_Prt / MmPerDrawingPixel);
    p.EspNomAc += Arrondi(style.EspNomAc_Prt / MmPerDrawingPixel);
    p.EspTexte += Arrondi(style.EspTexte_Prt / MmPerDrawingPixel);
    p.AffDiag = style.AffDiag_Prt;
    p.AffChordsName = style.AffChordsName_Prt;
    p.AffTxt = style.AffTxt_Prt;
    p.AffEff = style.AffEff_Prt;
    p.AffRyt = style.AffRyt_Prt;
    p.AffNum = style.AffNum_Prt;
    p.AffListChord = style.AffListChord_Prt;
    // Paper is white and the ink black: no screen colour survives a black-and-white printer.
    p.ColDiag = p.ColLines = p.ColRythm = p.ColEff = 0;
    p.ColBackG = 0xFFFFFF;
    p.ColBadBar = 0;
    p.ColSelect = 0;
    p.CoefPImp = style.CoefPImp;
    p.CoefEspAff = style.CoefEspAff_Prt;
    const auto font = [](const TMyFont& f) { return TMyFont{f.Name, f.Size, f.Bold, f.Italic, 0}; };
    p.FontNotes = font(style.FontNotes_Prt);
    p.FontAcc = font(style.FontAcc_Prt);
    p.FontTxt = font(style.FontTxt_Prt);
    p.FontSign = font(style.FontSign_Prt);
    p.FontNum = font(style.FontNotes_Prt);
    p.FontNum.Size = std::max(4, style.FontNotes_Prt.Size - 2);
    p.FontNum.Bold = false;
    p.FontRenv = font(style.FontRenv_Prt);
    p.FontLyrics = font(style.FontLyrics_Prt);
    return p;
}

double PrintedMeasure::natural() const { return noteWidth + leftFixed + rightFixed; }

PageLayout::PageLayout(const cPartition& song, const TZoneImpression& style, PaperSize paper, PrintView view)
    : song_(song), style_(SanitizePrintStyle(style, paper, &corrections_)), view_(view) {
    view_.forcedBars = std::clamp(view_.forcedBars, 0, 20);
    if (!song.Piste(view_.track)) view_.track = 1;
    g_ = GlobalScale(style_.GlobalProportions_Prt);
    b_ = SpacingBase(style_.CoefEspAff_Prt);
    // Margins in paper mm; a selected area becomes the margins around it.
    double left = style_.MargeGaucheLignes, right = style_.MargeDroiteLignes;
    double top = style_.MargeHautePart, bottom = style_.MargeBassePart;
    if (!style_.FullPage) {
        right = paper.widthMm - left - style_.Largeur_Prt;
        bottom = paper.heightMm - top - style_.Hauteur_Prt;
        if (style_.Center_Prt) {
            left = right = (left + right) / 2;
            top = bottom = (top + bottom) / 2;
        }
    }
    pageW_ = paper.widthMm / g_;
    pageH_ = paper.heightMm / g_;
    left_ = left / g_;
    right_ = right / g_;
    top_ = top / g_;
    bottom_ = bottom / g_;
    measures_.reserve(static_cast<size_t>(song.NbMesures()));
    for (int m = 1; m <= song.NbMesures(); ++m) measures_.push_back(Measure(m));
    Paginate();
}

std::vector<int> PageLayout::shownTracks() const {
    if (!view_.multitrack) return {view_.track};
    std::vector<int> tracks;
    for (int p = 1; p <= song_.NbPistes(); ++p)
        if (song_.Piste(p)->Visible) tracks.push_back(p);
    if (tracks.empty()) tracks.push_back(view_.track);
    return tracks;
}

double PageLayout::staffHeight(int track) const {
    const cPiste* piste = song_.Piste(track);
    const int strings = piste ? piste->NbCordes : 6;
    double h = style_.EspPortees_Prt / 2.0 + kStaffBase + (strings - 1) * kStringGap;
    if (view_.notation) h += kStandardStaff;
    // The drawing's own staff holds every mark it measured; a system never gets less room.
    const MetriquesPortee drawn = CalculerMetriques(PrintDrawingStyle(style_), view_.notation, strings);
    return std::max(h, drawn.HauteurPortee * MmPerDrawingPixel);
}

double PageLayout::systemHeight() const {
    double h = 0;
    for (int p : shownTracks()) h += staffHeight(p);
    return h;
}

double PageLayout::SignatureWidth(int m) const {
    const cMesure& h = *song_.Mesure(m);
    const cMesure* before = m > 1 ? song_.Mesure(m - 1) : nullptr;
    const bool sameTime = before && before->SignNum == h.SignNum && before->SignDen == h.SignDen;
    const double t = sameTime ? 0 : kTimeSignature;
    const double a = before ? 0 : kClef;
    double keys = 0;
    if (view_.notation && (!before || before->Tonalite != h.Tonalite)) {
        keys = std::abs(h.Tonalite) * kAccidental + a + 2;
        if (before) keys = std::max(keys, std::abs(before->Tonalite) * kAccidental + a + 2);
    }
    return std::max({t, a, keys});
}

PrintedMeasure PageLayout::Measure(int m) const {
    const std::vector<int> tracks = shownTracks();
    double longest = 0;
    for (int p : tracks)
        for (const cAccord& beat : song_.Cellule(m, p)->Accords) longest = std::max(longest, beat.DureeTicks);
    // Widths proportional to length in multitrack view, so that the tracks' beats line up.
    const double exponent = std::log2(view_.multitrack ? 2.0 : style_.CoefPImp / 10.0);
    PrintedMeasure w;
    double ratio = 0;      // the largest minimum gap / gap: the widening the measure needs
    double limit = 0;      // the same over beats that have a minimum, for the squeeze limit
    for (int p : tracks) {
        const auto& beats = song_.Cellule(m, p)->Accords;
        std::vector<double> x(beats.size() + 1, 0.0);
        for (size_t i = 0; i < beats.size(); ++i) {
            const double share = longest > 0 ? beats[i].DureeTicks / longest : 1;
            x[i + 1] = x[i] + 5 * b_ * std::pow(std::max(share, 1e-3), exponent);
        }
        w.noteWidth = std::max(w.noteWidth, x.back());
        for (size_t i = 0; i < beats.size(); ++i) {
            const double gap = x[i + 1] - x[i];
            const double minimum = MinimumGap(beats[i].DureeTicks, b_);
            if (gap > 0 && minimum > 0) ratio = std::max(ratio, minimum / gap);
        }
    }
    if (ratio > 1) w.noteWidth *= ratio;
    // After the widening every gap is at least its minimum: the measure may shrink by the
    // reciprocal of the ratio and no further.
    limit = ratio > 1 ? 1 : ratio;
    w.squeezeLimit = std::max(limit, kSqueezeFloor);
    const cMesure& h = *song_.Mesure(m);
    w.leftFixed = 5 * b_ + SignatureWidth(m) + (h.RenvDeb ? kRepeatSign : (m == 1 ? kFirstMeasureLeft : 0));
    w.rightFixed = h.RenvFin > 0 ? kRepeatSign : (m == song_.NbMesures() ? kLastMeasureRight : 0);
    return w;
}

int PageLayout::Collect(int first, double& notes, double& fixed) const {
    const int n = song_.NbMesures();
    const double usable = usableWidth();
    const auto add = [&](int m) {
        notes += measure(m).noteWidth;
        fixed += measure(m).leftFixed + measure(m).rightFixed;
    };
    notes = fixed = 0;
    add(first);
    int last = first;
    if (view_.forcedBars > 0) {
        // The forced count holds while every measure keeps the width its beats need at their
        // minimum gaps; past that the system takes fewer measures rather than squeezing them.
        double limit = measure(first).squeezeLimit;
        while (last < n && last - first + 1 < view_.forcedBars) {
            const PrintedMeasure& next = measure(last + 1);
            const double widest = std::max(limit, next.squeezeLimit);
            if (fixed + next.leftFixed + next.rightFixed + widest * (notes + next.noteWidth) > usable) break;
            limit = widest;
            add(++last);
        }
        return last;
    }
    while (last < n && notes + fixed + measure(last + 1).natural() <= usable) add(++last);
    return last;
}

PrintedSystem PageLayout::MakeSystem(int first, int last, double notes, double fixed) const {
    PrintedSystem s;
    s.firstMeasure = first;
    s.lastMeasure = last;
    s.height = systemHeight();
    s.naturalWidth = notes + fixed;
    const double usable = usableWidth();
    const bool lastSystem = last == song_.NbMesures();
    if (notes <= 0 || (lastSystem && s.naturalWidth < kStretchLastFrom * usable)) return s;
    s.stretch = std::max((usable - fixed) / notes, EchelleMinimale);
    s.fillsWidth = true;
    return s;
}

double PageLayout::titleLineDrop() const {
    const cPiste* piste = song_.Piste(view_.track);
    const bool capo = piste && piste->Capo > 0 && !view_.multitrack;
    const bool line = style_.AffTriplet_Prt && (song_.Informations.TripletFeel || capo);
    return line ? 0 : kTitleLine;
}

int PageLayout::chordsPerRow() const {
    const double d = chordSize();
    return std::max(1, static_cast<int>((usableWidth() + 2 * d / 3) / (d + 2 * d / 3)));
}

double PageLayout::chordListHeight() const {
    const size_t chords = song_.Diagrammes.size();
    if (!style_.AffListChord_Prt || chords == 0) return 0;
    const size_t perRow = static_cast<size_t>(chordsPerRow());
    const size_t rows = (chords + perRow - 1) / perRow;
    return 5 * chordSize() / 3 * static_cast<double>(rows - 1) + 15;
}

void PageLayout::Paginate() {
    const int n = song_.NbMesures();
    const double limit = pageH_ - bottom_;
    double y = top_ + kTitleBlockHeight + style_.Esp_Titre_Auteur_Prt / 2.0 + style_.Esp_Auteur_Tab_Prt / 2.0 -
               titleLineDrop() + chordListHeight();
    PrintedPage page{1, true, {}};
    for (int m = 1; m <= n;) {
        double notes = 0, fixed = 0;
        const int last = Collect(m, notes, fixed);
        PrintedSystem system = MakeSystem(m, last, notes, fixed);
        system.y = y;
        y += system.height;
        page.systems.push_back(system);
        m = last + 1;
        // The staff's own height holds the white below its marks, so a system fits when its whole
        // height stands above the bottom margin. A page always takes one system, however tall.
        if (m <= n && y + system.height > limit) {
            pages_.push_back(std::move(page));
            page = PrintedPage{static_cast<int>(pages_.size()) + 1, false, {}};
            y = top_ + kNextPageTop;
        }
    }
    pages_.push_back(std::move(page));
}

PageRange ChoosePages(bool all, const std::string& from, const std::string& to) {
    if (all) return {};
    const auto number = [](const std::string& text) {
        const bool digits = !text.empty() && text.size() <= 6 &&
                            std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
        return digits ? std::stoi(text) : 0;
    };
    PageRange r{number(from), number(to)};
    if (r.first > 0 && r.last == 0) r.last = r.first;
    // "Pages :" with only the last field filled means from the start, not every page.
    if (r.first == 0 && r.last > 0) r.first = 1;
    if (r.last < r.first) std::swap(r.first, r.last);
    return r;
}

double ZoomIn(double z) { return std::min(z * 1.3, 2.0); }
double ZoomOut(double z) { return std::max(z / 1.3, 0.15); }

double ZoomPageWidth(int clientWidth, bool landscape) {
    const double page = landscape ? PreviewPageHeight : PreviewPageWidth;
    return std::clamp((clientWidth - 20) / page, 0.15, 2.0);
}

double ZoomFullPage(int clientWidth, int clientHeight, bool landscape) {
    const double w = landscape ? PreviewPageHeight : PreviewPageWidth;
    const double h = landscape ? PreviewPageWidth : PreviewPageHeight;
    return std::clamp(std::min((clientWidth - 14) / w, (clientHeight - 14) / h), 0.15, 2.0);
}

double ZoomFitHeight(int clientHeight, bool landscape) {
    return std::clamp((clientHeight - 27) / (landscape ? PreviewPageWidth : PreviewPageHeight), 0.15, 2.0);
}

}  // namespace tablo
