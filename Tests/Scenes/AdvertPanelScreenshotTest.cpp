/*
 * Plays one rewarded advert over the lobby and checks it both as a picture and as a sequence of
 * events. The test listens to the mediation service first, then loads, waits for readiness and
 * shows, because the loaded event would otherwise be missed. The panel is looked up among the root
 * objects of the active scene, its texts and pixels are checked, and its button is invoked to end
 * the advert. Each event adds a line to one shared list, which is compared at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Native/AdMediationSdk.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Engine/Window/Window.h"
#include "Tests/Scenes/LobbySceneFixture.h"

namespace {

class AdvertPanelScreenshotTest : public Tests::LobbySceneFixture {
public:
    AdvertPanelScreenshotTest() : LobbySceneFixture(540, 960) {}

protected:
    // Searches only root objects and matches the start of the name, so the rest of the name may
    // vary with the advert. Null means that no panel is up, which the test also uses to see that
    // it has closed.
    static Engine::GameObject* Panel() {
        for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene()->GetRootGameObjects())
            if (root->name().starts_with("StandIn Advert")) return root;
        return nullptr;
    }
    static std::vector<std::string> Texts(Engine::GameObject* panel) {
        std::vector<std::string> texts;
        for (Engine::Text* text : panel->GetComponentsInChildren<Engine::Text>(true))
            texts.push_back(text->text());
        return texts;
    }
};

// The desktop's advert over the lobby: a caption saying what the advert is for and one button per
// outcome; a rewarded one watched to the reward tells the reward and then the hide.
TEST_F(AdvertPanelScreenshotTest, TheDesktopAdvertPanelIsDrawnAndItsButtonsGiveTheOutcomes) {
    constexpr const char* UNIT = "panel-unit";
    Engine::Window& window = Engine::Window::Get();
    run.Steps(30);
    const Engine::Texture2D lobby = window.RenderToTexture();

    // The handlers below append to this one list by reference, so it records the order between
    // different events as well as their number.
    std::vector<std::string> heard;
    const auto loaded = Engine::AdMediationSdk::OnRewardedAdLoaded.Add(
        [&](const std::string& unit, const Engine::AdMediationAdInfo&) {
            heard.push_back("loaded " + unit);
        });
    const auto reward = Engine::AdMediationSdk::OnRewardedAdReceivedReward.Add(
        [&](const std::string& unit, const Engine::AdMediationReward&, const Engine::AdMediationAdInfo&) {
            heard.push_back("reward " + unit);
        });
    const auto hidden = Engine::AdMediationSdk::OnRewardedAdHidden.Add(
        [&](const std::string& unit, const Engine::AdMediationAdInfo&) {
            heard.push_back("hidden " + unit);
        });

    Engine::AdMediationSdk::LoadRewardedAd(UNIT);
    // Readiness is awaited over frames, as the load need not be finished when the call returns.
    ASSERT_TRUE(run.StepUntil([] { return Engine::AdMediationSdk::IsRewardedAdReady(UNIT); }));
    Engine::AdMediationSdk::ShowRewardedAd(UNIT, "match_bet", "{}");
    run.Steps(5);
    Engine::GameObject* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Engine::AdMediationSdk::IsRewardedAdReady(UNIT)) << "a shown advert is used up";
    const std::vector<std::string> texts = Texts(panel);
    // Whole strings are compared, so a caption with extra words would not match. The first one
    // goes with the "match_bet" passed to the show call.
    for (const char* expected :
         {"Advert for a match entry", "Watched to the reward", "Closed early", "Failed to load"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    const Engine::Texture2D shown = window.RenderToTexture();
    EXPECT_GT(Differing(lobby, shown), 400);

    Engine::Button* watched = nullptr;
    for (Engine::Button* button : panel->GetComponentsInChildren<Engine::Button>(true))
        if (button->gameObject()->name() == Engine::AdMediationSdk::WATCHED_BUTTON) watched = button;
    ASSERT_NE(watched, nullptr);
    // Invokes the click handler directly, so this covers the outcome of the button and not whether
    // a tap would reach it.
    watched->onClick.Invoke();
    run.Steps(3);
    EXPECT_EQ(Panel(), nullptr);
    // Comparing the full list also catches a repeated event or a hide told before the reward.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"loaded panel-unit", "reward panel-unit", "hidden panel-unit"}));

    Engine::AdMediationSdk::OnRewardedAdLoaded.Remove(loaded);
    Engine::AdMediationSdk::OnRewardedAdReceivedReward.Remove(reward);
    Engine::AdMediationSdk::OnRewardedAdHidden.Remove(hidden);
}

}  // namespace
