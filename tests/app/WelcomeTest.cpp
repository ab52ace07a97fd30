/*
 * Checks the language choice dialog against a folder where only some languages have a .txl file. A
 * language without its file cannot be picked. Installed languages past the buttons appear in a
 * list, and OK is enabled only once a row of that list is chosen. Clicking an enabled language
 * button both picks that language and accepts the dialog.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include <filesystem>
#include <fstream>

#include "app/dialogs/Welcome.h"
#include "support/GuiApplication.h"
#include "support/TempFolder.h"

namespace tablo {
namespace {

namespace fs = std::filesystem;

using test::Application;

TEST(Welcome, OnlyInstalledLanguagesCanBeChosen) {
    Application();
    const test::DossierTemporaire temporaire;
    const fs::path& txl = temporaire.Dossier();
    // Only Français and Italiano get a file, so only those two count as installed; any content
    // will do, since the test writes x.
    for (const char* nom : {"Français", "Italiano"}) temporaire.Ecrire(std::string(nom) + ".txl", "x");
    const std::vector<std::string> langues = {"English", "Français", "Deutsch", "Español", "Italiano"};

    TFWelcome fenetre(langues, txl.string());
    EXPECT_FALSE(fenetre.BoutonLangue(0)->isEnabled());
    EXPECT_TRUE(fenetre.BoutonLangue(1)->isEnabled());
    EXPECT_FALSE(fenetre.BoutonLangue(2)->isEnabled());
    EXPECT_TRUE(fenetre.BoutonLangue(2)->isHidden()) << "a language without its patch is not offered";
    EXPECT_FALSE(fenetre.BoutonLangue(1)->isHidden());
    ASSERT_EQ(fenetre.ListeAutres()->count(), 1);
    EXPECT_EQ(fenetre.ListeAutres()->item(0)->text().toStdString(), "Italiano");
    EXPECT_EQ(fenetre.Choix(), "Français") << "closing the window picks the first installed language";

    EXPECT_FALSE(fenetre.BoutonOK()->isEnabled());
    fenetre.ListeAutres()->setCurrentRow(0);
    EXPECT_TRUE(fenetre.BoutonOK()->isEnabled());
    fenetre.BoutonOK()->click();
    EXPECT_EQ(fenetre.Choix(), "Italiano");

    TFWelcome autre(langues, txl.string());
    autre.BoutonLangue(1)->click();
    EXPECT_EQ(autre.Choix(), "Français");
    EXPECT_EQ(autre.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace tablo
