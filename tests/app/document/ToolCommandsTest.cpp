// The tools menu's assistants, transposition and automatic fingering, run as commands over a
// document with scripted dialogs.
#include <deque>
#include <optional>
#include <vector>

#include "DocumentFixture.h"
#include "app/commands/CommandHost.h"
#include "app/commands/Commands.h"
#include "model/edit/ToolDialogs.h"

namespace tablo::test {
namespace {

// Each dialog returns the next scripted answer from its queue and records the starting values the
// command offered, so a test can check both what the user chose and what the command proposed.
class ScriptedTools : public ToolDialogs {
public:
    std::deque<std::optional<ChoixAssistant>> assistants;
    std::deque<std::optional<ChoixTransposition>> transpositions;
    std::deque<std::optional<ChoixPlacement>> placements;
    std::vector<ChoixAssistant> assistantStarts;
    std::vector<int> stringCounts;
    std::vector<ChoixPlacement> placementStarts;
    int progressCalls = 0;
    bool cancelProgress = false;

    // Keeps the proposed choice and the track's string count of every call, latest last.
    std::optional<ChoixAssistant> Assistant(GenreAssistant, const ChoixAssistant& depart, int nbCordes, int) override {
        assistantStarts.push_back(depart);
        stringCounts.push_back(nbCordes);
        return take(assistants);
    }
    std::optional<ChoixTransposition> Transposition() override { return take(transpositions); }
    std::optional<ChoixPlacement> Placement(const ChoixPlacement& depart, int) override {
        placementStarts.push_back(depart);
        return take(placements);
    }
    // Every progress callback is counted. Returning false, when cancelProgress is set, is how a
    // run is stopped partway.
    Progression Progres() override {
        return [this](int, int) {
            ++progressCalls;
            return !cancelProgress;
        };
    }

private:
    template <class T>
    static std::optional<T> take(std::deque<std::optional<T>>& answers) {
        // An unscripted dialog answers nullopt, which commands treat as the user cancelling.
        if (answers.empty()) return std::nullopt;
        std::optional<T> a = answers.front();
        answers.pop_front();
        return a;
    }
};

// Commands reach the scripted dialogs only through toolDialogs(). A plain CommandHost has none,
// which is the case of the last test.
class ToolHost : public CommandHost {
public:
    ScriptedTools tools;
    ToolDialogs* toolDialogs() override { return &tools; }
};

class ToolCommandsTest : public DocumentTest {
protected:
    // Four measures; measure m holds fret 10 on string 6 (D3) and fret m on string 1.
    void SetUp() override {
        // The song starts with one measure, so adding three reset measures after the last gives
        // measures 1 to 4.
        for (int m = 2; m <= 4; ++m) song().ReinitialiserMesure(song().InsererMesureApres(song().DerniereMesure()));
        for (int m = 1; m <= 4; ++m) {
            cAccord& b = *song().EditerCellule(m, 1)->Accord(1);
            b.Etat = AccordNotes;
            // String 6 holds fret 10 and string 1 holds fret m, so every measure sounds different
            // on string 1.
            for (auto [corde, frette] : {std::pair{6, 10}, std::pair{1, m}}) {
                b.Note(corde)->Genre = NoteNormale;
                b.Note(corde)->Frette = static_cast<std::int8_t>(frette);
            }
        }
        // The fixture's own edits become the undo base, so undoPossible() is false until a command
        // records a step.
        Base();
        doc.relayoutAll();
    }
    // The song as it stands becomes the undo store's base, unchanged.
    void Base() {
        // Modifiee is cleared so that a test can tell whether a command marked the song as
        // changed.
        song().Modifiee = false;
        doc.undo().Vider();
        doc.undo().Enregistrer(song(), true);
    }
    bool run(std::string_view name) { return runCommand(doc, host, name); }
    // The sounding pitches of beat 1 of a measure, string 1 first.
    std::vector<int> pitches(int m) {
        std::vector<int> p;
        const cPiste& t = *song().Piste(1);
        for (const cNote& n : song().Cellule(m, 1)->Accord(1)->Notes)
            if (n.Genre == NoteNormale) p.push_back(t.Accordage[n.Corde] + n.Frette);
        return p;
    }
    std::vector<std::vector<int>> allPitches() {
        std::vector<std::vector<int>> all;
        for (int m = 1; m <= song().NbMesures(); ++m) all.push_back(pitches(m));
        return all;
    }

