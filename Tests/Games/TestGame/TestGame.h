#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Scene.h"

namespace Tests {

// The smallest mini-game on the game contract: it deals a few draws of the shared random source,
// adds points and ends. In a platform match (a manager and isZuvGame) it seeds from the match
// seed and reports to the platform; standalone it plays a free game and never touches it.
class TestGame : public Engine::Behaviour {
public:
    static constexpr const char* SCENE = "TestGame";
    static constexpr int DRAWS = 5;

    // A scene with one object carrying the game.
    static void BuildScene(Engine::Scene& scene);
    // The game of the loaded scene, or null.
    static TestGame* Find();

    void Start() override;

    // A move worth points: the running score goes to the platform.
    void Score(float points);
    // The result screen opens: the recording ends and the final score goes out.
    void ShowResult();
    // The player confirms the result: back to the lobby.
    void Confirm();

    bool platformMatch() const { return m_platformMatch; }
    int32_t seed() const { return m_seed; }
    const std::vector<int32_t>& dealt() const { return m_dealt; }
    float score() const { return m_score; }

private:
    bool m_platformMatch = false;
    bool m_moved = false;
    int32_t m_seed = 0;
    std::vector<int32_t> m_dealt;
    float m_score = 0;
};

}  // namespace Tests
