/*
 * Connects the lane's HUD, pause popup, replay and results screens to the match clock, the sound
 * manager and the stored preferences. Awake switches the screens off, Start covers the view and
 * hooks the clock's end to the results, and later calls reveal one part at a time. Scene
 * references are tested before use, so a part that is unset is skipped while the others still
 * work. The score, oil and pins are read from the game manager on every refresh and are not kept
 * here.
 */
#include "Games/Bowling/UIManager.h"

#include <algorithm>

#include "Code/UI/GamePausePopUp.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Tween.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Bowling/BowlingKit.h"
#include "Games/Bowling/BowlingScreens.h"
#include "Games/Bowling/Fades.h"
#include "Games/Bowling/GameManager.h"
#include "Games/Bowling/PointsBar.h"
#include "Games/Bowling/ReplayScreen.h"
#include "Games/Bowling/ResultsScreens.h"
#include "Games/Bowling/SoundManager.h"
#include "Games/Bowling/TimeManager.h"
#include "Games/Kits/GameLocalizationManager.h"

namespace Bowling {

namespace {

Kits::GameLocalizationManager& Texts() {
    return *Kits::GameLocalizationManager::Instance();
}

// Null when there is no game manager or it has no sound manager; callers test for that and carry
// on silently.
SoundManager* Sounds() {
    GameManager* manager = GameManager::sharedManager();
    return manager ? manager->soundManager.Get() : nullptr;
}

bool Contains(const std::vector<int32_t>& pins, int32_t pin) {
    return std::find(pins.begin(), pins.end(), pin) != pins.end();
}

}  // namespace

// The cast drops the fraction, so 39.9 is inserted as "39 % ".
std::string UIManager::OilText(float oil) {
    return Texts().GetLocalizedValueReplacingText("#GAMEPLAY_OIL",
                                                  std::to_string(static_cast<int>(oil)) + " % ");
}

void UIManager::PlayClick() {
    if (SoundManager* sounds = Sounds()) sounds->PlaySound(SFXSound::ButtonClick);
}

void UIManager::Awake() {
    if (VEDErire::GamePausePopUp* pause = pauseMenu.Get()) {
        pause->Hide();
        pause->gameObject()->SetActive(false);
    }
    for (const auto* screen : {&resultsMenu, &replayScreen, &presentationScreen})
        if (Engine::GameObject* s = screen->Get()) s->SetActive(false);
    // A canvas assigned by the scene wins; the search through the parents is only the fallback.
    if (!_canvas) _canvas = GetComponentInParent<Engine::Canvas>();
}

void UIManager::OnEnable() {
    // Each enabling returns the canvas to its play distance, which ShowResultsScreenAndHidePause
    // changes.
    SetCanvasPlaneDistance(PLAY_PLANE_DISTANCE);
}

void UIManager::Start() {
    if (Engine::Image* screen = transitionScreen.Get()) {
        screen->gameObject()->SetActive(true);
        // Only the alpha is forced to opaque; the tint set in the scene stays. The cover then
        // hides the view until ShowPresentation or FirstAppearance fades it.
        Engine::Color c = screen->color();
        c.a = 1;
        screen->SetColor(c);
    }
    if (TimeManager* clock = TimeManager::Instance()) {
        clock->SetEndCallback([this] { ShowResultsScreenAndHidePause(); });
        // A label the clock already has is kept. A label handed over here gets the current text at
        // once, because the clock's earlier Show had no label to write to and the next write comes
        // only with a tick.
        if (!clock->_timeText && clockLabel) {
            clock->_timeText = clockLabel;
            clockLabel->SetText(clock->TimeText());
        }
    }
    ConfigurePausePopUp();
}

void UIManager::SetCanvasPlaneDistance(float distance) {
    if (Engine::Canvas* canvas = _canvas.Get()) canvas->SetPlaneDistance(distance);
}

void UIManager::ConfigurePausePopUp() {
    VEDErire::GamePausePopUp* pause = pauseMenu.Get();
    if (!pause) return;
    Kits::GameLocalizationManager& texts = Texts();
    // The texts are passed by position, so their order has to follow the constructor's parameters.
    pause->Localize(VEDErire::GamePausePopUpTexts(
        texts.GetLocalizedValue("#PAUSE_TITLE"), texts.GetLocalizedValue("#PAUSE_MUSIC"),
        texts.GetLocalizedValue("#PAUSE_SOUNDS"), texts.GetLocalizedValue("#PAUSE_VIBRATION"),
        texts.GetLocalizedValue("#PAUSE_TUTORIAL"), texts.GetLocalizedValue("#PAUSE_SEND_SCORE"),
        texts.GetLocalizedValue("#PAUSE_RESUME"), texts.GetLocalizedValue("#PAUSE_END_MATCH"),
        texts.GetLocalizedValue("#PAUSE_END_DESCRIPTION"),
        texts.GetLocalizedValue("#PAUSE_MENU_FOLLOW_CAMERA")));
    pause->SetActions([this] { OnExitButtonTapped(); }, [this] { OnHidePopupButtonTapped(); },
                      [this](float v) { OnMusicSliderChangedValue(v); },
                      [this](float v) { OnSoundSliderChangedValue(v); }, nullptr,
                      [this](bool on) { OnCameraButtonTapped(on); }, nullptr);
    // Both sliders start at the stored volumes, or at 1 when nothing has been stored yet.
    pause->ConfigureSlidersValues(GetInitialStoredMusicVolume(), GetStoredSFXVolume());
}

void UIManager::OnPauseButtonPressed() {
    VedErireAdapter::SetGameplayPaused(false);
    if (VEDErire::GamePausePopUp* pause = pauseMenu.Get()) {
        // The follow-camera state is read again at each opening, so the popup reflects what the
        // last tap stored.
        pause->ConfigureExtraSettingState(IsFollowCameraActive(),
                                          [this](bool on) { OnCameraButtonTapped(on); });
        pause->Show();
    }
    PlayClick();
}

void UIManager::OnHidePopupButtonTapped() {
    VedErireAdapter::SetGameplayPaused(true);
    if (VEDErire::GamePausePopUp* pause = pauseMenu.Get()) pause->Hide();
    PlayClick();
}

// Ends the match by hand: it opens the same results as the clock's end but leaves the canvas
// distance as it is.
void UIManager::OnExitButtonTapped() {
    if (VEDErire::GamePausePopUp* pause = pauseMenu.Get()) pause->Hide();
    OpenResults();
    PlayClick();
}

void UIManager::HidePauseMenu() {
    VedErireAdapter::SetGameplayPaused(false);
    if (VEDErire::GamePausePopUp* pause = pauseMenu.Get()) pause->Hide();
}

void UIManager::OnCameraButtonTapped(bool) {
    // The new value comes from the stored one and not from the argument: a stored 1 becomes 0,
    // anything else becomes 1.
    Engine::Preferences::SetInt(FOLLOW_CAMERA_KEY, IsFollowCameraActive() ? 0 : 1);
    PlayClick();
}

// A change is heard at once if there is a sound manager, and is stored either way so that
// ConfigurePausePopUp can restore it.
void UIManager::OnMusicSliderChangedValue(float value) {
    if (SoundManager* sounds = Sounds()) sounds->SetMusicVolume(value);
    Engine::Preferences::SetFloat(MUSIC_VOLUME_KEY, value);
}

void UIManager::OnSoundSliderChangedValue(float value) {
    if (SoundManager* sounds = Sounds()) sounds->SetEffectsVolume(value);
    Engine::Preferences::SetFloat(SOUND_VOLUME_KEY, value);
}

// Runs as the clock's end callback. The canvas moves from 0.35 to 0.55 before the results are
// switched on, so they first appear at the new distance.
void UIManager::ShowResultsScreenAndHidePause() {
    if (VEDErire::GamePausePopUp* pause = pauseMenu.Get()) pause->Hide();
    SetCanvasPlaneDistance(RESULTS_PLANE_DISTANCE);
    OpenResults();
}

void UIManager::OpenResults() {
    if (Engine::GameObject* results = resultsMenu.Get()) results->SetActive(true);
}

void UIManager::SetGameplayUIVisible(bool visible, bool animated) {
    Engine::CanvasGroup* hud = gameplayUI.Get();
    if (!hud) return;
    // Input switches immediately even when the alpha fades, so a HUD on its way out takes no more
    // taps during the 0.4 seconds.
    hud->SetInteractable(visible);
    hud->SetBlocksRaycasts(visible);
    const float to = visible ? 1.0f : 0.0f;
    // The fade starts from the present alpha, so a HUD caught at 0.6 continues from there instead
    // of jumping.
    if (animated)
        FadeGroup(hud, hud->alpha(), to, FADE_SECONDS);
    else
        hud->SetAlpha(to);
}

void UIManager::UpdateUI() {
    if (PointsBar* bar = m_topPointsBar.Get()) bar->UpdateRounds();
    const GameManager* manager = GameManager::sharedManager();
    // Without a game manager the label shows 0 percent.
    if (Engine::Text* oil = m_oildLabel.Get()) oil->SetText(OilText(manager ? manager->oil : 0));
    if (Engine::Text* hide = m_hideLabel.Get()) hide->SetText(Texts().GetLocalizedValue("#HIDE_SCORE"));
    UpdatePins();
}

void UIManager::UpdatePins() {
    const GameManager* manager = GameManager::sharedManager();
    for (int32_t i = 0; i < static_cast<int32_t>(m_pinsStatus.size()); ++i) {
        Engine::GameObject* icon = m_pinsStatus[static_cast<std::size_t>(i)].Get();
        if (!icon) continue;
        // A pin counts as down if it is in either list, so one that fell before this turn stays
        // marked as well. With 3 in either list, the icon at index 3 loses its standing look;
        // without a manager all icons show standing pins.
        const bool down = manager && (Contains(manager->fallenBowlsIndices, i) ||
                                      Contains(manager->fallenBowlsIndicesAtTurnStart, i));
        Engine::Transform* t = icon->transform();
        // Child 0 is left as it is. The count check covers icons with fewer children: with two
        // children only index 1 is switched.
        for (int child = 1; child <= 2 && child < t->childCount(); ++child)
            t->GetChild(child)->gameObject()->SetActive(!down);
    }
}

void UIManager::ShowPresentation() {
    // The screen is switched on before the fade begins, so the cover opens onto it. The cover
    // object remains afterwards, whereas FirstAppearance destroys it.
    if (Engine::GameObject* presentation = presentationScreen.Get()) presentation->SetActive(true);
    if (Engine::Image* screen = transitionScreen.Get())
        FadeGraphic(screen, screen->color().a, 0, FADE_SECONDS);
}

void UIManager::ShowUIForFirstTime() {
    StartRoutine(FirstAppearance());
}

// Runs as a routine in strict sequence: the controls go off, the cover fades, then the start text
// fades, and only then do the HUD and controls appear. An unset cover or start text skips its own
// step without holding up the rest.
Engine::Routine UIManager::FirstAppearance() {
    for (const auto& control : laneControls)
        if (Engine::GameObject* c = control.Get()) c->SetActive(false);
    if (Engine::CanvasGroup* start = startTextForFirstLaunch.Get()) {
        // The start text is made fully visible while the cover is still in front, so the fading
        // cover reveals it.
        start->gameObject()->SetActive(true);
        start->SetAlpha(1);
    }
    if (Engine::Image* screen = transitionScreen.Get()) {
        screen->gameObject()->SetActive(true);
        {
            // The inner scope ends the tween handle before the object it animates is destroyed.
            Engine::Tween tween = FadeGraphic(screen, 1, 0, FADE_SECONDS).SetDelay(0.2f);
            co_await tween.WaitForCompletion();
        }
        // The reference is tested again because the object may have gone while the routine was
        // waiting.
        if (transitionScreen) Engine::Destroy(transitionScreen->gameObject());
    }
    if (Engine::CanvasGroup* start = startTextForFirstLaunch.Get()) {
        {
            Engine::Tween tween = FadeGroup(start, 1, 0, FADE_SECONDS).SetDelay(0.2f);
            co_await tween.WaitForCompletion();
        }
        if (startTextForFirstLaunch) Engine::Destroy(startTextForFirstLaunch->gameObject());
    }
    // The HUD appears without a fade, and the lane controls follow in the same step.
    SetGameplayUIVisible(true, false);
    for (const auto& control : laneControls)
        if (Engine::GameObject* c = control.Get()) c->SetActive(true);
}

void UIManager::ShowReplayScreen() {
    SetGameplayUIVisible(false, true);
    Engine::GameObject* replay = replayScreen.Get();
    if (!replay) return;
    // A ReplayScreen component runs its own appearance; an object without one is simply switched
    // on.
    if (ReplayScreen* overlay = replay->GetComponent<ReplayScreen>())
        overlay->Show();
    else
        replay->SetActive(true);
}

void UIManager::HideReplayScreen() {
    // Comes before the null check, so the HUD returns even when there is no replay object.
    SetGameplayUIVisible(true, true);
    Engine::GameObject* replay = replayScreen.Get();
    if (!replay) return;
    // The overlay fades its labels out and then switches itself off.
    if (ReplayScreen* overlay = replay->GetComponent<ReplayScreen>())
        overlay->Hide();
    else
        replay->SetActive(false);
}

void UIManager::SetPauseButtonVisible(bool visible) {
    if (Engine::GameObject* button = m_pauseButton.Get()) button->SetActive(visible);
}

void UIManager::OnPinsStatusButtonTapped() {
    const Engine::GameObject* hide = m_hidePinsStatusButton.Get();
    // The hide button's active flag doubles as the view's state: active means the pins' view is
    // on, so this tap turns it off. With no hide button set, a tap asks for the view each time.
    SetShowPinsStatusCamera(!(hide && hide->activeSelf()));
}

void UIManager::SetShowPinsStatusCamera(bool show) {
    // Camera and hide button change together here, which keeps the flag read by
    // OnPinsStatusButtonTapped true to the view.
    if (pinsStatusCamera) pinsStatusCamera(show);
    if (Engine::GameObject* hide = m_hidePinsStatusButton.Get()) hide->SetActive(show);
}

void UIManager::OnHidePinsStatusTapped() {
    SetShowPinsStatusCamera(false);
}

void UIManager::SlideBar(bool show) {
    Engine::RectTransform* bar =
        VEDErire::WidgetBuild::RectOf(m_topPointsBar ? m_topPointsBar->gameObject() : nullptr);
    // Without a bar the buttons stay as they are too.
    if (!bar) return;
    // Hiding shifts the bar by its own width: one 300 wide slides to x 300, and showing brings it
    // back to 0.
    Engine::Tween::AnchorPosX(bar, show ? 0 : bar->sizeDelta().x, 0.5f);
    // The other button takes the place of the one tapped and slides back to its own height.
    Engine::GameObject* shown = (show ? hidePointsBarButton : showPointsBarButton).Get();
    Engine::GameObject* gone = (show ? showPointsBarButton : hidePointsBarButton).Get();
    Engine::RectTransform* to = VEDErire::WidgetBuild::RectOf(shown);
    Engine::RectTransform* from = VEDErire::WidgetBuild::RectOf(gone);
    if (to && from) {
        // The button's own height is saved before it is moved. If it belongs at -40 and the tapped
        // one sits at 20, it jumps to 20 and slides back to -40.
        tempYPosition = to->anchoredPosition().y;
        to->SetAnchoredPosition({to->anchoredPosition().x, from->anchoredPosition().y});
        Engine::Tween::AnchorPosY(to, tempYPosition, 0.25f);
    }
    // Switched on only after being moved, so it first shows in the tapped button's place.
    if (shown) shown->SetActive(true);
    if (gone) gone->SetActive(false);
}

void UIManager::showPointsBar() {
    SlideBar(true);
}

void UIManager::hidePointsBar() {
    SlideBar(false);
}

bool UIManager::IsFollowCameraActive() const {
    // Off until a tap has stored 1.
    return Engine::Preferences::GetInt(FOLLOW_CAMERA_KEY, 0) == 1;
}
float UIManager::GetInitialStoredMusicVolume() const {
    return Engine::Preferences::GetFloat(MUSIC_VOLUME_KEY, 1);
}
float UIManager::GetStoredSFXVolume() const {
    return Engine::Preferences::GetFloat(SOUND_VOLUME_KEY, 1);
}
float UIManager::GetStoredMusicVolume() const {
    // Falls back to 0.5 when nothing is stored, while GetInitialStoredMusicVolume falls back to 1
    // for the same key.
    return Engine::Preferences::GetFloat(MUSIC_VOLUME_KEY, 0.5f);
}

}  // namespace Bowling
