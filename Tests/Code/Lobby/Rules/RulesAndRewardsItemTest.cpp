/*
 * Checks how a reward row turns a reward and a position into a medal or number, an amount, a
 * picture and a caption. The fixture builds the row by hand and loads a small text table;
 * FakeRewards stands in for the tournament's rewards. The tests call SetConfig with a reward index
 * first and SetPosition after it, because the position supplies a caption just where the reward
 * left none. A last test covers the list's header and the rules text.
 */
#include "Code/Lobby/Rules/RulesAndRewardsItem.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Code/Lobby/Rules/RulesItem.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/TextsLocalization.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/InfoText.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"

using namespace VEDErire;

namespace {

// The rewards of a tournament, by index.
class FakeRewards : public RulesRewardSource {
public:
    struct Entry {
        std::string type, name;
        float amount = 0;
        std::string imgUrl;
    };
    std::vector<Entry> entries;

    // The cast and at() together make a bad index throw: -1 becomes a huge unsigned number and is
    // refused like one past the end.
    std::string GetRewardType(int i) const override { return entries.at(static_cast<std::size_t>(i)).type; }
    std::string GetRewardName(int i) const override { return entries.at(static_cast<std::size_t>(i)).name; }
    Reward GetReward(int i) const override {
        // Just the picture address is filled in; type, name and amount reach the row through the
        // other getters.
        Reward reward;
        reward.imgUrl = entries.at(static_cast<std::size_t>(i)).imgUrl;
        return reward;
    }
    float GetAmount(int i) const override { return entries.at(static_cast<std::size_t>(i)).amount; }
};

class RulesAndRewardsItemTest : public Tests::LobbyTestBase {
protected:
    void SetUp() override {
        LobbyTestBase::SetUp();
        Enter({});
        auto table = std::make_shared<TextsLocalization>();
        std::vector<std::vector<std::string>> rows;
        for (const char* key : {"#AWARDED_POSITION", "#WINNER", "#FINALIST", "#RULES_AND_REWARDS_THIRD_ORD",
                                "#RULES_AND_REWARDS_ORD", "#RULES_AND_REWARD_HEADER_ITEM"}) {
            // "#WINNER" becomes "WINNER text". The tests expect "WINNER TEXT", so the lower-case
            // ending also proves that the row puts its captions in capitals.
            const std::string text = std::string(key).substr(1) + " text";
            // One key and the same text for es, en and fr, so the expected captions hold whichever
            // language is active.
            rows.push_back({key, text, text, text});
        }
        table->ImportFromTSV({"KEY", "es", "en", "fr"}, rows);
        manager->GetLocalizationManager()->Localization = table;

        using namespace WidgetBuild;
        Engine::GameObject* go = Element("Reward", nullptr, {400, 80});
        item = go->AddComponent<RulesAndRewardsItem>();
        // The row's parts are normally bound from outside, so each one is assigned here before a
        // test calls SetConfig or SetPosition.
        item->_positionImage = Picture("Medal", go->transform(), {40, 40});
        item->_positionText = Label("Position", go->transform(), {40, 40});
        item->_amountText = Label("Amount", go->transform(), {100, 40});
        item->_rewardText = Label("Caption", go->transform(), {100, 40});
        Engine::GameObject* special = Element("Special", go->transform(), {60, 60});
        item->_specialRewardItem = special;
        item->_specialRewardPicture = Picture("Picture", special->transform(), {60, 60});
        // The order matters: position 1 takes index 0, gold, and position 3 takes index 2, bronze.
        item->_positionMedals = {Engine::Sprite::Create("gold", {4, 4}),
                                 Engine::Sprite::Create("silver", {4, 4}),
                                 Engine::Sprite::Create("bronze", {4, 4})};
    }

