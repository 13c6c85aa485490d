#pragma once

#include <cstdint>
#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Motion/Tween.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace Pool {

class PEGameHud;
class PEGamePlay;

// The match's results: how the final score is made up (ball points, trick shots, seconds left on
// a win), the best scores, and the send button whose fill sends by itself after eight seconds.
// The final score goes to the platform once when the screen opens; the match ends once.
class FinalScoreScreen : public Engine::Behaviour {
public:
    static constexpr float VALUE_FADE = 0.3f;
    static constexpr float FILL_SECONDS = 8.0f;

    Engine::Ref<Engine::Text> _tittleText;
    Engine::Ref<Engine::Text> _sendScoreText;
    Engine::Ref<Engine::Button> _sendScoreButton;
    Engine::Ref<Engine::Image> _buttonFillImage;
    Engine::Ref<PEGameHud> _gameHudData;
    // Whose clock gives the seconds left.
    Engine::Ref<PEGamePlay> _gamePlay;
    // Hidden when the screen opens.
    Engine::Ref<Engine::GameObject> _3DTable;

    Engine::Ref<Engine::Text> _scoreText, _scoreValue;
    Engine::Ref<Engine::Text> _trickyShotsText, _trickyShotsValue;
    Engine::Ref<Engine::Text> _timeText, _timeValue;
    Engine::Ref<Engine::Text> _bestTodayText, _bestTodayValue;
    Engine::Ref<Engine::Text> _bestAllTimesText, _bestAllTimesValue;
    Engine::Ref<Engine::Text> _totalScoreText, _totalScoreValue;

    // The sound layer's part: the game-over music of a lost match, and silence once sent.
    std::function<void()> onGameOverMusic;
    std::function<void()> onStopAudio;

    void Start() override;

    // Opens the results of a match won or lost; acts once (the end of the recording every time).
    void Init(bool matchWin);
    // The send button and the end of the fill: ends the match once.
    void SendScore();

    void UpdateBestScores();
    void HideTexts();
    void ShowTextAnimation();
    void ShowLoadButtonAnimation();
    void LocalizeTexts();

    int totalScore() const { return _totalScore; }
    bool running() const { return _running; }
    bool scoreSended() const { return _scoreSended; }

private:
    void SetValue(const Engine::Ref<Engine::Text>& value, int64_t number);

    int _totalScore = 0;
    Engine::Sequence _showSendScoreButtonSequence;
    bool _running = false;
    bool _scoreSended = false;
    bool _sendAttached = false;
};

// The results screen, hidden, over a canvas (one of its own when the parent is null), fed by the
// table's HUD and clock; the match controller opens it when the match ends.
FinalScoreScreen* BuildPoolResults(Engine::Transform* parent, PEGamePlay& gamePlay);

}  // namespace Pool
