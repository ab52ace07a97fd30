// The let-ring, palm-mute and dynamic assistants over ranges of measures and strings.
#include <functional>
#include <string>
#include <vector>

#include "EditFixture.h"
#include "model/edit/Assistants.h"

namespace tablo::test {
namespace {

class AssistantsTest : public EditionTest {
protected:
    // Five measures of two beats. Beat 1 of every measure: plain notes on strings 2 and 3, a dead
    // note on string 6. Beat 2: string 3 carries let ring and vibrato in measure 2, a bend in
    // measure 3, palm mute in measure 4; string 4 holds a tied note in measure 3.
    void SetUp() override {
        Construire(5, 2);
        for (int m = 1; m <= 5; ++m) {
            Poser(m, 1, 2, 1);
            Poser(m, 1, 3, 2);
            Poser(m, 1, 6, 0, NoteMorte);
        }
        cEffets_Note& lr = Poser(2, 2, 3, 5).EffetsCrees();
        lr.LetRing = true;
        lr.Vibrato = true;
        Poser(3, 2, 3, 5).EffetsCrees().Bend.emplace().Genre = 1;
        Poser(4, 2, 3, 5).EffetsCrees().PM = true;
        Poser(3, 2, 4, 0, NoteLiee);
        Base();
    }

    static ChoixAssistant Choix(int deb, int fin, std::vector<std::pair<int, int>> cordes) {
        ChoixAssistant c;
        c.MesDeb = deb;
        c.MesFin = fin;
        for (auto [s, v] : cordes) {
            c.Cordes[s] = true;
            c.Valeurs[s] = v;
        }
        return c;
    }

