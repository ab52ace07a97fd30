// The tuner's spectrum: a Hann-windowed real FFT of the last two seconds of sound.
#include "tools/Spectrum.h"

#include <kiss_fftr.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tablo {

namespace {

// Levels are decibels from full scale, shown over the last 60 dB: a guitar a hand's width from a
// laptop's microphone stands half-way up the bars, and room noise stays near the bottom.
constexpr double PlageDecibels = 60.0;

double NiveauAmplitude(double amplitude) {
    if (amplitude <= 0) return 0;
    const double db = 20.0 * std::log10(amplitude);
    return std::clamp((db + PlageDecibels) * 100.0 / PlageDecibels, 0.0, 100.0);
}

}  // namespace

double NiveauxSpectre::Crete(double de, double a) const {
    const int debut = static_cast<int>(std::ceil(std::min(de, a)));
    const int fin = static_cast<int>(std::floor(std::max(de, a)));
    int meilleur = -1;
    double haut = 0;
    for (int k = debut; k <= fin; ++k)
        if (const double v = Niveau(k); v > haut) haut = v, meilleur = k;
    if (meilleur < 0) return de;
    // The vertex of the parabola through the loudest bin and its neighbours.
    const double g = Niveau(meilleur - 1), d = Niveau(meilleur + 1);
    const double courbure = g - 2 * haut + d;
    const double decalage = courbure < 0 ? 0.5 * (g - d) / courbure : 0.0;
    return meilleur + std::clamp(decalage, -0.5, 0.5);
}

struct AnalyseurSpectre::Fft {
    kiss_fftr_cfg cfg = nullptr;
    std::vector<kiss_fft_scalar> entree;
    std::vector<kiss_fft_cpx> sortie;
    Fft() : cfg(kiss_fftr_alloc(TailleFFT, 0, nullptr, nullptr)), entree(TailleFFT), sortie(TailleFFT / 2 + 1) {}
    ~Fft() { kiss_fftr_free(cfg); }
    Fft(const Fft&) = delete;
    Fft& operator=(const Fft&) = delete;
};

AnalyseurSpectre::AnalyseurSpectre()
    : fft_(std::make_unique<Fft>()), anneau_(TailleFFT, 0.0f), fenetre_(TailleFFT), puissances_(TailleFFT / 2 + 1, 0.0f) {
    for (int i = 0; i < TailleFFT; ++i)
        fenetre_[i] = static_cast<float>(0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / TailleFFT));
}

AnalyseurSpectre::~AnalyseurSpectre() = default;

void AnalyseurSpectre::Ajouter(std::span<const float> echantillons) {
    for (float e : echantillons) {
        anneau_[position_] = e;
        position_ = (position_ + 1) % anneau_.size();
    }
}

void AnalyseurSpectre::Ajouter(std::span<const std::int16_t> echantillons) {
    for (std::int16_t e : echantillons) {
        anneau_[position_] = static_cast<float>(e) / 32768.0f;
        position_ = (position_ + 1) % anneau_.size();
    }
}

void AnalyseurSpectre::Vider() {
    std::fill(anneau_.begin(), anneau_.end(), 0.0f);
    std::fill(puissances_.begin(), puissances_.end(), 0.0f);
    position_ = 0;
}

void AnalyseurSpectre::Calculer() {
    const std::size_t n = anneau_.size();
    // The ring in two straight runs: the oldest samples from `position_` on, then the newest.
    const std::size_t premiers = n - position_;
    for (std::size_t i = 0; i < premiers; ++i) fft_->entree[i] = anneau_[position_ + i] * fenetre_[i];
    for (std::size_t i = premiers; i < n; ++i) fft_->entree[i] = anneau_[i - premiers] * fenetre_[i];
    kiss_fftr(fft_->cfg, fft_->entree.data(), fft_->sortie.data());
    // Only powers here: the tuner reads a few hundred bins a tick, and the logarithm waits for them.
    for (std::size_t k = 0; k < puissances_.size(); ++k) {
        const kiss_fft_cpx c = fft_->sortie[k];
        puissances_[k] = c.r * c.r + c.i * c.i;
    }
}

double AnalyseurSpectre::NiveauBin(int k) const {
    // A full-scale sine gives a peak of TailleFFT / 4 through the Hann window.
    constexpr double echelle = 4.0 / TailleFFT;
    return NiveauAmplitude(std::sqrt(static_cast<double>(puissances_[static_cast<std::size_t>(k)])) * echelle);
}

double AnalyseurSpectre::Indice(double frequence) const {
    return std::clamp(frequence * TailleFFT / FrequenceEchantillons, 0.0, static_cast<double>(TailleFFT / 2));
}

double AnalyseurSpectre::Frequence(double indice) const { return indice * FrequenceEchantillons / TailleFFT; }

double AnalyseurSpectre::Niveau(double indice) const {
    const int dernier = static_cast<int>(puissances_.size()) - 1;
    const int k = std::clamp(static_cast<int>(std::lround(indice)), 0, dernier);
    const double x = indice - k;
    if (k == 0 || k == dernier || x == 0) return NiveauBin(k);
    // The parabola through three bins: the main lobe of the window is close to one in decibels,
    // so a frequency between bins reads about what a bin centred on it would.
    const double g = NiveauBin(k - 1), c = NiveauBin(k), d = NiveauBin(k + 1);
    return std::clamp(c + 0.5 * x * (d - g) + 0.5 * x * x * (d - 2 * c + g), 0.0, 100.0);
}

}  // namespace tablo
