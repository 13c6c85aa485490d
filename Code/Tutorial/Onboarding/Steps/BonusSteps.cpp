/*
 * Explains the bonus money and presents the wallet's bonus offer, and also holds a pass-through
 * step that may show the starter pack. The bonus step moves from the play page to the wallet page,
 * lifts a copy of the offer panel and waits for an answer: refusing ends the onboarding, accepting
 * presses the real panel's button and hooks the popups behind it. The personal-offer step shows
 * its popup when one is due and moves on within OnEnter. Callbacks test a Ref to the tutorial
 * before they touch the bonus step.
 */
#include "Code/Tutorial/Onboarding/Steps/BonusSteps.h"

#include <any>
#include <vector>

#include "Code/Account/ConfirmBirthDataPopup.h"
#include "Code/Account/RegisterView.h"
#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/CharacterStepTypes.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/Play/LayoutPlay.h"
#include "Code/Offers/BonusOffersPanel.h"
#include "Code/Tutorial/Elements/ArrowTutorial.h"
#include "Code/Tutorial/Elements/BubbleTipTutorial.h"
#include "Code/Tutorial/Elements/HighlightElementTutorial.h"
#include "Code/Tutorial/Onboarding/OnBoardingTutorial.h"
#include "Code/Tutorial/TutorialBase.h"
#include "Code/UI/Animations/TextNumberAnimationController.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ScreenRoots.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Shell/LayoutBackground.h"
#include "Code/UI/Shell/LayoutTopBar.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Code/Wallet/LayoutWallet.h"
#include "Code/Wallet/LayoutWalletSectionController.h"
#include "Code/Wallet/WalletView.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

namespace {

constexpr int PLAY_PAGE = 2;
constexpr int WALLET_PAGE = 3;

// The flag is true for the deposit road in OpenAccountView alone; accepting the offer and
// declining it send false.
void SendOfferEvent(const std::string& status, const std::string& pressed, bool ftd) {
    if (AnalyticsConnector* analytics = AppAccess::Analytics())
        analytics->SendOnboardingEngagementEvent(ShowBonusExplanationStep::EVENT, status, -1, -1, pressed, "",
                                                 ftd);
}

void ResetBackground(UIManager* ui) {
    LayoutManager* layouts = ui ? ui->layoutManager() : nullptr;
    if (LayoutBackground* background = layouts ? layouts->GetLayoutBackground() : nullptr)
        background->ResetBackgroundSprite();
}

// The wallet list's bonus offer panel and the template it was made from.
struct BonusSlot {
    BonusOffersPanel* panel = nullptr;
    // Points into the controller's own section list, so it is good only while that list stays
    // unchanged; use it at once and do not store it.
    const Engine::Template* made = nullptr;
};

BonusSlot BonusPanelSlot(LayoutWallet* wallet) {
    LayoutWalletSectionController* controller = wallet ? wallet->LayoutWalletSectionController() : nullptr;
    if (!controller) return {};
    const std::vector<Engine::Ref<LayoutWalletSection>>& panels = controller->Panels();
    // Panel i is paired with section template i, so one index serves both; stopping at the shorter
    // list keeps it in range, so 4 panels and 3 templates check 0 to 2.
    for (std::size_t i = 0; i < panels.size() && i < controller->m_layoutWalletSections.size(); ++i)
        if (auto* panel = dynamic_cast<BonusOffersPanel*>(panels[i].Get()))
            return {panel, &controller->m_layoutWalletSections[i]};
    return {};
}

// A copy of the panel under the same parent, laid over it and filled from the same offer; the
// copy's own accept action is left out, the step gives it its own.
BonusOffersPanel* CopyOf(const BonusSlot& slot, DataManager* data) {
    // Null means that no copy could be made: no panel, no template, or an instance without the
    // component. ShowOffer then ends the onboarding.
    if (!slot.panel || !slot.made || !*slot.made) return nullptr;
    Engine::GameObject* go = Engine::Instantiate(*slot.made, slot.panel->transform()->parent());
    auto* copy = go ? go->GetComponent<BonusOffersPanel>() : nullptr;
    if (!copy) return nullptr;
    Engine::RectTransform* from = ScreenRoots::Rect(slot.panel->gameObject());
    Engine::RectTransform* to = ScreenRoots::Rect(go);
    // The fresh instance takes the real panel's place and size; if either rect is missing it keeps
    // the template's own.
    if (from && to) {
        to->SetAnchors(from->anchorMin(), from->anchorMax());
        to->SetPivot(from->pivot());
        to->SetSizeDelta(from->sizeDelta());
        to->SetAnchoredPosition(from->anchoredPosition());
    }
    if (data) copy->SetUpPanelSection(data->GetWalletData());
    // Comes after the fill, so that a listener added while filling is dropped too.
    copy->ClearListeners();
    return copy;
}

}  // namespace

