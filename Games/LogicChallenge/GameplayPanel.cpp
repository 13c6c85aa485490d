/*
 * Runs the in-game HUD: the countdown before play, the two clocks, the score, busts, round and
 * multiplier, and the result banners. StartCountDown resets the labels and arms the countdown;
 * Update advances it to zero, where EndCountdown notifies the MinigameManager and reveals the HUD.
 * While a mini-game is in progress outside the tutorial, the panel takes the frame time off its
 * own copy of the remaining time and writes it back to the manager. Points and results run as
 * routines that wait for their animation before they change the labels.
 */
#include "Games/LogicChallenge/GameplayPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "Code/Core/ZuvEvents.h"
#include "Code/UI/Localization/Converters.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Games/LogicChallenge/Animations/UiAnimations.h"
#include "Games/LogicChallenge/GameController.h"
#include "Games/LogicChallenge/Hud/HudParts.h"
#include "Games/LogicChallenge/ManagerController.h"
#include "Games/LogicChallenge/Managers.h"
#include "Games/LogicChallenge/MinigameManager.h"
#include "Games/LogicChallenge/ZuvFunctions.h"

namespace Logic {

namespace {

// Looked up on each call instead of being kept, so callers must expect null while there is no
// ManagerController.
MinigameManager* Sequence() {
    ManagerController* root = ManagerController::Instance();
    return root ? root->MinigameManager() : nullptr;
}

GameAudioManager* Audio() {
    ManagerController* root = ManagerController::Instance();
    return root ? root->AudioManager() : nullptr;
}

// A missing manager or controller counts as not being in the tutorial.
bool InTutorial() {
    const MinigameManager* sequence = Sequence();
    const GameController* game = sequence ? sequence->GetGameController() : nullptr;
    return game && game->IsTutorial();
}

// A number with the format "00": rounded to the nearest whole, at least two digits.
std::string TwoDigits(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(std::llround(value)));
    return text;
}

// An unset reference is skipped, so a scene may leave out labels it does not need.
void SetLabel(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* go = object.Get()) go->SetActive(shown);
}

int FontSizeOf(const Engine::Ref<Engine::Text>& label) {
    return label ? label->fontSize() : 0;
}

// The engine's colour comparison: equal below a squared distance of 1e-10.
bool SameColor(Engine::Color a, Engine::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

}  // namespace

std::string GameplayPanel::FormatSequenceClock(float seconds) {
    // Rounds up, so the clock reaches 00:00 when the time is really used up: 59.2 shows 01:00 and
    // 0.1 shows 00:01. Negative time is held at zero.
    const int s = std::max(0, static_cast<int>(std::ceil(seconds)));
    return TwoDigits(s / 60) + ":" + TwoDigits(s % 60);
}

std::string GameplayPanel::FormatMinigameClock(float seconds) {
    const float t = std::max(0.f, seconds);
    return TwoDigits(std::fmod(t, 60.f)) + "." + TwoDigits((t - std::floor(t)) * 100.f);
}

std::string GameplayPanel::FormatUsedTime(float seconds) {
    const float t = std::max(0.f, seconds);
    return TwoDigits(std::floor(t / 60.f)) + ":" + TwoDigits(std::fmod(t, 60.f)) + "." +
           TwoDigits((t - std::floor(t)) * 100.f);
}

// Remembers the sizes and the position set in the scene. The bounces and multiplier animations
// start from these values and return to them, so this has to run before the first animation.
void GameplayPanel::Awake() {
    _initPointsTextSize = FontSizeOf(_pointsText);
    _initRoundPointsTextSize = FontSizeOf(_roundPointsText);
    _initRoundTextSize = FontSizeOf(_roundText);
    if (_minigameMultiplierText)
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(_minigameMultiplierText->transform()))
            _minigameMultiplierInitAnchorPos = rect->anchoredPosition();
}

void GameplayPanel::Start() {
    // ClockStep leaves the labels alone in the tutorial, so a fixed text stands in for a running
    // clock.
    if (InTutorial()) SetLabel(_minigameTimerText, "00:01:23");
}

void GameplayPanel::OnDestroy() {
    // The subscribed callback holds a bare pointer to this panel and must not outlive it.
    if (_focusSubscribed) VEDErire::ZuvEvents::OnUpdateDataGameFromServer.Remove(_focusSubscription);
    _focusSubscribed = false;
}

void GameplayPanel::Update() {
    CountdownStep();
    ClockStep();
}

