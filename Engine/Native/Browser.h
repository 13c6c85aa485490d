#pragma once

#include <string>
#include <vector>

namespace Engine {

// Opens web addresses in the system browser. Every address is kept, so that tests can see it;
// only the app itself turns on the real launch.
class Browser {
public:
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& opened();
    static void SetLaunchesSystemBrowser(bool on);
    static void Clear();
};

}  // namespace Engine
