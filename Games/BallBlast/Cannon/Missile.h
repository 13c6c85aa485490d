#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Scene.h"
#include "Engine/Physics2D/Physics2D.h"

namespace Engine {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace Engine

namespace BallBlast {

// A shot of the cannon: it flies straight up and goes back to the pool when it hits a meteor or
// reaches the top of the field.
class Missile : public Engine::Behaviour, public Engine::ContactCallbacks2D {
public:
    static constexpr const char* NAME = "Missile";
    static constexpr const char* CEILING = "SpawnPresenter";

    Engine::Color _normalSprite{1, 0.9f, 0.4f, 1};
    Engine::Color _freezeSprite{0.5f, 0.9f, 1, 1};
    Engine::Template _missileEffect;
    Engine::Ref<Engine::SpriteRenderer> _renderer;
    Engine::Ref<Engine::Rigidbody2D> _body;
    bool IsFreezingMissile = false;

    void SetFreezeMissile(bool freezing);
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

    static Engine::Template PlaceholderTemplate();
};

}  // namespace BallBlast
