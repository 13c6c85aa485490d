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
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/ScratchFolder.h"
#include "Tests/Support/SettingsOverride.h"

using namespace VEDErire;

namespace {

// The app from its entry scene against the local back end, as `./zuv run` starts it, for a
// player who has finished the first tutorial.
class DailyRewardRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reachability::SetForTests(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        Engine::Preferences::Reload();
        BackEnd::LocalBackEnd::Options options;
        options.dataFolder = scratch.Path() / "backend";
        options.assetsFolder = ZUV_BACKEND_ASSETS_DIR;
        std::string error;
        backEnd = BackEnd::LocalBackEnd::Start(options, error);
        ASSERT_TRUE(backEnd) << error;
        Engine::TlsSettings::ClearExtraAuthorities();
        Engine::TlsSettings::AddTrustedAuthorityFile(backEnd->AuthorityFile().string());
        settings.emplace(scratch.Path(), backEnd->AppSettingsJson());
    }
    void TearDown() override {
        if (ZUVManager* manager = ZUVManager::Instance()) Engine::Destroy(manager->gameObject());
        run.Step();
        if (backEnd) backEnd->Stop();
        for (const char* scene : {Scenes::ENTRY_SCENE, SceneLauncher::LAUNCHER_SCENE, SceneLauncher::UI_SCENE,
                                  SceneLauncher::TUTORIAL_SCENE})
            Engine::SceneManager::Unregister(scene);
        Engine::Reachability::SetForTests(std::nullopt);
        Engine::TlsSettings::ClearExtraAuthorities();
        Engine::Preferences::Reload();
    }
    bool StepUntil(const std::function<bool()>& condition) {
        // The clock stands still while a request is on the way, as the app on a loaded machine would see it.
        return Tests::StepUntilIoAnswered(run, condition, std::chrono::seconds(30),
                                          Tests::FrameRunner::FRAME);
    }
    PopsManager* Pops() const {
        ZUVManager* manager = ZUVManager::Instance();
        UIManager* ui = manager ? manager->GetUIManager() : nullptr;
        return ui ? ui->popsManager() : nullptr;
    }
    std::string CurrentPopup() const {
        PopsManager* pops = Pops();
        PopUp* current = pops ? pops->Current() : nullptr;
        return current && current->gameObject()->activeInHierarchy() ? current->Type : std::string();
    }

    Engine::Testing::ScratchDataFolder scratch;
    std::unique_ptr<BackEnd::LocalBackEnd> backEnd;
    std::optional<Tests::SettingsOverride> settings;
    Tests::FrameRunner run;
};

// After the sign-in the loyalty check finds day 1 claimable and opens "Daily Reward"; the claim
// posts to "loyalty", the back end credits the award and the balance shows it.
TEST_F(DailyRewardRoadTest, TheSignInOpensTheDailyRewardWhoseClaimCreditsTheBalance) {
    // A first run signs the new player in; the first tutorial is then behind.
    Scenes::RegisterAll();
    Engine::SceneManager::LoadScene(Scenes::ENTRY_SCENE);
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
