/*
 * Drives one video component from buttons, a progress bar and a draggable knob, and moves video
 * and controls to the UI root for full screen and back. Update copies the current frame to the bar
 * and knob, but holds off while a drag, a jump or an unfinished seek is under way, so the knob
 * doesn't spring back to the old place. The bar and knob components only pass pointer events on to
 * the controller. Full screen saves both layouts before anything moves, and where the screen has
 * to turn, the change is finished by a routine on the app manager.
 */
#include "Code/UI/Video/VideoPlayerController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Video/CanvasResolutionChanger.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Media/VideoPlayer.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventData.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

Engine::RectTransform* RectOf(Engine::GameObject* object) {
    return object ? dynamic_cast<Engine::RectTransform*>(object->transform()) : nullptr;
}

void SetActive(const Engine::Ref<Engine::Button>& button, bool active) {
    if (Engine::Button* b = button.Get()) b->gameObject()->SetActive(active);
}

// Reuses a component already there, so entering full screen again adds no second one.
template <class T>
T* Ensure(Engine::GameObject& object) {
    if (T* found = object.GetComponent<T>()) return found;
    return object.AddComponent<T>();
}

// The turns outlive the controller: they run on the app manager.
Engine::Routine TurnThen(bool portrait, Engine::Ref<VideoPlayerController> controller) {
    co_await CanvasResolutionChanger::TurnTo(portrait);
    // The order matters: the lobby is rescaled for the turned screen first, and a frame later the
    // rectangles are placed under it.
    co_await Engine::WaitSeconds(0.1f);
    CanvasResolutionChanger::ChangeLobbyResolution();
    co_await Engine::NextFrame{};
    // The controller may have been destroyed during the waits, hence the reference is read only
    // now.
    if (VideoPlayerController* c = controller.Get()) {
        if (portrait)
            c->SetFullScreen();
        else
            c->ResetScreen();
    }
}

}  // namespace

// Copies the values at once, so later changes to the rectangle don't reach the saved layout.
SavedRectLayout::SavedRectLayout(const Engine::RectTransform& rect)
    : _anchorMax(rect.anchorMax()),
      _anchorMin(rect.anchorMin()),
      _anchoredPosition(rect.anchoredPosition()),
      _sizeDelta(rect.sizeDelta()),
      _parent(rect.parent()),
      _siblingIndex(rect.GetSiblingIndex()) {}

void SavedRectLayout::RestoreData(Engine::RectTransform& rect) const {
    // The parent comes first because the sibling index counts among that parent's children, and
    // the anchors come before position and size because both are measured from them.
    rect.SetParent(_parent.Get(), false);
    rect.SetSiblingIndex(_siblingIndex);
    rect.SetAnchorMax(_anchorMax);
    rect.SetAnchorMin(_anchorMin);
    rect.SetAnchoredPosition(_anchoredPosition);
    rect.SetSizeDelta(_sizeDelta);
}

Engine::RectTransform* VideoPlayerController::BarBackground() const {
    return RectOf(_progressBarBG.Get());
}

Engine::RectTransform* VideoPlayerController::ControllerRect() const {
    return dynamic_cast<Engine::RectTransform*>(transform());
}

Engine::RectTransform* VideoPlayerController::VideoRect() const {
    Engine::VideoPlayer* video = _videoPlayer.Get();
    return video ? RectOf(video->gameObject()) : nullptr;
}

