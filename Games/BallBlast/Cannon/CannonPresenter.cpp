/*
 * Connects the cannon's view to the game's events and states. While the presenter is active,
 * dispatcher events start and stop the shield and double shot on the view and blow the cannon up,
 * and a picked-up booster also starts its timer in TimerData. State changes set the cannon's speed
 * and pause it. The view is fetched from the view object on each use, so calls made without one do
 * nothing.
 */
#include "Games/BallBlast/Cannon/CannonPresenter.h"

#include <utility>

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Games/BallBlast/Cannon/CannonView.h"
#include "Games/BallBlast/EventConstants.h"
#include "Games/BallBlast/Models/GameData.h"
#include "Games/BallBlast/Models/TimerData.h"

using BallBlast::CannonBoosterType;
using BallBlast::EventConstants;

BallBlast::CannonView* CannonPresenter::View() const {
    return _viewObject ? _viewObject->GetComponent<BallBlast::CannonView>() : nullptr;
}

// The timer model is looked up once; if there are no data models it stays null and
// StartBoosterTimer skips the timer.
void CannonPresenter::Start() {
    _timerData = _DataModels ? _DataModels->GetModelAs<BallBlast::TimerData>(BallBlast::ModelsId::TimerData) : nullptr;
}

// Each listener added here has its counterpart in OnDeactivated. A new one must be added to both,
// or it would go on being called after deactivation or pile up on the next activation.
void CannonPresenter::OnActivated() {
    Presenter::OnActivated();
    if (!_Dispatcher) return;
    _Dispatcher->AddListener(EventConstants::DESTROY_CANNON, this, &CannonPresenter::Kill);
    _Dispatcher->AddListener(EventConstants::ACTIVE_BOOSTER, this, &CannonPresenter::StartBoosterTimer);
    _Dispatcher->AddListener(EventConstants::FINISHED_SHIELD, this, &CannonPresenter::StopShieldBooster);
    _Dispatcher->AddListener(EventConstants::FINISHED_DOUBLE, this, &CannonPresenter::StopDoubleShootBooster);
}

void CannonPresenter::OnDeactivated() {
    Presenter::OnDeactivated();
    if (!_Dispatcher) return;
    _Dispatcher->RemoveListener(EventConstants::DESTROY_CANNON, this, &CannonPresenter::Kill);
    _Dispatcher->RemoveListener(EventConstants::ACTIVE_BOOSTER, this, &CannonPresenter::StartBoosterTimer);
    _Dispatcher->RemoveListener(EventConstants::FINISHED_SHIELD, this, &CannonPresenter::StopShieldBooster);
    _Dispatcher->RemoveListener(EventConstants::FINISHED_DOUBLE, this, &CannonPresenter::StopDoubleShootBooster);
}

void CannonPresenter::ChangedState(State state) {
    BallBlast::CannonView* view = View();
    switch (state) {
        case State::Play:
            if (_viewObject) _viewObject->SetActive(true);
            // The speed is read again on every entry to Play, so a changed value takes effect when
            // play resumes.
            if (auto* gameData = dynamic_cast<BallBlast::GameData*>(_GameData); gameData && view)
                view->SetData(gameData->CannonSpeed());
            SetPause(false);
            break;
        case State::Pause:
        // Game over only freezes the cannon's steering; the explosion comes separately, through
        // DESTROY_CANNON.
        case State::GameOver:
            SetPause(true);
            break;
        default:
            break;
    }
}

#ifdef ZUV_DEVELOPER_TOOLS
void CannonPresenter::Update() {
    if (!_Dispatcher) return;
    const std::pair<char, CannonBoosterType> keys[] = {{'q', CannonBoosterType::DoubleShoot},
                                                       {'w', CannonBoosterType::x10Shoot},
                                                       {'e', CannonBoosterType::Freezing},
                                                       {'r', CannonBoosterType::Shield}};
    for (const auto& [key, type] : keys)
        if (Engine::Input::GetKeyDown(static_cast<Engine::KeyCode>(key)))
            _Dispatcher->Invoke(EventConstants::ACTIVE_BOOSTER, type);
}
#endif

void CannonPresenter::SetPause(bool pause) {
    if (BallBlast::CannonView* view = View()) view->SetPause(pause);
}

void CannonPresenter::Kill() {
    if (BallBlast::CannonView* view = View()) view->Kill();
}

// The timer starts for every type, but only the shield and the double shot change the cannon's
// look or colliders here. The barrels handle freezing and the ray in MissileSpawnPresenter.
void CannonPresenter::StartBoosterTimer(CannonBoosterType type) {
    if (_timerData) _timerData->InitBoosterTimer(type);
    if (type == CannonBoosterType::Shield) SetShieldBoosterActive(true);
    if (type == CannonBoosterType::DoubleShoot)
        if (BallBlast::CannonView* view = View()) view->SetDoubleShootBoosterActive(true);
}

void CannonPresenter::SetShieldBoosterActive(bool on) {
    if (BallBlast::CannonView* view = View()) view->SetShieldBoosterActive(on);
}

void CannonPresenter::StopShieldBooster() { SetShieldBoosterActive(false); }

void CannonPresenter::StopDoubleShootBooster() {
    if (BallBlast::CannonView* view = View()) view->SetDoubleShootBoosterActive(false);
}
