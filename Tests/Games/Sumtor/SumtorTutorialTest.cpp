// The twenty-one game's scripted first-time tutorial in the game's scene, on the manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventData.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Games/Sumtor/Board.h"
#include "Games/Sumtor/CardContainer.h"
#include "Games/Sumtor/CardContainerGame.h"
#include "Games/Sumtor/CardView.h"
#include "Games/Sumtor/GameManager.h"
#include "Games/Sumtor/GameplayUI.h"
#include "Games/Sumtor/SumtorScene.h"
#include "Games/Sumtor/Tutorial/NewTutorialLocalization.h"
#include "Games/Sumtor/Tutorial/NewTutorialManager.h"
#include "Games/Sumtor/Tutorial/NewTutorialWidgets.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"

namespace {

using Sumtor::NewTutorialLocalization;
using Sumtor::NewTutorialManager;

// The preference key is "Tutorial2" followed by the nickname, here the one the recording platform
// gives when a test sets no other.
constexpr const char* KEY = "Tutorial2Ana";

// A click on the button, as the event system delivers one.
void Press(Engine::Button* button) {
    Engine::BaseEventData submit(nullptr);
    button->OnSubmit(submit);
}

// Opens the real game scene against a recording platform and a random source under the test's
// control. Each draw leaves its range in bounds, so a test can tell the fixed tutorial deck, which
// draws nothing, from a seeded shuffle.
class SumtorTutorialTest : public ::testing::Test {
protected:
    // The adapter is reset before it is given the platform and the random source, so the reset
    // cannot undo them. All of this happens before Open, because the scene reads the nickname and
    // the stored key while it loads.
    void SetUp() override {
        Engine::Preferences::DeleteAll();
        Engine::Screen::SetResolution(1920, 1080);
        Kits::VedErireAdapter::ResetForTests();
        VEDErire::ZuvRandom::ResetForTests();
        platform = std::make_shared<Tests::RecordingPlatform>();
        Kits::VedErireAdapter::SetPlatformForTests(platform);
        // Returning the lower bound keeps each draw in range and makes every run the same. The
        // lambda holds the fixture's pointer, so TearDown resets the adapter before the fixture
        // goes.
        Kits::VedErireAdapter::SetRandomSourceForTests([this](int32_t min, int32_t max) {
            bounds.emplace_back(min, max);
            return min;
        });
    }
    void TearDown() override {
        Kits::VedErireAdapter::ResetForTests();
        VEDErire::ZuvRandom::ResetForTests();
        Engine::Preferences::DeleteAll();
    }

    // The game's scene, as the platform loads it, until the deal has landed.
    void Open() {
        // A test may call Open several times. The manager, board and tutorial pointers are fetched
        // again on each load, as the objects of the scene before must not be used any more.
        run.LoadScene("SumtorTutorial", Sumtor::BuildSumtorScene);
        manager = Sumtor::GameManager::SharedManager();
        ASSERT_NE(manager, nullptr);
        board = manager->GetBoard();
        tutorial = NewTutorialManager::Instance();
        ASSERT_NE(tutorial, nullptr);
        ASSERT_TRUE(run.StepUntil([this] { return board->_currentPlayableCard->GetCard() != nullptr; }, 3000));
        Settle();
    }

    // Card movement and other animations are tracked apart, so both have to be over. The wait ends
    // after 2000 frames at the latest without failing by itself, and two more frames follow before
    // the caller looks at the board.
    void Settle() {
        run.StepUntil([this] { return !manager->IsAnyAnimationPlaying() && !board->AnyCardInMovement; }, 2000);
        run.Steps(2);
    }

    // Counts columns from 1, as WALK does, while the board's list counts from 0. The 0 that marks
    // the undo in WALK must be handled before this call, since it would wrap round to a huge
    // index.
    Sumtor::CardContainerGame* Column(int n) const { return board->_cardContainers[static_cast<std::size_t>(n - 1)]; }

