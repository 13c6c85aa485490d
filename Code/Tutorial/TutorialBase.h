#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Code/Core/DataModelForward.h"
#include "Code/Core/FiniteStateMachine.h"
#include "Code/Tutorial/Elements/TutorialSection.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class RectTransform;
}

namespace VEDErire {

class ArrowTutorial;
class BubbleTipButtonTutorial;
class BubbleTipTutorial;
class DataManager;
class HighlightElementTutorial;
class HighlightElementTutorial004;
class LayoutManager;
class LocalizationManager;
class PopsManager;
class UIManager;
class ViewsManager;
struct FullLocalizedError;

// The base of a first-run onboarding, found under the scene object "TutorialManager" of the scene
// "Tutorial". It owns the state machine whose states are the onboarding's steps, stores the
// reached step as "TutorialStep", signs a returning player in, reopens the result of a guided
// match, ends the onboarding with "DONE" and reacts to loss and return of the network.
//
// A step is a plain IState built with its tutorial; what it may call is the "for the steps"
// block below, and the character bubble and icon pulse of TutorialSection.
class TutorialBase : public TutorialSection {
public:
    static constexpr const char* TUTORIAL_DONE = "DONE";

    ~TutorialBase() override;

    // ---- shared fields (scene elements and managers the steps use)

    std::string Id;
    std::string message;
    Engine::Ref<HighlightElementTutorial> highlightElementTutorial;
    Engine::Ref<ArrowTutorial> arrow;
    Engine::Ref<BubbleTipTutorial> bubbleTip;
    Engine::Ref<HighlightElementTutorial004> highlightElementTutorial004;
    Engine::Ref<BubbleTipButtonTutorial> pop1;

    UIManager* uIManager = nullptr;
    DataManager* dataManager = nullptr;
    ViewsManager* viewsManager = nullptr;
    LayoutManager* layoutManager = nullptr;
    LocalizationManager* localizationManager = nullptr;
    PopsManager* popsManager = nullptr;

    // ---- for the steps

    // Asks the sequence for the step after the current one.
    virtual void NextStep() = 0;
    // Ends the onboarding: "DONE", the current step left, the scene "Tutorial" unloaded.
    void FinishTutorial() override;
    // The register screen's end: the scene unloaded and "DONE" stored, nothing else.
    void FinishTutorialByRegister();
    // Stores the id as "TutorialStep" (written at once), then enters that step.
    void SetStepID(const std::string& stepID) override;
    // Enters the step without storing it; nothing without a state machine.
    void SetState(const std::string& stepID);
    // The current step, or null without a state machine.
    IState* GetCurrentState() const;
    // The critical error exit; a failure that was not the connection also resets the stored
    // preferences so that the next start begins a fresh onboarding.
    void ShowPopUpErrorOnTutorial(bool connectivityError);
    // (success, nickname, country); a failure gives the nickname "ERROR" and no country.
    using NameCallback = std::function<void(bool, const std::string&, const std::string&)>;
    virtual void GenerateRandomName(NameCallback callback);
    // Clears the stored account, then keeps the trimmed nickname as the guest nickname.
    void SetNickName(const std::string& nickname);
    // Puts the tip popup at the top edge across the full width; the arguments are not used.
    void ShowTutorialElements(Engine::RectTransform* itemPointedByArrow, Engine::RectTransform* arrowTarget);
    // Zero offsets and scale 1 for every rectangle that exists.
    static void CorrectSizesOnElementChangeCanvas(const std::vector<Engine::RectTransform*>& rects);
    // Hides every pointer element of the sequence.
    virtual void HideAllElements() = 0;
    // The server event "tutorialEnd", once per installation ("FirstTutorialEnded").
    void SendTutorialEndOnce();
    // The app error code "400": this version must be updated, and the app manager says so.
    static bool IsForcedUpdateError(const FullLocalizedError& error);

    // ---- for the app

    // The onboarding under the scene object "TutorialManager", or null.
    static TutorialBase* Running();

    virtual int GetNetworkConnectionStatus() const { return m_networkConnectionStatus; }
    virtual void SetNetworkConnectionStatus(int status) { m_networkConnectionStatus = status; }
    // The network is back: the start-up runs again (managers, steps, sign-in or resume).
    virtual void OnNetworkConnectionTurnedOn();
    // The network is lost: the pointer elements go and the no-network warning runs.
    virtual void OnNetworkConnectionTurnedOff();

    bool noNetworkAlertShown = false;
    FiniteStateMachine* StateMachine() const { return m_stateMachine.get(); }
    const FiniteStateMachine::States& States() const { return m_statesArray; }

protected:
    void Awake() override;
    void Start() override {}
    void Update() override;
    void OnDestroy() override;

    // The creation hook: managers, steps, then sign-in, resume or a fresh start.
    virtual void Created();
    virtual void OnLoginAuto(bool success, bool connectivityError);
    virtual void OnTransparentAutoLogin(bool success, bool connectivityError);
    // Called once the result of a guided match is open; the sequence re-enters its stored step.
    virtual void SetTutorialStepAfterMatch() {}
    // The subclass builds its steps and calls BuildStateMachine with them.
    virtual void LoadStateMachine() = 0;
    // After a sign-in with a stored step; the base restarts the play-time clock.
    virtual void ContinueWithTutorial();
    // A fresh start; the base sends "tutorialStart" once per installation.
    virtual void BeginOnBoarding();
    virtual void ClearLocalData();

    void BuildStateMachine(FiniteStateMachine::States states);
    // The app's managers, or null where the app is not there.
    void TakeManagers();
    void TakePointerElements();
    // Hides the lobby UI, starts the onboarding and closes the app's loading bar.
    void StartOnBoarding();
    void RestartPlayClock();

    std::unique_ptr<FiniteStateMachine> m_stateMachine;
    FiniteStateMachine::States m_statesArray;

private:
    void WarningNetwork();
    void AcceptPopUp();
    void GoToLanding();
    void OnGuidedMatchFinished(const MatchEndData* data);
    void OnGuidedMatchServerError(const FullLocalizedError& error);
    void SubscribeMatchResult();
    void UnsubscribeMatchResult();
    void UnsubscribeAll();
    Engine::RectTransform* TipPopupRect() const;

    int m_networkConnectionStatus = 0;
};

}  // namespace VEDErire
