/*
 * Measures a ranking reply on its way from JSON text to drawn rows. The set-up opens the league
 * page in the lobby scene and gives it the season read from an asset, and the reply text is built
 * once. Each iteration then parses that text, stores the ranking in the data manager, tells the
 * page that the answer came and steps one frame.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/LeagueRecords.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/League/LayoutLeague.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Widgets/InfiniteScroller.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/Settings/BuildSettings.h"
#include "Bench/Support/LobbyBenchScene.h"

using namespace VEDErire;

namespace {

constexpr int PLAYERS = 500;

// The server's answer for a bronze division of 500 ranked players, the player among them.
std::string RankingReply() {
    std::string players;
    // Ranks run from 1 to 500 with crowns falling by 7 a place: rank 1 has 4993 and rank 500 has
    // 1500. Rank 42 gets 5000 - 294 = 4706, the same crowns and id as the currentPlayer entry
    // below, so keep the two in step when changing the formula.
    for (int i = 1; i <= PLAYERS; ++i) {
        if (i > 1) players += ",";
        players += R"({"id":"p-)" + std::to_string(i) + R"(","nickname":"Player )" + std::to_string(i) +
                   R"(","crowns":)" + std::to_string(5000 - i * 7) + R"(,"award":0,"prizes":[)" +
                   (i <= 20 ? R"({"amount":)" + std::to_string(100 - i * 4) + R"(.5,"currencyId":"EUR"})"
                            : std::string()) +
                   R"(],"rank":)" + std::to_string(i) + R"(,"avatarIdx":)" + std::to_string(i % 12) +
                   R"(,"avatar":"","avatarUrl":"","country":"es","currency":"eur","gameImage":""})";
    }
    return R"({"divisions":[{"index":3,"divisionPrizes":[{"amount":1500.0,"currencyId":"EUR"}],"players":[)" +
           players +
           R"(]}],"currentPlayer":{"id":"p-42","nickname":"You","crowns":4706,"award":0,"prizes":[],)"
           R"("rank":42,"avatarIdx":4,"avatar":"","avatarUrl":"","country":"de","currency":"eur","gameImage":""},)"
           R"("currentRealLeague":3,"showAllDivisions":false,"showOnlyGameLeague":false,)"
           R"("countdown":259200000,"end":"","totalPrizes":[{"amount":1500.0,"currencyId":"EUR"}]})";
}

// The league tab of the lobby scene receiving a money-league ranking: the reply read into its
// records, handed to the data manager and the page, and the first page of rows filled in the
// frame that follows.
void BM_LeagueRankingReadAndFirstPage(benchmark::State& state) {
    Bench::LobbyBenchScene lobby;
    Tests::FrameRunner& run = lobby.run;
    ZUVManager* manager = lobby.manager;
    DataManager* data = lobby.data;

    const std::optional<std::string> seasonText =
        Engine::BuildSettings::ReadAssetText("BackEnd/league-metadata.json");
    std::optional<LeaguesData> season =
        seasonText ? Engine::Json::FromJson<LeaguesData>(*seasonText) : std::nullopt;
    ViewsManager* views = manager->GetUIManager()->viewManager();
    views->OpenView(ViewTypes::LAYOUT_LEAGUE, true, false);
    // The page gets a few frames after opening before it is looked up and handed data.
    run.Steps(3);
    auto* page = dynamic_cast<LayoutLeague*>(views->GetView(ViewTypes::LAYOUT_LEAGUE));
    // A null page means the cast or the lookup failed, and an empty season means the asset was
    // absent or did not parse. Both end the run before anything is measured.
    if (!page || !season) {
        state.SkipWithError("the lobby has no league tab or no season");
        return;
    }
    // The page receives a pointer into the local optional, which stays alive until the benchmark
    // function returns.
    page->DataLeaguesLoaded(&*season);
    data->GetPlayerData().nickname = "You";
    const std::string reply = RankingReply();

    std::size_t rows = 0;
    for (auto _ : state) {
        // Parsing is inside the measure and starts from the same text each time, so every
        // iteration gets a fresh record.
        std::optional<RankingData> ranking = Engine::Json::FromJson<RankingData>(reply);
        if (!ranking) {
            state.SkipWithError("the ranking reply does not read");
            break;
        }
        // The data manager holds the new ranking before the page is told of the response, and the
        // step after it brings the frame that fills the rows.
        data->SetRanking(*ranking, true);
        page->CheckServerResponse(std::nullopt);
        run.Step();
        benchmark::ClobberMemory();
        // This is the scroller's data count, not the number of row objects on screen; it is 0 when
        // the page has no ranking scroll.
        rows = page->GetRankingScroll() ? static_cast<std::size_t>(page->GetRankingScroll()->DataCount()) : 0;
    }
    state.counters["players"] = static_cast<double>(rows);
}
BENCHMARK(BM_LeagueRankingReadAndFirstPage)->Unit(benchmark::kMillisecond);

}  // namespace