    // Waits until the script opens column n, then taps it.
    void TapWhenOpen(int n) {
        // An open column is the sign that the script has reached its next step. The other three
        // must be closed at that moment, which proves that the script and WALK agree before the
        // tap is made. On return the card has landed.
        ASSERT_TRUE(run.StepUntil([this, n] { return Column(n)->TapsEnabled(); }, 3000)) << "column " << n;
        for (int other = 1; other <= 4; ++other) {
            if (other == n) continue;
            EXPECT_FALSE(Column(other)->TapsEnabled()) << "column " << other;
        }
        Column(n)->Tap();
        Settle();
    }

    // The seeded shuffles made so far: each is 52 draws, [0, 52) first. The music's picks draw too.
    int Shuffles() const {
        // The later draws of a shuffle start at 1, 2 and so on, so the pair (0, 52) turns up once
        // in each.
        return static_cast<int>(std::count(bounds.begin(), bounds.end(), std::make_pair(0, 52)));
    }

    Engine::Button* Undo() const { return manager->GetGameplayUI()->_rollBackButtonNew.Get(); }

    Tests::FrameRunner run;
    std::shared_ptr<Tests::RecordingPlatform> platform;
    std::vector<std::pair<int32_t, int32_t>> bounds;
    Sumtor::GameManager* manager = nullptr;
    Sumtor::Board* board = nullptr;
    NewTutorialManager* tutorial = nullptr;
};

// The columns the player is pointed to, step by step; 0 is the undo of step 6.
constexpr int WALK[] = {1, 1, 2, 1, 3, 0, 2, 2, 2, 1, 2, 3, 3, 4, 2, 1, 2, 3, 4, 1};

// Plays the whole script and then the start of the real match. WALK has 20 entries, 19 taps and
// one undo, and each moves the script on by one step, so the count goes from 1 to 21.
TEST_F(SumtorTutorialTest, TheScriptRunsToItsEndAndASeededMatchFollowsInTheSameScene) {
    Open();
    EXPECT_FALSE(tutorial->IsTutorialDone());
    // The default of -1 would show an absent key. Reading 0 proves that merely starting the
    // tutorial stores it as used, before any step is done.
    EXPECT_EQ(Engine::Preferences::GetInt(KEY, -1), 0);
    // The fixed deck: no seeded draw while it is played.
    EXPECT_TRUE(bounds.empty());
    EXPECT_EQ(board->_currentPlayableCard->GetCard()->GetCard(), Sumtor::PokerCard(Sumtor::PokerSuit::HEARTS, 13));
    int taps = 0;
    int fails = 0;
    for (int column : WALK) {
        if (column == 0) {
            // The undo takes the place of a tap in step 6. The button has to be waited for, as the
            // script enables it only when it gets there.
            ASSERT_TRUE(run.StepUntil([this] { return Undo()->IsInteractable(); }, 3000));
            Press(Undo());
            Settle();
            continue;
        }
        TapWhenOpen(column);
        ++taps;
        // The step number reads 17 right after the sixteenth entry of WALK. The fails are kept at
        // that point because the script clears them later in the step, and at the end they read 0.
        if (tutorial->_stepsNum == 17) fails = manager->GetGameplayUI()->UserFails();
    }
    EXPECT_EQ(taps, 19);
    // Steps 13 to 16 bust three times, and step 17 clears the marks.
    EXPECT_EQ(fails, 3);
    EXPECT_EQ(manager->GetGameplayUI()->UserFails(), 0);
    EXPECT_EQ(tutorial->_stepsNum, 21);
    // The deck is used up by the last tap: with the 33 script placements and one undo, 53 in all.
    ASSERT_TRUE(run.StepUntil([this] { return !board->_currentPlayableCard->GetCard() && board->IsGameFinished(); }, 600));
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(Column(n)->GetAmountCards(), 0) << "column " << n;
    EXPECT_FALSE(platform->runningScores.empty());
    EXPECT_EQ(platform->runningScores.front(), -1.0f);
    // Still no draw: the seeded deck must not be dealt until the tutorial has ended.
    EXPECT_TRUE(bounds.empty());

    // About a second later the tutorial ends, before step 21's last text is over.
    run.RunFor(1.2);
    EXPECT_TRUE(tutorial->IsTutorialDone());
    EXPECT_EQ(tutorial->TextCount(), NewTutorialLocalization::TEXTS);
    EXPECT_EQ(tutorial->Text()->Alpha(), 0.0f);
    ASSERT_GE(bounds.size(), 52u);
    EXPECT_EQ(Shuffles(), 1);
    // Draw i picks from the cards not yet fixed, [i, 52): the first has 52 choices, the last, [51,
    // 52), just one. Only the first 52 entries are compared, as other draws may follow the
    // shuffle.
    for (int i = 0; i < 52; ++i) EXPECT_EQ(bounds[static_cast<std::size_t>(i)], std::make_pair(i, 52));
    ASSERT_TRUE(run.StepUntil([this] { return board->_currentPlayableCard->GetCard() != nullptr; }, 2000));
    Settle();
    // One card of the 52 lies on the current place, which leaves 51. The tap below moves it to a
    // column and the next card is drawn, which leaves 50.
    EXPECT_EQ(board->_drawingDeck->GetAmountCards(), 51);
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(Column(n)->TapsEnabled());
    // The real match: a tap places, the clock runs.
    Column(2)->Tap();
    Settle();
    EXPECT_EQ(board->_drawingDeck->GetAmountCards(), 50);
    EXPECT_TRUE(manager->GetGameplayUI()->IsTimeRunning());
}

TEST_F(SumtorTutorialTest, OnlyThePointedColumnTakesATap) {
    Open();
    ASSERT_TRUE(run.StepUntil([this] { return Column(1)->TapsEnabled(); }, 3000));
    // Kept to compare by pointer: after a tap on a closed column the very same card must still be
    // waiting, not just one of equal value.
    Sumtor::CardView* card = board->_currentPlayableCard->GetCard();
    for (int n : {2, 3, 4}) {
        Column(n)->Tap();
        Settle();
        EXPECT_EQ(Column(n)->GetAmountCards(), 0);
        EXPECT_EQ(board->_currentPlayableCard->GetCard(), card);
    }
    EXPECT_EQ(tutorial->_stepsNum, 1);
    // The undo button is the script's: unusable until step 6.
    EXPECT_FALSE(Undo()->IsInteractable());
    Column(1)->Tap();
    Settle();
    EXPECT_EQ(Column(1)->GetAmountCards(), 1);
    EXPECT_EQ(tutorial->_stepsNum, 2);
    // WALK points to column 1 again in step 2, so it will reopen. Right after the first card has
    // landed it must still be closed, or a quick second tap would run ahead of the script.
    EXPECT_FALSE(Column(1)->TapsEnabled());
}

// Skips while the script itself is placing or clearing cards, when unfinished work could still
// reach the board afterwards. Two cases stop with a completed column emptying, two just after the
// batch has put down its first cards.
TEST_F(SumtorTutorialTest, SkipDuringABatchEndsItCleanlyAndDealsTheSeededMatchOnce) {
    struct Case {
        int step;
        // The column the batch completes, skipped while its cards are still going; 0: once the
        // batch has begun.
        int clearing;
    };
    for (const Case c : {Case{9, 2}, Case{11, 2}, Case{13, 0}, Case{17, 0}}) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        // Opening the tutorial stores 0 under its key, which would keep it from running in the
        // next case, so the preferences are wiped before each Open. The draws are cleared too, so
        // that the count of shuffles starts at zero.
        Engine::Preferences::DeleteAll();
        bounds.clear();
        Open();
        for (int column : WALK) {
            // Plays up to the wanted step and stops. For step 9 that is the first eight entries of
            // WALK, the undo among them.
            if (tutorial->_stepsNum == c.step) break;
            if (column == 0) {
                ASSERT_TRUE(run.StepUntil([this] { return Undo()->IsInteractable(); }, 3000));
                Press(Undo());
                Settle();
            } else {
                TapWhenOpen(column);
            }
        }
        ASSERT_TRUE(run.StepUntil(
            [this, c] {
                if (!tutorial->IsPreparingBoard()) return false;
                // The column already counts no cards while their animation is still running: this
                // is the short moment in which the skip has to take hold.
                if (c.clearing) return Column(c.clearing)->GetAmountCards() == 0 && manager->IsAnyAnimationPlaying();
                return Column(1)->GetAmountCards() > 0 || Column(2)->GetAmountCards() > 0;
            },
            3000));
        Press(tutorial->_skipButton.Get());
        // No frame runs between the press and these checks, so the skip has to end the batch, hide
        // its button and text and put out all column marks within the call.
        EXPECT_TRUE(tutorial->IsTutorialDone());
        EXPECT_FALSE(tutorial->IsPreparingBoard());
        EXPECT_FALSE(tutorial->_skipButton->gameObject()->activeSelf());
        EXPECT_EQ(tutorial->Text()->Alpha(), 0.0f);
        for (int i = 0; i < 4; ++i) {
            EXPECT_FALSE(tutorial->_darkColumns[static_cast<std::size_t>(i)]->activeSelf());
            EXPECT_FALSE(tutorial->_brightColumns[static_cast<std::size_t>(i)]->activeSelf());
        }
        ASSERT_TRUE(run.StepUntil([this] { return board->_currentPlayableCard->GetCard() != nullptr; }, 2000));
        Settle();
        // Three more seconds give anything left of the batch time to show itself. A second
        // shuffle, a stray card in a column or a shorter deck would fail the checks below.
        run.RunFor(3.0);
        EXPECT_EQ(Shuffles(), 1);
        ASSERT_GE(bounds.size(), 52u);
        for (int i = 0; i < 52; ++i) EXPECT_EQ(bounds[static_cast<std::size_t>(i)], std::make_pair(i, 52));
        EXPECT_EQ(board->_drawingDeck->GetAmountCards(), 51);
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(Column(n)->GetAmountCards(), 0);
            EXPECT_TRUE(Column(n)->TapsEnabled());
        }
        EXPECT_FALSE(manager->IsAnyAnimationPlaying());
        Column(3)->Tap();
        Settle();
        EXPECT_EQ(Column(3)->GetAmountCards(), 1);
    }
}

