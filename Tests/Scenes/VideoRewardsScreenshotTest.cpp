/*
 * Opens two reward screens over a lobby that has already been drawn and checks each by how many
 * pixels differ from that one lobby frame. The popup comes first and must be gone again before the
 * panel is created, because both are compared with the same frame. Advert availability comes from
 * a fake registered with the manager's ad controller before either screen opens.
 */
#include <gtest/gtest.h>

#include <string>

#include "Code/Constants/PopupTypes.h"
#include "Code/Offers/RewardsContainer.h"
#include "Code/Offers/RewardsGGPanel.h"
#include "Code/Offers/SeeVideosPopUp.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Engine/Window/Window.h"
#include "Tests/Scenes/LobbySceneFixture.h"
#include "Tests/Support/FakeAdverts.h"

namespace {

using namespace VEDErire;

class VideoRewardsScreenshotTest : public Tests::LobbySceneFixture {
public:
    VideoRewardsScreenshotTest() : LobbySceneFixture(540, 960) {}

protected:
    Tests::FakeAdverts adverts;
};

// "See Videos" counting its videos and the video-rewards panel with its slots, drawn off-screen
// over the lobby: each changes the middle of the screen.
TEST_F(VideoRewardsScreenshotTest, SeeVideosAndTheVideoRewardsPanelAreDrawn) {
    adverts.rewardedVideos = true;
    adverts.RegisterWith(*manager->AdController());
    PopsManager* pops = ui->popsManager();
    ASSERT_NE(pops, nullptr);
    Engine::Window& window = Engine::Window::Get();
    run.Steps(30);
    // Held by value, as this frame is the baseline for both comparisons further down.
    const Engine::Texture2D lobby = window.RenderToTexture();

    pops->OpenPopup(PopupTypes::SEE_VIDEOS, true, true);
    auto* videos = dynamic_cast<SeeVideosPopUp*>(pops->Current());
    ASSERT_NE(videos, nullptr);
    // The "3" is the number of videos to watch; with none watched yet the message reads "0/3".
    pops->Populate({std::string("3")});
    run.Steps(5);
    // Drawn as its fade-in would show it: the popup itself stays see-through while videos play.
    if (auto* group = videos->GetComponent<Engine::CanvasGroup>()) group->SetAlpha(1);
    ASSERT_EQ(videos->message->text(), "0/3");
    const Engine::Texture2D counting = window.RenderToTexture();
    EXPECT_GT(Differing(lobby, counting), 400);
    // The popup has to be off the screen before the panel is drawn, or its pixels would count
    // towards the panel's difference from the lobby.
    pops->ForceClose(false);
    run.Steps(30);

    Engine::GameObject* made =
        Engine::Instantiate(RewardsGGPanel::PlaceholderTemplate(), ui->gameObject()->transform());
    auto* panel = made->GetComponent<RewardsGGPanel>();
    ASSERT_NE(panel, nullptr);
    run.Steps(2);
    RewardsGGPanel::VideoAdList list;
    list.videoAds = {{1, 50, "GG", "WATCHED"},
                     {2, 3, "ST", "AVAILABLE"},
                     {3, 0.5f, "R", "BLOCKED"},
                     {4, 100, "GG", "BLOCKED"}};
    // Fifteen of the sixty minutes have passed, so 45 remain, which is where the "00 H : 45"
    // expected below comes from.
    list.videoAdsSequenceStarted = Engine::DateTime::UtcNow().AddMinutes(-15).ToRoundTrip();
    list.minutesToResetSequence = 60;
    panel->SetRewardsVideos(true, list);
    run.Steps(5);
    const Engine::Texture2D rewards = window.RenderToTexture();
    EXPECT_GT(Differing(lobby, rewards), 400);
    // Nine characters reach exactly to the end of the minutes, so whatever follows them in the
    // text is not compared.
    EXPECT_EQ(panel->_timerText->text().substr(0, 9), "00 H : 45");
}

}  // namespace
