#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine {

// The operating system's advertising identifier. Only the phone's plug-in (or a test's fake)
// knows one; without it the request answers with an empty id and an error. The answer arrives on
// the main loop in a later frame, never inside the call.
class AdvertisingId {
public:
    using Answer =
        std::function<void(const std::string& advertisingId, bool trackingEnabled, const std::string& errorMsg)>;

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void Request(Answer answer) = 0;
    };

    static void Request(Answer answer);

    // None: back to the platform's own.
    static void SetBackend(std::shared_ptr<Backend> backend);
};

}  // namespace Engine
