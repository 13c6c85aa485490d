#pragma once

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "Code/UI/Core/LayoutItem.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Canvas;
class GameObject;
}  // namespace Engine

namespace VEDErire {

class NavigationBarItem;
class OpponentFinderPanel;
class ScpecialVideoController;

// The bottom bar with the five page buttons. Its selection is the only record of the current
// page: the views manager goes back to the page it marks.
class LayoutNavigator : public LayoutItem {
public:
    // GetItemShown when no button is selected.
    static constexpr int NONE_SHOWN = INT_MIN;

    LayoutNavigator() { itemType = LayoutManager::Type::NAVIGATION; }

    // A placeholder bar with a labelled button per page, in page order.
    static Engine::Template PlaceholderTemplate();
    // Puts the notification badges on a page button as the placeholder bar makes it; set by the
    // scene that knows the badges, empty elsewhere.
    static inline std::function<void(Engine::GameObject& button, int pageIndex)> PlaceBadges;

    void Init() override;
    void UnSuscribe() override;
    // The platform UI was left: the bar drops its handlers.
    void UnSubscribe() { UnSuscribe(); }
    void ClearListeners() override;
    void Localize() override;
    void UpdateLanguage() override;
    void Start() override;
    void OnDestroy() override;
    ~LayoutNavigator() override;

    // A tap on button index: a page not selected is announced, opens and is marked; a second tap
    // on the play page of a multi-game build opens the game chooser.
    void NavItemClick(int index);
    // Marks button index as the selected one and every other as not.
    void LayoutItemShown(int index);
    // The first selected button, or NONE_SHOWN.
    int GetItemShown() const;
    NavigationBarItem* GetNavigationItem(const std::string& layoutType) const;
    // Switches the line drawing of every button that has one.
    void ShowLines(bool show);
    // Lifts (or restores) the bar over web-view screens, when it has a canvas.
    void ChangeCanvasOrder(int order);
    void HideOpponentFinder();
    // The analytics of a page change: "ScreenSelected" with the page's analytics name.
    void SendActiveLayoutScreenEvent(int item);
    static void SendEngagementEvent(const std::string& nameScreen);
    // The analytics name of page index; empty above 4.
    static const char* AnalyticsScreenName(int index);

    std::vector<Engine::Ref<NavigationBarItem>> navItem;
    float AnimDuration = 0.1f;
    Engine::Ref<OpponentFinderPanel> _opponentfinderPanel;
    Engine::Ref<ScpecialVideoController> _scpecialVideoController;
    Engine::Ref<Engine::Canvas> _canvas;

private:
    void StopListening();
    Engine::Routine ShowPanelsWhenConfigured();

    bool m_listening = false;
};

}  // namespace VEDErire
