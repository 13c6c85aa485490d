/*
 * Keeps one process-wide list of the calls made and passes a quit on to the running application.
 */
#include "Engine/Native/AppActivity.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"

namespace Engine {
namespace {
std::vector<AppActivity::Call>& Recorded() {
    static std::vector<AppActivity::Call> recorded;
    return recorded;
}
}  // namespace

void AppActivity::MoveTaskToBack() {
    Recorded().push_back(Call::MoveTaskToBack);
    Debug::Log("AppActivity: the app's activity moves to the background");
}

void AppActivity::Quit() {
    // Recorded before the application check, so a quit asked for with no application running still
    // shows in the list.
    Recorded().push_back(Call::Quit);
    if (!Application::Exists()) {
        Debug::LogWarning("AppActivity: no running application to quit");
        return;
    }
    Application::Current().Quit();
}

const std::vector<AppActivity::Call>& AppActivity::recorded() {
    return Recorded();
}

void AppActivity::ClearRecorded() {
    Recorded().clear();
}

}  // namespace Engine
