#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Bowling {

class GameManager;
class GameStateMachine;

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

// One step of a ball's cycle. The machine calls the virtual operations; Enter, Update and Exit
// do the same bookkeeping for a caller outside it.
class GameState {
public:
    virtual ~GameState() = default;
    virtual GameStateTag GetTag() const = 0;
    virtual void Initialize(GameStateMachine& machine);
    virtual void OnEnter() {}
    virtual void OnUpdate(float /*dt*/) {}
    virtual void OnFixedUpdate() {}
    virtual void OnExit() {}
    // The scene goes mid-state: drop what the state listens to, touching nothing else.
    virtual void StopListening() {}

    void Enter();
    void Update(float dt);
    void Exit();

    bool isCurrentState = false;
    float m_timeInCurrentState = 0;
    float TimeInCurrentState() const { return m_timeInCurrentState; }

protected:
    GameManager* gameManager = nullptr;
    GameStateMachine* stateMachine = nullptr;
};

// The cycle of states a ball runs through; a requested state takes over at the next update.
class GameStateMachine {
public:
    // The eight states of the game manager's match.
    explicit GameStateMachine(GameManager& manager);
    // These states alone, with no manager.
    explicit GameStateMachine(std::vector<std::unique_ptr<GameState>> states);
    ~GameStateMachine();

    void GoToState(GameStateTag tag);
    void Update(float dt);
    GameStateTag GetCurrentStateTag() const;
    GameStateTag GetNextStateTag() const;
    GameManager* manager() const { return m_manager; }
    GameState* GetState(GameStateTag tag) const;
    // The scene goes: the current state stops listening; nothing else runs.
    void Shutdown();

private:
    void Register(std::unique_ptr<GameState> state);

    GameManager* m_manager = nullptr;
    std::map<GameStateTag, std::unique_ptr<GameState>> m_StatePool;
    GameState* m_CurrentState = nullptr;
    GameState* m_NextState = nullptr;
};

}  // namespace Bowling
