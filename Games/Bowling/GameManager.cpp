#include "Games/Bowling/GameManager.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Games/Bowling/BowlingKit.h"
#include "Games/Bowling/GameStateMachine.h"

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

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::Awake() {
    if (Shared() && Shared().Get() != this) {
        Engine::Destroy(gameObject());
        return;
    }
    Shared() = this;
    VedErireAdapter::Configure();
}

void GameManager::Start() {
    if (Shared().Get() != this) return;
    VedErireAdapter::OnAppLaunched();
    CreateGoldenBowlsRounds();
}

void GameManager::OnDestroy() {
    if (Shared().Get() == this) Shared() = nullptr;
}

void GameManager::ShowHome() {
    m_homeShown = true;
}

void GameManager::StartGame() {
    m_homeShown = false;
    m_started = true;
    oil = static_cast<float>(VedErireAdapter::GetOilValue());
}

void GameManager::CreateGoldenBowlsRounds() {
    _goldenRounds.clear();
    const int32_t count = VedErireAdapter::GetRandomNumber(_minGoldenBowlRounds, _maxGoldenBowlRounds);
    while (static_cast<int32_t>(_goldenRounds.size()) < count) {
        const int32_t round = VedErireAdapter::GetRandomNumber(_minGoldenRounds, _maxGoldenRounds);
        if (!SetGoldBallInRound(round)) _goldenRounds.push_back(round);
    }
}

bool GameManager::SetGoldBallInRound(int32_t round) const {
    return std::find(_goldenRounds.begin(), _goldenRounds.end(), round) != _goldenRounds.end();
}

}  // namespace Bowling
