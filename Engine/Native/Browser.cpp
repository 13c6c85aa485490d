/*
 * Lists every address it is given, then starts xdg-open for web addresses once launching is
 * switched on.
 */
#include "Engine/Native/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include "Engine/Core/Log.h"

extern char** environ;

namespace Engine {
namespace {
std::vector<std::string>& Opened() {
    static std::vector<std::string> opened;
    return opened;
}
bool& Launches() {
    static bool launches = false;
    return launches;
}
}  // namespace

void Browser::OpenURL(const std::string& url) {
    // Listed before any check, so addresses that are refused or not launched appear too.
    Opened().push_back(url);
    if (!Launches()) return;
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        Debug::LogWarning("Browser: only web addresses are opened");
        return;
    }
    // The address goes as one argument, never through a shell.
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid = 0;
    // Zero means only that the process was started, not that a page opened.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
        Debug::LogWarning("Browser: no system browser could be started");
}

const std::vector<std::string>& Browser::opened() {
    return Opened();
}
void Browser::SetLaunchesSystemBrowser(bool on) {
    Launches() = on;
}
void Browser::Clear() {
    Opened().clear();
}

}  // namespace Engine
