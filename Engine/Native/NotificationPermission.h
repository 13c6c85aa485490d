#pragma once

#include <functional>
#include <memory>

namespace Engine {

// The device's answer to "may this app show notifications?". A desktop always may. A back end (the
// phone's plug-in, or a test's fake) can be installed per application; the answer arrives on the
// main loop in a later frame, never inside the call.
class NotificationPermission {
public:
    using Answer = std::function<void(bool hasPermission)>;

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void HasPermission(Answer answer) = 0;
    };

    static void HasPermission(Answer answer);

    // None: back to the platform's own (on a desktop, always allowed).
    static void SetBackend(std::shared_ptr<Backend> backend);
};

}  // namespace Engine
