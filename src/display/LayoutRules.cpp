#include "display/LayoutRules.h"

#include <algorithm>
#include <cstdlib>

namespace tablo {

MetriquesPortee CalculerMetriques(const TParamEcran& param, bool notationStandard, int nbCordes) {
    const int e = param.EspPortees;
    MetriquesPortee m;
    m.HauteurBloc = e + (notationStandard ? 100 : 70);
    m.HauteurPortee = m.HauteurBloc + (notationStandard ? 80 : 0);
    m.YPremiereCorde = Arrondi(e / 2.0) + 20;
    m.YDerniereCorde = m.YPremiereCorde + param.EspLignes * (std::max(nbCordes, 1) - 1);
    m.YRythme1 = m.YDerniereCorde + 20;
    m.YRythme2 = m.YDerniereCorde + 27;
    m.YPortee = notationStandard ? m.HauteurBloc + 10 : 0;
    m.YPorteeBas = m.YPortee + 4 * EcartLignesPortee;
    m.YBaseNotation = m.YPortee + 133;
    return m;
}

double EchelleLargeur(const TParamEcran& param) { return 1 + (param.CoefEspAff - 5) * 0.1; }

double ExposantEspacement(const TParamEcran& param) { return param.CoefPImp / 10.0 - 1; }

int LargeurBase(double plusCourte, double echelle) {
    int w = 12;
    if (plusCourte > 480) w = 30;
    else if (plusCourte > 240) w = 25;
    else if (plusCourte > 120) w = 20;
    else if (plusCourte > 60) w = 15;
    return Arrondi(w * echelle);
}

int LargeurSignature(const cMesure& h, const cMesure* precedente, bool notationStandard) {
    // The time signature is drawn only where it changes, the key signature likewise; a change of
    // key also needs room for the naturals that cancel the previous key.
    const bool memeMesure = precedente && precedente->SignNum == h.SignNum && precedente->SignDen == h.SignDen;
    const int t = memeMesure ? 0 : 20;
    int a = 0, b = 0;
    if (notationStandard && (!precedente || precedente->Tonalite != h.Tonalite)) {
        a = std::abs(h.Tonalite) * 6 + (precedente ? 0 : 20);
        b = precedente ? std::abs(precedente->Tonalite) * 6 : 0;
    }
    return std::max({t, a, b});
}

int LargeurRepriseCleArmure(const cMesure& h, const cMesure* precedente, bool notationStandard) {
    if (!notationStandard || !precedente) return 0;
    const bool changement = precedente->Tonalite != h.Tonalite;
    const int signes = std::max(std::abs(h.Tonalite), changement ? std::abs(precedente->Tonalite) : 0);
    const int cleEtArmure = LargeurCleSysteme + signes * 6;
    return std::max(0, cleEtArmure - LargeurSignature(h, precedente, notationStandard));
}

int LargeurFixe(const cMesure& h, const cMesure* precedente, bool notationStandard) {
    int f = 23;
    if (h.RenvDeb) f += 10;
    else if (!precedente) f += 5;
    if (h.RenvFin > 0) f += 10;
    return f + LargeurSignature(h, precedente, notationStandard);
}

int DebutZoneAccords(const cMesure& h, const cMesure* precedente, bool notationStandard) {
    int x = 23;
    if (h.RenvDeb) x += 10;
    else if (!precedente) x += 5;
    return x + LargeurSignature(h, precedente, notationStandard);
}

double FacteurSysteme(double largeurNotes, double largeurFixe, double disponible, bool contientDerniere) {
    if (largeurNotes <= 0) return 1;
    const double surplus = disponible - (largeurNotes + largeurFixe);
    double f = (largeurNotes + surplus) / largeurNotes;
    if (f > 1 && contientDerniere) f = 1;  // the last system keeps its natural width
    // A measure whose fixed parts alone are wider than the score area would get a factor at or
    // below zero, and then a negative width that breaks the click mapping and the painting of
    // the following measures. It is drawn wider than the area instead (the window clips it).
    return std::max(f, EchelleMinimale);
}

int DecalageCle(bool batterie, int accordageCordeGrave) {
    return !batterie && accordageCordeGrave <= 34 ? 12 : 0;
}

}  // namespace tablo
