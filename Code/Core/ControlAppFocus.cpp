#include "Code/Core/ControlAppFocus.h"

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/ZUVManager.h"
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

void ControlAppFocus::SendOpenEvent() {
    Send("AppOpened");
}
void ControlAppFocus::SendCloseEvent() {
    Send("AppClose");
}

}  // namespace VEDErire
