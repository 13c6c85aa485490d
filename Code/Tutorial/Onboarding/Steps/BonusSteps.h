#pragma once

#include <string>

#include "Code/Core/FiniteStateMachine.h"
#include "Engine/Core/Object.h"
#include "Engine/Motion/Tween.h"

namespace Engine {
class RectTransform;
}  // namespace Engine

namespace VEDErire {

class BonusOffersPanel;
class DataManager;
class LayoutPlay;
class LayoutWallet;
class PopsManager;
class TutorialBase;
class UIManager;
class ViewsManager;

// The last step of the first run: real money the onboarding earned flies into the top bar, the
// character explains bonus cash, then a copy of the wallet's bonus offer lifted above the dimmed
// screen lets the player take the first-deposit offer or decline it. Every road ends the
// onboarding.
class ShowBonusExplanationStep : public IState {
public:
    static constexpr const char* ID = "ShowBonusExplanationStep";
    static constexpr const char* EVENT = "Ob_FirstOffer";
    static constexpr float PULSE_SCALE = 1.005f;
    static constexpr float PULSE_SECONDS = 1.0f;
    static constexpr const char* MISSING_PANEL_ERROR =
        "Bonus Offer panel is null because it's not configurate/provided by backend. SKIP ONBOARDING "
        "PROCESS.";

    explicit ShowBonusExplanationStep(TutorialBase* tutorial);

    std::string GetID() const override { return ID; }
    void OnEnter() override;
    void OnUpdate() override {}
    void OnExit() override;

    // "Bonus Cash Explanation".
    void ShowFirstExplanation();
    // The wallet page with the lifted offer and "Bonus Cash Explanation 2".
    void ShowOffer();
    // The player takes the offer.
    void OfferAction();
    // After a deposit by a player without an account.
    void OpenAccountView();
    // "Maybe Later".
    void End();

    Engine::RectTransform* MaskTarget() const { return _maskTarget.Get(); }
    BonusOffersPanel* OfferCopy() const;

private:
    void HideTutorialElements();
    BonusOffersPanel* RealOfferPanel() const;
    void GoToPage(int page);

    TutorialBase* _tutorial;
    ViewsManager* _viewsManager = nullptr;
    PopsManager* _popsManager = nullptr;
    UIManager* _uiManager = nullptr;
    DataManager* _dataManager = nullptr;
    Engine::Ref<LayoutPlay> _layoutPlay;
    Engine::Ref<LayoutWallet> _layoutWallet;
    Engine::Ref<Engine::RectTransform> _maskTarget;
    Engine::Tween _scaleTween;
};

// On the play page: the starter pack offer once, when the server has one not shown yet; then at
// once on to the sequence's end.
class ShowPersonalOfferStep : public IState {
public:
    static constexpr const char* ID = "ShowPersonalOfferStep";

    explicit ShowPersonalOfferStep(TutorialBase* tutorial);

    std::string GetID() const override { return ID; }
    void OnEnter() override;
    void OnUpdate() override {}
    void OnExit() override;

private:
    void HideTutorialElements();

    TutorialBase* m_tutorial;
    ViewsManager* viewsManager = nullptr;
    PopsManager* popsManager = nullptr;
    Engine::Ref<LayoutPlay> layoutPlay;
};

}  // namespace VEDErire
