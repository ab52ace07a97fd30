#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Partition.h"
#include "model/edit/MeasureEditor.h"

namespace tablo {

// The clipboard of measures: the clipboard song (a whole copy of the song it was taken from) with
// the range that was copied in its ZonePressePapiers, held as "clipboard.tmp" in the base folder's
// tmp/ so that every running copy of the program pastes what any of them copied. The same bytes
// travel on the system clipboard.
//
// The bytes: a fixed 30-character magic (a length byte, the text, one filler byte), the first
// measure, last measure, first track and last track (int32 each), then the song body written as
// version 4.06, without a chord-diagram list.

// The bytes of a clipboard song.
std::vector<std::uint8_t> OctetsPressePapiers(const cPartition& clip);
// Replaces `clip` by the clipboard song of `octets`. False, with `clip` a new song, when the
// magic differs, the body is malformed or cut short, or the range does not lie inside the song.
bool LireOctetsPressePapiers(const std::vector<std::uint8_t>& octets, cPartition& clip);

// `EcrirePressePapiers`: writes the clipboard file, replacing it only by a complete one.
bool EcrirePressePapiers(const cPartition& clip, const std::string& chemin);
// `LirePressePapiers`: false when the file is missing, unreadable, too large or not a clipboard.
bool LirePressePapiers(cPartition& clip, const std::string& chemin);

// Where the clipboard file of a base folder is.
std::string CheminPressePapiers(const std::string& base);

// What a plain-text paste shows of a copy: "Measures 3-5, tracks 1-2", "Measure 4, track 2".
std::string TextePressePapiers(const cPartition& clip);

// The clipboard file as the measure commands store into it; the bytes of the last copy stay
// available for the system clipboard.
class FichierPressePapiers : public StockPressePapiers {
public:
    explicit FichierPressePapiers(std::string chemin) : chemin_(std::move(chemin)) {}
    bool Ecrire(const cPartition& clip) override;
    bool Lire(cPartition& clip) override;
    // The bytes of the last successful Ecrire, for the system clipboard.
    const std::vector<std::uint8_t>& DerniersOctets() const { return octets_; }

private:
    std::string chemin_;
    std::vector<std::uint8_t> octets_;
};

// Clipboard bytes held in memory: those found on the system clipboard, to paste from.
class OctetsStockes : public StockPressePapiers {
public:
    explicit OctetsStockes(std::vector<std::uint8_t> octets = {}) : octets_(std::move(octets)) {}
    bool Ecrire(const cPartition& clip) override;
    bool Lire(cPartition& clip) override { return LireOctetsPressePapiers(octets_, clip); }
    const std::vector<std::uint8_t>& Octets() const { return octets_; }

private:
    std::vector<std::uint8_t> octets_;
};

}  // namespace tablo
