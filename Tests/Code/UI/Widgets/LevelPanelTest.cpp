#include "Code/UI/Widgets/LevelPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/UI/Utilities/ExpDatabase.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Code/UI/Widgets/LevelBarController.h"
#include "Code/UI/Widgets/LightAnim.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"

using namespace VEDErire;

namespace {

PlayerLevels Levels(int level, int progression, int experience = 120, int experienceNext = 300) {
    PlayerLevels levels;
    levels.level = level;
    levels.experience = experience;
    levels.experienceNext = experienceNext;
    levels.progressionNext = progression;
    levels.phrase = "Keep going";
    levels.figure = "bronze";
    return levels;
}

class LevelPanelTest : public Tests::LobbyTestBase {
protected:
    void SetUp() override {
        LobbyTestBase::SetUp();
        Engine::GameObject* root = Engine::GameObject::CreateUI("Canvas");
        Engine::GameObject* coins = Engine::Instantiate(CoinsBar::PlaceholderTemplate(), root->transform());
        panel = coins->GetComponent<CoinsBar>()->_levelPanel.Get();
        ASSERT_NE(panel, nullptr);
    }
    int Upgrades() const {
        int count = 0;
        for (const auto& sent : manager->analytics()->sent())
            if (sent.eventName == "LevelUpgrade") ++count;
        return count;
    }
    float Bar() const { return panel->_sliderBar->value(); }
    const std::string& Percent() const { return panel->_percentageText->text(); }

