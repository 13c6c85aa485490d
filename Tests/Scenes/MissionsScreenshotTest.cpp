/*
 * Draws the missions popup and then the level-up popup over the lobby and checks that each visibly
 * changes the picture. The first goes through the PopsManager and is filled from Record; the
 * second is instantiated straight under the UI, after the first has been closed. Both are compared
 * with one lobby frame taken at the start, and Keep can write the pictures to a folder.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <fstream>
#include <string>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/RewardRecords.h"
#include "Code/Offers/MissionItem.h"
#include "Code/Offers/MissionsContainer.h"
#include "Code/Offers/MissionsPopup.h"
#include "Code/Offers/UpdateLevelAnimation.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Window/Window.h"
#include "Tests/Scenes/LobbySceneFixture.h"

namespace {

using namespace VEDErire;

class MissionsScreenshotTest : public Tests::LobbySceneFixture {
public:
    MissionsScreenshotTest() : LobbySceneFixture(540, 960) {}

protected:
    // ZUV_SCREENSHOT_DIR (optional) keeps the pictures for a person to look at.
    static void Keep(const Engine::Texture2D& picture, const std::string& name) {
        const char* folder = std::getenv("ZUV_SCREENSHOT_DIR");
        // An unset or empty variable means no file at all. The folder has to exist beforehand,
        // since std::ofstream creates none; binary mode keeps the PNG bytes from being altered on
        // Windows.
        if (!folder || !*folder) return;
        const std::vector<std::uint8_t> png = picture.EncodeToPNG();
        std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    static Missions Record() {
        Missions missions;
        missions.showMissionsBullet = true;
        missions.expirationDate = "2030-01-01T00:00:00.0000000Z";
        missions.title = {{"en", "Missions of the week"}, {"es", "Misiones de la semana"}};
        const char* texts[] = {"Play 3 matches", "Win 10 matches", "Make a deposit", "Play 5 tournaments"};
        // Covers different states in one list: the first mission is finished at 3 of 3 and
        // claimable, the second is open at 5 of 10, and the last two are blocked at 5 of 10, the
        // third being an offer.
        for (int i = 0; i < 4; ++i) {
            MissionData m;
            m.order = i + 1;
            m.type = i == 2 ? MissionData::OFFER : MissionData::BALANCE;
            m.description = {{"en", texts[i]}, {"es", texts[i]}};
            m.tooltip = {{"en", "Half way there!"}, {"es", "Half way there!"}};
            m.totalProgress = i == 0 ? 3 : 10;
            m.currentProgress = i == 0 ? 3 : 5;
            m.completed = m.isAbleToClaim = i == 0;
            m.blocked = i >= 2;
            missions.missionsData.push_back(m);
        }
        return missions;
    }
};

// The "Missions" popup and the level-up popup drawn off-screen over the lobby: each changes the
// middle of the screen.
TEST_F(MissionsScreenshotTest, TheMissionsPopupAndTheLevelUpAreDrawn) {
    PopsManager* pops = ui->popsManager();
    ASSERT_NE(pops, nullptr);
    Engine::Window& window = Engine::Window::Get();
    run.Steps(30);
    const Engine::Texture2D lobby = window.RenderToTexture();

    pops->OpenPopup(PopupTypes::MISSIONS, true, true);
    // std::any gives a value back only under its exact type, so the record goes in as a Missions
    // object.
    pops->Populate({std::any(Record())});
    run.RunFor(1);
    auto* popup = dynamic_cast<MissionsPopup*>(pops->Current());
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsVisible());
    // The first mission is the one that Record marks as completed and able to be claimed.
    EXPECT_EQ(popup->_missions->_missionItems[0]->CurrentLook(), MissionItem::Look::Claimable);
    const Engine::Texture2D missions = window.RenderToTexture();
    EXPECT_GT(Differing(lobby, missions), 400);
    Keep(missions, "missions-popup");

    pops->ForceClose(false);
    run.Steps(30);
    DataManager* data = manager->GetDataManager();
    data->SetShowPrizesPlayAnimation(true);
    auto* levelUp = Engine::Instantiate(UpdateLevelAnimation::PlaceholderTemplate(), ui->transform())
                        ->GetComponent<UpdateLevelAnimation>();
    PlayerLevels level;
    level.level = 4;
    level.figure = LevelDesignData::PentagonIce;
    level.XPLevelUpReward = AmountType(25, "F");
    levelUp->SetUp(level, {});
    run.RunFor(1);
    ASSERT_TRUE(levelUp->IsShowing());
    const Engine::Texture2D shown = window.RenderToTexture();
    EXPECT_GT(Differing(lobby, shown), 400);
    // Compared with the missions frame too: had that popup stayed open with nothing drawn over it,
    // the lobby comparison alone would still pass.
    EXPECT_GT(Differing(missions, shown), 400);
    Keep(shown, "level-up-popup");
}

}  // namespace
