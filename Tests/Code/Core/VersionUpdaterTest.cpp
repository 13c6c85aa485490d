#include "Code/Core/VersionUpdater.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/ConfigAppData.h"
#include "Code/UI/Core/UIEvents.h"
#include "Engine/Native/Browser.h"
#include "Tests/Code/UI/Popups/DialogsTestBase.h"

using namespace VEDErire;

namespace {

constexpr const char* ALERT = "AlertPopup";

class VersionUpdaterTest : public Tests::DialogsTestBase {
protected:
    void SetUp() override {
        DialogsTestBase::SetUp();
        updater = manager->GetVersionUpdater();
        ASSERT_NE(updater, nullptr);
        Engine::Browser::Clear();
    }
    void TearDown() override {
        Engine::Browser::Clear();
        DialogsTestBase::TearDown();
    }
    void ConfigWithStore(const std::string& storeUrl) {
        ConfigAppData config;
        config.storeUrl = storeUrl;
        Data()->OnAppConfigDataLoaded(config);
    }

    VersionUpdater* updater = nullptr;
};

TEST_F(VersionUpdaterTest, ThePromptsOkQuitsTheAppOnceAndOpensTheStorePage) {
    ConfigWithStore("https://store.example/app");
    const std::size_t listeners = UIEvents::OnAlertOk.Count();
    updater->Show();
    updater->Show();  // a second forced-update error: still one quit
    EXPECT_EQ(UIEvents::OnAlertOk.Count(), listeners + 1);
    EXPECT_TRUE(updater->quiting());
    run.Step();
    ASSERT_EQ(OnScreen(), PopupTypes::ALERT);
    EXPECT_EQ(TextOf(ALERT, "Title"), Localized("#UPDATE_AVAILABLE", true));
    EXPECT_EQ(TextOf(ALERT, "Description"), Localized("#UPDATE_REQUIRED", false));
    EXPECT_EQ(TextOf(ALERT, "ConfirmButton/Label"), Localized("#UPDATE", true));
    EXPECT_FALSE(pops->Current()->useForceClose);
    EXPECT_FALSE(run.app().isQuitRequested());

    ASSERT_TRUE(Click(ALERT, "ConfirmButton"));
    EXPECT_TRUE(run.app().isQuitRequested());
    EXPECT_EQ(Engine::Browser::opened(), std::vector<std::string>{"https://store.example/app"});
    EXPECT_FALSE(updater->quiting());
    EXPECT_EQ(UIEvents::OnAlertOk.Count(), listeners);
}

TEST_F(VersionUpdaterTest, AStoreAddressThatIsNotAWebPageIsNotOpened) {
    ConfigWithStore("javascript:alert(1)");
    updater->Show();
    run.Step();
    ASSERT_TRUE(Click(ALERT, "ConfirmButton"));
    EXPECT_TRUE(run.app().isQuitRequested());
    EXPECT_TRUE(Engine::Browser::opened().empty());
}

TEST_F(VersionUpdaterTest, WithoutThePromptQuittingOpensNothing) {
    ConfigWithStore("https://store.example/app");
    run.app().Quit();
    EXPECT_TRUE(Engine::Browser::opened().empty());
}

}  // namespace
