#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Games/LogicChallenge/Minigame.h"
#include "Games/LogicChallenge/MinigameData.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Logic {

class Minigame1;

// The order badges' levels: how many badges and which numbers they may carry.
class Minigame1DificultyData : public MinigameDificultyData {
public:
    struct Range {
        int x = 0;  // the highest number
        int y = 0;  // the lowest, when numbers may be negative (else 1)
    };

    int BadgesNumber = 0;
    bool CanNumbersBeNegative = false;
    Range rangeNumber;

    int LowestNumber() const { return CanNumbersBeNegative ? rangeNumber.y : 1; }
};

class Minigame1Data : public MinigameData {
public:
    std::vector<Engine::Color> BadgeColors;
    std::string LowToHighTip;
    std::string HighToLowTip;
    float SpawnBadgeWait = 0;
    float SecondsBeforeDisplayCorrect = 0;
    // Kept with the data; play does not read them.
    float SequencePointsMultip = 0;
    float AfterSequenceWait = 0;

    // A level asking for more badges than the board has places could never place them; one
    // asking for none could never be answered.
    std::string Problem() const override;
};

// One numbered badge of the board.
class BadgeOrder : public Engine::Behaviour {
public:
    void Btn_ClickBadge();

    void Display(Engine::Color color, int number);
    void AnimateCorrect(bool displayInCover);
    void AnimateIncorrect();
    void AnimateHide();

    int GetNumber() const { return _number; }

    Engine::Ref<Engine::Image> _topImage;
    Engine::Ref<Engine::Text> _numberText;
    Engine::Ref<Minigame1> _minigame1;
    Engine::Ref<Engine::Image> _coverImage;
    Engine::Color _correctColor{0.3f, 0.85f, 0.35f, 1};
    Engine::Color _incorrectColor{0.9f, 0.2f, 0.2f, 0.85f};
    float _growSeconds = 0.3f;
    float _growElasticPower = 1.7f;
    float _shrinkSeconds = 0.25f;
    float _shakeSeconds = 0.2f;
    float _shakePower = 0.85f;

private:
    void Play(Engine::Routine routine);
    Engine::Routine Grow();
    Engine::Routine Shrink(bool pulse);
    void SetScale(float s);

    int _number = 0;
};

// Numbered badges pop up one after another; the player taps them from the lowest to the highest
// (or the reverse). A wrong tap fails the round, the last right tap completes it.
class Minigame1 : public Minigame {
public:
    static constexpr const char* TEMPLATE_NAME = "OrderBadgesMinigame";
    static constexpr int TOTAL_BADGES_TUTORIAL = 4;
    // The places of the template's board.
    static constexpr int SLOT_COUNT = 12;

    void SetUp(MinigameData* data, MinigameDificultyData* dificultyData) override;
    void OnStartMinigame() override;

    void OnClickBadge(int badgeNumber, BadgeOrder* sender);
    // A developer button: shows the badges again.
    void Btn_TestBadgeSpawn();

    // Taps are judged once the tapping order is fixed and until the round has its answer.
    bool AcceptsTaps() const;
    bool CountLowToHigh() const { return _countLowToHigh; }
    // The numbers shown, in display order until the order is fixed, then in tapping order.
    const std::vector<int>& NumbersInSequence() const { return _numbersInSequence; }
    int CorrectCount() const { return static_cast<int>(_correctNumbers.size()); }
    bool OrderFixed() const { return _orderFixed; }
    // The slots shown, in the order they were chosen.
    const std::vector<int>& ChosenSlots() const { return _chosenSlots; }
    const std::vector<Engine::Ref<BadgeOrder>>& Badges() const { return _badges; }
    // The badge in play showing the number; null when none does.
    BadgeOrder* BadgeWith(int number) const;

    std::vector<Engine::Ref<BadgeOrder>> _badges;
    std::string _lowToHighTipSprite = "tip_low_to_high";
    std::string _highToLowTipSprite = "tip_high_to_low";

private:
    void DecideCountOrder();
    void DisplayCountOrder();
    Engine::Routine DisplayBadges();
    void ResetAvailableLists();
    std::vector<int> GetRandomBadges(int count);
    void DisplayNewBadge(BadgeOrder& badge);
    Engine::Routine FinishSequence(bool correct, BadgeOrder* sender);

    std::vector<Engine::Color> _availableColors;
    std::vector<int> _availableNumbers;
    bool _countLowToHigh = true;
    std::vector<int> _numbersInSequence;
    std::vector<int> _correctNumbers;
    std::vector<int> _chosenSlots;
    Minigame1Data* _localData = nullptr;
    Minigame1DificultyData* _localDifficultyData = nullptr;
    int _counterBadges = 0;
    bool _orderFixed = false;
    bool _finished = false;
};

// The order badges' template and data reader.
void RegisterOrderBadges();

}  // namespace Logic
