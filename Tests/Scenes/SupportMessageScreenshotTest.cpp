// "Support Message" of the lobby scene drawn off-screen on the loopback back end: its topic list,
// fields and send button reach the pixels once the topics are shown.
#include <gtest/gtest.h>

#include "Code/Account/SupportMessagePopup.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/InputField.h"
#include "Engine/Window/Window.h"
#include "Scenes/LobbyScene.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Support/PixelCounts.h"

namespace {

using namespace VEDErire;

class SupportMessageScreenshotTest : public Tests::PlatformOnLoopback {
protected:
    void SetUp() override {
        m_width = Engine::Screen::width();
        m_height = Engine::Screen::height();
        Engine::Screen::SetResolution(540, 960);
        PlatformOnLoopback::SetUp();
        backEnd.RouteJson("GET", "/v1/player/support-topics", 200,
                          R"({"idMatch":3,"topics":[{"id":1,"text":"Payments"},{"id":3,"text":"A match"}]})");
        data->GetLocalData()->SetTutorialStep(DataManager::TUTORIAL_DONE, false);
        Engine::SceneManager::Register("zUvUI", Scenes::BuildLobbyScene);
        auto op = Engine::SceneManager::LoadSceneAsync("zUvUI", Engine::LoadSceneMode::Additive);
        ASSERT_TRUE(run.StepUntil([&] { return op && op->isDone(); }, 10));
        manager->SetUI();
        manager->LaunchUI();
        run.Step();
        ui = manager->GetUIManager();
        ASSERT_NE(ui, nullptr);
    }
    void TearDown() override {
        Engine::SceneManager::Unregister("zUvUI");
        PlatformOnLoopback::TearDown();
        Engine::Screen::SetResolution(m_width, m_height);
    }

    UIManager* ui = nullptr;
    int m_width = 0, m_height = 0;
};

TEST_F(SupportMessageScreenshotTest, ThePopupDrawsItsTopicListFieldsAndSendButton) {
    PopsManager* pops = ui->popsManager();
    pops->OpenPopup(PopupTypes::SUPPORT_MESSAGE, true, true);
    run.Steps(3);
    auto* popup = dynamic_cast<SupportMessagePopup*>(pops->Current());
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(StepUntil([&] { return popup->TopicsShown(); }));
    popup->_messageInputField->SetText("My deposit did not arrive");
    popup->_emailInputField->SetText("ann@mail.test");
    popup->CheckInputsFilled();
    run.Steps(2);
    EXPECT_TRUE(popup->_sendButton->interactable());
    EXPECT_TRUE(popup->_topicSupportDropdown->gameObject()->activeInHierarchy());
    EXPECT_FALSE(popup->_matchIDPanel->activeInHierarchy()) << "the first topic is not the match topic";

    const Engine::Texture2D& shot = Engine::Window::Get().RenderToTexture();
    ASSERT_EQ(shot.width(), 540);
    const Engine::Rect all{0, 0, 540, 960};
    // At half scale: the light topic list, e-mail and message fields, the blue send button.
    EXPECT_GT(Tests::Matching(shot, all, {235, 237, 245, 255}), 2 * 400 * 50);
    // The send button's blue, whatever tint its state gives it: blue well above red and green.
    int blue = 0;
    for (int y = 145; y < 215; ++y)
        for (int x = 55; x < 485; ++x) {
            const Engine::Color32 p = shot.GetPixel(x, y);
            if (p.b > p.r + 80 && p.b > p.g + 40) ++blue;
        }
    EXPECT_GT(blue, 300 * 50);
    // The send button (its centre 300 px below the screen's at half scale) carries its label.
    EXPECT_GT(Tests::Light(shot, {55, 145, 430, 70}), 30);
}

}  // namespace
