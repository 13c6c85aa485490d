/*
 * Shows short message plates in the world over the grid, for clock warnings and for large
 * clusters. Each presenter subscribes to a dispatcher event while enabled and passes its number
 * on: the timer presenter first turns elapsed seconds into seconds left and picks a warning, while
 * the combo view picks the message by cluster size itself. The views copy a template through
 * CreateWorldMessage and run the copy through one tween sequence that also schedules its
 * destruction. No queue is kept, so messages can overlap.
 */
#include "Games/Bubble/Messages/MatchMessages.h"

#include <cmath>

#include "Code/Core/Dispatcher.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Tween.h"
#include "Engine/Render2D/Renderer2D.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Bubble/Models/TimerData.h"
#include "Games/Kits/Presenter/PresenterTemplate.h"

namespace Bubble {

namespace WB = VEDErire::WidgetBuild;

namespace {

// World texts are laid out a hundred times larger and scaled down, so that glyphs keep their detail.
constexpr float TEXT_SCALE = 100;
constexpr Engine::Vector3 UP{0, 1, 0};

}  // namespace

// The words, colour and size are captured by value, since the builder runs when the template is
// instantiated, after the arguments of this call may be gone.
Engine::Template WorldMessageTemplate(const std::string& name, const std::string& words, Engine::Color plate,
                                      Engine::Vector2 size) {
    return Engine::Template(
        name,
        [words, plate, size](Engine::GameObject& root) {
            if (Engine::RectTransform* rect = WB::RectOf(&root)) rect->SetSizeDelta(size);
            auto* canvas = root.AddComponent<Engine::Canvas>();
            canvas->SetRenderMode(Engine::RenderMode::WorldSpace);
            canvas->SetSortingOrder(20);
            Engine::Image* back = root.AddComponent<Engine::Image>();
            back->SetColor(plate);
            back->SetRaycastTarget(false);
            // The margins are taken off in world units before scaling. The default 7 x 1.6 plate
            // gives a text area of 670 x 140 and a font of 1.6 * 0.55 * 100 = 88; rounding keeps a
            // float result just under 88 from being cut to 87.
            Engine::Text* text =
                WB::FitLabel("Words", root.transform(), {(size.x - 0.3f) * TEXT_SCALE, (size.y - 0.2f) * TEXT_SCALE},
                             {}, static_cast<int>(std::lround(size.y * 0.55f * TEXT_SCALE)), words);
            text->transform()->SetLocalScale({1 / TEXT_SCALE, 1 / TEXT_SCALE, 1});
        },
        true);
}

// Returns null for an empty template or a failed copy, so callers must test the result. The animal
// popups are created through here as well.
Engine::GameObject* CreateWorldMessage(const Engine::Template& templ, Engine::Vector3 at) {
    if (!templ) return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(templ);
    if (!copy) return nullptr;
    copy->transform()->SetPosition(at);
    copy->transform()->SetRotation(Engine::Quaternion::Identity());
    // The camera is set on the copy because it belongs to the running scene, not to the template.
    // A copy without a canvas is left as it is.
    if (auto* canvas = copy->GetComponent<Engine::Canvas>()) canvas->SetWorldCamera(Engine::WorldCamera());
    return copy;
}

// With the default middle at y -6 the copy starts at -9, rises to -5 in 0.5 s, holds for 1.2 s and
// then shoots up towards 994.
void TimerMessagesView::ShowPopUp(const Engine::Template& templ) {
    gameObject()->SetActive(true);
    Engine::GameObject* copy = CreatePopUp(templ);
    if (!copy) return;
    Engine::Transform* t = copy->transform();
    Engine::Sequence routine = Engine::Tween::NewSequence();
    routine.Append(Engine::Tween::Move(t, middlePosition + UP, 0.5f).SetEase(Engine::Ease::OutQuart));
    routine.AppendInterval(1.2f);
    // Runs at 1.7 s, before the exit move, and asks for destruction 1 s later. The exit takes 0.5
    // s, so the copy is still alive while the sequence moves it; a delay shorter than the exit
    // would take it away in mid flight.
    routine.AppendCallback([copy] { Engine::Destroy(copy, 1); });
    routine.Append(Engine::Tween::Move(t, middlePosition + UP * 1000, 0.5f).SetEase(Engine::Ease::InQuart));
    routine.SetTarget(copy);
}

Engine::GameObject* TimerMessagesView::CreatePopUp(const Engine::Template& templ) {
    return CreateWorldMessage(templ, middlePosition - UP * 3);
}

void TimerMessagesView::MovePopUp(Engine::GameObject* object, Engine::Vector3 toPosition, float time,
                                  Engine::Ease ease) {
    if (object) Engine::Tween::Move(object->transform(), toPosition, time).SetEase(ease).SetTarget(object);
}

Engine::Template TimerMessagesView::PlaceholderTemplate() {
    return Engine::Template("TimerMessages", [](Engine::GameObject& root) {
        auto* view = root.AddComponent<TimerMessagesView>();
        view->_x30SecondsMessage = WorldMessageTemplate("30 seconds", "30 SECONDS LEFT!", {0.95f, 0.55f, 0.1f, 0.95f});
        view->_x10SecondsMessage = WorldMessageTemplate("10 seconds", "10 SECONDS LEFT!", {0.9f, 0.15f, 0.2f, 0.95f});
    });
}

// Compares for equality, not with a range, so a warning belongs to a single tick: 30 gives
// Seconds30, while 29 gives None. A tick that skipped the value would show nothing.
TimerMessagesPresenter::Warning TimerMessagesPresenter::WarningAt(int secondsLeft) {
    if (secondsLeft == 30) return Warning::Seconds30;
    if (secondsLeft == 10) return Warning::Seconds10;
    return Warning::None;
}

void TimerMessagesPresenter::Start() { Initialize(); }

void TimerMessagesPresenter::Initialize() {
    _view = _viewObject ? _viewObject->GetComponent<TimerMessagesView>() : nullptr;
    _timerData = _DataModels ? _DataModels->GetModelAs<TimerData>(ModelsId::TimerData) : nullptr;
    if (!_view || !_timerData) {
        Engine::Debug::LogError("TimerMessagesPresenter: the view or the timers are missing; no clock warning shows");
        // A null view stands for either one missing, so ShowPopUp can use _timerData after testing
        // only the view.
        _view = nullptr;
    }
}

// The listener is added here and removed in OnDisable, so a disabled presenter gets no ticks. A
// tick that comes before Initialize finds a null view and is ignored.
void TimerMessagesPresenter::OnEnable() {
    Presenter::OnEnable();
    if (_Dispatcher) _Dispatcher->AddListener(TimerData::SECOND_ELAPSED, this, &TimerMessagesPresenter::ShowPopUp);
}

void TimerMessagesPresenter::OnDisable() {
    if (_Dispatcher) _Dispatcher->RemoveListener(TimerData::SECOND_ELAPSED, this, &TimerMessagesPresenter::ShowPopUp);
    Presenter::OnDisable();
}

void TimerMessagesPresenter::ShowPopUp(int amount) {
    if (!_view) return;
    switch (WarningAt(_timerData->SecondsLeft(amount))) {
        case Warning::Seconds30:
            _view->Seconds_30();
            break;
        case Warning::Seconds10:
            _view->Seconds_10();
            break;
        case Warning::None:
            break;
    }
}

// The thresholds must be tested from the highest down, because a large cluster passes the lower
// tests too. 11 fails 15 and 12 and gives X10; with 7 tested first, everything from 7 up would be
// X7.
BubblesMessagesView::Combo BubblesMessagesView::ComboFor(int amount) {
    if (amount >= 15) return Combo::X15;
    if (amount >= 12) return Combo::X12;
    if (amount >= 10) return Combo::X10;
    if (amount >= 7) return Combo::X7;
    return Combo::None;
}

void BubblesMessagesView::ShowPopUp(int amount) {
    gameObject()->SetActive(true);
    // Points at one of the view's own templates. The None case returns from inside the switch, so
    // the pointer is set whenever it is dereferenced below.
    const Engine::Template* templ = nullptr;
    switch (ComboFor(amount)) {
        case Combo::X7:
            templ = &_x7Message;
            break;
        case Combo::X10:
            templ = &_x10Message;
            break;
        case Combo::X12:
            templ = &_x12Message;
            break;
        case Combo::X15:
            templ = &_x15Message;
            break;
        case Combo::None:
            return;
    }
    // Starts 6 units under the middle, at y -12 by default, then bounces up to -6 in 0.8 s, stays
    // for 1.5 s and leaves to y 0.
    Engine::GameObject* copy = CreateWorldMessage(*templ, middlePosition - UP * 6);
    if (!copy) return;
    Engine::Transform* t = copy->transform();
    Engine::Sequence routine = Engine::Tween::NewSequence();
    routine.Append(Engine::Tween::Move(t, middlePosition, 0.8f).SetEase(Engine::Ease::OutBounce));
    routine.AppendInterval(1.5f);
    // The delay equals the 0.3 s exit move that starts at the same moment, about 2.3 s in. Change
    // the two together, or the plate vanishes early or lingers at the end.
    routine.AppendCallback([copy] { Engine::Destroy(copy, 0.3f); });
    routine.Append(Engine::Tween::Move(t, middlePosition + UP * 6, 0.3f).SetEase(Engine::Ease::InOutCubic));
    routine.SetTarget(copy);
}

// The four plates differ in words and colour alone; the sizes in their names must stay in step
// with the thresholds in ComboFor.
Engine::Template BubblesMessagesView::PlaceholderTemplate() {
    return Engine::Template("BubblesMessages", [](Engine::GameObject& root) {
        auto* view = root.AddComponent<BubblesMessagesView>();
        view->_x7Message = WorldMessageTemplate("Combo 7", "NICE COMBO!", {0.2f, 0.6f, 0.95f, 0.95f});
        view->_x10Message = WorldMessageTemplate("Combo 10", "GREAT COMBO!", {0.25f, 0.75f, 0.35f, 0.95f});
        view->_x12Message = WorldMessageTemplate("Combo 12", "SUPER COMBO!", {0.7f, 0.3f, 0.9f, 0.95f});
        view->_x15Message = WorldMessageTemplate("Combo 15", "MEGA COMBO!", {0.95f, 0.3f, 0.45f, 0.95f});
    });
}

// Without a view the error is logged once and ShowPopUp then ignores each event.
void BubblesMessagesPresenter::Start() {
    _view = _viewObject ? _viewObject->GetComponent<BubblesMessagesView>() : nullptr;
    if (!_view) Engine::Debug::LogError("BubblesMessagesPresenter: the view is missing; no combo message shows");
}

void BubblesMessagesPresenter::OnEnable() {
    Presenter::OnEnable();
    if (_Dispatcher) _Dispatcher->AddListener(SHOW_BUBBLES_POP_UP, this, &BubblesMessagesPresenter::ShowPopUp);
}

void BubblesMessagesPresenter::OnDisable() {
    if (_Dispatcher) _Dispatcher->RemoveListener(SHOW_BUBBLES_POP_UP, this, &BubblesMessagesPresenter::ShowPopUp);
    Presenter::OnDisable();
}

// The event carries the number of bubbles. Small clusters are passed on as well, since the view
// decides what deserves a message.
void BubblesMessagesPresenter::ShowPopUp(int amount) {
    if (_view) _view->ShowPopUp(amount);
}

Engine::Template TimerMessagesPresenter::PlaceholderTemplate() {
    return Kits::Presenter::PresenterOver<TimerMessagesPresenter>("TimerMessagesPresenter", TimerMessagesView::PlaceholderTemplate(),
                                                     false);
}

Engine::Template BubblesMessagesPresenter::PlaceholderTemplate() {
    return Kits::Presenter::PresenterOver<BubblesMessagesPresenter>("BubblesMessagesPresenter",
                                                       BubblesMessagesView::PlaceholderTemplate(), false);
}

}  // namespace Bubble