    ToolHost host;
};

TEST_F(ToolCommandsTest, EachAssistantCommandOpensOnTheWholeSongAndIsOneUndoStep) {
    struct Case {
        const char* command;
        std::function<bool(const cNote&)> has;
        int value;
    };
    const std::vector<Case> cases = {
        {"Tools_AssistantLetRing", [](const cNote& n) { return n.Effets && n.Effets->LetRing; }, 1},
        {"Tools_AssistantPalmMute", [](const cNote& n) { return n.Effets && n.Effets->PM; }, 1},
        {"Tools_AssistantDynamic", [](const cNote& n) { return n.Dynamic == 2; }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        ChoixAssistant choice;
        choice.MesDeb = 2;
        choice.MesFin = 3;
        choice.Cordes[1] = true;
        choice.Valeurs[1] = c.value;
        // One answer only. The cancel run below finds the queue empty and gets nullopt.
        host.tools.assistants = {choice};
        Base();
        ASSERT_TRUE(run(c.command));
        EXPECT_TRUE(song().Modifiee);
        // Whatever range the user picks, the assistant is offered the whole song, up to measure 4.
        EXPECT_EQ(host.tools.assistantStarts.back().MesFin, 4);
        EXPECT_EQ(host.tools.stringCounts.back(), 6);
        std::vector<bool> marked;
        for (int m = 1; m <= 4; ++m) marked.push_back(c.has(*song().Cellule(m, 1)->Accord(1)->Note(1)));
        // Only measures 2 and 3, which the choice covered, carry the effect.
        EXPECT_EQ(marked, (std::vector<bool>{false, true, true, false}));
        // One step: a single Undo takes everything back, and there is nothing more to undo.
        ASSERT_TRUE(run("Edition_Annuler"));
        EXPECT_FALSE(doc.undoPossible());
        for (int m = 1; m <= 4; ++m) EXPECT_FALSE(c.has(*song().Cellule(m, 1)->Accord(1)->Note(1)));
        // Cancel changes nothing.
        Base();
        // The queue was emptied by the first run, so the dialog cancels and the command reports
        // false.
        EXPECT_FALSE(run(c.command));
        EXPECT_FALSE(doc.undoPossible());
        EXPECT_FALSE(song().Modifiee);
    }
}

TEST_F(ToolCommandsTest, TransposingShiftsThePitchesAndUndoRestoresThem) {
    const auto before = allPitches();
    host.tools.transpositions = {ChoixTransposition{2, false}};
    ASSERT_TRUE(run("Tools_Transposer"));
    EXPECT_GT(host.tools.progressCalls, 0);
    EXPECT_TRUE(doc.undoPossible());
    for (int m = 1; m <= 4; ++m) {
        // A transposition may move a note to another string, so the comparison is made on the
        // sorted pitches rather than string by string: each pitch is raised by 2.
        std::vector<int> raised = before[static_cast<size_t>(m - 1)];
        for (int& p : raised) p += 2;
        std::vector<int> now = pitches(m);
        std::sort(now.begin(), now.end());
        std::sort(raised.begin(), raised.end());
        EXPECT_EQ(now, raised) << "measure " << m;
    }
    ASSERT_TRUE(run("Edition_Annuler"));
    EXPECT_FALSE(doc.undoPossible());
    EXPECT_EQ(allPitches(), before);
}

TEST_F(ToolCommandsTest, ACancelledRunLeavesTheSongAndTheUndoStoreAsTheyWere) {
    const auto before = allPitches();
    // The progress callback returns false at its first call, so both tools stop before finishing.
    host.tools.cancelProgress = true;
    host.tools.transpositions = {ChoixTransposition{5, true}};
    host.tools.placements = {ChoixPlacement{1, 4}};
    EXPECT_FALSE(run("Tools_Transposer"));
    EXPECT_FALSE(run("Tools_PlacementAuto"));
    EXPECT_EQ(allPitches(), before);
    // A stopped run records no undo step and leaves Modifiee false.
    EXPECT_FALSE(doc.undoPossible());
    EXPECT_FALSE(song().Modifiee);
}

TEST_F(ToolCommandsTest, FingeringPlacesOnlyTheChosenMeasuresFromTheCursorsOne) {
    song().Curseur.Mesure = 2;
    host.tools.placements = {ChoixPlacement{2, 3}};
    ASSERT_TRUE(run("Tools_PlacementAuto"));
    ASSERT_EQ(host.tools.placementStarts.size(), 1u);
    // The range offered starts at the cursor's measure, 2, and ends at the last measure, 4.
    EXPECT_EQ(host.tools.placementStarts[0].MesDeb, 2);
    EXPECT_EQ(host.tools.placementStarts[0].MesFin, 4);
    // D3 at fret 10 of string 6 goes to the open fourth string in measures 2 and 3 only.
    for (int m = 1; m <= 4; ++m) {
        const cAccord& b = *song().Cellule(m, 1)->Accord(1);
        const bool placed = m == 2 || m == 3;
        SCOPED_TRACE(m);
        EXPECT_EQ(b.Note(6)->Genre == NoteNormale, !placed);
        EXPECT_EQ(b.Note(4)->Genre == NoteNormale && b.Note(4)->Frette == 0, placed);
    }
    ASSERT_TRUE(run("Edition_Annuler"));
    EXPECT_FALSE(doc.undoPossible());
    // A single undo brings fret 10 back on string 6 in measure 2.
    EXPECT_EQ(song().Cellule(2, 1)->Accord(1)->Note(6)->Frette, 10);
}

TEST_F(ToolCommandsTest, WithoutDialogsTheToolsDoNothing) {
    CommandHost none;
    for (const char* name : {"Tools_AssistantLetRing", "Tools_Transposer", "Tools_PlacementAuto"}) {
        // The commands stay enabled without dialogs. Running them still does nothing and reports
        // false.
        EXPECT_TRUE(commandState(doc, *findCommand(name)).enabled) << name;
        EXPECT_FALSE(runCommand(doc, none, name)) << name;
    }
}

}  // namespace
}  // namespace tablo::test
