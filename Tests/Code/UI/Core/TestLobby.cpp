/*
 * Builds a lobby out of test templates, deploys it and records how the deployment went. Enter
 * registers a scene whose factory calls Build, loads it and then deploys the UI, either through
 * the manager's launch or through Deploy. A DeployRecorder listens to the UI events meanwhile and
 * fills the DeployReport. Screens and the lobby share one journal: its start-up lines move into
 * the report and it is emptied, so a test begins with a blank one. The lookups at the end hand out
 * the deployed screens by name or kind.
 */
#include "Tests/Code/UI/Core/TestLobby.h"

#include <algorithm>

#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/Loading.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ScreenRoots.h"
#include "Code/UI/Core/SideMenuManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Shell/LayoutAnimator.h"
#include "Code/UI/Shell/LayoutBackground.h"
#include "Code/UI/Shell/LayoutNavigator.h"
#include "Code/UI/Shell/LayoutTopBar.h"
#include "Code/UI/Shell/PopUpBackgroundFade.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"

namespace Tests {
namespace {

using VEDErire::ScreenRoots::CreateStretched;
using VEDErire::ScreenRoots::Rect;

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A black layer at 60 percent opacity, stretched over its parent by the full anchors and the zero
// size delta.
Engine::Template DimmerTemplate() {
    return Engine::Template(
        "BackgroundPopupFace",
        [](Engine::GameObject& root) {
            if (auto* rect = Rect(&root)) {
                rect->SetAnchors({0, 0}, {1, 1});
                rect->SetSizeDelta({0, 0});
            }
            root.AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.6f});
            root.AddComponent<Engine::CanvasGroup>();
            root.AddComponent<VEDErire::PopUpBackgroundFade>();
        },
        true);
}

// Puts each real screen where the test screen of its name stands, or adds it.
template <class Id>
void UseRealScreens(std::vector<Id>& ids, const std::vector<Id>& real) {
    // Replacing in place keeps the list order and leaves one entry for the name: test screens A
    // and B with real screens B and C become A, real B, C.
    for (const Id& screen : real) {
        auto same =
            std::find_if(ids.begin(), ids.end(), [&](const Id& id) { return id.Name == screen.Name; });
        if (same != ids.end())
            *same = screen;
        else
            ids.push_back(screen);
    }
}

}  // namespace

int DeployReport::count(const std::string& event) const {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
}

// The scene factory captures this object, so it has to be unregistered before the object is gone.
// The flag skips that for a lobby that was never entered.
TestLobby::~TestLobby() {
    if (m_registered) Engine::SceneManager::Unregister(SCENE);
}

