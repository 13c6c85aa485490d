#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Native/NativeQueue.h"
#include "Engine/Native/Permission.h"

namespace Tests {

// The device's runtime permissions as a test scripts them: what is held already, and how the
// system dialog answers each request (in a later frame, as the device would). Writes down every
// request.
class FakePermission final : public Engine::Permission::Backend {
public:
    enum class Answer { Grant, Deny, DenyAndDontAskAgain, NoAnswer };

    bool HasUserAuthorizedPermission(std::string_view name) override {
        return held.count(std::string(name)) > 0;
    }

    void RequestUserPermission(const std::string& name, Engine::Permission::Callbacks callbacks) override {
        requests.push_back(name);
        auto scripted = answers.find(name);
        const Answer answer = scripted == answers.end() ? Answer::Grant : scripted->second;
        if (answer == Answer::NoAnswer) return;
        std::weak_ptr<FakePermission> self = weak;
        Engine::NativeQueue::Post([self, name, answer, callbacks = std::move(callbacks)] {
            if (answer == Answer::Grant) {
                if (auto fake = self.lock()) fake->held.insert(name);
                if (callbacks.PermissionGranted) callbacks.PermissionGranted(name);
            } else if (answer == Answer::DenyAndDontAskAgain && callbacks.PermissionDeniedAndDontAskAgain) {
                callbacks.PermissionDeniedAndDontAskAgain(name);
            } else if (callbacks.PermissionDenied) {
                callbacks.PermissionDenied(name);
            }
        });
    }

    std::set<std::string> held;
    // How each permission's dialog answers; unlisted ones are granted.
    std::map<std::string, Answer> answers;
    std::vector<std::string> requests;

    // Installs a fresh fake on the running application.
    static std::shared_ptr<FakePermission> Install() {
        auto fake = std::make_shared<FakePermission>();
        fake->weak = fake;
        Engine::Permission::SetBackend(fake);
        return fake;
    }

private:
    std::weak_ptr<FakePermission> weak;
};

}  // namespace Tests
