/*
 * Turns a clipboard song into its bytes and back, and keeps those bytes either in the shared
 * clipboard file or in memory. Writers build the whole record in one ByteWriter with no hand-over.
 * Readers reset the target song first, parse into a separate song and move it in only once its
 * range checks out, so a failed paste leaves a new song rather than part of a copy.
 */
#include "files/Clipboard.h"

#include <cstring>
#include <filesystem>
#include <new>
#include <string_view>

#include "files/AtomicFile.h"
#include "files/SongFile.h"
#include "files/SongFormat.h"
#include "model/edit/MeasureEdits.h"

namespace tablo {

namespace {

constexpr std::string_view kMagic = "CLIPBOARD TABLOMATIC 4.0 [c6]";
constexpr int CapaciteMagic = 30;

bool MagicCorrect(const std::vector<std::uint8_t>& octets) {
    // At least 31 bytes are needed: the length byte and the 30-byte field. The filler byte after
    // the text is not compared.
    return octets.size() >= CapaciteMagic + 1 && octets[0] == kMagic.size() &&
           std::memcmp(octets.data() + 1, kMagic.data(), kMagic.size()) == 0;
}

}  // namespace

std::vector<std::uint8_t> OctetsPressePapiers(const cPartition& clip) {
    ByteWriter out;
    out.ChaineFixe(std::string(kMagic), CapaciteMagic);
    // ZonePressePapiers is indexed from 1: first measure, last measure, first track, last track.
    for (int i = 1; i <= 4; ++i) out.I32(clip.ZonePressePapiers[i]);
    EcrireCorps(out, clip, Version406);
    return out.Prendre();
}

bool LireOctetsPressePapiers(const std::vector<std::uint8_t>& octets, cPartition& clip) {
    clip.NouvellePartition();
    if (!MagicCorrect(octets)) return false;
    try {
        // The zone starts right after the 31 bytes of the fixed magic field.
        ByteReader in(octets.data() + CapaciteMagic + 1, octets.size() - CapaciteMagic - 1);
        Array1<std::int32_t, 4> zone;
        for (int i = 1; i <= 4; ++i) zone[i] = in.I32();
        cPartition lu;
        LireCorps(in, lu, Version406);
        lu.ZonePressePapiers = zone;
        // Any program can write the file: a range outside the song it carries is no clipboard.
        if (!ZonePressePapiersValide(lu)) return false;
        clip = std::move(lu);
        return true;
    } catch (const FichierIncorrect&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool EcrirePressePapiers(const cPartition& clip, const std::string& chemin) {
    return EcrireFichierAtomique(chemin, OctetsPressePapiers(clip));
}

bool LirePressePapiers(cPartition& clip, const std::string& chemin) {
    std::vector<std::uint8_t> octets;
    try {
        // Any state other than Ok, including a file over TailleMaxPartition, is refused before
        // parsing.
        if (LireFichierBorne(chemin, octets, TailleMaxPartition()) != EtatLecture::Ok) {
            clip.NouvellePartition();
            return false;
        }
    } catch (const std::bad_alloc&) {
        clip.NouvellePartition();
        return false;
    }
    return LireOctetsPressePapiers(octets, clip);
}

std::string CheminPressePapiers(const std::string& base) {
    return (std::filesystem::path(base) / "tmp" / "clipboard.tmp").string();
}

std::string TextePressePapiers(const cPartition& clip) {
    const auto& z = clip.ZonePressePapiers;
    const auto plage = [](const char* un, const char* plusieurs, int de, int a) {
        return de == a ? std::string(un) + " " + std::to_string(de)
                       : std::string(plusieurs) + " " + std::to_string(de) + "-" + std::to_string(a);
    };
    // Example: a zone of 3, 5, 1, 1 gives "Measures 3-5, track 1".
    return plage("Measure", "Measures", z[1], z[2]) + ", " + plage("track", "tracks", z[3], z[4]);
}

bool FichierPressePapiers::Ecrire(const cPartition& clip) {
    std::vector<std::uint8_t> octets = OctetsPressePapiers(clip);
    if (!EcrireFichierAtomique(chemin_, octets)) return false;
    // The bytes are kept only once the file is written, so DerniersOctets stays the last copy that
    // reached the file.
    octets_ = std::move(octets);
    return true;
}

bool FichierPressePapiers::Lire(cPartition& clip) { return LirePressePapiers(clip, chemin_); }

bool OctetsStockes::Ecrire(const cPartition& clip) {
    // Nothing is written to disk: the bytes only replace those held, so this always returns true.
    octets_ = OctetsPressePapiers(clip);
    return true;
}

}  // namespace tablo
