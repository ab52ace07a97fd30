#include "OrdreLecture.h"

#include <algorithm>

#include "model/Partition.h"

namespace tablo {

namespace {

constexpr std::size_t MaxPasOrdre = 16 * MaxOrdreLecture;

// The walk over the measure headers. Termination: a jump back is made only by a close whose own
// count of jumps is below what its marks allow, and that count never goes down, so the jumps are
// finite and every stretch between two jumps is at most the song's length.
class Deroulement {
public:
    explicit Deroulement(const cPartition& song) : song_(song), sauts_(static_cast<size_t>(song.NbMesures()) + 1, 0) {}

    std::vector<int> Executer(bool& coupe) {
        std::vector<int> ordre;
        const int derniere = song_.NbMesures();
        // Measures skipped as endings of other passes add nothing; a walk of many more steps
        // than the order's limit is cut as well, so the time spent is bounded whatever the marks.
        std::size_t pas = 0;
        for (int b = 1; b <= derniere; b = Mesure(b, ordre)) {
            if (ordre.size() >= MaxOrdreLecture || ++pas > MaxPasOrdre) {
                coupe = true;
                break;
            }
        }
        return ordre;
    }

private:
    // Plays measure b; returns the measure that comes next.
    int Mesure(int b, std::vector<int>& ordre) {
        const cMesure& h = *song_.Mesure(b);
        if (h.RenvDeb) {
            debut_ = b;
            if (!saute_) passe_ = 0;
            saute_ = false;
            // A new section ends any ending being skipped.
            inclure_ = true;
        }
        if (h.Repet > 0 && !h.RenvDeb) {
            ++passe_;
            if (passe_ > h.Repet) {
                --passe_;
                inclure_ = false;
            } else {
                finEnCours_ = h.Repet;
            }
        }
        if (inclure_) ordre.push_back(b);
        if (h.RenvFin <= 0) return b + 1;
        if (passe_ > 0 && !inclure_) {
            // The close of an ending skipped on this pass: the song goes on after it.
            inclure_ = true;
            return b + 1;
        }
        // A close jumps back as often as its count says, or, at the end of an ending heard on this
        // pass, as often as that ending's passes need.
        const int permis = passe_ == 0 ? int{h.RenvFin} : std::max(int{h.RenvFin}, finEnCours_);
        int& sauts = sauts_[static_cast<size_t>(b)];
        if (sauts >= permis) return b + 1;
        ++sauts;
        if (passe_ > 0) saute_ = true;
        return debut_;
    }

    const cPartition& song_;
    std::vector<int> sauts_;  // jumps back made by the close of each measure
    int passe_ = 0;           // the pass through the current section, counted by its endings
    int debut_ = 1;           // the last repeat open, or the start
    int finEnCours_ = 0;      // the number of the ending heard on this pass
    bool inclure_ = true;     // false while an ending of another pass is skipped
    bool saute_ = false;      // the last jump back came from an ending's close
};

}  // namespace

std::vector<int> ConstruireOrdreLecture(const cPartition& song, bool repetitions, bool* coupe) {
    bool coupee = false;
    std::vector<int> ordre;
    if (!repetitions) {
        for (int b = 1; b <= song.NbMesures(); ++b) ordre.push_back(b);
    } else {
        ordre = Deroulement(song).Executer(coupee);
    }
    if (coupe) *coupe = coupee;
    return ordre;
}

int IndexDansOrdre(const std::vector<int>& ordre, int mesure) {
    const auto it = std::find(ordre.begin(), ordre.end(), mesure);
    return it == ordre.end() ? 1 : static_cast<int>(it - ordre.begin()) + 1;
}

}  // namespace tablo
