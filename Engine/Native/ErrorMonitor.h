#pragma once

#include <string>
#include <vector>

namespace Engine {

// The error-monitoring service. Here it keeps what it was given, so that the app and its tests
// can see it; a real service would send it on.
class ErrorMonitor {
public:
    struct Options {
        std::string projectAddress;
        bool debug = false;
        std::string environment;
        float traceSampleRate = 0;
    };

    static void Start(const Options& options);
    static bool IsStarted();
    static const Options& options();
    static void SetUser(const std::string& userId);
    static const std::string& user();
    static int userChanges();
    static void CaptureMessage(const std::string& text);
    static const std::vector<std::string>& messages();
    static void Flush(float timeoutSeconds);
    static int flushes();
    // Back to a service that was never started.
    static void Reset();
};

}  // namespace Engine
