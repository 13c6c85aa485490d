#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/PlayerData.h"
#include "Code/UI/Core/View.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class GameObject;
class ScrollRect;
class Text;
}  // namespace Engine

namespace VEDErire {

struct FullLocalizedError;
struct GamesConfig;
class HistoricalGraph;
class PopUp;
class ProfileInfoItem;
class ProfileLeagueInfo;
class ProfilePlayerInfo;
class SelectableScroller;

// The view "Profile": one player's profile page (the signed-in player's or another's) with the
// header, the league block, the results graph, four statistic rows and a carousel of the games the
// player has statistics for. Opened through ViewsManager::OpenUserProfile with
// [playerId, isOwnProfile, FriendsData, showFastProfile]; every opening asks the server again.
class ProfileViewBase : public View {
public:
    Engine::Ref<Engine::Text> _profileTitleText;
    Engine::Ref<Engine::Button> _goBackButton;
    Engine::Ref<Engine::GameObject> _goldBackground;
    Engine::Ref<ProfilePlayerInfo> _playerInfo;
    Engine::Ref<Engine::GameObject> _reportUser;
    Engine::Ref<ProfileLeagueInfo> _leagueInfo;
    Engine::Ref<HistoricalGraph> _historicalGraph;
    Engine::Ref<ProfileInfoItem> _superStreaming, _leagueEvent, _winStreak, _ggrealWon;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    // None: the app manager's games.
    std::shared_ptr<GamesConfig> _gamesConfig;
    Engine::Ref<SelectableScroller> _selectableScroller;

    // The header, the blocks, the rows and the carousel in labelled placeholder shapes.
    static Engine::Template PlaceholderTemplate();

    void Populate(const std::vector<std::any>& args) override;
    void GoBack() override;
    void OnNetworkConnectionTurnedOn() override;
    void OnNetworkConnectionTurnedOff() override;
    void Init() override;
    void Localize() override;
    void ClearListeners() override;
    void FastInit() override;
    void Hidden(const std::string& type) override;
    void OnDestroy() override;

    virtual void AddListeners();
    virtual void UnsubscribeAll();
    virtual void FeedData(const PlayerProfileData& profile);

    // Leaves the profile for the league tab; the argument is not read.
    void GoRanking(int rankingType);
    void GoToRegister();
    void OnErrorClose();
    void OnError(const FullLocalizedError& error);
    // The carousel's choice: refills the blocks for that game.
    void ChangeToggle(const std::string& gameId);
    void SetItemsData(const std::string& gameId);

    const std::string& userId() const { return _userId; }
    bool isCurrentPlayer() const { return _isCurrentPlayer; }
    const std::optional<PlayerProfileData>& profileData() const { return _profileData; }
    // The game whose statistics show; empty while none.
    const std::string& shownGameId() const { return m_shownGameId; }

private:
    const GamesConfig* Games() const;
    // The first game of the reply, in its order, that the games configuration knows; empty: none.
    std::string FirstKnownGame() const;
    void SetCarousel();
    void RequestProfile();
    void SubscribeData();
    void ShowBlocks(bool shown);
    std::string Text(const std::string& key) const;

    std::string _userId;
    bool _isCurrentPlayer = false;
    bool _showFastProfile = false;
    std::optional<PlayerProfileData> _profileData;
    std::string m_shownGameId;
    Engine::Event<>::Id m_backId = 0;
    Engine::Event<>::Id m_errorCloseId = 0;
    Engine::Ref<PopUp> m_errorPopup;
    bool m_listeningError = false;
    bool m_listeningProfile = false;
};

}  // namespace VEDErire
