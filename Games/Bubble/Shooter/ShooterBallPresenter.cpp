/*
 * Flies one shooter ball from launch to landing and then turns it into a grid bubble. The
 * presenter reads aim, strengths and colours from the models and launches the view, which handles
 * the physics and reports back through the callbacks given to it at set-up. Side walls mirror the
 * stored direction and the flight goes on, while the top wall or a stopping bubble ends it.
 * Landing first records where and what the ball hit, then advances the game state, and last strips
 * the flight parts and removes the presenter. The shot and landed flags are not cleared again, so
 * a ball flies once.
 */
#include "Games/Bubble/Shooter/ShooterBallPresenter.h"

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/LineRenderer.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Games/Bubble/Grid/BubbleData.h"
#include "Games/Bubble/Grid/BubbleItem.h"
#include "Games/Bubble/Grid/BubblesPanelPresenter.h"
#include "Games/Bubble/Models/BoosterData.h"
#include "Games/Bubble/Models/GameData.h"
#include "Games/Bubble/PhysicsLayers.h"
#include "Games/Bubble/Shooter/PlayArea.h"
#include "Games/Bubble/Shooter/ShooterGeneratorPresenter.h"
#include "Games/Bubble/Shooter/ShooterPresenter.h"
#include "Games/Bubble/Shooter/ShooterUIPresenter.h"
#include "Games/Bubble/StateData.h"

