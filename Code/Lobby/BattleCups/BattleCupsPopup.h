#pragma once

#include <any>
#include <optional>
#include <vector>

#include "Code/Lobby/Play/BattleCupsButton.h"
#include "Code/Server/ServerMiscCalls.h"
#include "Code/UI/Animations/MultipleAnimation.h"
#include "Code/UI/Core/PopUp.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class RectTransform;
}

namespace VEDErire {

class BattleCupsInfo;
class BattleCupsRanking;
class BattleCupsStart;
class CoinsBar;
class LocalizationManager;
class ShowPopUpAnimation;

// "Battle Cups": one of three panels at a time, each sliding in and out: the start panel (cups
// just won, or the countdown to the next cup), the ranking and the info panel.
//
// Populate([load, cups, flyCups, rankingAfter, force]): load true asks for the cup and shows its
// ranking (or the inactive panel); false shows the won panel with the cups. flyCups plays the
// flying cups after the won panel (absent: as the previous display); rankingAfter opens the ranking
// after it; force asks the server to force the popup.
class BattleCupsPopup : public PopUp {
public:
    using BattleCupsData = ServerMiscCalls::BattleCupsData;
    // The notice "updateBattleCupButton" carries it.
    using UpdatedUserData = BattleCupsUpdatedUserData;

    static constexpr int MAX_FLYING_CUPS = 10;
    static constexpr float RANKING_FILL_SECONDS = 0.9f;
    static constexpr float RATING_QUESTION_SECONDS = 0.7f;
    static constexpr const char* RATING_PLACEMENT = "afterBattleCupRanking";

    Engine::Ref<BattleCupsRanking> _battleCupsRanking;
    Engine::Ref<BattleCupsInfo> _battleCupsInfo;
    Engine::Ref<BattleCupsStart> _battleCupsStart;
    // The flying cups: their kind, and the rectangles whose positions are start and end.
    MultipleAnimation _cupsAnimation;
    Engine::Ref<Engine::RectTransform> _spawnCupsPoint;
    Engine::Ref<Engine::RectTransform> _targetCupsPoint;

    void Init() override;
    void Populate(const std::vector<std::any>& args) override;
    // The device's back key: closes at once.
    void GoBack() override;
    void Localize() override {}
    void ClearListeners() override {}

    void ShowBattleCupsFinishedResults(const std::optional<BattleCupsData>& data);
    void ForceShowInactivePopup(bool force) { _forceShowInactivePopup = force; }
    void OnBattleCupsDataReceived(const std::optional<BattleCupsData>& data);

    void ShowStart(bool isActive);
    void ShowRanking();
    void ShowInfo();
    void OnCloseStartPopup();
    void DoCupsAnimation();
    void EndAnimationCups();
    void ShowRankingAfterStart();
    void OnClickInfo();
    void OnCloseInfoPopup();
    void OnCloseRankingPopup();

    int CupsWon() const { return _cupsWon; }
    bool ShowCupsAnimation() const { return _showCupsAnimation; }
    bool IsForceShowInactivePopup() const { return _forceShowInactivePopup; }
    // The cups of the last flight.
    int FlyingCups() const { return m_flyingCups; }

    // Three labelled placeholder panels until the art exists.
    static Engine::Template MakeTemplate();

private:
    void ShowRankingOf(const BattleCupsData& data);
    LocalizationManager* Localization() const;
    Engine::Routine FillRankingLater(Engine::Ref<BattleCupsRanking> ranking);
    static Engine::Routine AskForRating();

    Engine::Ref<ShowPopUpAnimation> _rankingAnimation;
    Engine::Ref<ShowPopUpAnimation> _infoAnimation;
    Engine::Ref<ShowPopUpAnimation> _startAnimation;
    Engine::Ref<CoinsBar> _coinsBar;
    int _cupsWon = 0;
    bool _showCupsAnimation = true;
    bool _initialized = false;
    bool _forceShowInactivePopup = false;
    int m_flyingCups = 0;
    Engine::RoutineHandle m_fill;
};

}  // namespace VEDErire
