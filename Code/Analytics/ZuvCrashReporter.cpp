/*
 * Starts the crash reporting SDK in two steps: the module's SetEnviroment finds the reporter on
 * its own object, and the reporter asks for an asynchronous dependency check whose answer decides
 * whether the default instance starts.
 */
#include "Code/Analytics/ZuvCrashReporter.h"

#include <string>

#include "Code/Core/Log.h"
#include "Engine/Core/GameObject.h"

namespace VEDErire {

void ZuvCrashReporter::StartCrashReporting() {
    std::weak_ptr<int> alive = m_alive;
    Engine::CrashReporter::CheckAndFixDependenciesAsync(
        [this, alive](Engine::CrashReporter::DependencyStatus status) {
            // The answer may come after OnDestroy has reset the token, so the token is tested
            // before this is touched.
            if (!alive.expired()) OnDependencies(status);
        });
}

void ZuvCrashReporter::OnDependencies(Engine::CrashReporter::DependencyStatus status) {
    if (status == Engine::CrashReporter::DependencyStatus::Available) {
        Engine::CrashReporter::StartDefaultInstance();
        return;
    }
    // A status other than Available ends here: it is logged and the default instance is not
    // started.
    Log::Show("Could not resolve all crash-reporting dependencies: " +
                  std::string(Engine::CrashReporter::DependencyStatusName(status)),
              Log::LogType::ERROR);
    Log::Show("ELSE", Log::LogType::ERROR);
}

void Module_CrashReporter::SetEnviroment(ENVIRONMENT, BUILD_TYPE) {
    Log::Show("[CrashReporter] module starts");
    if (ZuvCrashReporter* reporter = gameObject()->GetComponent<ZuvCrashReporter>())
        reporter->StartCrashReporting();
}

Engine::Template Module_CrashReporter::MakeTemplate() {
    return Engine::Template("Module_CrashReporter", [](Engine::GameObject& root) {
        // Both components go on one object because SetEnviroment looks the reporter up with
        // GetComponent.
        root.AddComponent<ZuvCrashReporter>();
        root.AddComponent<Module_CrashReporter>();
    });
}

}  // namespace VEDErire
