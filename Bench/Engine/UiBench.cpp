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

// A lobby-like screen of 2 000 elements: a vertical list of 400 rows, each row a horizontal
// group holding an icon, a label and a button.
struct UiTree {
    std::unique_ptr<Application> app;
    EventSystem* events = nullptr;

    UiTree() {
        Debug::SetConsoleEcho(false);
        app = std::make_unique<Application>(std::make_shared<ManualClock>());
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* canvasGo = GameObject::CreateUI("Canvas");
        canvasGo->AddComponent<Canvas>();
        canvasGo->AddComponent<GraphicRaycaster>();
        GameObject* list = GameObject::CreateUI("List", canvasGo->transform());
        auto* lrt = dynamic_cast<RectTransform*>(list->transform());
        lrt->SetAnchors({0, 0}, {1, 1});
        lrt->SetSizeDelta({0, 0});
        auto* vlg = list->AddComponent<VerticalLayoutGroup>();
        vlg->SetSpacing(4);
        vlg->SetChildForceExpandHeight(false);
        for (int i = 0; i < 400; ++i) {
            GameObject* row = GameObject::CreateUI("Row" + std::to_string(i), list->transform());
            row->AddComponent<Image>();
            auto* hlg = row->AddComponent<HorizontalLayoutGroup>();
            hlg->SetChildForceExpandWidth(false);
            row->AddComponent<LayoutElement>()->SetPreferredHeight(60);
            GameObject* icon = GameObject::CreateUI("Icon", row->transform());
            icon->AddComponent<Image>()->SetSprite(Sprite::Create("coin", {48, 48}));
            GameObject* label = GameObject::CreateUI("Label", row->transform());
            auto* text = label->AddComponent<Text>();
            text->SetFontSize(28);
            text->SetText("Player " + std::to_string(i) + " <color=#FFD700>1,250</color>");
            GameObject* button = GameObject::CreateUI("Play", row->transform());
            button->AddComponent<Image>();
            button->AddComponent<Button>();
            button->AddComponent<LayoutElement>()->SetPreferredWidth(160);
        }
        UISystem::Get().Update();
    }
    ~UiTree() {
        app.reset();
        Debug::SetConsoleEcho(true);
    }
};

void BM_UiLayoutPass(benchmark::State& state) {
    UiTree tree;
    for (auto _ : state) {
        UISystem::Get().Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_UiLayoutPass)->Unit(benchmark::kMicrosecond);

void BM_UiRaycastAll(benchmark::State& state) {
    UiTree tree;
    Vector2 at{540, 1800};
    for (auto _ : state) {
        auto hits = tree.events->RaycastAll(at);
        benchmark::DoNotOptimize(hits.data());
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_UiRaycastAll)->Unit(benchmark::kMicrosecond);

}  // namespace
