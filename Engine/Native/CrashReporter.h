#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The crash-reporting service: log lines, custom keys and non-fatal exceptions. Here it keeps what
// it was given, so that the app and its tests can see it; a real service would send it on.
class CrashReporter {
public:
    static void Log(const std::string& message);
    static void SetCustomKey(const std::string& key, const std::string& value);
    static void RecordException(const std::string& message);

    static const std::vector<std::string>& logs();
    // The last value set for each key.
    static const std::map<std::string, std::string>& customKeys();
    static const std::vector<std::string>& exceptions();
    // Back to a service that was told nothing.
    static void Reset();

    // Whether the SDK's native dependencies are present and usable.
    enum class DependencyStatus {
        Available,
        UnavailableDisabled,
        UnavailableInvalid,
        UnavailableMissing,
        UnavailablePermission,
        UnavailableUpdating,
        UnavailableUpdaterequired,
        UnavailableOther,
    };
    static std::string_view DependencyStatusName(DependencyStatus status);

    // Checks (and where it can, fixes) the dependencies. Runs on a worker thread.
    class DependencyCheck {
    public:
        virtual ~DependencyCheck() = default;
        virtual DependencyStatus CheckAndFix() = 0;
    };
    // The check runs on a worker; its answer comes on the main loop in a later frame. Without an
    // installed check everything this platform needs is there: Available.
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> answer);
    // None: back to the platform's own.
    static void SetDependencyCheck(std::shared_ptr<DependencyCheck> check);
    // Blocks until a running check has posted its answer (which still comes on the main loop).
    static void WaitForCheck();
    // Takes the SDK's default application instance, which starts crash reporting.
    static void StartDefaultInstance();
    static bool IsReporting();
};

}  // namespace Engine