// Puts the labels at their opening values. The last number goes to -1, which a fresh countdown
// does not begin with, so that its first number counts as a change and is drawn.
void GameplayPanel::ResetData() {
    _pointsShown = 0;
    SetLabel(_pointsText, "0");
    SetLabel(_roundText, "ROUND 1");
    SetLabel(_roundPointsText, "1000");
    _countDownStarted = false;
    _lastCountdownNumber = -1;
    if (_timerText) _timerText->SetColor(_timerMinigameColor);
    SetLabel(_timerText, "00:60");
    SetLabel(_minigameTimerText, "10.00");
    SetShown(_cloudsBackground, true);
    SetMinigameMultiplierText(0, 1000);
}

// ResetData has to come first, because it also clears _countDownStarted. The end is kept as a
// moment on the engine's clock, so the countdown does not depend on the frame rate. The HUD is
// made transparent here and returns in EndCountdown.
void GameplayPanel::StartCountDown(int total) {
    ResetData();
    _countDownTotal = static_cast<float>(total);
    _countDownEndTime = Engine::Time::time() + _countDownTotal;
    SetShown(_countdown, true);
    _countDownStarted = true;
    // With a single clip covering the whole countdown the sound starts once here; otherwise
    // CountdownStep plays it for each new number.
    if (GameAudioManager* audio = Audio())
        if (audio->CountDownOnlyOneClip()) audio->PlayCountdown();
    if (_gameplayHudCanvasGroup) _gameplayHudCanvasGroup->SetAlpha(0);
    // The flag keeps a second countdown from subscribing again, which would handle a server update
    // twice.
    if (!_focusSubscribed) {
        _focusSubscription = VEDErire::ZuvEvents::OnUpdateDataGameFromServer.Add(
            [this](float time, float points) { OnGetFocus(time, points); });
        _focusSubscribed = true;
    }
}

void GameplayPanel::CountdownStep() {
    if (!_countDownStarted) return;
    // Rounding up keeps a number on screen for its full second: with 2.3 seconds left it shows 3.
    // Frames in which the number has not changed stop at the next test, so animation and sound
    // play once per number.
    const int n = static_cast<int>(std::ceil(_countDownEndTime - Engine::Time::time()));
    if (n == _lastCountdownNumber) return;
    _lastCountdownNumber = n;
    SetLabel(_countdownText, std::to_string(n));
    if (CountdownAnimation* animation = _countdownAnimation.Get()) animation->PlayNumberAnimation();
    // Reached once the end time has come; the sound is left out for this last step.
    if (n < 1) {
        EndCountdown();
    } else if (GameAudioManager* audio = Audio()) {
        if (!audio->CountDownOnlyOneClip()) audio->PlayCountdown();
    }
}

// Clears _countDownStarted so that CountdownStep stops and this runs once per countdown.
void GameplayPanel::EndCountdown() {
    SetShown(_countdown, false);
    _countDownStarted = false;
    if (MinigameManager* sequence = Sequence()) sequence->EndCountdown();
    SetShown(_cloudsBackground, false);
    if (GameAudioManager* audio = Audio()) audio->SwitchToMinigameMusic();
    if (_gameplayHudCanvasGroup) _gameplayHudCanvasGroup->SetAlpha(1);
    ZuvFunctions::VedErireStartRecordVideo();
    ZuvFunctions::VedErireSaveCurrentScore(-1);
}

void GameplayPanel::MinigameSequenceStarted() {
    // Despite its name, _gameplayEndTime holds the seconds left, not a moment in time as
    // _countDownEndTime does. ClockStep counts down from the value copied here.
    if (const MinigameManager* sequence = Sequence()) _gameplayEndTime = sequence->GetRemainingTime();
}

// Does nothing unless a mini-game is in the Started state, so the sequence clock stands still
// between mini-games and in the tutorial.
void GameplayPanel::ClockStep() {
    MinigameManager* sequence = Sequence();
    if (!sequence || sequence->MinigameState() != Enums::MinigameState::Started) return;
    const GameController* game = sequence->GetGameController();
    if (game && game->IsTutorial()) return;
    _gameplayEndTime -= Engine::Time::deltaTime();
    // The manager's value is overwritten each time, so a new remaining time must also reach
    // _gameplayEndTime, as OnGetFocus does, or the next frame would undo it.
    sequence->SetRemainingTime(_gameplayEndTime);
    SetLabel(_timerText, FormatSequenceClock(_gameplayEndTime));
    if (Engine::Text* timer = _timerText.Get())
        if (!SameColor(timer->color(), _timerEndMinigameColor) && _gameplayEndTime <= _secondsToChangeTimerColor)
            timer->SetColor(_timerEndMinigameColor);
    const float t = std::max(0.f, sequence->GetRemainingMinigameTime());
    SetLabel(_minigameTimerText, FormatMinigameClock(t));
    // Chosen anew on each step, as this clock starts over with every mini-game: red-alert colour
    // from 3 seconds down, the normal one above.
    if (_minigameTimerText) _minigameTimerText->SetColor(t <= 3 ? _timerEndMinigameColor : _timerMinigameColor);
}

