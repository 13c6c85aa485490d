/*
 * Plays matches on lists of test mini-games and checks how the sequence draws the next one, raises
 * the level, runs its clocks, counts busts and ends. A test starts a game, scripts the answers the
 * random draws will give, and then either asks the sequence directly or steps frames until a
 * mini-game is in play and answers it through Current(). The fixture's draws list records the
 * range each draw asked for, so its length shows how often the sequence drew and an empty list
 * shows that it did not draw at all. Some tests wait several seconds after an ending to show that
 * a change still waiting does nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Games/LogicChallenge/Minigame.h"
#include "Tests/Games/LogicChallenge/LogicFixture.h"
#include "Tests/Support/LogCapture.h"

namespace {

using Logic::Enums;

using LogicSequenceTest = Tests::LogicTest;

TEST_F(LogicSequenceTest, TheDrawRedrawsTheLastIndexAndThePinsOnceTheyCame) {
    struct Case {
        const char* name;
        // Minus one means that no mini-game is selected by number before the draw.
        int last;
        bool pinsCame;
        std::vector<int> answers;
        int chosen;
        int drawsUsed;
    };
    // In the third case the pins have been played and 2 is the last index, so 6, 2 and 6 are
    // refused in turn and 0 is taken on the fourth draw.
    const Case cases[] = {
        {"first draw may be any index", -1, false, {6}, 6, 1},
        {"the last index is redrawn", 3, false, {3, 3, 5}, 5, 3},
        {"the pins come once", 2, true, {6, 2, 6, 0}, 0, 4},
        {"a fresh index is kept", 1, true, {4}, 4, 1},
    };
    for (const Case& c : cases) {
        StartGame(Tests::TestMinigameList(7));
        if (c.pinsCame) {
            // Only a drawn 6 marks the pins as played.
            ScriptDraws({6});
            // An argument of -1 lets the sequence draw for itself, which is how the scripted 6
            // gets chosen.
            Sequence().SelectNextMinigame(-1);
            ASSERT_EQ(Sequence().LastUsedMinigame(), 6) << draws.size();
        }
        // Comes after the pins, so that 6 is no longer the last index and can be refused only
        // because the pins were already played.
        if (c.last >= 0) Sequence().SelectNextMinigame(c.last);
        // The draw spent on the pins must not count towards drawsUsed.
        draws.clear();
        ScriptDraws(c.answers);
        EXPECT_EQ(Sequence().GetRandomMinigame(), c.chosen) << c.name;
        EXPECT_EQ(static_cast<int>(draws.size()), c.drawsUsed) << c.name;
        // A redraw asks for the full range again, upper bound excluded, and does not narrow it to
        // the indexes still allowed.
        for (const auto& draw : draws) EXPECT_EQ(draw, (std::pair<int, int>{0, 7})) << c.name;
    }
}

TEST_F(LogicSequenceTest, ALeftOutMiniGameIsRedrawnAndNoneLeftEndsTheMatchWithALogLine) {
    auto list = Tests::TestMinigameList(3);
    list->leftOut.emplace_back(1, "broken");
    StartGame(list);
    ScriptDraws({1, 1, 2});
    EXPECT_EQ(Sequence().GetRandomMinigame(), 2);
    EXPECT_EQ(draws.size(), 3u);

    Engine::Testing::LogCapture logs;
    // The game shares this list, so an entry left out after the start counts from the next draw.
    // With 0 and 1 left out and 2 selected last, no index remains.
    list->leftOut.emplace_back(0, "broken");
    Sequence().SelectNextMinigame(2);
    draws.clear();
    EXPECT_EQ(Sequence().GetRandomMinigame(), -1);
    // The sequence has to notice this before it draws: when each index is refused, redrawing would
    // never end.
    EXPECT_TRUE(draws.empty());
    EXPECT_TRUE(logs.Has(Engine::LogType::Error, "no mini-game is left to draw"));
}

TEST_F(LogicSequenceTest, TheLevelRisesEveryFiveMiniGamesAndStopsAtEachMiniGamesLast) {
    // Entries with one, two and three levels, drawn in turn.
    std::string text = R"({"List":[)";
    // Entry i gets i + 1 levels labelled L0 to Li, so the last character of the label shown tells
    // which level was loaded.
    for (int i = 0; i < 3; ++i) {
        if (i) text += ",";
        text += R"({"Id":)" + std::to_string(i) + R"(,"Kind":"Test","DifficultyDataList":[)";
        for (int l = 0; l <= i; ++l)
            text += std::string(l ? "," : "") + R"({"Template":"TestMinigame","DifficultyTextToShow":"L)" +
                    std::to_string(l) + "\"}";
        text += "]}";
    }
    text += "]}";
    StartGame(std::make_shared<Logic::MinigameDataList>(*Logic::MinigameDataList::Parse(text + "", nullptr)));
    std::vector<int> answers;
    // The answers run 0, 1, 2, 0 and so on. No index follows itself, so no draw is refused and
    // round r plays entry (r - 1) % 3.
    for (int i = 0; i < 40; ++i) answers.push_back(i % 3);
    ScriptDraws(answers);
    std::vector<std::pair<int, int>> played;  // index, level label
    ASSERT_TRUE(UntilPlaying());
    for (int round = 0; round < 16 && !game->GameOverShown(); ++round) {
        auto* test = dynamic_cast<Logic::TestMinigame*>(Current());
        ASSERT_NE(test, nullptr);
        played.emplace_back(Sequence().LastUsedMinigame(), test->m_dificultyText.back() - '0');
        Current()->CorrectAnswer();
        // Waits for the ended state first; otherwise UntilPlaying could return on the round that
        // was just answered.
        ASSERT_TRUE(runner->StepUntil([&] { return Sequence().MinigameState() == Enums::MinigameState::Ended; }));
        if (round < 15) {
            ASSERT_TRUE(UntilPlaying());
        }
    }
    // Rounds 1-5 level 0, 6-10 level 1, 11-15 level 2, each capped.
    for (std::size_t r = 0; r < played.size(); ++r) {
        // Round 12 has r = 11, so difficulty 2 on entry 2 gives level 2. Round 16 has difficulty 3
        // but plays entry 0, whose only level is 0.
        const int difficulty = static_cast<int>(r) / 5;
        EXPECT_EQ(played[r].second, std::min(difficulty, played[r].first)) << "round " << r + 1;
    }
}

TEST_F(LogicSequenceTest, TheMiniGameClockRunsOutAsAWrongAnswerAndOnlyWhilePlayed) {
    StartGame(Tests::TestMinigameList(7));
    ScriptDraws({0, 1, 2, 3});
    ASSERT_TRUE(UntilPlaying());
    const float sequenceAtStart = Sequence().GetRemainingTime();
    // The frame that ends the countdown runs the first clock step.
    EXPECT_NEAR(sequenceAtStart, 90.0f, 0.02f);
    // Nobody answers, so the result that appears here can come only from the mini-game's own
    // clock.
    ASSERT_TRUE(runner->StepUntil([&] { return Sequence().GetMinigameResults().size() == 1; }, 1000));
    const Logic::MinigameResult& lost = Sequence().GetMinigameResults()[0];
    EXPECT_FALSE(lost.MinigameWon());
    EXPECT_EQ(lost.MinigameIndex(), 0);
    // The last clock step may overshoot, so the time left is zero or a little below.
    EXPECT_LE(lost.TimeLeft(), 0.f);
    EXPECT_EQ(Sequence().RemainingBusts(), 2);
    EXPECT_EQ(Tests::FaintBustIcons(*panel), 2);
    // The pause between two mini-games stands both clocks still.
    const float between = Sequence().GetRemainingTime();
    runner->RunFor(0.5);
    EXPECT_FLOAT_EQ(Sequence().GetRemainingTime(), between);
    // Both clocks ran together for the ten seconds of the mini-game, so the sequence has lost ten
    // of its ninety.
    EXPECT_NEAR(90.0f - between, 10.0f, 0.05f);
}

TEST_F(LogicSequenceTest, ThreeBustsEndTheSequenceOnceWithTheBustedEnding) {
    StartGame(Tests::TestMinigameList(7));
    ScriptDraws({0, 1, 2, 3, 4, 5});
    for (int bust = 0; bust < 3; ++bust) {
        ASSERT_TRUE(UntilPlaying());
        Current()->IncorrectAnswer();
        Current()->IncorrectAnswer();  // a second outcome in the same round counts for nothing
    }
    EXPECT_TRUE(Sequence().SequenceEnded());
    EXPECT_EQ(Sequence().GetMinigameResults().size(), 3u);
    ASSERT_TRUE(runner->StepUntil([&] { return game->GameOverShown(); }));
    EXPECT_FALSE(game->EndedByTime());
    // Plenty of time remains, which shows that the busts ended the match and not the clock.
    EXPECT_GT(Sequence().GetRemainingTime(), 60.0f);
    // A late clock update does not end it again, and the final score went out once.
    Sequence().SetRemainingTime(0);
    runner->RunFor(3.0);
    EXPECT_EQ(platform->finalScores, (std::vector<float>{0}));
    EXPECT_EQ(platform->runningScores, (std::vector<float>{-1}));
}

TEST_F(LogicSequenceTest, APlatformClockOfZeroEndsTheSequenceForTimeEvenBetweenMiniGames) {
    StartGame(Tests::TestMinigameList(7));
    ScriptDraws({0, 1, 2});
    ASSERT_TRUE(UntilPlaying());
    Current()->CorrectAnswer();
    // The right answer has just started the pause before the next mini-game, so the zero arrives
    // while none is being played.
    panel->OnGetFocus(0, 0);
    EXPECT_TRUE(Sequence().SequenceEnded());
    EXPECT_EQ(Tests::Shown(panel->_timerText), "00:00");
    runner->RunFor(3.0);
    EXPECT_TRUE(game->GameOverShown());
    EXPECT_TRUE(game->EndedByTime());
    // The change to the next mini-game that was waiting started nothing.
    EXPECT_EQ(Sequence().MinigameState(), Enums::MinigameState::Ended);
    EXPECT_EQ(Sequence().GetMinigameResults().size(), 1u);
}

TEST_F(LogicSequenceTest, AMiniGameLoadedByHandDropsTheChangeThatWasWaiting) {
    StartGame(Tests::TestMinigameList(7), true);
    ScriptDraws({0, 1, 2});
    Sequence().LoadMiniGame(3);
    Sequence().StartCurrentMinigame();
    Current()->CorrectAnswer();
    // The right answer to entry 3 left a change waiting. Had it survived this load, it would draw
    // during the three seconds below and replace entry 5.
    Sequence().LoadMiniGame(5);
    Sequence().StartCurrentMinigame();
    runner->RunFor(3.0);
    EXPECT_EQ(Sequence().LastUsedMinigame(), 5);
    EXPECT_TRUE(draws.empty());
    EXPECT_TRUE(Sequence().GetMinigameResults().empty());
}

// A mini-game whose reset button loads another, as a tutorial step does from inside its call.
class LoadingMinigame : public Logic::TestMinigame {
public:
    void OnResetMinigame() override {
        Logic::ManagerController::Instance()->MinigameManager()->LoadMiniGame(1);
        // Writes to its own member after the load has replaced it, so the object must stay alive
        // until this call returns.
        m_dificultyText = "still here";
    }
};

TEST_F(LogicSequenceTest, AMiniGameMayLoadTheNextFromInsideItsOwnCall) {
    Logic::MinigameTemplates::Register("LoadingMinigame", Engine::Template("LoadingMinigame", [](Engine::GameObject& root) {
        root.AddComponent<LoadingMinigame>();
    }));
    const std::string text =
        R"({"List":[{"Id":0,"Kind":"Test","DifficultyDataList":[{"Template":"LoadingMinigame"}]},)"
        R"({"Id":1,"Kind":"Test","DifficultyDataList":[{"Template":"TestMinigame"}]}]})";
    StartGame(std::make_shared<Logic::MinigameDataList>(*Logic::MinigameDataList::Parse(text, nullptr)), true);
    Sequence().LoadMiniGame(0);
    // The reference turns false once its object is destroyed. It is still readable right after the
    // reset and false one frame later, so the old mini-game is removed with the frame and not
    // inside the call.
    Engine::Ref<Logic::Minigame> first = Current();
    Sequence().ResetMinigame();
    EXPECT_EQ(Sequence().LastUsedMinigame(), 1);
    EXPECT_NE(Current(), first.Get());
    runner->Step();
    EXPECT_FALSE(first);
}

TEST_F(LogicSequenceTest, ResetRefillsTheEggPoolsAndClearsTheMatch) {
    StartGame(Tests::TestMinigameList(7));
    ScriptDraws({4, 0, 0, 0});
    Sequence().PrepareFirstMinigame(-1);
    // The pool belongs to the list's data, not to the running mini-game, so it carries over
    // between matches unless the reset refills it. The pointer is used again after ResetData,
    // which therefore has to refill the data in place.
    auto* pool = dynamic_cast<Logic::Minigame5DificultyData*>(Sequence().CurrentDifficultyData());
    ASSERT_NE(pool, nullptr);
    pool->SelectElementsNumber();
    pool->SelectElementsNumber();
    // Makes sure the pool really was used up in part, or the comparison after the reset would
    // prove nothing.
    ASSERT_EQ(pool->_elementsToSelect->size(), 1u);
    Sequence().ResetData();
    EXPECT_EQ(*pool->_elementsToSelect, pool->Elements);
    EXPECT_EQ(Sequence().CurrentMinigame(), nullptr);
    EXPECT_EQ(Sequence().LastUsedMinigame(), -1);
    EXPECT_EQ(Sequence().RemainingBusts(), 3);
    EXPECT_FLOAT_EQ(Sequence().GetRemainingTime(), 90.0f);
}

}  // namespace
