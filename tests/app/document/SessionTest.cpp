#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/BaseFolder.h"
#include "app/Startup.h"
#include "app/commands/KeyMap.h"
#include "app/document/Session.h"
#include "app/document/SongDocument.h"
#include "config/Config.h"
#include "config/IniFile.h"
#include "config/Language.h"
#include "config/MessageBox.h"
#include "config/ProgramContext.h"
#include "config/Settings.h"
#include "model/SongContext.h"
#include "support/TempFolder.h"

namespace tablo {
namespace {

namespace fs = std::filesystem;

class Anglais : public LanguageChooser {
public:
    std::string Choisir(const std::vector<std::string>&, const std::string&) override { return "English"; }
};

// Answers every box with `reponse` (or its default) and keeps the texts.
class BoiteScriptee : public MessageBoxService {
public:
    std::optional<Bouton> reponse;
    std::vector<std::string> textes;
    Bouton Afficher(const std::string&, const std::string& texte, TypeMessage, Boutons, Bouton d) override {
        textes.push_back(texte);
        return reponse.value_or(d);
    }
};

// Runs of the editor on one base folder, as the program starts them.
class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        PeuplerDossierBase(base_.Chemin(), TABLO_SHARE);
        base_.Ecrire("data/Tabl400.ini", "[Config]\nPatcheLangue=English\nAutoBackup=1\nAutoBackupEvery=10\n");
        setMessageBox(&boite_);
    }
    void TearDown() override {
        setMessageBox(nullptr);
        setSongContext(nullptr);
    }
    void Demarrer() {
        Anglais anglais;
        ASSERT_TRUE(tablo::Demarrer(base_.Chemin(), anglais));
    }
    // Types one fret on each string in turn, `n` edits in all, starting on string 1.
    static void Editer(SongDocument& doc, int n) {
        for (int i = 0; i < n; ++i) {
            EvenementTouche chiffre;
            chiffre.touche = Touche::Chiffre;
            chiffre.chiffre = 4 + (i + i / 6) % 6;  // 4..9, never waiting for a second digit; shifted each pass
            FormKeyDown(doc, chiffre);
            EvenementTouche bas;
            bas.touche = Touche::Bas;
            FormKeyDown(doc, bas);
        }
    }
    std::string Sauvegarde() const { return base_.Chemin("tmp/backup.tmp"); }
    // "SoftIsOpen" as the settings file holds it now.
    bool MarqueOuverte() const {
        IniFile ini;
        ini.Load(CheminReglages(base_.Chemin()));
        return ini.GetBool("General", "SoftIsOpen", false);
    }

    test::DossierTemporaire base_;
    BoiteScriptee boite_;
};

TEST_F(SessionTest, AKilledRunOffersTheBackupOfItsLastTenEdits) {
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        Demarrer();
        Session session(base_.Chemin());
        SongDocument doc;
        PremiereActivation(doc, session, "");
        Editer(doc, 12);
        ::raise(SIGKILL);
        ::_exit(3);  // never reached
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL);

    Demarrer();
    Session session(base_.Chemin());
    ASSERT_TRUE(session.Exclusive()) << "the killed run's lock went with it";
    SongDocument doc;
    boite_.reponse = Bouton::Oui;
    PremiereActivation(doc, session, "");
    ASSERT_EQ(boite_.textes.size(), 1u);
    EXPECT_NE(boite_.textes[0].find(Translate("Gene-NotWellCloseda")), std::string::npos);
    // Edits 1-6 wrote 4..9 on strings 1-6; edits 7-10 wrote 5..8 on strings 1-4; the two edits
    // after the backup (9 and 4 on strings 5 and 6) are lost with the killed run.
    const cAccord& b = *doc.song().Cellule(1, 1)->Accord(1);
    const int attendu[] = {5, 6, 7, 8, 8, 9};
    for (int corde = 1; corde <= 6; ++corde) EXPECT_EQ(b.Note(corde)->Frette, attendu[corde - 1]) << corde;
    EXPECT_TRUE(doc.unsavedChanges());
    EXPECT_TRUE(doc.song().NomFichier.empty());
    EXPECT_TRUE(IniFile().Load(CheminReglages(base_.Chemin())));
}

// A run killed before its first backup leaves the open mark but nothing to recover: nothing is
// offered, where a Yes used to do nothing.
TEST_F(SessionTest, ARunKilledBeforeItsFirstBackupOffersNothing) {
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        Demarrer();
        Session session(base_.Chemin());
        SongDocument doc;
        PremiereActivation(doc, session, "");
        Editer(doc, 3);
        ::raise(SIGKILL);
        ::_exit(3);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    ASSERT_FALSE(fs::exists(Sauvegarde()));
    Demarrer();
    Session session(base_.Chemin());
    EXPECT_TRUE(session.FermeeAnormalement());
    SongDocument doc;
    PremiereActivation(doc, session, "");
    EXPECT_TRUE(boite_.textes.empty());
}

