// The odd badge: the board drawn in its fixed order, the first tap judged, the tutorial's board
// and the data check.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Games/LogicChallenge/Minigames/Badges/BadgeKit.h"
#include "Tests/Games/LogicChallenge/BadgesFixture.h"
#include "Tests/Games/LogicChallenge/Players/BadgesPlayers.h"
#include "Tests/Support/LogCapture.h"

namespace {

using Draws = std::vector<std::pair<int, int>>;
using Logic::Minigame2SpriteType;
using Tests::BadgeList;
using Tests::OddBadgeEntry;

// In the order of the colour draws: an answer of 0 gives red, 1 green and 2 blue.
const Engine::Color RED{1, 0, 0, 1}, GREEN{0, 1, 0, 1}, BLUE{0, 0, 1, 1};

// Compares each channel with a small tolerance, since colours that went through parsing or a fade
// need not be equal to the last bit.
bool Same(Engine::Color a, Engine::Color b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f &&
           std::abs(a.a - b.a) < 1e-3f;
}

class OddBadgeTest : public Tests::BadgesTest {
protected:
    // True only when each placed badge takes touches; one still growing is enough to make it
    // false. It reads Odd() unchecked, so the mini-game must exist.
    bool Grown() const {
        for (const auto& badge : Odd()->BadgesInSequence())
            if (!badge->TakesTouches()) return false;
        return true;
    }
    bool WaitGrown() {
        // Odd() is tested first because the odd badge may not be the current mini-game yet.
        return runner->StepUntil([&] { return Odd() && Grown(); }, 600);
    }
    // Gives slots in the order the badges were placed: the pairs first and the single badge last,
    // not in board order.
    std::vector<int> Slots() const {
        std::vector<int> slots;
        for (const auto& badge : Odd()->BadgesInSequence()) slots.push_back(Odd()->SlotOf(badge.Get()));
        return slots;
    }
    // The first placed badge that is not the single one. On the two-pairs board that is the red
    // badge in slot 3.
    Logic::BadgeDifferent* Twin() const {
        for (const auto& badge : Odd()->BadgesInSequence())
            if (badge.Get() != Odd()->SingleBadge()) return badge.Get();
        return nullptr;
    }
};

const std::string TWO_PAIRS = R"("NumberOfPairs":2,"AllowedSpriteTypes":1,"PlainSprites":true)";
// Pair 1: red, plain, square, slots 3 and 7; pair 2: green, plain, circle, slot 3 again then 8
// and 12; the single badge: slot 0, red plain square (a twin's look, drawn again), then blue.
const std::vector<int> TWO_PAIRS_DRAWS = {0, 0, 0, 1, 3, 7, 1, 0, 0, 3, 8, 12, 0, 0, 0, 1, 2, 0, 1};

TEST_F(OddBadgeTest, EachBoardIsDrawnInItsFixedOrderFromTheSeededSource) {
    struct Look {
        int slot;
        Engine::Color color;
        const char* picture;
    };
    struct Case {
        const char* name;
        std::string part;
        std::vector<int> answers;  // the first picks the mini-game
        // One shorter than the answers, because the pick of the mini-game is not listed.
        Draws draws;               // after the pick
        std::vector<int> slots;
        std::vector<Look> looks;   // the single badge last
        std::vector<Minigame2SpriteType> styles;
    };
    // Three draws for the pair's look, 18 for slots and three for the single badge's look. The
    // slots split into one for the first twin, 16 for the second and one for the single badge.
    std::vector<std::pair<int, int>> giveUp = {{0, 3}, {0, 1}, {0, 2}};
    for (int k = 0; k < 18; ++k) giveUp.push_back({0, 16});
    giveUp.insert(giveUp.end(), {{0, 3}, {0, 1}, {0, 2}});
    std::vector<int> giveUpAnswers = {0, 0, 0, 0, 5};
    // The second twin is answered 5 sixteen times, the slot its twin already holds. The search
    // then stops and takes slot 0, the first free one, and the 6 that follows goes to the single
    // badge.
    giveUpAnswers.insert(giveUpAnswers.end(), 16, 5);
    giveUpAnswers.insert(giveUpAnswers.end(), {6, 1, 0, 0});
    // A look is drawn as colour, style and shape, and a pair's two slots follow its look, while
    // the single badge draws its slot first. In the second case the first pair uses up the one
    // style allowed with half, so the second pair's answers 2 and 0 are refused until 1 comes.
    // Only the style is drawn again there; a single badge that looks like a twin has its whole
    // look drawn again.
    const Case cases[] = {
        {"pairs, a repeated slot and a single badge drawn again",
         TWO_PAIRS,
         TWO_PAIRS_DRAWS,
         {{0, 3}, {0, 1}, {0, 2}, {0, 16}, {0, 16}, {0, 3}, {0, 1}, {0, 2}, {0, 16}, {0, 16}, {0, 16},
          {0, 16}, {0, 3}, {0, 1}, {0, 2}, {0, 3}, {0, 1}, {0, 2}},
         {3, 7, 8, 12, 0},
         {{3, RED, "badge_square_plain"},
          {7, RED, "badge_square_plain"},
          {8, GREEN, "badge_circle_plain"},
          {12, GREEN, "badge_circle_plain"},
          {0, BLUE, "badge_square_plain"}},
         {Minigame2SpriteType::Plain}},
        {"styles beyond the limit drawn again",
         R"("NumberOfPairs":2,"AllowedSpriteTypes":1,"PlainSprites":true,"HalfSprites":true,"BorderSprites":true)",
         {0, 0, 1, 0, 0, 1, 1, 2, 0, 1, 0, 2, 3, 4, 2, 0, 1, 1},
         {{0, 3}, {0, 3}, {0, 2}, {0, 16}, {0, 16}, {0, 3}, {0, 3}, {0, 3}, {0, 3}, {0, 2}, {0, 16}, {0, 16},
          {0, 16}, {0, 3}, {0, 3}, {0, 3}, {0, 2}},
         {0, 1, 2, 3, 4},
         {{0, RED, "badge_circle_half"},
          {1, RED, "badge_circle_half"},
          {2, GREEN, "badge_circle_half"},
          {3, GREEN, "badge_circle_half"},
          {4, BLUE, "badge_square_half"}},
         {Minigame2SpriteType::Half}},
        {"a slot search that gives up takes the first free slot",
         R"("NumberOfPairs":1,"AllowedSpriteTypes":1,"PlainSprites":true)",
         giveUpAnswers,
         giveUp,
         {5, 0, 6},
         {{5, RED, "badge_circle_plain"}, {0, RED, "badge_circle_plain"}, {6, GREEN, "badge_circle_plain"}},
         {Minigame2SpriteType::Plain}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartBadges(BadgeList(OddBadgeEntry(c.part)), c.answers);
        ASSERT_NE(Odd(), nullptr);
        // Skips the first draw, which picked the mini-game.
        EXPECT_EQ(DrawsFrom(1), c.draws);
        EXPECT_EQ(Slots(), c.slots);
        EXPECT_EQ(Odd()->SlotOf(Odd()->SingleBadge()), c.looks.back().slot);
        for (const Look& look : c.looks) {
            // Badges() is indexed by slot on the board, unlike BadgesInSequence(), which follows
            // the order of placing.
            const Logic::BadgeDifferent& badge = *Odd()->Badges()[static_cast<std::size_t>(look.slot)];
            EXPECT_TRUE(Same(badge.ShapeColor(), look.color)) << look.slot;
            EXPECT_EQ(badge.ShapePicture(), look.picture) << look.slot;
        }
        EXPECT_EQ(std::vector<Minigame2SpriteType>(Odd()->SpriteTypesInSequence().begin(), Odd()->SpriteTypesInSequence().end()),
                  c.styles);
        // Every other slot stays hidden.
        ASSERT_TRUE(WaitGrown());
        // Counts over the whole board, so a badge shown in a slot that was never drawn would raise
        // the number.
        int shown = 0;
        for (const auto& badge : Odd()->Badges()) shown += badge->IsHidden() ? 0 : 1;
        EXPECT_EQ(shown, static_cast<int>(c.slots.size()));
    }
}

TEST_F(OddBadgeTest, NoStyleAcceptedGivesAnEmptyLookAfterAThousandAndOneDraws) {
    // Every draw answers 0 but the single badge's colour: the pair takes red, slot 0 and, after
    // its search gives up, slot 1; the single badge slot 2 and green.
    std::vector<int> answers(1037, 0);
    // Before it come one pick, one colour, 1001 styles and 33 slots, then the single badge's
    // colour: 1 + 1 + 1001 + 33 = 1036, which makes 1036 its index. A colour of 1 differs from the
    // pair's red, so the look is accepted at once.
    answers[1036] = 1;
    StartBadges(BadgeList(OddBadgeEntry(R"("NumberOfPairs":1,"AllowedSpriteTypes":0,"PlainSprites":true)")), answers);
    ASSERT_NE(Odd(), nullptr);
    Draws expected = {{0, 3}};
    // With no style allowed each draw is refused, and the search stops after 1001 of them. No
    // shape is drawn after that, so the slots follow directly.
    expected.insert(expected.end(), 1001, {0, 1});
    // One draw puts the first twin in slot 0. The second twin and the single badge each spend 16
    // draws on taken slots before they get slots 1 and 2: 1 + 16 + 16 = 33.
    expected.insert(expected.end(), 33, {0, 16});
    expected.push_back({0, 3});
    expected.insert(expected.end(), 1001, {0, 1});
    const Draws drawn = DrawsFrom(1);
    // The sizes must agree before the loop indexes both lists; the loop then stops at the first
    // difference instead of printing some two thousand draws.
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) ASSERT_EQ(drawn[i], expected[i]) << i;
    EXPECT_EQ(Slots(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Odd()->SingleBadge()->ShapePicture(), "");
    EXPECT_TRUE(Same(Odd()->SingleBadge()->ShapeColor(), GREEN));
}

TEST_F(OddBadgeTest, TheFirstTapDecides) {
    struct Case {
        const char* name;
        bool single;  // the tap is on the single badge
    };
    for (const Case& c : {Case{"the single badge", true}, Case{"a twin", false}}) {
        SCOPED_TRACE(c.name);
        StartBadges(BadgeList(OddBadgeEntry(TWO_PAIRS)), TWO_PAIRS_DRAWS);
        Logic::BadgeDifferent* single = Odd()->SingleBadge();
        Logic::BadgeDifferent* tapped = c.single ? single : Twin();
        // A badge still growing takes no touch.
        EXPECT_FALSE(tapped->TakesTouches());
        // Goes through the input path, which a growing badge does not answer, so the round stays
        // open for the tap that follows.
        driver->Click(tapped->gameObject());
        EXPECT_TRUE(Sequence().GetMinigameResults().empty());
        ASSERT_TRUE(WaitGrown());
        driver->Click(tapped->gameObject());
        ASSERT_EQ(Sequence().GetMinigameResults().size(), 1u);
        EXPECT_EQ(Sequence().GetMinigameResults()[0].MinigameWon(), c.single);
        EXPECT_TRUE(Same(tapped->BackgroundColor(), c.single ? tapped->_correctColor : tapped->_incorrectColor));
        // Later taps are not answers.
        Twin()->Btn_ClickBadge();
        single->Btn_ClickBadge();
        EXPECT_EQ(Sequence().GetMinigameResults().size(), 1u);
        // A wrong tap costs one of the three busts, a right one none.
        EXPECT_EQ(Sequence().RemainingBusts(), c.single ? 3 : 2);
        for (const auto& badge : Odd()->BadgesInSequence()) {
            if (badge.Get() == tapped) continue;
            // Right: the others turn transparent at once. Wrong: they wait for the reveal.
            EXPECT_EQ(Same(badge->BackgroundColor(), Logic::Badges::ALPHA_ZERO), c.single) << Odd()->SlotOf(badge.Get());
        }
        if (!c.single) {
            // Just past the 0.3 seconds the entry sets before the correct badge is shown.
            runner->RunFor(0.35);
            EXPECT_TRUE(Same(single->BackgroundColor(), single->_correctColor));
            for (const auto& badge : Odd()->BadgesInSequence())
                if (badge.Get() != tapped && badge.Get() != single) {
                    EXPECT_TRUE(Same(badge->BackgroundColor(), Logic::Badges::ALPHA_ZERO));
                }
        }
    }
}

TEST_F(OddBadgeTest, ABoardReplacedBeforeItsRevealLeavesTheNextRoundAlone) {
    std::string entry = OddBadgeEntry(TWO_PAIRS);
    const std::string wait = R"("SecondsBeforeDisplayCorrect":0.3)";
    // Three seconds make the reveal outlast the change to the next mini-game. The search relies on
    // the exact text of the fixture's entry: if it were not found, replace would throw
    // std::out_of_range.
    entry.replace(entry.find(wait), wait.size(), R"("SecondsBeforeDisplayCorrect":3)");
    std::vector<int> answers = TWO_PAIRS_DRAWS;
    answers.push_back(1);  // the next pick
    StartBadges(BadgeList(entry), answers);
    ASSERT_TRUE(WaitGrown());
    Twin()->Btn_ClickBadge();
    // Waits until the next mini-game has replaced the board while the reveal is still pending.
    ASSERT_TRUE(runner->StepUntil([&] { return dynamic_cast<Logic::TestMinigame*>(Current()) != nullptr; }, 60 * 3));
    // Runs past the moment the reveal was due, so a callback that outlived its board would show as
    // an error or a second result.
    runner->RunFor(4);
    ASSERT_EQ(Sequence().GetMinigameResults().size(), 1u);
    EXPECT_FALSE(Sequence().GetMinigameResults()[0].MinigameWon());
    EXPECT_EQ(runner->ErrorCount(), 0);
}

TEST_F(OddBadgeTest, TheTutorialPlacesItsBoardWithoutDrawingSlotsAndOnlyRaisesItsStepNotice) {
    // Pair: red plain square; the single: red plain square again, then green.
    StartBadges(BadgeList(OddBadgeEntry(R"("NumberOfPairs":1,"AllowedSpriteTypes":1,"PlainSprites":true)")),
                {0, 0, 1, 0, 0, 1, 1, 0, 1}, true);
    ASSERT_NE(Odd(), nullptr);
    // Three looks of three draws each: the pair's, the single badge's first one, refused as equal
    // to the pair's, and its second. There is no draw from 16 slots and none for picking a
    // mini-game.
    EXPECT_EQ(draws, (Draws{{0, 3}, {0, 1}, {0, 2}, {0, 3}, {0, 1}, {0, 2}, {0, 3}, {0, 1}, {0, 2}}));
    // These places are fixed, so the tutorial shows its board in the same slots whatever the draws
    // answer.
    EXPECT_EQ(Slots(), (std::vector<int>{0, 5, 9}));
    EXPECT_TRUE(Same(Odd()->SingleBadge()->ShapeColor(), GREEN));
    ASSERT_TRUE(WaitGrown());
    // A wrong tap raises no notice and does not close the board, as the right tap after it still
    // counts.
    Twin()->Btn_ClickBadge();
    EXPECT_TRUE(notices.empty());
    Odd()->SingleBadge()->Btn_ClickBadge();
    EXPECT_EQ(notices, (std::vector<std::string>{"NextStep"}));
    EXPECT_TRUE(Sequence().GetMinigameResults().empty());
    // The right tap leaves the round running and unrecorded; moving on is left to whoever hears
    // the notice.
    EXPECT_EQ(Sequence().MinigameState(), Logic::Enums::MinigameState::Started);
}

TEST_F(OddBadgeTest, TheScriptedPlayerAnswersOnceTheBadgesHaveGrown) {
    for (bool right : {true, false}) {
        SCOPED_TRACE(right);
        StartBadges(BadgeList(OddBadgeEntry(TWO_PAIRS)), TWO_PAIRS_DRAWS);
        // The player reports false while the badges are growing, so its caller can simply try
        // again on a later frame.
        EXPECT_FALSE(Tests::AnswerOddBadge(*Current(), right));
        ASSERT_TRUE(WaitGrown());
        EXPECT_TRUE(Tests::AnswerOddBadge(*Current(), right));
        ASSERT_EQ(Sequence().GetMinigameResults().size(), 1u);
        EXPECT_EQ(Sequence().GetMinigameResults()[0].MinigameWon(), right);
        // After the answer it reports false again and adds nothing more to the round.
        EXPECT_FALSE(Tests::AnswerOddBadge(*Current(), right));
    }
}

TEST(OddBadgeDataTest, TheShippedLevelsAndDataThatLeavesTheSingleBadgeNoLookLeftOutWithWhy) {
    Logic::MinigameDataList shipped = Logic::MinigameDataList::Load();
    auto* data = dynamic_cast<Logic::Minigame2Data*>(shipped.GetMinigame(1));
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(shipped.IsPlayable(1));
    ASSERT_EQ(data->DifficultyDataList.size(), 3u);
    for (const auto& level : data->DifficultyDataList) {
        auto* odd = dynamic_cast<Logic::Minigame2DificultyData*>(level.get());
        ASSERT_NE(odd, nullptr);
        EXPECT_EQ(odd->Template, Logic::Minigame2::TEMPLATE_NAME);
        // Each pair takes two slots and the single badge one, and all of them must fit on the
        // board.
        EXPECT_LE(2 * odd->First30Seconds.NumberOfPairs + 1, Logic::Minigame2::SLOT_COUNT);
    }
    // Looks up each picture that the shipped badge types name, so a misspelt name fails here and
    // not as a blank badge in a match.
    for (const Logic::BadgeType& type : data->BadgeTypes)
        for (const std::string& picture : {type.SpriteBackground, type.SpritePlain, type.SpriteHalf, type.SpriteBorder})
            EXPECT_NE(Logic::Badges::Picture(picture).texture, nullptr) << picture;

    // One colour and one shape, so the styles alone decide how many different looks there are.
    const std::string oneLook =
        R"("Colors":["#FF0000"],"BadgeTypes":[{"SpriteBackground":"badge_tile","SpritePlain":"badge_circle_plain","SpriteHalf":"badge_circle_half"}])";
    struct Case {
        const char* name;
        std::string entry;
        const char* why;  // empty: playable
    };
    // An entry is refused when its pairs could use up each look, even if a lucky draw would leave
    // one free. The default entry has three colours and two shapes, so one style gives six looks:
    // six pairs may take them all, five leave one. With no style allowed a look is only its
    // colour, and three pairs can take all three. Eight pairs need 2 * 8 + 1 = 17 places.
    const Case cases[] = {
        {"one colour, one badge, one pair", OddBadgeEntry(R"("NumberOfPairs":1,"AllowedSpriteTypes":1,"PlainSprites":true)", oneLook),
         "pairs can take every colour and shape"},
        {"a single badge alone", OddBadgeEntry(R"("NumberOfPairs":0,"AllowedSpriteTypes":1,"PlainSprites":true)", oneLook), ""},
        {"a second style left free", OddBadgeEntry(R"("NumberOfPairs":1,"AllowedSpriteTypes":2,"PlainSprites":true,"HalfSprites":true)", oneLook), ""},
        {"two styles taken by two pairs", OddBadgeEntry(R"("NumberOfPairs":2,"AllowedSpriteTypes":2,"PlainSprites":true,"HalfSprites":true)", oneLook),
         "pairs can take every colour and shape"},
        {"as many looks as pairs", OddBadgeEntry(R"("NumberOfPairs":6,"AllowedSpriteTypes":1,"PlainSprites":true)"),
         "pairs can take every colour and shape"},
        {"one look more than pairs", OddBadgeEntry(R"("NumberOfPairs":5,"AllowedSpriteTypes":1,"PlainSprites":true)"), ""},
        {"no empty-look colour left", OddBadgeEntry(R"("NumberOfPairs":3,"AllowedSpriteTypes":0,"PlainSprites":true)"),
         "pairs can take every colour and shape"},
        {"no colours", OddBadgeEntry(TWO_PAIRS, R"("Colors":[],"BadgeTypes":[{"SpritePlain":"badge_circle_plain"}])"), "it has no colours"},
        {"no badge types", OddBadgeEntry(TWO_PAIRS, R"("Colors":["#FF0000"],"BadgeTypes":[])"), "it has no badge types"},
        {"more badges than places", OddBadgeEntry(R"("NumberOfPairs":8,"AllowedSpriteTypes":3,"PlainSprites":true,"HalfSprites":true,"BorderSprites":true)"),
         "needs 17 badges on a board of 16 places"},
        {"no style allowed", OddBadgeEntry(R"("NumberOfPairs":1,"AllowedSpriteTypes":1)"), "allows no shape style"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts before the list is built, because the reason is logged while the data is read.
        Engine::Testing::LogCapture logs;
        auto list = BadgeList(c.entry);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->IsPlayable(0), std::string(c.why).empty());
        if (*c.why) {
            EXPECT_TRUE(logs.Has(Engine::LogType::Error, c.why)) << logs.All();
        }
    }
}

TEST_F(OddBadgeTest, AMatchStartsWithBadBadgeDataLeftOutOfTheDraw) {
    // One colour, one shape and one style give a single look, which the one pair takes, so nothing
    // is left for the single badge.
    const std::string bad = R"({"Id":1,"Kind":"OddBadge","Colors":["#FF0000"],"BadgeTypes":[{"SpritePlain":"badge_circle_plain"}],)"
                            R"("DifficultyDataList":[{"Template":"OddBadgeMinigame","First30Seconds":{"NumberOfPairs":1,"AllowedSpriteTypes":1,"PlainSprites":true}}]})";
    const std::string text = R"({"List":[)" + Tests::OrderBadgesEntry(R"("BadgesNumber":3,"rangeNumber":{"x":9})") + "," + bad +
                             R"(,{"Id":2,"Kind":"Test","DifficultyDataList":[{"Template":"TestMinigame"}]}]})";
    Engine::Testing::LogCapture logs;
    auto list = std::make_shared<Logic::MinigameDataList>(*Logic::MinigameDataList::Parse(text, nullptr));
    EXPECT_TRUE(logs.Has(Engine::LogType::Error, "mini-game 1 is left out of the draw")) << logs.All();
    // The draw lands on the odd badge first and is drawn again.
    StartBadges(list, {1, 2});
    // The range still counts all three entries: one that is left out keeps its index and is
    // refused when drawn, so the numbers of the others do not shift.
    EXPECT_EQ(draws[0], (std::pair<int, int>{0, 3}));
    EXPECT_EQ(draws[1], (std::pair<int, int>{0, 3}));
    EXPECT_NE(dynamic_cast<Logic::TestMinigame*>(Current()), nullptr);
}

}  // namespace
