#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Scene.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Games/BallBlast/ModelsId.h"
#include "Games/BallBlast/Models/GameDataConfig.h"

namespace Engine {
class Rigidbody2D;
class SpriteRenderer;
class Text;
}  // namespace Engine

namespace BallBlast {

// The coin a destroyed meteor may drop: it falls, rests on the ground, and gives its booster to
// the cannon that touches it.
class BoosterCoin : public Engine::Behaviour, public Engine::ContactCallbacks2D {
public:
    const GameDataConfig* gameDataConfig = nullptr;
    CannonBoosterType _boosterType = CannonBoosterType::Shield;
    Engine::Ref<Engine::SpriteRenderer> _image;
    Engine::Ref<Engine::Text> _label;
    Engine::Ref<Engine::Rigidbody2D> _body;

    void StartBoosterCoin(int boosterIndex);
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

    bool IsResting() const { return _resting; }

    // The coin's colour and the word on it, by booster.
    static Engine::Color ColorOf(CannonBoosterType type);
    static const char* LabelOf(CannonBoosterType type);
    static Engine::Template PlaceholderTemplate();

private:
    bool _resting = false;
};

}  // namespace BallBlast
