#pragma once

#include <map>
#include <memory>
#include <string>

namespace Bowling {

class GameState;

enum class GameStateTag {
    NONE = 0,
    HOME_SCREEN = 1,
    PRESENTATION = 2,
    PRE_LAUNCH = 3,
    LAUNCHING = 4,
    BALL_ROLLING = 5,
    POST_LAUNCH = 6,
    LAUNCH_REPLAY = 7,
    PAUSE_MENU = 8,
    GAME_FINISHED = 9
};

const char* TagName(GameStateTag tag);

// The cycle of states a ball runs through; a requested state takes over at the next update.
class GameStateMachine {
public:
    GameStateMachine();
    ~GameStateMachine();

    void GoToState(GameStateTag tag);
    void Update(float dt);
    GameStateTag GetCurrentStateTag() const;
    GameStateTag GetNextStateTag() const;

private:
    std::map<GameStateTag, std::unique_ptr<GameState>> m_StatePool;
    GameState* m_CurrentState = nullptr;
    GameState* m_NextState = nullptr;
};

}  // namespace Bowling
