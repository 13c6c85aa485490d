/*
 * Checks how a ranking row turns league, tournament and match records into texts, colours, sprites
 * and visible parts, and how it answers taps. SetUp enters a lobby, names the signed-in player
 * "me" and gives the row colours and named sprites, so that an expectation on a name or colour
 * tells which choice the row made. Tests often call Populate several times on one row, so a later
 * record must also undo what an earlier one left. Expected numbers and emojis mostly come from the
 * same helpers as in the app, which leaves the choice of form under test and not its exact
 * spelling.
 */
#include "Code/Lobby/Ranking/RankingScrollItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Lobby/League/LayoutLeague.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Code/UI/Localization/TextsLocalization.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"

using namespace VEDErire;

namespace {

// GREEN and DEFAULT each fill both a name and a circle field in Colors(), so a match on them
// doesn't tell which of the two fields was read.
const Engine::Color FIRST{1, 0, 0, 1}, SECOND{0.7f, 0.7f, 0.7f, 1}, THIRD{0.8f, 0.5f, 0.2f, 1};
const Engine::Color DEFAULT{0.2f, 0.2f, 0.2f, 1}, GREEN{0, 1, 0, 1}, WAITING{0, 0, 1, 1};

// Each key reads as the key followed by " text", so that upper-cased lookups show.
void UseTexts(LocalizationManager* localization, std::initializer_list<const char*> keys) {
    auto table = std::make_shared<TextsLocalization>();
    std::vector<std::vector<std::string>> rows;
    for (const char* key : keys) {
        const std::string text = std::string(key) + " text";
        // The three language columns get the same text, so the result doesn't depend on the
        // language in use.
        rows.push_back({key, text, text, text});
    }
    table->ImportFromTSV({"KEY", "es", "en", "fr"}, rows);
    // The whole table is replaced, so only the keys passed in can be looked up afterwards.
    localization->Localization = table;
}

// Gradients and strokes are plain names here. The tests compare them with colorGradientPreset()
// and material(), so each name must stay different from the others.
std::shared_ptr<CellColorSetup> Colors() {
    auto colors = std::make_shared<CellColorSetup>();
    colors->FirstName = FIRST;
    colors->SecondName = SECOND;
    colors->ThirdName = THIRD;
    colors->DefaultName = DEFAULT;
    colors->GreenName = GREEN;
    colors->GreenCircle = GREEN;
    colors->DefaultCircle = DEFAULT;
    colors->WaitingName = WAITING;
    colors->BlueGradient = "blue";
    colors->GreenGradient = "green";
    colors->PinkGradient = "pink";
    colors->StrokeBlue = "strokeBlue";
    colors->StrokeGreen = "strokeGreen";
    colors->StrokePink = "strokePink";
    colors->SecondNameStroke = "strokeSecond";
    return colors;
}

// The bands are told apart by sprite name alone, as all have the same size.
std::shared_ptr<LeagueBandSetup> Bands() {
    auto bands = std::make_shared<LeagueBandSetup>();
    bands->_firstLeft = Engine::Sprite::Create("firstLeft", {4, 4});
    bands->_secondLeft = Engine::Sprite::Create("secondLeft", {4, 4});
    bands->_thirdLeft = Engine::Sprite::Create("thirdLeft", {4, 4});
    bands->_defaultLeft = Engine::Sprite::Create("defaultLeft", {4, 4});
    bands->_playerLeft = Engine::Sprite::Create("playerLeft", {4, 4});
    bands->_playertRight = Engine::Sprite::Create("playerRight", {4, 4});
    return bands;
}

// Award, currency and prizes stay at their defaults, and tests that need them set them afterwards.
// A row becomes the player's own by passing "me", the nickname SetUp gives the signed-in player.
RankingItem League(int rank, const std::string& nickname, int crowns = 10) {
    RankingItem item;
    item.id = "id-" + nickname;
    item.rank = rank;
    item.nickname = nickname;
    item.crowns = crowns;
    return item;
}

class RankingScrollItemTest : public Tests::LobbyTestBase {
protected:
    void SetUp() override {
        LobbyTestBase::SetUp();
        Tests::LobbyScreens screens;
        // The tap test moves between these two views: it starts on MATCH_RESULT and expects
        // PROFILE.
        screens.views = {ViewTypes::PROFILE, ViewTypes::MATCH_RESULT};
        Enter(screens);
        UseTexts(manager->GetLocalizationManager(),
                 {"#POP_GAME_RESULT_NOW_PLAYING", "#PENDING_PLAY", "#POP_VERSUS_RANDOM_HEADER"});
        Data()->GetPlayerData().nickname = "me";
        // This value is shared beyond a single row and one test switches it to FAKE, so it is set
        // again before each test.
        LayoutLeague::m_scrollType = RankingData::Type::REAL;
        row =
            Engine::Instantiate(RankingScrollItem::PlaceholderTemplate())->GetComponent<RankingScrollItem>();
        // Colours and bands must be in place before the first Populate, whose results are compared
        // with them.
        row->_setupColors = Colors();
        row->_leagueSetUp = Bands();
        // Only the sprites of second place are given here. The match test, which needs first
        // place, adds its own medal and ring.
        row->secondBackGround = Engine::Sprite::Create("secondBg", {4, 4});
        row->_secondMedal = Engine::Sprite::Create("secondMedal", {4, 4});
    }