TEST_F(SumtorTutorialTest, TheTutorialRunsOncePerNicknameOnThisDevice) {
    struct Case {
        const char* name;
        const char* nickname;
        int stored;  // -1: absent
        bool runs;
        int after;
    };
    // An absent key and a stored 1 both let the tutorial run, while a stored 0 keeps it away. The
    // key reads 0 afterwards in all four cases. The last case uses another nickname and so another
    // key.
    const Case cases[] = {
        {"first visit", "Ana", -1, true, 0},
        {"due", "Ana", 1, true, 0},
        {"started before and left", "Ana", 0, false, 0},
        {"another player on the device", "Bea", -1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Preferences::DeleteAll();
        platform->nickname = c.nickname;
        const std::string key = std::string("Tutorial2") + c.nickname;
        if (c.stored >= 0) {
            Engine::Preferences::SetInt(key, c.stored);
        } else {
            Engine::Preferences::DeleteKey(key);
        }
        bounds.clear();
        Open();
        // The case table says whether the tutorial runs and the view says whether it is done,
        // hence the negation.
        EXPECT_EQ(!tutorial->IsTutorialDone(), c.runs);
        EXPECT_EQ(Engine::Preferences::GetInt(key, -1), c.after);
        // A normal match deals the seeded deck at once; the tutorial its fixed one.
        EXPECT_EQ(Shuffles(), c.runs ? 0 : 1);
        if (c.runs) {
            EXPECT_TRUE(bounds.empty());
        }
        EXPECT_EQ(tutorial->_skipButton->gameObject()->activeSelf(), c.runs);
    }
}

TEST(SumtorTutorialTexts, SpanishForSpanishAndEnglishForEveryOtherLanguage) {
    // Compares addresses, so the very table must be returned and not one with equal words. The
    // empty code counts as a language without a table and gets the English one.
    EXPECT_EQ(&NewTutorialLocalization::TextsFor("es"), &NewTutorialLocalization::InfoPanelTextES);
    for (const char* code : {"en", "fr", "pt", ""})
        EXPECT_EQ(&NewTutorialLocalization::TextsFor(code), &NewTutorialLocalization::InfoPanelTextEN) << code;
    EXPECT_STREQ(NewTutorialLocalization::InfoPanelTextEN[10],
                 "Play fast, every extra second will give you <color=yellow>10 points</color>.");
    EXPECT_STREQ(NewTutorialLocalization::InfoPanelTextES[0],
                 "El <color=yellow>objetivo</color> del juego es <color=yellow>sumar 21</color> en cada columna");
}

TEST(SumtorTutorialTexts, ScreensTallerThanOnePointSixTheirWidthTakeTheMobilePanel) {
    // The arguments are width and height. The limit itself is not mobile: 1600 / 1000 is exactly
    // 1.6 and takes the tablet panel, 1601 / 1000 is just above it. 2340 / 1080 is about 2.17, far
    // above.
    EXPECT_TRUE(NewTutorialManager::UsesMobilePanel(1000, 1601));
    EXPECT_FALSE(NewTutorialManager::UsesMobilePanel(1000, 1600));
    EXPECT_FALSE(NewTutorialManager::UsesMobilePanel(1920, 1080));
    EXPECT_TRUE(NewTutorialManager::UsesMobilePanel(1080, 2340));
}

TEST_F(SumtorTutorialTest, TheWideTableShowsTheTabletPanelWithTheFirstTextInEnglish) {
    Open();
    // Waiting for the first column to open also gives the first text time to appear, which the
    // check for full alpha below relies on.
    ASSERT_TRUE(run.StepUntil([this] { return Column(1)->TapsEnabled(); }, 3000));
    EXPECT_TRUE(tutorial->_myTutorialPanelTablet->gameObject()->activeSelf());
    EXPECT_FALSE(tutorial->_myTutorialPanelMobile->gameObject()->activeSelf());
    EXPECT_EQ(tutorial->Panel(), tutorial->_myTutorialPanelTablet.Get());
    EXPECT_EQ(tutorial->ShownText(), NewTutorialLocalization::InfoPanelTextEN[0]);
    EXPECT_EQ(tutorial->Text()->Alpha(), 1.0f);
    // Bright and dark marks exclude each other: the pointed column, index 0 here, has the bright
    // one and the other three the dark one.
    EXPECT_TRUE(tutorial->_brightColumns[0]->activeSelf());
    EXPECT_FALSE(tutorial->_darkColumns[0]->activeSelf());
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_TRUE(tutorial->_darkColumns[i]->activeSelf());
        EXPECT_FALSE(tutorial->_brightColumns[i]->activeSelf());
    }
}

TEST(SumtorTutorialDeck, TheShippedDeckIsAWholeDeckAndADamagedOneIsRefusedWithALogLine) {
    Tests::FrameRunner run;
    const Sumtor::CustomListCards deck = NewTutorialManager::LoadTutorialDeck();
    ASSERT_EQ(deck.NewTutorialCardsList.size(), 52u);
    std::vector<Sumtor::PokerCard> cards;
    for (const Sumtor::TutorialCards& record : deck.NewTutorialCardsList) {
        Sumtor::PokerCard card(record.PokerSuit, record.CardNumber);
        EXPECT_EQ(record.Name, card.GetCardName());
        // The card is looked for before it is added, so any hit is a repeat. With 52 records and
        // no repeat, no card can be standing in for a lost one.
        EXPECT_EQ(std::count(cards.begin(), cards.end(), card), 0) << record.Name;
        cards.push_back(card);
    }
    // A missing file gives an empty list and an error that names the file, so the caller can tell
    // by the empty list that there is no deck to play.
    EXPECT_TRUE(NewTutorialManager::LoadTutorialDeck("Games/Sumtor/NoSuchDeck.json").NewTutorialCardsList.empty());
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "NoSuchDeck.json"));
}

}  // namespace
