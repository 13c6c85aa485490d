#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Code/Core/EventsManager.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine

namespace VEDErire {
class ZUVManager;
}

namespace ZuvFake {

class NiceInputField;

// The test screen of the platform's game contract: it seeds from the match, takes a typed or drawn
// score, sends it as a running score or as the final one, drives the recording by hand and shows
// the time the platform hands back when the app comes back to the front. Without the platform it
// runs unseeded and sends nothing.
class GameManager : public Engine::Behaviour {
public:
    Engine::Ref<VEDErire::ZUVManager> zUVManager;
    Engine::Ref<Engine::Text> scoreTextField;
    Engine::Ref<Engine::Text> seedTextField;
    Engine::Ref<Engine::Text> timeText;
    Engine::Ref<NiceInputField> scoreInput;
    Engine::Ref<Engine::RectTransform> canvasRect;
    // Copied into the canvas by TestRandom.
    Engine::Template imageTemplate;
    int32_t m_score = 0;
    // The final score went out; the end button does nothing more.
    bool m_endGame = false;
    // Switched by MultiRec, to record with two cameras.
    Engine::Ref<Engine::GameObject> cam;
    // Seconds; counts down every frame and may go below zero.
    float targetTime = 60;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // One seeded draw in [0, 100) becomes the score, which goes out as a running score.
    void generateScore();
    // The typed score out as a running score.
    void SendScore();
    // The input's text into both score fields: empty or not a whole number reads as 0.
    int32_t GetScore();
    // Once per scene: the recording ends and the platform takes the final score.
    void endGame();
    void openQT();
    void Pause();
    void Resume();
    void StartRec();
    void StopRec();
    void MultiRec();
    // A copy of the template at a random spot of the canvas, from the engine's own source.
    void TestRandom();
    // The remaining time the server sent once the app came back.
    void OnGetFocus(float time, float points);

    // What GetScore reads: a whole number with an optional sign and surrounding blanks that fits
    // 32 bits, else 0.
    static int32_t ParseScore(std::string_view text);

private:
    VEDErire::ZUVManager* Platform() const;
    void ShowScore();

    std::uint64_t m_focusListener = 0;
    std::uint64_t m_inputListener = 0;
};

}  // namespace ZuvFake
