#pragma once

#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Games/LogicChallenge/Minigame.h"
#include "Games/LogicChallenge/MinigameData.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Logic {

class Minigame2;

// The shape styles.
enum class Minigame2SpriteType { Plain = 0, Half = 1, Border = 2 };

// One badge kind: its background and one shape picture per style.
struct BadgeType {
    std::string Name;
    std::string SpriteBackground;
    std::string SpritePlain;
    std::string SpriteHalf;
    std::string SpriteBorder;

    const std::string& SpriteFor(Minigame2SpriteType type) const;
};

// A stretch of the match's time; the mini-game reads the first one only.
struct PartTime {
    int NumberOfPairs = 0;
    // The most distinct styles one board may use.
    int AllowedSpriteTypes = 0;
    bool PlainSprites = false;
    bool HalfSprites = false;
    bool BorderSprites = false;
};

class Minigame2DificultyData : public MinigameDificultyData {
public:
    PartTime First30Seconds;
    PartTime Middle30Seconds;
    PartTime Last30Seconds;
};

class Minigame2Data : public MinigameData {
public:
    std::vector<Engine::Color> Colors;
    std::vector<BadgeType> BadgeTypes;
    float SecondsBeforeDisplayCorrect = 0;
    // Kept with the data; play does not read it.
    float SecondsBetweenSequences = 0;

    // The single badge must be able to differ from every pair (else its draw never ends), and
    // the board must hold every badge.
    std::string Problem() const override;
};

// A look: a shape picture with its background; both empty when no style could be accepted.
struct BadgeLook {
    std::string shape;
    std::string background;
};

// One shape badge of the board. It waits at the board's centre and grows out to its place.
class BadgeDifferent : public Engine::Behaviour {
public:
    void Awake() override;

    void Btn_ClickBadge();

    void Display(Engine::Color color, const std::string& shape, const std::string& background);
    void AnimateCorrect(bool shake);
    void AnimateIncorrect(bool shake);
    void AnimateHide(bool shake);
    void HideInstant();
    bool IsEqual(Engine::Color otherColor, const std::string& otherSprite) const;

    bool IsHidden() const { return _hidden; }
    // What the shape shows.
    const std::string& ShapePicture() const { return _shapePicture; }
    Engine::Color ShapeColor() const;
    Engine::Color BackgroundColor() const;
    bool TakesTouches() const;
    Engine::Vector2 TargetPosition() const { return _targetPosition; }

    Engine::Ref<Engine::Image> _imageNormalShape;
    Engine::Ref<Engine::Image> _backgroundImage;
    Engine::Ref<Minigame2> _minigame2;
    Engine::Ref<Engine::Button> _button;
    Engine::Color _correctColor{0.3f, 0.85f, 0.35f, 1};
    Engine::Color _incorrectColor{0.9f, 0.2f, 0.2f, 1};
    float _growElasticPower = 1.7f;
    float _shrinkSeconds = 0.3f;
    float _shakeSeconds = 0.3f;
    float _shakePower = 0.15f;

private:
    void Touches(bool on);
    void Play(Engine::Routine routine);
    Engine::Routine Grow();
    Engine::Routine Shrink(bool shake, bool inPlace);
    void Place(float scale, Engine::Vector2 position);

    bool _hidden = true;
    Engine::Vector2 _targetPosition;
    Engine::Color _alphaZero{0, 0, 0, 0};
    std::string _shapePicture;
};

// Pairs of twin badges and one without a twin; the first tap decides.
class Minigame2 : public Minigame {
public:
    static constexpr const char* TEMPLATE_NAME = "OddBadgeMinigame";
    // The places of the template's board (the tutorial's single badge takes the tenth).
    static constexpr int SLOT_COUNT = 16;
    // Refused style draws after which the look is empty.
    static constexpr int MAX_STYLE_DRAWS = 1001;

    void SetUp(MinigameData* data, MinigameDificultyData* dificultyData) override;
    void OnStartMinigame() override;

    void OnClickBadge(BadgeDifferent* sender);
    // A developer button: builds a new board.
    void Btn_TestGenerate();
    void HideAllBadgesNormal();

    // Taps are judged while the round is open and has no answer yet.
    bool AcceptsTaps() const;
    BadgeDifferent* SingleBadge() const { return _singleBadge.Get(); }
    const std::vector<Engine::Ref<BadgeDifferent>>& BadgesInSequence() const { return _badgesInSequence; }
    const std::set<Minigame2SpriteType>& SpriteTypesInSequence() const { return _spriteTypesInSequence; }
    const std::vector<Engine::Ref<BadgeDifferent>>& Badges() const { return _badges; }
    int SlotOf(const BadgeDifferent* badge) const;

    std::vector<Engine::Ref<BadgeDifferent>> _badges;

private:
    void HideAllBadgesInstant();
    void DisplayNewBadges();
    void SpawnPair();
    void SpawnDifferent();
    Engine::Color RandomColor();
    BadgeLook DifficultyRandomSprite();
    // In the tutorial the slot is given and nothing is drawn.
    BadgeDifferent* FindRandomBadge(int tutorialSlot);
    Engine::Routine HideAnim(BadgeDifferent* clicked, bool correct);
    const PartTime* Part() const;

    std::vector<Engine::Ref<BadgeDifferent>> _badgesInSequence;
    std::set<Minigame2SpriteType> _spriteTypesInSequence;
    Engine::Ref<BadgeDifferent> _singleBadge;
    Minigame2Data* _localData = nullptr;
    bool _answered = false;
};

// The odd badge's template and data reader.
void RegisterOddBadge();

}  // namespace Logic
