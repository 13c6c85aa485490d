#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/Motion/Tween.h"
#include "Games/Bubble/Grid/GridBubble.h"
#include "Games/Bubble/Models/AnimalsData.h"
#include "Games/Bubble/Models/MatchScore.h"
#include "Games/Kits/Presenter/ObjectPooling.h"

namespace Engine {
class CircleCollider2D;
class SpriteRenderer;
class Text;
}  // namespace Engine


namespace Bubble {

class BubbleItem;
class BubblesPanel;
class GameData;
struct BoosterDataValues;
struct BubbleDataValues;

// A notice's payload naming a bubble (the aiming preview's "movePredictionBubble").
struct BubbleNotice {
    BubbleItem* bubble = nullptr;
};

// One bubble in the world: a grid bubble, the ball in the shooter or the aiming preview. It is the
// grid's model bubble with its pictures, colliders and short animations; pooled, it is dressed anew
// each time it is taken and goes back by being hidden.
class BubbleItem : public Engine::Behaviour, public GridBubble {
public:
    BubbleItem* AsItem() override { return this; }
    static constexpr float EXPLOSION_TIME = 0.15f;
    static constexpr float BOUNCE_TIME = 0.15f;
    static constexpr float WAIT_BEFORE_REMOVE_UNCONNECTED = 0.1f;
    static constexpr float TIME_TO_REMOVE_UNCONNECTED = 0.3f;
    // The preview bubble's pictures are see-through.
    static constexpr float PREDICTION_ALPHA = 0.75f;
    static constexpr int ORDER_LAYER = 2;

    using ScoreFunction = std::function<int(ExplodedBubbleType)>;
    using Completion = std::function<void()>;

    // Parts, set by the template.
    Engine::Ref<Engine::SpriteRenderer> _image;
    Engine::Ref<Engine::SpriteRenderer> _animalImage;
    Engine::Ref<Engine::SpriteRenderer> _biColorImage;
    Engine::Ref<Engine::SpriteRenderer> _selectedImage;
    // The words drawn on the placeholder: the colour (both colours on a bicolor), the animal.
    Engine::Ref<Engine::Text> _label;
    Engine::Ref<Engine::Text> _biColorLabel;
    Engine::Ref<Engine::Text> _animalLabel;
    Engine::Ref<Engine::CircleCollider2D> _collider;
    bool _isPredictionBubble = false;

    // Where its effects and floating scores come from, and the match it belongs to.
    void SetPools(Kits::Presenter::ObjectPooling* effects, Kits::Presenter::ObjectPooling* scores);
    void SetGameData(GameData* gameData) { _gameData = gameData; }
    // Where its explosion and fall run: they must outlive the bubble's own hiding (a bicolor ball
    // pops once for each of its two clusters). Its own object when none is set.
    void SetRoutineHost(Engine::Behaviour* host) { _routineHost = host; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
#ifdef ZUV_DEVELOPER_TOOLS
    void Update() override;
#endif

    // Dressing; each resets the bubble first.
    void ResetBubble();
    using GridBubble::SetAnimalType;
    using GridBubble::SetBicolorType;
    using GridBubble::SetBoosterBallType;
    using GridBubble::SetColorType;
    void SetColorType(const BubbleDataValues& data);
    void SetAnimalType(const BubbleDataValues& data, const AnimalData& animal);
    void SetBicolorType(const BubbleDataValues& first, const BubbleDataValues& second);
    // The colour is kept.
    void SetBoosterBallType(const BoosterDataValues& booster);
    void ResetBoosterType();
    void ResetOrderLayer();

    AnimalsId GetAnimalType() const { return _subTypeAnimal; }
    const BubbleDataValues* GetData() const { return _data; }
    bool IsBouncing() const { return _bouncing; }
    bool IsSelected() const;
    bool ContinueExploting() const { return _continueExploting; }
    Engine::CircleCollider2D* GetExtraCollider() const { return _extraCollider.Get(); }

    // Also adds the wall-side extra collider where the cell needs one.
    void SetCoordinates(int x, int y) override;
    void SetSelectedBubble(bool selected);
    void SetActive(bool active) override;
    // Relative to the panel; the object follows.
    void SetLocalPosition(Engine::Vector3 position) override;

    // The end bubbles of a half-shifted row (odd row, column 0 or 8) fill the gap to the wall.
    void CheckToEnableExtraCollider();
    void RemoveExtraColliders();
    // Lands under the panel; the object that carried it in flight goes.
    void ChangeParent(BubblesPanel& panel);
    void AnimateShootedBall(Engine::Vector2 endPosition);
    void ExplodeAnimation();
    void ExplosionParticlesEffect();
    void ShowScore(int scoreValue, std::function<void(int)> callback = {});
    void BounceFrom(Engine::Vector3 origin, float force) override;
    void DesactivateObject(float destructionWaitingTime, Completion callback, ScoreFunction getScore, bool goldBall,
                           bool bicolor);
    void DesactivateObjectUnconnected(Completion callback, ScoreFunction getScore, bool inmediate);
    void DesactiveBubble();
    void ContinueExplossionForTutorial() { _continueExploting = true; }
    void ResetBouncing() { _bouncing = false; }

    // A circle of its colour with the colour's name, a selection ring, and the circle collider on
    // the layer "Bubble". The preview bubble is see-through and has no collider of its own to hit.
    static Engine::Template PlaceholderTemplate(bool predictionBubble = false);
    // The word a person reads on a bubble of that colour.
    static std::string ColorName(BubbleColor color);
    static std::string AnimalName(AnimalsId animal);

private:
    Engine::Routine Explode(float delay, Completion callback, ScoreFunction getScore, bool goldBall, bool bicolor);
    Engine::Routine FallUnconnected(Completion callback, ScoreFunction getScore, bool inmediate);
    void SetCollidersEnabled(bool enabled);
    void SetImagesAlpha(float alpha);
    void ShowLabels();
    Engine::Behaviour* RoutineHost();

    AnimalsId _subTypeAnimal = AnimalsId::PandaBear;
    const BubbleDataValues* _data = nullptr;
    const BoosterDataValues* _booster = nullptr;
    bool _bouncing = false;
    bool _continueExploting = false;
    Engine::Ref<Engine::CircleCollider2D> _extraCollider;
    Engine::Sequence _explodeSequence;
    Engine::Sequence _bounceSequence;
    Engine::Tween _fallMove;
    Engine::Tween _fallFade;
    Engine::RoutineHandle _removal;
    Engine::Ref<Kits::Presenter::ObjectPooling> _effectsPool;
    Engine::Ref<Kits::Presenter::ObjectPooling> _scoresPool;
    GameData* _gameData = nullptr;
    Engine::Ref<Engine::Behaviour> _routineHost;
};

}  // namespace Bubble
