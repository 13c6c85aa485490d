#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Lobby/Play/PlaySection.h"
#include "Code/UI/Core/View.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class ScrollRect;
class RectTransform;
}  // namespace Engine

namespace VEDErire {

class GameHeader;
class GamesPanel;
struct GameConfig;
class PlayCellItem;
class PlayFacade;
class PlayItemBase;
class PlaySetup;
struct PlayBaseModeData;

// The play tab ("Layout play"): the game's matches, tournaments and events as one scrolling list
// of sections drawn from the play facade's section map, in the order of the play setup, between
// an optional header and the tournament-code footer. It follows the facade's DataUpdated and asks
// again a second after a failed load.
class LayoutPlay : public View, public IPlayContentParent {
public:
    static constexpr float LOADING_TIME = 0.5f;
    static constexpr double RETRY_SECONDS = 1.0;

    // --- set on the template
    std::shared_ptr<PlaySetup> m_layoutPlaySetup;
    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    Engine::Ref<GamesPanel> _gamesPanel;
    Engine::Ref<GameHeader> _gameHeader;
    Engine::Ref<Engine::GameObject> _gamesViewport;
    Engine::Ref<Engine::GameObject> _matchesViewport;

    // Raised each time the list has been drawn from data.
    Engine::Event<> DataDrawn;

    // The tab with its scrolling list and the labelled placeholder section and footer.
    static Engine::Template PlaceholderTemplate();

    void Init() override;
    void FastInit() override;
    // The tab takes no arguments and has no back or hide step.
    void Populate(const std::vector<std::any>& args) override;
    void GoBack() override;
    void Hidden(const std::string& type) override;
    void Localize() override;
    void ClearListeners() override;
    void OnDestroy() override;

    // Asks the facade for the play data again; the list follows on DataUpdated.
    void ReloadView();
    int Reloads() const { return m_reloads; }
    // DataUpdated: the list rebuilt on success; on failure asked for again a second later.
    void RefreshPlayItems(bool success);
    void UpdateItems() { RefreshPlayItems(true); }
    // The next play-data request asks for the first-time fields unless the player comes back from
    // a game.
    void CheckFirstTime();
    // False while the match result is the current view or the won-prize preview plays.
    bool WaitToOpenLayoutPlay() const;
    void ResetPanel();
    // The games grid's choice: that game's list under its header.
    void ShowGameMatches(const GameConfig& gameConfig, bool reloadView);
    // Back from a game's list to the games grid.
    void BackPanelGames();
    bool ShowsGamesGrid() const;

    // --- the list
    void AddPlayItems(const std::string& typePriority);
    void Refresh(const std::string& typePriority);
    // The sections go; header and footer stay.
    void DestroyPlayItems();
    void DestroyAllItems();
    void AddPlayItem(PlayItemBase* item);
    void AddPlayItems(const std::vector<PlayItemBase*>& items);
    void AddGap(float gap);
    void AdaptContent() override;
    Engine::RectTransform* Content() const override;
    void SetParent(Engine::ScrollRect* scrollRect, IPlayContentParent* parent);
    void ChangePlaySetup(std::shared_ptr<PlaySetup> setup) { m_layoutPlaySetup = std::move(setup); }
    // The first section of that type; with an element type, the first that shows a cell of that
    // bet type ("F", "S", "R").
    PlaySection* GetPlaySection(PlaySectionType type, const std::string& elementType) const;
    // In the first All competitions section, its shown cells then its held-out ones.
    PlayCellItem* GetPlayCellItem(const std::string& betId) const;
    PlaySection* GetFirstPlaySection() const;
    void SetCollapsedSections(bool collapsed);
    // Scrolls the list to the entry of that record; false when no section holds it.
    bool DoFocusTo(const PlayBaseModeData& data, bool withMovement, float totalTime);
    void StopScroll();
    void RestartScroll();
    void ScrollToTop();
    void ScrollToBottom();
    // Runs at once too when the list has been drawn already.
    Engine::Event<>::Id AddOnDrawnListener(std::function<void()> action);
    void RemoveDrawnListener(Engine::Event<>::Id id) { DataDrawn.Remove(id); }
    void NotifyDataDrawn();
    bool IsDrawn() const { return m_notificatedDrawn; }

    const std::vector<Engine::Ref<PlayItemBase>>& PlayItems() const { return m_playItems; }

private:
    void AddPlaySections(const std::string& typePriority);
    void SetSibling();
    bool HasHeader() const;
    bool HasFooter() const;
    PlayItemBase* HeaderItem() const;
    PlayItemBase* FooterItem() const;
    std::vector<PlaySection*> Sections() const;
    Engine::Routine RetryAfterFailure();
    // Init's own steps, also run by FastInit.
    void Initialize();
    void ListenToPlayData();
    void ShowFaces(bool grid);

    PlayFacade* m_facade = nullptr;
    std::vector<Engine::Ref<PlayItemBase>> m_playItems;
    bool m_notificatedDrawn = false;
    bool m_initialized = false;
    int m_reloads = 0;
    Engine::Event<bool>::Id m_dataUpdatedId = 0;
    Dispatcher::ListenerId m_forceShowId;
    Engine::RoutineHandle m_retry;
    Engine::RoutineHandle m_loadingRoutine;
    float m_contentHeight = 0;
};

}  // namespace VEDErire
