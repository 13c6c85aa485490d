#pragma once

#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Code/Core/Localization.h"
#include "Engine/Core/Object.h"

namespace Engine {
class RectTransform;
}

namespace VEDErire {

class IView;
class UIManager;
class View;
class ViewsDatabase;
struct FriendsData;
struct PlayBaseModeData;

// Shows the lobby's full-screen views: each template is made once into a hidden pool, exactly one
// view (or none) is on screen, a history of names serves the views' back buttons, and the page
// changes of the bottom bar open the five pages. The ready-made openers pass positional argument
// lists to the views that need them.
class ViewsManager {
public:
    static constexpr int HISTORY_SIZE = 500;
    static constexpr int PAGE_COUNT = 5;
    static constexpr const char* ROOT_NAME = "Views";

    ViewsManager(UIManager* ui, const ViewsDatabase* database);
    ~ViewsManager();
    ViewsManager(const ViewsManager&) = delete;
    ViewsManager& operator=(const ViewsManager&) = delete;

    // Builds the visible root (below the layout items) and the pool (a link of the UI manager's
    // deployment chain), and starts following page changes.
    void Deploy();
    // The first pooled view of that name, else none.
    View* GetView(const std::string& type) const;

    // Hides the open view and shows the named one: through its Init when new, else its FastInit.
    // clearFriendId forgets the friend being challenged. A name not in the pool shows nothing.
    void OpenView(const std::string& type, bool isNew, bool clearFriendId);
    void HideView();
    void GoBack();
    // The page change (UIEvents::OnGoLayout): opens page pos unless it is open already.
    void Go(int pos);
    // Opens the page the bottom bar marks.
    void ShowAll();
    void ForceClose();
    void Reset();
    void ClearHistory();
    // Forgets the top entry of the history.
    void ReloadView();
    // Retries the last opened view as it was, leaving the history as it was before.
    void CatchError();
    // Gives up after an error: back on "Layout play" with a clear history.
    void AcceptError();
    // The page name of index 0 to 4.
    static const char* GetLayoutType(int layoutIndex);
    void ShowAllSafeArea();
    void UnsuscribeAll();
    void OnNetworkConnectionTurnedOn();
    void OnNetworkConnectionTurnedOff();

    // Collapses a run of equal names at the top: empties the run above its first entry and the top
    // entry, and answers where the run begins.
    int RemoveHistoryDoubles(int index);

    // Openers with their fixed argument lists.
    void OpenMatching(const std::string& betId, float feeAmount, float prizeAmount,
                      const std::string& prizeCurrency, bool comeFromVersus,
                      const std::vector<Localization>& matchTitle,
                      std::shared_ptr<PlayBaseModeData> playBaseModeData);
    // The same, keeping the friend being challenged (rematches and accepted challenges).
    void OpenNewMatching(const std::string& betId, float feeAmount, float prizeAmount,
                         const std::string& prizeCurrency, bool comeFromVersus,
                         const std::vector<Localization>& matchTitle,
                         std::shared_ptr<PlayBaseModeData> playBaseModeData);
    void OpenUserProfile(const std::string& userId, bool showFastProfile, const FriendsData* friendsData,
                         bool comeFromSideMenu);
    void OpenChallenge(const std::string& userId, IView* ownerView);
    void OpenRegister(IView* ownerView);
    void OpenLogin(bool needsToBlockUser, bool isSwitchingAccount, IView* ownerView);

    const std::string& CurrentType() const { return _currentType; }
    View* Current() const { return _currentView.Get(); }
    bool HasAnyOpen() const { return _historyIndex >= 0; }
    // The name that was open when the last OpenView began.
    const std::string& LastTypeOpen() const { return _lastOpenType; }
    // The names of the history, bottom first, up to the top entry.
    std::vector<std::string> History() const;
    int HistoryIndex() const { return _historyIndex; }
    const std::vector<Engine::Ref<View>>& ViewsInPool() const { return _viewsInPool; }

private:
    void PushHistory();
    void OpenMatchingView(bool clearFriendId, const std::string& betId, float feeAmount, float prizeAmount,
                          const std::string& prizeCurrency, bool comeFromVersus,
                          const std::vector<Localization>& matchTitle,
                          std::shared_ptr<PlayBaseModeData> playBaseModeData);
    int MarkedPage() const;

    UIManager* _uiManager;
    const ViewsDatabase* _database;
    Engine::Ref<Engine::RectTransform> _activeRT;
    Engine::Ref<Engine::RectTransform> _viewsPoolRT;
    std::vector<std::string> _history;
    int _historyIndex = -1;
    std::string _currentType;
    Engine::Ref<View> _currentView;
    std::vector<Engine::Ref<View>> _viewsInPool;
    std::string _lastType;
    bool _lastNew = false;
    bool _lastClearFriendId = false;
    std::string _lastOpenType;
    bool m_followsPages = false;
};

}  // namespace VEDErire
