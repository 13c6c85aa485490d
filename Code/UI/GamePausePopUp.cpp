#include "Code/UI/GamePausePopUp.h"

#include "Code/Core/ZUVManager.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Motion/Animator.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Toggle.h"

namespace VEDErire {

namespace {

void SetLabel(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetShown(const Engine::Ref<Engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

// ---------------------------------------------------------------- confirmation

void GameExitPopUp::Awake() {
    if (_exitEndMatchButton) _exitEndMatchButton->onClick.Add(this, &GameExitPopUp::EndPressed);
    if (_exitResumeMatchButton) _exitResumeMatchButton->onClick.Add(this, &GameExitPopUp::ResumePressed);
}

void GameExitPopUp::SetActions(std::function<void()> endMatch, std::function<void()> resumeMatch) {
    _endMatch = std::move(endMatch);
    _resumeMatch = std::move(resumeMatch);
}

void GameExitPopUp::Localize(const std::string& endTitle, const std::string& endDescription,
                             const std::string& endText, const std::string& resumeText) {
    SetLabel(_exitTitleText, endTitle);
    SetLabel(_exitDescriptionText, endDescription);
    SetLabel(_exitEndText, endText);
    SetLabel(_exitResumeText, resumeText);
}

void GameExitPopUp::EndPressed() {
    if (_endMatch) _endMatch();
}

void GameExitPopUp::ResumePressed() {
    if (_resumeMatch) _resumeMatch();
}

// ---------------------------------------------------------------- pause pop-up

void GamePausePopUp::Awake() {
    if (_howToPlayButton) _howToPlayButton->onClick.Add(this, &GamePausePopUp::GoTutorial);
    if (_endMatchButton) _endMatchButton->onClick.Add(this, &GamePausePopUp::ShowExitPanel);
    if (_resumeMatchButton) _resumeMatchButton->onClick.Add(this, &GamePausePopUp::Resume);
    if (_musicSlider)
        _musicSlider->onValueChanged.Add([this](float value) {
            if (_musicSliderAction) _musicSliderAction(value);
        });
    if (_effectSlider)
        _effectSlider->onValueChanged.Add([this](float value) {
            if (_effectSliderAction) _effectSliderAction(value);
        });
    if (_vibrationToggle) _vibrationToggle->SetOnValueChanged([this](bool on) { VibrationChanged(on); });
    if (_extraSettingToggle)
        _extraSettingToggle->SetOnValueChanged([this](bool on) { ExtraSettingChanged(on); });
    if (_exitPopup) _exitPopup->SetActions([this] { EndMatch(); }, [this] { Resume(); });
}

void GamePausePopUp::OnEnable() {
    HideExitPopup();
}

void GamePausePopUp::SetActions(std::function<void()> endMatch, std::function<void()> resumeMatch,
                                std::function<void(float)> musicSlider,
                                std::function<void(float)> effectsSlider,
                                std::function<void(bool)> vibrationAction,
                                std::function<void(bool)> extraSettingAction,
                                std::function<void()> goTutorial) {
    _endMatch = std::move(endMatch);
    _resumeMatch = std::move(resumeMatch);
    _musicSliderAction = std::move(musicSlider);
    _effectSliderAction = std::move(effectsSlider);
    _vibrationAction = std::move(vibrationAction);
    _extraSettingAction = std::move(extraSettingAction);
    _goTutorial = std::move(goTutorial);
}

void GamePausePopUp::Localize(const GamePausePopUpTexts& texts) {
    SetLabel(_titleText, texts.TitleText);
    SetLabel(_musicText, texts.MusicText);
    SetLabel(_effectsText, texts.EffectsText);
    SetLabel(_vibrationText, texts.VibrationText);
    SetLabel(_extraSettingText, texts.ExtraSettingText);
    SetLabel(_tutorialText, texts.TutorialText);
    SetLabel(_endText, texts.EndText);
    SetLabel(_resumeText, texts.ResumeText);
    if (_exitPopup)
        _exitPopup->Localize(texts.EndTitle, texts.EndDescription, texts.EndText, texts.ResumeText);
}

void GamePausePopUp::ConfigureSlidersMinMaxValues(float min, float max) {
    for (Engine::Slider* slider : {_musicSlider.Get(), _effectSlider.Get()}) {
        if (!slider) continue;
        slider->SetMinValue(min);
        slider->SetMaxValue(max);
    }
}

void GamePausePopUp::ConfigureSlidersValues(float music, float effects) {
    if (_musicSlider) _musicSlider->SetValue(music);
    if (_effectSlider) _effectSlider->SetValue(effects);
}

// The switch always reports through the pop-up, so that the remembered state follows the player's
// choice and the next Show does not put the old one back.
void GamePausePopUp::ConfigureVibrationState(bool state, std::function<void(bool)> action) {
    _isVibrationOn = state;
    if (_vibrationToggle) _vibrationToggle->InitAnimation(state, [this](bool on) { VibrationChanged(on); });
    if (action) _vibrationAction = std::move(action);
}

void GamePausePopUp::ConfigureExtraSettingState(bool state, std::function<void(bool)> action) {
    _isExtraSettingOn = state;
    if (_extraSettingToggle)
        _extraSettingToggle->InitAnimation(state, [this](bool on) { ExtraSettingChanged(on); });
    if (action) _extraSettingAction = std::move(action);
}

void GamePausePopUp::VibrationChanged(bool on) {
    _isVibrationOn = on;
    if (_vibrationAction) _vibrationAction(on);
}

void GamePausePopUp::ExtraSettingChanged(bool on) {
    _isExtraSettingOn = on;
    if (_extraSettingAction) _extraSettingAction(on);
}

void GamePausePopUp::Show() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    SetShown(_pausePanelView, true);
    if (_vibrationToggle) _vibrationToggle->InitAnimation(_isVibrationOn);
    if (_extraSettingToggle) _extraSettingToggle->InitAnimation(_isExtraSettingOn);
}

void GamePausePopUp::Hide() {
    SetShown(_pausePanelView, false);
    HideExitPopup();
}

void GamePausePopUp::ShowExitPanel() {
    if (_hidePausePopup) SetShown(_pausePanelView, false);
    if (_exitPopup) _exitPopup->gameObject()->SetActive(true);
}

// Back from the confirmation to the pause panel.
void GamePausePopUp::HideExitPanel() {
    HideExitPopup();
    if (_hidePausePopup) SetShown(_pausePanelView, true);
}

void GamePausePopUp::HideExitPopup() {
    if (_exitPopup) _exitPopup->gameObject()->SetActive(false);
}

void GamePausePopUp::GoTutorial() {
    if (_goTutorial) {
        _goTutorial();
        return;
    }
    ZUVManager* manager = ZUVManager::Instance();
    if (manager && manager->Settings() && manager->Settings()->Value.HasGameRules())
        manager->ShowQuickTutorial();
}

void GamePausePopUp::EndMatch() {
    if (_endMatch) _endMatch();
    HideExitPopup();
}

void GamePausePopUp::Resume() {
    if (_resumeMatch) _resumeMatch();
}

// ---------------------------------------------------------------- template

namespace {

ToogleButton* Switch(const std::string& name, Engine::Transform* parent, Engine::Vector2 position,
                     Engine::Text** label) {
    using namespace WidgetBuild;
    Engine::GameObject* go = Element(name, parent, {120, 60}, position);
    auto* background = go->AddComponent<Engine::Image>();
    auto* toggle = go->AddComponent<Engine::Toggle>();
    toggle->SetTargetGraphic(background);
    Engine::Image* knob = Picture("Knob", go->transform(), {50, 50});
    knob->SetRaycastTarget(false);
    auto* animator = go->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(ToogleButton::MakeSwitchController());
    auto* view = go->AddComponent<ToogleButton>();
    view->_toogle = toggle;
    view->_switchAnim = animator;
    *label = Label("Label", parent, {300, 50}, {position.x - 220, position.y});
    view->_switchLabel = *label;
    return view;
}

}  // namespace

Engine::Template MakeGamePausePopUpTemplate(bool withExtraSetting) {
    return Engine::Template(
        "GamePausePopUp",
        [withExtraSetting](Engine::GameObject& root) {
            using namespace WidgetBuild;
            // Built inactive so that the components wake with their references in place.
            root.SetActive(false);
            if (auto* rt = dynamic_cast<Engine::RectTransform*>(root.transform())) {
                rt->SetAnchors({0, 0}, {1, 1});
                rt->SetSizeDelta({0, 0});
            }
            auto* popup = root.AddComponent<GamePausePopUp>();

            Engine::GameObject* panel = Element("PausePanel", root.transform(), {700, 1100});
            panel->AddComponent<Engine::Image>();
            Engine::Transform* p = panel->transform();
            popup->_pausePanelView = panel;
            popup->_titleText = Label("Title", p, {600, 80}, {0, 450});

            auto slider = [&](const std::string& name, float y, Engine::Ref<Engine::Text>& label) {
                label = Label(name + "Label", p, {300, 50}, {-170, y});
                Engine::GameObject* go = Element(name + "Slider", p, {300, 40}, {170, y});
                auto* track = go->AddComponent<Engine::Image>();
                auto* s = go->AddComponent<Engine::Slider>();
                s->SetTargetGraphic(track);
                return s;
            };
            popup->_musicSlider = slider("Music", 300, popup->_musicText);
            popup->_effectSlider = slider("Effects", 200, popup->_effectsText);

            Engine::Text* label = nullptr;
            popup->_vibrationToggle = Switch("VibrationSwitch", p, {170, 100}, &label);
            popup->_vibrationText = label;
            if (withExtraSetting) {
                popup->_extraSettingToggle = Switch("ExtraSettingSwitch", p, {170, 0}, &label);
                popup->_extraSettingText = label;
            }

            popup->_howToPlayButton = TextButton("HowToPlayButton", p, {500, 90}, {0, -150}, &label);
            popup->_tutorialText = label;
            popup->_endMatchButton = TextButton("EndMatchButton", p, {500, 90}, {0, -270}, &label);
            popup->_endText = label;
            popup->_resumeMatchButton = TextButton("ResumeButton", p, {500, 90}, {0, -390}, &label);
            popup->_resumeText = label;

            Engine::GameObject* exit = Element("ExitPopup", root.transform(), {650, 600});
            exit->AddComponent<Engine::Image>();
            auto* confirmation = exit->AddComponent<GameExitPopUp>();
            Engine::Transform* e = exit->transform();
            confirmation->_exitTitleText = Label("Title", e, {550, 80}, {0, 200});
            confirmation->_exitDescriptionText = Label("Description", e, {550, 200}, {0, 50});
            confirmation->_exitEndMatchButton = TextButton("EndButton", e, {450, 90}, {0, -120}, &label);
            confirmation->_exitEndText = label;
            confirmation->_exitResumeMatchButton =
                TextButton("ResumeButton", e, {450, 90}, {0, -230}, &label);
            confirmation->_exitResumeText = label;
            popup->_exitPopup = confirmation;

            root.SetActive(true);
        },
        true);
}

}  // namespace VEDErire
