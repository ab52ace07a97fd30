/*
 * Checks that the song reader refuses broken bytes with "Fichier-Incorrect" and never crashes on
 * damaged input. Single cases patch a freshly written new song at the offsets FileBytes.h names
 * (kNbMesures, kInfo, kPiste, ...), or append a one-beat cell through AvecCellule.
 * AttendreIncorrect then checks both the refusal and that the song left behind is a new one.
 * Fixtures() loads three stored files that the truncation test cuts at every length and the
 * mutation test edits at random, and LireSansPlanter accepts either a writable song or the
 * refusal.
 */
#include <gtest/gtest.h>

#include <random>

#include "FileBytes.h"
#include "files/AtomicFile.h"
#include "files/SongFile.h"
#include "support/RandomSong.h"

namespace tablo::test {
namespace {

void AttendreIncorrect(const Octets& o, const std::string& quoi) {
    // A fresh song is passed, so the checks below show the reader left no partial measures, tracks
    // or beats in it after refusing.
    cPartition song;
    const ResultatFichier r = LirePartition(o, song);
    EXPECT_FALSE(r.ok) << quoi;
    EXPECT_EQ(r.cleMessage, "Fichier-Incorrect") << quoi;
    // What remains is a usable new song.
    EXPECT_EQ(song.NbMesures(), 1) << quoi;
    EXPECT_EQ(song.NbPistes(), 1) << quoi;
    EXPECT_EQ(song.Cellule(1, 1)->NbAccords(), 1) << quoi;
}

Octets Nouvelle() {
    cPartition song;
    return EcrirePartition(song);
}

// Overwrites consecutive bytes starting at offset. at() throws std::out_of_range if the patch
// would run past the end of the file, so a wrong offset fails the test instead of writing outside
// the buffer.
Octets Patch(size_t offset, std::initializer_list<int> octets) {
    Octets o = Nouvelle();
    for (int b : octets) o.at(offset++) = static_cast<std::uint8_t>(b);
    return o;
}

Octets PatchI32(size_t offset, std::int32_t v) {
    // A single 32-bit field, written by PoserI32 in the file's own byte order, so a count or
    // length can be set to any value, negative ones included.
    Octets o = Nouvelle();
    PoserI32(o, offset, v);
    return o;
}

// A one-beat cell whose beat is given, followed by an empty chord list.
Octets Beat(std::initializer_list<int> beat) {
    // The count of 1 comes before the beat's bytes, as in every cell record.
    Octets c;
    AjouterI32(c, 1);
    Ajouter(c, beat);
    return AvecCellule(c);
}

// Only what breaks the structure refuses a file: counts and lengths past their limits or the end,
// record forms that do not exist. Values outside their ranges are RangeCorrectionTest's.
TEST(MalformedFile, BrokenStructureIsRefused) {
    // Limits are probed from both sides: 0 and 1025 measures, 0 and 257 tracks, 0 and 8 strings,
    // 128 beats. 1024 measures passes the count check but asks for more cells than a new song's
    // file holds.
    const std::vector<std::pair<std::string, Octets>> cas = {
        {"no measure", PatchI32(kNbMesures, 0)},
        {"1025 measures", PatchI32(kNbMesures, 1025)},
        {"no track", PatchI32(kNbPistes, 0)},
        {"257 tracks", PatchI32(kNbPistes, 257)},
        {"a grid larger than the file", PatchI32(kNbMesures, 1024)},
        {"count not length + 1", PatchI32(kInfo, 2)},
        {"counted string longer than its field", PatchI32(kInfo, 257)},
        {"negative notice count", PatchI32(kInfo + 40, -1)},
        {"huge notice count", PatchI32(kInfo + 40, 0x7FFFFFFF)},
        {"lyrics longer than the file", PatchI32(kInfo + 53, 0x7FFFFFFF)},
        {"negative lyrics length", PatchI32(kInfo + 53, -5)},
        {"track name longer than 40", Patch(kPiste + 1, {41})},
        {"no string", PatchI32(kNbCordes, 0)},
        {"eight strings", PatchI32(kNbCordes, 8)},
        {"128 beats", PatchI32(kCellule, 128)},
        {"negative beat count", PatchI32(kCellule, -1)},
        {"note on string 7 of six", Beat({0x00, 0, 0x01, 0x20, 1, 0})},
        {"62 curve points", Beat({0x00, 0, 0x40, 0x08, 0x01, 0x00, 1, 100, 0, 0, 0, 62, 0, 0, 0})},
        {"negative curve points", Beat({0x00, 0, 0x40, 0x08, 0x01, 0x00, 1, 100, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"chord form 2", Beat({0x02, 0, 2, 0})},
        {"text longer than 50", Beat({0x04, 0, 52, 0, 0, 0, 51})},
    };
    for (const auto& [quoi, octets] : cas) AttendreIncorrect(octets, quoi);

    // The last four bytes of a new song's file are the chord-diagram count. Setting them to 51
    // asks for a list that is both over its limit and absent from the file.
    Octets liste = Nouvelle();
    PoserI32(liste, liste.size() - 4, 51);
    AttendreIncorrect(liste, "51 chord diagrams");
}

std::vector<Octets> Fixtures() {
    // Fixtures are loaded in a fixed order. The mutation test picks among them by i modulo their
    // count, so each fixture gets every third mutation.
    std::vector<Octets> out;
    for (const char* nom : {"new-song.tx4", "every-effect.tx4", "two-tracks.tx4"}) {
        Octets o;
        EXPECT_TRUE(LireFichier(std::string(TABLO_FIXTURES) + "/" + nom, o)) << nom;
        out.push_back(std::move(o));
    }
    return out;
}

// Either a song or "Fichier-Incorrect"; a song read from damaged bytes can still be written.
void LireSansPlanter(const Octets& o, const std::string& quoi) {
    cPartition song;
    const ResultatFichier r = LirePartition(o, song);
    // A song read from damaged bytes must still serialise to a non-empty file.
    if (r.ok) {
        EXPECT_FALSE(EcrirePartition(song).empty());
    } else {
        EXPECT_EQ(r.cleMessage, "Fichier-Incorrect") << quoi;
    }
}

TEST(MalformedFile, EveryTruncationIsRefusedOrReadWhole) {
    for (const Octets& fixture : Fixtures()) {
        cPartition entier;
        ASSERT_TRUE(LirePartition(fixture, entier).ok);
        entier.Diagrammes.clear();
        // finCorps is the fixture's length up to its chord list. The song is read, its diagrams
        // are cleared, and it is written again; dropping the empty list's 4-byte count gives the
        // body length. For example, a rewrite of 500 bytes puts finCorps at 496.
        const size_t finCorps = EcrirePartition(entier).size() - 4;
        // n stops one short of the full size, so every prefix is a real cut. Only the cut at
        // finCorps may read as a song.
        for (size_t n = 0; n < fixture.size(); ++n) {
            const Octets tronque(fixture.begin(), fixture.begin() + static_cast<std::ptrdiff_t>(n));
            cPartition song;
            const ResultatFichier r = LirePartition(tronque, song);
            // Only a cut right before the chord-diagram list leaves a whole song.
            EXPECT_EQ(r.ok, n == finCorps) << "cut at " << n << " of " << fixture.size();
            if (!r.ok) {
                EXPECT_EQ(r.cleMessage, "Fichier-Incorrect");
            }
        }
    }
}

TEST(MalformedFile, RandomMutationsNeverCrashTheReader) {
    // The fixed seed makes a failing mutation number reproducible. changements cycles through 1 to
    // 8 edits per file.
    std::mt19937 gen(20261212);
    const std::vector<Octets> fixtures = Fixtures();
    for (int i = 0; i < 6000; ++i) {
        Octets o = fixtures[static_cast<size_t>(i) % fixtures.size()];
        const int changements = 1 + i % 8;
        for (int k = 0; k < changements; ++k) {
            // The distribution is rebuilt for each edit because an erase shrinks o. It starts at
            // 31 so the 31-byte leading header, where the version string is padded, stays intact
            // and the edits fall in the body.
            std::uniform_int_distribution<size_t> ou(31, o.size() - 1);
            // The four edit kinds are a random byte, a single flipped bit, a byte forced to 0xFF
            // or 0x7F, and a deleted byte. A deleted byte shifts every later field by one.
            switch (gen() % 4) {
            case 0: o[ou(gen)] = static_cast<std::uint8_t>(gen()); break;             // any byte
            case 1: o[ou(gen)] ^= static_cast<std::uint8_t>(1u << (gen() % 8)); break; // one bit
            case 2: o[ou(gen)] = static_cast<std::uint8_t>(gen() % 2 ? 0xFF : 0x7F); break;
            default: o.erase(o.begin() + static_cast<std::ptrdiff_t>(ou(gen))); break;  // a lost byte
            }
        }
        LireSansPlanter(o, "mutation " + std::to_string(i));
    }
}

}  // namespace
}  // namespace tablo::test
