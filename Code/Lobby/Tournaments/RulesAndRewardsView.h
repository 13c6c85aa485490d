#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/GeolocationData.h"
#include "Code/UI/Core/View.h"
#include "Code/UI/Utilities/ImageLoader.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class VerticalLayoutGroup;
}  // namespace Engine

namespace VEDErire {

class Chrono;
class EventRulesPanel;
class RulesAndRewardsItem;
class TournamentBaseMode;
struct FullLocalizedError;
struct TournamentEndData;
struct TournamentModeData;

// "Rules and rewards": what a tournament or an event pays and costs, between its play cell and
// the game. Its play button runs the road of a turn: the fee check by currency, the location
// checks, the turn, its start and the game, seeded from the turn's token.
class RulesAndRewardsView : public View {
public:
    // The server's code for an event the player's location does not allow.
    static constexpr const char* RESTRICTED_GEO_EVENT_CODE = "419";
    static constexpr float EMOJI_SIZE = 100;
    // The play page, announced when the view is left.
    static constexpr int PLAY_PAGE = 2;

    // Texts.
    Engine::Ref<Engine::Text> m_headerTitle;
    Engine::Ref<Engine::Text> _playText;
    Engine::Ref<Engine::Text> _rulesText;
    Engine::Ref<Engine::Text> titleTournament;
    Engine::Ref<Chrono> m_time;
    Engine::Ref<Engine::Text> m_players;
    Engine::Ref<Engine::Text> _entryValue;
    Engine::Ref<Engine::Text> _entryTitle;
    // Controls.
    Engine::Ref<Engine::Button> goBackButton;
    Engine::Ref<Engine::Button> playButton;
    Engine::Ref<Engine::Image> background;
    Engine::Ref<EventRulesPanel> _eventRulesPanel;
    Engine::Ref<Engine::Button> rulesButton;
    // The reward rows and the list they go in; the list's layout group gives the gap between rows.
    Engine::Template rewardItemTemplate;
    Engine::Ref<Engine::RectTransform> contentRewardsSV;
    Engine::Ref<Engine::VerticalLayoutGroup> verticalLayoutGroup;

    // The cell's mode and its record.
    std::shared_ptr<TournamentBaseMode> currentTournament;
    std::shared_ptr<TournamentModeData> m_tournamentModeData;
    bool m_isErrorFromRestrictedGeoEvent = false;
    // The player's location as the app configuration holds it.
    GeolocationData m_geolocation;

    // The view's template with labelled placeholder art.
    static Engine::Template PlaceholderTemplate();

    void Init() override;
    void FastInit() override;
    // [0] the cell's TournamentBaseMode.
    void Populate(const std::vector<std::any>& args) override;
    void Localize() override;
    void ClearListeners() override;
    void GoBack() override;
    void Hidden(const std::string& type) override;
    void UnsubscribeAll();
    void OnClickRulesButton();
    void OnDestroy() override;

    // The road of a turn, step by step.
    void OnClickButton();
    void Play();
    void CheckTournamentFee();
    void CheckLocalizationAndRealMoney();
    void OnGetLocalization(bool success);
    void StartEntryTournament();
    void GetTurn();
    void OnGetLocalGeoData(bool success);
    void TournamentRegistered(const TournamentEndData& turn);
    void TournamentBegin();
    void LaunchGame();
    void OnError(const FullLocalizedError& error);

    // The reward rows shown, top first.
    std::vector<RulesAndRewardsItem*> RewardRows() const;

private:
    void PopulateRewardsScrollView();
    void FillTournamentRewards(float lastY);
    void SetPlayInteractable(bool interactable);
    void DetachTurnHandlers();
    std::string Text(const std::string& key, bool upper) const;
    std::string FeeCurrency() const;
    std::string TournamentType() const;
    float Spacing() const;

    std::vector<Engine::Ref<RulesAndRewardsItem>> m_rows;
    std::optional<ImageLoader> m_backgroundLoader;
};

}  // namespace VEDErire
