/*
 * Checks that the error monitor module starts its service on whichever comes first, the
 * configuration notice or the player data, and that repeats of either change nothing. The module
 * hangs under a real app manager and is driven through that manager's dispatcher and through
 * EventsManager. The service keeps global state, so it is reset both before and after each test.
 */
#include <gtest/gtest.h>

#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/Module_ErrorMonitor.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZUVManagerTemplate.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Native/ErrorMonitor.h"
#include "Engine/Storage/Preferences.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/ScratchFolder.h"

using namespace VEDErire;

namespace {
class Module_ErrorMonitorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::DataFolder::SetPath(scratch.Path().string());
        // Reloaded after the path changes, so that preferences come from the scratch folder.
        Engine::Preferences::Reload();
        Engine::ErrorMonitor::Reset();
        manager = Engine::Instantiate(MakeZUVManagerTemplate())->GetComponent<ZUVManager>();
        manager->Init();
        module =
            Engine::GameObject::Create("Module", manager->transform())->AddComponent<Module_ErrorMonitor>();
        // Set before an event can start the service, since the environment shows up in its start
        // options as "sandbox".
        module->SetEnviroment(ENVIRONMENT::SAND_BOX, BUILD_TYPE::Full);
    }
    void TearDown() override {
        Log::SetMonitorSink({});
        Engine::ErrorMonitor::Reset();
        Engine::DataFolder::SetPath("");
    }
    // Declared before run, so the folder is destroyed after it.
    Engine::Testing::ScratchFolder scratch;
    Tests::FrameRunner run;
    ZUVManager* manager = nullptr;
    Module_ErrorMonitor* module = nullptr;
};
}  // namespace

TEST_F(Module_ErrorMonitorTest, StartsOnTheConfigurationNoticeOnce) {
    EXPECT_FALSE(Engine::ErrorMonitor::IsStarted());
    manager->GetDispatcher()->Invoke("ongets3config");
    EXPECT_TRUE(Engine::ErrorMonitor::IsStarted());
    EXPECT_EQ(Engine::ErrorMonitor::options().environment, "sandbox");
    EXPECT_FALSE(Engine::ErrorMonitor::options().debug);
    manager->GetDispatcher()->Invoke("ongets3config");
    EXPECT_TRUE(module->initialized());
}

TEST_F(Module_ErrorMonitorTest, PlayerDataFirstStartsTheServiceAndTagsThePlayerOnce) {
    // The id has to be stored before the event, which carries no id of its own.
    manager->GetDataManager()->GetLocalData()->SetPlayerId("player-1", false);
    EventsManager::PlayerDataLoaded();
    EXPECT_TRUE(Engine::ErrorMonitor::IsStarted());
    EXPECT_EQ(Engine::ErrorMonitor::user(), "player-1");
    EventsManager::PlayerDataLoaded();  // the same player again
    EXPECT_EQ(Engine::ErrorMonitor::userChanges(), 1);
    manager->GetDispatcher()->Invoke("ongets3config");  // the later notice changes nothing
    EXPECT_EQ(Engine::ErrorMonitor::userChanges(), 1);
    // Pausing the app makes the module flush once.
    run.app().SetPaused(true);
    EXPECT_EQ(Engine::ErrorMonitor::flushes(), 1);
}

TEST_F(Module_ErrorMonitorTest, DestroyedModuleNoLongerListens) {
    // Either event would start the service if the module were still subscribed.
    Engine::DestroyImmediate(module->gameObject());
    EventsManager::PlayerDataLoaded();
    manager->GetDispatcher()->Invoke("ongets3config");
    EXPECT_FALSE(Engine::ErrorMonitor::IsStarted());
}
