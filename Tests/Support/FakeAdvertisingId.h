#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Native/AdvertisingId.h"
#include "Engine/Native/NativeQueue.h"

namespace Tests {

// The device's advertising id as a test scripts it (id, tracking flag, error); answers on the
// main loop in a later frame, as the device would, and counts the requests.
class FakeAdvertisingId final : public Engine::AdvertisingId::Backend {
public:
    void Request(Engine::AdvertisingId::Answer answer) override {
        ++requests;
        if (hold) {
            m_held.push_back(std::move(answer));
            return;
        }
        Post(std::move(answer));
    }
    // With hold set, answers wait for this.
    void ReleaseHeld() {
        for (auto& answer : m_held) Post(std::move(answer));
        m_held.clear();
    }

    std::string id = "ad-id-1";
    bool trackingEnabled = true;
    std::string errorMsg;
    bool hold = false;
    int requests = 0;

    static std::shared_ptr<FakeAdvertisingId> Install() {
        auto fake = std::make_shared<FakeAdvertisingId>();
        Engine::AdvertisingId::SetBackend(fake);
        return fake;
    }

private:
    void Post(Engine::AdvertisingId::Answer answer) {
        Engine::NativeQueue::Post([answer = std::move(answer), id = id, tracking = trackingEnabled,
                                   error = errorMsg] {
            if (answer) answer(id, tracking, error);
        });
    }
    std::vector<Engine::AdvertisingId::Answer> m_held;
};

}  // namespace Tests
