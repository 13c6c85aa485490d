/*
 * Shows a prize popup for matches with made-up pots and checks which of its parts appear and what
 * they say. Each test builds a match from a list of prize places, opens the popup through the
 * popup manager, hands it the match and then reads the popup's own widgets. Tests that go through
 * several cases force the popup closed and step two frames before opening the next one. Match
 * settings such as blocking or host cups are put on the record before opening, because the popup
 * is filled at that moment. A last test covers the placeholder formatter by itself, without any
 * popup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Lobby/Play/MatchPrizesPopup.h"
#include "Code/Lobby/Play/PrizeInfoPanel.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Code/UI/Widgets/Tooltip.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Lobby/Play/PlayCellFixture.h"

using namespace VEDErire;

namespace {

// A null part counts as not shown, so false covers both a hidden part and an absent one.
bool Shown(const Engine::Component* part) {
    return part && part->gameObject()->activeSelf();
}
bool Shown(const Engine::Text* part) {
    return part && part->gameObject()->activeSelf();
}

// Takes the prizes by value and moves them in, so a braced list at the call is not copied a second
// time. Positions count from 1.
PrizePosition Place(int position, std::vector<PotPrize> prizes) {
    PrizePosition place;
    place.position = position;
    place.prizes = std::move(prizes);
    return place;
}

class MatchPrizesPopupTest : public Tests::PlayCellFixture {
protected:
    void SetUp() override {
        PlayCellFixture::SetUp();
        Tests::UseKeysAsTexts(
            manager->GetLocalizationManager(),
            {"#PLAYERS", "#PLAY_ITEM_ENTRY", "#PRIZE_DISTRIBUTION", "#PLAY", "#CONNECTOR_PREPOSITION",
             "#PERCENTAGE_CUPS_TO_HOST", "#CUPS_DISTRIBUTION_HOST"});
    }

    // The match is converted to a base-class shared_ptr before it goes into std::any, because
    // any_cast succeeds only for the exact stored type; a stored pointer to the derived class
    // would not be found as a PlayBaseMode. The result is null if the popup is of another class.
    MatchPrizesPopup* Open(const std::shared_ptr<Tests::CountingMatch>& mode) {
        pops->OpenPopup(PopupTypes::MATCH_PRIZES, true, true);
        pops->Populate({std::any(std::shared_ptr<PlayBaseMode>(mode))});
        return dynamic_cast<MatchPrizesPopup*>(pops->GetPopup(PopupTypes::MATCH_PRIZES));
    }
    std::shared_ptr<Tests::CountingMatch> WithPlaces(std::vector<PrizePosition> places,
                                                     const char* fee = "EUR") {
        auto data = MatchData(5, fee);
        data->pot.allPrizesByPosition = std::move(places);
        // Counted from the pot, since places has already been moved from. Six places make a match
        // for six.
        data->multiplayer = static_cast<int32_t>(data->pot.allPrizesByPosition.size());
        return Match(data);
    }
};

TEST_F(MatchPrizesPopupTest, PanelsFollowTheNumberOfPositions) {
    struct Case {
        int positions;
        bool second, third, other, reversed, range;
    };
    // Two places show two panels in reversed order. Four add the third panel and the shared one
    // for the rest, which then stands for position 4 alone. With six, the shared panel covers 4 to
    // 6, so the connector and the closing number appear. The prize is 100 / p, so position 4 has
    // 25, position 5 has 20 and position 6 about 16.7; finding "25" tells that position 4 supplied
    // the text.
    for (const Case& c : {Case{2, true, false, false, true, false}, Case{4, true, true, true, false, false},
                          Case{6, true, true, true, false, true}}) {
        SCOPED_TRACE(c.positions);
        std::vector<PrizePosition> places;
        for (int p = 1; p <= c.positions; ++p)
            places.push_back(Place(p, {PotPrize(AmountType(100.f / p, "EUR"), 0)}));
        MatchPrizesPopup* popup = Open(WithPlaces(places));
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(Shown(popup->_firstPrizeInfoPanel.Get()));
        EXPECT_EQ(Shown(popup->_secondPrizeInfoPanel.Get()), c.second);
        EXPECT_EQ(Shown(popup->_thirdPrizeInfoPanel.Get()), c.third);
        EXPECT_EQ(Shown(popup->_otherPrizeInfoPanel.Get()), c.other);
        EXPECT_EQ(popup->_positionsHorizontalLayout->reverseArrangement(), c.reversed);
        OtherPrizeInfoPanel* other = popup->_otherPrizeInfoPanel.Get();
        EXPECT_EQ(other->ConnectorText()->gameObject()->activeSelf(), c.range);
        if (c.positions >= 4) {
            // Every further position reads as position 4's first prize.
            EXPECT_NE(other->PrizeText()->text().find("25"), std::string::npos) << other->PrizeText()->text();
        }
        if (c.range) {
            EXPECT_EQ(other->_secondPositionText->text(), "6");
        }
        pops->ForceClose(false);
        run.Steps(2);
    }
}

TEST_F(MatchPrizesPopupTest, CupsWithoutMoneyShowOnlyTheCupPrizeInItsCupType) {
    for (const char* currency : {"EUR", "GG"}) {
        SCOPED_TRACE(currency);
        // First place: no money and two cups. Second place: two amounts in different currencies
        // and no cups.
        MatchPrizesPopup* popup = Open(
            WithPlaces({Place(1, {PotPrize(AmountType(0, currency), 2)}),
                        Place(2, {PotPrize(AmountType(3, currency), 0), PotPrize(AmountType(1, "ST"), 0)})},
                       currency));
        ASSERT_NE(popup, nullptr);
        PrizeInfoPanel* first = popup->_firstPrizeInfoPanel.Get();
        EXPECT_FALSE(Shown(first->FirstPrizeText()));
        EXPECT_TRUE(Shown(first->cupPrizeText()));
        // With no money text before the cups there is nothing to separate them from.
        EXPECT_FALSE(Shown(first->_separatorCupText.Get()));
        EXPECT_NE(first->cupPrizeText()->text().find('2'), std::string::npos);
        const PrizePosition place = Place(1, {PotPrize(AmountType(0, currency), 2)});
        // Checks the rule on an equal record, not on the popup: GG gives the fake cup and EUR the
        // real one. The currency is wrapped in std::string because comparing two char pointers
        // would compare addresses.
        EXPECT_EQ(place.CupType(), std::string(currency) == "GG" ? "FAKE_CUP" : "REAL_CUP");
        // The second place: money, a second prize after a separator, no cups.
        PrizeInfoPanel* second = popup->_secondPrizeInfoPanel.Get();
        EXPECT_TRUE(Shown(second->FirstPrizeText()));
        EXPECT_FALSE(Shown(second->cupPrizeText()));
        EXPECT_TRUE(Shown(second->SecondPrizeText()));
        EXPECT_TRUE(Shown(second->_separatorSecondText.Get()));
        pops->ForceClose(false);
        run.Steps(2);
    }
}

TEST_F(MatchPrizesPopupTest, PrizeTextsAreTallerInThePlatformCurrency) {
    MatchPrizesPopup* popup = Open(WithPlaces({Place(1, {PotPrize(AmountType(10, "USD"), 0)})}, "USD"));
    ASSERT_NE(popup, nullptr);
    // The size is read from the text's LayoutElement, which must be present on the same object.
    auto height = [](Engine::Text* text) {
        return text->gameObject()->GetComponent<Engine::LayoutElement>()->preferredHeight();
    };
    EXPECT_FLOAT_EQ(height(popup->_firstPrizeInfoPanel->FirstPrizeText()),
                    MatchPrizesPopup::MONEY_PRIZE_TEXT_SIZE);
    pops->ForceClose(false);
    run.Steps(2);
    // The amount stays at 10, so the currency alone accounts for the other height. The popup is
    // fetched again instead of reusing the pointer from before the close.
    popup = Open(WithPlaces({Place(1, {PotPrize(AmountType(10, "GG"), 0)})}, "GG"));
    EXPECT_FLOAT_EQ(height(popup->_firstPrizeInfoPanel->FirstPrizeText()),
                    MatchPrizesPopup::NORMAL_PRIZE_TEXT_SIZE);
}

TEST_F(MatchPrizesPopupTest, ABlockedCellGetsAGreyButtonAndATournamentsButtonDoesNothing) {
    auto blocked = WithPlaces({Place(1, {PotPrize(AmountType(10, "EUR"), 0)})});
    // Must be set before Open, which fills the popup from the record.
    blocked->playBaseModeData->unblockConditions.blocked = true;
    MatchPrizesPopup* popup = Open(blocked);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->_playButton->interactable());
    EXPECT_FALSE(popup->_playButtonAnimation->activeSelf());
    pops->ForceClose(false);
    run.Steps(2);

    // A match's action from an earlier showing never reaches a cell that hands none.
    auto match = WithPlaces({Place(1, {PotPrize(AmountType(10, "EUR"), 0)})});
    popup = Open(match);
    // The lambda holds its own shared_ptr to the match, so the match lives as long as the action
    // does.
    popup->SetPlayAction([match] { match->Play(); });
    // Opened again with no close in between and with no action set, so the action given for the
    // earlier match has to be dropped by this showing itself.
    popup = Open(WithPlaces({Place(1, {PotPrize(AmountType(10, "EUR"), 0)})}));
    EXPECT_TRUE(popup->_playButton->interactable());
    EXPECT_TRUE(popup->_playButtonAnimation->activeSelf());
    popup->_playButton->onClick.Invoke();
    EXPECT_EQ(match->plays, 0);
    EXPECT_EQ(pops->Current(), nullptr) << "the button still closes the popups";
}

TEST_F(MatchPrizesPopupTest, TheHostLineShowsOnlyWhenTheChosenScenarioHasBothParts) {
    struct Case {
        const char* name;
        CupsDistribution scenarios;
        bool shown;
    };
    // In each part the first pair is the host's and the second is the rest. A pair counts as
    // present when one of its numbers is not zero, as {2, 0} shows.
    CupsDistribution full;
    full.fake = {{3, 1}, {2, 0}};
    full.real = {{9, 9}, {9, 9}};
    CupsDistribution realOnlyHost;  // the fake part lacks its host: the real one is read
    realOnlyHost.fake = {{0, 0}, {2, 0}};
    realOnlyHost.real = {{5, 4}, {1, 1}};
    CupsDistribution halfChosen;  // the fake host is there, its rest only in the real part
    halfChosen.fake = {{3, 1}, {0, 0}};
    halfChosen.real = {{5, 4}, {1, 1}};
    // The host pair decides the scenario: fake if present, otherwise real. "half" picks fake
    // because of {3, 1}, finds its rest at {0, 0} and stays hidden; it does not fall back to the
    // real part, although that one is complete.
    for (const Case& c : {Case{"fake", full, true}, Case{"real", realOnlyHost, true},
                          Case{"half", halfChosen, false}, Case{"none", CupsDistribution{}, false}}) {
        SCOPED_TRACE(c.name);
        auto mode = WithPlaces({Place(1, {PotPrize(AmountType(10, "EUR"), 0)})});
        mode->playBaseModeData->hostCupsScenarios = c.scenarios;
        mode->playBaseModeData->hostCupsPercentage = 20;
        MatchPrizesPopup* popup = Open(mode);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->_extraCupsObject->activeSelf(), c.shown);
        EXPECT_EQ(popup->_infoButton->gameObject()->activeSelf(), c.shown);
        if (c.shown) {
            // Clicked only in the shown cases, as the button's object is inactive in the others.
            popup->_infoButton->onClick.Invoke();
            EXPECT_TRUE(popup->_tooltip->gameObject()->activeSelf());
        }
        pops->ForceClose(false);
        run.Steps(2);
    }
}

TEST(StringUtilitiesFormat, FillsNumberedPlaceholdersOnce) {
    EXPECT_EQ(StringUtilities::FormatPlaceholders("Host: {0} on a win, {1} on a loss; {0}!", {"3", "1"}),
              "Host: 3 on a win, 1 on a loss; 3!");
    // Inserted text is not scanned again: {0} becomes "{1}" and stays so instead of turning into
    // "x". {2} has no argument and is left as written.
    EXPECT_EQ(StringUtilities::FormatPlaceholders("{0} and {2}", {"{1}", "x"}), "{1} and {2}");
    // An unclosed brace, a name that is not a number and empty braces all come through unchanged.
    EXPECT_EQ(StringUtilities::FormatPlaceholders("{", {"a"}), "{");
    EXPECT_EQ(StringUtilities::FormatPlaceholders("{x} {}", {"a"}), "{x} {}");
}

}  // namespace
