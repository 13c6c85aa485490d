/*
 * Measures switching the filter of the transactions view over a long stored list. The movements
 * are generated and handed to the data manager once, then the view is created on a test canvas and
 * filled a first time outside the measure. Each iteration only sets the type and calls Populate();
 * no frame is stepped inside the loop, so the time is that of the call itself.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Code/Core/DataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZUVManagerTemplate.h"
#include "Code/UI/Widgets/InfiniteScroller.h"
#include "Code/Wallet/TransactionsView.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Canvas.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/ScratchFolder.h"
#include "Tests/Support/UiDriver.h"

using namespace VEDErire;

namespace {

constexpr int MOVEMENTS = 10'000;

// Everything derives from the index, so each run sees the same list. Movement 5 has match id
// match-2, event stars, type BONUS, amount 5 - 100.5 = -95.5 and balance 6.25. Amounts run from
// -100.5 to 98.5 and are never zero.
TransactionData Movement(int i) {
    static const TransactionData::Type types[] = {TransactionData::Type::REAL, TransactionData::Type::BONUS,
                                                  TransactionData::Type::FAKE, TransactionData::Type::STARS};
    static const char* events[] = {"bet", "prize", "tourn_entry", "error", "deposit", "stars", "rewards"};
    TransactionData data;
    data.id = "mv-" + std::to_string(i);
    // Every third movement has no match id. The halved index lets neighbours share one: 4 and 5
    // both give match-2.
    data.matchId = i % 3 ? "match-" + std::to_string(i / 2) : "";
    data.eventName = events[i % 7];
    data.subName = i % 2 ? "1VS1" : "oneVsOne";
    data.created = "2026-12-20T18:30:00";
    data.amount = static_cast<float>(i % 200) - 100.5f;
    // The four types take turns, so 10 000 movements hold 2500 of each and both measured filters
    // have the same number of their own type.
    data.type = types[i % 4];
    data.balance = static_cast<float>(i) * 1.25f;
    data.currency = "EUR";
    return data;
}

// "Transactions" over 10 000 stored movements of four kinds: each iteration switches between the
// real-money and the practice-money filter, which filters the whole list again and fills the rows
// the list shows (as a reload's arrival does).
void BM_TransactionsFilterAndFillRows(benchmark::State& state) {
    Engine::Debug::SetConsoleEcho(false);
    Engine::Testing::ScratchDataFolder scratch;
    Tests::FrameRunner run;
    Engine::Screen::SetResolution(1080, 1920);
    Engine::Preferences::Reload();
    run.LoadScene("Host", [](Engine::Scene&) { Engine::GameObject::Create("HostRoot"); });
    auto* manager = Engine::Instantiate(MakeZUVManagerTemplate())->GetComponent<ZUVManager>();
    manager->SetSettings(std::make_shared<SO_VedErireSettings>());
    manager->Init();
    DataManager* data = manager->GetDataManager();
    TransactionFeed feed;
    for (int i = 0; i < MOVEMENTS; ++i) feed.transactions.push_back(Movement(i));
    data->SetTransactions(feed, false);

    Tests::UiDriver driver(run);
    Engine::Canvas* canvas = driver.CreateCanvas("Screen");
    auto* view = Engine::Instantiate(TransactionsView::PlaceholderTemplate(), canvas->transform())
                     ->GetComponent<TransactionsView>();
    run.Steps(2);
    // The first fill uses FAKE because the loop starts with REAL, so even the first measured call
    // is a change of filter.
    view->m_currentType = TransactionData::Type::FAKE;
    view->Populate();
    run.Step();

    bool real = true;
    for (auto _ : state) {
        view->m_currentType = real ? TransactionData::Type::REAL : TransactionData::Type::FAKE;
        view->Populate();
        real = !real;
        benchmark::ClobberMemory();
    }
    InfiniteScroller* list = view->m_transactionsScroll.Get();
    // Counts the entries in the scroller's buffer after the last fill, or 0 when the view has no
    // list.
    state.counters["rows"] = static_cast<double>(list ? list->Buffer().size() : 0);
    // Destruction waits for the end of a frame, so one more step carries it out while the runner
    // and scratch folder still exist.
    Engine::Destroy(manager->gameObject());
    run.Step();
}
BENCHMARK(BM_TransactionsFilterAndFillRows)->Unit(benchmark::kMicrosecond);

}  // namespace
