/*
 * Times a frame of a long scrolling list in two states, moving by a screen per frame and standing
 * still, so the gap between them is the price of scrolling. RankingScreen builds the application,
 * canvas, scroll view and row template, loads the data and runs frames until the layout has
 * settled, all before the timed loop. Time passes only through its Frame method, which advances a
 * manual clock and steps the application. The scrolling benchmark injects a wheel event ahead of
 * each frame and measures how far the top index moved.
 */
#include <benchmark/benchmark.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Code/Core/ZUVManager.h"
#include "Code/UI/Widgets/InfiniteScroller.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"

using namespace Engine;

namespace {

struct RankEntry {
    int rank;
    std::string nickname;
    int crowns;
};

// A ranking row: a background, the player's place and name, and the crowns.
class RankRow : public VEDErire::ScrollableItem {
public:
    Text* place = nullptr;
    Text* nickname = nullptr;
    Text* crowns = nullptr;

    // The pointer form of any_cast yields null for another type instead of throwing, so a row
    // handed foreign data keeps its old texts.
    void UpdateData(const std::any& data) override {
        const auto* entry = std::any_cast<RankEntry>(&data);
        if (!entry) return;
        place->SetText(std::to_string(entry->rank));
        nickname->SetText(entry->nickname);
        crowns->SetText(std::to_string(entry->crowns));
    }
};

// Anchored to the parent's left edge over its full height, with the pivot on the left, so x is the
// distance from that edge. The nickname at 160 with width 600 ends at 760, 40 short of the crowns
// at 800.
Text* Label(const char* name, Transform* parent, float x, float width) {
    GameObject* go = GameObject::CreateUI(name, parent);
    auto* rect = dynamic_cast<RectTransform*>(go->transform());
    rect->SetAnchors({0, 0}, {0, 1});
    rect->SetPivot({0, 0.5f});
    rect->SetSizeDelta({width, 0});
    rect->SetAnchoredPosition({x, 0});
    auto* text = go->AddComponent<Text>();
    text->SetFontSize(32);
    text->SetRaycastTarget(false);
    return text;
}

// The lobby's ranking screen: a list of 1080 x 1500 over rows of 120, with its data.
struct RankingScreen {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::unique_ptr<Application> app;
    ScrollRect* scrollRect = nullptr;
    VEDErire::InfiniteScroller* list = nullptr;
    Vector2 centre;
    float screen = 0;

    explicit RankingScreen(int elements) {
        Debug::SetConsoleEcho(false);
        app = std::make_unique<Application>(clock);
        GameObject::Create("ZUVManager")->AddComponent<VEDErire::ZUVManager>();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* canvasGo = GameObject::CreateUI("Canvas");
        canvasGo->AddComponent<Canvas>()->FitToScreen();
        canvasGo->AddComponent<GraphicRaycaster>();

        GameObject* viewGo = GameObject::CreateUI("Ranking", canvasGo->transform());
        auto* view = dynamic_cast<RectTransform*>(viewGo->transform());
        view->SetSizeDelta({1080, 1500});
        viewGo->AddComponent<Image>();
        scrollRect = viewGo->AddComponent<ScrollRect>();
        scrollRect->SetHorizontal(false);
        // Without inertia the content does not drift on after a wheel event, so each frame carries
        // only its own scroll.
        scrollRect->SetInertia(false);
        GameObject* contentGo = GameObject::CreateUI("Content", viewGo->transform());
        auto* content = dynamic_cast<RectTransform*>(contentGo->transform());
        // Pinned to the top edge with the pivot there too, so added height extends downwards and
        // the first row stays at the top.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 0});
        scrollRect->SetContent(content);

        list = viewGo->AddComponent<VEDErire::InfiniteScroller>();
        list->m_scrollRect = scrollRect;
        list->m_scrollContent = content;
        // Matches the height given to the template's root below; change both together. With the
        // gap of 8 a row takes 128, so the 1500 view spans just under 12 rows.
        list->m_itemScrollHeight = 120;
        list->m_verticalSpaceBetweenItems = 8;
        list->m_scrollItem = Template(
            "RankRow",
            [](GameObject& root) {
                dynamic_cast<RectTransform*>(root.transform())->SetSizeDelta({0, 120});
                root.AddComponent<Image>();
                // UpdateData writes through these three pointers unchecked, so they must be set
                // before the row gets any data.
                auto* row = root.AddComponent<RankRow>();
                row->place = Label("Place", root.transform(), 20, 120);
                row->nickname = Label("Nickname", root.transform(), 160, 600);
                row->crowns = Label("Crowns", root.transform(), 800, 240);
            },
            true);
        // Steps once so that the new components have started before the list receives its data.
        app->Step();

        std::vector<std::any> data;
        data.reserve(static_cast<std::size_t>(elements));
        for (int i = 0; i < elements; ++i)
            data.emplace_back(RankEntry{i + 1, "player_" + std::to_string(i), 100000 - i});
        list->SetData(std::move(data));
        // Half a second of clock time for the rows to be laid out; the view's rectangle is read
        // only after that.
        for (int i = 0; i < 30; ++i) Frame();
        centre = RectTransformUtility::ScreenRect(view).center();
        screen = view->rect().height;
    }
    ~RankingScreen() {
        // The application goes first, while the echo is still off, so that its teardown does not
        // print between results.
        app.reset();
        Debug::SetConsoleEcho(true);
    }

    void Frame() {
        clock->Advance(1.0 / 60.0);
        app->Step();
    }
};

// One screen of a 10 000-row ranking per frame, the wheel turned down to the end and back up:
// each frame moves the content, recycles a screen of rows and refills their texts.
void BM_InfiniteScrollerScreenPerFrame(benchmark::State& state) {
    RankingScreen ranking(static_cast<int>(state.range(0)));
    float direction = 1;
    long long recycled = 0;
    for (auto _ : state) {
        const int top = ranking.list->TopIndex();
        // Direction 1 scrolls down, -1 up, turning at either end. If all rows fit on one screen
        // both tests hold: the first sets -1, the second puts 1 back at once.
        if (direction > 0 && ranking.list->BottomIndex() >= ranking.list->DataCount() - 1) direction = -1;
        if (direction < 0 && top == 0) direction = 1;
        Input::InjectPointer(
            {PointerEvent::Kind::Scroll, 0, ranking.centre, {0, -direction * ranking.screen}});
        ranking.Frame();
        // The distance counts the same both ways: a top index going from 24 to 12 adds 12.
        recycled += std::abs(ranking.list->TopIndex() - top);
        benchmark::ClobberMemory();
    }
    state.counters["rows/frame"] =
        benchmark::Counter(static_cast<double>(recycled) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_InfiniteScrollerScreenPerFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same screen with the list at rest: what a frame costs without the list's work.
void BM_InfiniteScrollerAtRest(benchmark::State& state) {
    RankingScreen ranking(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ranking.Frame();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_InfiniteScrollerAtRest)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
