#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Motion/AnimationCurve.h"
#include "Games/Blocks/GamePlaySettings.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine

namespace QNU {

enum class GameOverReason;

enum class CommonDialogueMessageType { Info = 0, Confirmation = 1 };

// A dialog of the message screen, built with chained setters and then shown.
struct CommonDialogueInfo {
    CommonDialogueMessageType messageType = CommonDialogueMessageType::Info;
    std::string title;
    std::string message;
    std::string txtConfirmButtonText;
    std::string txtPositiveButtonText;
    std::string txtNegativeButtonText;
    std::function<void()> onPositiveButtonPressedAction;
    std::function<void()> onNegativeButtonPressedAction;
    std::function<void()> onConfirmButtonPressedAction;

    // The three captions from the game's own tag table.
    CommonDialogueInfo();

    CommonDialogueInfo& SetTitle(std::string text);
    CommonDialogueInfo& SetMessage(std::string text);
    CommonDialogueInfo& SetMessageType(CommonDialogueMessageType type);
    CommonDialogueInfo& SetPositiveButtomText(std::string text);
    CommonDialogueInfo& SetNegativeButtonText(std::string text);
    CommonDialogueInfo& SetOnConfirmButtonClickListener(std::function<void()> action);
    CommonDialogueInfo& SetOnPositiveButtonClickListener(std::function<void()> action);
    CommonDialogueInfo& SetOnNegativeButtonClickListener(std::function<void()> action);
    // Opens the message screen with this dialog.
    void Show() const;
};

// The message screen: a title, a text and either one confirm button or a yes and a no.
class CommonMessageScreen final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> txtTitle;
    Engine::Ref<Engine::Text> txtDescription;
    Engine::Ref<Engine::Button> btnConfirm;
    Engine::Ref<Engine::Button> btnPositive;
    Engine::Ref<Engine::Button> btnNegative;
    Engine::Ref<Engine::Button> btnClose;

    static Engine::GameObject* PlaceholderTemplate();

    void Show(const CommonDialogueInfo& info);
    void OnConfirmButtonPressed();
    void OnPositiveButtonPressed();
    void OnNegativeButtonPressed();
    void OnCloseButtonPressed();

private:
    void Run(const std::function<void()>& action);
    std::function<void()> _confirm;
    std::function<void()> _positive;
    std::function<void()> _negative;
};

// The tip bubble.
class TipView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::RectTransform> tipContent;
    Engine::Ref<Engine::Text> txtTip;

    static Engine::GameObject* PlaceholderTemplate();

    void ShowTipAtPosition(Engine::Vector2 tipPosition, Engine::Vector2 anchor, const std::string& text,
                           float duration = 0);
    void HideTip();

private:
    Engine::Routine HideLater(float duration);
    Engine::RoutineHandle _hide;
};

// The message that pops up over the board when the match ends.
class InGameMessage final : public Engine::Behaviour {
public:
    static constexpr float SCALE_SECONDS = 0.2f;
    static constexpr float HOLD_SECONDS = 1.0f;

    Engine::AnimationCurve animationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::Ref<Engine::GameObject> messageView;
    Engine::Ref<Engine::Text> txtMessageText;

    static Engine::GameObject* PlaceholderTemplate();

    void ShowMessage(GameOverReason reason);
    // The tag of the message for a reason.
    static const char* GetRescueReason(GameOverReason reason);

private:
    Engine::Routine Animate();
    void SetScale(float scale);
};

// The home screen: Play opens the mode selection; the mode buttons start a mode.
class HomeScreen final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> btnPlay;
    Engine::Ref<Engine::Button> btnClassicMode;
    Engine::Ref<Engine::Button> btnTimeMode;
    Engine::Ref<Engine::Button> btnBlastMode;
    Engine::Ref<Engine::Button> btnAdvanceMode;

    static Engine::GameObject* PlaceholderTemplate();

    void OnPlayButtonPressed();
    void OnClassicModeButtonPressed();
    void OnTimeModeButtonPressed();
    void OnBlastModeButtonPressed();
    void OnAdvanceModeButtonPressed();

private:
    void Load(GameMode mode);
};

// The mode selection.
class SelectMode final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> btnClose;
    Engine::Ref<Engine::Button> btnClassicMode;
    Engine::Ref<Engine::Button> btnTimeMode;
    Engine::Ref<Engine::Button> btnBlastMode;
    Engine::Ref<Engine::Button> btnAdvanceMode;

    static Engine::GameObject* PlaceholderTemplate();

    void OnCloseButtonPressed();
    void OnModeButtonPressed(GameMode mode);
};

// The pause screen: the game rests while it is shown.
class PauseGame final : public Engine::Behaviour {
public:
    static Engine::GameObject* PlaceholderTemplate();

    void OnEnable() override;
    void OnDisable() override;
    void OnResumeButtonPressed();
    void OnRestartButtonPressed();
    void OnHomeButtonPressed();
    void OnCloseButtonPressed();
};

// The game-over screen of free play: the cause, the score, the best and the gems won.
class GameOver final : public Engine::Behaviour {
public:
    static constexpr const char* GAME_OVER_ID_KEY = "gameOverId";

    Engine::Ref<Engine::Text> txtGameOveTitle;
    Engine::Ref<Engine::Text> txtScore;
    Engine::Ref<Engine::Text> txtBestScore;
    Engine::Ref<Engine::Text> txtReward;
    Engine::Ref<Engine::GameObject> rewardPanel;
    Engine::Ref<Engine::GameObject> gemImage;
    Engine::Ref<Engine::GameObject> rewardAnimation;
    Engine::Ref<Engine::GameObject> highScoreParticle;
    int rewardAmount = 0;
    int totalLinesCompleted = 0;
    int gameOverId = 0;
    // The game-over counts after which the review is checked (the profile's list).
    std::vector<int> reviewSessions;
    // The best scores by mode, where the game's profile keeps them.
    static inline std::function<int(GameMode)> getBestScore;
    static inline std::function<void(int, GameMode)> setBestScore;

    static Engine::GameObject* PlaceholderTemplate();

    void OnEnable() override;
    void OnDisable() override;
    void SetGameData(GameOverReason reason, int score, int totalLinesCompleted, GameMode gameMode);
    void OnContinueButtonPressed();
    void OnHomeButtonPressed();
    void OnReplayButtonPressed();

private:
    Engine::Routine ShowRewardLater();
    Engine::Routine Replay();
    Engine::Routine ReviewCheckLater();
    GameMode _mode = GameMode::Classic;
};

}  // namespace QNU