void GameplayPanel::Btn_PauseGameplay() {
    if (MinigameManager* sequence = Sequence()) sequence->PauseMinigame();
    if (GameAudioManager* audio = Audio()) audio->PlayClickPauseButton();
}

void GameplayPanel::Btn_ResetMinigame() {
    if (MinigameManager* sequence = Sequence()) sequence->ResetMinigame();
    if (GameAudioManager* audio = Audio()) audio->PlayClickPauseButton();
}

// Takes over the time sent by the server, in both the panel's copy and the manager's. The zero
// text is written directly because ClockStep returns early when no mini-game is in progress.
void GameplayPanel::OnGetFocus(float time, float /*points*/) {
    _gameplayEndTime = time;
    if (time <= 0) SetLabel(_timerText, "00:00");
    if (MinigameManager* sequence = Sequence()) sequence->SetRemainingTime(time);
    ClockStep();
}

void GameplayPanel::EnablePanel(bool enable) {
    SetShown(_gameplayHudPanel, enable);
    const MinigameManager* sequence = Sequence();
    const MinigameData* data = sequence ? sequence->CurrentMinigameData() : nullptr;
    // Without mini-game data the tip is emptied. The fully transparent colour tells SetInGameTip
    // to hide the icon's parent.
    SetInGameTip(data ? data->InGameTipText : std::string(), std::string(), Engine::Color{0, 0, 0, 0});
    DisplayIngameTip(true);
    if (!sequence) return;
    const float remaining = sequence->GetRemainingTime();
    SetLabel(_timerText, TwoDigits(std::floor(remaining / 60.f)) + ":" + TwoDigits(std::fmod(remaining, 60.f)));
}

// Transparent black means "no icon": the parent is hidden and the image goes back to white, so an
// earlier tint does not linger. Another colour tints the icon and shows it.
void GameplayPanel::SetInGameTip(const std::string& text, const std::string& /*icon*/, Engine::Color color) {
    SetLabel(_tipIngameText, text);
    Engine::Image* image = _tipIngameIcon.Get();
    Engine::GameObject* parent = image && image->transform()->parent() ? image->transform()->parent()->gameObject() : nullptr;
    if (!SameColor(color, Engine::Color{0, 0, 0, 0})) {
        if (image) image->SetColor(color);
        if (parent) parent->SetActive(true);
    } else {
        if (image) image->SetColor(Engine::Color::White());
        if (parent) parent->SetActive(false);
    }
}

void GameplayPanel::DisplayIngameTip(bool show) {
    SetShown(_tipIngame, show);
    SetShown(_roundTipParent, show);
}

void GameplayPanel::DisplayFadePanel(bool show) {
    SetShown(_fadePanel, show);
}

void GameplayPanel::AddPoints(int points) {
    StartRoutine(ScoreRoutine(points));
}

// The total changes after the points have flown to their target, so the number jumps when they
// land. Without _addedPoints the change is immediate.
Engine::Routine GameplayPanel::ScoreRoutine(int points) {
    if (_addedPoints) {
        // Made before it is awaited: the target's handle is not a temporary of the wait.
        Engine::Routine flight = _addedPoints->AnimateGO(points, _pointsTarget);
        co_await std::move(flight);
        if (_addedPoints) _addedPoints->gameObject()->SetActive(false);
    }
    // A bounce still running would go on setting the font size, so it is stopped and the size
    // restored before the new one starts.
    if (_scoreBounce.IsRunning()) StopRoutine(_scoreBounce);
    if (_pointsText) _pointsText->SetFontSize(_initPointsTextSize);
    // Held at zero, so a deduction larger than the score shows 0: 300 with -500 added gives 0, not
    // -200.
    _pointsShown = std::max(0, _pointsShown + points);
    SetLabel(_pointsText, VEDErire::Converters::NumberLocalizedAutodecimals(static_cast<int32_t>(_pointsShown), ""));
    _scoreBounce = StartRoutine(Bounce(_pointsText, _addPointsBounceTime, _addPointsBounceSize, _initPointsTextSize));
}

