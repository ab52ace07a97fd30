#include "app/document/Session.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "app/document/SongDocument.h"
#include "config/Config.h"
#include "config/IniFile.h"
#include "config/Language.h"
#include "config/MessageBox.h"
#include "config/Settings.h"

namespace tablo {

namespace fs = std::filesystem;

Session::Session(std::string base) : base_(std::move(base)) {
    // The kernel drops the lock with the process, however it ends, so a crash never leaves a stale
    // lock behind as a lock file's mere presence would.
    const std::string chemin = (fs::path(base_) / "tmp" / "tablomatic.lock").string();
    const int fd = ::open(chemin.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return;
    }
    verrou_ = fd;
}

Session::~Session() {
    if (verrou_ >= 0) ::close(verrou_);
}

bool Session::FermeeAnormalement() const { return fichierReglages().GetBool("General", "SoftIsOpen", false); }

void Session::MarquerOuvert(bool ouvert) {
    if (!Exclusive()) return;
    fichierReglages().SetBool("General", "SoftIsOpen", ouvert);
    // Only this key changes on disk now; the other settings are written when the program ends.
    IniFile surDisque;
    const std::string chemin = CheminReglages(base_);
    surDisque.Load(chemin);
    surDisque.SetBool("General", "SoftIsOpen", ouvert);
    surDisque.Save(chemin);
}

std::string Session::CheminSauvegarde() const { return (fs::path(base_) / "tmp" / "backup.tmp").string(); }

void AnnoncerSession(const Session& session) {
    if (session.Exclusive()) return;
    reglages().Config.AutoBackup = false;
    ShowMessageBox(Translate("Gene-AutreInstance"), TypeMessage::Avertissement);
}

void PremiereActivation(SongDocument& doc, Session& session, const std::string& fichier) {
    if (!fichier.empty()) {
        std::error_code ec;
        if (!fs::is_regular_file(fs::path(fichier), ec)) {
            const std::string nom = fs::path(fichier).filename().string();
            ShowMessageBox(Remplacer(Translate("Fichier-Introuvable"), "#1", nom), TypeMessage::Erreur);
        } else if (const ResultatFichier r = doc.open(fichier); !r.ok) {
            ShowMessageBox(Translate(r.cleMessage), TypeMessage::Erreur);
        }
    }
    if (session.Exclusive() && session.FermeeAnormalement() && reglages().Config.AutoBackup) {
        const std::string texte = Translate("Gene-NotWellCloseda") + "\n\n" + Translate("Gene-NotWellClosedb");
        if (ShowMessageBox(texte, TypeMessage::Avertissement, Boutons::OuiNon, Bouton::Oui) == Bouton::Oui)
            doc.recoverBackup(session.CheminSauvegarde());  // an unreadable backup leaves the song as it is
    }
    session.MarquerOuvert(true);
}

}  // namespace tablo
