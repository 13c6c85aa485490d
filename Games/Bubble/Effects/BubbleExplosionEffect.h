#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/Motion/Tween.h"

namespace Engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace Bubble {

struct BubbleEffectValues;

// The burst of a popped bubble, coloured after the bubble's colour.
class BubbleExplosionEffect : public Engine::Behaviour {
public:
    static constexpr float FLASH_TIME = 0.4f;
    static constexpr float FLASH_SCALE = 1.8f;

    Engine::Ref<Engine::ParticleSystem> fragment;
    Engine::Ref<Engine::ParticleSystem> shine;
    Engine::Ref<Engine::ParticleSystem> glitter;
    Engine::Ref<Engine::ParticleSystem> circle;
    // The plain shape standing for the burst where particles are not drawn: a ring that grows and fades.
    Engine::Ref<Engine::SpriteRenderer> _flash;

    void SetColors(const BubbleEffectValues& effect);

    void OnEnable() override;
    void OnDisable() override;

    // Four particle effects, a fading ring, and a give-back after two seconds.
    static Engine::Template PlaceholderTemplate();

private:
    Engine::Sequence _flashAnimation;
};

}  // namespace Bubble