namespace Bubble {

namespace {

// Gives the zero vector for a length of 1e-5 or less instead of dividing by almost nothing; an aim
// like that produces no impulse.
Engine::Vector2 Normalized(Engine::Vector2 v) {
    const float length = v.Magnitude();
    return length > 1e-5f ? v / length : Engine::Vector2{};
}

}  // namespace

// ---- ShooterBallView

void ShooterBallView::InitView() {
    if (Engine::CircleCollider2D* collider = _collider.Get()) {
        collider->SetIsTrigger(false);
        // The full radius has to be read before anything shrinks the collider, because both radius
        // setters work from this value. InitView therefore comes before them.
        _initialColliderRadius = collider->radius();
    }
    DeactivateShootLogic();
}

void ShooterBallView::SetActions(std::function<void()> removePresenter, std::function<void()> touchBubble,
                                 std::function<void()> touchTopWall,
                                 std::function<void(BubbleItem*, Engine::Vector2)> setCollisionPosition,
                                 std::function<bool(BubbleItem&)> checkSuperSonicBubble,
                                 std::function<void(Engine::Vector3)> collisionWithWall) {
    _removePresenter = std::move(removePresenter);
    _touchBubble = std::move(touchBubble);
    _touchTopWall = std::move(touchTopWall);
    _setCollisionPosition = std::move(setCollisionPosition);
    _checkSuperSonicBubble = std::move(checkSuperSonicBubble);
    _collisionWithWall = std::move(collisionWithWall);
}

void ShooterBallView::Shoot(Engine::Vector2 initialShootDirection, float initialStrength, float strength) {
    // From here on the presenter refuses a second launch or a booster, and the contact handlers
    // begin to react.
    _isShot = true;
    _bubbleCollision = false;
    // The bubble item names its object a grid bubble when it first wakes: in flight it is not one.
    gameObject()->SetLayer(PhysicsLayers::Of(PhysicsLayers::SHOOTER_BALL));
    _shootDirection = initialShootDirection;
    _initialStrength = initialStrength;
    _strength = strength;
    ActivateShootLogic();
    // An impulse adds to whatever velocity the body has, so it is cleared first and the launch
    // speed depends on the strength alone.
    ResetVelocity();
    AddInitialForce({_shootDirection.x, _shootDirection.y, 0});
}

void ShooterBallView::SetColliderRadiusModifier(float modifier) {
    // The modifier is a percentage taken off the initial radius: 20 turns 0.5 into 0.4. Working
    // from the initial radius keeps repeated calls from shrinking it further each time.
    if (Engine::CircleCollider2D* collider = _collider.Get())
        collider->SetRadius(_initialColliderRadius * (1 - modifier / 100));
}

void ShooterBallView::ResetColliderRadius() {
    if (Engine::CircleCollider2D* collider = _collider.Get()) collider->SetRadius(_initialColliderRadius);
}

void ShooterBallView::SetBoosterBall(const BoosterDataItem& booster) {
    BubbleItem* bubble = _bubbleItem.Get();
    // Every case below reads BoosterData, so a booster without it leaves the ball as it is.
    if (!bubble || !booster.BoosterData) return;
    switch (booster.BoosterData->Type) {
        case BoosterId::Bicolor:
            if (booster.OriginalColorData && booster.SubColorData)
                bubble->SetBicolorType(*booster.OriginalColorData, *booster.SubColorData);
            break;
        case BoosterId::GoldBall:
            bubble->SetBoosterBallType(*booster.BoosterData);
            break;
        case BoosterId::SuperSonic:
            bubble->SetBoosterBallType(*booster.BoosterData);
            _superSonicApply = true;
            // As a trigger the ball is not stopped by the bubbles it passes through. Its contacts
            // then arrive in OnTriggerEnter2D, which works only while _superSonicApply is set.
            if (Engine::CircleCollider2D* collider = _collider.Get()) collider->SetIsTrigger(true);
            break;
        // Other boosters do not dress the ball, and returning here keeps its present trail.
        default:
            return;
    }
    UpdateTrialGradient(booster.BoosterData->TrialGradient);
}

void ShooterBallView::ActivateShootLogic() {
    if (Engine::CircleCollider2D* collider = _collider.Get()) collider->SetEnabled(true);
    if (Engine::TrailRenderer* trail = _trialBubble.Get()) {
        // Drops points left from earlier positions, so that the trail does not start with a streak
        // to the launch point.
        trail->Clear();
        trail->gameObject()->SetActive(true);
    }
}

void ShooterBallView::DeactivateShootLogic() {
    if (Engine::CircleCollider2D* collider = _collider.Get()) collider->SetEnabled(false);
    if (Engine::TrailRenderer* trail = _trialBubble.Get()) trail->gameObject()->SetActive(false);
}

void ShooterBallView::ResetVelocity() {
    if (Engine::Rigidbody2D* body = _rigidBody.Get()) body->SetVelocity({});
}

void ShooterBallView::AddInitialForce(Engine::Vector3 shootDirection) {
    if (Engine::Rigidbody2D* body = _rigidBody.Get())
        body->AddForce(Engine::Vector2(shootDirection) * _initialStrength, Engine::ForceMode2D::Impulse);
}

void ShooterBallView::AddForce(Engine::Vector3 shootDirection) {
    if (Engine::Rigidbody2D* body = _rigidBody.Get())
        body->AddForce(Engine::Vector2(shootDirection) * _strength, Engine::ForceMode2D::Impulse);
}

void ShooterBallView::TouchVerticalWall(const Engine::Collider2D& wallTouched) {
    // The normal points into the field. At the right wall it is (-1, 0): an aim of (0.6, 0.8) has
    // a dot product of -0.6, so 1.2 is taken off x and the new aim is (-0.6, 0.8). The vertical
    // part is unchanged.
    const Engine::Vector2 n = wallTouched.gameObject()->CompareTag(PhysicsLayers::RIGHT_WALL_TAG) ? Engine::Vector2{-1, 0}
                                                                                            : Engine::Vector2{1, 0};
    // The path mirrors the aim exactly, whatever the contact made of the velocity.
    _shootDirection = _shootDirection - n * (2 * Engine::Vector2::Dot(_shootDirection, n));
    // Clearing the velocity before the new impulse keeps the speed the same after each bounce
    // instead of letting it build up.
    ResetVelocity();
    if (_collisionWithWall) _collisionWithWall(transform()->position());
    AddForce({_shootDirection.x, _shootDirection.y, 0});
}

void ShooterBallView::TouchTopWall(Engine::Vector2 collisionPoint) {
    ResetVelocity();
    // A null bubble records that the ball hit no bubble. The record is written before
    // _touchTopWall, since that callback advances the game state and the landing data has to be in
    // place by then.
    if (_setCollisionPosition) _setCollisionPosition(nullptr, collisionPoint);
    ResetColliderRadius();
    if (_touchTopWall) _touchTopWall();
    ConvertToNormalBubble();
}

void ShooterBallView::TouchBubble(BubbleItem* bubbleTouched, Engine::Vector2 collisionPoint) {
    ResetVelocity();
    if (_setCollisionPosition) _setCollisionPosition(bubbleTouched, collisionPoint);
    // The flight may have used a smaller collider; the ball gets its full radius back before the
    // state changes and it counts as a grid bubble.
    ResetColliderRadius();
    if (_touchBubble) _touchBubble();
    ConvertToNormalBubble();
}

void ShooterBallView::ConvertToNormalBubble() {
    // Set first because the callbacks capture the presenter, which is removed at the end of this
    // method. Both contact handlers return on this flag and so do not call them afterwards.
    _landed = true;
    if (Engine::CircleCollider2D* collider = _collider.Get()) collider->SetIsTrigger(false);
    if (BubbleItem* bubble = _bubbleItem.Get()) bubble->ResetOrderLayer();
    // Balls fired later recognise a bubble by this layer, so without the change they would not
    // land on this one.
    gameObject()->SetLayer(PhysicsLayers::Of(PhysicsLayers::BUBBLE));
    if (Engine::Rigidbody2D* body = _rigidBody.Get()) Engine::Destroy(body);
    if (Engine::TrailRenderer* trail = _trialBubble.Get()) Engine::Destroy(trail->gameObject());
    // Comes last, after the state callback has run, because it destroys the object of the
    // presenter that those callbacks belong to.
    if (_removePresenter) _removePresenter();
}

void ShooterBallView::UpdateColorTrial(Engine::Color color) {
    if (Engine::TrailRenderer* trail = _trialBubble.Get()) trail->SetStartColor(color);
}

void ShooterBallView::UpdateTrialGradient(const Engine::Gradient& gradient) {
    if (Engine::TrailRenderer* trail = _trialBubble.Get()) trail->colorGradient = gradient;
}

void ShooterBallView::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    // A landed ball is a grid bubble: balls that hit it end their own flights.
    if (!_isShot || _landed) return;
    Engine::Collider2D* other = collision.collider.Get();
    if (!other) return;
    Engine::GameObject* object = other->gameObject();
    // Falls back to the ball's own position when the collision carries no contact.
    const Engine::Vector2 point = collision.contactCount() > 0 ? collision.GetContact(0).point
                                                               : Engine::Vector2(transform()->position());
    // The top wall is on the wall layer too, so its tag is tested before the layer; the other way
    // round the ball would bounce off it sideways instead of landing.
    if (object->CompareTag(PhysicsLayers::TOP_WALL_TAG)) {
        TouchTopWall(point);
    } else if (object->layer() == PhysicsLayers::Of(PhysicsLayers::WALL)) {
        TouchVerticalWall(*other);
    } else if (object->layer() == PhysicsLayers::Of(PhysicsLayers::BUBBLE) && !_bubbleCollision) {
        TouchBubble(object->GetComponent<BubbleItem>(), point);
        _bubbleCollision = true;
    }
}