    // Created afresh in SetUp and owned by its game object, so the fixture does not delete it.
    RulesAndRewardsItem* item = nullptr;
    FakeRewards rewards;
};

TEST_F(RulesAndRewardsItemTest, PositionCaptionsForEmptyCaptions) {
    struct Case {
        int position;
        std::string caption;
        bool medal;
    };
    // The first two places have captions of their own. From the third on, the number is put before
    // the text, and from the fourth the general ordinal text is used and the medal gives way to
    // the number.
    const std::vector<Case> cases = {{1, "WINNER TEXT", true},
                                     {2, "FINALIST TEXT", true},
                                     {3, "3RULES_AND_REWARDS_THIRD_ORD TEXT", true},
                                     {4, "4RULES_AND_REWARDS_ORD TEXT", false},
                                     {11, "11RULES_AND_REWARDS_ORD TEXT", false}};
    for (const Case& c : cases) {
        // SetPosition keeps a caption that is already there, so without this the second round
        // would still show the winner's text.
        item->_rewardText->SetText("");
        item->SetPosition(c.position, "1", "1");
        EXPECT_EQ(item->_rewardText->text(), c.caption) << c.position;
        EXPECT_EQ(item->_positionImage->gameObject()->activeSelf(), c.medal) << c.position;
        EXPECT_EQ(item->_positionText->gameObject()->activeSelf(), !c.medal) << c.position;
        if (c.medal)
            EXPECT_EQ(item->_positionImage->sprite()->name, item->_positionMedals[c.position - 1].name);
        else
            EXPECT_EQ(item->_positionText->text(), std::to_string(c.position));
    }
}

TEST_F(RulesAndRewardsItemTest, SpecialRewardKeepsItsNameAsCaption) {
    // Both "s" and "S" mark a special reward. The second entry has no name, so it must also clear
    // the "Gift card" left by the first.
    rewards.entries = {{"s", "Gift card", 0, "gift.png"}, {"S", "", 0, "x.png"}};
    item->SetConfig(rewards, 0);
    EXPECT_TRUE(item->_specialRewardItem->activeSelf());
    EXPECT_FALSE(item->_amountText->gameObject()->activeSelf());
    item->SetPosition(1, "1", "1");
    EXPECT_EQ(item->_rewardText->text(), "GIFT CARD");

    // Without a name the position's caption is used.
    item->SetConfig(rewards, 1);
    item->SetPosition(2, "2", "2");
    EXPECT_EQ(item->_rewardText->text(), "FINALIST TEXT");
}

TEST_F(RulesAndRewardsItemTest, MoneyRewardsTakeTheAwardedCaptionAndBonusItsWord) {
    // An "R" reward shows its amount under the awarded caption even in first place, where an empty
    // caption would give the winner's text.
    rewards.entries = {{"R", "", 25, ""}, {"B", "", 10, ""}, {"GG", "", 500, ""}};
    item->SetConfig(rewards, 0);
    item->SetPosition(1, "1", "3");
    EXPECT_EQ(item->_rewardText->text(), "AWARDED_POSITION TEXT");
    EXPECT_TRUE(item->_amountText->gameObject()->activeSelf());
    EXPECT_FALSE(item->_specialRewardItem->activeSelf());
    // Looks for the digits alone, so the currency sign and number format are left open.
    EXPECT_NE(item->_amountText->text().find("25"), std::string::npos) << item->_amountText->text();

    item->SetConfig(rewards, 1);
    const std::string bonus = item->_amountText->text();
    // The last 7 characters are two spaces and the five letters of the word. A text shorter than
    // that would make substr throw.
    EXPECT_EQ(bonus.substr(bonus.size() - 7), "  Bonus") << bonus;

    item->SetConfig(rewards, 2);
    EXPECT_EQ(item->_amountText->text().find("Bonus"), std::string::npos);
}

TEST_F(RulesAndRewardsItemTest, HeaderAndRulesText) {
    Engine::GameObject* header = WidgetBuild::Element("Header", nullptr, {100, 40});
    auto* headerItem = header->AddComponent<RulesAndRewardsHeaderItem>();
    // ConfigHeader writes into this label, so it has to be set before the call.
    headerItem->m_headerTitle = header->AddComponent<Engine::Text>();
    headerItem->ConfigHeader();
    EXPECT_EQ(headerItem->m_headerTitle->text(), "RULES_AND_REWARD_HEADER_ITEM TEXT");

    Engine::GameObject* rules = WidgetBuild::Element("Rules", nullptr, {100, 40});
    // SetRules is given no text component; the rules end up in the InfoText on the same object,
    // which is therefore added first.
    auto* info = rules->AddComponent<InfoText>();
    auto* rulesItem = rules->AddComponent<RulesItem>();
    rulesItem->SetRules("Play three games.", nullptr);
    EXPECT_EQ(info->text(), "Play three games.");
}

}  // namespace
