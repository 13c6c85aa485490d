/*
 * Runs the bottom navigation bar: it builds the page buttons, turns taps into page changes and
 * keeps one button marked. A button's position in navItem is its page index, and that index
 * travels through the tap handler, the analytics name, the go-to-layout event and the marking.
 * Init attaches the tap handlers and subscribes to two static events; StopListening undoes the
 * subscriptions and is reached from every teardown path. The marking can come from a tap or from
 * the layout-shown event, and both end in LayoutItemShown.
 */
#include "Code/UI/Shell/LayoutNavigator.h"

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/Play/OpponentFinderPanel.h"
#include "Code/Offers/SpecialVideoController.h"
#include "Code/Tutorial/Elements/OnboardingNotificationButton.h"
#include "Code/UI/Core/PlaceholderScreen.h"
#include "Code/UI/Core/ScreenRoots.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/View.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Shell/OfferLayoutButton.h"
#include "Code/UI/Widgets/NavigationBarItem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// The page buttons' captions, in the bar's order.
constexpr const char* CAPTION_KEYS[] = {"#NAV_GAMES", "#NAV_OFFERS", "#NAV_PLAY", "#NAV_WALLET",
                                        "#NAV_LEAGUE"};
// Captions are fitted between the two sizes: a long translation shrinks from 40 down to 28 before
// it overflows sideways.
constexpr int CAPTION_SIZE = 40;
constexpr int CAPTION_MIN_SIZE = 28;

}  // namespace

Engine::Template LayoutNavigator::PlaceholderTemplate() {
    return Engine::Template(
        "LayoutNavigator",
        [](Engine::GameObject& root) {
            if (auto* rect = ScreenRoots::Rect(&root)) {
                rect->SetAnchors({0, 0}, {1, 0});
                rect->SetPivot({0.5f, 0});
                rect->SetSizeDelta({0, 180});
            }
            PlaceholderScreen::Draw(root, "", {0.05f, 0.32f, 0.35f, 1});
            auto* navigator = root.AddComponent<LayoutNavigator>();
            // The tile layout divides the bar by a literal 5 and CAPTION_KEYS has five entries, so
            // a change to PAGE_COUNT needs both changed too. Tile 2, for example, spans 0.4 to 0.6
            // of the bar's width, less the 8 units taken off by the size delta.
            for (int i = 0; i < ViewsManager::PAGE_COUNT; ++i) {
                Engine::GameObject* go =
                    Engine::GameObject::CreateUI("NavItem" + std::to_string(i), root.transform());
                if (auto* rect = ScreenRoots::Rect(go)) {
                    rect->SetAnchors({i / 5.0f, 0}, {(i + 1) / 5.0f, 1});
                    rect->SetSizeDelta({-8, -8});
                }
                auto* image = go->AddComponent<Engine::Image>();
                image->SetColor({0.3f, 0.3f, 0.35f, 1});
                auto* button = go->AddComponent<Engine::Button>();
                button->SetTargetGraphic(image);
                auto* item = go->AddComponent<NavigationBarItem>();
                item->ButtonItem = button;
                item->pageName = ViewsManager::GetLayoutType(i);
                item->_iconTextValue = CAPTION_KEYS[i];
                // The panel that rises holds the caption that grows.
                Engine::GameObject* panel = ScreenRoots::CreateStretched("Panel", go->transform());
                item->panel = ScreenRoots::Rect(panel);
                Engine::GameObject* icon = ScreenRoots::CreateStretched("Icon", panel->transform());
                item->icon = ScreenRoots::Rect(icon);
                // The selected caption grows by a quarter: it keeps a fifth of the tile spare.
                if (Engine::RectTransform* box = item->icon.Get()) {
                    // The box is 0.8 of the tile wide, and 0.8 times 1.25 is 1.0, so the grown
                    // caption just fills the tile's width.
                    box->SetAnchors({0.1f, 0.25f}, {0.9f, 0.75f});
                    box->SetSizeDelta({0, 0});
                }
                auto* caption = icon->AddComponent<Engine::Text>();
                caption->SetFontSize(CAPTION_SIZE);
                caption->SetResizeTextForBestFit(true);
                caption->SetResizeTextMinSize(CAPTION_MIN_SIZE);
                caption->SetResizeTextMaxSize(CAPTION_SIZE);
                caption->SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
                caption->SetAlignment(Engine::TextAnchor::MiddleCenter);
                caption->SetColor(Engine::Color::White());
                caption->SetRaycastTarget(false);
                item->caption = caption;
                // The caption is the icon here and already rises with its panel.
                item->_targetYPosition = 0;
                Engine::GameObject* line = Engine::GameObject::CreateUI("Line", go->transform());
                if (auto* rect = ScreenRoots::Rect(line)) {
                    rect->SetAnchors({0.1f, 0}, {0.9f, 0});
                    rect->SetPivot({0.5f, 0});
                    rect->SetSizeDelta({0, 6});
                }
                auto* lineImage = line->AddComponent<Engine::Image>();
                lineImage->SetColor({0.95f, 0.75f, 0.1f, 1});
                lineImage->SetRaycastTarget(false);
                // Starts switched off; ShowLines is the bar's own way to turn the lines on or off
                // together.
                lineImage->SetEnabled(false);
                item->line = lineImage;
                if (item->pageName == ViewTypes::LAYOUT_GAMES || item->pageName == ViewTypes::LAYOUT_LEAGUE) {
                    Engine::GameObject* badge =
                        Engine::GameObject::CreateUI("OnboardingBadge", go->transform());
                    if (auto* rect = ScreenRoots::Rect(badge)) {
                        rect->SetAnchors({0.75f, 0.7f}, {0.95f, 0.95f});
                        rect->SetSizeDelta({0, 0});
                    }
                    Engine::Text* mark = PlaceholderScreen::Draw(*badge, "!", {0.85f, 0.15f, 0.15f, 1});
                    mark->SetFontSize(20);
                    mark->SetColor(Engine::Color::White());
                    badge->SetActive(false);
                    item->OnboardingNotification = badge;
                }
                if (item->pageName == ViewTypes::LAYOUT_OFFERS) OfferLayoutButton::Attach(*go);
                // The hook is a std::function that may be empty, and calling an empty one would
                // throw, hence the test.
                if (PlaceBadges) PlaceBadges(*go, i);
                // The pages that explain themselves on the first visit mark and report it; made
                // after the other badges, among which it looks for a numeric one.
                if (Engine::GameObject* badge = item->OnboardingNotification.Get()) {
                    auto* onboarding = go->AddComponent<OnboardingNotificationButton>();
                    onboarding->_notificationIcon = badge;
                    onboarding->_layoutType = item->pageName;
                }
                // Needs the caption and its text key, both assigned above.
                item->Localize();
                // Items must be appended in page order, since the index in navItem is later used
                // as the page index.
                navigator->navItem.emplace_back(item);
            }
            // The hot-matches panel slides up just above the bar.
            if (Engine::GameObject* finder =
                    Engine::Instantiate(OpponentFinderPanel::PlaceholderTemplate(), root.transform()))
                navigator->_opponentfinderPanel = finder->GetComponentInChildren<OpponentFinderPanel>(true);
            // The premium-video bonus button and match offer rise above the bar too.
            if (Engine::GameObject* premium =
                    Engine::Instantiate(ScpecialVideoController::PlaceholderTemplate(), root.transform()))
                navigator->_scpecialVideoController = premium->GetComponent<ScpecialVideoController>();
        },
        true);
}

