#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Code/Core/MatchRecords.h"
#include "Code/UI/Core/View.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class GameObject;
class ScrollRect;
class Text;
}  // namespace Engine

namespace VEDErire {

class GameItem;
class GameSection;
class GamesFacade;
class PullToAction;
class SelectableScroller;
struct GamesConfig;

// The my-games tab ("Layout games"): the player's own games of the current game in up to three
// sections (your turn, in progress, finished), stacked down its scroll content; a card leads to
// the match or tournament result. Pull-to-refresh reloads it; a multi-game build picks the game
// in a strip of icons above the list.
class LayoutGames : public View {
public:
    // The order and titles of the sections on screen.
    struct GameSectionSetup {
        GameSectionType SectionType = GameSectionType::yourTurn;
        std::string LocalizableTitle;
    };

    // The least time between two refreshes, in seconds.
    static constexpr double TIME_TO_REFRESH = 1.0;
    // After a change of game the loading indicator stays this long after the data arrived.
    static constexpr float CHANGE_GAME_HIDE_DELAY = 1.0f;

    // --- set on the template
    Engine::Ref<Engine::ScrollRect> m_scroll;
    Engine::Ref<PullToAction> m_pullToAction;
    Engine::Template GameSectionTemplate;
    float GapBetweenSections = 30;
    std::vector<GameSectionSetup> Setup = {{GameSectionType::yourTurn, "#YOUR_TURN"},
                                           {GameSectionType::inProgress, "#IN_PROGRESS"},
                                           {GameSectionType::finished, "#FINISHED"}};
    // The first-visit explanations of the history and of replays; unset, none runs.
    std::function<void()> _historyTutorial;
    std::function<void()> _replayTutorial;
    Engine::Ref<Engine::GameObject> notificationBanner;
    // The build's games; the app manager's when unset.
    std::shared_ptr<GamesConfig> _gamesConfig;
    Engine::Ref<VEDErire::SelectableScroller> _selectableScroller;
    Engine::Ref<Engine::GameObject> _playMorePanel;
    Engine::Ref<Engine::GameObject> _selectGamePanel;
    Engine::Ref<Engine::Text> _selectGamePanelText;

    // --- the words the cards read, filled by Localize
    std::string ReplayLocalized;
    std::string WaitingLocalized;
    std::string ScoreLocalized;
    std::string WaitingOponentLocalized;
    std::string BestScoreLocalized;
    std::string YouAreLocalized;
    std::string RematchLocalized;
    std::string TimeLocalized;
    std::string EntryLocalized;
    std::string AgoLocalized;
    std::string HasWonLocalized;
    std::string HasTiedLocalized;
    std::string HasLoseLocalized;
    std::string CanceledLocalized;
    std::string YouFinishedLocalized;
    std::string SecondShortLocalized;
    std::string MinuteShortLocalized;
    std::string MinutesLocalized;
    std::string HourShortLocalized;
    std::string HoursLocalized;
    std::string DayShortLocalized;

    // The tab's template, with its placeholder art.
    static Engine::Template Template();
    // The same template, under the name the lobby scene calls.
    static Engine::Template PlaceholderTemplate() { return Template(); }

    void Init() override;
    void FastInit() override;
    // The page takes no arguments, has no back step and no hide step: each only logs an error.
    void Populate(const std::vector<std::any>& args) override;
    void GoBack() override;
    void Hidden(const std::string& type) override;
    void Localize() override;
    void ClearListeners() override {}
    void OnDisable() override;
    void OnDestroy() override;

    // Asks the games facade for the lists again (at most once a second); signed out, shows what
    // the facade holds.
    void Refresh(bool changingGame = false);
    void RefreshPullToAction();
    // Closes the see-more popups, then opens the match or tournament result of the record.
    void SeeMoreDetails(const std::shared_ptr<GameEndData>& record);
    void HideSeeMoreSections();
    // Refills the sections from the facade's lists without loading them, dropping the empty ones.
    void RefreshSections();
    void CreateSections();
    void DestroySections();
    // Closes the see-more popups, then hides every section.
    void HideSections();
    bool HasAnySectionsActive() const { return !m_sections.empty(); }
    // The oldest card of a real-money match of the last 14 days in progress or finished.
    GameItem* GetFirstFinishedRealMatch() const;
    bool HasAnyFinishedRealMatch() const { return GetFirstFinishedRealMatch() != nullptr; }
    Engine::ScrollRect* ScrollView() const { return m_scroll.Get(); }
    VEDErire::SelectableScroller* SelectableScroller() const { return _selectableScroller.Get(); }

    // The game picker of a multi-game build.
    void SetCarousel();
    // The player picked a game in the picker.
    void ChangeToggle(const std::string& gameId);

    // The device's answer to the notification-permission query: the banner invites the player to
    // allow them.
    static void HasNotificationPermissionCallback(bool hasPermission);

    const std::vector<Engine::Ref<GameSection>>& Sections() const { return m_sections; }
    const std::string& GameId() const { return _gameId; }

private:
    void OnGameDataUpdated(bool success);
    // Offline the facade loads nothing: the waiting ends with the empty page.
    void OnGameDataUnavailable();
    // The page change: page 0 scrolls to the top and refreshes.
    void LoadData(int page);
    void DestroySectionsOnUserLogged();
    void CheckLayoutUserLogged();
    int ActivePageIndex() const;
    void AddGap();
    void AddSection(GameSection* section);
    float ContentHeight() const;
    void SetContentHeight(float height);
    void ShowPlayMore(bool show);
    void ShowSelectGame(bool show);
    void ShowListOnlyWithGame();
    GamesFacade* Facade() const;
    const GamesConfig* Games() const;
    void Listen();
    void StopListening();
    void HideLoadingOnce();
    Engine::Routine HideLoadingLater();
    Engine::Routine EnablePickerLater();

    std::vector<Engine::Ref<GameSection>> m_sections;
    double _lastRefresh = 0;
    bool m_initialized = false;
    bool m_subscribed = false;
    bool m_listening = false;
    std::string _gameId;
    bool _isChangingGame = false;
    Engine::RoutineHandle _waitingRoutine;
    // Delayed hides scheduled and not yet run: a page hidden before they run releases them then,
    // since hiding stops its routines.
    int m_pendingHides = 0;
    // Shows of the loading indicator made by refreshes and not yet matched by a hide.
    int m_loadingShown = 0;
};

}  // namespace VEDErire
