#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Runtime permissions. A request is answered in a later frame, on the main loop. Without an
// installed back end the answers follow the location service's test script (a desktop grants
// what the script grants); a back end (the phone's plug-in, or a test's fake) replaces that for
// the running application.
class Permission {
public:
    static constexpr const char* FINE_LOCATION = "android.permission.ACCESS_FINE_LOCATION";
    static constexpr const char* CAMERA = "android.permission.CAMERA";
    static constexpr const char* MICROPHONE = "android.permission.RECORD_AUDIO";

    struct Callbacks {
        std::function<void(const std::string&)> PermissionGranted;
        std::function<void(const std::string&)> PermissionDenied;
        // The user refused and asked never to be asked again; when unset, PermissionDenied hears it.
        std::function<void(const std::string&)> PermissionDeniedAndDontAskAgain;
    };

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual bool HasUserAuthorizedPermission(std::string_view name) = 0;
        // Answers through one of the callbacks in a later frame, or never.
        virtual void RequestUserPermission(const std::string& name, Callbacks callbacks) = 0;
    };

    static bool HasUserAuthorizedPermission(std::string_view name);
    static void RequestUserPermission(const std::string& name, Callbacks callbacks);
    // Every permission asked for since the last SetForTests of the location service.
    static std::vector<std::string> Requested();

    // None: back to the platform's own.
    static void SetBackend(std::shared_ptr<Backend> backend);
};

}  // namespace Engine