void VideoPlayerController::Start() {
    // MoveKnob puts the knob back at this height, whatever the vertical position it is given.
    if (Engine::GameObject* knob = _knob.Get()) _knobPosY = knob->transform()->localPosition().y;
    if (Engine::RectTransform* bar = BarBackground()) _progressBarWidth = bar->rect().width;
    for (const Engine::Ref<Engine::Button>* button : {&_playButton, &_pauseButton})
        if (Engine::Button* b = button->Get()) {
            // Both buttons run the same toggle, and just one of them is shown at a time. Clearing
            // first drops handlers added earlier, which would otherwise run beside it.
            b->onClick.Clear();
            b->onClick.Add([this] { BtnPlayVideo(); });
        }
    if (VideoPlayerButtons* buttons = _videoPlayerButtons.Get()) {
        if (Engine::Button* forward = buttons->Forward.Get()) forward->onClick.Add([this] { ForwardVideo(); });
        if (Engine::Button* rewind = buttons->Rewind.Get()) rewind->onClick.Add([this] { RewindVideo(); });
        if (Engine::Button* full = buttons->FullScreen.Get()) full->onClick.Add([this] { ChangeFullScreen(); });
    }
    SubscribeSeek(true);
    _started = true;
}

void VideoPlayerController::OnEnable() {
    SetActive(_pauseButton, _startWithPause);
    SetActive(_playButton, !_startWithPause);
    SeekFrame(0);
}

void VideoPlayerController::OnDisable() {
    // Leaves the video at its first frame while hidden; OnEnable seeks there once more.
    SeekFrame(0);
}

void VideoPlayerController::OnDestroy() {
    // The video component belongs to the screen and may outlive this controller, so the handler
    // must be taken off it.
    SubscribeSeek(false);
}

void VideoPlayerController::SubscribeSeek(bool subscribe) {
    Engine::VideoPlayer* video = _videoPlayer.Get();
    if (!video) return;
    video->seekCompleted.Remove(this, &VideoPlayerController::seekCompleted);
    if (subscribe) video->seekCompleted.Add(this, &VideoPlayerController::seekCompleted);
}

void VideoPlayerController::Update() {
    // Read again each frame because the bar changes width with the layout, for example on entering
    // full screen.
    if (Engine::RectTransform* bar = BarBackground()) _progressBarWidth = bar->rect().width;
    Engine::VideoPlayer* video = _videoPlayer.Get();
    // A frame count of zero would make the division below fail, so the bar stays as it is until
    // the video reports its frames.
    if (video && !_knobIsDragging && !_videoIsJumping && video->frameCount() != 0 && _seekDone) {
        const float fraction =
            static_cast<float>(video->frame()) / static_cast<float>(video->frameCount());
        if (Engine::GameObject* filled = _progressBar.Get()) {
            Engine::Transform* t = filled->transform();
            t->SetLocalScale({fraction, t->localScale().y, 0});
        }
        // With the bar starting at x -200 and 400 wide, frame 300 of 1200 gives 0.25 and puts the
        // knob at -200 + 100 = -100.
        SetKnobX((_progressBar ? _progressBar->transform()->localPosition().x : 0) + fraction * _progressBarWidth);
    }
    SetVideoTimes();
    if (Engine::Input::GetMouseButtonDown(0)) ShowController();
}

void VideoPlayerController::SetKnobX(float x) {
    if (Engine::GameObject* knob = _knob.Get()) {
        Engine::Transform* t = knob->transform();
        t->SetLocalPosition({x, t->localPosition().y, 0});
    }
}

void VideoPlayerController::BtnPlayVideo() {
    if (_videoIsPlaying)
        VideoStop();
    else
        VideoPlay();
}

void VideoPlayerController::VideoPlay() {
    _videoIsPlaying = true;
    if (Engine::VideoPlayer* video = _videoPlayer.Get()) video->Play();
    SetActive(_pauseButton, true);
    SetActive(_playButton, false);
}

void VideoPlayerController::VideoStop() {
    _videoIsPlaying = false;
    // Pausing keeps the place, so VideoPlay goes on from here.
    if (Engine::VideoPlayer* video = _videoPlayer.Get()) video->Pause();
    SetActive(_pauseButton, false);
    SetActive(_playButton, true);
}

double VideoPlayerController::FrameRate() const {
    Engine::VideoPlayer* video = _videoPlayer.Get();
    return video ? video->frameRate() : 0;
}

// The time as asked, before or past the video too: the video component holds it within.
void VideoPlayerController::SeekTime(double seconds) {
    if (Engine::VideoPlayer* video = _videoPlayer.Get()) video->SetTime(seconds);
}