// The tutorial must not be null, since later methods use it unchecked; the managers may be.
ShowBonusExplanationStep::ShowBonusExplanationStep(TutorialBase* tutorial) : _tutorial(tutorial) {
    ZUVManager* app = ZUVManager::Instance();
    _uiManager = AppAccess::Ui();
    _viewsManager = _uiManager ? _uiManager->viewManager() : nullptr;
    _popsManager = _uiManager ? _uiManager->popsManager() : nullptr;
    _dataManager = app ? app->GetDataManager() : nullptr;
}

// Closes the open view and brings the shell back before switching, so the page is not left behind
// an earlier step's screen.
void ShowBonusExplanationStep::GoToPage(int page) {
    if (_viewsManager) _viewsManager->ForceClose();
    ResetBackground(_uiManager);
    if (_uiManager) _uiManager->ShowAllUI();
    UIEvents::Trigger_GoLayout(page);
    UIEvents::Trigger_LayoutItemShown(page);
}

void ShowBonusExplanationStep::OnEnter() {
    // A build without payments gets no offer, so the onboarding ends before any page is opened.
    if (AppAccess::IsNoPaymentsBuild()) {
        End();
        return;
    }
    GoToPage(PLAY_PAGE);
    _layoutPlay =
        _viewsManager ? dynamic_cast<LayoutPlay*>(_viewsManager->GetView(ViewTypes::LAYOUT_PLAY)) : nullptr;
    if (LayoutPlay* play = _layoutPlay.Get()) {
        play->Init();
        play->UpdateItems();
    }
    LayoutManager* layouts = _uiManager ? _uiManager->layoutManager() : nullptr;
    LayoutTopBar* topBar = layouts ? layouts->GetTopBar() : nullptr;
    CoinsBar* coins = topBar ? topBar->GetCoinsBar() : nullptr;
    if (TextNumberAnimationController* real = coins ? coins->RealText() : nullptr)
        real->ForceTextValue("0", 0);
    PlayerBalance* balance = _dataManager ? _dataManager->GetBalance() : nullptr;
    auto* sequence = dynamic_cast<OnBoardingTutorial*>(_tutorial);
    // With real money, say 5, the coins fly first, then the character explains, then ShowOffer
    // runs; with 0 there is nothing to fly and the offer comes at once. The closing 0 asks for the
    // stretch from the stored last balance to the current one.
    if (balance && balance->real > 0 && sequence) {
        Engine::Ref<TutorialBase> tutorial(_tutorial);
        sequence->StartRoutine(sequence->WaitToFinishPrizesPlayAnimation(
            [this, tutorial] {
                // Tested first: an empty Ref means the tutorial is gone, and this step must not be
                // touched.
                if (tutorial.Get()) ShowFirstExplanation();
            },
            0));
        return;
    }
    ShowOffer();
}

void ShowBonusExplanationStep::ShowFirstExplanation() {
    Engine::Ref<TutorialBase> tutorial(_tutorial);
    _tutorial->ShowCharacterStep(CharacterStepTypes::BONUS_CASH_EXPLANATION, nullptr, [this, tutorial] {
        if (tutorial.Get()) ShowOffer();
    });
}

BonusOffersPanel* ShowBonusExplanationStep::RealOfferPanel() const {
    return BonusPanelSlot(_layoutWallet.Get()).panel;
}

// The copy is not stored on its own: it is read back from the mask target, so it is null before
// ShowOffer has lifted one.
BonusOffersPanel* ShowBonusExplanationStep::OfferCopy() const {
    Engine::RectTransform* rect = _maskTarget.Get();
    return rect ? rect->gameObject()->GetComponent<BonusOffersPanel>() : nullptr;
}

