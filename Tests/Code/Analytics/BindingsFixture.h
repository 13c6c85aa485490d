#pragma once

#include <memory>
#include <string>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/Log.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Device/Device.h"
#include "Engine/Native/CrashReporter.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Support/FakeEngagementSdk.h"
#include "Tests/Support/FakeInstallAttributionSdk.h"
#include "Tests/Support/FakeMobileAnalyticsSdk.h"

namespace Tests {

// The platform on the loopback back end with the analytics services' SDKs faked, and a way to
// make a binding's module object as the launcher does.
class BindingsFixture : public PlatformOnLoopback {
protected:
    void SetUp() override {
        PlatformOnLoopback::SetUp();
        // Every line the bindings write is read at debug level.
        VEDErire::Log::SetConfigSource([] {
            static const VEDErire::ErrorMonitorConfig debug{true, "debug"};
            return &debug;
        });
        analytics = manager->analytics();
        ASSERT_NE(analytics, nullptr);
        engagement = FakeEngagementSdk::Install();
        mobile = FakeMobileAnalyticsSdk::Install();
        attribution = FakeInstallAttributionSdk::Install();
        backEnd.RouteJson("POST", "/v1/auth/vederire/set-initial-data", 200, "analytics-1");
    }
    void TearDown() override {
        for (const Engine::Ref<Engine::GameObject>& made : m_made)
            if (made) Engine::Destroy(made.Get());
        Engine::Device::SetPlatformForTests(std::nullopt);
        Engine::CrashReporter::SetDependencyCheck(nullptr);
        Engine::CrashReporter::Reset();
        VEDErire::Log::SetConfigSource({});
        PlatformOnLoopback::TearDown();
    }

    // The module's object from its template; destroyed with the test.
    template <class Component>
    Component* Make(const Engine::Template& moduleTemplate) {
        Engine::GameObject* made = Engine::Instantiate(moduleTemplate);
        m_made.emplace_back(made);
        return made->GetComponent<Component>();
    }

    void SetLocalPlayer(const std::string& id) { data->GetLocalData()->SetPlayerId(id, true); }

    VEDErire::AnalyticsConnector* analytics = nullptr;
    std::shared_ptr<FakeEngagementSdk> engagement;
    std::shared_ptr<FakeMobileAnalyticsSdk> mobile;
    std::shared_ptr<FakeInstallAttributionSdk> attribution;

private:
    std::vector<Engine::Ref<Engine::GameObject>> m_made;
};

}  // namespace Tests