void ShooterBallView::OnTriggerEnter2D(Engine::Collider2D& other) {
    // An ordinary ball is handled by OnCollisionEnter2D; this path is for the supersonic one.
    if (!_isShot || _landed || !_superSonicApply) return;
    Engine::GameObject* object = other.gameObject();
    // A trigger call brings no contact point. One is derived as the point of the other collider
    // closest to where the ball was at its last LateUpdate.
    const Engine::Vector2 last{_lastPosition.x, _lastPosition.y};
    if (object->CompareTag(PhysicsLayers::TOP_WALL_TAG)) {
        TouchTopWall(other.ClosestPoint(last));
    } else if (object->layer() == PhysicsLayers::Of(PhysicsLayers::WALL)) {
        TouchVerticalWall(other);
    } else if (object->layer() == PhysicsLayers::Of(PhysicsLayers::BUBBLE)) {
        BubbleItem* bubble = object->GetComponent<BubbleItem>();
        // A bubble that does not stop the ball is left without touching _bubbleCollision, so the
        // next bubbles on the way are still tested.
        if (!bubble || !_checkSuperSonicBubble || !_checkSuperSonicBubble(*bubble)) return;
        if (_bubbleCollision) return;
        TouchBubble(bubble, other.ClosestPoint(last));
        _bubbleCollision = true;
    }
}

