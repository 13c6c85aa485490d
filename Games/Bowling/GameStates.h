/*
 * Declares the match's states as GameState subclasses, each naming itself through GetTag and
 * overriding just the hooks it needs. The states that keep event ids also override StopListening
 * and OnExit. Timers, flags and ids live in the state objects, and their initialisers run when an
 * object is built, not when its state is entered. MakeGameStates hands the whole set over as
 * owning pointers.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"
#include "Games/Bowling/GameStateMachine.h"

namespace Bowling {

class GameState_Home : public GameState {
public:
    GameStateTag GetTag() const override { return GameStateTag::HOME_SCREEN; }
    void OnEnter() override;
    void OnExit() override;
};

class GameState_Presentation : public GameState {
public:
    static constexpr float PRESENTATION_TIME = 13;
    GameStateTag GetTag() const override { return GameStateTag::PRESENTATION; }
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnExit() override;
};

class GameState_PreLaunch : public GameState {
public:
    GameStateTag GetTag() const override { return GameStateTag::PRE_LAUNCH; }
    void OnEnter() override;
    int launch = 0;
};

class GameState_LaunchingBowlingBall : public GameState {
public:
    GameStateTag GetTag() const override { return GameStateTag::LAUNCHING; }
    void OnEnter() override;
    void OnExit() override;
    void StopListening() override;

private:
    // Kept as a member because the listener is added and removed in different calls; 0 is the
    // value before an id has been stored.
    Engine::Event<>::Id m_released = 0;
};

class GameState_BallRolling : public GameState {
public:
    static constexpr float MIN_FORWARD_SPEED = 2.5f;
    static constexpr float MIN_FORWARD_SPEED_IN_PIT = 5;
    static constexpr float PIN_REST_SPEED = 0.1f;
    GameStateTag GetTag() const override { return GameStateTag::BALL_ROLLING; }
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnExit() override;
    void StopListening() override;
    // Every pin still, and the ball at the end.
    bool Finished() const;

    // A state entered for a second ball still holds the values the first one left, unless they are
    // set again on entry.
    float m_timeOut = 6;
    float m_timer = 0;
    bool m_reachedEnd = false;

private:
    // A coroutine member keeps using this object across its waits, so the state must outlive the
    // routine.
    Engine::Routine RollFinishedCheck();
    Engine::Event<>::Id m_reached = 0, m_approaching = 0;
};

class GameState_PostLaunch : public GameState {
public:
    GameStateTag GetTag() const override { return GameStateTag::POST_LAUNCH; }
    void OnEnter() override;
};

class GameState_LaunchReplay : public GameState {
public:
    // Both marks lie on the lane's z axis, along which an unturned launcher throws toward larger
    // values, so a ball passes -2.5 before it gets to 4.
    static constexpr float REACHED_END_Z = 4;
    static constexpr float APPROACHING_Z = -2.5f;
    static constexpr float STRIKE_REPLAY_START = 0.5f;
    GameStateTag GetTag() const override { return GameStateTag::LAUNCH_REPLAY; }
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnExit() override;
    void StopListening() override;

    float m_timeOut = 0;
    float m_timer = 0;
    bool m_reachedEnd = false, m_approaching = false, m_finished = false;

private:
    Engine::Event<>::Id m_reached = 0, m_approachingId = 0;
    Engine::Vector3 m_followPosition;
    Engine::Quaternion m_followRotation;
};

class GameState_GameFinished : public GameState {
public:
    GameStateTag GetTag() const override { return GameStateTag::GAME_FINISHED; }
    void OnEnter() override;
};

// The eight states of a match, in tag order.
std::vector<std::unique_ptr<GameState>> MakeGameStates();

// Where the follow cameras stand for a ball at z: 0 at the foul line, 0.99 at the pins' end.
float FollowTime(float ballZ);

}  // namespace Bowling