void ShowBonusExplanationStep::ShowOffer() {
    HideTutorialElements();
    GoToPage(WALLET_PAGE);
    _layoutWallet = _viewsManager
                        ? dynamic_cast<LayoutWallet*>(_viewsManager->GetView(ViewTypes::LAYOUT_WALLET))
                        : nullptr;
    _tutorial->StartNavigationIconAnimation(ViewTypes::LAYOUT_WALLET);

    BonusOffersPanel* copy = CopyOf(BonusPanelSlot(_layoutWallet.Get()), _dataManager);
    // Without the offer there is nothing to lift and no road to the end: the onboarding ends here.
    if (!copy) {
        Engine::Debug::LogError(MISSING_PANEL_ERROR);
        _tutorial->StopNavigationIconAnimation(ViewTypes::LAYOUT_WALLET);
        _tutorial->HideCharacterStep();
        HideTutorialElements();
        _tutorial->FinishTutorial();
        return;
    }
    Engine::Ref<TutorialBase> tutorial(_tutorial);
    // Shared by the copy's button and the character step, so either way of accepting runs the same
    // code.
    auto offer = [this, tutorial] {
        if (tutorial.Get()) OfferAction();
    };
    auto end = [this, tutorial] {
        if (tutorial.Get()) End();
    };
    if (Engine::Button* accept = copy->GetButton()) accept->onClick.Add(offer);
    if (Engine::Text* endTime = copy->GetEndTimeText()) endTime->gameObject()->SetActive(false);
    // Kept in a field because OfferCopy finds the copy through it; the pulse and the character
    // step use the same rect.
    _maskTarget = ScreenRoots::Rect(copy->gameObject());
    _tutorial->ShowTutorialElements(nullptr, nullptr);
    _scaleTween = Engine::Tween::Scale(_maskTarget.Get(), PULSE_SCALE, PULSE_SECONDS)
                      .SetEase(Engine::Ease::InOutQuad)
                      .SetLoops(-1, Engine::LoopType::Yoyo);
    if (AnalyticsConnector* analytics = AppAccess::Analytics()) analytics->SendStartOnboardingEngagementEvent(EVENT);
    _tutorial->ShowCharacterStep(CharacterStepTypes::BONUS_CASH_EXPLANATION_2, _maskTarget.Get(), end, offer,
                                 nullptr, true);
}

void ShowBonusExplanationStep::OfferAction() {
    SendOfferEvent("InProgress", "I do", false);
    _tutorial->HideCharacterStep();
    // The real panel is pressed because the copy lost its own action in CopyOf. The popups get
    // their onboarding callbacks after that press, and one that cannot be found is skipped. Going
    // back from either leads to End, while the wallet's WhereToGoAction leads to OpenAccountView.
    if (BonusOffersPanel* panel = RealOfferPanel()) panel->ClickOfferButton();
    Engine::Ref<TutorialBase> tutorial(_tutorial);
    auto end = [this, tutorial] {
        if (tutorial.Get()) End();
    };
    // The screens the offer opens run these once and forget them.
    if (auto* wallet =
            _popsManager ? dynamic_cast<WalletView*>(_popsManager->GetPopup(PopupTypes::WALLET)) : nullptr) {
        wallet->goBackInOnboardingAction = end;
        wallet->WhereToGoAction = [this, tutorial] {
            if (tutorial.Get()) OpenAccountView();
        };
    }
    if (auto* birth = _popsManager ? dynamic_cast<ConfirmBirthDataPopup*>(
                                         _popsManager->GetPopup(PopupTypes::CONFIRM_BIRTHDAY))
                                   : nullptr)
        birth->GoBackCustomAction(end);
}

void ShowBonusExplanationStep::OpenAccountView() {
    SendOfferEvent("Completed", "Deposit", true);
    _tutorial->StopNavigationIconAnimation(ViewTypes::LAYOUT_WALLET);
    if (_viewsManager) _viewsManager->ForceClose();
    ResetBackground(_uiManager);
    if (_uiManager) _uiManager->HideAllUI();
    if (!_viewsManager) return;
    _viewsManager->OpenRegister(nullptr);
    Engine::Ref<TutorialBase> tutorial(_tutorial);
    // The callback holds just the tutorial, not this step, so going back from the register view
    // can finish the onboarding even when the step is gone.
    if (auto* view = dynamic_cast<RegisterView*>(_viewsManager->GetView(ViewTypes::REGISTER)))
        view->GoBackCallback([tutorial] {
            if (TutorialBase* runner = tutorial.Get()) runner->FinishTutorial();
        });
}

