#pragma once

#include <string>

#include "Code/Core/FiniteStateMachine.h"
#include "Engine/Core/Object.h"
#include "Engine/Motion/Tween.h"

namespace Engine {
class RectTransform;
}  // namespace Engine

namespace VEDErire {

class LayoutManager;
class LayoutPlay;
class LayoutTopBar;
class PlayCellItem;
class PopsManager;
class TutorialBase;
class UIManager;
class ViewsManager;

// After the first guided match: the top bar lights up, shows the practice balance as it was before
// the match and lets the winnings fly into it; then the onboarding moves on.
class ShowGGStep : public IState {
public:
    static constexpr const char* ID = "ShowGGStep";
    static constexpr const char* PRACTICE_CURRENCY = "F";
    static constexpr float COINS_DELAY = 1.0f;
    static constexpr float AFTER_COINS = 3.0f;

    explicit ShowGGStep(TutorialBase* tutorial);

    std::string GetID() const override { return ID; }
    void OnEnter() override;
    void OnUpdate() override {}
    void OnExit() override;

    // Unblocks the top bar, hides the pointer elements and moves on.
    void End();

private:
    void HideTutorialElements();

    TutorialBase* m_tutorial;
    ViewsManager* viewsManager = nullptr;
    LayoutManager* layoutManager = nullptr;
    Engine::Ref<LayoutTopBar> _topbar;
};

// On the play page: practice money explained by the character, then one practice cell lifted out of
// the list and pulsing, from which the player starts the second guided match.
class ShowGGMatchesExplanationStep : public IState {
public:
    static constexpr const char* ID = "ShowGGMatchesExplanation";
    static constexpr const char* PRACTICE_BET_TYPE = "F";
    static constexpr int ONBOARDING_ORDER = 2;
    static constexpr float PULSE_SCALE = 1.05f;
    static constexpr float PULSE_SECONDS = 1.0f;
    static constexpr const char* MISSING_CELL_ERROR =
        "PlayCellItem for GG Matches Explanation is null because it's not configurate/provided by backend. "
        "SKIP "
        "ONBOARDING PROCESS.";
    static constexpr const char* MISSING_SECTION_ERROR =
        "The practice section for the GG Matches Explanation is missing. SKIP ONBOARDING PROCESS.";

    explicit ShowGGMatchesExplanationStep(TutorialBase* tutorial);

    std::string GetID() const override { return ID; }
    void OnEnter() override;
    void OnUpdate() override {}
    void OnExit() override;

    // The lifted cell with the second explanation.
    void NextTraining();
    // From the lifted cell's Play or the character's Next.
    void FinishTutorial();

    PlayCellItem* LiftedCell() const;
    const Engine::Tween& ScaleTween() const { return _scaleTween; }

private:
    void HideTutorialElements();
    // Without the practice cells the step cannot end: the onboarding ends instead.
    void SkipOnboarding(const char* error);

    TutorialBase* m_tutorial;
    ViewsManager* viewsManager = nullptr;
    PopsManager* popsManager = nullptr;
    UIManager* uiManager = nullptr;
    Engine::Ref<LayoutPlay> layoutPlay;
    Engine::Ref<Engine::RectTransform> _maskTarget;
    Engine::Tween _scaleTween;
};

}  // namespace VEDErire
