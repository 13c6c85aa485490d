#include "Games/Bubble/Shooter/ShooterUIPresenter.h"

#include <string>
#include <utility>

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Games/Bubble/Grid/BubbleData.h"
#include "Games/Bubble/Models/BoosterData.h"
#include "Games/Bubble/Models/GameData.h"
#include "Games/Bubble/Shooter/ShooterGeneratorPresenter.h"
#include "Games/Bubble/StateData.h"

namespace Bubble {

void ShooterUIPresenter::Awake() {
    _wasSwapped = false;
    Presenter::Awake();
    InitializeView();
}

void ShooterUIPresenter::InitializeView() {
    _view = _viewObject ? _viewObject->GetComponent<ShooterUIView>() : nullptr;
    _gameData = dynamic_cast<GameData*>(_GameData);
    _bubbleData = _DataModels ? _DataModels->GetModelAs<BubbleData>(ModelsId::BubbleData) : nullptr;
    _boosterData = _DataModels ? _DataModels->GetModelAs<BoosterData>(ModelsId::BoosterData) : nullptr;
    if (!_view || !_gameData || !_bubbleData || !_boosterData) {
        Engine::Debug::LogError("ShooterUIPresenter: the view or a model is missing; the balls cannot be exchanged");
        return;
    }
    _view->SetActions([this] { ExchangeBubbles(); });
}

void ShooterUIPresenter::OnEnable() {
    Presenter::OnEnable();
    if (!_Dispatcher) return;
    _Dispatcher->AddListener(ShooterGeneratorPresenter::GENERATE_SHOOT_BUBBLE, this, &ShooterUIPresenter::ShootAnimation);
    _Dispatcher->AddListener(USE_BALL_BOOSTER, this, &ShooterUIPresenter::SetBoosterBall);
}

void ShooterUIPresenter::OnDisable() {
    if (_Dispatcher) {
        _Dispatcher->RemoveListener(ShooterGeneratorPresenter::GENERATE_SHOOT_BUBBLE, this, &ShooterUIPresenter::ShootAnimation);
        _Dispatcher->RemoveListener(USE_BALL_BOOSTER, this, &ShooterUIPresenter::SetBoosterBall);
    }
    Presenter::OnDisable();
}

void ShooterUIPresenter::ChangedState(State state) {
    if (!_view) return;
    switch (state) {
        case State::InitScreen:
            _view->SetButtonInteractable(false);
            break;
        case State::WaitFirstShoot:
        case State::Shoot:
            _view->SetButtonInteractable(true);
            break;
        default:
            break;
    }
}

void ShooterUIPresenter::ExchangeBubbles() {
    if (!_gameData || _gameData->IsExchangingBubbles || blockedForTutorial) return;
    BubbleShootData& shooter = _bubbleData->ShootData();
    BubbleShootData& next = _bubbleData->WaitBubbleShootData();
    std::swap(shooter._type, next._type);
    if (shooter._bubble) shooter._bubble->SetColorType(shooter._type);
    if (_Dispatcher) {
        _Dispatcher->Invoke(EXCHANGE_BUBBLES);
        _Dispatcher->Invoke<std::string>(StateData::TUTORIAL_NOTICE, TUTORIAL_EXCHANGE);
    }
    if (_AudioController) _AudioController->PlaySoundEffect(SWITCH_SOUND);
    ExchangeAnimation();
    if (_gameData->IsTutorial) blockedForTutorial = true;
}

void ShooterUIPresenter::ShootAnimation() {
    if (_boosterData && _boosterData->IsBoosterActive()) {
        // The booster ball is spent: the slot shows the shooter's colour again.
        _slotBooster = BoosterId::None;
        return;
    }
    GenerateAnimation();
    ExchangeAnimation();
}

void ShooterUIPresenter::GenerateAnimation() {
    if (_generationAnimation >= 0) EndGeneration();
    if (_AudioController) _AudioController->PlaySoundEffect(SHOOT_SOUND);
    _view->SetButtonInteractable(false);
    _gameData->IsExchangingBubbles = true;
    _generationAnimation = GENERATE_ANIMATION_TIME;
}

void ShooterUIPresenter::ExchangeAnimation() {
    if (_exchangeAnimation >= 0) EndExchange();
    _gameData->IsExchangingBubbles = true;
    _exchangeAnimation = EXCHANGE_ANIMATION_TIME;
}

void ShooterUIPresenter::EndExchange() {
    _exchangeAnimation = -1;
    _gameData->IsExchangingBubbles = false;
    _wasSwapped = !_wasSwapped;
}

void ShooterUIPresenter::EndGeneration() {
    _generationAnimation = -1;
    _gameData->IsExchangingBubbles = false;
    if (_boosterData->IsBoosterNotActive()) _view->SetButtonInteractable(true);
}

void ShooterUIPresenter::Update() {
    const float dt = Engine::Time::deltaTime();
    if (_exchangeAnimation >= 0 && (_exchangeAnimation -= dt) <= 0) EndExchange();
    if (_generationAnimation >= 0 && (_generationAnimation -= dt) <= 0) EndGeneration();
}

void ShooterUIPresenter::SetBoosterBall(BoosterId boosterId) {
    if (boosterId == BoosterId::Bicolor || boosterId == BoosterId::GoldBall || boosterId == BoosterId::SuperSonic)
        _slotBooster = boosterId;
    if (_view) _view->SetButtonInteractable(false);
}

}  // namespace Bubble
