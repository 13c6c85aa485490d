/*
 * Handles what a missile does on contact and builds its placeholder object. Touching a meteor
 * leaves a short-lived effect and switches the missile off, while touching the ceiling only
 * switches it off. Objects are told apart by their names, so renaming a meteor or the ceiling
 * object changes what missiles react to.
 */
#include "Games/BallBlast/Cannon/Missile.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Games/BallBlast/Meteors/MeteorView.h"

namespace BallBlast {

// Sets the colour both ways, since a reused missile may still carry the look of its last shot.
void Missile::SetFreezeMissile(bool freezing) {
    IsFreezingMissile = freezing;
    if (Engine::SpriteRenderer* sprite = _renderer.Get()) sprite->color = freezing ? _freezeSprite : _normalSprite;
}

void Missile::OnTriggerEnter2D(Engine::Collider2D& other) {
    // A missile touching two colliders at once is spent on the first; the second contact finds it
    // inactive.
    if (!gameObject()->activeSelf()) return;
    const std::string& name = other.gameObject()->name();
    // A partial match is enough, so names with something added before or after still count.
    if (name.find(MeteorView::METEOR) != std::string::npos) {
        if (_missileEffect) {
            if (Engine::GameObject* effect = Engine::Instantiate(_missileEffect, transform()->parent())) {
                effect->transform()->SetPosition(transform()->position());
                // The collider may sit on a child of the meteor, hence the search up through the
                // parents.
                const auto* meteor = other.GetComponentInParent<MeteorView>();
                if (meteor && meteor->isFreezeMeteor())
                    for (Engine::SpriteRenderer* sprite : effect->GetComponentsInChildren<Engine::SpriteRenderer>(true))
                        sprite->color = {0, 1, 1, 1};
                Engine::Destroy(effect, 1);
            }
        }
        // The object is deactivated, not destroyed, so that it can be used again.
        gameObject()->SetActive(false);
    } else if (name.find(CEILING) != std::string::npos) {
        gameObject()->SetActive(false);
    }
}

Engine::Template Missile::PlaceholderTemplate() {
    return Engine::Template(NAME, [](Engine::GameObject& root) {
        auto* sprite = root.AddComponent<Engine::SpriteRenderer>();
        sprite->shape = Engine::SpriteRenderer::Shape::Rectangle;
        sprite->size = {0.16f, 0.45f};
        auto* body = root.AddComponent<Engine::Rigidbody2D>();
        // Without gravity or rotation, the missile keeps a straight course.
        body->SetGravityScale(0);
        body->SetFreezeRotation(true);
        auto* collider = root.AddComponent<Engine::BoxCollider2D>();
        collider->SetSize({0.16f, 0.45f});
        // As a trigger it reports contacts without pushing the meteor.
        collider->SetIsTrigger(true);
        auto* missile = root.AddComponent<Missile>();
        missile->_renderer = sprite;
        missile->_body = body;
        sprite->color = missile->_normalSprite;
        missile->_missileEffect = Engine::Template("Hit", [](Engine::GameObject& effect) {
            auto* spark = effect.AddComponent<Engine::SpriteRenderer>();
            spark->shape = Engine::SpriteRenderer::Shape::Circle;
            spark->size = {0.35f, 0.35f};
            spark->color = {1, 1, 0.6f, 0.8f};
        });
    });
}

}  // namespace BallBlast