void VideoPlayerController::SeekFrame(std::int64_t frame) {
    if (Engine::VideoPlayer* video = _videoPlayer.Get()) video->SetFrame(frame);
}

void VideoPlayerController::SetVideoPosition(float percentage) {
    Engine::VideoPlayer* video = _videoPlayer.Get();
    const double rate = FrameRate();
    if (!video || rate <= 0) return;
    // 900 frames at 30 per second make 30 seconds, so 0.5 seeks to second 15. The check above
    // keeps a missing or zero frame rate out of the division.
    SeekTime(static_cast<double>(video->frameCount()) / rate * percentage);
}

std::string VideoPlayerController::GetTimeText(float time) {
    // The fraction is cut off, not rounded: 125.7 becomes 125 and reads "02:05", and 6000 reads
    // "100:00". The buffer has room for two numbers of the full long long length.
    const long long t = static_cast<long long>(time);
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld", t / 60, t % 60);
    return text;
}

void VideoPlayerController::SetVideoTimes() {
    Engine::Text* label = _videoTime.Get();
    Engine::VideoPlayer* video = _videoPlayer.Get();
    if (!label || !video) return;
    label->SetText(GetTimeText(static_cast<float>(video->time())) + " / " +
                   GetTimeText(static_cast<float>(video->length())));
}

// A jump leaves the stored press alone, so every press within the window of that one jumps.
void VideoPlayerController::Skip(float& lastTap, float seconds) {
    // Works as a double tap: the first press only stores its time, and a second one within the
    // threshold jumps. With 0.3 seconds, presses at 10.0, 10.2 and 10.4 store, jump, and store
    // again, since the third is 0.4 after the stored one. Unscaled time keeps the window the same
    // when game time is slowed or paused.
    const float now = Engine::Time::unscaledTime();
    Engine::VideoPlayer* video = _videoPlayer.Get();
    if (now - lastTap <= _tapThresHold) {
        if (video) SeekTime(video->time() + seconds);
    } else {
        lastTap = now;
    }
}

void VideoPlayerController::ForwardVideo() {
    // Forward and rewind keep separate press times, so one press on each doesn't count as a pair.
    Skip(_lastTapAdvanceTime, SKIP_SECONDS);
}

void VideoPlayerController::RewindVideo() {
    Skip(_lastTapDelayTime, -SKIP_SECONDS);
}

float VideoPlayerController::BarFraction(Engine::Vector2 screenPoint) const {
    Engine::RectTransform* bar = BarBackground();
    if (!bar) return 0;
    Engine::Vector2 local;
    Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(bar, screenPoint, nullptr, &local);
    const float width = bar->rect().width;
    // Half the width is added because the local x is counted from the middle of the bar: on a bar
    // 400 wide, x 100 gives 300 / 400 = 0.75 and x -200 gives 0.
    return width > 0 ? (local.x + width / 2) / width : 0;
}

void VideoPlayerController::KnobOnPressDown() {
    // Fixes the knob's range for this press. CalcKnobSimpleValue and MoveKnob rely on it, so the
    // press has to come before the release.
    _minKnobX = _progressBar ? _progressBar->transform()->localPosition().x : 0;
    _maxKnobX = _minKnobX + _progressBarWidth;
}

std::string VideoPlayerController::KnobOnDrag(Engine::Vector2 screenPoint) {
    // Both flags stop Update from moving the knob. Dragging ends on release, but jumping lasts
    // until the seek has finished.
    _knobIsDragging = true;
    _videoIsJumping = true;
    const float percentage = BarFraction(screenPoint);
    // The video seeks during the drag too, so the picture follows the pointer; the release then
    // seeks once more, by frame.
    SetVideoPosition(percentage);
    SetKnobX((_progressBar ? _progressBar->transform()->localPosition().x : 0) + percentage * _progressBarWidth);
    Engine::VideoPlayer* video = _videoPlayer.Get();
    return GetTimeText(percentage * static_cast<float>(video ? video->length() : 0));
}

