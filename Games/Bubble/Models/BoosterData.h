#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Scene.h"
#include "Engine/Motion/Gradient.h"
#include "Engine/UI/Sprite.h"
#include "Games/Bubble/IModel.h"
#include "Games/Bubble/Models/BoosterId.h"
#include "Games/Bubble/Models/BubbleColor.h"

namespace VEDErire {
class Dispatcher;
}

namespace Bubble {

class BubbleData;
class GameData;
struct BubbleDataValues;

// One configured booster: its picture on the panel and in the shooter, and its ball's trail.
struct BoosterDataValues {
    BoosterId Type = BoosterId::None;
    Engine::Sprite BoosterSprite;
    Engine::Gradient TrialGradient;
};

struct BoosterDataConfig {
    // Length of the offer sequence.
    int TotalGameplayBoosters = 25;
    // The boosters that may be offered, each once.
    std::vector<BoosterId> BoostersAvailable;
    std::vector<BoosterDataValues> Boosters;
    // The effect shown when a supersonic ball starts boring through rows.
    Engine::Template SupersonicParticles;

    // The shipped boosters: all five, 25 offers.
    static BoosterDataConfig Shipped();

    // The first entry of that type; null when none.
    const BoosterDataValues* GetBoosterValues(BoosterId id) const;
    // Why no offer sequence can be drawn from this configuration (each offer must differ from the
    // two before it, so three distinct boosters are needed); empty when one can.
    std::string Fault() const;
};

// What a booster ball is dressed with; any entry may be absent.
struct BoosterDataItem {
    const BoosterDataValues* BoosterData = nullptr;
    const BubbleDataValues* OriginalColorData = nullptr;
    const BubbleDataValues* SubColorData = nullptr;
};

// The boosters model: the seeded sequence of boosters offered in a match, and the booster state
// the rest of the game reads (the loaded booster ball, the bicolor ball's colours, double score).
class BoosterData : public Engine::Behaviour, public IModel {
public:
    explicit BoosterData(BoosterDataConfig data = BoosterDataConfig::Shipped(), bool isTutorial = false);

    bool IsTutorial = false;

    ModelsId GetId() const override { return ModelsId::BoosterData; }
    // Draws the whole offer sequence: the first draws of the match after its seed.
    void SetData(VEDErire::Dispatcher* dispatcher, DataModels* dataModels) override;

    // Each entry differs from the two before it; the first of a tutorial match is SuperSonic. A
    // configuration that cannot give such a sequence is refused with an error line and offers None.
    void GenerateAllGameplayBoosters();
    // The next entry of the sequence, which starts again after its last.
    BoosterId GetNewBooster();
    // The next offer's configured values; null when the booster has none.
    const BoosterDataValues* GenerateRandomBooster();
    const BoosterDataValues* GetBoosterValues(BoosterId id) const { return _data.GetBoosterValues(id); }
    BoosterDataItem GetBoosterData(BoosterId id) const;
    const std::vector<BoosterId>& GeneratedBoosters() const { return _totalBoostersGenerated; }

    void SetBicolorData(BubbleColor originalColor, BubbleColor subColor) {
        _originalColor = originalColor;
        _subColor = subColor;
    }
    BubbleColor OriginalColor() const { return _originalColor; }
    BubbleColor SubColor() const { return _subColor; }

    void ResetBoosterType() {
        _isBoosterActive = false;
        _currentBoosterUsed = BoosterId::None;
    }
    bool IsBoosterNotActive() const { return !_isBoosterActive; }

    BoosterId CurrentBoosterUsed() const { return _currentBoosterUsed; }
    void SetCurrentBoosterUsed(BoosterId booster) { _currentBoosterUsed = booster; }
    bool IsBoosterActive() const { return _isBoosterActive; }
    void SetIsBoosterActive(bool active) { _isBoosterActive = active; }
    bool IsX2booster() const { return _isX2booster; }
    void SetIsX2booster(bool running) { _isX2booster = running; }

    const Engine::Template& GetSupersonicParticles() const { return _data.SupersonicParticles; }

private:
    BoosterDataConfig _data;
    std::vector<BoosterId> _totalBoostersGenerated;
    std::size_t _generationBoosterIndex = 0;
    BoosterId _currentBoosterUsed = BoosterId::None;
    bool _isBoosterActive = false;
    bool _isX2booster = false;
    BubbleColor _originalColor = BubbleColor::None;
    BubbleColor _subColor = BubbleColor::None;
    GameData* _gameData = nullptr;
    BubbleData* _bubbleData = nullptr;
};

}  // namespace Bubble