    std::string Text(const Engine::Ref<Engine::Text>& label) const { return label->text(); }
    static bool Active(const Engine::Component* c) { return c->gameObject()->activeSelf(); }

    RankingScrollItem* row = nullptr;
};

// The two position labels treat rank 0 differently: one shows a dash, the other the number itself.
// Filling the same row with rank 7 then has to replace the dash, and the medal stays hidden
// outside the top three.
TEST_F(RankingScrollItemTest, RankZeroShowsADash) {
    row->Populate(League(0, "someone"));
    EXPECT_EQ(Text(row->m_rankingPos), "-");
    EXPECT_EQ(Text(row->m_rankingResultsViewPos), "0");
    row->Populate(League(7, "someone"));
    EXPECT_EQ(Text(row->m_rankingPos), "7");
    EXPECT_TRUE(Active(row->m_rankingPos.Get()));
    EXPECT_FALSE(Active(row->_medal.Get()));
}

// For the player's own league row the podium look wins over the green one: rank 2 takes SECOND,
// rank 5 takes GREEN. The order of the calls matters, as rank 5 must also take away the medal that
// rank 2 showed.
TEST_F(RankingScrollItemTest, OwnRowIsMedalledInTheTopThreeAndGreenBelow) {
    row->Populate(League(2, "me"));
    EXPECT_EQ(row->m_playerNickname->color(), SECOND);
    EXPECT_EQ(row->m_playerNickname->material(), "strokeSecond");
    EXPECT_TRUE(Active(row->_medal.Get()));
    EXPECT_EQ(row->_medal->sprite()->name, "secondMedal");
    EXPECT_EQ(row->m_background->sprite()->name, "secondBg");
    EXPECT_EQ(row->_leftBackground->sprite()->name, "secondLeft");

    row->Populate(League(5, "me"));
    EXPECT_EQ(row->m_playerNickname->color(), GREEN);
    EXPECT_EQ(row->m_outline->color(), GREEN);
    EXPECT_FALSE(Active(row->_medal.Get()));
    EXPECT_EQ(row->_leftBackground->sprite()->name, "playerLeft");
    EXPECT_EQ(row->_rightBackground->sprite()->name, "playerRight");

    // Someone else at rank 5 keeps the default look and band.
    row->Populate(League(5, "other"));
    EXPECT_EQ(row->m_playerNickname->color(), DEFAULT);
    EXPECT_EQ(row->_leftBackground->sprite()->name, "defaultLeft");
}

TEST_F(RankingScrollItemTest, ScoresAboveAMillionTakeTheirShortForm) {
    const std::string cup =
        AppTextStyles::GetEmoji("realCups_outline", RankingScrollItem::SIZE_CUPS, false) + " ";
    row->Populate(League(4, "x", 999999));
    EXPECT_EQ(Text(row->m_crowns), cup + Converters::NumberLocalized(999999, "n0"));
    row->Populate(League(4, "x", 1000000));
    EXPECT_EQ(Text(row->m_crowns), cup + Converters::ConvertToKMB(1000000, true));
    // Guards the check before it: if both forms read the same, that check would pass whichever one
    // the row chose.
    EXPECT_NE(Converters::ConvertToKMB(1000000, true), Converters::NumberLocalized(1000000, "n0"));

    // The practice league shows its own cup; without K/M/B the long number stays.
    LayoutLeague::m_scrollType = RankingData::Type::FAKE;
    // Cup and number form are separate choices: FAKE changes the emoji, while this switch alone
    // keeps 1000000 in its long form.
    row->_setKMBvalue = false;
    row->Populate(League(4, "x", 1000000));
    EXPECT_EQ(Text(row->m_crowns),
              AppTextStyles::GetEmoji("ggCups_outline", RankingScrollItem::SIZE_CUPS, false) + " " +
                  Converters::NumberLocalized(1000000, "n0"));
}

TEST_F(RankingScrollItemTest, PrizeTextsOfTenCharactersOrMoreAreShortened) {
    // All four amounts are exact in a float, so no rounding error can change the length of the
    // text. With 99 the plain form stays, and 123456.5 is already long enough for the short one.
    for (float amount : {12345.5f, 123456.5f, 99.f, 1234567.f}) {
        const std::string plain = Converters::NumberLocalizedAutodecimals(amount);
        const std::string expected =
            plain.size() < 10 ? plain : Converters::ConvertToKMBTransaction(amount, true);
        RankingItem item = League(9, "x");
        item.award = amount;
        item.currency = "GG";
        row->Populate(item);
        EXPECT_EQ(Text(row->m_awarded), StringUtilities::GetGGEmoji() + expected) << amount;
        EXPECT_EQ(row->m_awarded->colorGradientPreset(), "blue");
    }
    // The threshold itself: 10 characters shorten, 9 do not.
    EXPECT_EQ(Converters::NumberLocalizedAutodecimals(123456.5f).size(), 10u);
    // AmountText is also called directly, which pins the rule apart from the emoji that Populate
    // puts in front.
    EXPECT_EQ(RankingScrollItem::AmountText(123456.5f), Converters::ConvertToKMBTransaction(123456.5f, true));
    EXPECT_EQ(RankingScrollItem::AmountText(12345.5f), Converters::NumberLocalizedAutodecimals(12345.5f));
}

// A league record with an award and no prize list writes to m_awarded and leaves _prizeSingle
// hidden. EUR takes the money form, with the dollar sign and the green stroke, while ST takes
// stars and pink.
TEST_F(RankingScrollItemTest, OlderFormPrizeByCurrency) {
    RankingItem item = League(9, "x");
    item.award = 5;
    item.currency = "ST";
    row->Populate(item);
    EXPECT_EQ(Text(row->m_awarded), StringUtilities::GetStarsEmoji() + "5");
    EXPECT_EQ(row->m_awarded->material(), "strokePink");
    item.currency = "EUR";
    row->Populate(item);
    EXPECT_EQ(Text(row->m_awarded), "$5");
    EXPECT_EQ(row->m_awarded->material(), "strokeGreen");
    EXPECT_FALSE(Active(row->_prizeSingle.Get()));
}

TEST_F(RankingScrollItemTest, NewerPrizeOfAmountZeroWithACurrencyStillCounts) {
    RankingItem item = League(9, "x");
    item.award = 50;
    // The award of 50 is still set, so this also shows that a filled prize list goes before the
    // older field.
    item.prizes = {AmountType(0, "USD")};
    row->Populate(item);
    EXPECT_TRUE(Active(row->_prizeSingle.Get()));
    EXPECT_FALSE(row->_prizeMultiple->activeSelf());
    const std::string prize = Text(row->_prizeSingle);
    // Only the last two characters are compared, which leaves the currency symbol open. A text
    // shorter than two characters would make substr throw instead of failing the expectation.
    EXPECT_EQ(prize.substr(prize.size() - 2), " 0") << prize;
    EXPECT_EQ(row->_prizeSingle->color(), row->RealColorAmount);

    // Two prizes: money and practice money apart.
    item.prizes = {AmountType(20, "USD"), AmountType(300, "GG")};
    row->Populate(item);
    EXPECT_TRUE(row->_prizeMultiple->activeSelf());
    EXPECT_FALSE(Active(row->_prizeSingle.Get()));
    // In the newer form a space parts emoji and amount, unlike the older award and the tournament
    // prizes.
    EXPECT_EQ(Text(row->_prizeMultipleGG), StringUtilities::GetGGEmoji() + " 300");

    // A practice prize alone is written in the practice colour.
    row->FakeColorAmount = WAITING;
    item.prizes = {AmountType(40, "GG")};
    row->Populate(item);
    EXPECT_EQ(Text(row->_prizeSingle), StringUtilities::GetGGEmoji() + " 40");
    // The colour follows the currency of the single prize: USD took RealColorAmount above, GG
    // takes FakeColorAmount, which was just set to WAITING.
    EXPECT_EQ(row->_prizeSingle->color(), WAITING);
}

// The whole type code decides, not its first letter: "st" gives stars while "S" shows the special
// reward. A type such as "X" shows neither. One row serves all cases, so "X" must also hide the
// special reward that "S" turned on.
TEST_F(RankingScrollItemTest, TournamentPrizeTypes) {
    struct Case {
        const char* type;
        std::string prize;  // empty: the prize text is hidden
        // Compared only when a prize text is expected, so it stays empty for the hidden cases.
        const char* stroke;
        bool special;
    };
    const std::vector<Case> cases = {
        {"F", StringUtilities::GetGGEmoji() + "30", "strokeBlue", false},
        {"st", StringUtilities::GetStarsEmoji() + "30", "strokePink", false},
        {"R", "$30", "strokeGreen", false},
        {"b", "$30 Bonus", "strokeGreen", false},
        {"S", "", "", true},
        {"X", "", "", false},
    };
    for (const Case& c : cases) {
        TournamentResultItem item;
        item.ranking_position = 4;
        item.username = "x";
        item.score = "100";
        item.reward = "30";
        item.rewardType = c.type;
        row->Populate(item);
        EXPECT_EQ(Active(row->_prizeSingle.Get()), !c.prize.empty()) << c.type;
        if (!c.prize.empty()) {
            EXPECT_EQ(Text(row->_prizeSingle), c.prize) << c.type;
            EXPECT_EQ(row->_prizeSingle->material(), c.stroke) << c.type;
        }
        EXPECT_EQ(row->_specialRewardItem.root->activeSelf(), c.special) << c.type;
        EXPECT_FALSE(Active(row->m_awarded.Get()));
    }
}

// A tournament score arrives as text and is kept twice: "12.5" becomes 12 in the record's
// whole-number crowns, while the label still shows the decimals. Text that is no number counts as
// 0 and logs a warning.
TEST_F(RankingScrollItemTest, DecimalTournamentScoresKeepTheirWholePart) {
    TournamentResultItem item;
    item.ranking_position = 6;
    item.username = "x";
    item.rewardType = "R";
    item.score = "12.5";
    row->Populate(item);
    EXPECT_EQ(row->itemData().crowns, 12);
    EXPECT_EQ(Text(row->m_crowns), Converters::NumberLocalizedAutodecimals(12.5));

    item.score = "7";
    row->Populate(item);
    EXPECT_EQ(row->itemData().crowns, 7);

    item.score = "twelve";
    row->Populate(item);
    EXPECT_EQ(row->itemData().crowns, 0);
    EXPECT_TRUE(run.Logged(Engine::LogType::Warning, "the score 'twelve' is not a number"));
}

// The whole text must be a number: "12.5x" gives 0, not 12.5, and a decimal comma isn't accepted.
// "nan" gives 0 too, which matters because turning a NaN into an int is undefined. The other
// values are exact in binary, so EXPECT_EQ is enough.
TEST_F(RankingScrollItemTest, ReadScoreTable) {
    struct Case {
        const char* text;
        double value;
    };
    for (const Case& c : std::vector<Case>{{"12.5", 12.5},
                                           {"-3.25", -3.25},
                                           {"0", 0},
                                           {"", 0},
                                           {"1e3", 1000},
                                           {"5,5", 0},
                                           {"nan", 0},
                                           {"12.5x", 0}})
        EXPECT_EQ(RankingScrollItem::ReadScore(c.text), c.value) << c.text;
}

// A null player stands for a place not yet taken. Populate then returns without writing the
// ranking part, which the untouched nickname "before" makes visible.
TEST_F(RankingScrollItemTest, WaitingRowShowsOnlyTheWaitingText) {
    MatchEndData match;
    row->m_playerNickname->SetText("before");
    row->Populate(nullptr, 2, match);
    EXPECT_TRUE(row->_waitingObject->activeSelf());
    EXPECT_FALSE(row->_rankingObject->activeSelf());
    EXPECT_EQ(Text(row->_waitingText), "#POP_VERSUS_RANDOM_HEADER text...");
    EXPECT_EQ(row->_waitingText->color(), WAITING);
    EXPECT_EQ(Text(row->m_playerNickname), "before");
}

TEST_F(RankingScrollItemTest, MatchRowsPlayingPendingAndFinished) {
    MatchEndData match;
    match.status = "T";
    Player rival;
    rival.nickname = "rival";
    // The fraction is cut off, not rounded: 41.9 is stored as 41.
    rival.score = 41.9f;
    rival.result = "P";
    row->Populate(&rival, 2, match);
    EXPECT_EQ(Text(row->m_crowns), "#POP_GAME_RESULT_NOW_PLAYING text");
    EXPECT_EQ(row->itemData().crowns, 41);
    EXPECT_FALSE(Active(row->m_rankingPos.Get()));

    rival.result = "";
    // Cleared by hand, so that the playing state of the case before can't decide this one.
    row->_isPlayingNow = false;
    match.chl = true;
    row->Populate(&rival, 2, match);
    // The word TEXT in capitals shows that the looked-up text itself is upper-cased, as the key is
    // in capitals already.
    EXPECT_EQ(Text(row->m_crowns), "#PENDING_PLAY TEXT");

    Player me;
    me.nickname = "me";
    me.score = 100;
    me.result = "W";
    match.chl = false;
    match.status = "E";
    row->_firstMedal = Engine::Sprite::Create("firstMedal", {4, 4});
    row->_firstRing = Engine::Sprite::Create("firstRing", {4, 4});
    row->Populate(&me, 1, match);
    EXPECT_TRUE(row->yourselfBackGround->activeSelf());
    // In a match the player's own name is green even in first place, unlike the league row, where
    // the podium colour wins.
    EXPECT_EQ(row->m_playerNickname->color(), GREEN);
    EXPECT_EQ(Text(row->m_crowns), "100");
    EXPECT_EQ(row->m_rankIcon->sprite()->name, "firstMedal");
    EXPECT_EQ(row->_ring->sprite()->name, "firstRing");
    // The medal stands for the rank in first place, so the number is hidden.
    EXPECT_FALSE(Active(row->m_rankingPos.Get()));

    // A finished match below the podium shows the rank as text in the default circle.
    row->Populate(&rival, 5, match);
    EXPECT_TRUE(Active(row->m_rankingPos.Get()));
    EXPECT_EQ(row->m_rankIcon->color(), DEFAULT);
    // Below the podium the ring is made invisible through its alpha, so an expectation on its
    // active flag would not show this.
    EXPECT_EQ(row->_ring->color().a, 0.f);
}

// The tap is refused while the tutorial step is anything like "Step2" and works once it is
// TUTORIAL_DONE. The first half also checks that a refused tap leaves ComeMatchResultView unset.
TEST_F(RankingScrollItemTest, TapOpensTheProfileOnlyAfterTheOnboarding) {
    ViewsManager* views = ui->viewManager();
    views->OpenView(ViewTypes::MATCH_RESULT, true, false);
    row->Populate(League(3, "other"));

    Data()->GetLocalData()->SetTutorialStep("Step2", false);
    row->GetButton()->onClick.Invoke();
    EXPECT_EQ(views->CurrentType(), ViewTypes::MATCH_RESULT);
    EXPECT_FALSE(Data()->ComeMatchResultView);

    Data()->GetLocalData()->SetTutorialStep(DataManager::TUTORIAL_DONE, false);
    row->GetButton()->onClick.Invoke();
    EXPECT_EQ(views->CurrentType(), ViewTypes::PROFILE);
    EXPECT_TRUE(Data()->ComeMatchResultView);
    EXPECT_FALSE(Data()->ComeTournamentResultView);

    // A disabled row no longer answers taps.
    row->gameObject()->SetActive(false);
    // The earlier tap left PROFILE open, so MATCH_RESULT is opened again; otherwise a tap that
    // still worked would change nothing to see.
    views->OpenView(ViewTypes::MATCH_RESULT, true, false);
    row->GetButton()->onClick.Invoke();
    EXPECT_EQ(views->CurrentType(), ViewTypes::MATCH_RESULT);
}

// The pinned row takes a pointer: a standing fills it like other tournament rows, and null hides
// the whole row and logs an error.
TEST_F(RankingScrollItemTest, OwnPinnedTournamentRowAndAMissingOne) {
    TournamentResultItem item;
    item.ranking_position = 12;
    item.username = "me";
    item.score = "33.5";
    item.reward = "2";
    item.rewardType = "F";
    row->ShowPlayerRakingEvents(&item);
    EXPECT_EQ(Text(row->m_rankingPos), "12");
    EXPECT_EQ(Text(row->m_crowns), "33.5");
    EXPECT_EQ(Text(row->_prizeSingle), StringUtilities::GetGGEmoji() + "2");
    run.RunFor(1.1);
    auto* group = row->gameObject()->GetComponent<Engine::CanvasGroup>();
    // ASSERT stops the test here, as the next line reads through the pointer.
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha(), 1.f);

