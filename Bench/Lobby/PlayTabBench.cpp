/*
 * Measures how long the play tab's sections and cells take to create and lay out. The set-up loads
 * a small UI scene, builds a scroll list by hand and prepares the mode data, none of it timed.
 * Each iteration instantiates the sections under the same content, fills them from that data and
 * runs one layout pass. The sections are then destroyed with the timer paused, so the next
 * iteration starts from an empty list.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/Play/PlaySection.h"
#include "Code/Lobby/PlayModes/MatchMode.h"
#include "Code/Lobby/PlayModes/MatchesAndTournamentsFactory.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Utilities/AppCommonConfig.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/Utilities/LookSetups.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ScrollRect.h"

using namespace Engine;

namespace {

constexpr int SECTIONS = 5;
constexpr int MODES_PER_SECTION = 40;

// The play tab's list: the content height reset, each section placed under the last one, then
// asked to place its cells.
class BenchList : public VEDErire::IPlayContentParent {
public:
    // Stacks the sections downwards, using the content's height as the running bottom edge. With
    // heights 100 and 60, the first section sits at y = -50 and the content becomes 100 high; the
    // second sits at -100 - 30 = -130 and the content ends at 160. Starting from height 0 makes a
    // repeated call give the same layout instead of adding to the last one.
    void AdaptContent() override {
        RectTransform* content = Content();
        content->SetSizeDelta({content->sizeDelta().x, 0});
        for (VEDErire::PlaySection* section : sections) {
            RectTransform* rect = section->RectTransform();
            const float height = rect->rect().height;
            rect->SetAnchoredPosition({0, -content->sizeDelta().y - height / 2});
            content->SetSizeDelta({content->sizeDelta().x, content->sizeDelta().y + height});
            // Cells are placed only after the section has its position and the content has grown
            // to include it.
            section->AdaptContent();
        }
    }
    RectTransform* Content() const override { return scroll->content(); }

    // Must be set before Content() or AdaptContent() is called, since both go through it.
    ScrollRect* scroll = nullptr;
    std::vector<VEDErire::PlaySection*> sections;
};

// Varies the cells by index so that they are not all alike. For i = 3 the fee is 4 GG, the prize 5
// GG, the city New York and the box yellow. City and colour share the index i % 4, so they always
// come in the same pairs. Blocked cells are those at 0, 7, 14, 21, 28 and 35, six in each section,
// and the section number keeps ids distinct across sections.
std::vector<std::shared_ptr<VEDErire::PlayBaseMode>> Modes(int section) {
    static const char* colors[] = {"green", "blue", "pink", "yellow"};
    static const char* cities[] = {"Madrid", "Paris", "London", "New York"};
    std::vector<std::shared_ptr<VEDErire::PlayBaseMode>> modes;
    for (int i = 0; i < MODES_PER_SECTION; ++i) {
        auto data = std::make_shared<VEDErire::MatchModeData>();
        data->id = "bet-" + std::to_string(section) + "-" + std::to_string(i);
        data->title = {{"en", "Duel " + std::to_string(i)}};
        data->fee = VEDErire::Fee("", static_cast<float>(1 + i % 5), i % 3 == 0 ? "GG" : "EUR");
        data->pot.leftPanelPrize = VEDErire::AmountType(static_cast<float>(2 + i), data->fee.currency);
        data->background = cities[i % 4];
        data->boxColor = colors[i % 4];
        data->unblockConditions.blocked = i % 7 == 0;
        modes.push_back(
            std::make_shared<VEDErire::MatchMode>(data, VEDErire::PlaySectionType::AllCompetitions));
    }
    return modes;
}

// A play tab of 200 cells built from nothing: five sections of 40 match modes each through
// AddCellsItems, then the list's layout of every section and cell.
void BM_PlayTabBuild(benchmark::State& state) {
    Debug::SetConsoleEcho(false);
    auto clock = std::make_shared<ManualClock>();
    Application app(clock);
    GameObject::Create("ZUVManager")->AddComponent<VEDErire::ZUVManager>();
    // The builder has to be registered under this name before the load below asks for it.
    SceneManager::Register("zUvUI", [](Scene&) {
        GameObject* root = GameObject::CreateUI("UIManager");
        root->AddComponent<Canvas>();
        root->AddComponent<VEDErire::UIManager>();
        root->AddComponent<VEDErire::AppCommonConfig>();
        root->AddComponent<VEDErire::AppTextStyles>();
    });
    auto load = SceneManager::LoadSceneAsync("zUvUI", LoadSceneMode::Additive);
    // The load completes over frames, so the application is stepped until it is done, ten frames
    // at most, which keeps a stuck load from looping forever.
    for (int i = 0; i < 10 && !(load && load->isDone()); ++i) {
        clock->Advance(1.0 / 60);
        app.Step();
    }
    // Comes after the load because the UIManager is created by the scene's builder.
    VEDErire::ZUVManager::Instance()->SetUI();

    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>()->FitToScreen();
    GameObject* listObject = GameObject::CreateUI("List", canvas->transform());
    auto* scroll = listObject->AddComponent<ScrollRect>();
    GameObject* content = GameObject::CreateUI("Content", listObject->transform());
    auto* contentRect = dynamic_cast<RectTransform*>(content->transform());
    // Anchors and pivot at the top centre keep the top edge fixed while the content grows
    // downwards, which the negative y positions in AdaptContent() rely on.
    contentRect->SetAnchors({0.5f, 1}, {0.5f, 1});
    contentRect->SetPivot({0.5f, 1});
    scroll->SetContent(contentRect);
    scroll->SetViewport(dynamic_cast<RectTransform*>(listObject->transform()));

    std::vector<std::vector<std::shared_ptr<VEDErire::PlayBaseMode>>> modes;
    // The modes are made once and shared by all iterations, so the measure covers sections and
    // cells but not this data.
    for (int s = 0; s < SECTIONS; ++s) modes.push_back(Modes(s));
    const Template sectionTemplate = VEDErire::PlaySection::PlaceholderTemplate();
    // The result is dropped: calling it here keeps any work of a first call out of the measure.
    VEDErire::PlaySetup::Shared();

    for (auto _ : state) {
        BenchList list;
        list.scroll = scroll;
        for (int s = 0; s < SECTIONS; ++s) {
            auto* section = Instantiate(sectionTemplate, contentRect)->GetComponent<VEDErire::PlaySection>();
            section->SetUp(VEDErire::LayoutPlaySectionData{}, VEDErire::PlaySectionType::AllCompetitions, scroll,
                           "#VS_ALL");
            // The section gets the address of a list local to this iteration, so the sections are
            // destroyed below before that list goes out of scope.
            section->SetParent(scroll, &list);
            section->AddCellsItems(modes[static_cast<std::size_t>(s)], "", false);
            list.sections.push_back(section);
        }
        list.AdaptContent();
        benchmark::ClobberMemory();

        state.PauseTiming();
        for (VEDErire::PlaySection* section : list.sections) {
            section->Destroy();
            Destroy(section->gameObject());
        }
        // Destroy() takes effect at the end of a frame, so one step clears the old sections here.
        // Without it they would pile up under the shared content and their removal would not stay
        // out of the timing.
        clock->Advance(1.0 / 60);
        app.Step();
        state.ResumeTiming();
    }
    // Worked out from the constants, 5 x 40 = 200, not counted from the built objects.
    state.counters["cells"] = SECTIONS * MODES_PER_SECTION;
    SceneManager::Unregister("zUvUI");
}
BENCHMARK(BM_PlayTabBuild)->Unit(benchmark::kMillisecond);

}  // namespace
