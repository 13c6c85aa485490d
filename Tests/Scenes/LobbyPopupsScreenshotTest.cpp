/*
 * Opens popups one after another over the running lobby and compares pictures taken before and
 * after each. A table pairs each popup's name with the arguments it is populated with, so a
 * further popup needs only another row. The comparison shows that something was drawn, not that it
 * looks right.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/LeagueRecords.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Lobby/PlayModes/MatchMode.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Window/Window.h"
#include "Tests/Scenes/LobbySceneFixture.h"
#include "Tests/Scenes/SampleMatches.h"

namespace {

using namespace VEDErire;

class LobbyPopupsScreenshotTest : public Tests::LobbySceneFixture {
public:
    LobbyPopupsScreenshotTest() : LobbySceneFixture(540, 960) {}

protected:
    // Pixels of the middle of the screen that differ between two renders.
    static int Differing(const Engine::Texture2D& before, const Engine::Texture2D& after) {
        // The box is 460 by 560 pixels; sampled every 8 pixels it gives 58 * 70 = 4060 points, so
        // the 400 asked for below is about a tenth of them.
        return LobbySceneFixture::Differing(before, after, 40, 500, 200, 760);
    }
};

// The lobby's league and prize popups, each opened with its arguments and drawn off-screen over
// the lobby: each changes the middle of the screen and is the popup on top.
TEST_F(LobbyPopupsScreenshotTest, LeagueAndPrizePopupsAreDrawn) {
    RankingResultsData season;
    season.type = "B";
    season.position = 2;
    season.crowns = 40;
    season.prizes = {{10, "EUR"}};
    const struct {
        const char* popup;
        std::vector<std::any> args;
    } cases[] = {
        {PopupTypes::END_SEASON, {season}},
        {PopupTypes::INFO_LEAGUE, {std::any(false), std::any(30), std::any(false)}},
        {PopupTypes::MATCH_PRIZES, {std::any(Tests::FourPlayerMatch())}},
    };
    PopsManager* pops = ui->popsManager();
    ASSERT_NE(pops, nullptr);
    Engine::Window& window = Engine::Window::Get();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popup);
        // The popup of the previous case is closed and given time to go, so the first picture
        // shows the lobby alone.
        pops->ForceClose(false);
        run.Steps(30);
        // A copy, not a reference, because it is compared after the window has rendered again.
        const Engine::Texture2D before = window.RenderToTexture();
        // Populate takes no popup name, so the popup has to be opened first.
        pops->OpenPopup(c.popup, true, true);
        pops->Populate(c.args);
        run.Steps(60);
        PopUp* shown = pops->Current();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown, pops->GetPopup(c.popup));
        EXPECT_TRUE(shown->gameObject()->activeInHierarchy());
        const Engine::Texture2D& after = window.RenderToTexture();
        ASSERT_EQ(after.width(), 540);
        EXPECT_GT(Differing(before, after), 400);
    }
}

}  // namespace