// Can be run again: the old tap handlers and subscriptions are dropped first, so one tap never
// triggers the same handler twice. The handlers capture the index and not the item, so navItem
// must not be reordered afterwards without another Init.
void LayoutNavigator::Init() {
    LayoutItem::Init();
    ClearListeners();
    // Missing local data counts as not seen, so the games button then still gets its onboarding
    // mark.
    const bool historySeen = [this] {
        LocalDataManager* local = dataManager ? dataManager->GetLocalData() : nullptr;
        return local && local->GetHistoryTutorialHasBeenSeen();
    }();
    for (std::size_t j = 0; j < navItem.size(); ++j) {
        NavigationBarItem* item = navItem[j].Get();
        if (!item) continue;
        if (Engine::Button* button = item->ButtonItem.Get())
            button->onClick.Add([this, j] { NavItemClick(static_cast<int>(j)); });
        if (item->pageName == ViewTypes::LAYOUT_GAMES && !historySeen && item->HasOnboardingNotification())
            item->ActiveOnboardingNotification();
    }
    UIEvents::OnLayoutItemShown.Add(this, &LayoutNavigator::LayoutItemShown);
    EventsManager::OnPlayerDataLoaded.Add(this, &LayoutNavigator::UpdateLanguage);
    m_listening = true;
}

// The panels need the app configuration, which may not have arrived yet, so a routine waits for it
// instead of blocking here.
void LayoutNavigator::Start() {
    StartRoutine(ShowPanelsWhenConfigured());
}

// Checks once per frame until the manager, its data manager and the configuration all exist. The
// lambda looks them up afresh on each call, so no pointer is held across a wait. The panel
// references are read only after the wait and may be empty by then, in which case that panel is
// skipped.
Engine::Routine LayoutNavigator::ShowPanelsWhenConfigured() {
    auto config = [] {
        ZUVManager* app = ZUVManager::Instance();
        DataManager* data = app ? app->GetDataManager() : nullptr;
        return data ? data->AppConfig() : nullptr;
    };
    while (!config()) co_await Engine::NextFrame{};
    if (OpponentFinderPanel* panel = _opponentfinderPanel.Get())
        panel->Show(static_cast<float>(config()->hotMatchesDisplayFrequency.afterGameFreq));
    if (ScpecialVideoController* premium = _scpecialVideoController.Get()) premium->StartAfterGame();
}

void LayoutNavigator::UnSuscribe() {
    LayoutItem::UnSuscribe();
    ClearListeners();
}

