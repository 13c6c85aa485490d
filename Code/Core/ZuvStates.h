#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Code/Core/DataModelForward.h"
#include "Code/Core/FiniteStateMachine.h"
#include "Engine/Core/Routine.h"

namespace VEDErire {

class DataManager;
class RestoreFrom;
class ZUVManager;
struct PlayBaseModeData;

// An app state: what happens to running scores, to network changes and to the return from a
// game scene.
class ZuvBaseState : public IState {
public:
    explicit ZuvBaseState(ZUVManager* manager) : m_zuvManager(manager) {}

    virtual void OnNetworkConnectionTurnedOn() = 0;
    virtual void OnNetworkConnectionTurnedOff() = 0;
    virtual void OnReloginSuccessCompleted() {}
    virtual void OnReloginErrorCompleted() {}
    virtual void OnGameFinished() {}
    // Pushes a running score to the server.
    virtual void SaveGameScore(float score);
    virtual void LeaveGameScene(float score) { SaveGameScore(score); }

    ZUVManager* zuvManager() const { return m_zuvManager; }

protected:
    ZUVManager* m_zuvManager;
};

// The lobby, or a match in progress.
class ZuvStateless final : public ZuvBaseState {
public:
    static constexpr const char* ID = "ZuvStateless";
    using ZuvBaseState::ZuvBaseState;

    std::string GetID() const override { return ID; }
    void OnEnter() override {}
    void OnUpdate() override {}
    // Leaving the lobby for the end of a game or a tutorial checks the stored app credentials.
    void OnExit() override;
    void OnNetworkConnectionTurnedOn() override {}
    void OnNetworkConnectionTurnedOff() override {}
};

// A match or tournament turn has ended and the app returns to the lobby.
class ZuvGameFinishingState final : public ZuvBaseState {
public:
    static constexpr const char* ID = "ZuvGameFinishingState";

    explicit ZuvGameFinishingState(ZUVManager* manager);
    ~ZuvGameFinishingState() override;

    std::string GetID() const override { return ID; }
    void OnEnter() override {}
    void OnUpdate() override {}
    void OnExit() override {}
    void OnNetworkConnectionTurnedOn() override;
    void OnNetworkConnectionTurnedOff() override;
    void OnReloginSuccessCompleted() override;
    void OnReloginErrorCompleted() override {}
    void OnGameFinished() override;
    // Keeps the score and the play cell; nothing is sent.
    void SaveGameScore(float score) override;
    // Keeps the score and leaves the game scene through the launcher (ExitGame).
    void LeaveGameScene(float score) override;

    void SendMatchEndEvent(const MatchEndData* data);
    void SendTournamentEndEvent(const MatchEndData* data);

    float m_score = 0;
    std::shared_ptr<PlayBaseModeData> m_currentPlayData;
    std::shared_ptr<RestoreFrom> restoreFrom;
    DataManager* dataManager = nullptr;
    std::function<void()> ConnectionEstablished;

private:
    void KeepScore(float score);
    Engine::Routine ReturnToLobby();
    void OnLoadedUI();
    void FinishGameEnds();
    void OnSentGameData();
};

// A game's interactive tutorial, opened from the lobby, has ended.
class ZuvFinishingInteractiveTutorial final : public ZuvBaseState {
public:
    static constexpr const char* ID = "ZuvFinishingInteractiveTutorial";
    explicit ZuvFinishingInteractiveTutorial(ZUVManager* manager);
    ~ZuvFinishingInteractiveTutorial() override;

    std::string GetID() const override { return ID; }
    void OnEnter() override {}
    void OnUpdate() override {}
    void OnExit() override {}
    void OnNetworkConnectionTurnedOn() override {}
    void OnNetworkConnectionTurnedOff() override {}
    // Reloads the lobby scene.
    void LoadZuv();

    std::shared_ptr<RestoreFrom> restoreFrom;

private:
    void OnLoadedUIFinishingTutorial();
};

}  // namespace VEDErire
