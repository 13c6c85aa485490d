/*
 * Times the UI system's per-frame update and its hit test on one generated screen. Each benchmark
 * builds a UiTree, which settles the layout before the timed loop starts, so the loop measures its
 * own change: a new list width, no change at all, or one new text. The layout runs through the
 * UISystem singleton rather than through the tree, so a benchmark has to keep its tree in scope
 * for as long as it calls Update.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "Engine/Core/Application.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"

using namespace Engine;

namespace {

// A lobby-like screen: a vertical list of rows, each row a horizontal group holding an icon, a
// label and a button (four elements a row).
struct UiTree {
    // Owns the application. The raw pointers below are borrowed from the scene built while it
    // exists, and this struct never deletes them.
    std::unique_ptr<Application> app;
    EventSystem* events = nullptr;
    RectTransform* list = nullptr;
    std::vector<Text*> labels;

    explicit UiTree(int rows) {
        Debug::SetConsoleEcho(false);
        app = std::make_unique<Application>(std::make_shared<ManualClock>());
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* canvasGo = GameObject::CreateUI("Canvas");
        canvasGo->AddComponent<Canvas>();
        canvasGo->AddComponent<GraphicRaycaster>();
        GameObject* listGo = GameObject::CreateUI("List", canvasGo->transform());
        list = dynamic_cast<RectTransform*>(listGo->transform());
        list->SetAnchors({0, 0}, {1, 1});
        list->SetSizeDelta({0, 0});
        auto* vlg = listGo->AddComponent<VerticalLayoutGroup>();
        vlg->SetSpacing(4);
        vlg->SetChildForceExpandHeight(false);
        labels.reserve(static_cast<std::size_t>(rows));
        for (int i = 0; i < rows; ++i) {
            GameObject* row = GameObject::CreateUI("Row" + std::to_string(i), listGo->transform());
            row->AddComponent<Image>();
            auto* hlg = row->AddComponent<HorizontalLayoutGroup>();
            hlg->SetChildForceExpandWidth(false);
            // Each row asks for a height of 60 and the list puts 4 between rows, so 250 rows ask
            // for 250 * 60 + 249 * 4 = 15,996 units.
            row->AddComponent<LayoutElement>()->SetPreferredHeight(60);
            GameObject* icon = GameObject::CreateUI("Icon", row->transform());
            icon->AddComponent<Image>()->SetSprite(Sprite::Create("coin", {48, 48}));
            GameObject* label = GameObject::CreateUI("Label", row->transform());
            auto* text = label->AddComponent<Text>();
            text->SetFontSize(28);
            text->SetText("Player " + std::to_string(i) + " <color=#FFD700>1,250</color>");
            labels.push_back(text);
            GameObject* button = GameObject::CreateUI("Play", row->transform());
            button->AddComponent<Image>();
            button->AddComponent<Button>();
            button->AddComponent<LayoutElement>()->SetPreferredWidth(160);
        }
        // Twice: the first pass settles the layout, the second confirms it.
        UISystem::Get().Update();
        UISystem::Get().Update();
    }
    // The application goes while the console echo is still off, so log lines written during its
    // teardown are not echoed.
    ~UiTree() {
        app.reset();
        Debug::SetConsoleEcho(true);
    }
};

// Has to match what the UiTree constructor makes for a row: the row object itself, its icon, its
// label and its button.
constexpr int ELEMENTS_PER_ROW = 4;

// An argument of 1000 gives 250 rows. The division drops a remainder, so only multiples of four
// build exactly the number of elements that the layout benchmarks report.
int RowsFor(const benchmark::State& state) {
    return static_cast<int>(state.range(0)) / ELEMENTS_PER_ROW;
}

// A frame that resizes the list (its own function, so that a profiler can single it out).
[[gnu::noinline]] void ResizeAndUpdate(RectTransform* list, float widthDelta) {
    list->SetSizeDelta({widthDelta, 0});
    UISystem::Get().Update();
}

// Every element laid out again: the list's width changes each iteration, which moves every row
// and every child.
void BM_UiLayoutFull(benchmark::State& state) {
    UiTree tree(RowsFor(state));
    float delta = 0;
    for (auto _ : state) {
        // The tree starts at a delta of 0, so the first pass sets -2, the next 0, and so on: no
        // iteration repeats the width before it. The exact float comparison holds because only
        // these two values are ever assigned.
        delta = delta == 0 ? -2.f : 0.f;
        ResizeAndUpdate(tree.list, delta);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UiLayoutFull)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A frame where nothing changed.
void BM_UiLayoutUnchanged(benchmark::State& state) {
    UiTree tree(RowsFor(state));
    for (auto _ : state) {
        UISystem::Get().Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UiLayoutUnchanged)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// One label in the middle of the list changes its text each frame.
void BM_UiLayoutOneTextChanged(benchmark::State& state) {
    UiTree tree(RowsFor(state));
    Text* label = tree.labels[tree.labels.size() / 2];
    int n = 0;
    for (auto _ : state) {
        // The first pass has n = 1 and sets the long text, the second sets the short one. Neither
        // equals the text before it, including the one the tree was built with, so every Update
        // sees a real change.
        label->SetText((++n % 2) ? "Player <color=#FFD700>99,999</color>"
                                 : "Player <color=#FFD700>1</color>");
        UISystem::Get().Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UiLayoutOneTextChanged)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Nothing moves and no Update runs inside the loop, so the timing covers the query at one fixed
// point, along with making and freeing its result list.
void BM_UiRaycastAll(benchmark::State& state) {
    UiTree tree(400);
    Vector2 at{540, 1800};
    for (auto _ : state) {
        auto hits = tree.events->RaycastAll(at);
        benchmark::DoNotOptimize(hits.data());
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_UiRaycastAll)->Unit(benchmark::kMicrosecond);

}  // namespace
