/*
 * Times rewriting a single ranking row in place. The row is instantiated once under a canvas, with
 * an application and a manager already existing, and the loop then only calls Populate on it with
 * prepared items, so neither creating the row nor building the strings is measured.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/Ranking/RankingScrollItem.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Canvas.h"

using namespace Engine;

namespace {

// One league row rewritten, as the recycling list does for every row that scrolls into view: a
// ranked player with a newer-form prize, cups and bands.
void BM_RankingScrollItemPopulate(benchmark::State& state) {
    Debug::SetConsoleEcho(false);
    auto clock = std::make_shared<ManualClock>();
    Application app(clock);
    GameObject::Create("ZUVManager")->AddComponent<VEDErire::ZUVManager>();
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>()->FitToScreen();
    auto* row = Instantiate(VEDErire::RankingScrollItem::PlaceholderTemplate(), canvas->transform())
                    ->GetComponent<VEDErire::RankingScrollItem>();

    VEDErire::RankingItem items[2];
    // The two items differ in name, rank and crowns (2 with 1234567, 17 with 4321) but share
    // country and prizes.
    for (int i = 0; i < 2; ++i) {
        items[i].id = "player-" + std::to_string(i);
        items[i].nickname = "Player " + std::to_string(i);
        items[i].rank = i == 0 ? 2 : 17;
        items[i].crowns = i == 0 ? 1234567 : 4321;
        items[i].country = "ES";
        items[i].prizes = {VEDErire::AmountType(125.5f, "USD"), VEDErire::AmountType(300, "GG")};
    }
    int n = 0;
    for (auto _ : state) {
        // The lowest bit of n alternates between items 0 and 1, so a call never gets the item the
        // row already shows.
        row->Populate(items[n++ & 1]);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RankingScrollItemPopulate)->Unit(benchmark::kMicrosecond);

}  // namespace
