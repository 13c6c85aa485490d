/*
 * Runs one state at a time from a pool keyed by tag. GoToState only notes the wanted state; the
 * next Update exits the current one and enters the wanted one, whose first OnUpdate comes with the
 * call after. States get their machine and manager through Initialize when registered, and may ask
 * for a change from inside their own hooks.
 */
#include "Games/Bowling/GameStateMachine.h"

#include "Engine/Core/Log.h"
#include "Games/Bowling/GameStates.h"

namespace Bowling {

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

void GameState::Initialize(GameStateMachine& machine) {
    stateMachine = &machine;
    gameManager = machine.manager();
}

void GameState::Enter() {
    m_timeInCurrentState = 0;
    isCurrentState = true;
    OnEnter();
}

void GameState::Update(float dt) {
    m_timeInCurrentState += dt;
    OnUpdate(dt);
}

void GameState::Exit() {
    isCurrentState = false;
    OnExit();
}

GameStateMachine::GameStateMachine(GameManager& manager) : m_manager(&manager) {
    for (std::unique_ptr<GameState>& state : MakeGameStates()) Register(std::move(state));
}

// Leaves m_manager null, so states run this way must cope with having no manager.
GameStateMachine::GameStateMachine(std::vector<std::unique_ptr<GameState>> states) {
    for (std::unique_ptr<GameState>& state : states) Register(std::move(state));
}

GameStateMachine::~GameStateMachine() = default;

void GameStateMachine::Register(std::unique_ptr<GameState> state) {
    const GameStateTag tag = state->GetTag();
    // The first state for a tag stays; a later one is logged and destroyed when this call returns.
    if (m_StatePool.count(tag)) {
        Engine::Debug::LogError(std::string("GameStateMachine: a second state for ") + TagName(tag));
        return;
    }
    state->Initialize(*this);
    m_StatePool[tag] = std::move(state);
}

GameState* GameStateMachine::GetState(GameStateTag tag) const {
    const auto found = m_StatePool.find(tag);
    return found == m_StatePool.end() ? nullptr : found->second.get();
}

void GameStateMachine::GoToState(GameStateTag tag) {
    Engine::Debug::Log(std::string("[GameStateMachine - GoToState] ") + TagName(GetCurrentStateTag()) + " => " +
                       TagName(tag));
    GameState* state = GetState(tag);
    // An unknown tag leaves an earlier request standing; otherwise the last request before an
    // update wins.
    if (!state) {
        Engine::Debug::LogError(std::string("GameStateMachine: no state for ") + TagName(tag));
        return;
    }
    m_NextState = state;
}

void GameStateMachine::Update(float dt) {
    // m_NextState stays set after a change, so comparing tags is what keeps a state from being
    // entered again at each update. Asking for the current state thus cancels a pending change.
    const bool change = m_NextState && (m_CurrentState ? m_NextState->GetTag() != m_CurrentState->GetTag()
                                                       : m_NextState->GetTag() != GameStateTag::NONE);
    if (change) {
        if (m_CurrentState) m_CurrentState->Exit();
        // Set before Enter because OnEnter may call GoToState: PRE_LAUNCH asks for LAUNCHING
        // there, which overwrites m_NextState, and the next update must still find PRE_LAUNCH as
        // the current state.
        m_CurrentState = m_NextState;
        m_CurrentState->Enter();
        return;
    }
    if (m_CurrentState) m_CurrentState->Update(dt);
}

// Skips OnExit, which would act on other scene objects; StopListening still runs because the
// events outlive the states.
void GameStateMachine::Shutdown() {
    if (m_CurrentState) m_CurrentState->StopListening();
    m_CurrentState = nullptr;
    m_NextState = nullptr;
}

GameStateTag GameStateMachine::GetCurrentStateTag() const {
    return m_CurrentState ? m_CurrentState->GetTag() : GameStateTag::NONE;
}

GameStateTag GameStateMachine::GetNextStateTag() const {
    return m_NextState ? m_NextState->GetTag() : GameStateTag::NONE;
}

}  // namespace Bowling
