#pragma once

#include <map>
#include <string>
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
};

}  // namespace Engine
