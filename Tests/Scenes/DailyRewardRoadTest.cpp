#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "BackEnd/Service/LocalBackEnd.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/SceneLauncher.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Offers/DailyRewardsPopUp.h"
#include "Code/Server/WebsocketsWrapper.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Native/Reachability.h"
#include "Engine/Net/TlsSettings.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Scenes/EntryScene.h"
#include "Tests/Scenes/LocalBackEndAppFixture.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/ScratchFolder.h"
#include "Tests/Support/SettingsOverride.h"

using namespace VEDErire;

namespace {

// The app from its entry scene against the local back end, as `./zuv run` starts it, for a
// player who has finished the first tutorial.
class DailyRewardRoadTest : public Tests::LocalBackEndAppFixture {
protected:
    bool StepUntil(const std::function<bool()>& condition) {
        // The clock stands still while a request is on the way, as the app on a loaded machine would see it.
        return Tests::StepUntilIoAnswered(run, condition, std::chrono::seconds(30),
                                          Tests::FrameRunner::FRAME);
    }
};

// After the sign-in the loyalty check finds day 1 claimable and opens "Daily Reward"; the claim
// posts to "loyalty", the back end credits the award and the balance shows it.
TEST_F(DailyRewardRoadTest, TheSignInOpensTheDailyRewardWhoseClaimCreditsTheBalance) {
    // A first run signs the new player in; the first tutorial is then behind.
    ASSERT_TRUE(StartPastOnboarding());
    ASSERT_TRUE(StepUntil([] {
        ZUVManager* manager = ZUVManager::Instance();
        DataManager* data = manager ? manager->GetDataManager() : nullptr;
        UIManager* ui = manager ? manager->GetUIManager() : nullptr;
        return ui && ui->AllDeployed() && data && data->logged && !data->IsLoginPending() &&
               data->HasPlayerData() && data->GetBalance();
    }));
    ZUVManager::Instance()->GetDataManager()->GetLocalData()->SetFirstTutorialEnded();
    Engine::Preferences::Save();
    Engine::Destroy(ZUVManager::Instance()->gameObject());
    run.Steps(2);
    // The next run signs in silently, and the loyalty check follows.
    Engine::Preferences::Reload();
    Scenes::RegisterAll();
    Engine::SceneManager::LoadScene(Scenes::ENTRY_SCENE);
    if (!StepUntil([&] { return CurrentPopup() == PopupTypes::DAILY_REWARD; })) {
        for (const auto& [type, line] : run.logs()) ADD_FAILURE() << line;
        ZUVManager* m = ZUVManager::Instance();
        ADD_FAILURE() << "popup " << CurrentPopup() << " view "
                      << (m && m->GetUIManager() && m->GetUIManager()->viewManager()
                              ? m->GetUIManager()->viewManager()->CurrentType()
                              : "none");
        return;
    }
    DataManager* data = ZUVManager::Instance()->GetDataManager();
    ASSERT_TRUE(data->GetBalance());
    const float before = data->GetBalance()->fake;
    auto* daily = dynamic_cast<DailyRewardsPopUp*>(Pops()->Current());
    ASSERT_NE(daily, nullptr);
    ASSERT_TRUE(StepUntil([&] { return daily->IsVisible(); }));
    DailyRewardPopUpItem* today = daily->rewardItems.front().Get();
    ASSERT_NE(today, nullptr);
    EXPECT_TRUE(today->Interactable());
    today->_button->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return data->GetBalance()->fake >= before + 100; }));
    EXPECT_FLOAT_EQ(data->GetBalance()->fake, before + 100);
    ASSERT_TRUE(StepUntil([&] { return CurrentPopup().empty(); }));
}

}  // namespace