void VideoPlayerController::KnobOnRelease(Engine::Vector2) {
    _knobIsDragging = false;
    // The target is taken from where the knob stands, not from the pointer, so the value must be
    // computed before VideoJump reads it.
    CalcKnobSimpleValue();
    VideoJump();
    // Update stays off the bar until SeekEndRoutine sets this again, which also lets
    // ReleaseRoutine go on.
    _seekDone = false;
    StartRoutine(ReleaseRoutine());
}

void VideoPlayerController::CalcKnobSimpleValue() {
    _maxKnobValue = _maxKnobX - _minKnobX;
    _knobValue = (_knob ? _knob->transform()->localPosition().x : 0) - _minKnobX;
    // With a range from -200 to 200 and the knob at 100 this is 300 / 400 = 0.75, which VideoJump
    // turns into frame 750 of 1000. A range of zero width gives 0 instead of a division by zero.
    _simpleKnobValue = _maxKnobValue != 0 ? _knobValue / _maxKnobValue : 0;
}

void VideoPlayerController::VideoJump() {
    if (Engine::VideoPlayer* video = _videoPlayer.Get())
        SeekFrame(static_cast<std::int64_t>(_simpleKnobValue * static_cast<float>(video->frameCount())));
}

void VideoPlayerController::MoveKnob(Engine::Vector3 worldPosition) {
    Engine::GameObject* knob = _knob.Get();
    if (!knob) return;
    knob->transform()->SetPosition(worldPosition);
    // The world position is set first so that the engine converts it to local x, which is then
    // held within the bar. The inner max keeps the upper bound from falling below the lower one,
    // which std::clamp requires.
    _newKnobX = std::clamp(knob->transform()->localPosition().x, _minKnobX, std::max(_minKnobX, _maxKnobX));
    knob->transform()->SetLocalPosition({_newKnobX, _knobPosY, 0});
}

Engine::Routine VideoPlayerController::ReleaseRoutine() {
    while (!_seekDone) co_await Engine::NextFrame{};
    _videoIsJumping = false;
    // Only a video that was playing before the drag is started again; a paused one stays on the
    // new picture.
    if (_videoIsPlaying) VideoPlay();
}

void VideoPlayerController::seekCompleted(Engine::VideoPlayer&) {
    // Hidden, nothing is drawn that the bar could wait for.
    if (!isActiveAndEnabled()) {
        _seekDone = true;
        return;
    }
    StartRoutine(SeekEndRoutine());
}

// The bar waits for the picture of the new place to be drawn.
Engine::Routine VideoPlayerController::SeekEndRoutine() {
    co_await Engine::EndOfFrame{};
    _seekDone = true;
}

void VideoPlayerController::ChangeFullScreen() {
    // Flipped before anything else because ShowController, reached through ResetScreen, reads it
    // to decide whether the controls may fade.
    _fullScreen = !_fullScreen;
    _isLandscape = Engine::Screen::orientation() == Engine::ScreenOrientation::LandscapeLeft;
    if (_fullScreen) {
        // Both layouts must be saved before SetFullScreen, which changes parents, anchors and
        // sizes; ResetScreen restores from these copies.
        if (Engine::RectTransform* video = VideoRect()) _savedVideoPlayer = std::make_unique<SavedRectLayout>(*video);
        if (Engine::RectTransform* own = ControllerRect())
            _savedVideoController = std::make_unique<SavedRectLayout>(*own);
        if (!_isLandscape) {
            SetFullScreen();
        } else {
            // Remembers that the screen was turned from landscape, so that leaving full screen
            // goes through the turn back and ResetScreen runs after it.
            _needChangeLandscape = true;
            ChangeRotationPortrait();
        }
    } else if (_needChangeLandscape) {
        ChangeRotationLandscape();
    } else {
        ResetScreen();
    }
}

void VideoPlayerController::ChangeRotationPortrait() {
    if (!CanvasResolutionChanger::TurnsScreen()) return;
    // Runs on the app manager so that the turn is completed even if this controller is disabled or
    // destroyed meanwhile.
    if (ZUVManager* app = ZUVManager::Instance()) app->StartRoutine(TurnThen(true, this));
}

