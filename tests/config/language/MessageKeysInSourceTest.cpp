#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "config/Language.h"

namespace tablo {
namespace {

namespace fs = std::filesystem;

// Every message key written in the program's sources is registered, so the shipped-patch tests
// check it: a key added to the code without a text in the patches fails here.
TEST(MessageKeys, EveryKeyTheSourcesUseIsRegistered) {
    const std::set<std::string> connues(ClesMessages().begin(), ClesMessages().end());
    const std::regex cle(R"re("((Dlg|Gene|Fichier|MidiImp|MidiExp|ASCIIImp|ASCIIExp|AssLR|AssCD|AssCR|Paste|Accord|Prop|Repet)-[^"\s]+)")re");
    int trouvees = 0;
    for (const auto& entree : fs::recursive_directory_iterator(TABLO_SRC)) {
        const std::string ext = entree.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entree.path());
        const std::string texte{std::istreambuf_iterator<char>(in), {}};
        for (auto it = std::sregex_iterator(texte.begin(), texte.end(), cle); it != std::sregex_iterator(); ++it) {
            ++trouvees;
            EXPECT_TRUE(connues.count((*it)[1].str())) << (*it)[1].str() << " in " << entree.path();
        }
    }
    EXPECT_GT(trouvees, 10) << "the scan must see the program's keys";
}

}  // namespace
}  // namespace tablo
