/*
 * Splits the results popup and the pause popup of the match into presenters, which override
 * ChangedState, and views, which hold the widgets. ShowGameOverPanel hands the results view the
 * panel scores, the final score and the localization. The way back from the send button is a
 * callback stored in the view, so the view needs no reference to its presenter. The pause side
 * uses a frame shared with other games through a template and keeps its own pointer to it.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Games/Kits/Presenter/PausePopupView.h"
#include "Games/Vokat/Main.h"
#include "Games/Vokat/Models/GameData.h"

namespace Engine {
// Forward declarations are enough here because the members hold these types only through Ref.
class Button;
class ScrollRect;
class Text;
class Transform;
}  // namespace Engine
namespace VEDErire {
class GamePausePopUp;
}

namespace VOKAT {

// One row of the results: the panel's answer, its score and the words it used.
class ResultsVokatPanel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> _panelText, _scoreTitle, _scoreValue, _usedWords, _usedWordsValue;
    void SetUp(int roundIndex, const PanelScore& panelScore, const LocalizationData* localization);
};

// The results popup: one row per panel, the total and the send button.
class GameOverView : public GamePopup {
public:
    Engine::Ref<Engine::Text> _title;
    Engine::Template _rowTemplate;
    Engine::Ref<Engine::Text> _finalScore, _finalScoreValue, _sendScore;
    Engine::Ref<Engine::Button> _sendScoreButton;
    Engine::Ref<Engine::ScrollRect> _scrollPanel;
    Engine::Ref<Engine::Transform> _content;
    // Empty until SetSendScoreAction runs; calling an empty std::function throws.
    std::function<void()> _sendScoreAction;

    void Start() override;
    void ShowGameOverPanel(const std::vector<PanelScore>& scores, int finalScore,
                           const LocalizationData* localization);
    void SetSendScoreAction(std::function<void()> action) { _sendScoreAction = std::move(action); }
    // The vector is returned by value, and its plain pointers do not keep the rows alive.
    std::vector<ResultsVokatPanel*> Rows() const;

    static Engine::Template PlaceholderTemplate();

private:
    void PressedSend();
    Engine::Routine ScrollToTop();
};

class GameOverPresenter : public Presenter {
public:
    void ChangedState(State state) override;
    void ShowGameOver();
    void SendScore();
    GameOverView* View() const;
    static Engine::Template PlaceholderTemplate();
};

// The frame that holds the platform's shared pause popup.
using PauseView = Kits::Presenter::PausePopupView<Kit>;

class PausePresenter : public Presenter {
public:
    static constexpr float MAX_MUSIC_VOLUME = 0.5f;
    static constexpr float MAX_SOUNDS_VOLUME = 0.5f;

    Engine::Ref<VEDErire::GamePausePopUp> _pausePopup;

    void Awake() override;
    void ChangedState(State state) override;
    void ConfigurePausePopUp();
    void Pause();
    void Resume();
    void ClickedResume();
    void ClickedHome();
    void ClickedTutorial();
    void OnVibrationChangedState(bool state);
    static bool GetStoredVibrationConfig();
    float GetStoredMusicVolume() const;
    float GetStoredSFXVolume() const;
    PauseView* View() const { return _view; }

    static Engine::Template PlaceholderTemplate();

private:
    // Null until it is set, and View() returns it as it stands, so a caller must allow for null.
    PauseView* _view = nullptr;
};

}  // namespace VOKAT
