/*
 * Runs a collectable coin that carries one cannon booster. PlaceholderTemplate builds the object
 * and wires its parts, and StartBoosterCoin then gives the instance its type, colour, label and
 * pulse. From there the trigger callback decides: the ground stops the coin, and the cannon
 * collects it, which announces the booster on Main's bus and destroys the coin.
 */
#include "Games/BallBlast/Cannon/BoosterCoin.h"

#include <string>

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Ease.h"
#include "Engine/Motion/Tween.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Games/BallBlast/EventConstants.h"
#include "Games/BallBlast/Main.h"
#include "Games/BallBlast/Meteors/MeteorView.h"
#include "Games/Kits/WorldText.h"

namespace BallBlast {

namespace {
// Shared by the collider and the sprite, so what is seen matches what is touched: the circle is
// drawn 0.9 wide.
constexpr float COIN_RADIUS = 0.45f;
}

Engine::Color BoosterCoin::ColorOf(CannonBoosterType type) {
    switch (type) {
        case CannonBoosterType::Shield: return {0.3f, 0.85f, 0.4f, 1};
        case CannonBoosterType::DoubleShoot: return {0.95f, 0.6f, 0.15f, 1};
        case CannonBoosterType::Freezing: return {0.45f, 0.8f, 1, 1};
        case CannonBoosterType::x10Shoot: return {0.9f, 0.3f, 0.9f, 1};
    }
    // Reached for a value outside the enum, which is possible because StartBoosterCoin casts its
    // index without a range check; LabelOf answers with an empty label in that case.
    return {1, 1, 1, 1};
}

const char* BoosterCoin::LabelOf(CannonBoosterType type) {
    switch (type) {
        case CannonBoosterType::Shield: return "S";
        case CannonBoosterType::DoubleShoot: return "x2";
        case CannonBoosterType::Freezing: return "F";
        case CannonBoosterType::x10Shoot: return "x10";
    }
    return "";
}

void BoosterCoin::StartBoosterCoin(int boosterIndex) {
    _boosterType = static_cast<CannonBoosterType>(boosterIndex);
    if (Engine::SpriteRenderer* sprite = _image.Get()) sprite->color = ColorOf(_boosterType);
    if (Engine::Text* label = _label.Get()) label->SetText(LabelOf(_boosterType));
    // A gentle sway, forever, so that the coin stands out among the meteors.
    if (Engine::SpriteRenderer* sprite = _image.Get()) {
        Engine::Transform* t = sprite->transform();
        // The pulse is relative to the current scale: a scale of 1 swings between 1 and 1.1, 0.3
        // seconds each way. The tween acts on the sprite's own child object, so the collider and
        // the label keep their size.
        const Engine::Vector3 scale = t->localScale();
        Engine::Tween::Scale(t, scale * 1.1f, 0.3f).SetEase(Engine::Ease::OutQuad).SetLoops(-1, Engine::LoopType::Yoyo);
    }
}

void BoosterCoin::OnTriggerEnter2D(Engine::Collider2D& other) {
    const std::string& name = other.gameObject()->name();
    // The ground has to match by its full name, while any name containing the cannon's text counts
    // as the cannon, so its differently named parts can collect too.
    if (name == MeteorView::GROUND) {
        if (Engine::Rigidbody2D* body = _body.Get()) {
            // A trigger does not block movement, so the coin would fall through the ground.
            // Zeroing the velocity ends the fall, and a kinematic body is no longer pulled by
            // gravity.
            body->SetVelocity({0, 0});
            body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
        }
        _resting = true;
    } else if (name.find(MeteorView::CANNON) != std::string::npos) {
        // Main or its bus may be absent; then nobody is told, but the coin is still destroyed.
        if (Main* main = Main::Existing(); main && main->Bus())
            main->Bus()->Invoke(EventConstants::ACTIVE_BOOSTER, _boosterType);
        Engine::Destroy(gameObject());
    }
}

Engine::Template BoosterCoin::PlaceholderTemplate() {
    return Engine::Template("BoosterCoin", [](Engine::GameObject& root) {
        auto* body = root.AddComponent<Engine::Rigidbody2D>();
        body->SetFreezeRotation(true);
        auto* collider = root.AddComponent<Engine::CircleCollider2D>();
        collider->SetRadius(COIN_RADIUS);
        // Makes contacts arrive in OnTriggerEnter2D without pushing the meteors or the cannon.
        collider->SetIsTrigger(true);
        auto* coin = root.AddComponent<BoosterCoin>();
        coin->_body = body;
        // The look is a child of the root, which lets it be scaled apart from the physics body.
        Engine::GameObject* look = Engine::GameObject::Create("Coin", root.transform());
        auto* sprite = look->AddComponent<Engine::SpriteRenderer>();
        sprite->shape = Engine::SpriteRenderer::Shape::Circle;
        sprite->size = {COIN_RADIUS * 2, COIN_RADIUS * 2};
        sprite->SetSortingOrder(5);
        coin->_image = sprite;
        Engine::Canvas* canvas = Kits::WorldText::MakeCanvas("CoinLabel", root.transform(), {1, 1});
        coin->_label = Kits::WorldText::MakeText("Booster", canvas->transform(), {0.9f, 0.6f}, 0.38f, {0.1f, 0.1f, 0.2f, 1});
    });
}

}  // namespace BallBlast
