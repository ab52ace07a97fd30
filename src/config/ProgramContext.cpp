/*
 * Installs one static song context that answers the song model from the current settings and
 * language. It writes the automatic backup to "tmp/backup.tmp" under the base folder given to
 * InstallerContexteProgramme. SurEchecSauvegardeAuto sets who is told when a backup fails.
 */
#include "config/ProgramContext.h"

#include <filesystem>

#include "config/Config.h"
#include "config/Language.h"
#include "config/Settings.h"
#include "files/SongFile.h"
#include "model/SongContext.h"
#include "model/Text.h"

namespace tablo {

namespace {

class ContexteProgramme : public SongContext {
public:
    std::string base;

    std::string trackWord() const override { return Utf8VersCp1252(Translate("Gene-Piste")); }
    std::string drumWord() const override { return Utf8VersCp1252(Translate("Gene-Percussions")); }
    cInformations defaultInformation() const override { return reglages().Config.DefaultInfo; }
    int defaultDynamic() const override { return reglages().Config.DynamiqueDefaut; }
    bool autoBackupEnabled() const override { return reglages().Config.AutoBackup; }
    int autoBackupEvery() const override { return reglages().Config.AutoBackupEvery; }
    bool undoDisabled() const override { return reglages().Config.NoUndoRedo; }
    int undoLevels() const override { return reglages().Config.UndoLevels; }
    int brushSpeed() const override { return reglages().Config.BrushDuration; }
    void setBrushSpeed(int v) override { reglages().Config.BrushDuration = v; }
    std::function<void(const std::string&)> avertir;
    bool echecSignale = false;

    std::string chemin() const { return (std::filesystem::path(base) / "tmp" / "backup.tmp").string(); }

    // echecSignale makes the warning fire once per run of failures. A first failure warns and sets
    // it, further failures stay silent, and the next success clears it, so a later failure warns
    // again.
    void writeAutoBackup(const cPartition& song) override {
        // A failed backup must never disturb the edit that triggered it: it is only said, once.
        const bool ok = EcrireFichierPartition(song, chemin()).ok;
        if (!ok && !echecSignale && avertir) avertir(chemin());
        echecSignale = !ok;
    }
    void discardAutoBackup() override {
        // Passing an error code makes the removal throw nothing, whether the file is missing or
        // cannot be removed.
        std::error_code ec;
        std::filesystem::remove(chemin(), ec);
    }
};

ContexteProgramme& contexte() {
    static ContexteProgramme c;
    return c;
}

}  // namespace

void SurEchecSauvegardeAuto(std::function<void(const std::string& chemin)> avertir) {
    contexte().avertir = std::move(avertir);
    // A new listener starts with no failure counted as told, so the next failure reaches it.
    contexte().echecSignale = false;
}

void InstallerContexteProgramme(const std::string& base) {
    contexte().base = base;
    setSongContext(&contexte());
}

}  // namespace tablo
