#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/TournamentRecords.h"
#include "Code/UI/Core/View.h"
#include "Code/UI/Utilities/ImageLoader.h"
#include "Code/UI/Utilities/LookSetups.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace VEDErire {

class AnimPanelTournamentResultsView;
class InfiniteScroller;
class RankingScrollItem;
struct FullLocalizedError;

// "Tournament result": the standings of one tournament or event, with the header (title, date,
// fee, id), the player count, a countdown to the end, each player's prize by place in the list,
// the player's own pinned row and prize, and play again, home, next, the live stream and the copy
// of the tournament id. Opened after a turn, from the my-games tab, and when the app comes back
// to it, always with seven arguments.
class TournamentResultView : public View {
public:
    static constexpr float EMOJI_SIZE = 100;
    static constexpr int GAMES_PAGE = 0;
    static constexpr int PLAY_PAGE = 2;
    static constexpr const char* NOT_REWARD = "not_reward";

    // Texts.
    Engine::Ref<Engine::Text> m_home, m_next, m_playAgain, m_live;
    Engine::Ref<Engine::Text> tournamentTitle_text;
    Engine::Ref<Engine::Text> m_tournamentInfo, m_titleInfo, m_feeInfo, m_feeValue, m_playersInfo, m_timeInfo;
    Engine::Ref<Engine::Text> _reward;
    Engine::Ref<Engine::Image> _rewardimage;
    // Controls.
    Engine::Ref<Engine::Button> backButton, playAgainButton, homeButton, nextButton, copyMatchIDButton;
    Engine::Ref<Engine::Button> watchStreamButton;
    Engine::Ref<Engine::GameObject> eventTournamentsButtonsPanel;
    Engine::Ref<Engine::GameObject> cashTournamentsButtonsPanel;
    Engine::Ref<InfiniteScroller> tournamentResultScroll;
    Engine::Ref<RankingScrollItem> _playerInfoItem;
    Engine::Ref<AnimPanelTournamentResultsView> animPanel;
    std::shared_ptr<CellColorSetup> _setupColors;

    // Header values.
    std::string titleValue, feeValue, dateValue, matchIDValue, feeLocalized;

    // The arguments of the last Populate.
    std::string tournamentId;
    bool comeFromGame = false;
    bool onErrorInGame = false;
    bool comeFromClasification = false;
    std::optional<TournamentScoreData> tournamentScoreFromClasification;
    std::shared_ptr<TournamentModeData> tournamentModeData;

    // The end date given by the opener lies in the past.
    bool tournamentFinished = false;
    std::vector<TournamentScoreData::PlayerScore> scoreDataList;
    std::vector<TournamentResultItem> tournamentResultItems;
    std::optional<TournamentModeData> currentTournamentData;
    std::optional<TournamentModeData> tournamentModeSelected;
    std::string turnID;
    // The flying items of the money shower, destroyed with the view's content.
    std::vector<Engine::Ref<Engine::GameObject>> itemList;

    // The view's template with labelled placeholder art.
    static Engine::Template PlaceholderTemplate();

    void Init() override;
    void FastInit() override;
    // [0] tournament id, [1] opened from the my-games tab, [2] the turn failed in the game, [3] the
    // scores are given, [4] those scores, [5] the tournament's data, [6] its end date or "".
    void Populate(const std::vector<std::any>& args) override;
    void Localize() override;
    void ClearListeners() override;
    void GoBack() override;
    void Hidden(const std::string& type) override;
    void OnEnable() override;
    void OnDestroy() override;

    void AddListeners();
    void GoToLayout();
    void CopyMatchToClipboard();
    void WatchBroadcast();
    void UnsucribeAll();
    void UnSubscribeEvents();
    void UpdateAnimList(Engine::GameObject* item);

    void PopulateExtraInfo(const TournamentModeData& data);
    void ReciveTournamentScoreData(const TournamentScoreData& scores);
    void ReciveTournamentData(const TournamentModeData& tournament);
    void SetRewards();
    void CheckBalanceUpdated();

    // Play again, the second road to a turn: the fee check only.
    void GoToPlayAgain(const std::optional<TournamentModeData>& tournament);
    void StartCalls();
    void TournamentRegistered(const TournamentEndData& turn);
    void TournamentTurnBegin();
    void OnError(const FullLocalizedError& error);
    void OnErrorPlayAgain(const FullLocalizedError& error);
    void ForceCloseViewForError();

    // The countdown's text for a time left, in ticks: under a day "5:03:09", else "2 days".
    static std::string RemainingText(int64_t ticks, const std::string& daysWord);
    // "2024-05-07T10:00:00Z" as "07/05/2024"; empty for a text without three parts.
    static std::string DayMonthYear(const std::string& date);

    // The player's own row among the standings, or none.
    const TournamentResultItem* OwnItem() const;
    bool PlayAgainShown() const;

private:
    void SetPlayAgain(bool shown);
    Engine::Routine Countdown(std::string end);
    void StopCountdown();
    void DestroyFlyingItems();
    std::string Text(const std::string& key, bool upper) const;
    std::string OwnId() const;

    Engine::RoutineHandle m_cronoRoutine;
    std::optional<ImageLoader> _imageRewardLoader;
    std::optional<size_t> m_ownIndex;
    bool m_drawing = false;
    Engine::Event<>::Id m_playAgainId = 0;
};

// Showers flying money over the tournament result while it runs.
class AnimPanelTournamentResultsView : public Engine::Behaviour {
public:
    std::vector<Engine::Sprite> realMoneySpriteList;
    Engine::Template itemTemplate;
    std::vector<Engine::Ref<Engine::RectTransform>> spawnPoint;
    std::vector<Engine::Ref<Engine::RectTransform>> targetsList;
    int minNumberSpawnsPerSecond = 1, maxNumberSpawnsPerSecond = 3;
    float minMovementSpeed = 400, maxMovementSpeed = 900;
    float minRotateSpeed = 30, maxRotateSpeed = 180;
    float minScale = 0.6f, maxScale = 1.2f;
    bool anim = false;
    int numberSpawnsPerSecond = 0;
    Engine::Ref<TournamentResultView> tournamentResultsView;

    void Awake() override;
    void OnDestroy() override;
    void SetUp();
    void StopAnim();
    void UnsubscribeAll();

private:
    Engine::Routine Shower();
    void Spawn();

    Engine::RoutineHandle m_animRoutine;
};

}  // namespace VEDErire
