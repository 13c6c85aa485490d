#pragma once

#include <memory>

#include "Engine/Native/NativeQueue.h"
#include "Engine/Native/NotificationPermission.h"

namespace Tests {

// The device's notification permission as a test sets it; answers on the main loop in a later
// frame, as the device would, and counts the queries.
class FakeNotificationPermission final : public Engine::NotificationPermission::Backend {
public:
    void HasPermission(Engine::NotificationPermission::Answer answer) override {
        ++queries;
        const bool allowed = granted;
        Engine::NativeQueue::Post([answer = std::move(answer), allowed] {
            if (answer) answer(allowed);
        });
    }

    bool granted = true;
    int queries = 0;

    // Installs a fresh fake on the running application.
    static std::shared_ptr<FakeNotificationPermission> Install() {
        auto fake = std::make_shared<FakeNotificationPermission>();
        Engine::NotificationPermission::SetBackend(fake);
        return fake;
    }
};

}  // namespace Tests
