#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Code/Lobby/Play/BattleCupsButton.h"
#include "Code/Server/ServerMiscCalls.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class GameObject;
struct Sprite;
}  // namespace Engine

namespace VEDErire {

class ScaleAndHighlightAnimation;
class ScrollMovementAnimation;
class TiltAndBounceAnimation;

// The head of a chosen game's play list: the game's logo, the way back to the games grid, the
// game's tutorial and the strip of shortcut buttons (weekly missions, an offer, the deposit
// roulette, the deposit plan and battle cups) that follow the player's data, the wallet and the
// battle cups.
class GameHeader : public Engine::Behaviour {
public:
    using BattleCupsData = ServerMiscCalls::BattleCupsData;

    Engine::Ref<Engine::Button> _backButton;
    Engine::Ref<Engine::Button> _quickTutorialButton;
    Engine::Ref<Engine::Button> _weeklyMissionButton;
    Engine::Ref<Engine::Button> _offerMissionButton;
    Engine::Ref<Engine::Button> _luckyDepositButton;
    Engine::Ref<Engine::Button> _supperOfferButton;
    Engine::Ref<Engine::Button> _battleCupsButton;
    Engine::Ref<TiltAndBounceAnimation> _battleCupTiltAnimation;
    Engine::Ref<ScaleAndHighlightAnimation> _battleCupScaleAnimation;
    // One child per game logo, each named like the game's title sprite.
    Engine::Ref<Engine::GameObject> _logosInfoButton;
    Engine::Ref<ScrollMovementAnimation> _scrollShowButtonsAnimation;

    void Awake() override;
    void OnEnable() override;
    // The shortcut buttons' captions in the player's language.
    void LocalizeShortcuts();
    void OnDisable() override;
    void OnDestroy() override;

    // Starts the battle-cups wait and shows the one logo named like the sprite; none hides all.
    void SetTitle(const Engine::Sprite* titleImage);
    // The same by the sprite's name (a game's TitleImage); empty hides all.
    void SetTitle(const std::string& titleImage);
    void SetActions(std::function<void()> onClickBackButton, std::function<void()> checkBattleCups);
    // Asks for the battle cups again when the header is active (the app came back).
    void UpdateBattleCupButton();
    // Recomputes the shortcut buttons.
    void UpdateBullets() { SetBullets(); }
    void EnableWeeklyMissionButton();
    void SetBullets();

    // The buttons.
    void OnClickBack();
    void OnClickQuickTutorial();
    void OnClickWeeklyMissions();
    void OnClickOffer();
    void OnClickLuckyDeposit();
    void OnClickSuperOffer();
    void OnClickBattleCups();

    // The dispatcher notices.
    void OnCompleteCupAnimation();
    void OnCompleteAllCupsAnimation();
    void OnFinishedUpdateLevelAnimation();
    void OnShowGameHeaderButtonsAnimation();
    void OnUpdateBattleCupButton(const BattleCupsUpdatedUserData& updated);

    // The last battle-cups answer; none before one came or when it came empty.
    const std::optional<BattleCupsData>& BattleCups() const { return _battleCupsData; }
    BattleCupsButton* battleCupsButtonManager() const { return _battleCupsButtonManager.Get(); }
    const std::function<void()>& CheckBattleCups() const { return _checkBattleCups; }

    // A header with labelled buttons and one logo per game of the app manager's configuration.
    static Engine::Template PlaceholderTemplate();

private:
    Engine::Routine WaitForLoginThenAskBattleCups();
    void StartBattleCupsWait();
    void AskBattleCups();
    void OnBattleCupsAnswered(const std::optional<BattleCupsData>& data);
    void ShowBattleCupsButton(bool show);
    void ResetStrip();
    void Listen(bool on);

    std::function<void()> _onclickBackButton;
    std::function<void()> _checkBattleCups;
    Engine::Ref<BattleCupsButton> _battleCupsButtonManager;
    std::optional<BattleCupsData> _battleCupsData;
    Engine::RoutineHandle m_battleCupsWait;
    bool m_listening = false;
};

}  // namespace VEDErire
