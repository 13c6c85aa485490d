// The friends view "Social" of the lobby scene drawn off-screen: its buttons, its request badge
// and one row per friend reach the pixels.
#include <gtest/gtest.h>

#include "Code/Account/SocialFacade.h"
#include "Code/Account/SocialView.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/Window/Window.h"
#include "Tests/Scenes/LobbySceneFixture.h"
#include "Tests/Support/PixelCounts.h"

namespace {

using namespace VEDErire;

constexpr Engine::Color32 ROW_GREY{77, 87, 117, 255};
constexpr Engine::Color32 BUTTON_BLUE{51, 140, 242, 255};

FriendsData Friend(const std::string& id, const std::string& nickname, bool online) {
    FriendsData f;
    f.playerId = f.friendId = id;
    f.nickname = nickname;
    f.online = online;
    return f;
}

class SocialScreenshotTest : public Tests::LobbySceneFixture {
public:
    SocialScreenshotTest() : LobbySceneFixture(540, 960) {}
};

TEST_F(SocialScreenshotTest, TheSocialViewDrawsItsButtonsAndARowPerFriend) {
    ViewsManager* views = ui->viewManager();
    views->OpenView(ViewTypes::SOCIAL, true, true);
    run.Steps(3);
    auto* view = dynamic_cast<SocialView*>(views->Current());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->_addFriend->gameObject()->activeInHierarchy());
    EXPECT_TRUE(view->_friendRequests->gameObject()->activeInHierarchy());

    const Engine::Rect all{0, 0, 540, 960};
    const int greyBefore = Tests::Matching(Engine::Window::Get().RenderToTexture(), all, ROW_GREY);
    SocialFacade* social = manager->GetDataManager()->GetSocialFacade();
    ASSERT_NE(social, nullptr);
    social->AddFriend(Friend("f-1", "zoe", false), false);
    social->AddFriend(Friend("f-2", "Ann", true), true);
    run.Steps(3);

    const Engine::Texture2D& shot = Engine::Window::Get().RenderToTexture();
    ASSERT_EQ(shot.width(), 540);
    // At half scale: the add and requests buttons and a challenge button per row in blue.
    EXPECT_GT(Tests::Matching(shot, all, BUTTON_BLUE), 2 * 200 * 55 + 2 * 140 * 45);
    // Two grey rows (500 x 75 each, less their avatar and button) over the list.
    EXPECT_GT(Tests::Matching(shot, all, ROW_GREY) - greyBefore, 2 * 20000);
    // The header (its centre 430 px above the screen's) carries its white label.
    EXPECT_GT(Tests::Light(shot, {120, 880, 300, 60}), 30);
}

}  // namespace
