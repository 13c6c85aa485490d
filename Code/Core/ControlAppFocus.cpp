#include "Code/Core/ControlAppFocus.h"

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/View.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Storage/Preferences.h"

namespace VEDErire {
namespace {
void Send(const char* eventName) {
    ZUVManager* manager = ZUVManager::Instance();
    if (manager && manager->analytics())
        manager->analytics()->SendEngagementEventWithProperty(eventName, "When", "TRUE", false, false);
}
}  // namespace

void ControlAppFocus::Start() {
    if (Engine::Preferences::GetInt("FirstTimeOpened") == 0) {
        SendOpenEvent();
        Engine::Preferences::SetInt("FirstTimeOpened", 1);
    }
}

void ControlAppFocus::OnApplicationPause(bool paused) {
    if (paused)
        SendCloseEvent();
    else
        SendOpenEvent();
}

void ControlAppFocus::OnApplicationQuit() {
    SendCloseEvent();
}

void ControlAppFocus::OnApplicationFocus(bool focused) {
    if (!focused) return;
    ZUVManager* manager = ZUVManager::Instance();
    UIManager* ui = manager ? manager->GetUIManager() : nullptr;
    LayoutManager* layout = ui ? ui->layoutManager() : nullptr;
    CoinsBar* coins = layout ? layout->GetCoinsBar() : nullptr;
    if (!coins || !coins->gameObject()->activeSelf()) return;
    ViewsManager* views = ui->viewManager();
    View* current = views ? views->Current() : nullptr;
    if (current && current->Type == ViewTypes::LAYOUT_LEAGUE) return;
    // Off and on again: the bar's counts restart, but it shows what it showed.
    coins->_cancelUpdateOnReset = true;
    coins->gameObject()->SetActive(false);
    coins->gameObject()->SetActive(true);
    coins->_cancelUpdateOnReset = false;
}

void ControlAppFocus::SendOpenEvent() {
    Send("AppOpened");
}
void ControlAppFocus::SendCloseEvent() {
    Send("AppClose");
}

}  // namespace VEDErire
