/*
 * Declares the pause screen as two cooperating components: the main pop-up and the confirmation it
 * reaches through _exitPopup. A game builds the object tree from the template, then passes its
 * callbacks through SetActions and its strings through Localize, while the Configure methods take
 * the starting slider ranges, values and switch states. Both components keep their actions as
 * std::function members, so the UI code needs no knowledge of the game that uses it.
 */
#pragma once

#include <functional>
#include <string>

#include "Code/UI/ToogleButton.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

// The texts of the pause screen, localized by the game.
struct GamePausePopUpTexts {
    std::string TitleText;
    std::string MusicText;
    std::string EffectsText;
    std::string VibrationText;
    std::string ExtraSettingText;
    std::string TutorialText;
    std::string EndText;
    std::string ResumeText;
    std::string EndTitle;
    std::string EndDescription;

    GamePausePopUpTexts() = default;
    // Ten strings of one type are accepted in any order by the compiler, so the argument order
    // must be kept by hand. The extra-setting text is the fifth member but the last parameter,
    // because only a trailing parameter can have a default: a call with nine arguments leaves
    // ExtraSettingText empty.
    GamePausePopUpTexts(std::string title, std::string music, std::string effects, std::string vibration,
                        std::string tutorial, std::string end, std::string resume, std::string endTitle,
                        std::string endDescription, std::string extraSetting = {})
        : TitleText(std::move(title)),
          MusicText(std::move(music)),
          EffectsText(std::move(effects)),
          VibrationText(std::move(vibration)),
          ExtraSettingText(std::move(extraSetting)),
          TutorialText(std::move(tutorial)),
          EndText(std::move(end)),
          ResumeText(std::move(resume)),
          EndTitle(std::move(endTitle)),
          EndDescription(std::move(endDescription)) {}
};

// The end-match confirmation of the pause screen.
class GameExitPopUp : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> _exitTitleText;
    Engine::Ref<Engine::Text> _exitDescriptionText;
    Engine::Ref<Engine::Text> _exitEndText;
    Engine::Ref<Engine::Text> _exitResumeText;
    Engine::Ref<Engine::Button> _exitEndMatchButton;
    Engine::Ref<Engine::Button> _exitResumeMatchButton;

    void Awake() override;
    // The end action comes first and the resume action second. Both have the same type, so swapped
    // arguments still compile and would make each button do the other's work.
    void SetActions(std::function<void()> endMatch, std::function<void()> resumeMatch);
    void Localize(const std::string& endTitle, const std::string& endDescription, const std::string& endText,
                  const std::string& resumeText);

private:
    void EndPressed();
    void ResumePressed();

    // Empty until SetActions supplies them. Calling an empty std::function throws
    // std::bad_function_call, so test them before the call.
    std::function<void()> _resumeMatch;
    std::function<void()> _endMatch;
};

// The pause pop-up every game shares: sound and vibration settings, how to play, end the match
// (after a confirmation) or resume. The game injects the actions and the texts.
class GamePausePopUp : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _musicText;
    Engine::Ref<Engine::Text> _effectsText;
    Engine::Ref<Engine::Text> _vibrationText;
    Engine::Ref<Engine::Text> _extraSettingText;
    Engine::Ref<Engine::Text> _tutorialText;
    Engine::Ref<Engine::Text> _endText;
    Engine::Ref<Engine::Text> _resumeText;
    Engine::Ref<Engine::Slider> _musicSlider;
    Engine::Ref<Engine::Slider> _effectSlider;
    Engine::Ref<ToogleButton> _vibrationToggle;
    // The switch exists only when the template was asked for it, so this reference and
    // _extraSettingText can be empty; test them before use.
    Engine::Ref<ToogleButton> _extraSettingToggle;
    Engine::Ref<Engine::Button> _howToPlayButton;
    Engine::Ref<Engine::Button> _endMatchButton;
    Engine::Ref<Engine::Button> _resumeMatchButton;
    Engine::Ref<Engine::GameObject> _pausePanelView;
    Engine::Ref<GameExitPopUp> _exitPopup;
    // Hides the panel while the confirmation shows.
    bool _hidePausePopup = false;

    void Awake() override;
    void OnEnable() override;

    // The argument order is end, resume, music, effects, vibration, extra setting, tutorial.
    // Neighbouring callbacks share a signature, so the compiler cannot catch a swapped pair.
    void SetActions(std::function<void()> endMatch, std::function<void()> resumeMatch,
                    std::function<void(float)> musicSlider, std::function<void(float)> effectsSlider,
                    std::function<void(bool)> vibrationAction, std::function<void(bool)> extraSettingAction,
                    std::function<void()> goTutorial);
    // Replaces the tutorial action alone, leaving the other callbacks as they are. Passing an
    // empty function clears it.
    void SetTutorial(std::function<void()> clickedTutorial) { _goTutorial = std::move(clickedTutorial); }
    void Localize(const GamePausePopUpTexts& texts);
    void ConfigureSlidersMinMaxValues(float min, float max);
    void ConfigureSlidersValues(float music, float effects);
    void ConfigureVibrationState(bool state, std::function<void(bool)> action);
    void ConfigureExtraSettingState(bool state, std::function<void(bool)> action);

    void Show();
    void Hide();
    void ShowExitPanel();
    void HideExitPanel();
    void HideExitPopup();

    void GoTutorial();
    void EndMatch();
    void Resume();

    // Reads the stored flag rather than the switch itself, so it works without a switch in the
    // scene.
    bool IsVibrationOn() const { return _isVibrationOn; }
    bool IsExtraSettingOn() const { return _isExtraSettingOn; }

private:
    void VibrationChanged(bool on);
    void ExtraSettingChanged(bool on);

    // Held by value until replaced or until this component goes. Whatever a lambda captures by
    // pointer or reference must live at least that long.
    std::function<void()> _resumeMatch;
    std::function<void()> _endMatch;
    std::function<void()> _goTutorial;
    std::function<void(float)> _musicSliderAction;
    std::function<void(float)> _effectSliderAction;
    std::function<void(bool)> _vibrationAction;
    std::function<void(bool)> _extraSettingAction;
    // Both flags start as off, so the getters report false until a state has been set.
    bool _isVibrationOn = false;
    bool _isExtraSettingOn = false;
};

// The pause pop-up as a game places it: "PausePanel" with its labels, sliders, switches and buttons,
// and "ExitPopup", the confirmation. The extra-setting switch is left out unless asked for.
Engine::Template MakeGamePausePopUpTemplate(bool withExtraSetting = false);

}  // namespace VEDErire
