#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Native/MobileAnalyticsSdk.h"

namespace Tests {

// The mobile-analytics SDK as a test reads it: every event with its typed parameters, in order.
class FakeMobileAnalyticsSdk final : public Engine::MobileAnalyticsSdk::Backend {
public:
    void LogEvent(const std::string& name,
                  const std::vector<Engine::MobileAnalyticsSdk::Parameter>& p) override {
        events.push_back({name, p});
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& e : events) out.push_back(e.name);
        return out;
    }

    std::vector<Engine::MobileAnalyticsSdk::Event> events;

    static std::shared_ptr<FakeMobileAnalyticsSdk> Install() {
        auto fake = std::make_shared<FakeMobileAnalyticsSdk>();
        Engine::MobileAnalyticsSdk::SetBackend(fake);
        return fake;
    }
};

}  // namespace Tests
