#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Code/Tutorial/TutorialBase.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace VEDErire {

class LayoutPlay;
struct MultipleAnimation;

// The first-run onboarding: a guest profile (or a log-in), a first guided practice match with its
// result, the practice money and the play list explained, a second guided match with its result,
// the bonus money explained, then the lobby's play page.
class OnBoardingTutorial : public TutorialBase {
public:
    // The step ids, in registration order.
    static constexpr const char* TRANSPARENT_LOGIN_NEW_AVATAR = "TransparentLoginNewAvatar";
    static constexpr const char* MANUAL_LOGIN = "ManualLogin";
    static constexpr const char* MATCH_MAKING_1 = "MatchMaking1";
    static constexpr const char* MATCH_RESULT_1 = "MatchResult1";
    static constexpr const char* SHOW_GG_STEP = "ShowGGStep";
    static constexpr const char* SHOW_GG_MATCHES_EXPLANATION = "ShowGGMatchesExplanation";
    static constexpr const char* MATCH_MAKING_2 = "MatchMaking2";
    static constexpr const char* MATCH_RESULT_2 = "MatchResult2";
    static constexpr const char* SHOW_PERSONAL_OFFER_STEP = "ShowPersonalOfferStep";
    static constexpr const char* SHOW_BONUS_EXPLANATION_STEP = "ShowBonusExplanationStep";
    static constexpr const char* PENDING_LOGIN = "PendingLogin";
    static constexpr const char* ASK_FOR_PUSHES_PERMISSION = "AskForPushesPermission";
    // An older stored id; after a match it becomes the push-permission step.
    static constexpr const char* SHOW_MATCHES_EXPLANATION = "ShowMatchesExplanation";

    static constexpr const char* LAST_REAL_BALANCE = "LastRealBalance";
    static constexpr const char* LAST_FAKE_BALANCE = "LastFakeBalance";
    static constexpr const char* SHOW_ONBOARDING = "ShowOnboarding";
    static constexpr float FINISH_PRE_WAIT = 0.4f;

    // The onboarding's object: the runner with its pointer elements, skip button and curtain.
    static Engine::Template MakeTemplate();

    // ---- for the steps

    void NextStep() override;
    void FinishTutorial() override;
    void HideAllElements() override;
    // After the guest sign-up (or a new player's log-in): on to the first guided match.
    void EndTransparentSingUp();
    // Highlights the top bar and flies real money into it, then calls back. 0 animates from the
    // stored "LastRealBalance" to the current real balance.
    Engine::Routine WaitToFinishPrizesPlayAnimation(std::function<void()> callback, float customAmount);
    void ExecuteWaitToFinishPrizeAnimation(std::function<void()> callback, float amount);
    void GoToPersonalOffer();
    void GoToSecondMatch();
    // The finish without the return to the play page.
    void FinishOnboarding();
    void SkipTutorial();

    // Which guided match comes next: 1 or 2.
    int matchStep = 1;
    Engine::Ref<LayoutPlay> layoutPlay;
    Engine::Template m_curtain;
    Engine::Ref<Engine::GameObject> curtainInstance;
    Engine::Ref<Engine::Button> m_skipTutorial;
    std::shared_ptr<const MultipleAnimation> _animationSpins;
    std::shared_ptr<const MultipleAnimation> _animationMoney;

protected:
    void LoadStateMachine() override;
    // The steps in registration order: the ten of the main road, then the welcome chooser and
    // the push-permission step, which a stored or named id may enter.
    virtual FiniteStateMachine::States CreateSteps();
    void BeginOnBoarding() override;
    void ContinueWithTutorial() override;
    void SetTutorialStepAfterMatch() override;

private:
    void GetMatchBetsAndGoMatching();
    void GoToMatching(bool success);
    void GoToMatchMaking();
    void OpenGuidedMatch(bool keepRealBalance);
    void Close(bool toPlayPage);
    // Both highlights give their targets back to their old parents.
    void RestoreHighlights();
    Engine::RectTransform* AnimatorRect() const;
    void GoToMainView();
    void GoToMainViewSecondTime();
    Engine::Routine FinishPre();
    void ResetScreenTutorialFlags();
    void HideSkip();
    void ReturnToPlayPage();
    LayoutPlay* FindLayoutPlay();
    // The step to resume at: a stored id the machine does not hold resumes at the first step.
    std::string ResumableStep(const std::string& stored) const;
};

}  // namespace VEDErire
