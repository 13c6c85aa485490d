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

// Sized to fit whole in a 1920 x 1080 landscape screen as in a 1080 x 1920 portrait one, with
// texts of at least 36 px. The panels are opaque: nothing of the game shows through their texts.
const Engine::Color PANEL_COLOR{0.08f, 0.2f, 0.14f, 1};
const Engine::Color BUTTON_COLOR{0.95f, 0.76f, 0.22f, 1};
const Engine::Color TRACK_COLOR{0.75f, 0.82f, 0.78f, 1};
const Engine::Color KNOB_COLOR{1, 1, 1, 1};
const Engine::Color INK{0.05f, 0.05f, 0.05f, 1};
constexpr int TITLE_FONT = 56;
constexpr int TEXT_FONT = 40;

Engine::Text* SettingLabel(const std::string& name, Engine::Transform* parent, Engine::Vector2 position) {
    using namespace WidgetBuild;
    Engine::Text* label =
        Caption(name, parent, {360, 60}, position, TEXT_FONT, "", Engine::Color::White(), 30);
    label->SetAlignment(Engine::TextAnchor::MiddleLeft);
    return label;
}

Engine::Button* PopupButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                            Engine::Vector2 position, Engine::Text** label) {
    using namespace WidgetBuild;
    Engine::Button* button = TextButton(name, parent, size, position, label);
    if (auto* image = button->GetComponent<Engine::Image>()) image->SetColor(BUTTON_COLOR);
    Engine::Text* text = *label;
    text->SetFontSize(TEXT_FONT);
    text->SetColor(INK);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(30);
    text->SetResizeTextMaxSize(TEXT_FONT);
    return button;
}

ToogleButton* Switch(const std::string& name, Engine::Transform* parent, Engine::Vector2 position,
                     Engine::Text** label) {
    using namespace WidgetBuild;
    Engine::GameObject* go = Element(name, parent, {120, 60}, position);
    auto* background = go->AddComponent<Engine::Image>();
    background->SetColor(TRACK_COLOR);
    auto* toggle = go->AddComponent<Engine::Toggle>();
    toggle->SetTargetGraphic(background);
    Engine::Image* knob = Picture("Knob", go->transform(), {50, 50});
    knob->SetColor(BUTTON_COLOR);
    knob->SetRaycastTarget(false);
    auto* animator = go->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(ToogleButton::MakeSwitchController());
    auto* view = go->AddComponent<ToogleButton>();
    view->_toogle = toggle;
    view->_switchAnim = animator;
    *label = SettingLabel("Label", parent, {-210, position.y});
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
            // The game under the popup is dimmed: it is paused.
            auto* veil = root.AddComponent<Engine::Image>();
            veil->SetColor({0, 0, 0, 0.55f});
            veil->SetRaycastTarget(false);
            auto* popup = root.AddComponent<GamePausePopUp>();

            Engine::GameObject* panel = Element("PausePanel", root.transform(), {900, 980});
            panel->AddComponent<Engine::Image>()->SetColor(PANEL_COLOR);
            Engine::Transform* p = panel->transform();
            popup->_pausePanelView = panel;
            popup->_titleText =
                Caption("Title", p, {800, 80}, {0, 420}, TITLE_FONT, "", Engine::Color::White(), 36);

            auto slider = [&](const std::string& name, float y, Engine::Ref<Engine::Text>& label) {
                label = SettingLabel(name + "Label", p, {-210, y});
                Engine::GameObject* go = Element(name + "Slider", p, {380, 40}, {190, y});
                auto* track = go->AddComponent<Engine::Image>();
                track->SetColor(TRACK_COLOR);
                auto* s = go->AddComponent<Engine::Slider>();
                s->SetTargetGraphic(track);
                // The filled part shows the value.
                Engine::Image* fill = Picture("Fill", go->transform(), {0, 0});
                fill->SetColor(BUTTON_COLOR);
                fill->SetRaycastTarget(false);
                Stretch(fill->gameObject());
                s->SetFillRect(RectOf(fill->gameObject()));
                return s;
            };
            popup->_musicSlider = slider("Music", 300, popup->_musicText);
            popup->_effectSlider = slider("Effects", 210, popup->_effectsText);

            Engine::Text* label = nullptr;
            popup->_vibrationToggle = Switch("VibrationSwitch", p, {130, 120}, &label);
            popup->_vibrationText = label;
            if (withExtraSetting) {
                popup->_extraSettingToggle = Switch("ExtraSettingSwitch", p, {130, 30}, &label);
                popup->_extraSettingText = label;
            }

            popup->_howToPlayButton = PopupButton("HowToPlayButton", p, {600, 100}, {0, -110}, &label);
            popup->_tutorialText = label;
            popup->_endMatchButton = PopupButton("EndMatchButton", p, {600, 100}, {0, -240}, &label);
            popup->_endText = label;
            popup->_resumeMatchButton = PopupButton("ResumeButton", p, {600, 100}, {0, -370}, &label);
            popup->_resumeText = label;

            Engine::GameObject* exit = Element("ExitPopup", root.transform(), {800, 640});
            exit->AddComponent<Engine::Image>()->SetColor(PANEL_COLOR);
            auto* confirmation = exit->AddComponent<GameExitPopUp>();
            Engine::Transform* e = exit->transform();
            confirmation->_exitTitleText =
                Caption("Title", e, {700, 80}, {0, 240}, TITLE_FONT, "", Engine::Color::White(), 36);
            Engine::Text* description = Label("Description", e, {700, 220}, {0, 80});
            description->SetFontSize(36);
            description->SetColor(Engine::Color::White());
            confirmation->_exitDescriptionText = description;
            confirmation->_exitEndMatchButton = PopupButton("EndButton", e, {560, 100}, {0, -110}, &label);
            confirmation->_exitEndText = label;
            confirmation->_exitResumeMatchButton =
                PopupButton("ResumeButton", e, {560, 100}, {0, -240}, &label);
            confirmation->_exitResumeText = label;
            popup->_exitPopup = confirmation;

            root.SetActive(true);
        },
        true);
}

}  // namespace VEDErire