VEDErire::UIManager* TestLobby::Build(const LobbyScreens& screens, std::shared_ptr<ScreenJournal> journal) {
    Engine::GameObject* root = Engine::GameObject::CreateUI("UIManager");
    root->AddComponent<Engine::Canvas>();
    auto* scaler = root->AddComponent<Engine::CanvasScaler>();
    scaler->uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // The side menu tests rely on this width: their menus start and end their slides at 1080.
    scaler->referenceResolution = {1080, 1920};
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* ui = root->AddComponent<VEDErire::UIManager>();
    ui->canvas = root->GetComponent<Engine::Canvas>();
    ui->deployArea = Rect(CreateStretched("DeployArea", root->transform()));
    Engine::GameObject* pool = CreateStretched("PoolArea", root->transform());
    // The pool is switched off before any screen is created.
    pool->SetActive(false);
    ui->poolDeployArea = Rect(pool);
    // Made after the two areas, so the blocker is the last child of the root at this point; the
    // recorder later checks that it is last again when the root event comes.
    ui->loadingObj = VEDErire::Loading::CreateBlocker(root->transform())->gameObject();
    ui->BackgroundPopupFace = DimmerTemplate();

    auto views = std::make_shared<VEDErire::ViewsDatabase>();
    views->ClassName = "ViewTypes";
    if (screens.pages) {
        std::vector<Engine::Template> pages = TestPageTemplates(journal);
        // Page i takes the type of layout i, so the templates must come in layout order and number
        // at least PAGE_COUNT.
        for (int i = 0; i < VEDErire::ViewsManager::PAGE_COUNT; ++i)
            views->ViewIds.emplace_back(VEDErire::ViewsManager::GetLayoutType(i),
                                        pages[static_cast<std::size_t>(i)]);
    }
    for (const std::string& name : screens.views)
        views->ViewIds.emplace_back(name, TestViewTemplate(name, journal));
    // Runs after the pages and test views are listed, so a real view can take the place of either.
    UseRealScreens(views->ViewIds, screens.realViews);
    ui->viewsDatabase = views;

    auto menus = std::make_shared<VEDErire::SideMenuDatabase>();
    // The close layer is added just when there is a menu to close; otherwise the database stays
    // empty.
    if (!screens.sideMenus.empty())
        menus->items.push_back(TestSideMenuTemplate(VEDErire::SideMenuManager::Type::CLOSE, journal));
    for (VEDErire::SideMenuManager::Type type : screens.sideMenus)
        menus->items.push_back(TestSideMenuTemplate(type, journal));
    ui->sideMenuDatabase = menus;

    auto layout = std::make_shared<VEDErire::LayoutDatabase>();
    if (screens.layout)
        layout->items = {VEDErire::LayoutBackground::PlaceholderTemplate(),
                         VEDErire::LayoutTopBar::PlaceholderTemplate(),
                         VEDErire::LayoutNavigator::PlaceholderTemplate(),
                         VEDErire::LayoutAnimator::PlaceholderTemplate()};
    ui->layoutDatabase = layout;
    // Both layout databases are the same object, so the layout does not depend on which one the UI
    // manager picks. Without a layout it is empty rather than null.
    ui->layoutDatabaseNoPayments = layout;

    auto popups = std::make_shared<VEDErire::PopupsDatabase>();
    popups->ClassName = "PopupTypes";
    for (const std::string& name : screens.popups)
        popups->PopupIds.emplace_back(
            name,
            TestPopupTemplate(name, journal, Contains(screens.animatedPopups, name), screens.enterDelay));
    UseRealScreens(popups->PopupIds, screens.realPopups);
    ui->popupsDatabase = popups;
    // The hook comes last, so it sees every database in place and can still change them before
    // deployment.
    if (screens.adjust) screens.adjust(*ui);
    return ui;
}

namespace {

// Listens to the deployment chain that the UI manager runs and writes down what it raised.
class DeployRecorder {
public:
    explicit DeployRecorder(Engine::GameObject* loadingObject) : m_loadingObject(loadingObject) {
        // The chain starts with its loading request, once the UI manager listens: the root
        // handler comes after the UI manager's, which moves the blocker.
        m_ids[0] = VEDErire::UIEvents::OnShowLoading.Add([this] {
            // A zero id means the root handler has not been added yet, so a second loading request
            // does not add another and double the "root" events.
            if (m_ids[3]) return;
            m_ids[3] = VEDErire::UIEvents::OnRootEventDeployed.Add([this] {
                report.events.push_back("root");
                Engine::GameObject* object = m_loadingObject.Get();
                Engine::Transform* loading = object ? object->transform() : nullptr;
                // Last child means drawn over its siblings: with three children the blocker must
                // have index 2. A destroyed or parentless blocker is recorded as false.
                report.loadingLastAtRoot.push_back(loading && loading->parent() &&
                                                   loading->GetSiblingIndex() ==
                                                       loading->parent()->childCount() - 1);
            });
        });
        m_ids[1] = VEDErire::UIEvents::OnItemDeploy.Add([this] { report.events.push_back("item"); });
        m_ids[2] = VEDErire::UIEvents::OnManagerDeployed.Add([this] {
            report.events.push_back("manager");
            // The fourth manager's end, before the UI manager releases the blocker.
            if (report.count("manager") == 4)
                report.loadingUpDuringChain = m_loadingObject.Get() && m_loadingObject->activeSelf();
        });
    }
    // The handlers capture this recorder, so they must be removed before it goes out of scope, or
    // a later event would call into a dead object.
    ~DeployRecorder() {
        VEDErire::UIEvents::OnShowLoading.Remove(m_ids[0]);
        VEDErire::UIEvents::OnItemDeploy.Remove(m_ids[1]);
        VEDErire::UIEvents::OnManagerDeployed.Remove(m_ids[2]);
        VEDErire::UIEvents::OnRootEventDeployed.Remove(m_ids[3]);
    }
    DeployReport Finish() {
        // Read after the deployment call has returned, to tell whether the blocker was released at
        // the end of the chain.
        report.loadingUpAfter = m_loadingObject.Get() && m_loadingObject->activeSelf();
        return report;
    }

