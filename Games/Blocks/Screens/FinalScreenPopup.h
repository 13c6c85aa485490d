#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Games/Blocks/Singleton.h"

namespace Engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace Engine

namespace QNU {
class UIControllerBase;

// A label counting from 0 to its target: after its delay (game time), over the duration (real time).
Engine::Routine CountUpLabel(std::function<void(const std::string&)> show, int target, float delay,
                             float duration, std::function<void()> onStart = nullptr);
// "#COMBO_BONUS" below one, else "#COMBOS_BONUS" and "\n( count x points )"; the same for streaks.
std::string BonusLine(const std::string& oneKey, const std::string& manyKey, int count, int points);
}  // namespace QNU

namespace Blocks {

// The breakdown of the final score at the end of a platform match, with its Send.
class FinalScreenPopup final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _scoreLabel, _scoreValue;
    Engine::Ref<Engine::Text> _comboLabel, _comboValue;
    Engine::Ref<Engine::Text> _streakLabel, _streakValue;
    Engine::Ref<Engine::Text> _bestTodayLabel, _bestTodayValue;
    Engine::Ref<Engine::Text> _bestEverLabel, _bestEverValue;
    Engine::Ref<Engine::Text> _totalScoreLabel, _totalScoreValue;
    Engine::Ref<Engine::Button> _sendButton;
    Engine::Ref<Engine::Text> _sendScore;
    std::function<void()> _sendScoreAction;
    float _animationDuration = 2;

    // The panel with its rows and Send, named "FinalScreen", under the parent; closed.
    static Engine::GameObject* PlaceholderTemplate(Engine::Transform* parent);

    void Localize(const std::string& title, const std::string& score, const std::string& bestToday,
                  const std::string& bestEver, const std::string& totalScore, const std::string& sendScore);
    void SetActions(std::function<void()> sendAction) { _sendScoreAction = std::move(sendAction); }
    void initComputeScore();
    void SendScore();
    // The shell's order at game over: the texts, the Send, the panel, then both count-ups.
    void Open(QNU::UIControllerBase& shell);
};

}  // namespace Blocks

namespace QNU {

// The same breakdown into the shell's older-toolkit labels.
class ScoreAnim final : public Singleton<ScoreAnim> {
public:
    float duration = 2;

    void initComputeScore();
};

}  // namespace QNU
