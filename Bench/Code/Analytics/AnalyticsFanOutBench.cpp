/*
 * Times how fast analytics events fan out from the connector, using one shared batch of 10 000
 * events for two receivers. The first benchmark puts counting lambdas straight on the manager's
 * engagement delegates. The second leaves those delegates to the engagement client and counts at a
 * fake SDK backend, so the difference between the two is roughly the cost of the binding. Both
 * expect exactly one arrival per event and report an error if the count differs.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Analytics/EngagementClient.h"
#include "Code/Analytics/Framework/GGAnalytics.h"
#include "Code/Core/ZUVManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Device/Device.h"
#include "Engine/Native/EngagementSdk.h"
#include "Tests/Support/FrameRunner.h"

namespace {

// 10 000 events of the kinds the app sends most, in turn.
void SendTenThousandEvents(VEDErire::AnalyticsConnector& connector) {
    // Function statics are built on the first call only, so later batches measure the sending and
    // not the making of strings and maps.
    static const std::vector<std::string> names = {"AppOpened", "ScreenSelected", "MoneyScreen", "LogIn",
                                                   "MatchInfo"};
    static const VEDErire::AnalyticsProperties properties = {{"Screen", "Wallet"}, {"Pressed", "Deposit"}};
    static const VEDErire::SO::StringFloat revenue{"Deposits_revenue", 12.5f, "USD"};
    for (int i = 0; i < 10000; ++i) {
        // Five names against four kinds of event: event 0 sends AppOpened with properties and
        // event 4 sends MatchInfo the same way, and the pairing repeats after 20 events.
        const std::string& name = names[static_cast<std::size_t>(i) % names.size()];
        // 10 000 divides evenly by four, so each kind is sent 2500 times. The revenue kind ignores
        // the name.
        switch (i % 4) {
            case 0:
                connector.SendEngagementCustomNameWithPropertiesEvent(name, properties, false, false);
                break;
            case 1:
                connector.SendCustomNameWithPropertiesEvent(name, properties);
                break;
            case 2:
                connector.SendCustomStringEvent(name);
                break;
            default:
                connector.SendCustomRevenueEvent(revenue);
                break;
        }
    }
}

// 10 000 events of the kinds the app sends most, through the connector and the framework to the
// engagement delegates, which only count them.
void BM_AnalyticsTenThousandEventsToEngagement(benchmark::State& state) {
    Tests::FrameRunner run;
    auto* manager = Engine::GameObject::Create("ZUVManager")->AddComponent<VEDErire::ZUVManager>();
    auto* connector =
        Engine::GameObject::Create("AnalyticsConnector")->AddComponent<VEDErire::AnalyticsConnector>();
    std::size_t received = 0;
    // The two flags are set by hand here, since no client is launched that would prepare the
    // manager.
    manager->m_hasEngagement = true;
    manager->hasAttribution = true;
    // Three delegates share one counter because the event kinds arrive through different
    // signatures; the sum is what has to reach 10 000.
    manager->engagementEvent = [&](const std::string&) { ++received; };
    manager->engagementEventRevenue = [&](const std::string&, float, const std::string&) { ++received; };
    manager->EngagementEventWithProperties = [&](const std::string&, const VEDErire::AnalyticsProperties&) {
        ++received;
    };
    // Attribution is switched on as well, so its delegate needs a target. It counts nothing, which
    // keeps the total to engagement calls.
    manager->attributionEvent = [](const std::string&) {};
    for (auto _ : state) {
        // Starting from zero in each iteration means the check after the loop judges the last
        // batch alone.
        received = 0;
        SendTenThousandEvents(*connector);
        benchmark::DoNotOptimize(received);
    }
    if (received != 10000) state.SkipWithError("an event did not reach the engagement delegates");
    state.SetItemsProcessed(state.iterations() * 10000);
    Engine::Destroy(connector->gameObject());
    Engine::Destroy(manager->gameObject());
    run.Step();
}
BENCHMARK(BM_AnalyticsTenThousandEventsToEngagement)->Unit(benchmark::kMillisecond);

// The engagement SDK as a phone's plug-in would be reached, counting what it records.
class CountingEngagementSdk final : public Engine::EngagementSdk::Backend {
public:
    using Properties = Engine::EngagementSdk::Properties;
    using Profile = Engine::EngagementSdk::Profile;
    void SetDebugLevel(int) override {}
    void SetCallbacks(Engine::EngagementSdk::Callbacks) override {}
    void Launch(const std::string&, const std::string&, const std::string&) override {}
    void EnablePersonalization() override {}
    // This and the next two overrides are the ways an event can be recorded, and all three raise
    // the same counter. The profile, login and channel calls do nothing, so they cannot disturb
    // the total.
    void RecordEvent(const std::string&) override { ++recorded; }
    void RecordEvent(const std::string&, const Properties&) override { ++recorded; }
    void RecordChargedEvent(const Properties&, const std::vector<Properties>&) override { ++recorded; }
    void ProfilePush(const Profile&) override {}
    void OnUserLogin(const Profile&) override {}
    void PushInstallReferrer(const std::string&, const std::string&, const std::string&) override {}
    void CreateNotificationChannel(const Engine::EngagementSdk::NotificationChannel&) override {}
    void SetApplicationIconBadgeNumber(int) override {}
    std::size_t recorded = 0;
};

// The same 10 000 events on to the SDK through the engagement binding the module starts on a phone.
void BM_AnalyticsTenThousandEventsThroughTheEngagementBinding(benchmark::State& state) {
    Tests::FrameRunner run;
    // The platform and the SDK backend are replaced before the client exists, so that its launch
    // already finds the Android platform and the counting backend.
    Engine::Device::SetPlatformForTests(Engine::RuntimePlatform::Android);
    // Shared ownership lets the benchmark go on reading the counter after handing the backend to
    // the engine.
    auto sdk = std::make_shared<CountingEngagementSdk>();
    Engine::EngagementSdk::SetBackend(sdk);
    auto* manager = Engine::GameObject::Create("ZUVManager")->AddComponent<VEDErire::ZUVManager>();
    auto* connector =
        Engine::GameObject::Create("AnalyticsConnector")->AddComponent<VEDErire::AnalyticsConnector>();
    auto* client = Engine::GameObject::Create("EngagementClient")->AddComponent<VEDErire::EngagementClient>();
    // Launch comes before start, and both before the loop, so the setup of the binding is not
    // timed.
    client->LaunchEngagement();
    client->StartEngagement();
    manager->hasAttribution = true;
    manager->attributionEvent = [](const std::string&) {};
    for (auto _ : state) {
        // Also drops whatever the launch may have recorded, leaving only the batch in the count.
        sdk->recorded = 0;
        SendTenThousandEvents(*connector);
        benchmark::DoNotOptimize(sdk->recorded);
    }
    if (sdk->recorded != 10000) state.SkipWithError("an event did not reach the engagement SDK");
    state.SetItemsProcessed(state.iterations() * 10000);
    Engine::Destroy(client->gameObject());
    Engine::Destroy(connector->gameObject());
    Engine::Destroy(manager->gameObject());
    run.Step();
    // Backend and platform are process-wide, so they are put back for the benchmarks that run
    // afterwards, once the objects have been destroyed and a last frame has run.
    Engine::EngagementSdk::SetBackend(nullptr);
    Engine::Device::SetPlatformForTests(std::nullopt);
}
BENCHMARK(BM_AnalyticsTenThousandEventsThroughTheEngagementBinding)->Unit(benchmark::kMillisecond);

}  // namespace
