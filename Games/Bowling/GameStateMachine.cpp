#include "Games/Bowling/GameStateMachine.h"

namespace Bowling {

// The states are filled in with the lane; until then the machine stays in no state.
class GameState {
public:
    virtual ~GameState() = default;
};

const char* TagName(GameStateTag tag) {
    switch (tag) {
        case GameStateTag::NONE: return "NONE";
        case GameStateTag::HOME_SCREEN: return "HOME_SCREEN";
        case GameStateTag::PRESENTATION: return "PRESENTATION";
        case GameStateTag::PRE_LAUNCH: return "PRE_LAUNCH";
        case GameStateTag::LAUNCHING: return "LAUNCHING";
        case GameStateTag::BALL_ROLLING: return "BALL_ROLLING";
        case GameStateTag::POST_LAUNCH: return "POST_LAUNCH";
        case GameStateTag::LAUNCH_REPLAY: return "LAUNCH_REPLAY";
        case GameStateTag::PAUSE_MENU: return "PAUSE_MENU";
        case GameStateTag::GAME_FINISHED: return "GAME_FINISHED";
    }
    return "NONE";
}

GameStateMachine::GameStateMachine() = default;
GameStateMachine::~GameStateMachine() = default;
void GameStateMachine::GoToState(GameStateTag) {}
void GameStateMachine::Update(float) {}
GameStateTag GameStateMachine::GetCurrentStateTag() const { return GameStateTag::NONE; }
GameStateTag GameStateMachine::GetNextStateTag() const { return GameStateTag::NONE; }

}  // namespace Bowling
