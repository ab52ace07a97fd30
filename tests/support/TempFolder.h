#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tablo::test {

// A fresh folder under the system's temporary folder, named after the running test so that
// parallel test processes never share one, and removed with the object.
class DossierTemporaire {
public:
    DossierTemporaire() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string test = info ? std::string(info->test_suite_name()) + "." + info->name() : "outside-a-test";
        chemin_ = std::filesystem::temp_directory_path() / ("tablo-" + std::to_string(::getpid()) + "-" + test);
        std::filesystem::remove_all(chemin_);
        std::filesystem::create_directories(chemin_);
    }
    ~DossierTemporaire() {
        std::error_code ec;
        std::filesystem::remove_all(chemin_, ec);
    }
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    const std::filesystem::path& Dossier() const { return chemin_; }
    std::string Chemin() const { return chemin_.string(); }
    // The path of an entry of the folder.
    std::string Chemin(const std::string& nom) const { return (chemin_ / nom).string(); }
    // Writes a file of the folder and returns its path.
    std::string Ecrire(const std::string& nom, const std::string& octets) const {
        const std::filesystem::path p = chemin_ / nom;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << octets;
        return p.string();
    }
    // The names of the folder's entries, sorted.
    std::vector<std::string> Contenu() const {
        std::vector<std::string> noms;
        for (const auto& e : std::filesystem::directory_iterator(chemin_)) noms.push_back(e.path().filename().string());
        std::sort(noms.begin(), noms.end());
        return noms;
    }

private:
    std::filesystem::path chemin_;
};

}  // namespace tablo::test