void ShooterBallView::LateUpdate() {
    // Read only in flight; a landed ball stays a grid bubble for good.
    if (_landed) return;
    _lastPosition = transform()->position();
}

// ---- ShooterBallPresenter

void ShooterBallPresenter::Awake() {
    Presenter::Awake();
    InitializeView();
}

void ShooterBallPresenter::InitializeView() {
    _view = _viewObject ? _viewObject->GetComponent<ShooterBallView>() : nullptr;
    _gameData = dynamic_cast<GameData*>(_GameData);
    _bubbleData = _DataModels ? _DataModels->GetModelAs<BubbleData>(ModelsId::BubbleData) : nullptr;
    _boosterData = _DataModels ? _DataModels->GetModelAs<BoosterData>(ModelsId::BoosterData) : nullptr;
    // One missing piece clears _view, and that single null stands for all of them: the methods run
    // by events and states test _view and then use the models without further tests. The callbacks
    // that use the models are set only below this point.
    if (!_view || !_gameData || !_bubbleData || !_boosterData) {
        Engine::Debug::LogError("ShooterBallPresenter: the ball or a model is missing; this ball does not fly");
        _view = nullptr;
        return;
    }
    _view->InitView();
    BubbleData* grid = _bubbleData;
    _view->SetActions([this] { RemovePresenter(); }, [this] { TouchBubble(); }, [this] { TouchTopWall(); },
                      [this](BubbleItem* bubble, Engine::Vector2 point) { SetCollisionBubblePosition(bubble, point); },
                      [grid](BubbleItem& bubble) { return grid->CheckCollisionSuperSonic(bubble); },
                      [this](Engine::Vector3 position) { ShowBubblesParticles(position); });
}

void ShooterBallPresenter::OnEnable() {
    Presenter::OnEnable();
    if (!_Dispatcher) return;
    // The same three subscriptions are taken back in OnDisable; one added here needs its
    // counterpart there, or the dispatcher would keep calling a disabled presenter.
    _Dispatcher->AddListener(ShooterUIPresenter::USE_BALL_BOOSTER, this, &ShooterBallPresenter::SetBoosterBall);
    _Dispatcher->AddListener(ShooterGeneratorPresenter::GENERATE_SHOOT_BUBBLE, this,
                             &ShooterBallPresenter::UpdateShooterBallTrial);
    _Dispatcher->AddListener(ShooterUIPresenter::EXCHANGE_BUBBLES, this, &ShooterBallPresenter::UpdateShooterBallTrial);
}

void ShooterBallPresenter::OnDisable() {
    if (_Dispatcher) {
        _Dispatcher->RemoveListener(ShooterUIPresenter::USE_BALL_BOOSTER, this, &ShooterBallPresenter::SetBoosterBall);
        _Dispatcher->RemoveListener(ShooterGeneratorPresenter::GENERATE_SHOOT_BUBBLE, this,
                                    &ShooterBallPresenter::UpdateShooterBallTrial);
        _Dispatcher->RemoveListener(ShooterUIPresenter::EXCHANGE_BUBBLES, this,
                                    &ShooterBallPresenter::UpdateShooterBallTrial);
    }
    Presenter::OnDisable();
}

void ShooterBallPresenter::ChangedState(State state) {
    if (state == State::Shoot) Show();
}

void ShooterBallPresenter::Show() {
    // The Shoot state can come round again while this ball exists, and the shot flag keeps it from
    // being launched twice.
    if (!_view || _view->IsShot()) return;
    // Moves the carrier, which in the template is the ball's parent, so the ball goes to the
    // launch point with it.
    transform()->SetPosition(_gameData->ShootGenerationPivot);
    _view->gameObject()->SetActive(true);
    // A supersonic ball keeps its full radius; other balls fly with the reduced one until they
    // land.
    if (!_view->SuperSonicApply()) _view->SetColliderRadiusModifier(_bubbleData->RadiusShotBallModifier());
    const Engine::Vector2 direction = Normalized(_bubbleData->ShootData()._shootDirection);
    _view->Shoot(direction, _gameData->InitialShooterBallStrength(), _gameData->ShooterBallStrength());
}