void VideoPlayerController::ChangeRotationLandscape() {
    if (!CanvasResolutionChanger::TurnsScreen()) return;
    if (ZUVManager* app = ZUVManager::Instance()) app->StartRoutine(TurnThen(false, this));
}

void VideoPlayerController::AddNeccessaryComponents() {
    // SetSorting skips an object without a canvas, and ShowController and the fade do nothing
    // without a canvas group, so these must exist before either is used. The raycaster lets the
    // controls' own canvas receive taps.
    Ensure<Engine::Canvas>(*gameObject());
    Ensure<Engine::GraphicRaycaster>(*gameObject());
    Ensure<Engine::CanvasGroup>(*gameObject());
    if (Engine::VideoPlayer* video = _videoPlayer.Get()) Ensure<Engine::Canvas>(*video->gameObject());
}

void VideoPlayerController::ChangeVideoParents() {
    ZUVManager* app = ZUVManager::Instance();
    UIManager* ui = app ? app->GetUIManager() : nullptr;
    if (!ui) return;
    // Under the UI root the full-screen anchors refer to the whole screen instead of the panel the
    // video came from. Passing false keeps the local values rather than the place on screen.
    if (Engine::RectTransform* video = VideoRect()) video->SetParent(ui->transform(), false);
    transform()->SetParent(ui->transform(), false);
}

void VideoPlayerController::SetSorting(Engine::GameObject* object, bool overrideSorting, int order) {
    Engine::Canvas* canvas = object ? object->GetComponent<Engine::Canvas>() : nullptr;
    if (!canvas) return;
    canvas->SetOverrideSorting(overrideSorting);
    // The order counts only while the canvas overrides its parent's sorting, so it is left alone
    // when that is switched off.
    if (overrideSorting) canvas->SetSortingOrder(order);
}

void VideoPlayerController::SetFullScreen() {
    Engine::VideoPlayer* video = _videoPlayer.Get();
    // A video that isn't prepared leaves the layout untouched.
    if (!video || !video->isPrepared()) return;
    AddNeccessaryComponents();
    ChangeVideoParents();
    if (Engine::RectTransform* area = VideoRect()) {
        // Anchors at opposite corners with zero offsets stretch the video over its entire parent.
        area->SetAnchors({0, 0}, {1, 1});
        area->SetSizeDelta({0, 0});
        area->SetOffsetMin({0, 0});
        area->SetOffsetMax({0, 0});
    }
    if (Engine::RectTransform* own = ControllerRect()) {
        own->SetAnchors({0.5f, 0}, {0.5f, 0});
        own->SetAnchoredPosition({0, 0});
        ZUVManager* app = ZUVManager::Instance();
        UIManager* ui = app ? app->GetUIManager() : nullptr;
        const float reference = ui ? ui->ReferenceWidth() : 0;
        const float screenWidth = static_cast<float>(Engine::Screen::width());
        // Converts screen pixels to the units of the canvas. On a screen of 720 by 1500 with a
        // reference width of 1440, k is 0.5, so the controls become 1440 wide and 1500 / 0.5 / 15
        // = 200 high, and are raised by those 200.
        const float k = reference > 0 ? screenWidth / reference : 1;
        const Engine::Vector2 size{screenWidth / k, static_cast<float>(Engine::Screen::height()) / k / 15};
        own->SetSizeDelta(size);
        own->SetAnchoredPosition({0, size.y});
    }
    // The controls sort one above the video, otherwise the stretched picture would cover them.
    SetSorting(gameObject(), true, 3);
    SetSorting(video->gameObject(), true, 2);
    // Without stopping the earlier fade, two routines would set the same alpha.
    if (_hideRoutine) StopRoutine(_hideRoutine);
    _hideRoutine = StartRoutine(HideRoutine());
    EnableOtherButtons(false);
}