void GameplayPanel::BounceIfShown(Engine::Ref<Engine::Text> label, float time, float size, int initial) {
    // A hidden HUD runs no routine; its labels are reset while it is out of sight.
    if (gameObject()->activeInHierarchy())
        StartRoutine(Bounce(std::move(label), time, size, initial));
}

// Follows half a sine wave: the size starts at initial, peaks at initial + size halfway through
// and comes back. With 40 and 10 it reaches 50 in the middle. Sizes are counted from initial and
// not from the current size, so repeated bounces do not add up. A time of zero or less skips the
// loop and sets the initial size.
Engine::Routine GameplayPanel::Bounce(Engine::Ref<Engine::Text> label, float time, float size, int initial) {
    float elapsed = 0;
    while (elapsed <= time && time > 0) {
        // The label can be destroyed while the routine waits for the next frame.
        if (!label) co_return;
        label->SetFontSize(initial + static_cast<int>(std::sin(elapsed / time * std::numbers::pi_v<float>) * size));
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::deltaTime();
    }
    if (label) label->SetFontSize(initial);
}

// Icons below the count are dimmed and the rest are white, so with 1 bust and three icons the
// first is dark. Setting both states makes the call work for a count that goes down or back to 0.
void GameplayPanel::UpdateBustCounter(int currentBusts) {
    for (std::size_t i = 0; i < _bustIcons.size(); ++i)
        if (Engine::Image* icon = _bustIcons[i].Get())
            icon->SetColor(static_cast<int>(i) < currentBusts ? Engine::Color{0, 0, 0, 0.3f} : Engine::Color::White());
}

void GameplayPanel::SetTimeBonusText(int bonus) {
    SetLabel(_timeBonusText, VEDErire::Converters::NumberLocalizedAutodecimals(static_cast<int32_t>(bonus), ""));
}

void GameplayPanel::StartNewRound(int round) {
    SetLabel(_roundText, "ROUND " + std::to_string(round));
    BounceIfShown(_roundText, _newRoundBounceTime, _roundTextBounceSize, _initRoundTextSize);
}

// A multiplier of 3 with 1000 base points shows "(x3)" and 3000. At 1 or less, including the 0
// passed by ResetData, the multiplier is hidden and the plain base points remain.
void GameplayPanel::SetMinigameMultiplierText(int multiplier, int basePoints) {
    if (multiplier > 1) {
        SetLabel(_minigameMultiplierText, "(x" + std::to_string(multiplier) + ")");
        SetShown(_minigameMultiplierTextParent, true);
        SetLabel(_roundPointsText, std::to_string(multiplier * basePoints));
    } else {
        SetShown(_minigameMultiplierTextParent, false);
        SetLabel(_minigameMultiplierText, "");
        SetLabel(_roundPointsText, std::to_string(basePoints));
    }
    BounceIfShown(_roundPointsText, _newRoundBounceTime, _roundPointsTextBounceSize, _initRoundPointsTextSize);
}

void GameplayPanel::DisplayCorrectResultSprite(int multiplier, int basePoints) {
    StartRoutine(CorrectRoutine(multiplier, basePoints));
}

void GameplayPanel::DisplayIncorrectResultSprite(bool /*isFinalBust*/, int multiplier, int basePoints) {
    StartRoutine(IncorrectRoutine(multiplier, basePoints));
}

// The fade covers the play area while the banner plays, and the multiplier changes after both are
// gone. The banner is looked up again in the wait condition, so the wait also ends if it is
// destroyed meanwhile.
Engine::Routine GameplayPanel::CorrectRoutine(int multiplier, int basePoints) {
    SetLabel(_correctBannerMultiplierText, "x" + std::to_string(multiplier));
    SetShown(_fadePanel, true);
    if (ResultBanner* banner = _correctBanner.Get()) {
        banner->Play();
        co_await Engine::WaitWhile([this] { return _correctBanner && _correctBanner->Playing(); });
        if (_correctBanner) _correctBanner->gameObject()->SetActive(false);
    }
    SetShown(_fadePanel, false);
    UpdateMinigameMultiplier(multiplier, true, basePoints);
}

// Same sequence as CorrectRoutine, but it ends with increased set to false, which starts the fall
// of the multiplier.
Engine::Routine GameplayPanel::IncorrectRoutine(int multiplier, int basePoints) {
    SetShown(_fadePanel, true);
    if (ResultBanner* banner = _incorrectBanner.Get()) {
        banner->Play();
        co_await Engine::WaitWhile([this] { return _incorrectBanner && _incorrectBanner->Playing(); });
        if (_incorrectBanner) _incorrectBanner->gameObject()->SetActive(false);
    }
    SetShown(_fadePanel, false);
    UpdateMinigameMultiplier(multiplier, false, basePoints);
}