    // Every note slot where `lu` finds something, as "measure.beat.string" (with "=value" when
    // the reading is a number other than 1).
    std::vector<std::string> Releve(const std::function<int(const cNote&)>& lu) const {
        std::vector<std::string> r;
        for (int m = 1; m <= song.NbMesures(); ++m)
            for (int b = 1; b <= song.Cellule(m, 1)->NbAccords(); ++b)
                for (const cNote& n : Beat(m, b).Notes)
                    if (const int v = lu(n); v != 0)
                        r.push_back(std::to_string(m) + "." + std::to_string(b) + "." + std::to_string(n.Corde) +
                                    (v != 1 ? "=" + std::to_string(v) : ""));
        return r;
    }
    static int LetRing(const cNote& n) { return n.Effets && n.Effets->LetRing; }
    static int PM(const cNote& n) { return n.Effets && n.Effets->PM; }
    static int Dynamique(const cNote& n) { return n.Dynamic != DynamiqueDefaut ? n.Dynamic : 0; }
    static int EffetsPresents(const cNote& n) { return n.Effets.has_value(); }
};

struct CasAssistant {
    const char* nom;
    GenreAssistant genre;
    int deb, fin;
    std::vector<std::pair<int, int>> cordes;  // string, value
    std::vector<std::string> attendu;         // what the assistant's property reads afterwards
};

TEST_F(AssistantsTest, EachAssistantChangesItsRangeAndStringsAsOneUndoStep) {
    const std::vector<CasAssistant> cas = {
        // The bend of 3.2 and the palm mute of 4.2 keep let ring away; the dead note is no played note.
        {"let ring on string 3, bars 2-4", GenreAssistant::LetRing, 2, 4, {{3, 1}}, {"2.1.3", "2.2.3", "3.1.3", "4.1.3"}},
        {"let ring on strings 2 and 3, bar 1", GenreAssistant::LetRing, 1, 1, {{2, 1}, {3, 1}}, {"1.1.2", "1.1.3", "2.2.3"}},
        {"let ring removed from string 3", GenreAssistant::LetRing, 1, 5, {{3, 0}}, {}},
        // Let ring keeps palm mute away from 2.2; the bend of 3.2 too.
        {"palm mute on string 3, bars 1-5", GenreAssistant::PalmMute, 1, 5, {{3, 1}},
         {"1.1.3", "2.1.3", "3.1.3", "4.1.3", "4.2.3", "5.1.3"}},
        {"palm mute removed, bars 4-5", GenreAssistant::PalmMute, 4, 5, {{3, 0}}, {}},
        // Every slot of the string, played, tied, dead or empty.
        {"dynamics on strings 4 and 6, bars 3-4", GenreAssistant::Dynamique, 3, 4, {{4, 2}, {6, 8}},
         {"3.1.4=2", "3.1.6=8", "3.2.4=2", "3.2.6=8", "4.1.4=2", "4.1.6=8", "4.2.4=2", "4.2.6=8"}},
    };
    for (const CasAssistant& c : cas) {
        SCOPED_TRACE(c.nom);
        SetUp();
        const auto lire = c.genre == GenreAssistant::LetRing ? LetRing : c.genre == GenreAssistant::PalmMute ? PM : Dynamique;
        const std::vector<std::string> avant = Releve(lire);
        Verifier(true, [&] { return editeur.Assistant(c.genre, Choix(c.deb, c.fin, c.cordes)); });
        EXPECT_EQ(Releve(lire), c.attendu);
        EXPECT_TRUE(song.Modifiee);
        ASSERT_TRUE(editeur.Annuler());
        EXPECT_EQ(Releve(lire), avant);
    }
}

TEST_F(AssistantsTest, RemovingLetRingDropsEffectsLeftEmptyAndKeepsTheOthers) {
    Poser(5, 2, 3, 7).EffetsCrees().LetRing = true;
    Base();
    ASSERT_TRUE(editeur.Assistant(GenreAssistant::LetRing, Choix(1, 5, {{3, 0}})));
    EXPECT_EQ(Releve(LetRing), std::vector<std::string>{});
    // 2.2 keeps its vibrato, 3.2 its bend and 4.2 its palm mute; 5.2 had only let ring.
    EXPECT_EQ(Releve(EffetsPresents), (std::vector<std::string>{"2.2.3", "3.2.3", "4.2.3"}));
    EXPECT_TRUE(Note(2, 2, 3).Effets->Vibrato);
}

TEST_F(AssistantsTest, EveryExcludedEffectKeepsItsNoteAsItIs) {
    struct Cas {
        const char* nom;
        std::function<void(cEffets_Note&)> poser;
        bool exclutLetRing, exclutPM;
    };
    const std::vector<Cas> cas = {
        {"bend", [](cEffets_Note& e) { e.Bend.emplace().Genre = 1; }, true, true},
        {"hammer-on", [](cEffets_Note& e) { e.HOPO = true; }, true, true},
        {"slide", [](cEffets_Note& e) { e.Slide = 1; }, true, true},
        {"staccato", [](cEffets_Note& e) { e.Staccato = true; }, true, true},
        {"trill", [](cEffets_Note& e) { e.TrillFrette = 7, e.TrillPeriode = 2; }, true, true},
        {"tremolo picking", [](cEffets_Note& e) { e.TremoloP = 2; }, true, true},
        {"palm mute", [](cEffets_Note& e) { e.PM = true; }, true, false},
        {"let ring", [](cEffets_Note& e) { e.LetRing = true; }, false, true},
        {"vibrato", [](cEffets_Note& e) { e.Vibrato = true; }, false, false},
    };
    for (const Cas& c : cas) {
        for (GenreAssistant genre : {GenreAssistant::LetRing, GenreAssistant::PalmMute}) {
            SCOPED_TRACE(std::string(c.nom) + (genre == GenreAssistant::LetRing ? " / let ring" : " / palm mute"));
            SetUp();
            c.poser(Poser(1, 2, 1, 3).EffetsCrees());
            const cNote avant = Note(1, 2, 1);
            const bool exclu = genre == GenreAssistant::LetRing ? c.exclutLetRing : c.exclutPM;
            const bool deja = genre == GenreAssistant::LetRing ? avant.Effets->LetRing : avant.Effets->PM;
            // String 1 holds no other note: an excluded note, or one that has the effect already,
            // leaves nothing to change and no undo step.
            EXPECT_EQ(editeur.Assistant(genre, Choix(1, 1, {{1, 1}})), !exclu && !deja);
            if (exclu) {
                EXPECT_EQ(Note(1, 2, 1), avant);
            } else {
                EXPECT_TRUE(genre == GenreAssistant::LetRing ? Note(1, 2, 1).Effets->LetRing : Note(1, 2, 1).Effets->PM);
            }
        }
    }
}

TEST_F(AssistantsTest, InvalidChoicesAreRefusedAndRecordNothing) {
    struct Cas {
        const char* nom;
        ChoixAssistant choix;
        FauteAssistant faute;
    };
    const std::vector<Cas> cas = {
        {"5 to 3", Choix(5, 3, {{1, 1}}), FauteAssistant::MesFin},
        {"first bar 0", Choix(0, 3, {{1, 1}}), FauteAssistant::MesDeb},
        {"first bar past the song", Choix(6, 6, {{1, 1}}), FauteAssistant::MesDeb},
        {"last bar past the song", Choix(1, 6, {{1, 1}}), FauteAssistant::MesFin},
        {"no string", Choix(1, 5, {}), FauteAssistant::AucuneCorde},
        // The seventh row stands above string 1 of a six-string track: it chooses nothing.
        {"only the row above a six-string neck", Choix(1, 5, {{7, 1}}), FauteAssistant::AucuneCorde},
        {"valid", Choix(1, 5, {{6, 1}}), FauteAssistant::Aucune},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(VerifierAssistant(c.choix, song.NbMesures(), 6), c.faute);
        if (c.faute != FauteAssistant::Aucune)
            Verifier(false, [&] { return editeur.Assistant(GenreAssistant::LetRing, c.choix); });
    }
}

TEST_F(AssistantsTest, AChoiceThatChangesNothingRecordsNoStep) {
    // String 5 holds no played note anywhere.
    Verifier(false, [&] { return editeur.Assistant(GenreAssistant::LetRing, Choix(1, 5, {{5, 1}})); });
    EXPECT_FALSE(song.Modifiee);
}

TEST(AssistantStart, OpensOnTheWholeSongWithTheDefaultDynamic) {
    const ChoixAssistant d = ChoixAssistantInitial(GenreAssistant::Dynamique, 12, 3);
    EXPECT_EQ(d.MesDeb, 1);
    EXPECT_EQ(d.MesFin, 12);
    EXPECT_EQ(d.Valeurs[1], 3);
    EXPECT_EQ(d.Valeurs[7], 3);
    EXPECT_FALSE(d.Cordes[1]);
    const ChoixAssistant lr = ChoixAssistantInitial(GenreAssistant::LetRing, 12, 3);
    EXPECT_EQ(lr.Valeurs[4], 1);
}

}  // namespace
}  // namespace tablo::test