// Clear empties the button's whole onClick list, not just the handler added in Init. Other code
// that wants a handler on these buttons has to add it after Init.
void LayoutNavigator::ClearListeners() {
    for (const Engine::Ref<NavigationBarItem>& item : navItem)
        if (item && item->ButtonItem) item->ButtonItem->onClick.Clear();
    StopListening();
}

// The events are static and outlive the bar, so a subscription left behind would call into a
// destroyed object. The destructor repeats the call, which does nothing the second time.
void LayoutNavigator::OnDestroy() {
    LayoutItem::OnDestroy();
    StopListening();
}

LayoutNavigator::~LayoutNavigator() {
    StopListening();
}

// m_listening makes this callable from several teardown paths in any order. The removals must
// mirror the additions in Init, so a new subscription there needs its counterpart here.
void LayoutNavigator::StopListening() {
    if (!m_listening) return;
    UIEvents::OnLayoutItemShown.Remove(this, &LayoutNavigator::LayoutItemShown);
    EventsManager::OnPlayerDataLoaded.Remove(this, &LayoutNavigator::UpdateLanguage);
    m_listening = false;
}

void LayoutNavigator::Localize() {
    for (const Engine::Ref<NavigationBarItem>& item : navItem)
        if (item) item->Localize();
}

// Also the handler for loaded player data, so the captions are refreshed whenever that data
// arrives.
void LayoutNavigator::UpdateLanguage() {
    LayoutItem::UpdateLanguage();
    Localize();
}

// Out-of-range indices and empty slots are ignored. The selected state is read before anything is
// triggered, because marking the button at the end would change the answer.
void LayoutNavigator::NavItemClick(int index) {
    if (index < 0 || index >= static_cast<int>(navItem.size()) || !navItem[index]) return;
    const bool selected = navItem[index]->IsActive();
    View* current = viewsManager ? viewsManager->Current() : nullptr;
    ZUVManager* app = zUVManager ? zUVManager : ZUVManager::Instance();
    // The current view's type is tested as well as the selection, so a tap while another kind of
    // view is current does not open the game chooser.
    if (current && current->Type == ViewTypes::LAYOUT_PLAY && selected && app && app->IsMultiGames())
        UIEvents::Trigger_ForceShowGamesPanel();
    // A tap on the selected button ends here, so it sends no page-change analytics and does not
    // reopen the page.
    if (selected) return;
    SendActiveLayoutScreenEvent(index);
    UIEvents::Trigger_GoLayout(index);
    // Marks the button directly, so the bar does not depend on the layout-shown event coming back.
    LayoutItemShown(index);
}

// An index that matches no button, such as -1, sets every button inactive.
void LayoutNavigator::LayoutItemShown(int index) {
    for (std::size_t i = 0; i < navItem.size(); ++i) {
        NavigationBarItem* item = navItem[i].Get();
        if (!item) continue;
        item->SetActive(static_cast<int>(i) == index, AnimDuration);
        item->Localize();
    }
}

int LayoutNavigator::GetItemShown() const {
    for (std::size_t i = 0; i < navItem.size(); ++i)
        if (navItem[i] && navItem[i]->IsActive()) return static_cast<int>(i);
    return NONE_SHOWN;
}

NavigationBarItem* LayoutNavigator::GetNavigationItem(const std::string& layoutType) const {
    for (const Engine::Ref<NavigationBarItem>& item : navItem)
        if (item && item->pageName == layoutType) return item.Get();
    return nullptr;
}

void LayoutNavigator::ShowLines(bool show) {
    for (const Engine::Ref<NavigationBarItem>& item : navItem)
        if (item && item->line) item->line->SetEnabled(show);
}

// Sorting override is switched on with every call and not off again, so restoring the bar means
// passing its former order.
void LayoutNavigator::ChangeCanvasOrder(int order) {
    Engine::Canvas* canvas = _canvas.Get();
    if (!canvas) return;
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
}

void LayoutNavigator::HideOpponentFinder() {
    if (OpponentFinderPanel* panel = _opponentfinderPanel.Get()) panel->Close(true);
}

// The names follow page order: index 3 gives "Money", while -1 and 5 both give an empty string,
// for which SendActiveLayoutScreenEvent sends nothing.
const char* LayoutNavigator::AnalyticsScreenName(int index) {
    static const char* const NAMES[] = {"Castle", "Rewards", "Play", "Money", "Trophy"};
    return index >= 0 && index < 5 ? NAMES[index] : "";
}

void LayoutNavigator::SendActiveLayoutScreenEvent(int item) {
    const std::string name = AnalyticsScreenName(item);
    if (!name.empty()) SendEngagementEvent(name);
}

// Static, so that other shell parts can report without holding a navigator; the top bar sends
// "Menu" through it. Without an app manager or analytics connector the event is dropped.
void LayoutNavigator::SendEngagementEvent(const std::string& nameScreen) {
    ZUVManager* app = ZUVManager::Instance();
    if (AnalyticsConnector* analytics = app ? app->analytics() : nullptr)
        analytics->SendEngagementCustomNameWithPropertiesEvent("ScreenSelected", {{"Screen", nameScreen}},
                                                               false, false);
}

}  // namespace VEDErire
