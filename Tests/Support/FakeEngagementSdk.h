/*
 * Turns each SDK call into an entry of one list, so a test can check what was sent and the order
 * across operations. An entry starts with the operation's name, and the slots an operation does
 * not use stay empty. Raise works the other way: it queues a message for one of the callbacks
 * stored by SetCallbacks. Create the fake with Install, which sets the weak pointer that Raise
 * goes through.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Native/EngagementSdk.h"
#include "Engine/Native/NativeQueue.h"

namespace Tests {

// The engagement SDK as a test drives it: keeps every call in order (with the launch's account)
// and raises the SDK's callbacks on the main loop in a later frame, as the device would.
class FakeEngagementSdk final : public Engine::EngagementSdk::Backend {
public:
    using Call = Engine::EngagementSdk::Call;
    using Properties = Engine::EngagementSdk::Properties;
    using Profile = Engine::EngagementSdk::Profile;

    void SetDebugLevel(int level) override {
        calls.push_back({"SetDebugLevel", std::to_string(level), {}, {}, {}});
    }
    void SetCallbacks(Engine::EngagementSdk::Callbacks c) override {
        // Replaces the whole set, so callbacks from an earlier registration are no longer raised.
        callbacks = std::move(c);
        calls.push_back({"SetCallbacks", {}, {}, {}, {}});
    }
    void Launch(const std::string& id, const std::string& token, const std::string& region) override {
        accountId = id;
        accountToken = token;
        accountRegion = region;
        // The entry carries the id alone; token and region are read from their own fields, which a
        // second launch overwrites.
        calls.push_back({"Launch", id, {}, {}, {}});
    }
    void EnablePersonalization() override { calls.push_back({"EnablePersonalization", {}, {}, {}, {}}); }
    void RecordEvent(const std::string& name) override { calls.push_back({"RecordEvent", name, {}, {}, {}}); }
    void RecordEvent(const std::string& name, const Properties& properties) override {
        calls.push_back({"RecordEvent", name, properties, {}, {}});
    }
    void RecordChargedEvent(const Properties& details, const std::vector<Properties>& items) override {
        calls.push_back({"RecordChargedEvent", {}, details, items, {}});
    }
    void ProfilePush(const Profile& profile) override {
        calls.push_back({"ProfilePush", {}, {}, {}, profile});
    }
    void OnUserLogin(const Profile& profile) override {
        calls.push_back({"OnUserLogin", {}, {}, {}, profile});
    }
    void PushInstallReferrer(const std::string& source, const std::string& medium,
                             const std::string& campaign) override {
        // The referrer travels in the profile slot, under the keys source, medium and campaign.
        calls.push_back({"PushInstallReferrer",
                         {},
                         {},
                         {},
                         {{"source", source}, {"medium", medium}, {"campaign", campaign}}});
    }
    void CreateNotificationChannel(const Engine::EngagementSdk::NotificationChannel& c) override {
        channels.push_back(c);
        calls.push_back({"CreateNotificationChannel", c.id, {}, {}, {}});
    }
    void SetApplicationIconBadgeNumber(int number) override {
        badge = number;
        calls.push_back({"SetApplicationIconBadgeNumber", std::to_string(number), {}, {}, {}});
    }

    // The calls of one operation, in order.
    std::vector<Call> Of(const std::string& operation) const {
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.operation == operation) out.push_back(c);
        return out;
    }

    // Raises a message callback (chosen by member) in a later frame.
    void Raise(std::function<void(const std::string&)> Engine::EngagementSdk::Callbacks::*which,
               std::string message) {
        // Held weakly, so a message still queued when the fake is destroyed is dropped rather than
        // keeping the fake alive.
        std::weak_ptr<FakeEngagementSdk> self = weak;
        Engine::NativeQueue::Post([self, which, message = std::move(message)] {
            // The callback is looked up when the step runs, not when it is posted: a SetCallbacks
            // in between decides who hears the message, and an unset callback is skipped.
            if (auto fake = self.lock())
                if (const auto& cb = fake->callbacks.*which) cb(message);
        });
    }

    std::vector<Call> calls;
    std::vector<Engine::EngagementSdk::NotificationChannel> channels;
    Engine::EngagementSdk::Callbacks callbacks;
    std::string accountId, accountToken, accountRegion;
    // Stays -1 until the first badge call, which tells a badge never set from one cleared to 0.
    int badge = -1;

    static std::shared_ptr<FakeEngagementSdk> Install() {
        auto fake = std::make_shared<FakeEngagementSdk>();
        fake->weak = fake;
        Engine::EngagementSdk::SetBackend(fake);
        return fake;
    }

private:
    std::weak_ptr<FakeEngagementSdk> weak;
};

}  // namespace Tests
