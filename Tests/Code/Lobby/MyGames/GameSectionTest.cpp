/*
 * Checks how a section of the my-games page turns its records into cards: how many it shows, when
 * a see-more button follows them and what that button opens. Tests make a section from its
 * template, give it the lengths of the three sections, which set its limit, and only then call
 * Populate. Refresh later replaces the records of a section already filled. Records get numbered
 * ids, so the expected cards can be written as a plain list.
 */
#include "Code/Lobby/MyGames/GameSection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Lobby/MyGames/GameItem.h"
#include "Code/Lobby/MyGames/SeeMoreGamesPopup.h"
#include "Code/UI/Core/PopsManager.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Tests/Code/Lobby/MyGames/MyGamesFixture.h"

using namespace VEDErire;
using Tests::Records;

namespace {

using Section = GameSection::Records;

// One entry of earnings is what makes this record valid; the id is numbered so that cards can be
// told apart.
std::shared_ptr<GameEndData> Valid(int i) {
    auto match = Records::Finished("W", 2, {{1, "EUR"}});
    match->id = "m-" + std::to_string(i);
    return match;
}

// Differs from Valid in its empty earnings, which is enough for the section to pass over it.
std::shared_ptr<GameEndData> Invalid(int i) {
    auto match = Records::Finished("W", 2, {});
    match->id = "bad-" + std::to_string(i);
    return match;
}

class GameSectionTest : public Tests::MyGamesLobbyTest {
protected:
    // The see-more templates are emptied before the section is handed out, so that Populate
    // already runs without them.
    GameSection* Make(bool withSeeMore = true) {
        Engine::GameObject* made =
            Engine::Instantiate(MyGamesTemplates::GameSectionTemplate(), canvas->transform());
        auto* section = made->GetComponent<GameSection>();
        if (!withSeeMore) {
            section->m_seeMoreButtonPrefab = {};
            section->m_seeMorePopupPrefab = {};
        }
        return section;
    }
    // The records the cards of the section show; "more" for the see-more button.
    static std::vector<std::string> Shown(const GameSection* section) {
        std::vector<std::string> shown;
        // The see-more button sits in the same list as the cards, as an item without a record,
        // which is how it is recognised here.
        for (const auto& item : section->GameItemList())
            shown.push_back(item && item->GameEndData() ? item->GameEndData()->id : "more");
        return shown;
    }
    // Takes the last item, where the button goes, so call it only when Shown ends in "more";
    // otherwise it could return a button of an ordinary card.
    static Engine::Button* SeeMoreButton(const GameSection* section) {
        const auto& items = section->GameItemList();
        return items.empty() ? nullptr : items.back()->gameObject()->GetComponentInChildren<Engine::Button>();
    }
    std::size_t CastleEvents() const {
        std::size_t count = 0;
        // Name and properties must both match, so other events sent by the lobby are not counted.
        for (const auto& sent : manager->analytics()->sent())
            if (sent.eventName == "CastleScreen" &&
                sent.properties == VEDErire::AnalyticsProperties{{"SeeMore", "Pressed"}})
                ++count;
        return count;
    }
};

}  // namespace

// Your turn stays at 1 whatever the lengths are. The other two reach 5 when the remaining sections
// are empty and shrink as those fill: in progress falls to 4 with one of your turn, and to 2 once
// something is finished.
TEST(GameSectionLimits, TheLimitBeforeTheSeeMoreButtonFollowsTheOtherSections) {
    const struct {
        GameSectionType type;
        int yourTurn, inProgress, finished;
        int limit;
    } cases[] = {
        {GameSectionType::yourTurn, 0, 0, 0, 1},   {GameSectionType::yourTurn, 3, 4, 5, 1},
        {GameSectionType::inProgress, 0, 3, 1, 2}, {GameSectionType::inProgress, 2, 3, 1, 2},
        {GameSectionType::inProgress, 1, 3, 0, 4}, {GameSectionType::inProgress, 0, 3, 0, 5},
        {GameSectionType::finished, 0, 1, 3, 3},   {GameSectionType::finished, 2, 1, 3, 3},
        {GameSectionType::finished, 2, 0, 3, 4},   {GameSectionType::finished, 0, 0, 3, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << " " << c.yourTurn << "/"
                                          << c.inProgress << "/" << c.finished);
        EXPECT_EQ(GameSection::ItemsToShow(c.type, c.yourTurn, c.inProgress, c.finished), c.limit);
    }
}

