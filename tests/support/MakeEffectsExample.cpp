// Writes the example song with every effect: make_effects_example examples/effects.tx4
#include <iostream>

#include "files/SongFile.h"
#include "support/EffectsSong.h"

// Returns 1 with a usage line for a wrong argument count, or with the file name and message key
// when writing fails, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_effects_example OUT.tx4\n";
        return 1;
    }
    const tablo::ResultatFichier r = tablo::EcrireFichierPartition(tablo::test::ChansonEffets(), argv[1]);
    if (!r.ok) std::cerr << argv[1] << ": " << r.cleMessage << "\n";
    return r.ok ? 0 : 1;
}
