#pragma once

#include <functional>
#include <string>

#include "Code/UI/GamePausePopUp.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Games/Bingo/Main.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Bingo {

class TimerData;

// The game's pause popup over the platform's shared one: the volumes with their values, the
// vibration switch, how to play, resume, and the end of the match behind a confirmation that
// fades in and out.
class PauseViewBingo : public GamePopup {
public:
    static constexpr const char* VIBRATION_KEY = "BINGO_VIBRATION";
    static constexpr float CONFIRM_FADE = 1;

    Engine::Ref<VEDErire::GamePausePopUp> _popup;
    Engine::Ref<Engine::Text> _musicValue;
    Engine::Ref<Engine::Text> _effectsValue;
    Engine::Ref<Engine::CanvasGroup> _confirmPanel;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetActions(std::function<void()> resume, std::function<void()> goTutorial, std::function<void()> gameOver,
                    std::function<void(float)> setMusicVolume, std::function<void(float)> setSoundVolume);
    void SetTitles(const std::string& title, const std::string& resume, const std::string& home,
                   const std::string& music, const std::string& vibration, const std::string& effects,
                   const std::string& howToPlay);
    void SetConfirmTexts(const std::string& title, const std::string& description, const std::string& exit,
                         const std::string& goBack);
    void SetSoundSliders(float music, float effects);
    void SetVibrationToggle();
    void ChangeMusicVolume(float value);
    void ChangeSoundVolume(float value);
    void ModifyVibrationToogle(bool on);
    void ConfirmGoHome();
    void FinishGame();
    void GoBack();

    bool ConfirmationShown() const;
    // A volume as the popup shows it: the whole part of value × 100.
    static std::string Percent(float value);

    static Engine::Template PlaceholderTemplate();

private:
    void Wire();
    void FadeConfirmation(float to, std::function<void()> done);

    std::function<void()> _resume;
    std::function<void()> _goTutorial;
    std::function<void()> _gameOver;
    std::function<void(float)> _setMusicVolume;
    std::function<void(float)> _setSoundVolume;
    VEDErire::GamePausePopUpTexts _texts;
};

// Stops the match while the popup is open and carries out its choices.
class PausePresenterBingo : public Presenter {
public:
    using Presenter::Initialize;

    void Start() override;
    void OnApplicationFocus(bool focused) override { OnFocusChanged(focused); }
    void ChangedState(State state) override;

    void Initialize();
    void ClickedResume();
    void ClickedTutorial();
    void ClickedHome();
    void ChangeMusicVolume(float value);
    void ChangeSoundVolume(float value);
    void OnFocusChanged(bool focus);

    PauseViewBingo* View() const { return _view; }

    static Engine::Template PlaceholderTemplate();

private:
    void ResumeRecording() const;
    PauseViewBingo* _view = nullptr;
    TimerData* _timerData = nullptr;
};

}  // namespace Bingo