void ShooterBallPresenter::SetBoosterBall(BoosterId boosterId) {
    // Once fired, the ball keeps the look and collider mode it was launched with.
    if (!_view || _view->IsShot()) return;
    _view->SetBoosterBall(_boosterData->GetBoosterData(boosterId));
}

void ShooterBallPresenter::UpdateShooterBallTrial() {
    // An active booster has set its own trail gradient, which a bubble's plain colour must not
    // replace.
    if (!_view || _boosterData->IsBoosterActive()) return;
    const BubbleShootData& last = _bubbleData->LastBubbleShootData();
    // The last record is preferred only when it holds a bubble; otherwise the colour comes from
    // the current shot's record. A type without a colour leaves the trail alone.
    const BubbleShootData& record = last._bubble ? last : _bubbleData->ShootData();
    if (const Engine::Color* color = _bubbleData->GetBubbleColor(record._type)) _view->UpdateColorTrial(*color);
}

void ShooterBallPresenter::SetCollisionBubblePosition(BubbleItem* bubble, Engine::Vector2 contactPoint) {
    _bubbleData->SetLastBubbleTouched(bubble);
    _bubbleData->LastBubbleShootData()._endShootPosition = contactPoint;
}

void ShooterBallPresenter::TouchBubble() {
    if (auto* states = dynamic_cast<StateData*>(_StateData)) states->BubbleCollision();
}

void ShooterBallPresenter::TouchTopWall() {
    // Cleared before the state step, so that whatever BubbleCollision sets off already sees the
    // new value. A landing on a bubble leaves the flag as it was.
    _gameData->HasToCheckAllCollisions = false;
    if (auto* states = dynamic_cast<StateData*>(_StateData)) states->BubbleCollision();
}

void ShooterBallPresenter::ShowBubblesParticles(Engine::Vector3 position) {
    if (_Dispatcher) _Dispatcher->Invoke<Engine::Vector3>(ShooterPresenter::COLLISION_BUBBLE_WALL, position);
}

void ShooterBallPresenter::RemovePresenter() {
    // Destroys the carrier object this presenter sits on, not just the component.
    Engine::Destroy(gameObject());
}

Engine::Template ShooterBallPresenter::PlaceholderTemplate() {
    return Engine::Template("Shooter ball", [](Engine::GameObject& root) {
        Engine::GameObject* ball = Engine::Instantiate(BubbleItem::PlaceholderTemplate(), root.transform());
        ball->SetName("Ball");
        // The grid looks for clusters only around a ball carrying this tag.
        ball->SetTag(BubblesPanelPresenter::PLAYER_TAG);
        ball->SetLayer(PhysicsLayers::Of(PhysicsLayers::SHOOTER_BALL));
        auto* view = ball->AddComponent<ShooterBallView>();
        view->_bubbleItem = ball->GetComponent<BubbleItem>();
        view->_collider = ball->GetComponent<Engine::CircleCollider2D>();
        auto* body = ball->AddComponent<Engine::Rigidbody2D>();
        // Without gravity the ball flies straight between walls, in line with the mirrored aim.
        body->SetGravityScale(0);
        // With mass 1 an impulse changes the speed by its own size, so the strengths read directly
        // as speeds.
        body->SetMass(1);
        view->_rigidBody = body;
        auto* trail = Engine::GameObject::Create("Trail", ball->transform())->AddComponent<Engine::TrailRenderer>();
        trail->time = 0.25f;
        // The trail starts as wide as the ball, twice its radius, and narrows to nothing at its
        // end.
        trail->startWidth = 2 * BubbleData::Radius;
        trail->endWidth = 0;
        trail->minVertexDistance = 0.05f;
        view->_trialBubble = trail;
        // The presenter looks for its view in Awake. With the root inactive, Awake waits until
        // _viewObject is set and the root is switched on again; otherwise it would find no view
        // and the ball would not fly.
        root.SetActive(false);
        auto* presenter = root.AddComponent<ShooterBallPresenter>();
        presenter->_viewObject = ball;
        root.SetActive(true);
    });
}

}  // namespace Bubble
