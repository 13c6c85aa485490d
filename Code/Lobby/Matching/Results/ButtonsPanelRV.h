/*
 * Declares the result screen's button panel: the buttons and texts it drives, the actions behind
 * them and the state those actions share. SetUp takes the match by non-const reference because it
 * may write to it, while the panel also holds a MatchEndData of its own. Match() exposes that
 * member read-only.
 */
#pragma once

#include <optional>
#include <string>

#include "Code/Core/MatchRecords.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
// Forward declarations are enough for the Ref members and pointers below; a source file that calls
// into these types needs their full headers.
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace VEDErire {

class DataManager;
class LocalizationManager;
class ReplayButton;
class SequentialAnimation;
class Validator;
class ViewsManager;

// The bottom of the result screen: which of play again, next, home, challenge home, double spins
// and replay a match offers, and what each does.
class ButtonsPanelRV : public Engine::Behaviour {
public:
    static constexpr const char* REAL_MONEY = "R";
    static constexpr const char* FAKE_MONEY = "F";
    static constexpr const char* SPINS_ADVERT = "spins_multiplier";
    static constexpr float DOUBLE_SPINS_SECONDS = 0.5f;

    Engine::Ref<Engine::Button> playAgainButton, _doubleSpinsButton, homeButton, _nextButton, challengeHomeButton;
    Engine::Ref<Engine::GameObject> twoButtonsPanel;
    Engine::Ref<ReplayButton> replayButton;
    Engine::Ref<Engine::Text> m_playAgain, _doubleSpinsText, m_smallHome, m_next, m_homeChallenge;

    // These accessors hand out what the Ref holds, which is null when no button is set, so callers
    // must test the pointer.
    Engine::Button* DoubleSpinsButton() const { return _doubleSpinsButton.Get(); }
    Engine::Button* HomeButton() const { return homeButton.Get(); }
    Engine::Button* NextButton() const { return _nextButton.Get(); }

    // Fills an empty bet type of the shared record.
    void SetUp(MatchEndData& match, bool comeFromGames, SequentialAnimation* resultWinAnimation);
    void GoToPlayAgain();
    void GoToGameLayout();
    void WatchVideoToDoubleSpins();
    void GoToReplay();
    void DisablePlayAgainButton();

    void Localize();
    void SetPositionAndHeightPanel();
    void AddListeners();
    void UnsubscribeAll();
    void ShowPlayAgain(bool show);
    void SetDoubleSpinsButton(bool show);
    void SetupRealMoney();
    void SettingUpReplayButton();
    void OnNetworkLostConnection();
    void GoMatchAfterVideos();
    void PlayAgainFromOneClick();
    void CheckAdVideoResult();
    // The reward is optional, so it must be tested before it is read.
    void ResponseClaimReward(bool success, const std::optional<AmountType>& reward);
    void DoubleSpinsAnimation();

    void OnDestroy() override;

    const MatchEndData& Match() const { return matchEndData; }

private:
    void StopRain();
    void OpenMatching(float fee, const std::string& currency, bool comeFromVersus);

    // The raw pointers start as null, so a method that can run before they are assigned has to
    // cope with that.
    ViewsManager* viewsManager = nullptr;
    DataManager* dataManager = nullptr;
    // Held by value: a later change to the record given to SetUp does not show here.
    MatchEndData matchEndData;
    Validator* validator = nullptr;
    LocalizationManager* localizationManager = nullptr;
    bool comeFromGames = false;
    Engine::Ref<SequentialAnimation> _resultWinAnimation;
    bool _listeningNetwork = false;
};

}  // namespace VEDErire