TEST_F(GameSectionTest, AYourTurnSectionWithTwoRecordsShowsOneCardAndTheSeeMoreButton) {
    GameSection* section = Make();
    // The lengths come before Populate because the limit is worked out from them; here 1, so the
    // second record goes behind the button.
    section->SetLengthSections(2, 0, 0);
    const Section records = {Valid(1), Valid(2)};
    ASSERT_TRUE(section->Populate("#YOUR_TURN", records, GameSectionType::yourTurn));
    EXPECT_EQ(Shown(section), (std::vector<std::string>{"m-1", "more"}));
    EXPECT_EQ(section->_title->text(), "#YOUR_TURN");
    EXPECT_EQ(section->LimitItemsToSeeMore(), 1);
    EXPECT_EQ(section->GameItemList().back()->gameObject()->GetComponentInChildren<Engine::Text>()->text(),
              "#SEE_MORE");
    // The popup holds the whole section, hidden under the popups' container.
    SeeMoreGamesPopup* popup = section->SeeMorePopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->Items(), records);
    EXPECT_EQ(popup->transform()->parent(), ui->popsManager()->Container()->transform());
    EXPECT_EQ(popup->_title->text(), "#YOUR_TURN");

    SeeMoreButton(section)->onClick.Invoke();
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(CastleEvents(), 1u);
    section->SetActiveSeeMore(false);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    // FastInit brings back the popup that the button had opened and SetActiveSeeMore had hidden.
    section->FastInit();
    EXPECT_TRUE(popup->gameObject()->activeSelf());
}

TEST_F(GameSectionTest, AnInProgressSectionUnderItsLimitShowsEveryCardAndNoButton) {
    GameSection* section = Make();
    section->SetLengthSections(1, 3, 0);
    ASSERT_TRUE(
        section->Populate("#IN_PROGRESS", {Valid(1), Valid(2), Valid(3)}, GameSectionType::inProgress));
    // With one record of your turn and none finished the limit is 4, so three records fit and
    // neither button nor popup is made.
    EXPECT_EQ(section->LimitItemsToSeeMore(), 4);
    EXPECT_EQ(Shown(section), (std::vector<std::string>{"m-1", "m-2", "m-3"}));
    EXPECT_EQ(section->SeeMorePopup(), nullptr);
    // The header, three cards with their spacing, and the closing gap.
    const float card =
        dynamic_cast<Engine::RectTransform*>(section->GetGameItem(0)->transform())->sizeDelta().y;
    const float header = section->m_headerTransform->sizeDelta().y;
    EXPECT_FLOAT_EQ(section->Height(), header + 3 * (card + GameSection::VERTICAL_SPACE) + GameSection::GAP);
    const auto position = [&](int i) {
        return dynamic_cast<Engine::RectTransform*>(section->GetGameItem(i)->transform())
            ->anchoredPosition()
            .y;
    };
    // Cards go downwards, so y is negative, and the first one sits half a step below the header's
    // offset. With a card 100 high the step is 119: the first card is at -59.5 - (header - 38),
    // the second 119 lower.
    EXPECT_FLOAT_EQ(position(0), -(card + 19) / 2 - (header - 38));
    EXPECT_FLOAT_EQ(position(1) - position(0), -(card + 19));
}

TEST_F(GameSectionTest, ASectionOfOnlyInvalidRecordsMakesNoCardAndItsFillFails) {
    GameSection* section = Make();
    section->SetLengthSections(0, 0, 2);
    // Two records are within the limit of 5, so it is their lack of earnings, not the limit, that
    // leaves the section empty and makes the fill return false.
    EXPECT_FALSE(section->Populate("#FINISHED", {Invalid(1), Invalid(2)}, GameSectionType::finished));
    EXPECT_TRUE(section->GameItemList().empty());
}

