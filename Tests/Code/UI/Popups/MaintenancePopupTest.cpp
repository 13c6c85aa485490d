/*
 * Checks the maintenance popup that the manager creates on request: its localized texts, its OK
 * button and the optional exit from the platform. The fixture stores a message in three languages,
 * marks the player as logged in and counts exit events. Each test asks the manager for a popup,
 * presses OK by click or by direct invocation, and then reads the manager's current popup and the
 * shared login state.
 */
#include "Code/UI/Popups/MaintenancePopup.h"

#include <gtest/gtest.h>

#include <string>

#include "Code/Core/ZuvEvents.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/UI/Button.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"
#include "Tests/Support/UiDriver.h"

using namespace VEDErire;

namespace {

constexpr const char* OK = "MaintenancePopup(Clone)/Panel/OkButton";

class MaintenancePopupTest : public Tests::LobbyTestBase {
protected:
    void SetUp() override {
        LobbyTestBase::SetUp();
        // German is left unset on purpose for the tests: the "de" case below has to fall back to
        // the English "Back soon".
        LocalizedText text;
        text.message.en = "Back soon";
        text.message.es = "Volvemos pronto";
        text.message.fr = "Bientôt";
        Data()->MaintenanceText = text;
        Data()->logged = true;
        // The event is static and the handler captures this, so TearDown removes it before the
        // fixture goes away.
        exitId = ZuvEvents::OnZuvExit.Add([this] { ++exits; });
    }
    void TearDown() override {
        ZuvEvents::OnZuvExit.Remove(exitId);
        LobbyTestBase::TearDown();
    }
    std::string Localized(const char* key) const {
        return manager->GetLocalizationManager()->GetLocalizedText(key, false);
    }

    Tests::UiDriver driver{run};
    int exits = 0;
    Engine::Event<>::Id exitId = 0;
};

TEST_F(MaintenancePopupTest, OkClosesThePopupAndWithGoExitSignsOutAndLeavesThePlatform) {
    struct Case {
        bool goExit;
        std::string language;
        std::string message;
    };
    const Case cases[] = {{false, "es", "Volvemos pronto"}, {true, "de", "Back soon"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goExit ? "goExit" : "stay");
        // Both values are reset on each pass because a pass with goExit raises the counter and
        // clears the login flag, which would distort the next expectations.
        exits = 0;
        Data()->logged = true;
        Data()->GetPlayerData().language = c.language;
        manager->ShowMaintenancePopup(c.goExit);
        MaintenancePopup* popup = manager->CurrentMaintenancePopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->goExit(), c.goExit);
        run.Step();
        EXPECT_EQ(Tests::UiDriver::TextOf("MaintenancePopup(Clone)/Panel/Header"), Localized("#MAINTENANCE"));
        EXPECT_EQ(Tests::UiDriver::TextOf("MaintenancePopup(Clone)/Panel/Message"), c.message);
        EXPECT_EQ(Tests::UiDriver::TextOf("MaintenancePopup(Clone)/Panel/OkButton/Label"),
                  Localized("#ACCEPT"));
        ASSERT_TRUE(driver.Click(OK));
        run.Step();
        EXPECT_EQ(manager->CurrentMaintenancePopup(), nullptr);
        // With goExit false the player stays logged in and exits is 0; with goExit true the flag
        // drops to false and exits is 1.
        EXPECT_EQ(Data()->logged, !c.goExit);
        EXPECT_EQ(exits, c.goExit ? 1 : 0);
    }
}

// Two reports in a row give two separate objects, and the manager points at the newer one. The
// first popup is still alive and keeps its own goExit value, so its button can be pressed although
// it is no longer the current one.
TEST_F(MaintenancePopupTest, EachReportMakesItsOwnPopupAndTheButtonAnswersOnce) {
    manager->ShowMaintenancePopup(true);
    MaintenancePopup* first = manager->CurrentMaintenancePopup();
    manager->ShowMaintenancePopup(false);
    MaintenancePopup* second = manager->CurrentMaintenancePopup();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->_okButton->onClick.Count(), 1u);
    first->_okButton->onClick.Invoke();
    // A second press in the same frame, before the object is gone, finds no listener.
    EXPECT_TRUE(first->_okButton->onClick.Empty());
    first->_okButton->onClick.Invoke();
    // Two invocations on the goExit popup produce a single exit, because the first one removes the
    // listener.
    EXPECT_EQ(exits, 1);
    run.Step();
    // Once the first popup has gone, the manager must still hold the second: closing an older
    // popup may not clear the pointer to a newer one.
    EXPECT_EQ(manager->CurrentMaintenancePopup(), second);
}

}  // namespace
