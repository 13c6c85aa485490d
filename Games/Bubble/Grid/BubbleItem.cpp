/*
 * Runs the visible life of a bubble: dressing it, letting it wobble and bounce, and removing it by
 * a pop or a fall. The dressing methods clear the previous use through ResetBubble, update the
 * grid model, then paint the pictures and write the labels. Both removals mark the bubble as
 * deactivating, switch its colliders off and continue in a routine on a host, which shows the
 * score, hides the bubble through DesactiveBubble and then calls back. Position and active state
 * exist both in the GridBubble base and in the scene object, so changes go through the overrides
 * that set both.
 */
#include "Games/Bubble/Grid/BubbleItem.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Games/Bubble/Effects/BubbleExplosionEffect.h"
#include "Games/Bubble/Grid/BubbleData.h"
#include "Games/Bubble/Grid/BubblesPanel.h"
#include "Games/Bubble/Grid/ScoreView.h"
#include "Games/Kits/WorldText.h"
#include "Games/Bubble/Models/BoosterData.h"
#include "Games/Bubble/Models/GameData.h"
#include "Games/Bubble/PhysicsLayers.h"

namespace Bubble {

namespace {

// Three steps fill EXPLOSION_TIME, 0.05 seconds each, so the wobble lasts as long as Explode waits
// for it.
constexpr float WOBBLE_STEP = BubbleItem::EXPLOSION_TIME / 3;
constexpr float WOBBLE_AMOUNT = 0.1f;
constexpr float BOUNCE_STEP = BubbleItem::BOUNCE_TIME / 2;
constexpr float FALL_MIN = 0.8f;
constexpr float FALL_MAX = 1.3f;
const Engine::Color LABEL_COLOR{0.08f, 0.08f, 0.1f, 1};
const Engine::Color SELECTED_COLOR{1, 1, 1, 1};
const Engine::Color GOLD_COLOR{1, 0.78f, 0.15f, 1};
const Engine::Color SONIC_COLOR{0.55f, 0.85f, 1, 1};
const Engine::Color ANIMAL_COLOR{0.96f, 0.93f, 0.86f, 1};

// A picture with pixels is drawn as it is (tinted white); a placeholder without them is a shape
// filled with the colour it stands for.
void Paint(Engine::SpriteRenderer* renderer, const Engine::Sprite& sprite, Engine::Color fill, float alpha) {
    if (!renderer) return;
    renderer->SetSprite(sprite);
    Engine::Color c = sprite.texture ? Engine::Color::White() : fill;
    c.a = alpha;
    renderer->color = c;
}

void SetAlpha(Engine::SpriteRenderer* renderer, float alpha) {
    if (!renderer) return;
    renderer->color.a = alpha;
}

// Switches the part's whole object, not just the component, so anything below it goes too.
void Show(Engine::Behaviour* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

void Write(Engine::Text* text, const std::string& words) {
    if (!text) return;
    text->SetText(words);
    // An empty text hides its object, which is how ShowLabels clears the labels a bubble no longer
    // needs.
    text->gameObject()->SetActive(!words.empty());
}

}  // namespace

std::string BubbleItem::ColorName(BubbleColor color) {
    switch (color) {
        case BubbleColor::Blue: return "Blue";
        case BubbleColor::Red: return "Red";
        case BubbleColor::Green: return "Green";
        case BubbleColor::Yellow: return "Yellow";
        case BubbleColor::Orange: return "Orange";
        case BubbleColor::Purple: return "Purple";
        case BubbleColor::Pink: return "Pink";
        // Transparent ends up here, and its empty name hides the label.
        default: return "";
    }
}

std::string BubbleItem::AnimalName(AnimalsId animal) {
    switch (animal) {
        case AnimalsId::PandaBear: return "Panda";
        case AnimalsId::Tiger: return "Tiger";
        case AnimalsId::PolarBear: return "Polar bear";
        case AnimalsId::Frog: return "Frog";
        case AnimalsId::Turtle: return "Turtle";
        case AnimalsId::Monkey: return "Monkey";
        case AnimalsId::Whale: return "Whale";
    }
    return "";
}

void BubbleItem::SetPools(Kits::Presenter::ObjectPooling* effects, Kits::Presenter::ObjectPooling* scores) {
    _effectsPool = effects;
    _scoresPool = scores;
}

void BubbleItem::Awake() {
    gameObject()->SetLayer(PhysicsLayers::BubbleLayer());
    ResetBubble();
}

void BubbleItem::OnEnable() {
    GridBubble::SetActive(true);
    if (_label) Kits::WorldText::SeeThroughWorldCamera(_label->GetComponentInParent<Engine::Canvas>(true));
}

// An inactive parent also triggers this, but then activeSelf is still true and the grid model
// keeps the bubble as active.
void BubbleItem::OnDisable() {
    // Hidden by whoever hid it (the pool's give-back included): the grid rules see it gone.
    if (!gameObject()->activeSelf()) GridBubble::SetActive(false);
}

#ifdef ZUV_DEVELOPER_TOOLS
void BubbleItem::Update() {
    // Developer cheat: C lets a held tutorial explosion go on.
    if (Engine::Input::GetKeyDown(static_cast<Engine::KeyCode>('c'))) ContinueExplossionForTutorial();
}
#endif

// The model is set first, so the grid rules already see the new state when the object's own enable
// or disable handlers run.
void BubbleItem::SetActive(bool active) {
    GridBubble::SetActive(active);
    gameObject()->SetActive(active);
}

void BubbleItem::SetLocalPosition(Engine::Vector3 position) {
    GridBubble::SetLocalPosition(position);
    transform()->SetLocalPosition(position);
}

// Undoes what an earlier use may have left behind: the wall-side collider, the bounce and
// deactivating flags, the selection ring, a faded alpha and disabled colliders. The mirroring and
// the second picture are cleared here only for a preview; on other bubbles the dressing methods
// set the second picture themselves.
void BubbleItem::ResetBubble() {
    RemoveExtraColliders();
    _bouncing = false;
    SetDeactivating(false);
    SetSelectedBubble(false);
    const float alpha = _isPredictionBubble ? PREDICTION_ALPHA : 1.f;
    if (_image) {
        _image->color = {1, 1, 1, alpha};
        if (_isPredictionBubble) _image->flipX = false;
    }
    if (_biColorImage) {
        _biColorImage->color = {1, 1, 1, alpha};
        if (_isPredictionBubble) Show(_biColorImage.Get(), false);
    }
    if (_collider) _collider->SetEnabled(true);
}

void BubbleItem::ShowLabels() {
    const BubbleType type = GetBubbleType();
    const BoosterId booster = GetBoosterType();
    std::string first, second, animal;
    if (type == BubbleType::Animal) {
        animal = AnimalName(_subTypeAnimal);
    } else if (type == BubbleType::Booster && booster == BoosterId::Bicolor) {
        first = ColorName(GetBiColorType1());
        second = ColorName(GetBiColorType2());
    } else if (type == BubbleType::Booster && booster == BoosterId::GoldBall) {
        first = "Gold";
    } else if (type == BubbleType::Booster && booster == BoosterId::SuperSonic) {
        first = "Sonic";
    } else {
        // Plain colours land here, and so does a booster of any other kind, which then shows the
        // name of its colour.
        first = ColorName(GetColorType());
    }
    Write(_label.Get(), first);
    Write(_biColorLabel.Get(), second);
    Write(_animalLabel.Get(), animal);
}

// Keeps a pointer to data for the explosion colours, so pass the entry held in the colour table
// and not a short-lived copy, such as an element of the vector from GenerateRandomColorsVariants.
void BubbleItem::SetColorType(const BubbleDataValues& data) {
    ResetBubble();
    GridBubble::SetColorType(data.Type);
    _data = &data;
    _booster = nullptr;
    Paint(_image.Get(), data.BubbleSprite, data.Color, _image ? _image->color.a : 1);
    Show(_animalImage.Get(), false);
    Show(_biColorImage.Get(), false);
    ShowLabels();
}

void BubbleItem::SetAnimalType(const BubbleDataValues& data, const AnimalData& animal) {
    ResetBubble();
    GridBubble::SetAnimalType();
    _subTypeAnimal = animal.Id;
    // The animal bubble still has a colour, and the grid model is told it separately because
    // SetAnimalType of the base takes none.
    GridBubble::SetPrincipalColor(data.Type);
    _data = &data;
    _booster = nullptr;
    Paint(_image.Get(), data.BubbleSprite, data.Color, _image ? _image->color.a : 1);
    Show(_biColorImage.Get(), false);
    if (_animalImage) {
        Paint(_animalImage.Get(), animal.Image, ANIMAL_COLOR, 1);
        Show(_animalImage.Get(), true);
    }
    ShowLabels();
}

void BubbleItem::SetBicolorType(const BubbleDataValues& first, const BubbleDataValues& second) {
    ResetBubble();
    GridBubble::SetBicolorType(first.Type, second.Type);
    // One entry stands for both halves, so the explosion effect takes the first colour's values.
    _data = &first;
    _booster = nullptr;
    const float alpha = _image ? _image->color.a : 1;
    Paint(_image.Get(), first.BubbleHalfSprite, first.Color, alpha);
    // Only a preview is mirrored; ResetBubble turns it back at the next dressing.
    if (_image && _isPredictionBubble) _image->flipX = true;
    if (_biColorImage) {
        Paint(_biColorImage.Get(), second.BubbleHalfSprite, second.Color, alpha);
        Show(_biColorImage.Get(), true);
    }
    Show(_animalImage.Get(), false);
    ShowLabels();
}

void BubbleItem::SetBoosterBallType(const BoosterDataValues& booster) {
    ResetBubble();
    GridBubble::SetBoosterBallType(booster.Type);
    // _data is left alone, so an explosion uses the effect colours of the last colour entry, or
    // sets none if there was none.
    _booster = &booster;
    const Engine::Color fill = booster.Type == BoosterId::GoldBall ? GOLD_COLOR : SONIC_COLOR;
    Paint(_image.Get(), booster.BoosterSprite, fill, _image ? _image->color.a : 1);
    Show(_animalImage.Get(), false);
    Show(_biColorImage.Get(), false);
    ShowLabels();
}

// Uses the base setter and not the dressing method, so nothing is reset or repainted; only the
// model, the booster pointer and the words change.
void BubbleItem::ResetBoosterType() {
    GridBubble::SetColorType(GetColorType());
    _booster = nullptr;
    ShowLabels();
}

void BubbleItem::ResetOrderLayer() {
    if (_image) _image->SetSortingOrder(ORDER_LAYER);
}

// The ring's own active flag is the only record of the selection, so there is no second state to
// keep in step.
bool BubbleItem::IsSelected() const {
    return _selectedImage && _selectedImage->gameObject()->activeSelf();
}

void BubbleItem::SetSelectedBubble(bool selected) {
    Show(_selectedImage.Get(), selected);
}

void BubbleItem::SetCoordinates(int x, int y) {
    GridBubble::SetCoordinates(x, y);
    CheckToEnableExtraCollider();
}

// Adds a second circle one diameter towards the nearer wall: with a radius of 0.325 its centre
// lies 0.65 to the side. The side is read from the world position, so the bubble must already
// stand in its place when its coordinates are set. A preview has no collider and returns early.
void BubbleItem::CheckToEnableExtraCollider() {
    const GridCoordinates cell = GetCoordinates();
    if ((cell.y & 1) != 1 || (cell.x != 0 && cell.x != 8) || !_collider) return;
    const float radius = _collider->radius();
    const Engine::Vector2 centre = _collider->worldShape().center;
    auto* extra = gameObject()->AddComponent<Engine::CircleCollider2D>();
    extra->SetIsTrigger(false);
    extra->SetRadius(radius);
    extra->SetOffset({_collider->offset().x + (centre.x > 0 ? 2 * radius : -2 * radius), _collider->offset().y});
    _extraCollider = extra;
}

void BubbleItem::RemoveExtraColliders() {
    if (Engine::CircleCollider2D* extra = _extraCollider.Get()) {
        // Switched off before it is destroyed, so it takes no more hits however late the
        // destruction takes effect.
        extra->SetEnabled(false);
        Engine::Destroy(extra);
    }
    _extraCollider = nullptr;
}

void BubbleItem::SetCollidersEnabled(bool enabled) {
    if (_collider) _collider->SetEnabled(enabled);
    if (_extraCollider) _extraCollider->SetEnabled(enabled);
}

void BubbleItem::ChangeParent(BubblesPanel& panel) {
    // Read before the parent changes, since afterwards the carrier could no longer be reached from
    // here. It is destroyed only once the bubble has left it, and never when it is the panel
    // itself.
    Engine::Transform* carrier = transform()->parent();
    Engine::Transform* panelTransform = panel.GetTransform();
    transform()->SetParent(panelTransform, true);
    if (carrier && carrier != panelTransform) Engine::Destroy(carrier->gameObject());
}

void BubbleItem::AnimateShootedBall(Engine::Vector2 endPosition) {
    ExplodeAnimation();
    transform()->SetPosition({endPosition.x, endPosition.y, 0});
    // The landing point is given in world space, while the model stores a position relative to the
    // panel. The base setter copies the result without moving the object again.
    GridBubble::SetLocalPosition(transform()->localPosition());
}

void BubbleItem::ExplodeAnimation() {
    // A wobble still running is finished before the scale is read; otherwise a stretched scale
    // would be taken as the normal one and restored at the end.
    _explodeSequence.Complete();
    Engine::Transform* t = transform();
    const Engine::Vector3 s = t->localScale();
    _explodeSequence = Engine::Tween::NewSequence();
    _explodeSequence.Append(
        Engine::Tween::Scale(t, {s.x, s.y + WOBBLE_AMOUNT, s.z}, WOBBLE_STEP).SetEase(Engine::Ease::InOutSine));
    _explodeSequence.Append(Engine::Tween::Scale(t, {s.x + WOBBLE_AMOUNT, s.y - WOBBLE_AMOUNT, s.z}, WOBBLE_STEP)
                                .SetEase(Engine::Ease::InOutSine));
    _explodeSequence.Append(
        Engine::Tween::Scale(t, {s.x - WOBBLE_AMOUNT, s.y, s.z}, WOBBLE_STEP).SetEase(Engine::Ease::InOutSine));
    // The last step leaves the width 0.1 too narrow, so the starting scale is put back here.
    _explodeSequence.AppendCallback([t, s] { t->SetLocalScale(s); });
    _explodeSequence.SetTarget(this);
}

void BubbleItem::ExplosionParticlesEffect() {
    if (!_effectsPool) return;
    Engine::GameObject* effect = _effectsPool->GetPooledObject();
    if (!effect) return;
    effect->transform()->SetPosition(transform()->position());
    effect->transform()->SetRotation(transform()->rotation());
    // Place and colours are set while the effect is still inactive, so it never appears with those
    // of its previous use.
    if (auto* colours = effect->GetComponent<BubbleExplosionEffect>(); colours && _data) colours->SetColors(_data->Effects);
    effect->SetActive(true);
}

void BubbleItem::ShowScore(int scoreValue, std::function<void(int)> callback) {
    if (_scoresPool) {
        if (Engine::GameObject* score = _scoresPool->GetPooledObject()) {
            score->transform()->SetPosition(transform()->position());
            score->transform()->SetRotation(transform()->rotation());
            if (auto* view = score->GetComponent<ScoreView>()) view->Initialize(scoreValue);
            score->SetActive(true);
        }
    }
    // Runs even if there is no pool or no free score object, so the points count whether or not
    // they are drawn.
    if (callback) callback(scoreValue);
}

// Pushes the bubble away from origin and back in 0.15 seconds. The push is 1 / force squared: 1
// unit at force 1, 0.25 at force 2, so a larger force moves it less. force must not be 0.
void BubbleItem::BounceFrom(Engine::Vector3 origin, float force) {
    if (!gameObject()->activeInHierarchy()) return;
    _explodeSequence.Complete();
    // Completed before the position is read, so that home is the resting place and not a point on
    // the way. The flag is still set at that moment if a bounce was running, and the call then
    // ends there.
    _bounceSequence.Complete();
    if (_bouncing) return;
    _bouncing = true;
    Engine::Transform* t = transform();
    const Engine::Vector3 home = t->localPosition();
    Engine::Vector3 away = home - origin;
    const float length = away.Magnitude();
    // A bubble at the origin itself has no direction to go; the zero vector avoids a division by
    // zero and keeps it in place.
    away = length < 1e-5f ? Engine::Vector3{} : away / length;
    const Engine::Vector3 offset = away * (1 / (force * force));
    _bounceSequence = Engine::Tween::NewSequence();
    _bounceSequence.Append(Engine::Tween::LocalMove(t, home + offset, BOUNCE_STEP).SetEase(Engine::Ease::InOutSine));
    _bounceSequence.Append(Engine::Tween::LocalMove(t, home, BOUNCE_STEP).SetEase(Engine::Ease::InOutSine));
    _bounceSequence.SetTarget(this);
    // Cleared a frame after the move ends, so that completing it early starts no second bounce.
    StartRoutine([](BubbleItem* self, Engine::Sequence bounce) -> Engine::Routine {
        Engine::WaitUntil done = bounce.WaitForCompletion();
        co_await done;
        self->_bouncing = false;
    }(this, _bounceSequence));
}

// A disabled or inactive host gives null, so both removal methods check the result before starting
// a routine.
Engine::Behaviour* BubbleItem::RoutineHost() {
    Engine::Behaviour* host = _routineHost ? _routineHost.Get() : this;
    return host->isActiveAndEnabled() ? host : nullptr;
}

// Unlike the fall, this accepts a bubble that is already deactivating, because a bicolor ball may
// be popped for each of its clusters. _removal then holds the later routine.
void BubbleItem::DesactivateObject(float destructionWaitingTime, Completion callback, ScoreFunction getScore,
                                   bool goldBall, bool bicolor) {
    SetDeactivating(true);
    Engine::Behaviour* host = RoutineHost();
    if (!host) return;
    _removal = host->StartRoutine(Explode(destructionWaitingTime, std::move(callback), std::move(getScore), goldBall, bicolor));
}

Engine::Routine BubbleItem::Explode(float delay, Completion callback, ScoreFunction getScore, bool goldBall,
                                    bool bicolor) {
    // Off before any waiting, so a ball in flight passes through a bubble that is about to pop.
    SetCollidersEnabled(false);
    // The tutorial shows a large cluster's pop: its fourth and later bubbles wait for it.
    if (_gameData && _gameData->IsTutorial && !_gameData->IsDoneExplossionAnimation && delay != 0.1f &&
        !_continueExploting) {
        // The doubled delay counts from the moment the hold ends, so the held bubbles keep popping
        // one after another. A delay of 0.4 becomes 0.8.
        delay *= 2;
        while (!_continueExploting && !_gameData->IsDoneExplossionAnimation) co_await Engine::NextFrame{};
    }
    // The wobble is part of the delay: with 0.4 the routine waits 0.25 seconds, wobbles for 0.15
    // and pops at 0.4. A delay of 0.15 or less starts the wobble on the next frame.
    if (delay - EXPLOSION_TIME > 0)
        co_await Engine::WaitSeconds(delay - EXPLOSION_TIME);
    else
        co_await Engine::NextFrame{};
    ExplodeAnimation();
    co_await Engine::WaitSeconds(EXPLOSION_TIME);
    ExplosionParticlesEffect();
    if (getScore) {
        // Gold takes precedence when both flags are set.
        const ExplodedBubbleType type = goldBall  ? ExplodedBubbleType::Gold
                                        : bicolor ? ExplodedBubbleType::Bicolor
                                                  : ExplodedBubbleType::Default;
        ShowScore(getScore(type));
    }
    // Hiding comes before the callback, so the callback already finds the bubble inactive. The
    // routine gets this far only if its host is not the object being hidden.
    DesactiveBubble();
    if (callback) callback();
}

void BubbleItem::DesactivateObjectUnconnected(Completion callback, ScoreFunction getScore, bool inmediate) {
    // A bubble that is already popping or falling is left to that removal, so it is not scored or
    // called back again from here.
    if (IsDeactivating()) return;
    SetDeactivating(true);
    SetCollidersEnabled(false);
    Engine::Behaviour* host = RoutineHost();
    if (!host) return;
    _removal = host->StartRoutine(FallUnconnected(std::move(callback), std::move(getScore), inmediate));
}

Engine::Routine BubbleItem::FallUnconnected(Completion callback, ScoreFunction getScore, bool inmediate) {
    if (!inmediate) co_await Engine::WaitSeconds(WAIT_BEFORE_REMOVE_UNCONNECTED);
    ExplodeAnimation();
    if (getScore) ShowScore(getScore(ExplodedBubbleType::Unnconected));
    // Only the look: the engine's own random source, never the match's.
    const float distance = Engine::Random::Range(FALL_MIN, FALL_MAX);
    Engine::Transform* t = transform();
    _fallMove = Engine::Tween::MoveY(t, t->position().y - distance, TIME_TO_REMOVE_UNCONNECTED)
                    .SetEase(Engine::Ease::OutQuad)
                    .SetTarget(this);
    _fallFade = Engine::Tween::Value(1, 0, TIME_TO_REMOVE_UNCONNECTED, [this](float alpha) { SetImagesAlpha(alpha); })
                    .SetEase(Engine::Ease::Linear)
                    .SetTarget(this);
    co_await Engine::WaitSeconds(TIME_TO_REMOVE_UNCONNECTED);
    DesactiveBubble();
    if (callback) callback();
}

void BubbleItem::SetImagesAlpha(float alpha) {
    SetAlpha(_image.Get(), alpha);
    SetAlpha(_biColorImage.Get(), alpha);
    SetAlpha(_animalImage.Get(), alpha);
}

void BubbleItem::DesactiveBubble() {
    // The animations are stopped before the bubble is hidden, so none of them goes on moving or
    // fading an object that is back in the pool and may be in use again.
    _bounceSequence.Kill();
    _explodeSequence.Kill();
    _fallMove.Kill();
    _fallFade.Kill();
    _bouncing = false;
    SetActive(false);
}

Engine::Template BubbleItem::PlaceholderTemplate(bool predictionBubble) {
    return Engine::Template(predictionBubble ? "PredictionBubble" : "Bubble", [predictionBubble](Engine::GameObject& root) {
        // Read when the object is built, so the sizes follow the radius that SetBubbleData has set
        // by then.
        const float radius = BubbleData::Radius;
        const float size = 2 * radius;
        auto circle = [&root](const char* name, float diameter, int order) {
            Engine::GameObject* object = Engine::GameObject::Create(name, root.transform());
            auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
            renderer->size = {diameter, diameter};
            renderer->SetSortingOrder(order);
            return renderer;
        };
        // The ring is a larger circle sorted behind the picture, so only its outer edge shows.
        Engine::SpriteRenderer* selected = circle("Selected", size * 1.25f, 1);
        selected->color = SELECTED_COLOR;
        Engine::SpriteRenderer* image = circle("Image", size, ORDER_LAYER);
        // The second colour of a bicolor bubble: its lower half.
        Engine::SpriteRenderer* second = circle("BiColor", size * 0.62f, ORDER_LAYER + 1);
        // The smaller circle just touches the bubble's lower edge: 0.38 of the radius down plus
        // its own 0.62 makes one full radius.
        second->transform()->SetLocalPosition({0, -radius * 0.38f, 0});
        Engine::SpriteRenderer* animal = circle("Animal", size * 0.7f, ORDER_LAYER + 1);

        Engine::Canvas* labels = Kits::WorldText::MakeCanvas("Labels", root.transform(), {size, size});
        labels->SetSortingOrder(-10);
        Engine::Text* label = Kits::WorldText::MakeText("Color", labels->transform(), {size, size * 0.4f}, 0.15f, LABEL_COLOR);
        label->transform()->SetLocalPosition({0, radius * 0.3f, 0});
        Engine::Text* biColorLabel =
            Kits::WorldText::MakeText("SecondColor", labels->transform(), {size, size * 0.4f}, 0.13f, LABEL_COLOR);
        biColorLabel->transform()->SetLocalPosition({0, -radius * 0.4f, 0});
        Engine::Text* animalLabel = Kits::WorldText::MakeText("Animal", labels->transform(), {size, size * 0.4f}, 0.12f, LABEL_COLOR);

        // Stays null for a preview, and the methods that use the collider check for that.
        Engine::CircleCollider2D* collider = nullptr;
        if (!predictionBubble) {
            collider = root.AddComponent<Engine::CircleCollider2D>();
            collider->SetRadius(radius);
        }
        auto* item = root.AddComponent<BubbleItem>();
        item->_isPredictionBubble = predictionBubble;
        item->_image = image;
        item->_selectedImage = selected;
        item->_biColorImage = second;
        item->_animalImage = animal;
        item->_label = label;
        item->_biColorLabel = biColorLabel;
        item->_animalLabel = animalLabel;
        item->_collider = collider;
        // These parts start hidden; the dressing methods and SetSelectedBubble show them when they
        // are needed.
        selected->gameObject()->SetActive(false);
        second->gameObject()->SetActive(false);
        animal->gameObject()->SetActive(false);
        biColorLabel->gameObject()->SetActive(false);
        animalLabel->gameObject()->SetActive(false);
    });
}

}  // namespace Bubble
