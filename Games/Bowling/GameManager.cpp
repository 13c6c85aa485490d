/*
 * Keeps one manager as the scene's shared root and drives the match through its state machine.
 * Awake claims the shared slot and builds the interface and the machine, Start draws the golden
 * rounds, and Update feeds the machine the frame's time. ShowHome and StartGame only ask for a
 * state, which the machine enters at its next update. OnDestroy gives the slot back.
 */
#include "Games/Bowling/GameManager.h"

#include <algorithm>

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics3D/Physics.h"
#include "Games/Bowling/BowlingKit.h"
#include "Games/Bowling/GameStateMachine.h"
#include "Games/Bowling/Lane.h"
#include "Games/Bowling/ReplayScreen.h"
#include "Games/Bowling/UIManager.h"

namespace Bowling {

namespace {
Engine::Ref<GameManager>& Shared() {
    static Engine::Ref<GameManager> shared;
    return shared;
}
}  // namespace

GameManager* GameManager::sharedManager() {
    return Shared().Get();
}

// Defined here because the header only declares GameStateMachine, and the unique_ptr that holds it
// needs the full type to destroy it.
GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::Awake() {
    // A second manager destroys its object and returns before it builds a state machine, so its
    // later callbacks must cope with a null machine.
    if (Shared() && Shared().Get() != this) {
        Engine::Destroy(gameObject());
        return;
    }
    Shared() = this;
    VedErireAdapter::Configure();
    if (uiManagerCanvasTemplate) {
        Engine::GameObject* ui = Engine::Instantiate(uiManagerCanvasTemplate, transform()->parent());
        if (UIManager* found = ui->GetComponentInChildren<UIManager>(true)) uiManager = found;
    }
    // The replay's overlay is the interface's.
    if (uiManager && uiManager->replayScreen)
        if (ReplayScreen* overlay = uiManager->replayScreen->GetComponent<ReplayScreen>())
            replayScreen = overlay;
    gameStateMachine = std::make_unique<GameStateMachine>(*this);
    fallenBowlsIndices.clear();
    fallenBowlsIndicesAtTurnStart.clear();
    if (!_dispatcher) _dispatcher = Engine::FindObjectOfType<VEDErire::Dispatcher>(true);
}

void GameManager::Update() {
    if (gameStateMachine) gameStateMachine->Update(Engine::Time::deltaTime());
}

void GameManager::LaunchTutorialEvents(const std::string& name) {
    if (VEDErire::Dispatcher* dispatcher = _dispatcher.Get()) dispatcher->Invoke<std::string>("TUTORIAL", name);
}

void GameManager::ApplyLaneGrip() {
    if (lane && lane20oil && lane100oil) SetLaneGrip(*lane, *lane20oil, *lane100oil, oil);
}

void GameManager::Start() {
    if (Shared().Get() != this) return;
    VedErireAdapter::OnAppLaunched();
    CreateGoldenBowlsRounds();
}

void GameManager::OnDestroy() {
    // Only the manager in the slot clears it; without this test a discarded duplicate would wipe
    // out the one in use.
    if (Shared().Get() != this) return;
    if (gameStateMachine) gameStateMachine->Shutdown();
    Shared() = nullptr;
}

void GameManager::ShowHome() {
    m_homeShown = true;
    if (homeCanvasTemplate) homeCanvas = Engine::Instantiate(homeCanvasTemplate, transform());
    if (gameStateMachine) gameStateMachine->GoToState(GameStateTag::HOME_SCREEN);
}

void GameManager::StartGame() {
    m_homeShown = false;
    m_started = true;
    if (Engine::GameObject* home = homeCanvas.Get()) Engine::Destroy(home);
    homeCanvas = nullptr;
    if (gameStateMachine) gameStateMachine->GoToState(GameStateTag::PRESENTATION);
    if (uiManager) uiManager->gameObject()->SetActive(true);
    // GameState_PreLaunch applies this value to the lane before each ball, so it has to be set
    // before that state is entered.
    oil = static_cast<float>(VedErireAdapter::GetOilValue());
    if (Engine::Application::Exists()) Engine::Application::Current().targetFrameRate = 60;
}

void GameManager::CreateGoldenBowlsRounds() {
    _goldenRounds.clear();
    const int32_t count = VedErireAdapter::GetRandomNumber(_minGoldenBowlRounds, _maxGoldenBowlRounds);
    // Repeated rounds are drawn again, so the range must hold at least count different rounds or
    // the loop would not end. With 3 asked and draws of 5, 5, 2, 7, the second 5 is dropped.
    while (static_cast<int32_t>(_goldenRounds.size()) < count) {
        const int32_t round = VedErireAdapter::GetRandomNumber(_minGoldenRounds, _maxGoldenRounds);
        if (!SetGoldBallInRound(round)) _goldenRounds.push_back(round);
    }
}

bool GameManager::SetGoldBallInRound(int32_t round) const {
    return std::find(_goldenRounds.begin(), _goldenRounds.end(), round) != _goldenRounds.end();
}

}  // namespace Bowling
