#pragma once

#include <optional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"
#include "Games/Kits/GameLocalizationManager.h"

namespace Engine {
class Animation;
class Image;
class Text;
}  // namespace Engine

namespace Sumtor {

class GameplayUI;
class ISoundManager;

// One short-lived score badge over a completed column: after its delay it shows one element (the
// wild jack, twenty-one, five cards, a streak or the no-bust bonus) with its points, sends them
// flying to the counter and removes itself.
class PointsImageAnimationController : public Engine::Behaviour {
public:
    static constexpr const char* CLIP_NAME = "PointsBadge";
    // The badge clip: the points leave for the counter at its event, the badge goes at its end.
    static constexpr float CLIP_LENGTH = 1.0f;
    static constexpr float START_MOVING_POINTS_AT = 0.45f;

    Engine::Ref<Engine::Image> _pointsAnimationImage;
    Engine::Ref<Engine::Text> _pointsAnimationText;
    // Names the element in words while its picture is missing.
    Engine::Ref<Engine::Text> _pointsCaption;
    std::optional<Engine::Sprite> _21PointsSprite;
    Engine::Ref<Engine::Animation> _animation;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Takes origin's x, keeps its own height and depth, and stays on screen.
    void PlaceInLocation(Engine::Vector3 origin);
    void EnsureAnimationIsVisibleOnScreen();
    void ShowAnimations(bool hasBlackJack, bool sums21, bool has5Cards, int completionsInARow, float delay);
    void ShowNoBustBonus();
    void SetMulti(bool isMulti) { _isMulti = isMulti; }
    // The badge shows the points (doubled on the x2 column) and its clip plays.
    void AddPointsAndPlay(int points);
    void OnStartMovingPoints();
    void OnAnimationFinished();
    Engine::Vector3 GetTextPosition() const;

    const std::string& ShownText() const { return m_shownText; }
    const std::string& ShownCaption() const { return m_caption; }

    // A round badge with the element's name over its points.
    static Engine::Template PlaceholderTemplate();

    bool _pendingBlackJackAnimation = false;
    bool _pending21PointsAnimation = false;
    bool _pending5CardsAnimation = false;
    bool _pendingNoBustAnimation = false;
    int _pendingCompletionsInARow = 0;
    float _delay = 0.0f;
    bool _isMulti = false;

private:
    Engine::Routine PlayAnimation();
    // The element's picture, or its words when the picture is missing.
    void ShowElement(const char* imageKey, const char* words, const Engine::Sprite* picture = nullptr);
    void Remove();

    GameplayUI* _gameplayUI = nullptr;
    ISoundManager* _soundManager = nullptr;
    Engine::Ref<Kits::GameLocalizationManager> _gameLocalizationManager;
    std::string m_shownText;
    std::string m_caption;
};

}  // namespace Sumtor
