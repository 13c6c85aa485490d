/*
 * Times the deployment of a whole lobby of 80 placeholder screens. BuildLobby makes a new UI root
 * and gives it four databases of templates, DeployAll then runs the four managers one after
 * another through the UI events, and the benchmark checks the number of deployed items before it
 * destroys the root. Only DeployAll is timed. The databases are built once and shared by later
 * iterations, while the objects made under the root are new each time.
 */
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Code/Lobby/League/LayoutLeague.h"
#include "Code/Lobby/MyGames/LayoutGames.h"
#include "Code/Lobby/Play/LayoutPlay.h"
#include "Code/Offers/LayoutOffers.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/Loading.h"
#include "Code/UI/Core/PlaceholderScreen.h"
#include "Code/UI/Core/PlaceholderView.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ScreenDatabases.h"
#include "Code/UI/Core/ScreenRoots.h"
#include "Code/UI/Core/SideMenu.h"
#include "Code/UI/Core/SideMenuManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Shell/LayoutAnimator.h"
#include "Code/UI/Shell/LayoutBackground.h"
#include "Code/UI/Shell/LayoutNavigator.h"
#include "Code/UI/Shell/LayoutTopBar.h"
#include "Code/Wallet/LayoutWallet.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GraphicRaycaster.h"

using namespace VEDErire;

