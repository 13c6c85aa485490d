#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Games/Vokat/IModel.h"

namespace VOKAT {

class GameData;

enum class BoosterId {
    None = 0,
    GoldBall = 1,
};

// How the button of a booster looks when it can be used and once it has been.
struct BoosterDataValues {
    BoosterId Type = BoosterId::None;
    Engine::Color EnableBoosterSprite{1.0f, 0.78f, 0.1f, 1};
    Engine::Color DisableBoosterSprite{0.55f, 0.55f, 0.55f, 1};
};

struct BoosterDataConfig {
    int TotalGameplayBoosters = 25;
    std::vector<BoosterDataValues> Boosters{{BoosterId::GoldBall}};

    const BoosterDataValues* GetBoosterValues(BoosterId type) const;
};

// The letter reveal: its hand-out sequence and the reveal itself.
class BoosterData : public Engine::Behaviour, public IModel {
public:
    explicit BoosterData(BoosterDataConfig data = {}) : _data(std::move(data)) {}

    ModelsId GetId() const override { return ModelsId::BoosterData; }
    void SetData(VEDErire::Dispatcher* dispatcher, DataModels* dataModels) override;

    void GenerateAllGameplayBoosters();
    BoosterId GetNewBooster();
    const BoosterDataValues* GenerateRandomBooster();
    void RemoveBoosterGenerated(int boosterIndex);
    // One seeded draw to test that a place is left; the message when none is.
    bool IsBoosterGoldBallUsable();
    void ExecuteBooster(BoosterId boosterId);
    void ResetBoosterType();

    bool IsBoosterActive() const { return _isBoosterActive; }
    bool IsBoosterNotActive() const { return !_isBoosterActive; }
    BoosterId CurrentBoosterUsed() const { return _currentBoosterUsed; }
    const std::vector<BoosterId>& TotalBoostersGenerated() const { return _totalBoostersGenerated; }

private:
    void ApplyGoldBallBooster();

    BoosterDataConfig _data;
    GameData* _gameData = nullptr;
    VEDErire::Dispatcher* _dispatcher = nullptr;
    LocalizationData* _localizationData = nullptr;
    bool _isBoosterActive = false;
    BoosterId _currentBoosterUsed = BoosterId::None;
    std::vector<BoosterId> _boostersAvailable;
    std::vector<BoosterId> _currentBoostersGenerated;
    std::vector<BoosterId> _totalBoostersGenerated;
    int _generationBoosterIndex = 0;
};

}  // namespace VOKAT
