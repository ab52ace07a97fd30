#pragma once

#include <functional>
#include <string>

namespace tablo {

class SongDocument;

// One run of the editor on a base folder: the lock that tells a second instance apart, and the
// "SoftIsOpen" mark that tells the next start whether this run ended normally.
class Session {
public:
    explicit Session(std::string base);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // False when another instance of the program holds this base folder: this one must then
    // leave the backup, the open mark and the settings alone.
    bool Exclusive() const { return verrou_ >= 0; }
    const std::string& Base() const { return base_; }
    // Whether the run before this one left "SoftIsOpen" set, as read when the settings were loaded.
    bool FermeeAnormalement() const;
    // Writes "SoftIsOpen" to the settings file at once, so a crash leaves it behind.
    void MarquerOuvert(bool ouvert);
    std::string CheminSauvegarde() const;
    // Whether the automatic backup is there to be offered: a regular file.
    bool SauvegardeExiste() const;
    // Removes the backup: it has been answered, or the song it held was closed normally.
    void SupprimerSauvegarde();
    // The crash-recovery question is due and has not been answered yet: a run that ends before it
    // is (a signal while it is shown) leaves the open mark and the backup for the next start.
    bool OffreEnAttente() const { return offreEnAttente_; }
    void OffreRepondue() { offreEnAttente_ = false; }
    // The end of a run that loses nothing: the open mark is cleared and the backup removed,
    // unless the recovery question is still unanswered.
    void TerminerNormalement();

private:
    std::string base_;
    int verrou_ = -1;
    bool offreEnAttente_ = false;
};

// A second instance says so and turns its own automatic backup off, so that it never overwrites
// the backup of the instance that owns the base folder.
void AnnoncerSession(const Session& session);

// The song steps of the window's first activation: open the file named on the command line (or
// say why it cannot be), offer the automatic backup after a run that did not end normally when
// that backup exists, then mark this run open. `interrompue` tells whether the program was asked
// to end while the question was shown: the answer then counts for nothing.
void PremiereActivation(SongDocument& doc, Session& session, const std::string& fichier,
                        const std::function<bool()>& interrompue = {});

}  // namespace tablo