// A loss plays the fall, which calls back here with increased set to true; the new value then
// rises if it is above 1 and is otherwise just written, which hides it.
void GameplayPanel::UpdateMinigameMultiplier(int multiplier, bool increased, int basePoints) {
    if (!increased)
        StartRoutine(MultiplierFall(multiplier, basePoints));
    else if (multiplier > 1)
        StartRoutine(MultiplierRise(multiplier, basePoints));
    else
        SetMinigameMultiplierText(multiplier, basePoints);
}

void GameplayPanel::SetMultiplierScale(float scale) {
    if (_minigameMultiplierText) SetUniformScale(_minigameMultiplierText->transform(), scale);
}

void GameplayPanel::SetMultiplierOpacity(float alpha) {
    if (Engine::Text* label = _minigameMultiplierText.Get()) {
        Engine::Color c = label->color();
        c.a = alpha;
        label->SetColor(c);
    }
}

namespace {

// Leaves the label where it is if its transform is not a RectTransform.
void PlaceAt(const Engine::Ref<Engine::Text>& label, Engine::Vector2 position) {
    if (!label) return;
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(label->transform())) rect->SetAnchoredPosition(position);
}

}  // namespace

// Setting the good colour also replaces the opacity that an earlier MultiplierFall faded down.
Engine::Routine GameplayPanel::MultiplierRise(int multiplier, int basePoints) {
    if (_minigameMultiplierText) _minigameMultiplierText->SetColor(_minigameMultiplierGoodColor);
    PlaceAt(_minigameMultiplierText, _minigameMultiplierInitAnchorPos);
    SetMinigameMultiplierText(multiplier, basePoints);
    const float time = _minigameMultiplierGoodEaseTime;
    const float c = _minigameMultiplierEaseElasticityGood;
    for (float elapsed = 0; elapsed <= time && time > 0; elapsed += Engine::Time::deltaTime()) {
        // u runs from -1 to 0, so the scale starts at 0 and ends at 1 but overshoots on the way.
        // With c = 1.7, halfway (u = -0.5) gives 1 - 0.3375 + 0.425 = 1.0875. A larger c
        // overshoots further.
        const float u = elapsed / time - 1;
        SetMultiplierScale(1 + (c + 1) * u * u * u + c * u * u);
        co_await Engine::NextFrame{};
    }
    PlaceAt(_minigameMultiplierText, _minigameMultiplierInitAnchorPos);
    // The loop stops at a frame boundary and may miss the end of the curve, so the exact scale is
    // set here.
    SetMultiplierScale(1);
}

// Plays in two parts, each lasting the bad ease time: the old multiplier swells and shrinks back,
// then drifts away while fading. The old text stays until the end, when the new value is written.
Engine::Routine GameplayPanel::MultiplierFall(int multiplier, int basePoints) {
    if (_minigameMultiplierText) _minigameMultiplierText->SetColor(_minigameMultiplierBadColor);
    PlaceAt(_minigameMultiplierText, _minigameMultiplierInitAnchorPos);
    const float time = _minigameMultiplierBadEaseTime;
    for (float elapsed = 0; elapsed <= time && time > 0; elapsed += Engine::Time::deltaTime()) {
        SetMultiplierScale(1 + std::sin(elapsed / time * std::numbers::pi_v<float>) *
                                   _minigameMultiplierEaseElasticityBad);
        co_await Engine::NextFrame{};
    }
    SetMultiplierScale(1);
    for (float elapsed = 0; elapsed <= time && time > 0; elapsed += Engine::Time::deltaTime()) {
        // Cubic ease-out: most of the movement and fading happens early. Halfway, r is 0.5 and a
        // is 0.125, so the label has moved 65.625 of its 75 units and keeps an eighth of its
        // opacity.
        const float r = 1 - elapsed / time;
        const float a = r * r * r;
        PlaceAt(_minigameMultiplierText, _minigameMultiplierInitAnchorPos + Engine::Vector2{0, (1 - a) * 75});
        SetMultiplierOpacity(a);
        co_await Engine::NextFrame{};
    }
    // Brings the label back to its place before the new value is shown, since the plain text path
    // does not move it.
    PlaceAt(_minigameMultiplierText, _minigameMultiplierInitAnchorPos);
    UpdateMinigameMultiplier(multiplier, true, basePoints);
}

}  // namespace Logic
