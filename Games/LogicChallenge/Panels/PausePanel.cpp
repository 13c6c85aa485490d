/*
 * Builds and runs the pause popup and the title menu's sound settings, which share one pair of
 * volumes. Slider moves reach ChangeMusicVolume or ChangeSoundVolume, which update the
 * SaveManager's fields and the audio together. Each panel's component sits on a holder, while the
 * overlay below it is what gets shown and hidden. The Build functions wire these parts up, Start
 * loads the stored volumes, and the pause popup gets its texts and button actions each time
 * ConfigurePausePopUp is called.
 */
#include "Games/LogicChallenge/Panels/PausePanel.h"

#include "Code/UI/GamePausePopUp.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Canvas.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/LogicChallenge/Animations/UiAnimations.h"
#include "Games/LogicChallenge/ManagerController.h"
#include "Games/LogicChallenge/Managers.h"
#include "Games/LogicChallenge/MinigameManager.h"
#include "Games/LogicChallenge/SaveManager.h"

namespace Logic {

namespace {

SaveManager* Saves() {
    ManagerController* root = ManagerController::Instance();
    return root ? root->SaveManager() : nullptr;
}

GameAudioManager* Audio() {
    ManagerController* root = ManagerController::Instance();
    return root ? root->AudioManager() : nullptr;
}

}  // namespace

// The two halves are independent: without a SaveManager the change is still heard, and without
// audio it is still kept.
void ChangeMusicVolume(float value) {
    if (SaveManager* saves = Saves()) saves->MusicVolume = value;
    if (GameAudioManager* audio = Audio()) audio->TurnMusicVolume(value);
}

void ChangeSoundVolume(float value) {
    if (SaveManager* saves = Saves()) saves->SoundVolume = value;
    if (GameAudioManager* audio = Audio()) audio->TurnSoundVolume(value);
}

// ---- pause

void PausePanel::Start() {
    _gameLocalizationManager = Kits::GameLocalizationManager::Instance();
    InitializeSoundConfiguration();
}

void PausePanel::InitializeSoundConfiguration() {
    VEDErire::GamePausePopUp* popup = _pausePopup.Get();
    const SaveManager* saves = Saves();
    // With no SaveManager the volume falls back to 0 decibels, which lies inside both panels'
    // ranges.
    const float music = saves ? saves->MusicVolume : 0;
    const float sound = saves ? saves->SoundVolume : 0;
    if (popup) {
        // The range goes in before the values, so a stored volume such as -15 is set against this
        // panel's -40 to 20 and not against earlier limits.
        popup->ConfigureSlidersMinMaxValues(MIN_VOLUME, MAX_VOLUME);
        popup->ConfigureSlidersValues(music, sound);
    }
    if (GameAudioManager* audio = Audio()) audio->TurnMusicVolume(music);
}

void PausePanel::ConfigurePausePopUp(bool enable) {
    if (_panelAnimations) _panelAnimations->EnablePanel(enable);
    VEDErire::GamePausePopUp* popup = _pausePopup.Get();
    if (!popup) return;
    // Covers a call that comes before Start, or a Start that found no localization manager yet.
    if (!_gameLocalizationManager) _gameLocalizationManager = Kits::GameLocalizationManager::Instance();
    // Without a localization manager the key itself is shown, so a caption never depends on the
    // manager being there.
    auto text = [this](const char* key) {
        return _gameLocalizationManager ? _gameLocalizationManager->GetLocalizedValue(key) : std::string(key);
    };
    popup->Localize(VEDErire::GamePausePopUpTexts(
        text("#PAUSE_TITLE"), text("#PAUSE_MUSIC"), text("#PAUSE_SOUNDS"), text("#PAUSE_VIBRATION"),
        text("#PAUSE_TUTORIAL"), text("#PAUSE_SEND_SCORE"), text("#PAUSE_RESUME"), text("#PAUSE_END_MATCH"),
        text("#PAUSE_END_DESCRIPTION"), ""));
    // The actions capture this panel. The popup is built below the panel's own object and so goes
    // with it. The three null actions are ones this game gives no handler for.
    popup->SetActions([this] { Btn_OnHomeButtonClick(); }, [this] { Btn_OnResumeButtonClick(); },
                      [this](float value) { UpdateMusic(value); }, [this](float value) { UpdateSound(value); },
                      nullptr, nullptr, nullptr);
}

void PausePanel::Hide() {
    if (_panelAnimations) _panelAnimations->EnablePanel(false);
}

// Hides the popup first and leaves the return to play to the MinigameManager. With no manager, the
// popup still closes and the click still sounds.
void PausePanel::Btn_OnResumeButtonClick() {
    Hide();
    ManagerController* root = ManagerController::Instance();
    if (root && root->MinigameManager()) root->MinigameManager()->ResumeMinigame();
    if (GameAudioManager* audio = Audio()) audio->PlayClickPauseButton();
}

void PausePanel::Btn_OnHomeButtonClick() {
    Hide();
    // The time scale is global and this path does not go through ResumeMinigame, so it is set to
    // normal here, before the sequence is told to end.
    Engine::Time::SetTimeScale(1);
    // Slider moves changed only the SaveManager's fields; this call is where the panel has them
    // saved.
    if (SaveManager* saves = Saves()) saves->Save();
    ManagerController* root = ManagerController::Instance();
    if (root && root->MinigameManager()) root->MinigameManager()->EndMinigameSequenceForTime(false);
    if (GameAudioManager* audio = Audio()) audio->PlayClickPauseButton();
}

void PausePanel::UpdateMusic(float value) {
    ChangeMusicVolume(value);
}

void PausePanel::UpdateSound(float value) {
    ChangeSoundVolume(value);
}

// ---- settings

void SettingsPanel::Start() {
    // Limits are set before this Start attaches the handlers, so if a new limit shifts a slider's
    // value, that shift is not taken for the player's change and written over the stored volume.
    for (Engine::Slider* slider : {_musicVolumeSlider.Get(), _soundVolumeSlider.Get()}) {
        if (!slider) continue;
        slider->SetMinValue(MIN_VOLUME);
        slider->SetMaxValue(MAX_VOLUME);
    }
    if (Engine::Slider* music = _musicVolumeSlider.Get()) {
        // Removing first keeps a single registration should Start run again; otherwise each move
        // would be handled twice.
        music->onValueChanged.Remove(this, &SettingsPanel::UpdateMusic);
        music->onValueChanged.Add(this, &SettingsPanel::UpdateMusic);
    }
    if (Engine::Slider* sound = _soundVolumeSlider.Get()) {
        sound->onValueChanged.Remove(this, &SettingsPanel::UpdateSound);
        sound->onValueChanged.Add(this, &SettingsPanel::UpdateSound);
    }
    const SaveManager* saves = Saves();
    if (_musicVolumeSlider) _musicVolumeSlider->SetValue(saves ? saves->MusicVolume : 0);
    if (_soundVolumeSlider) _soundVolumeSlider->SetValue(saves ? saves->SoundVolume : 0);
}

// The title is looked up on each call, so it follows the language in use when the panel opens.
void SettingsPanel::EnablePanel(bool enable) {
    if (_panelAnimations) _panelAnimations->EnablePanel(enable);
    Kits::GameLocalizationManager* texts = Kits::GameLocalizationManager::Instance();
    if (_settingsMenuTitle) _settingsMenuTitle->SetText(texts ? texts->GetLocalizedValue("#SOUND") : "#SOUND");
}

void SettingsPanel::UpdateMusic(float value) {
    ChangeMusicVolume(value);
}

void SettingsPanel::UpdateSound(float value) {
    ChangeSoundVolume(value);
}

// ---- layouts

namespace {

namespace WB = VEDErire::WidgetBuild;

const Engine::Color PANEL{0.12f, 0.16f, 0.3f, 1};
const Engine::Color TRACK{0.75f, 0.8f, 0.9f, 1};
const Engine::Color GOLD{1, 0.82f, 0.3f, 1};

// A hidden panel that bounces in and fades out, over its parent.
Engine::GameObject* AnimatedOverlay(const char* name, Engine::Transform* parent, PanelScaleInFadeOut** animation) {
    Engine::GameObject* overlay = Engine::GameObject::CreateUI(name, parent);
    WB::Stretch(overlay);
    overlay->AddComponent<Engine::CanvasGroup>();
    *animation = overlay->AddComponent<PanelScaleInFadeOut>();
    // Switched off only after both components are on it; the holder above stays active.
    overlay->SetActive(false);
    return overlay;
}

// Makes one row, a caption and a slider at the same height. The caption is handed back empty
// through label, for the caller to fill in.
Engine::Slider* VolumeSlider(const char* name, Engine::Transform* parent, float y, Engine::Ref<Engine::Text>& label) {
    label = WB::Caption(std::string(name) + "Label", parent, {300, 60}, {-230, y}, 40, "", Engine::Color::White(), 28);
    label->SetAlignment(Engine::TextAnchor::MiddleLeft);
    Engine::GameObject* go = WB::Element(std::string(name) + "Slider", parent, {400, 40}, {150, y});
    auto* track = go->AddComponent<Engine::Image>();
    track->SetColor(TRACK);
    auto* slider = go->AddComponent<Engine::Slider>();
    slider->SetTargetGraphic(track);
    Engine::Image* fill = WB::Picture("Fill", go->transform(), {0, 0});
    fill->SetColor(GOLD);
    // The fill lies over the track, so it lets touches through to the track, which is the slider's
    // target graphic.
    fill->SetRaycastTarget(false);
    WB::Stretch(fill->gameObject());
    slider->SetFillRect(WB::RectOf(fill->gameObject()));
    return slider;
}

}  // namespace

PausePanel* BuildPausePanel(Engine::Transform* parent) {
    Engine::GameObject* holder = Engine::GameObject::CreateUI("PauseLayer", parent);
    WB::Stretch(holder);
    auto* panel = holder->AddComponent<PausePanel>();
    PanelScaleInFadeOut* animation = nullptr;
    Engine::GameObject* overlay = AnimatedOverlay("PausePopup", holder->transform(), &animation);
    Engine::GameObject* popup = Engine::Instantiate(VEDErire::MakeGamePausePopUpTemplate(), overlay->transform());
    panel->_pausePopup = popup->GetComponent<VEDErire::GamePausePopUp>();
    panel->_panelAnimations = animation;
    // The animation works on the popup's inner view, not on the whole overlay. If the popup or its
    // view is absent, _panel stays unset.
    if (panel->_pausePopup && panel->_pausePopup->_pausePanelView)
        animation->_panel = panel->_pausePopup->_pausePanelView->transform();
    return panel;
}

SettingsPanel* BuildSettingsPanel(Engine::Transform* parent) {
    Engine::GameObject* holder = Engine::GameObject::CreateUI("SettingsLayer", parent);
    WB::Stretch(holder);
    auto* panel = holder->AddComponent<SettingsPanel>();
    PanelScaleInFadeOut* animation = nullptr;
    Engine::GameObject* overlay = AnimatedOverlay("SettingsPopup", holder->transform(), &animation);
    // The dimming layer is on the overlay and the animation is given the box, so the dark backdrop
    // does not bounce in with it.
    overlay->AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.55f});
    Engine::GameObject* box = WB::TintedBox("SettingsPanel", overlay->transform(), {860, 560}, {0, 0}, PANEL);
    animation->_panel = box->transform();
    Engine::Transform* b = box->transform();
    panel->_settingsMenuTitle = WB::Caption("Title", b, {760, 90}, {0, 200}, 60, "", GOLD, 36);
    // The row captions are needed only until their words are set below, so the panel keeps no
    // reference to them; just the title is refreshed by EnablePanel.
    Engine::Ref<Engine::Text> label;
    panel->_musicVolumeSlider = VolumeSlider("Music", b, 60, label);
    Engine::Ref<Engine::Text> soundLabel;
    panel->_soundVolumeSlider = VolumeSlider("Sound", b, -60, soundLabel);
    Engine::Text* close = nullptr;
    Engine::Button* button = WB::LabelledButton("CloseButton", b, {300, 100}, {0, -200}, GOLD, "", 44,
                                                Engine::Color{0.08f, 0.08f, 0.12f, 1}, &close);
    // The raw pointer holds as long as the button does, since the button lies below the panel's
    // own object.
    button->onClick.Add([panel] { panel->EnablePanel(false); });
    panel->_panelAnimations = animation;
    // The slider labels and close button read the pause popup's words.
    Kits::GameLocalizationManager* texts = Kits::GameLocalizationManager::Instance();
    auto text = [texts](const char* key) { return texts ? texts->GetLocalizedValue(key) : std::string(key); };
    label->SetText(text("#PAUSE_MUSIC"));
    soundLabel->SetText(text("#PAUSE_SOUNDS"));
    close->SetText(text("#DONE"));
    return panel;
}

}  // namespace Logic