    DeployReport report;

private:
    Engine::Ref<Engine::GameObject> m_loadingObject;
    Engine::Event<>::Id m_ids[4] = {0, 0, 0, 0};
};

}  // namespace

DeployReport TestLobby::Deploy(VEDErire::UIManager* ui) {
    // A null or already deployed UI manager yields an empty report, and nothing is run again.
    if (!ui || ui->AllDeployed()) return {};
    ui->Init();
    // The recorder has to be listening before ShowUI starts the chain, or the first events would
    // be lost.
    DeployRecorder recorder(ui->loadingObj.Get());
    ui->ShowUI();
    return recorder.Finish();
}

VEDErire::UIManager* TestLobby::Enter(VEDErire::ZUVManager* manager, const LobbyScreens& screens,
                                      bool launch) {
    // The factory holds its own shared reference to the journal, which the screens' templates then
    // share.
    std::shared_ptr<ScreenJournal> journal = m_journal;
    Engine::SceneManager::Register(
        SCENE, [this, screens, journal](Engine::Scene&) { m_ui = Build(screens, journal); });
    m_registered = true;
    auto op = Engine::SceneManager::LoadSceneAsync(SCENE, Engine::LoadSceneMode::Additive);
    // m_ui is filled in by the scene factory, so it cannot be read before the load is done. The
    // limit ends the wait if the scene never loads.
    m_run.StepUntil([&] { return op && op->isDone(); }, 10);
    if (manager) manager->SetUI();
    // Without a manager the launch flag has no effect and the UI is deployed directly in the other
    // branch.
    if (manager && launch) {
        // The UI manager deploys itself when the lobby is launched.
        VEDErire::UIManager* ui = m_ui.Get();
        DeployRecorder recorder(ui ? ui->loadingObj.Get() : nullptr);
        manager->LaunchUI();
        m_report = recorder.Finish();
    } else if (VEDErire::UIManager* ui = m_ui.Get()) {
        m_report = Deploy(ui);
    }
    // The lines are copied before the clearing; in the opposite order the report would lose them.
    m_report.journal = m_journal->Lines();
    m_journal->Clear();
    return m_ui.Get();
}

VEDErire::View* ViewNamed(VEDErire::UIManager* ui, const std::string& name) {
    VEDErire::ViewsManager* views = ui ? ui->viewManager() : nullptr;
    return views ? views->GetView(name) : nullptr;
}

TestSideMenu* MenuOfKind(VEDErire::UIManager* ui, VEDErire::SideMenuManager::Type type) {
    VEDErire::SideMenuManager* menus = ui ? ui->sideMenuManager() : nullptr;
    // The cast gives null for a menu that is not a test menu, just as for a missing one, so
    // callers check a single result.
    return menus ? dynamic_cast<TestSideMenu*>(menus->GetSideMenu(type)) : nullptr;
}

TestPopup* PopupNamed(VEDErire::UIManager* ui, const std::string& name) {
    VEDErire::PopsManager* pops = ui ? ui->popsManager() : nullptr;
    // Also null for a popup that a real screen has replaced, since that one is not a TestPopup.
    return pops ? dynamic_cast<TestPopup*>(pops->GetPopup(name)) : nullptr;
}

}  // namespace Tests
