/*
 * Drives the booster bar, its buttons and its three panels inside a whole play scene, from the
 * fill that deals a booster to the effect of using it. A test calls Build, then Play where it
 * needs a running match, and then fills the bar over the bus or puts a booster on a button and
 * taps it. Listeners on the same bus collect the popup notices and the gold ball calls, while the
 * timers and the match model show whether the match is held and what was scored. Build may be
 * called again within a test, and each call replaces the scene and the pointers into it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Screen.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Games/Bingo/BallCaller.h"
#include "Games/Bingo/Boards.h"
#include "Games/Bingo/Boosters.h"
#include "Games/Bingo/EventConstants.h"
#include "Games/Bingo/Scene/BingoScene.h"
#include "Tests/Games/Bingo/BingoFixture.h"

namespace {

using Bingo::BoosterType;
using Bingo::State;
namespace E = Bingo::EventConstants;

// The booster bar, its buttons and panels in a whole play scene, in play.
class BoostersTest : public Tests::BingoTest {
protected:
    // The topic and the preferences must be in place before the scene is built. The listeners are
    // added before the first frame so that they miss no notice, and the presenters are looked up
    // after it. The collected notices and gold ball calls are not emptied here, so a test that
    // builds repeatedly and compares them has to clear them. A failed assertion leaves only this
    // helper, not the test that called it.
    void Build(const std::string& topic = "", bool tutorial = false) {
        platform->topicId = topic;
        Engine::Preferences::DeleteAll();
        // Has to follow the wipe above, which would remove it.
        Engine::Preferences::SetInt(Bingo::DoubleBoardPresenter::TUTORIAL_SEEN_KEY, 1);
        Engine::Screen::SetResolution(1080, 1920);
        Bingo::SceneOptions options;
        options.tutorial = tutorial;
        runner.LoadScene("Bingo", [this, options](Engine::Scene&) { scene = Bingo::BuildBingoScene(options); });
        bus = scene.main->Bus();
        for (const char* notice : {E::OPEN_GOLD_BALL_POPUP, E::OPEN_FREE_MARK_POPUP, E::OPEN_GG_MARK_POPUP,
                                   E::ADD_TIME_BONUS, E::CLOSE_GOLD_BALL_POPUP, E::CLOSE_FREE_MARK_POPUP,
                                   E::CLOSE_GG_MARK_POPUP})
            bus->AddListener(notice, [this, notice] { notices.emplace_back(notice); });
        // The number of marks goes into the same list as the plain notices, as "marks 2" for
        // example, so a test can compare the order of the two as well.
        bus->AddListener<int>(E::OPEN_FREE_MARK_POPUP_X_FREE_MARKS,
                              [this](int marks) { notices.push_back("marks " + std::to_string(marks)); });
        bus->AddListener<int>(E::SAY_NUMBER_GOLD_BALL, [this](int number) { goldCalls.push_back(number); });
        runner.Step();
        boosters = Engine::FindObjectOfType<Bingo::BoostersPresenter>();
        gold = Engine::FindObjectOfType<Bingo::GoldBallPanelPresenter>();
        freeMark = Engine::FindObjectOfType<Bingo::FreeMarkPanelPresenter>();
        ggMark = Engine::FindObjectOfType<Bingo::GGMarkPanelPresenter>();
        manager = Engine::FindObjectOfType<Bingo::BoardManagerPresenter>();
        ASSERT_TRUE(boosters && gold && freeMark && ggMark && manager);
        ASSERT_NE(boosters->View(), nullptr);
    }
    // Waits for the countdown and then cuts it short, so a test starts in play without sitting
    // through it.
    void Play() {
        ASSERT_TRUE(runner.StepUntil([&] { return scene.states->CurrentState() == State::CountDown; }));
        scene.states->StartPlaying();
        runner.Step();
    }
    Bingo::BoostersView& bar() { return *boosters->View(); }
    Bingo::BoosterButton* Button(int i) { return bar()._buttons[static_cast<std::size_t>(i)].Get(); }
    std::vector<BoosterType> Held() {
        std::vector<BoosterType> held;
        for (const auto& button : bar()._buttons) held.push_back(button->GetBoosterType());
        return held;
    }
    void Fill(float step) { bus->Invoke<float>(E::FILL_EXP, step); }
    // Puts a booster on the first free button and taps it.
    void Use(BoosterType type) {
        // The loop then taps the first button holding this type. If an earlier button already held
        // the same type, that one is tapped instead of the one just filled.
        boosters->SetBooster(type);
        for (const auto& button : bar()._buttons)
            if (button->GetBoosterType() == type) {
                button->_button->onClick.Invoke();
                return;
            }
        ADD_FAILURE() << "no button took the booster";
    }
    bool Heard(const std::string& notice) const {
        return std::find(notices.begin(), notices.end(), notice) != notices.end();
    }
    // Gives 1 or 0 for those exact values and -1 for everything else, so a missing name and a
    // booster counted twice both fail a comparison with 0 or 1.
    int Count(const std::string& name) {
        for (const auto& [key, value] : scene.game->GetGameplayInfo().GetDictionary())
            if (key == name) return value == VEDErire::AnalyticsValue(1) ? 1 : value == VEDErire::AnalyticsValue(0) ? 0 : -1;
        return -1;
    }
    // Reads the view object's own flag, so a hidden parent does not make a panel count as closed.
    static bool Open(Bingo::Presenter* presenter) { return presenter->_viewObject->activeSelf(); }
    void Tap(int number) {
        for (Bingo::BoardView* view : manager->Board()->Views())
            if (Bingo::CellPresenter* cell = view->CellOf(number)) cell->View()->_button->onClick.Invoke();
    }
    // A number of card 0 that has not been called.
    int Uncalled(int skip = 0) const {
        // The skip is lowered only for numbers that passed the two tests before it. Uncalled(1)
        // lets the first fitting number go by and returns the second. Zero entries are passed
        // over, so a result of 0 means that nothing was left.
        for (int number : scene.game->Cards()[0].GetListNumbersInCard())
            if (number != 0 && !scene.game->IsNumberCalled(number) && skip-- == 0) return number;
        return 0;
    }

    Bingo::BingoScene scene;
    // This pointer and the ones below lead into the built scene and hold only until the next
    // Build.
    VEDErire::Dispatcher* bus = nullptr;
    Bingo::BoostersPresenter* boosters = nullptr;
    Bingo::GoldBallPanelPresenter* gold = nullptr;
    Bingo::FreeMarkPanelPresenter* freeMark = nullptr;
    Bingo::GGMarkPanelPresenter* ggMark = nullptr;
    Bingo::BoardManagerPresenter* manager = nullptr;
    std::vector<std::string> notices;
    std::vector<int> goldCalls;
};

TEST_F(BoostersTest, TheBarFillsByItsStepsAndDealsTheMatchListOntoTheFreeButtons) {
    struct Case {
        const char* name;
        std::vector<float> steps;
        float fill;   // the logical fill after the steps
        int dealt;    // boosters on the buttons
        bool full;
    };
    // In the second case 0.75 and 0.75 make 1.5: one booster is dealt and the bar restarts at 0,
    // not at 0.5. In the last, three full steps take all three buttons, so the 0.75 after them
    // adds nothing.
    const std::vector<Case> cases = {
        {"three good marks", {0.25f, 0.25f, 0.25f}, 0.75f, 0, false},
        {"what passes the top is lost", {0.75f, 0.75f}, 0, 1, false},
        {"a wrong mark empties the bar and keeps the boosters", {1, 0.5f, -1}, 0, 1, false},
        {"three held with one card: full, and no more fill", {1, 1, 1, 0.75f}, 0, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, so the steps count from an empty bar and free buttons.
        Build();
        Play();
        for (float step : c.steps) Fill(step);
        // The logical fill and the one on screen are checked apart; the wait gives the shown one
        // time to catch up.
        runner.RunFor(1.2);
        EXPECT_FLOAT_EQ(bar()._fillAmount, c.fill);
        EXPECT_NEAR(bar().ShownFill(), c.fill, 1e-3);
        EXPECT_EQ(bar()._boostersCount, static_cast<float>(c.dealt));
        EXPECT_EQ(bar().IsFullShown(), c.full);
        // Boosters are dealt in the order of the match's list, starting at its head, and the
        // buttons beyond the dealt ones stay at None.
        const std::vector<BoosterType>& list = scene.game->BoosterList();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Button(i)->GetBoosterType(), i < c.dealt ? list[static_cast<std::size_t>(i)] : BoosterType::None);
    }
}

TEST_F(BoostersTest, AUsedButtonTakesTheNextBoosterAndAFullBarFillsAgainOnceOneIsUsed) {
    Build();
    Play();
    for (int i = 0; i < 3; ++i) Fill(1);
    const std::vector<BoosterType>& list = scene.game->BoosterList();
    ASSERT_TRUE(bar().IsFullShown());
    // The second button is used (a bonus time, applied at once, whatever it held).
    Bingo::BoosterButton* second = Button(1);
    second->_boosterType = BoosterType::BonusTime;
    second->_button->onClick.Invoke();
    EXPECT_FALSE(bar().IsFullShown());
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_EQ(second->GetBoosterType(), BoosterType::None);
    Fill(0.5f);
    runner.RunFor(1.2);
    EXPECT_NEAR(bar().ShownFill(), 0.5f, 1e-3);
    Fill(0.5f);
    // The two halves make one full bar. The new booster lands on the freed middle button and is
    // the fourth of the list: dealing goes on from where it stood and does not offer list[1]
    // again.
    EXPECT_EQ(Held(), (std::vector<BoosterType>{list[0], list[3], list[2]}));
    EXPECT_TRUE(bar().IsFullShown());
}

TEST_F(BoostersTest, TwoCardsHoldFourAndTheTutorialOnlyShowsTheStep) {
    Build("2");
    Play();
    ASSERT_EQ(bar()._buttons.size(), 4u);
    // One fill more than there are buttons: the fifth finds none free, and the count stays at 4.
    for (int i = 0; i < 5; ++i) Fill(1);
    EXPECT_EQ(bar()._boostersCount, 4);
    EXPECT_TRUE(bar().IsFullShown());

    // Play is not called here. In a match the second 0.75 would pass the top and deal a booster;
    // in the tutorial the bar merely shows 0.75 again and the buttons stay empty.
    Build("", true);
    Fill(0.75f);
    runner.RunFor(0.3);
    EXPECT_NEAR(bar().ShownFill(), 0.75f, 1e-3);
    Fill(0.75f);
    runner.RunFor(0.3);
    EXPECT_NEAR(bar().ShownFill(), 0.75f, 1e-3);
    EXPECT_EQ(bar()._boostersCount, 0);
    EXPECT_EQ(Held(), std::vector<BoosterType>(3, BoosterType::None));
}

TEST_F(BoostersTest, EachBoosterDoesItsOwnThing) {
    struct Case {
        BoosterType type;
        std::vector<std::string> notices;
        const char* count;  // the analytics count it raises, if any
    };
    const std::vector<Case> cases = {
        {BoosterType::GoldBall, {E::OPEN_GOLD_BALL_POPUP}, "CountGoldBall"},
        {BoosterType::FreeMark, {E::OPEN_FREE_MARK_POPUP, "marks 1"}, "CountFreeMark"},
        {BoosterType::DoubleFreeMark, {E::OPEN_FREE_MARK_POPUP, "marks 2"}, "CountFreeMark"},
        {BoosterType::GGMark, {E::OPEN_GG_MARK_POPUP}, "CountGGMark"},
        {BoosterType::BonusTime, {E::ADD_TIME_BONUS}, nullptr},
        {BoosterType::DoubleScore, {}, "CountX2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Build();
        Play();
        runner.RunFor(2);
        // Drops what the start of this match and the earlier cases left, so that only the notices
        // of the tap are compared.
        notices.clear();
        // Taken just before the booster is used, as the base to which the bonus time adds its 10.
        const float duration = scene.timers->DurationPlayTime();
        Use(c.type);
        EXPECT_EQ(notices, c.notices);
        // All four counts are read for every booster, so one that raised another's count would
        // show up. The null test comes first because a string must not be compared with a null
        // pointer.
        for (const char* name : {"CountGoldBall", "CountFreeMark", "CountGGMark", "CountX2"})
            EXPECT_EQ(Count(name), c.count && std::string(name) == c.count ? 1 : 0) << name;
        EXPECT_EQ(Open(gold), c.type == BoosterType::GoldBall);
        EXPECT_EQ(Open(freeMark), c.type == BoosterType::FreeMark || c.type == BoosterType::DoubleFreeMark);
        EXPECT_EQ(Open(ggMark), c.type == BoosterType::GGMark);
        EXPECT_EQ(scene.game->IsFreeMarkActive(), Open(freeMark));
        EXPECT_EQ(scene.game->IsGGGMarkActive(), Open(ggMark));
        // A panel holds the match and the other buttons.
        EXPECT_EQ(boosters->IsBoosterActive(), Open(gold) || Open(freeMark) || Open(ggMark));
        EXPECT_FLOAT_EQ(scene.timers->DurationPlayTime(), duration + (c.type == BoosterType::BonusTime ? 10 : 0));
        // Its clock counts from the seconds plus one, as the top bar shows them.
        if (c.type == BoosterType::DoubleScore)
            EXPECT_NEAR(scene.timers->MultiTimeRemaining(), 11, 0.1);
        else
            EXPECT_FLOAT_EQ(scene.timers->MultiTimeRemaining(), 0);
        // Both kinds of free mark share one panel; the double one is told apart by its stars
        // image, shown in place of the single mark.
        if (c.type == BoosterType::DoubleFreeMark) {
            EXPECT_TRUE(freeMark->View()->_doubleStarsImage->activeSelf());
            EXPECT_FALSE(freeMark->View()->_freeMarkPanel->activeSelf());
        }
    }
}

TEST_F(BoostersTest, WhileAPanelIsOpenOnlyDoubleScoreApplies) {
    Build();
    Play();
    // The order decides the buttons: the gold ball goes to button 0, the double score to button 1
    // and the free mark to the next free one. The free mark is then used, and its open panel does
    // the blocking.
    boosters->SetBooster(BoosterType::GoldBall);
    boosters->SetBooster(BoosterType::DoubleScore);
    Use(BoosterType::FreeMark);
    EXPECT_FALSE(Button(0)->IsInteractable());
    EXPECT_TRUE(Button(1)->IsInteractable());
    notices.clear();
    // A tap on a blocked gold ball is ignored, but the button is used up.
    Button(0)->ActionButton();
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(Count("CountGoldBall"), 0);
    // The double score adds its time at once and counts only once the panel closes.
    Button(1)->_button->onClick.Invoke();
    EXPECT_FLOAT_EQ(scene.timers->MultiTimeRemaining(), 10);
    EXPECT_EQ(Count("CountX2"), 1);
    runner.RunFor(3);
    // The same value after three seconds: the double score's clock stands still while the panel is
    // open.
    EXPECT_FLOAT_EQ(scene.timers->MultiTimeRemaining(), 10);
    // A single free mark is spent by one tap on an uncalled number, which closes the panel and
    // releases the match.
    Tap(Uncalled());
    EXPECT_FALSE(Open(freeMark));
    EXPECT_FALSE(boosters->IsBoosterActive());
    runner.RunFor(3);
    // Three running seconds from a start of 10 or 11 leave 8 at most, so the bound of 8.5 tells a
    // running clock from a held one.
    EXPECT_LT(scene.timers->MultiTimeRemaining(), 8.5f);
}

TEST_F(BoostersTest, TheGoldBallShowsFourDistinctUncalledNumbersAndCallsThePick) {
    Build();
    Play();
    // Read before the booster is used, to have a list of its own to check the offered numbers
    // against. With fewer than four candidates the panel could not offer four distinct ones.
    const std::vector<int> candidates = scene.game->GetGoldBallNumbers();
    ASSERT_GE(candidates.size(), 4u);
    Use(BoosterType::GoldBall);
    ASSERT_TRUE(Open(gold));
    const std::vector<int> shown = gold->View()->Shown();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), 4u);
    for (int number : shown) EXPECT_NE(std::find(candidates.begin(), candidates.end(), number), candidates.end());
    // The match holds while the player chooses.
    const float left = scene.timers->GameTimeRemainingMiliseconds();
    // Slightly over two seconds, so that the whole-second count has clearly passed its second step
    // when it is read.
    runner.RunFor(2.05);
    EXPECT_FLOAT_EQ(scene.timers->GameTimeRemainingMiliseconds(), left);
    EXPECT_EQ(gold->SecondsForSelection(), 2);
    const int before = scene.game->TotalScore();
    gold->View()->_ballButtons[2]->onClick.Invoke();
    // 8 seconds left: the top speed bonus; the number is called at once.
    EXPECT_EQ(scene.game->TotalScore() - before, 500);
    EXPECT_EQ(goldCalls, std::vector<int>{shown[2]});
    // The pick does not close the panel. It changes to its mark part and waits there for the
    // player to tap the number on the card.
    EXPECT_TRUE(gold->View()->MarkPanel()->gameObject()->activeSelf());
    // A second pick is ignored.
    gold->View()->_ballButtons[1]->onClick.Invoke();
    EXPECT_EQ(goldCalls.size(), 1u);
    // Marking it closes the panel and the match goes on.
    Tap(shown[2]);
    EXPECT_FALSE(Open(gold));
    EXPECT_TRUE(Heard(E::CLOSE_GOLD_BALL_POPUP));
    EXPECT_FALSE(boosters->IsBoosterActive());
    runner.RunFor(1);
    EXPECT_LT(scene.timers->GameTimeRemainingMiliseconds(), left - 0.5f);
}

TEST_F(BoostersTest, ThePanelsCloseWhenTheirTimeRunsOut) {
    struct Case {
        BoosterType type;
        bool pick;        // the gold ball: a number is picked first
        double seconds;   // when the panel is closed by then
    };
    // An open gold ball panel waits about 10 seconds for a pick. A pick made at once starts a
    // shorter wait of about 5 seconds for the mark, so that case closes sooner.
    const std::vector<Case> cases = {
        {BoosterType::GoldBall, false, 10.2},
        {BoosterType::GoldBall, true, 5.2},
        {BoosterType::FreeMark, false, 10.3},
        {BoosterType::DoubleFreeMark, false, 10.3},
    };
    for (const Case& c : cases) {
        // The pick is part of the number, so the two gold ball cases can be told apart in a
        // failure message.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.pick);
        Build();
        Play();
        Use(c.type);
        // The cast gives both branches a common type; two pointers to different presenter classes
        // could not stand in one conditional expression.
        Bingo::Presenter* panel = c.type == BoosterType::GoldBall ? static_cast<Bingo::Presenter*>(gold) : freeMark;
        ASSERT_TRUE(Open(panel));
        if (c.pick) gold->View()->_ballButtons[0]->onClick.Invoke();
        // The panel is checked half a second before the limit and again at it. For the first case
        // that is open at 9.7 seconds and closed at 10.2, so closing too early fails as well as
        // closing too late.
        runner.RunFor(c.seconds - 0.5);
        EXPECT_TRUE(Open(panel));
        runner.RunFor(0.5);
        EXPECT_FALSE(Open(panel));
        EXPECT_FALSE(boosters->IsBoosterActive());
        EXPECT_FALSE(scene.game->IsFreeMarkActive());
        EXPECT_EQ(scene.states->CurrentState(), State::Play);
        // The match runs again.
        const float left = scene.timers->GameTimeRemainingMiliseconds();
        runner.RunFor(1);
        EXPECT_LT(scene.timers->GameTimeRemainingMiliseconds(), left - 0.5f);
    }
}

TEST_F(BoostersTest, MarksOfTheFreeMarkAndPracticeMarkPanels) {
    Build();
    Play();
    Use(BoosterType::DoubleFreeMark);
    // Both numbers are picked before the first tap, while the open panel holds the match, so the
    // two calls walk the same list and give different numbers.
    const int first = Uncalled();
    const int second = Uncalled(1);
    const int before = scene.game->TotalScore();
    Tap(first);
    EXPECT_FALSE(freeMark->View()->_doubleStarsImage->activeSelf());
    EXPECT_TRUE(Open(freeMark));
    Tap(second);
    EXPECT_FALSE(Open(freeMark));
    // Two marks pay exactly twice the free mark score, so neither carries a speed bonus of its
    // own.
    EXPECT_EQ(scene.game->TotalScore() - before, 2 * scene.game->GetData().FreeMarkScore);

    // The practice mark badges the next tapped cell, scores nothing and lets the match go on.
    Use(BoosterType::GGMark);
    ASSERT_TRUE(Open(ggMark));
    const int badge = Uncalled();
    const int total = scene.game->TotalScore();
    Tap(badge);
    EXPECT_FALSE(Open(ggMark));
    EXPECT_FALSE(scene.game->IsGGGMarkActive());
    EXPECT_EQ(scene.game->TotalScore(), total);
    // The tapped number is kept in a list of its own, which is how the mark shows in the model
    // though the score did not move.
    EXPECT_EQ(scene.game->GGNumbersMarked(), std::vector<int>{badge});
    EXPECT_FALSE(boosters->IsBoosterActive());
}

TEST_F(BoostersTest, AGoldBallWithNothingLeftToCallClosesAtOnceAndTheGameOverHidesTheBar) {
    Build();
    Play();
    // Puts the rest of the card's numbers into the model directly. The gold ball offers nothing
    // once they are all called, which the next assertion confirms.
    for (int number : scene.game->Cards()[0].GetListNumbersInCard())
        if (number != 0 && !scene.game->IsNumberCalled(number)) scene.game->AddNumber(number);
    ASSERT_TRUE(scene.game->GetGoldBallNumbers().empty());
    Use(BoosterType::GoldBall);
    EXPECT_FALSE(Open(gold));
    // The bar must be released together with the panel, or the match would stay held with no ball
    // to choose. The booster still counts as used.
    EXPECT_FALSE(boosters->IsBoosterActive());
    EXPECT_EQ(Count("CountGoldBall"), 1);
    runner.RunFor(1);
    EXPECT_EQ(scene.states->CurrentState(), State::Play);

    // The button gets a booster before the match ends, so that it is the game over that blocks it
    // and not an empty place.
    boosters->SetBooster(BoosterType::DoubleScore);
    scene.states->GameOver();
    EXPECT_FALSE(bar().gameObject()->activeSelf());
    EXPECT_FALSE(Button(0)->IsInteractable());
}

}  // namespace
