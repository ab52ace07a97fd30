#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace tablo {

// What the tuner reads of the sound: the spectrum position of a frequency, and the level there on
// a scale of 0 (nothing) to 100 (full scale). Positions are fractional so that a frequency
// between two bins of the transform is read where it lies; low strings need that, since one bin
// there is about ten cents wide.
class NiveauxSpectre {
public:
    virtual ~NiveauxSpectre() = default;
    virtual double Indice(double frequence) const = 0;
    virtual double Niveau(double indice) const = 0;
    // The frequency at a position: the inverse of Indice.
    virtual double Frequence(double indice) const = 0;
    // The position of the loudest point between two positions, refined between bins; `de` when
    // nothing stands out.
    virtual double Crete(double de, double a) const;
};

// The peak detector over the sound card's input: the last TailleFFT samples at FrequenceEchantillons,
// weighted by a Hann window, through a real FFT. Samples come in blocks of any size; the spectrum
// is computed again by Calculer, once per look.
class AnalyseurSpectre final : public NiveauxSpectre {
public:
    static constexpr int FrequenceEchantillons = 8000;
    static constexpr int TailleFFT = 16384;

    AnalyseurSpectre();
    ~AnalyseurSpectre() override;
    AnalyseurSpectre(const AnalyseurSpectre&) = delete;
    AnalyseurSpectre& operator=(const AnalyseurSpectre&) = delete;

    // Samples from -1 to 1, or 16-bit signed as the sound card gives them.
    void Ajouter(std::span<const float> echantillons);
    void Ajouter(std::span<const std::int16_t> echantillons);
    // Forgets every sample heard: the window is silent again.
    void Vider();
    // Transforms the latest TailleFFT samples.
    void Calculer();

    double Indice(double frequence) const override;
    double Niveau(double indice) const override;
    double Frequence(double indice) const override;

private:
    struct Fft;
    std::unique_ptr<Fft> fft_;
    std::vector<float> anneau_;   // the last TailleFFT samples, oldest at `position_`
    std::size_t position_ = 0;
    std::vector<float> fenetre_;  // Hann weights
    std::vector<float> puissances_;  // per bin, squared magnitude
    double NiveauBin(int k) const;
};

}  // namespace tablo
