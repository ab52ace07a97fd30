#include "app/document/Session.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "app/document/SongDocument.h"
#include "config/Config.h"
#include "config/FileMessage.h"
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
    offreEnAttente_ = FermeeAnormalement() && SauvegardeExiste() && reglages().Config.AutoBackup;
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

bool Session::SauvegardeExiste() const {
    std::error_code ec;
    return fs::is_regular_file(CheminSauvegarde(), ec);
}

void Session::SupprimerSauvegarde() {
    if (!Exclusive()) return;
    std::error_code ec;
    fs::remove(CheminSauvegarde(), ec);
}

void Session::TerminerNormalement() {
    if (offreEnAttente_) return;
    MarquerOuvert(false);
    SupprimerSauvegarde();
}

void AnnoncerSession(const Session& session) {
    if (session.Exclusive()) return;
    reglages().Config.AutoBackup = false;
    ShowMessageBox(Translate("Gene-AutreInstance"), TypeMessage::Avertissement);
}

void PremiereActivation(SongDocument& doc, Session& session, const std::string& fichier,
                        const std::function<bool()>& interrompue) {
    if (!fichier.empty()) {
        // Missing, a folder, a device, unreadable: the reader names the cause.
        if (const ResultatFichier r = doc.open(fichier); !r.ok)
            ShowMessageBox(MessageFichier(fichier, r.cleMessage), TypeMessage::Erreur);
    }
    if (session.Exclusive() && session.OffreEnAttente()) {
        const std::string texte = Translate("Gene-NotWellCloseda") + "\n\n" + Translate("Gene-NotWellClosedb");
        const Bouton reponse = ShowMessageBox(texte, TypeMessage::Avertissement, Boutons::OuiNon, Bouton::Oui);
        if (interrompue && interrompue()) return;  // the next start asks again
        session.OffreRepondue();
        // Yes: the backup now holds the recovered song; No: it is given up.
        if (reponse == Bouton::Oui) doc.recoverBackup(session.CheminSauvegarde());  // an unreadable backup leaves the song as it is
        else session.SupprimerSauvegarde();
    }
    session.MarquerOuvert(true);
}

}  // namespace tablo
