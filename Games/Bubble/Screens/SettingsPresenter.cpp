/*
 * Runs the settings popup with its music and sound switches. The on/off values live in
 * GameAudioController, and the view only mirrors them. A press toggles the stored value, reads it
 * back and repaints the switch through its SpritesSwapper. Opening and closing follow the match
 * state: Settings refreshes the switches and shows the view, Pause hides it, and the close button
 * merely requests Pause. Start has to run first, since it finds the view and connects the buttons.
 */
#include "Games/Bubble/Screens/SettingsPresenter.h"

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Bubble/Screens/ScreenTemplates.h"
#include "Games/Bubble/StateData.h"

namespace Bubble {

namespace WB = VEDErire::WidgetBuild;

// ---------------------------------------------------------------- switch face

Engine::Image* SpritesSwapper::Target() {
    // Falls back to the image on the same object when none was assigned, and keeps it for later
    // calls.
    if (!image) image = GetComponent<Engine::Image>();
    return image.Get();
}

void SpritesSwapper::SetEnabled(bool spriteEnabled) {
    Engine::Image* target = Target();
    if (!target) return;
    // Sprite and tint change together, so the two looks differ in colour as well as in picture.
    target->SetSprite(spriteEnabled ? &_enabledSprite : &_disabledSprite);
    target->SetColor(spriteEnabled ? _enabledColor : _disabledColor);
}

bool SpritesSwapper::ShowsEnabled() const {
    // Reads the image directly, because this const method cannot fill it in the way Target does.
    // Until an image is set, the answer is false.
    const Engine::Image* target = image.Get();
    const Engine::Sprite* shown = target ? target->sprite() : nullptr;
    // The state is derived from the sprite on display and not from a flag, so the enabled and
    // disabled sprites must compare as different.
    return shown && *shown == _enabledSprite;
}

void SpritesSwapper::SwapSprite() {
    // Called for its side effect of finding the image. Otherwise the first swap could read "not
    // enabled" from a missing image and switch on a face that was already on.
    Target();
    SetEnabled(!ShowsEnabled());
}

// ---------------------------------------------------------------- view

void SettingsView::OnEnable() {
    // The three listeners are removed again in OnDisable, so reopening the popup does not make one
    // press toggle twice, which would cancel itself out.
    if (Engine::Button* b = _musicButton.Get()) b->onClick.Add(this, &SettingsView::PressedMusic);
    if (Engine::Button* b = _soundButton.Get()) b->onClick.Add(this, &SettingsView::PressedSound);
    if (Engine::Button* b = _closeButton.Get()) b->onClick.Add(this, &SettingsView::PressedClose);
}

void SettingsView::OnDisable() {
    if (Engine::Button* b = _musicButton.Get()) b->onClick.Remove(this, &SettingsView::PressedMusic);
    if (Engine::Button* b = _soundButton.Get()) b->onClick.Remove(this, &SettingsView::PressedSound);
    if (Engine::Button* b = _closeButton.Get()) b->onClick.Remove(this, &SettingsView::PressedClose);
}

void SettingsView::PressedMusic() {
    if (_clickMusic) _clickMusic();
}

void SettingsView::PressedSound() {
    if (_clickSound) _clickSound();
}

void SettingsView::PressedClose() {
    if (_clickClose) _clickClose();
}

void SettingsView::SetTitles(const std::string& title, const std::string& selectTrack) {
    if (Engine::Text* text = _tittleText.Get()) text->SetText(title);
    if (Engine::Text* text = _selectTrackText.Get()) text->SetText(selectTrack);
}

SpritesSwapper* SettingsView::Swapper(Engine::Ref<SpritesSwapper>& swapper, const Engine::Ref<Engine::Button>& button) {
    // The swapper comes in by reference, so the lookup on the button is stored in the view's field
    // and not repeated. With neither a swapper nor a button the result is null and the callers
    // skip the repaint.
    if (!swapper && button) swapper = button->GetComponent<SpritesSwapper>();
    return swapper.Get();
}

void SettingsView::EnableMusic(bool enabled) {
    if (SpritesSwapper* swapper = Swapper(_swapperMusic, _musicButton)) swapper->SetEnabled(enabled);
}

void SettingsView::EnableSounds(bool enabled) {
    if (SpritesSwapper* swapper = Swapper(_swapperSounds, _soundButton)) swapper->SetEnabled(enabled);
}

void SettingsView::SetActions(std::function<void()> clickMusic, std::function<void()> clickSound,
                              std::function<void()> clickClose) {
    _clickMusic = std::move(clickMusic);
    _clickSound = std::move(clickSound);
    _clickClose = std::move(clickClose);
}

Engine::Template SettingsView::PlaceholderTemplate() {
    return Engine::Template(
        "Settings",
        [](Engine::GameObject& root) {
            auto* view = root.AddComponent<SettingsView>();
            Engine::GameObject* panel = PopupFrame(root, {800, 900}, {0.12f, 0.2f, 0.38f, 1});
            Engine::Transform* p = panel->transform();
            view->_tittleText = WB::FitLabel("Title", p, {700, 100}, {0, 330}, 64, "SETTINGS");
            view->_selectTrackText = WB::FitLabel("Choose", p, {700, 70}, {0, 220}, 40, "CHOOSE");
            // A switch is green when on and grey when off, with its name on it.
            auto makeSwitch = [p](const char* name, const char* caption, float y) {
                Engine::Button* button = WB::LabelledButton(name, p, {460, 130}, {0, y}, {0.3f, 0.8f, 0.35f, 1},
                                                            caption, 52, Engine::Color{0.05f, 0.1f, 0.05f, 1});
                auto* swapper = button->gameObject()->AddComponent<SpritesSwapper>();
                // The name becomes part of the path: "MusicSwitch" gives
                // "Bubble/Settings/MusicSwitchOn" here and "Bubble/Settings/MusicSwitchOff" below.
                swapper->_enabledSprite = Engine::Sprite::Create(std::string("Bubble/Settings/") + name + "On", {460, 130});
                swapper->_disabledSprite = Engine::Sprite::Create(std::string("Bubble/Settings/") + name + "Off", {460, 130});
                // Same colour as the button was built with, so a switch looks on until
                // SetButtonsState paints the stored value.
                swapper->_enabledColor = {0.3f, 0.8f, 0.35f, 1};
                swapper->_disabledColor = {0.45f, 0.45f, 0.5f, 1};
                return button;
            };
            view->_musicButton = makeSwitch("MusicSwitch", "MUSIC", 60);
            view->_soundButton = makeSwitch("SoundsSwitch", "SOUNDS", -110);
            view->_closeButton = WB::LabelledButton("CloseButton", p, {360, 120}, {0, -320}, {0.95f, 0.75f, 0.2f, 1},
                                                    "CLOSE", 52, Engine::Color{0.1f, 0.1f, 0.2f, 1});
        },
        true);
}

// ---------------------------------------------------------------- presenter

void SettingsPresenter::Start() {
    _view = _viewObject ? _viewObject->GetComponent<SettingsView>() : nullptr;
    if (!_view) return;
    _view->SetActions([this] { ClickedMusic(); }, [this] { ClickedSound(); }, [this] { ClickedClose(); });
    // Without localization data the template's own titles stay, since SetTitles is not called with
    // empty texts.
    if (_LocalizationData)
        _view->SetTitles(_LocalizationData->GetText("#settingsText1"), _LocalizationData->GetText("#chooseText"));
}

void SettingsPresenter::ChangedState(State state) {
    if (!_view) return;
    if (state == State::Pause) {
        _view->Hide();
    } else if (state == State::Settings) {
        // The stored values are read again on each opening and before Show, so the popup appears
        // with the switches already right.
        SetButtonsState();
        _view->Show();
    }
}

void SettingsPresenter::SetButtonsState() {
    if (!_view) return;
    _view->EnableMusic(GameAudioController::IsEnable(GameAudioController::MUSIC_ON));
    _view->EnableSounds(GameAudioController::IsEnable(GameAudioController::SOUNDS_ON));
}

void SettingsPresenter::ClickedMusic() {
    // The toggle comes first and the new value is read afterwards. If music was on, the value
    // turns off, on becomes false, the music stops and the switch goes grey. Reading before the
    // toggle would do the opposite.
    GameAudioController::ToogledValue(GameAudioController::MUSIC_ON);
    const bool on = GameAudioController::IsEnable(GameAudioController::MUSIC_ON);
    if (_AudioController) {
        if (on)
            _AudioController->PlayMusic(0, MUSIC_FADE_IN);
        else
            _AudioController->StopMusic();
    }
    // Outside the controller check, so the switch follows the stored value even when there is
    // nothing to play.
    if (_view) _view->EnableMusic(on);
}

void SettingsPresenter::ClickedSound() {
    // Unlike the music, sounds need no start or stop here; only the stored value and the switch
    // change.
    GameAudioController::ToogledValue(GameAudioController::SOUNDS_ON);
    if (_view) _view->EnableSounds(GameAudioController::IsEnable(GameAudioController::SOUNDS_ON));
}

void SettingsPresenter::ClickedClose() {
    // Does not hide the view itself. That happens in ChangedState once Pause arrives, so without a
    // StateData the popup stays open.
    if (auto* states = dynamic_cast<StateData*>(_StateData)) states->RequestPause();
}

Engine::Template SettingsPresenter::PlaceholderTemplate() {
    return PresenterOver<SettingsPresenter>("SettingsPresenter", SettingsView::PlaceholderTemplate());
}

}  // namespace Bubble
