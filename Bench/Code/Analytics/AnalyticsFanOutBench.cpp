#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Analytics/Framework/GGAnalytics.h"
#include "Code/Core/ZUVManager.h"
#include "Engine/Core/GameObject.h"
#include "Tests/Support/FrameRunner.h"

namespace {

// 10 000 events of the kinds the app sends most, through the connector and the framework to the
// engagement delegates, which only count them.
void BM_AnalyticsTenThousandEventsToEngagement(benchmark::State& state) {
    Tests::FrameRunner run;
    auto* manager = Engine::GameObject::Create("ZUVManager")->AddComponent<VEDErire::ZUVManager>();
    auto* connector =
        Engine::GameObject::Create("AnalyticsConnector")->AddComponent<VEDErire::AnalyticsConnector>();
    std::size_t received = 0;
    manager->m_hasEngagement = true;
    manager->hasAttribution = true;
    manager->engagementEvent = [&](const std::string&) { ++received; };
    manager->engagementEventRevenue = [&](const std::string&, float, const std::string&) { ++received; };
    manager->EngagementEventWithProperties = [&](const std::string&, const VEDErire::AnalyticsProperties&) {
        ++received;
    };
    manager->attributionEvent = [](const std::string&) {};
    const std::vector<std::string> names = {"AppOpened", "ScreenSelected", "MoneyScreen", "LogIn",
                                            "MatchInfo"};
    const VEDErire::AnalyticsProperties properties = {{"Screen", "Wallet"}, {"Pressed", "Deposit"}};
    const VEDErire::SO::StringFloat revenue{"Deposits_revenue", 12.5f, "USD"};
    for (auto _ : state) {
        received = 0;
        for (int i = 0; i < 10000; ++i) {
            const std::string& name = names[static_cast<std::size_t>(i) % names.size()];
            switch (i % 4) {
                case 0:
                    connector->SendEngagementCustomNameWithPropertiesEvent(name, properties, false, false);
                    break;
                case 1:
                    connector->SendCustomNameWithPropertiesEvent(name, properties);
                    break;
                case 2:
                    connector->SendCustomStringEvent(name);
                    break;
                default:
                    connector->SendCustomRevenueEvent(revenue);
                    break;
            }
        }
        benchmark::DoNotOptimize(received);
    }
    if (received != 10000) state.SkipWithError("an event did not reach the engagement delegates");
    state.SetItemsProcessed(state.iterations() * 10000);
    Engine::Destroy(connector->gameObject());
    Engine::Destroy(manager->gameObject());
    run.Step();
}
BENCHMARK(BM_AnalyticsTenThousandEventsToEngagement)->Unit(benchmark::kMillisecond);

}  // namespace