namespace {

// A popup with nothing but its labelled box.
class BenchPopup : public PopUp {
public:
    // The overrides are empty so that a popup costs no more than its object and its label.
    void Populate(const std::vector<std::any>&) override {}
    void Localize() override {}
    void ClearListeners() override {}
};

// Wraps a name and a finishing step into a template. The inner lambda copies both, because it runs
// when the template is instantiated, long after this call has returned.
Engine::Template Labelled(const std::string& name, std::function<void(Engine::GameObject&)> add) {
    return Engine::Template(
        name,
        [name, add](Engine::GameObject& root) {
            if (auto* rect = ScreenRoots::Rect(&root)) {
                // Anchors at opposite corners with a size delta of zero make the rectangle fill
                // its parent.
                rect->SetAnchors({0, 0}, {1, 1});
                rect->SetSizeDelta({0, 0});
            }
            PlaceholderScreen::Draw(root, name);
            // Runs last, so the component is added to an object that is already sized and
            // labelled.
            add(root);
        },
        true);
}

// The lobby's root with 80 screens: 4 layout items, 40 views (the five pages among them),
// 8 side menus (the close layer among them) and 28 popups.
UIManager* BuildLobby() {
    Engine::GameObject* root = Engine::GameObject::CreateUI("UIManager");
    root->AddComponent<Engine::Canvas>();
    auto* scaler = root->AddComponent<Engine::CanvasScaler>();
    scaler->uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* ui = root->AddComponent<UIManager>();
    ui->deployArea = ScreenRoots::Rect(ScreenRoots::CreateStretched("DeployArea", root->transform()));
    Engine::GameObject* pool = ScreenRoots::CreateStretched("PoolArea", root->transform());
    // The pool's root is inactive, so whatever is parented under it is inactive in the hierarchy
    // too.
    pool->SetActive(false);
    ui->poolDeployArea = ScreenRoots::Rect(pool);
    // DeployAll reads this object, so it must be set before the deployment starts.
    ui->loadingObj = Loading::CreateBlocker(root->transform())->gameObject();

    // This static and the three below are initialised on the first call only; later lobbies share
    // the same templates.
    static const std::shared_ptr<LayoutDatabase> layout = [] {
        auto db = std::make_shared<LayoutDatabase>();
        db->items = {LayoutBackground::PlaceholderTemplate(), LayoutTopBar::PlaceholderTemplate(),
                     LayoutNavigator::PlaceholderTemplate(), LayoutAnimator::PlaceholderTemplate()};
        return db;
    }();
    static const std::shared_ptr<ViewsDatabase> views = [] {
        auto db = std::make_shared<ViewsDatabase>();
        db->ViewIds = {{"Layout games", LayoutGames::PlaceholderTemplate()},
                       {"Layout offers", LayoutOffers::PlaceholderTemplate()},
                       {"Layout play", LayoutPlay::PlaceholderTemplate()},
                       {"Layout wallet", LayoutWallet::PlaceholderTemplate()},
                       {"Layout league", LayoutLeague::PlaceholderTemplate()}};
        // These 35 and the five pages above make the 40 views.
        for (int i = 0; i < 35; ++i) {
            const std::string name = "View " + std::to_string(i);
            db->ViewIds.emplace_back(name, PlaceholderView::MakeTemplate<PlaceholderView>(name));
        }
        return db;
    }();
    static const std::shared_ptr<SideMenuDatabase> menus = [] {
        auto db = std::make_shared<SideMenuDatabase>();
        for (int kind = 0; kind < 8; ++kind)
            db->items.push_back(Labelled("SideMenu " + std::to_string(kind), [kind](Engine::GameObject& go) {
                // The loop index becomes the menu's type, so the eight menus carry the values 0 to
                // 7, each a different one.
                go.AddComponent<SideMenu>()->type = static_cast<SideMenuManager::Type>(kind);
            }));
        return db;
    }();
    static const std::shared_ptr<PopupsDatabase> popups = [] {
        auto db = std::make_shared<PopupsDatabase>();
        for (int i = 0; i < 28; ++i) {
            const std::string name = "Popup " + std::to_string(i);
            db->PopupIds.emplace_back(
                name, Labelled(name, [](Engine::GameObject& go) { go.AddComponent<BenchPopup>(); }));
        }
        return db;
    }();
    // The four databases are attached before Init is called, so the managers have them from the
    // start.
    ui->layoutDatabase = layout;
    ui->viewsDatabase = views;
    ui->sideMenuDatabase = menus;
    ui->popupsDatabase = popups;
    ui->Init();
    return ui;
}

// The deployment chain as the UI manager runs it: each manager's Deploy started from the previous
// one's end event, the loading blocker lifted above each new root.
void DeployAll(UIManager* ui, int& items) {
    std::vector<std::function<void()>> chain = {
        [ui] { ui->layoutManager()->Deploy(); },
        [ui] { ui->viewManager()->Deploy(); },
        [ui] { ui->sideMenuManager()->Deploy(); },
        [ui] { ui->popsManager()->Deploy(); },
    };
    // Index of the step that is running. The end-of-manager listener below advances it.
    std::size_t next = 0;
    Engine::Transform* loading = ui->loadingObj->transform();
    ui->loadingObj->GetComponent<Loading>()->Init();
    // The last sibling is drawn on top, so the blocker goes back above each root just added.
    auto root = UIEvents::OnRootEventDeployed.Add([loading] { loading->SetAsLastSibling(); });
    auto item = UIEvents::OnItemDeploy.Add([&items] { ++items; });
    // The first end event raises next to 1 and starts the views, the second the side menus, the
    // third the popups. The fourth makes it 4, the size of the chain, and initialises the layout
    // items instead.
    auto manager = UIEvents::OnManagerDeployed.Add([&] {
        if (++next < chain.size())
            chain[next]();
        else
            ui->layoutManager()->InitLayoutItems();
    });
    UIEvents::Trigger_ShowLoading();
    // Starts the whole chain; the other steps run from inside the events. No frame is stepped
    // here, so the chain has to be finished when this call returns.
    chain[0]();
    UIEvents::Trigger_HideLoading(false);
    // The events outlive this call and the listeners refer to its locals. Left registered, they
    // would use dead variables and count items twice in the next iteration.
    UIEvents::OnRootEventDeployed.Remove(root);
    UIEvents::OnItemDeploy.Remove(item);
    UIEvents::OnManagerDeployed.Remove(manager);
}

void BM_DeployEightyPooledScreens(benchmark::State& state) {
    Engine::Debug::SetConsoleEcho(false);
    // One application serves all iterations; only the lobby below it is rebuilt.
    auto app = std::make_unique<Engine::Application>(std::make_shared<Engine::ManualClock>());
    int items = 0;
    for (auto _ : state) {
        // Building the lobby, and further down checking and destroying it, happens with the timer
        // stopped.
        state.PauseTiming();
        UIManager* ui = BuildLobby();
        items = 0;
        state.ResumeTiming();
        DeployAll(ui, items);
        state.PauseTiming();
        // 4 layout items, 40 views, 8 side menus and 28 popups. A smaller total means the chain
        // stopped early or a screen was left out.
        if (items != 80) state.SkipWithError("not every screen was deployed");
        // Destroyed at once and not at a later frame, since no frame runs between iterations and
        // the old lobby would pile up beside the next.
        Engine::DestroyImmediate(ui->gameObject());
        // The loop expects a running timer when the iteration ends.
        state.ResumeTiming();
    }
    state.counters["screens"] = items;
}
BENCHMARK(BM_DeployEightyPooledScreens)->Unit(benchmark::kMillisecond);

}  // namespace
