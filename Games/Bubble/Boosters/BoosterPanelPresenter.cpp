/*
 * Connects game events and taps to the booster panel. Shot events go through _boosterList to find
 * the charging button and then to the view, while a tap comes back through the callback handed to
 * the view and ends in ApplyBooster. Using a booster sets flags or timers in the models, then
 * frees its button, moves it to the end of the list and, if nothing is left charging, offers a new
 * one. Awake must run before the handlers can act, because a null _view turns them off.
 */
#include "Games/Bubble/Boosters/BoosterPanelPresenter.h"

#include <algorithm>
#include <string>

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/GameObject.h"
#include "Games/Kits/Presenter/PresenterTemplate.h"
#include "Engine/Core/Log.h"
#include "Games/Bubble/Boosters/BoosterButton.h"
#include "Games/Bubble/Models/BoosterData.h"
#include "Games/Bubble/Models/GameData.h"
#include "Games/Bubble/Models/TimerData.h"
#include "Games/Bubble/Shooter/ShooterUIPresenter.h"
#include "Games/Bubble/StateData.h"

namespace Bubble {

void BoosterPanelPresenter::Awake() {
    Presenter::Awake();
    _boosterData = _DataModels ? _DataModels->GetModelAs<BoosterData>(ModelsId::BoosterData) : nullptr;
    _timerData = _DataModels ? _DataModels->GetModelAs<TimerData>(ModelsId::TimerData) : nullptr;
    InitializeView();
}

void BoosterPanelPresenter::InitializeView() {
    _view = _viewObject ? _viewObject->GetComponent<BoosterPanelView>() : nullptr;
    // From here on a non-null _view also means that both models exist, which is why ApplyBooster
    // uses them without checks of its own.
    if (!_view || !_boosterData || !_timerData) {
        Engine::Debug::LogError("BoosterPanelPresenter: the view or a model is missing; no booster is offered");
        _view = nullptr;
        return;
    }
    _view->Initialize([this](BoosterButton* button) { ApplyBooster(button); }, [this] { UnlockBoosterCharger(); },
                      _boosterData->GenerateRandomBooster());
    // The list keeps pointers to the view's vectors, not copies, so it sees every reordering at
    // once.
    _boosterList = BoosterList(&_view->BoosterButtons, &_view->BoosterPositions);
    _viewObject->SetActive(true);
}

void BoosterPanelPresenter::OnEnable() {
    Presenter::OnEnable();
    if (!_Dispatcher) return;
    _Dispatcher->AddListener(SUCCESSFUL_SHOOT, this, &BoosterPanelPresenter::FillBoosterBar);
    _Dispatcher->AddListener(MISSED_SHOOT, this, &BoosterPanelPresenter::UnFillBoosterBar);
    _Dispatcher->AddListener(OPEN_BICOLOR_POPUP, this, &BoosterPanelPresenter::OpenBicolorPopup);
    _Dispatcher->AddListener(TimerData::CLOSE_BICOLOR_POPUP, this, &BoosterPanelPresenter::CloseBicolorPopup);
}

void BoosterPanelPresenter::OnDisable() {
    if (_Dispatcher) {
        _Dispatcher->RemoveListener(SUCCESSFUL_SHOOT, this, &BoosterPanelPresenter::FillBoosterBar);
        _Dispatcher->RemoveListener(MISSED_SHOOT, this, &BoosterPanelPresenter::UnFillBoosterBar);
        _Dispatcher->RemoveListener(OPEN_BICOLOR_POPUP, this, &BoosterPanelPresenter::OpenBicolorPopup);
        _Dispatcher->RemoveListener(TimerData::CLOSE_BICOLOR_POPUP, this, &BoosterPanelPresenter::CloseBicolorPopup);
    }
    Presenter::OnDisable();
}

void BoosterPanelPresenter::ChangedState(State state) {
    if (!_view) return;
    if (state == State::Pause || state == State::GameOver) {
        _view->PauseBoostersAnimations(true);
        return;
    }
    const bool backToPlay = state == State::WaitShoot || state == State::WaitFirstShoot;
    // Only a return from Pause resumes. These states can also follow others, and resuming then
    // would clear the charge sparks for no reason.
    if (backToPlay && _StateData && _StateData->LastState() == State::Pause) _view->PauseBoostersAnimations(false);
}

void BoosterPanelPresenter::FillBoosterBar() {
    if (!_view) return;
    if (BoosterButton* charging = _boosterList.GetRechargeableBooster())
        _view->FillBoosterBar(charging, _boosterList.GetRechargeableBoosterPosition());
}

void BoosterPanelPresenter::UnFillBoosterBar() {
    if (!_view) return;
    if (BoosterButton* charging = _boosterList.GetRechargeableBooster()) _view->UnFillBoosterBar(charging);
}

void BoosterPanelPresenter::OpenBicolorPopup() {
    if (_view) _view->PauseBoostersAnimations(true);
}

void BoosterPanelPresenter::CloseBicolorPopup() {
    if (_view) _view->PauseBoostersAnimations(false);
}

void BoosterPanelPresenter::UnlockBoosterCharger() {
    if (!_view) return;
    // The next booster is drawn from the model only when a free slot exists, so a full panel does
    // not use one up.
    BoosterButton* free = _boosterList.GetFirstHiddenRechargeableBooster();
    if (_AudioController) _AudioController->PlaySoundEffect(SHOW_BOOSTER_SOUND);
    if (free) _view->UnlockBoosterCharger(free, _boosterData->GenerateRandomBooster(), false);
    RaiseTutorial(TUTORIAL_BOOSTER_ACTIVE);
}

bool BoosterPanelPresenter::CheckIfCantApplyBooster(BoosterId type) const {
    if (_StateData && _StateData->CurrentState() == State::GameOver) return true;
    if (const auto* gameData = dynamic_cast<const GameData*>(_GameData); gameData && gameData->IsExchangingBubbles)
        return true;
    if (!_boosterData) return true;
    // While double score runs its button stays in the panel, so this line is what refuses a second
    // tap on it.
    if (type == BoosterId::MultiplierBy2 && _boosterData->IsX2booster()) return true;
    // The three ball boosters share one active flag: with a GoldBall pending, neither SuperSonic
    // nor Bicolor can be used.
    if (IsBallBooster(type) && _boosterData->IsBoosterActive()) return true;
    return type == BoosterId::Bicolor && _boosterData->IsBoosterNotActive() && _StateData &&
           _StateData->CurrentState() == State::Shoot;
}

void BoosterPanelPresenter::ApplyBooster(BoosterButton* button) {
    if (!button || !_view || CheckIfCantApplyBooster(button->BoosterType())) return;
    const BoosterId booster = button->BoosterType();
    switch (booster) {
        case BoosterId::Bicolor:
            // Both flags are set before the event goes out, so its listeners find the booster
            // already recorded.
            _boosterData->SetIsBoosterActive(true);
            _boosterData->SetCurrentBoosterUsed(BoosterId::Bicolor);
            if (_Dispatcher) _Dispatcher->Invoke(OPEN_BICOLOR_POPUP);
            RemoveUsedBooster(button);
            break;
        case BoosterId::GoldBall:
        case BoosterId::SuperSonic:
            _boosterData->SetCurrentBoosterUsed(booster);
            _boosterData->SetIsBoosterActive(true);
            if (_Dispatcher) _Dispatcher->Invoke(ShooterUIPresenter::USE_BALL_BOOSTER, booster);
            RemoveUsedBooster(button);
            break;
        case BoosterId::MultiplierBy2:
            // Unlike the other boosters, this one is not removed on use. The button is remembered
            // because the timer's callback carries no argument, and OnFinishedX2BoosterTime needs
            // to know which one to free.
            _multiplierActiveButton = button;
            _boosterData->SetIsX2booster(true);
            button->MultiplierAnimation();
            _timerData->InitX2BoosterTime([this] { OnFinishedX2BoosterTime(); });
            break;
        case BoosterId::ExtraTime:
            _timerData->SetTimeBonus();
            RemoveUsedBooster(button);
            break;
        case BoosterId::None:
            break;
    }
    RaiseTutorial(TUTORIAL_USE_BOOSTER);
}

void BoosterPanelPresenter::RemoveUsedBooster(BoosterButton* button) {
    if (!button || !_view) return;
    // Locking comes before reordering: the used button has to count as free when
    // ReorderBoosterButtons checks whether to offer a new booster and looks for a slot.
    _view->LockBoosterCharger(button);
    ReorderBoosterButtons(button);
}

void BoosterPanelPresenter::ReorderBoosterButtons(BoosterButton* button) {
    std::vector<Engine::Ref<BoosterButton>>& buttons = _view->BoosterButtons;
    auto used = std::find(buttons.begin(), buttons.end(), button);
    // Moves the used button to the end and keeps the order of the rest: using A in [A, B, C] gives
    // [B, C, A]. When the last one is used nothing moves.
    if (used != buttons.end()) std::rotate(used, used + 1, buttons.end());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]) buttons[i]->SetBoosterIndex(static_cast<int>(i));
        _view->MoveBoosterAnimation(static_cast<int>(i));
    }
    // With B and C full after A is used, 2 of 3 are usable, nothing charges, and A's button gets
    // the next booster. If C was still charging the count is 1 and no second charger is opened.
    if (_boosterList.AreAllBoostersClaimable()) UnlockBoosterCharger();
}

void BoosterPanelPresenter::OnFinishedX2BoosterTime() {
    if (_boosterData) _boosterData->SetIsX2booster(false);
    // If no button is remembered this returns at once, so the double score flag is cleared either
    // way.
    RemoveUsedBooster(_multiplierActiveButton);
    _multiplierActiveButton = nullptr;
}

void BoosterPanelPresenter::RaiseTutorial(const char* step) {
    // The payload type is spelled out so that the event carries a std::string and not the bare
    // pointer.
    if (_Dispatcher) _Dispatcher->Invoke<std::string>(StateData::TUTORIAL_NOTICE, step);
}

Engine::Template BoosterPanelPresenter::PlaceholderTemplate() {
    return Kits::Presenter::PresenterOver<BoosterPanelPresenter>("BoosterPanelPresenter", BoosterPanelView::PlaceholderTemplate(), true);
}

}  // namespace Bubble