    row->ShowPlayerRakingEvents(nullptr);
    EXPECT_FALSE(row->gameObject()->activeSelf());
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "no standing of the player"));
}

TEST_F(RankingScrollItemTest, AvatarFadesInOverHalfASecond) {
    row->SetSprite(Engine::Sprite::Create("face", {8, 8}));
    EXPECT_EQ(row->m_playerAvatar->sprite()->name, "face");
    EXPECT_FLOAT_EQ(row->m_playerAvatar->color().a, 0.f);
    run.RunFor(0.25);
    EXPECT_GT(row->m_playerAvatar->color().a, 0.3f);
    // A quarter of a second is about halfway through the fade, so alpha should be near 0.5. The
    // wide bounds leave room for the length of a frame.
    EXPECT_LT(row->m_playerAvatar->color().a, 0.7f);
    // Adds up to 0.65 seconds, past the end of the fade, so alpha must have stopped at exactly 1.
    run.RunFor(0.4);
    EXPECT_FLOAT_EQ(row->m_playerAvatar->color().a, 1.f);
}

TEST_F(RankingScrollItemTest, UpdateDataTakesBothRecordsAndIgnoresOthers) {
    row->UpdateData(std::any(League(8, "eight")));
    EXPECT_EQ(Text(row->m_playerNickname), "eight");
    TournamentResultItem item;
    item.username = "nine";
    item.ranking_position = 9;
    item.score = "1";
    row->UpdateData(std::any(item));
    EXPECT_EQ(Text(row->m_playerNickname), "nine");
    // Neither an int nor an empty std::any holds a known record. The row must keep its last
    // content and not throw, as a by-value any_cast to the wrong type would.
    row->UpdateData(std::any(42));
    row->UpdateData(std::any());
    EXPECT_EQ(Text(row->m_playerNickname), "nine");
}

}  // namespace
