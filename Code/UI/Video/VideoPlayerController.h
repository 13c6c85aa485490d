#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/EventSystemHandlers.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class RawImage;
class RectTransform;
class Text;
class Transform;
class VideoPlayer;
}  // namespace Engine

namespace VEDErire {

class VideoPlayerButtons;

// A rectangle's place in the layout, kept so that full screen can be undone.
class SavedRectLayout {
public:
    explicit SavedRectLayout(const Engine::RectTransform& rect);
    // Parent, sibling index, anchors, position and size, in that order.
    void RestoreData(Engine::RectTransform& rect) const;

    Engine::Vector2 _anchorMax;
    Engine::Vector2 _anchorMin;
    Engine::Vector2 _anchoredPosition;
    Engine::Vector2 _sizeDelta;
    Engine::Ref<Engine::Transform> _parent;
    int _siblingIndex = 0;
};

// Play, pause, seek, skip and full-screen controls over one video component of a screen's layout.
// What plays, its end and its errors belong to the screen that owns the component.
class VideoPlayerController : public Engine::Behaviour {
public:
    static constexpr float SKIP_SECONDS = 5.0f;
    static constexpr float FADE_STEP = 1.0f / 300.0f;
    static constexpr int FADE_STEPS = 100;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    void BtnPlayVideo();
    void VideoPlay();
    void VideoStop();
    // Seconds: frame count ÷ frame rate × percentage (unclamped).
    void SetVideoPosition(float percentage);
    // Whole seconds as minutes:seconds, each at least two digits; minutes are not capped.
    static std::string GetTimeText(float time);
    void SetVideoTimes();
    void ForwardVideo();
    void RewindVideo();

    void KnobOnPressDown();
    // The time under the pointer, for the knob's label.
    std::string KnobOnDrag(Engine::Vector2 screenPoint);
    void KnobOnRelease(Engine::Vector2 screenPoint);
    void CalcKnobSimpleValue();
    void VideoJump();
    void MoveKnob(Engine::Vector3 worldPosition);

    void ChangeFullScreen();
    void SetFullScreen();
    void ResetScreen();
    void ChangeRotationPortrait();
    void ChangeRotationLandscape();
    void ShowController();
    void EnableOtherButtons(bool enable);
    void AddNeccessaryComponents();
    void ChangeVideoParents();
    void seekCompleted(Engine::VideoPlayer& video);

    // The fraction of the bar left of a screen point, unclamped.
    float BarFraction(Engine::Vector2 screenPoint) const;

    bool isPlaying() const { return _videoIsPlaying; }
    bool isFullScreen() const { return _fullScreen; }
    bool seekDone() const { return _seekDone; }
    bool isJumping() const { return _videoIsJumping; }
    bool isDragging() const { return _knobIsDragging; }
    bool needChangeLandscape() const { return _needChangeLandscape; }
    float simpleKnobValue() const { return _simpleKnobValue; }

    Engine::Ref<Engine::GameObject> _cinemaPlane;
    Engine::Ref<Engine::GameObject> _knob;
    Engine::Ref<Engine::GameObject> _progressBar;
    Engine::Ref<Engine::GameObject> _progressBarBG;
    Engine::Ref<Engine::Button> _playButton;
    Engine::Ref<Engine::Button> _pauseButton;
    Engine::Ref<Engine::Text> _videoTime;
    Engine::Ref<VideoPlayerButtons> _videoPlayerButtons;
    Engine::Ref<Engine::VideoPlayer> _videoPlayer;
    bool _startWithPause = true;
    float _timeToHide = 2.0f;
    float _tapThresHold = 0.3f;

private:
    Engine::RectTransform* BarBackground() const;
    Engine::RectTransform* ControllerRect() const;
    Engine::RectTransform* VideoRect() const;
    double FrameRate() const;
    void SeekTime(double seconds);
    void SeekFrame(std::int64_t frame);
    // Never twice: removed before it is added.
    void SubscribeSeek(bool subscribe);
    void Skip(float& lastTap, float seconds);
    void SetKnobX(float x);
    void SetSorting(Engine::GameObject* object, bool overrideSorting, int order);
    Engine::Routine ReleaseRoutine();
    Engine::Routine SeekEndRoutine();
    Engine::Routine HideRoutine();

    float _maxKnobValue = 0;
    float _newKnobX = 0;
    float _maxKnobX = 0;
    float _minKnobX = 0;
    float _knobPosY = 0;
    float _simpleKnobValue = 0;
    float _knobValue = 0;
    float _progressBarWidth = 0;
    bool _knobIsDragging = false;
    bool _videoIsJumping = false;
    bool _videoIsPlaying = false;
    float _lastTapAdvanceTime = 0;
    float _lastTapDelayTime = 0;
    bool _seekDone = true;
    bool _fullScreen = false;
    bool _isLandscape = false;
    std::unique_ptr<SavedRectLayout> _savedVideoPlayer;
    std::unique_ptr<SavedRectLayout> _savedVideoController;
    Engine::RoutineHandle _hideRoutine;
    bool _needChangeLandscape = false;
    bool _started = false;
};

// A tap on the progress bar seeks to the tapped fraction.
class VideoPlayerBar : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    Engine::Ref<VideoPlayerController> _videoPlayerScript;
};

// The seek knob: held, it shows the time under the pointer; let go, the video jumps there.
class VideoPlayerKnob : public Engine::Behaviour,
                        public Engine::IPointerDownHandler,
                        public Engine::IDragHandler,
                        public Engine::IPointerUpHandler {
public:
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    Engine::Ref<VideoPlayerController> _videoPlayerScript;
    Engine::Ref<Engine::Text> _text;
};

// Forward, rewind and full screen, drawn above the video's other pieces.
class VideoPlayerButtons : public Engine::Behaviour {
public:
    void Start() override;
    Engine::Ref<Engine::Button> Forward;
    Engine::Ref<Engine::Button> Rewind;
    Engine::Ref<Engine::Button> FullScreen;
};

// A placeholder for streamed video pictures: it does nothing, and names no address of its own.
class StreamMovieTexture : public Engine::Behaviour {
public:
    std::string url;
    Engine::Ref<Engine::RawImage> videoPlayer;
};

}  // namespace VEDErire