    LevelPanel* panel = nullptr;
};

TEST_F(LevelPanelTest, ThePreviousStateShowsTheLastRecordWithoutAnimation) {
    panel->SetPreviousState();
    EXPECT_EQ(Percent(), "0%");
    LevelPanel::StoreLastShown(Levels(3, 45));
    panel->SetPreviousState();
    EXPECT_EQ(Percent(), "45%");
    EXPECT_FLOAT_EQ(Bar(), 0.45f);
    EXPECT_EQ(panel->_levelNumberText->text(), "3");
    EXPECT_EQ(panel->_xpText->text(), "300 / 120 XP");
    EXPECT_EQ(panel->_messageText->text(), "Keep going");
    EXPECT_FALSE(panel->IsAnimating());
}

TEST_F(LevelPanelTest, ALevelUpDropsTheBarToZeroBeforeFillingItToTheNewProgress) {
    LevelPanel::StoreLastShown(Levels(3, 80));
    panel->SetPreviousState();
    panel->SetData(Levels(4, 20));
    EXPECT_EQ(Upgrades(), 1);
    EXPECT_EQ(manager->analytics()->sent().back().properties.front(),
              (std::pair<std::string, VEDErire::AnalyticsValue>{"Level", "4"}));
    // The bar waits 0.3 seconds as it stands.
    run.RunFor(0.25);
    EXPECT_FLOAT_EQ(Bar(), 0.8f);
    bool sawZero = false;
    float lowest = 1;
    float previous = 0;
    bool rising = true;
    ASSERT_TRUE(run.StepUntil([&] {
        if (sawZero && Bar() + 1e-6f < previous) rising = false;
        if (Percent() == "0%") sawZero = true;
        if (Bar() < lowest) lowest = Bar();
        previous = Bar();
        return !panel->IsAnimating();
    }));
    EXPECT_TRUE(sawZero);
    EXPECT_LT(lowest, 0.05f);
    EXPECT_TRUE(rising);
    run.RunFor(1.1);
    EXPECT_FLOAT_EQ(Bar(), 0.2f);
    EXPECT_EQ(Percent(), "20%");
    ASSERT_TRUE(LevelPanel::LastShown(Data()).has_value());
    EXPECT_EQ(LevelPanel::LastShown(Data())->level, 4);
}

TEST_F(LevelPanelTest, ProgressWithinALevelFillsWithoutDropping) {
    LevelPanel::StoreLastShown(Levels(3, 30));
    panel->SetPreviousState();
    panel->SetData(Levels(3, 60));
    EXPECT_EQ(Upgrades(), 0);
    float lowest = 1;
    run.StepUntil([&] {
        lowest = std::min(lowest, Bar());
        return !panel->IsAnimating();
    });
    run.RunFor(1.1);
    EXPECT_FLOAT_EQ(lowest, 0.3f);
    EXPECT_EQ(Percent(), "60%");
}

TEST_F(LevelPanelTest, TheTopLevelShowsAFullBarAndItsTextAndKeepsTheLastRecord) {
    LevelPanel::StoreLastShown(Levels(9, 70));
    panel->SetData(Levels(-1, 0, -1, -1));
    EXPECT_EQ(Percent(), "100%");
    EXPECT_FLOAT_EQ(Bar(), 1);
    EXPECT_TRUE(panel->_goatText->gameObject()->activeSelf());
    EXPECT_FALSE(panel->_messageText->gameObject()->activeSelf());
    EXPECT_FALSE(panel->_xpText->gameObject()->activeSelf());
    EXPECT_FALSE(panel->IsAnimating());
    run.RunFor(2);
    EXPECT_EQ(LevelPanel::LastShown(Data())->level, 9);
    EXPECT_EQ(LevelPanel::LastShown(Data())->progressionNext, 70);
}

TEST_F(LevelPanelTest, TheLevelButtonTogglesTheBalloonWithTheCurrentMessage) {
    EXPECT_FALSE(panel->_balloon->gameObject()->activeSelf());
    EXPECT_FALSE(panel->_goatText->gameObject()->activeSelf());
    panel->SetData(Levels(2, 10));
    panel->_levelButton->onClick.Invoke();
    EXPECT_TRUE(panel->_balloon->gameObject()->activeSelf());
    EXPECT_EQ(panel->_messageText->text(), "Keep going");
    panel->_balloon->onClick.Invoke();
    EXPECT_FALSE(panel->_balloon->gameObject()->activeSelf());
    panel->SetEnabled(false);
    panel->_levelButton->onClick.Invoke();
    EXPECT_FALSE(panel->_balloon->gameObject()->activeSelf());
}

TEST_F(LevelPanelTest, AStoredRecordThatCannotBeReadCountsAsNone) {
    Engine::Preferences::SetString(LevelPanel::LAST_SHOWN_KEY, "{not json");
    EXPECT_FALSE(LevelPanel::LastShown(nullptr).has_value());
    panel->SetPreviousState();
    EXPECT_EQ(Percent(), "0%");
}

TEST_F(LevelPanelTest, TheLevelBarShowsItsTopLevelFormFromTheLastRank) {
    Engine::GameObject* root = Engine::GameObject::CreateUI("LevelBar");
    auto* bar = root->AddComponent<LevelBarController>();
    Engine::GameObject* slider = Engine::GameObject::CreateUI("Slider", root->transform());
    slider->AddComponent<Engine::Slider>();
    bar->m_slider = slider;
    bar->m_maxLevelBar = Engine::GameObject::CreateUI("Max", root->transform());
    bar->m_nextMulti = Engine::GameObject::CreateUI("Next", root->transform());
    EXPECT_NE(bar->Slider(), nullptr);
    // No table: any level is the top one.
    bar->Init(0);
    EXPECT_TRUE(bar->m_maxLevelBar->activeSelf());
    EXPECT_FALSE(bar->m_slider->activeSelf());
    bar->m_expDatabase = std::make_shared<ExpDatabase>();
    bar->m_expDatabase->m_experienceRanks = {100, 200, 400};
    bar->Init(2);
    EXPECT_FALSE(bar->m_maxLevelBar->activeSelf());
    EXPECT_TRUE(bar->m_nextMulti->activeSelf());
    EXPECT_TRUE(bar->m_slider->activeSelf());
    bar->Init(3);
    EXPECT_TRUE(bar->m_maxLevelBar->activeSelf());
    EXPECT_FALSE(bar->m_nextMulti->activeSelf());
    bar->m_nextMulti = nullptr;
    bar->SetUpLevelBar(false);
    EXPECT_FALSE(bar->m_maxLevelBar->activeSelf());
}

TEST_F(LevelPanelTest, TheMedalRaysShineUpAndDownTwiceWithAPauseAndStopWhenAsked) {
    Engine::GameObject* medal = Engine::GameObject::CreateUI("Medal");
    auto* light = medal->AddComponent<LightAnim>();
    for (int i = 0; i < 2; ++i) {
        Engine::GameObject* ray = Engine::GameObject::CreateUI("Ray" + std::to_string(i), medal->transform());
        ray->AddComponent<Engine::Image>();
        ray->SetActive(false);
        light->brights.emplace_back(dynamic_cast<Engine::RectTransform*>(ray->transform()));
    }
    light->PlayAnim(nullptr);
    EXPECT_TRUE(light->brights[0]->gameObject()->activeSelf());
    int frames = 0;
    float brightest = 0;
    ASSERT_TRUE(run.StepUntil(
        [&] {
            ++frames;
            brightest = std::max(brightest, light->brights[1]->GetComponent<Engine::Image>()->color().a);
            return !light->IsPlaying();
        },
        2000));
    EXPECT_GT(brightest, 0.99f);
    // About 143 frames up and 143 down per pass, two passes, 3 seconds between them.
    const int pause = static_cast<int>(3 / Tests::FrameRunner::FRAME);
    EXPECT_NEAR(frames, 4 * 143 + pause, 8);
    EXPECT_GT(light->rotateSpeed, -0.5f);

    light->PlayAnim(nullptr);
    run.Steps(5);
    light->StopAnim();
    EXPECT_FALSE(light->IsPlaying());
    EXPECT_FALSE(light->brights[0]->gameObject()->activeSelf());
}

}  // namespace