TEST_F(GameSectionTest, InvalidRecordsCountTowardsTheLimit) {
    GameSection* section = Make();
    section->SetLengthSections(0, 0, 7);
    // Limit 5 over the records: two of the first five are invalid, so three cards come first.
    const Section records = {Invalid(1), Valid(2), Invalid(3), Valid(4), Valid(5), Valid(6), Valid(7)};
    ASSERT_TRUE(section->Populate("#FINISHED", records, GameSectionType::finished));
    EXPECT_EQ(section->LimitItemsToSeeMore(), 5);
    EXPECT_EQ(Shown(section), (std::vector<std::string>{"m-2", "m-4", "m-5", "more"}));
    // A challenge is valid whatever else it lacks; a tournament needs its rewards.
    auto challenge = Records::Challenge({});
    // Even a challenge without players passes, unlike the tournament below without rewards.
    EXPECT_TRUE(GameSection::IsValid(*challenge));
    EXPECT_FALSE(GameSection::IsValid(*Records::Tournament("E", 2, {}, GameSectionType::finished)));
    EXPECT_TRUE(
        GameSection::IsValid(*Records::Tournament("E", 2, {Records::Prize(1)}, GameSectionType::finished)));
}

TEST_F(GameSectionTest, WithoutSeeMoreTemplatesTheFirstFillFailsAndARefillShowsTheFirstCards) {
    GameSection* section = Make(false);
    section->SetLengthSections(3, 0, 0);
    // Three records over a limit of 1 call for the button, and there is no template to make it
    // from, so the fill reports failure.
    EXPECT_FALSE(section->Populate("#YOUR_TURN", {Valid(1), Valid(2), Valid(3)}, GameSectionType::yourTurn));
    // The refill keeps the limit of 1: m-4 gets a card, m-5 is left out and no button item is
    // added.
    section->Refresh({Valid(4), Valid(5)});
    EXPECT_EQ(Shown(section), (std::vector<std::string>{"m-4"}));
    EXPECT_EQ(section->SeeMorePopup(), nullptr);
}

// The popup is made by a first fill that goes over the limit. One record does not, so when the
// refill brings six, a button appears after five cards but has no popup to open, and its tap is
// only recorded.
TEST_F(GameSectionTest, ARefillBeyondTheLimitOfASectionFirstFilledWithoutPopupOnlyTellsTheAnalytics) {
    GameSection* section = Make();
    section->SetLengthSections(0, 0, 1);
    ASSERT_TRUE(section->Populate("#FINISHED", {Valid(1)}, GameSectionType::finished));
    ASSERT_EQ(section->SeeMorePopup(), nullptr);
    section->Refresh({Valid(1), Valid(2), Valid(3), Valid(4), Valid(5), Valid(6)});
    EXPECT_EQ(Shown(section), (std::vector<std::string>{"m-1", "m-2", "m-3", "m-4", "m-5", "more"}));
    // The refill writes the key's text as it stands.
    EXPECT_EQ(section->GameItemList().back()->gameObject()->GetComponentInChildren<Engine::Text>()->text(),
              "#SEE_MORE");
    SeeMoreButton(section)->onClick.Invoke();
    EXPECT_EQ(section->SeeMorePopup(), nullptr);
    EXPECT_EQ(CastleEvents(), 1u);
}

TEST_F(GameSectionTest, DestroyingASectionTakesItsPopupAndCards) {
    GameSection* section = Make();
    section->SetLengthSections(3, 0, 0);
    ASSERT_TRUE(section->Populate("#YOUR_TURN", {Valid(1), Valid(2), Valid(3)}, GameSectionType::yourTurn));
    // Held as Ref and not as plain pointers, since a Ref turns empty once its object is destroyed
    // and can still be asked afterwards. The popup lives under the popups' container and not under
    // the section, so it would stay behind if the section did not take it along.
    Engine::Ref<SeeMoreGamesPopup> popup = section->SeeMorePopup();
    Engine::Ref<GameItem> card = section->GetGameItem(0);
    ASSERT_TRUE(popup);
    Engine::Destroy(section->gameObject());
    run.Step();
    run.Step();
    EXPECT_FALSE(popup);
    EXPECT_FALSE(card);
}
