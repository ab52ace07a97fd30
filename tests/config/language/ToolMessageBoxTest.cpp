/*
 * Tests MessagesOutilsBox, which turns message keys or a block slot into boxes shown through the
 * global message box service. The fixture installs a scripted box on construction. Its destructor
 * removes the box and empties the global language, so each test loads its own patch lines into
 * langue() before calling. The scripted answer decides the boolean result of the questions.
 */
#include <gtest/gtest.h>

#include "config/Language.h"
#include "config/MessageBox.h"
#include "config/ToolMessageBox.h"

namespace tablo {
namespace {

// Answers a scripted button and keeps what each box showed.
class BoiteScriptee : public MessageBoxService {
public:
    // The button every box answers; a test sets it before a question to see how the answer becomes
    // true or false.
    Bouton reponse = Bouton::Oui;
    struct Vu {
        std::string titre, texte;
        TypeMessage type;
        Boutons boutons;
        Bouton parDefaut;
    };
    std::vector<Vu> vus;
    Bouton Afficher(const std::string& titre, const std::string& texte, TypeMessage type, Boutons boutons,
                    Bouton parDefaut) override {
        // Every argument is kept, so a test can check text, kind, buttons and default together.
        vus.push_back({titre, texte, type, boutons, parDefaut});
        return reponse;
    }
};

class ToolMessageBoxTest : public ::testing::Test {
protected:
    ToolMessageBoxTest() { setMessageBox(&boite); }
    ~ToolMessageBoxTest() override {
        setMessageBox(nullptr);
        langue() = cLangue();
    }
    BoiteScriptee boite;
    MessagesOutilsBox messages;
};

TEST_F(ToolMessageBoxTest, NoticesFillTheirMarksInOrder) {
    // AssCD-VerificationTerminee reads slot 1 of DLG_ASS_CD_000 and AssCD-DureeInvalide slot 2.
    // The values fill #1 and then #2, in order.
    langue().ChargerLignes({"DLG_ASS_CD_000", "\"fini\"", "\"mesure #1, piste #2\""});
    messages.Avertir("AssCD-DureeInvalide", GenreAvis::Attention, {"7", "2"});
    messages.Avertir("AssCD-VerificationTerminee", GenreAvis::Information);
    ASSERT_EQ(boite.vus.size(), 2u);
    EXPECT_EQ(boite.vus[0].texte, "mesure 7, piste 2");
    EXPECT_EQ(boite.vus[0].type, TypeMessage::Attention);
    // A notice offers only Ok, whatever its kind.
    EXPECT_EQ(boite.vus[0].boutons, Boutons::Ok);
    EXPECT_EQ(boite.vus[1].texte, "fini");
    EXPECT_EQ(boite.vus[1].type, TypeMessage::Information);
}

TEST_F(ToolMessageBoxTest, TheReSplitQuestionReadsItsBlockAndDefaultsToYes) {
    struct Cas {
        std::vector<std::string> patch;
        Bouton reponse;
        std::string texte;
        bool oui;
    };
    // ConfirmerBloc reads the slot directly and ignores text after the closing quote. A missing
    // block still asks with the not-found text, and Oui still gives true.
    const std::vector<Cas> cas = {
        {{"DLG_ASS_CR_000", "\"Redecouper ?\" trailing"}, Bouton::Oui, "Redecouper ?", true},
        {{"DLG_ASS_CR_000", "\"Redecouper ?\""}, Bouton::Non, "Redecouper ?", false},
        {{"OTHER_000", "\"x\""}, Bouton::Oui, "[no translation]", true},
    };
    for (const Cas& c : cas) {
        langue().ChargerLignes(c.patch);
        boite.vus.clear();
        boite.reponse = c.reponse;
        EXPECT_EQ(messages.ConfirmerBloc("DLG_ASS_CR_000", 1), c.oui);
        ASSERT_EQ(boite.vus.size(), 1u);
        EXPECT_EQ(boite.vus[0].texte, c.texte);
        EXPECT_EQ(boite.vus[0].boutons, Boutons::OuiNon);
        EXPECT_EQ(boite.vus[0].parDefaut, Bouton::Oui);
    }
}

// AssCR-ChansonCoupee reads slot 2 of DLG_ASS_CR_000. Unlike the re-split question, this one
// defaults to Non.
TEST_F(ToolMessageBoxTest, AQuestionThatLosesMusicDefaultsToNo) {
    langue().ChargerLignes({"DLG_ASS_CR_000", "\"q\"", "\"coupe a #1\""});
    boite.reponse = Bouton::Non;
    EXPECT_FALSE(messages.ConfirmerPerte("AssCR-ChansonCoupee", {"12"}));
    ASSERT_EQ(boite.vus.size(), 1u);
    EXPECT_EQ(boite.vus[0].texte, "coupe a 12");
    EXPECT_EQ(boite.vus[0].parDefaut, Bouton::Non);
}

}  // namespace
}  // namespace tablo
