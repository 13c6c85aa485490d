#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/Play/LayoutPlay.h"
#include "Code/Lobby/Play/PlaySection.h"
#include "Code/Lobby/PlayFacade.h"
#include "Code/Lobby/PlayModes/MatchMode.h"
#include "Code/Lobby/PlayModes/MatchesAndTournamentsFactory.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Utilities/LookSetups.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Bench/Support/LobbyBenchScene.h"

using namespace VEDErire;

namespace {

constexpr int CELLS_PER_SECTION = 40;

std::shared_ptr<PlayBaseMode> Match(PlaySectionType type, int section, int i) {
    static const char* colors[] = {"green", "blue", "pink", "yellow"};
    static const char* cities[] = {"Madrid", "Paris", "London", "New York"};
    auto data = std::make_shared<MatchModeData>();
    data->id = "bet-" + std::to_string(section) + "-" + std::to_string(i);
    data->title = {{"en", "Duel " + std::to_string(i)}};
    data->fee = Fee("", static_cast<float>(1 + i % 5), i % 3 == 0 ? "GG" : "EUR");
    data->pot.leftPanelPrize = AmountType(static_cast<float>(2 + i), data->fee.currency);
    data->background = cities[i % 4];
    data->boxColor = colors[i % 4];
    data->multiplayer = 2 + i % 3;
    data->unblockConditions.blocked = i % 7 == 0;
    return std::make_shared<MatchMode>(data, type);
}

std::string Tournament(const char* type, int i) {
    const std::string id = std::string(type) + "-" + std::to_string(i);
    return R"({"id":")" + id + R"(","type":")" + type + R"(","title":[{"lang":"en","name":"Cup )" +
           std::to_string(i) +
           R"("}],"date":"2024-06-01T08:00:00.000Z","start":"2024-06-01T08:00:00.000Z",)"
           R"("end":"2999-01-01T00:00:00.000Z","fee":{"type":"F","amount":2,"currency":"GG"},)"
           R"("pot":{"type":")" +
           (i % 2 ? "F" : "R") +
           R"(","amount":90,"currency":"GG"},)"
           R"("rewards":[{"type":"F","amount":50,"currency":"GG","position":1}],"maxPlayers":0})";
}

int Objects(const Engine::Transform* root) {
    int count = 1;
    for (int i = 0; i < root->childCount(); ++i) count += Objects(root->GetChild(i));
    return count;
}

// The play tab of the lobby scene reloading the same play data again, as it does after every
// match: DataUpdated(true) with a section map of 5 sections of 40 cells (events, tournaments and
// three kinds of matches), which destroys the drawn sections, builds them again, lays out the
// list and localizes it. With range 1 the frame that follows is measured too: the old sections
// and cells are destroyed in it and the new ones start.
void BM_PlayTabRebuildSameData(benchmark::State& state) {
    const bool withFrame = state.range(0) != 0;
    Bench::LobbyBenchScene lobby(false);
    Tests::FrameRunner& run = lobby.run;
    ZUVManager* manager = lobby.manager;
    DataManager* data = lobby.data;
    UIManager* ui = manager->GetUIManager();
    ViewsManager* views = ui ? ui->viewManager() : nullptr;
    auto* tab = views ? dynamic_cast<LayoutPlay*>(views->GetView(ViewTypes::LAYOUT_PLAY)) : nullptr;
    PlayFacade* facade = data->GetPlayFacade();
    if (!tab || !facade || !tab->m_layoutPlaySetup) {
        state.SkipWithError("the lobby has no play tab");
        return;
    }
    // The shipped setup lists four section types; the one-against-one section makes the fifth.
    const PlaySetup& shipped = *tab->m_layoutPlaySetup;
    auto setup = std::make_shared<PlaySetup>();
    setup->Header = shipped.Header;
    setup->Footer = shipped.Footer;
    setup->playSectionTemplate = shipped.playSectionTemplate;
    setup->playSectionSetup = shipped.playSectionSetup;
    setup->GapBetweenSections = shipped.GapBetweenSections;
    setup->GapInitial = shipped.GapInitial;
    setup->playSectionSetup.push_back({PlaySectionType::OneVsOne, "#VS_ALL", {}});
    tab->ChangePlaySetup(setup);

    facade->SectionsData.clear();
    for (int i = 0; i < CELLS_PER_SECTION; ++i) {
        facade->Factory().AddTournament(Tournament("event", i));
        facade->Factory().AddTournament(Tournament("tournament", i));
    }
    int section = 0;
    for (PlaySectionType type :
         {PlaySectionType::AllCompetitions, PlaySectionType::Training, PlaySectionType::OneVsOne}) {
        facade->Factory().CreateSection(type);
        for (int i = 0; i < CELLS_PER_SECTION; ++i)
            facade->SectionsData[type].Cells.push_back(Match(type, section, i));
        ++section;
    }
    // The first drawing, outside the measure.
    tab->RefreshPlayItems(true);
    run.Steps(2);

    std::size_t sections = 0;
    for (auto _ : state) {
        tab->RefreshPlayItems(true);
        // The sections destroyed by the rebuild go at the end of the frame.
        if (withFrame) run.Step();
        benchmark::ClobberMemory();
        state.PauseTiming();
        sections = 0;
        for (const auto& item : tab->PlayItems())
            if (dynamic_cast<PlaySection*>(item.Get())) ++sections;
        if (!withFrame) run.Step();
        state.ResumeTiming();
    }
    state.counters["sections"] = static_cast<double>(sections);
    // Everything one rebuild makes again: the list content's objects.
    if (Engine::RectTransform* content = tab->Content()) state.counters["objects"] = Objects(content);
    state.counters["cells"] = 5 * CELLS_PER_SECTION;
}
BENCHMARK(BM_PlayTabRebuildSameData)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