void VideoPlayerController::ResetScreen() {
    // Nothing is restored for a rectangle whose layout was not saved.
    if (Engine::RectTransform* area = VideoRect(); area && _savedVideoPlayer) _savedVideoPlayer->RestoreData(*area);
    if (Engine::RectTransform* own = ControllerRect(); own && _savedVideoController)
        _savedVideoController->RestoreData(*own);
    ShowController();
    EnableOtherButtons(true);
    SetSorting(gameObject(), false, 0);
    if (Engine::VideoPlayer* video = _videoPlayer.Get()) SetSorting(video->gameObject(), false, 0);
}

void VideoPlayerController::EnableOtherButtons(bool enable) {
    for (Engine::GameObject* root : Engine::AllRootObjects())
        for (VideoPlayerButtons* buttons : root->GetComponentsInChildren<VideoPlayerButtons>(true)) {
            // The other videos' buttons drop to order 0, below the full-screen video at 2, and
            // return to 2 afterwards. This controller's own set is skipped.
            if (buttons == _videoPlayerButtons.Get()) continue;
            if (auto* canvas = buttons->GetComponent<Engine::Canvas>()) canvas->SetSortingOrder(enable ? 2 : 0);
        }
}

void VideoPlayerController::ShowController() {
    auto* group = GetComponent<Engine::CanvasGroup>();
    // The group is added on entering full screen; on an object without one there is nothing to
    // fade.
    if (!group) return;
    group->SetAlpha(1);
    if (_hideRoutine) StopRoutine(_hideRoutine);
    _hideRoutine = {};
    // A press restores full opacity and starts the wait afresh; outside full screen the controls
    // stay opaque.
    if (_fullScreen) _hideRoutine = StartRoutine(HideRoutine());
}

// The controls fade to about two thirds, not out: a person still sees where to tap.
Engine::Routine VideoPlayerController::HideRoutine() {
    co_await Engine::WaitSeconds(_timeToHide);
    for (int i = 0; i < FADE_STEPS; ++i) {
        // The first step keeps alpha at 1 and the last, with i at 99, sets 1 - 0.33 = 0.67. One
        // step is taken per frame, so the fade lasts about 1.7 seconds at 60 frames per second.
        if (auto* group = GetComponent<Engine::CanvasGroup>())
            group->SetAlpha(std::clamp(1.0f - static_cast<float>(i) * FADE_STEP, 0.0f, 1.0f));
        co_await Engine::NextFrame{};
    }
    _hideRoutine = {};
}

void VideoPlayerBar::OnPointerClick(Engine::PointerEventData& eventData) {
    // A point outside the bar gives a fraction below 0 or above 1, which is passed on as it is.
    if (VideoPlayerController* controller = _videoPlayerScript.Get())
        controller->SetVideoPosition(controller->BarFraction(eventData.position));
}

void VideoPlayerKnob::OnPointerDown(Engine::PointerEventData&) {
    if (Engine::Text* label = _text.Get()) label->gameObject()->SetActive(true);
    // Has to run before the first drag or release, as it records the range that the release
    // divides by.
    if (VideoPlayerController* controller = _videoPlayerScript.Get()) controller->KnobOnPressDown();
}

void VideoPlayerKnob::OnDrag(Engine::PointerEventData& eventData) {
    VideoPlayerController* controller = _videoPlayerScript.Get();
    if (!controller) return;
    const std::string shown = controller->KnobOnDrag(eventData.position);
    if (Engine::Text* label = _text.Get()) label->SetText(shown);
}

void VideoPlayerKnob::OnPointerUp(Engine::PointerEventData& eventData) {
    if (Engine::Text* label = _text.Get()) label->gameObject()->SetActive(false);
    if (VideoPlayerController* controller = _videoPlayerScript.Get()) controller->KnobOnRelease(eventData.position);
}

void VideoPlayerButtons::Start() {
    // A later sibling is drawn over the earlier ones, so the last place puts the buttons on top.
    transform()->SetAsLastSibling();
}

}  // namespace VEDErire
