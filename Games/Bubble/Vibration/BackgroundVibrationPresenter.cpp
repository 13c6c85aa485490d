/*
 * Shakes a backdrop as the match clock runs down. The view holds the backdrop and the schedule;
 * the presenter listens for the elapsed-second notice while enabled, converts it to seconds left
 * and hands that to each step. Awake must find both the view and the timers, otherwise the ticks
 * do nothing.
 */
#include "Games/Bubble/Vibration/BackgroundVibrationPresenter.h"

#include <array>

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/GameObject.h"
#include "Games/Kits/Presenter/PresenterTemplate.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Tween.h"
#include "Engine/Native/Haptics.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Games/Bubble/Models/TimerData.h"

namespace Bubble {

std::vector<VibrationStepConfiguration> ShippedVibrationSteps() {
    using Type = VibrationType;
    // Each row starts with the seconds left at which it applies. The last three rows differ only
    // in that number, so the same warning repeats at 3, 2 and 1.
    return {
        {30, 0.5f, 0.15f, 10, Type::Peek},
        {10, 0.6f, 0.25f, 12, Type::Pop},
        {3, 0.4f, 0.3f, 14, Type::Nope},
        {2, 0.4f, 0.3f, 14, Type::Nope},
        {1, 0.4f, 0.3f, 14, Type::Nope},
    };
}

namespace {
constexpr int BACKDROP_ORDER = -200;
}  // namespace

Engine::Template BackgroundVibrationView::PlaceholderTemplate() {
    return Engine::Template("BackgroundVibration", [](Engine::GameObject& root) {
        auto* view = root.AddComponent<BackgroundVibrationView>();
        Engine::GameObject* background = Engine::GameObject::Create("Backdrop", root.transform());
        auto* shape = background->AddComponent<Engine::SpriteRenderer>();
        shape->shape = Engine::SpriteRenderer::Shape::Rectangle;
        shape->color = {0.08f, 0.12f, 0.25f, 1};
        // Wider than any fitted camera shows, so that a shake never bares an edge.
        shape->size = {24, 40};
        // Behind everything of the world, the play box too: it only shows round the box's edges.
        shape->SetSortingOrder(BACKDROP_ORDER);
        view->_background = background->transform();
        view->_vibrationConfigurations = ShippedVibrationSteps();
    });
}

void BackgroundVibrationPresenter::Awake() {
    Presenter::Awake();
    _view = _viewObject ? _viewObject->GetComponent<BackgroundVibrationView>() : nullptr;
    _timerData = _DataModels ? _DataModels->GetModelAs<TimerData>(ModelsId::TimerData) : nullptr;
    // A found view also proves that _viewObject is set, so the lines after this check use it
    // without a further test.
    if (!_view || !_timerData) {
        Engine::Debug::LogError("BackgroundVibrationPresenter: the view or the timers are missing; nothing will shake");
        return;
    }
    _viewObject->SetActive(true);
    _objectsToShake = {_view->Background()};
}

void BackgroundVibrationPresenter::OnEnable() {
    Presenter::OnEnable();
    if (_Dispatcher)
        _Dispatcher->AddListener(TimerData::SECOND_ELAPSED, this, &BackgroundVibrationPresenter::ApplyVibrationByTime);
}

// The removal names the same notice, object and method as OnEnable, so the two must be changed
// together.
void BackgroundVibrationPresenter::OnDisable() {
    if (_Dispatcher)
        _Dispatcher->RemoveListener(TimerData::SECOND_ELAPSED, this,
                                    &BackgroundVibrationPresenter::ApplyVibrationByTime);
    Presenter::OnDisable();
}

// The notice counts up while the schedule counts down, hence SecondsLeft. In a 60-second match, 57
// elapsed seconds leave 3, the number of the first Nope row. Every step receives the value and
// decides for itself.
void BackgroundVibrationPresenter::ApplyVibrationByTime(int time) {
    if (!_view || !_timerData) return;
    for (const VibrationStepConfiguration& step : _view->VibrationConfigurations())
        step.ApplyVibrationStep(_timerData->SecondsLeft(time), _objectsToShake);
}

Engine::Template BackgroundVibrationPresenter::PlaceholderTemplate() {
    return Kits::Presenter::PresenterOver<BackgroundVibrationPresenter>("BackgroundVibrationPresenter", BackgroundVibrationView::PlaceholderTemplate(), false);
}

}  // namespace Bubble