// Ends the whole onboarding, not just this step; it serves a refusal, going back from the popups
// and a build without payments.
void ShowBonusExplanationStep::End() {
    SendOfferEvent("Completed", "Maybe Later", false);
    _tutorial->StopNavigationIconAnimation(ViewTypes::LAYOUT_WALLET);
    _tutorial->HideCharacterStep();
    _tutorial->FinishTutorial();
}

void ShowBonusExplanationStep::OnExit() {
    UIEvents::Trigger_HideLoading(false);
    if (LayoutPlay* play = _layoutPlay.Get()) play->SetCollapsedSections(true);
}

void ShowBonusExplanationStep::HideTutorialElements() {
    // The highlight is shared through the tutorial, so it is left as the next user needs it:
    // switched off, its background catching taps again, and its target back under the old parent
    // instead of staying lifted.
    if (HighlightElementTutorial004* highlight = _tutorial->highlightElementTutorial004.Get()) {
        highlight->Enabled(false);
        if (Engine::Image* background = highlight->BackgroundImage()) background->SetRaycastTarget(true);
        highlight->RestoreTargetToHisOldParent();
    }
    if (ArrowTutorial* arrow = _tutorial->arrow.Get()) arrow->Enabled(false);
    if (BubbleTipButtonTutorial* pop = _tutorial->pop1.Get()) pop->Enabled(false);
}

// ---------------------------------------------------------------- ShowPersonalOfferStep

ShowPersonalOfferStep::ShowPersonalOfferStep(TutorialBase* tutorial) : m_tutorial(tutorial) {
    UIManager* ui = AppAccess::Ui();
    viewsManager = ui ? ui->viewManager() : nullptr;
    popsManager = ui ? ui->popsManager() : nullptr;
}

// Does its work in one pass: NextStep is called at the end without waiting for the popup to be
// closed.
void ShowPersonalOfferStep::OnEnter() {
    UIManager* ui = AppAccess::Ui();
    if (viewsManager) viewsManager->ForceClose();
    if (ui) ui->ShowAllUI();
    UIEvents::Trigger_GoLayout(PLAY_PAGE);
    UIEvents::Trigger_LayoutItemShown(PLAY_PAGE);
    LayoutManager* layouts = ui ? ui->layoutManager() : nullptr;
    if (Engine::GameObject* item = layouts ? layouts->GetActiveScrollLayoutItem() : nullptr)
        if (View* view = item->GetComponent<View>()) view->FastInit();
    layoutPlay =
        viewsManager ? dynamic_cast<LayoutPlay*>(viewsManager->GetView(ViewTypes::LAYOUT_PLAY)) : nullptr;

    ZUVManager* app = ZUVManager::Instance();
    DataManager* data = app ? app->GetDataManager() : nullptr;
    if (data && popsManager) {
        const StarterpackOffer offer = data->GetOffersData().offers.starterPack;
        // An empty type means there is no offer, and displayed set to true means it was shown
        // before; either one opens nothing.
        if (!offer.type.empty() && !offer.displayed) {
            popsManager->OpenPopup(PopupTypes::STARTER_PACK, true, true);
            popsManager->Populate({std::any(offer)});
            data->SetOfferViewed(offer.type);
        }
    }
    HideTutorialElements();
    // Comes last, after the highlight has returned its target, since the next step may use the
    // same elements.
    if (m_tutorial) m_tutorial->NextStep();
}

void ShowPersonalOfferStep::OnExit() {
    UIEvents::Trigger_HideLoading(false);
}

// Works on highlightElementTutorial, while the bonus step's method of the same name clears
// highlightElementTutorial004.
void ShowPersonalOfferStep::HideTutorialElements() {
    if (!m_tutorial) return;
    if (HighlightElementTutorial* highlight = m_tutorial->highlightElementTutorial.Get()) {
        highlight->Enabled(false);
        highlight->RestoreTargetToHisOldParent();
    }
    if (ArrowTutorial* arrow = m_tutorial->arrow.Get()) arrow->Enabled(false);
    if (BubbleTipButtonTutorial* pop = m_tutorial->pop1.Get()) pop->Enabled(false);
}

}  // namespace VEDErire