// The backup belongs to the song of the run that wrote it: a save of that song or a normal end
// removes it, so a later crash never offers an older song.
TEST_F(SessionTest, ASaveOrANormalEndRemovesTheBackup) {
    for (const bool enregistrer : {true, false}) {
        SCOPED_TRACE(enregistrer ? "saved" : "closed");
        Demarrer();
        Session session(base_.Chemin());
        SongDocument doc;
        PremiereActivation(doc, session, "");
        Editer(doc, 10);
        ASSERT_TRUE(fs::exists(Sauvegarde()));
        if (enregistrer) {
            ASSERT_TRUE(doc.saveAs(base_.Chemin("song.tx4")).ok);
            EXPECT_FALSE(fs::exists(Sauvegarde()));
        }
        session.TerminerNormalement();
        EXPECT_FALSE(fs::exists(Sauvegarde()));
        EXPECT_FALSE(MarqueOuverte());
    }
}

// Asked to end while the recovery question is shown: the answer counts for nothing, and the next
// start asks again with the same backup.
TEST_F(SessionTest, AnInterruptedQuestionIsAskedAgainNextTime) {
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        Demarrer();
        Session session(base_.Chemin());
        SongDocument doc;
        PremiereActivation(doc, session, "");
        Editer(doc, 10);
        ::raise(SIGKILL);
        ::_exit(3);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    ASSERT_TRUE(fs::exists(Sauvegarde()));
    for (int essai = 0; essai < 2; ++essai) {
        Demarrer();
        Session session(base_.Chemin());
        SongDocument doc;
        boite_.reponse = Bouton::Non;  // what an ended dialog answers
        PremiereActivation(doc, session, "", [] { return true; });
        EXPECT_TRUE(session.OffreEnAttente());
        session.TerminerNormalement();
        EXPECT_TRUE(fs::exists(Sauvegarde()));
        EXPECT_TRUE(MarqueOuverte());
    }
    EXPECT_EQ(boite_.textes.size(), 2u);
    // Answered No at last: the backup is given up.
    Demarrer();
    Session session(base_.Chemin());
    SongDocument doc;
    PremiereActivation(doc, session, "");
    EXPECT_FALSE(fs::exists(Sauvegarde()));
}

// A backup that cannot be written (here a folder stands in its place) is said once, not at every
// tenth edit.
TEST_F(SessionTest, AFailedBackupIsSaidOnce) {
    Demarrer();
    fs::create_directories(Sauvegarde());
    int avertissements = 0;
    std::string chemin;
    SurEchecSauvegardeAuto([&](const std::string& c) {
        ++avertissements;
        chemin = c;
    });
    Session session(base_.Chemin());
    SongDocument doc;
    PremiereActivation(doc, session, "");
    Editer(doc, 40);
    SurEchecSauvegardeAuto({});
    EXPECT_EQ(avertissements, 1);
    EXPECT_EQ(chemin, Sauvegarde());
}

TEST_F(SessionTest, ANormalEndOffersNothing) {
    Demarrer();
    {
        Session session(base_.Chemin());
        SongDocument doc;
        PremiereActivation(doc, session, "");
        session.MarquerOuvert(false);
    }
    Demarrer();
    Session session(base_.Chemin());
    SongDocument doc;
    PremiereActivation(doc, session, "");
    EXPECT_TRUE(boite_.textes.empty());
}

TEST_F(SessionTest, ASecondInstanceLeavesTheFirstOnesBackupAlone) {
    Demarrer();
    Session premiere(base_.Chemin());
    ASSERT_TRUE(premiere.Exclusive());
    SongDocument doc;
    PremiereActivation(doc, premiere, "");
    Editer(doc, 10);
    ASSERT_TRUE(fs::exists(Sauvegarde()));
    const auto avant = fs::last_write_time(Sauvegarde());
    std::ifstream lu(Sauvegarde(), std::ios::binary);
    const std::string octets((std::istreambuf_iterator<char>(lu)), {});

    Session seconde(base_.Chemin());
    EXPECT_FALSE(seconde.Exclusive());
    AnnoncerSession(seconde);
    EXPECT_EQ(boite_.textes.back(), Translate("Gene-AutreInstance"));
    SongDocument autre;
    Editer(autre, 20);
    seconde.MarquerOuvert(false);
    std::ifstream relu(Sauvegarde(), std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(relu)), {}), octets);
    EXPECT_EQ(fs::last_write_time(Sauvegarde()), avant);
    IniFile ini;
    ASSERT_TRUE(ini.Load(CheminReglages(base_.Chemin())));
    EXPECT_TRUE(ini.GetBool("General", "SoftIsOpen", false)) << "the first instance is still open";
}

TEST_F(SessionTest, AMissingCommandLineFileIsReported) {
    Demarrer();
    Session session(base_.Chemin());
    SongDocument doc;
    PremiereActivation(doc, session, base_.Chemin("nowhere/lost.tx4"));
    ASSERT_EQ(boite_.textes.size(), 1u);
    EXPECT_EQ(boite_.textes[0], Remplacer(Translate("Fichier-Introuvable"), "#1", base_.Chemin("nowhere/lost.tx4")));
    EXPECT_EQ(doc.song().NbMesures(), 1);
}

}  // namespace
}  // namespace tablo
