#pragma once

#include <functional>
#include <string>

#include "Code/Core/FiniteStateMachine.h"
#include "Engine/Core/Object.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

namespace VEDErire {

class DataManager;
class GameItem;
class LayoutGames;
class LayoutLeague;
class PopsManager;
class RegisterView;
class TutorialSection;
class UIManager;
class ViewsManager;

// The first-visit explanations of the lobby's screens: each step arranges what a character
// explanation shows and what its buttons do, and ends its section. The managers come from the app
// manager when the step is made.
class ScreenExplanationStep : public IState {
public:
    explicit ScreenExplanationStep(TutorialSection* tutorial);

    void OnUpdate() override {}
    // Lets go of the loading blocker the step's screen change may have left.
    void OnExit() override;

    // The event every explanation closes with: "Ob_Games_Layout_Play", property = "Pressed".
    static void SendClosingEvent(const std::string& property);

protected:
    // An action handed to a screen that may run it after the section (and so the step) is gone.
    std::function<void()> WhileAlive(std::function<void()> action) const;

    TutorialSection* _tutorial;
    ViewsManager* _viewsManager = nullptr;
    PopsManager* _popsManager = nullptr;
    DataManager* _dataManager = nullptr;
    UIManager* uiManager = nullptr;
};

// The my-games list, then (several games) the game selector.
class ShowHistoryExplanationStep : public ScreenExplanationStep {
public:
    static constexpr const char* ID = "ShowHistoryExplanationStep";
    using ScreenExplanationStep::ScreenExplanationStep;
    std::string GetID() const override { return ID; }
    void OnEnter() override;

private:
    void ShowGameSelector();
    void End();

    Engine::Ref<LayoutGames> _layoutGames;
    bool _isActivatedNotificationBanner = false;
};

// The earliest finished real-money match lifted above the mask; Next opens its replay.
class ShowReplayExplanationStep : public ScreenExplanationStep {
public:
    static constexpr const char* ID = "ShowReplayExplanationStep";
    using ScreenExplanationStep::ScreenExplanationStep;
    std::string GetID() const override { return ID; }
    void OnEnter() override;

private:
    void OpenReplay();

    Engine::Ref<LayoutGames> _layoutGames;
    Engine::Ref<GameItem> _gameItem;
};

// The play page's button on the bottom bar, cut out through an enlarged rectangle.
class ShowLayoutPlayStep : public ScreenExplanationStep {
public:
    static constexpr const char* ID = "ShowLayoutPlayStep";
    static constexpr const char* TEMP_RECT_NAME = "TempScaledRect";
    static constexpr float SCALE = 3.5f;
    using ScreenExplanationStep::ScreenExplanationStep;
    std::string GetID() const override { return ID; }
    void OnEnter() override;
    void OnExit() override {}

private:
    void End();

    Engine::Ref<Engine::GameObject> _tempScaledObject;
};

// What both league explanations share: the player's row of the ranking, closed once.
class LeagueExplanationStep : public ScreenExplanationStep {
public:
    static constexpr const char* ID = "ShowLeagueExplanationStep";
    using ScreenExplanationStep::ScreenExplanationStep;
    std::string GetID() const override { return ID; }

protected:
    // The league's button shown with the given explanation; Next runs the action.
    void ShowLeagueButton(const std::string& characterStep, bool realLeague, std::function<void()> next);
    void ShowRanking();
    // The ranking's explanation and the league's popup both end the step: the event goes once.
    void Close(const std::string& property);
    virtual void End() = 0;

    Engine::Ref<LayoutLeague> _layoutLeague;
    bool _sendedEngagementEvent = false;
};

// The practice league's button, then the player's row of the practice ranking.
class ShowLeagueFakeExplanationStep : public LeagueExplanationStep {
public:
    using LeagueExplanationStep::LeagueExplanationStep;
    void OnEnter() override;

private:
    void End() override;
};

// The money league's button, then the player's row after a deposit, or the way to the wallet.
class ShowLeagueRealExplanationStep : public LeagueExplanationStep {
public:
    using LeagueExplanationStep::LeagueExplanationStep;
    void OnEnter() override;

private:
    void PrepareRanking();
    void ShowNoDeposit();
    void GoToWallet();
    void End() override;
};

// The register screen explains itself; Next gives its native inputs back.
class ShowRegisterExplanationStep : public ScreenExplanationStep {
public:
    static constexpr const char* ID = "RegisterStep";
    using ScreenExplanationStep::ScreenExplanationStep;
    std::string GetID() const override { return ID; }
    void OnEnter() override;

private:
    Engine::Ref<RegisterView> registerView;
};

// The reward for registering; the green button opens the register screen.
class ShowRegisterRewardStep : public ScreenExplanationStep {
public:
    static constexpr const char* ID = "ShowRegisterRewardStep";
    using ScreenExplanationStep::ScreenExplanationStep;
    std::string GetID() const override { return ID; }
    void OnEnter() override;
    void OnExit() override {}

private:
    void OpenRegister();
    void End();
};

}  // namespace VEDErire
