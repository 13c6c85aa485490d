/*
 * Colours a burst made of four particle systems and a ring, and replays the ring's animation
 * whenever the object is enabled. This suits pooled reuse: OnEnable starts the sequence, OnDisable
 * ends it, and MyAutoKillPooled hides the object when its time is up.
 */
#include "Games/Bubble/Effects/BubbleExplosionEffect.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/ParticleSystem.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Games/Bubble/Effects/MyAutoKillPooled.h"
#include "Games/Bubble/Grid/BubbleData.h"

namespace Bubble {

void BubbleExplosionEffect::SetColors(const BubbleEffectValues& effect) {
    if (fragment) fragment->main.startColor = effect.Fragment;
    if (shine) shine->main.startColor = effect.Shine;
    if (glitter) glitter->main.startColor = effect.Glitter;
    if (circle) circle->main.startColor = effect.Circle;
    if (_flash) _flash->color = effect.Circle;
}

void BubbleExplosionEffect::OnEnable() {
    if (!_flash) return;
    Engine::Transform* flash = _flash->transform();
    // The last run left the ring at 1.8 times its size, so the scale is reset. The alpha is not:
    // the fade ends at 0, and SetColors is what gives the ring its colour again.
    flash->SetLocalScale({1, 1, 1});
    _flashAnimation = Engine::Tween::NewSequence();
    _flashAnimation.Append(Engine::Tween::Scale(flash, FLASH_SCALE, FLASH_TIME).SetEase(Engine::Ease::OutQuad));
    Engine::SpriteRenderer* renderer = _flash.Get();
    // Joined, not appended, so the ring fades while it grows and both end after 0.4 seconds.
    _flashAnimation.Join(Engine::Tween::Fade(
        renderer, [renderer] { return renderer->color; }, [renderer](Engine::Color c) { renderer->color = c; }, 0,
        FLASH_TIME));
}

void BubbleExplosionEffect::OnDisable() {
    // Without this the sequence could go on changing a hidden ring, or run against the one started
    // by the next OnEnable.
    _flashAnimation.Kill();
}

Engine::Template BubbleExplosionEffect::PlaceholderTemplate() {
    return Engine::Template("BubbleExplosionEffect", [](Engine::GameObject& root) {
        auto* effect = root.AddComponent<BubbleExplosionEffect>();
        auto particles = [&root](const char* name) {
            Engine::GameObject* object = Engine::GameObject::Create(name, root.transform());
            auto* system = object->AddComponent<Engine::ParticleSystem>();
            system->main.loop = false;
            system->main.duration = 0.5f;
            system->main.startLifetime = 0.5f;
            // With no steady rate, only the burst below emits.
            system->emission.rateOverTime = 0;
            system->emission.SetBursts({{0, 12, 1, 0.01f}});
            return system;
        };
        effect->fragment = particles("fragment");
        effect->shine = particles("shine");
        effect->glitter = particles("glitter");
        effect->circle = particles("circle");
        Engine::GameObject* flash = Engine::GameObject::Create("Flash", root.transform());
        auto* ring = flash->AddComponent<Engine::SpriteRenderer>();
        const float size = 2 * BubbleData::Radius;
        ring->size = {size, size};
        ring->SetSortingOrder(4);
        effect->_flash = ring;
        // Its default delay of 2 seconds outlasts the ring's 0.4 seconds and the particles'
        // half-second lifetime.
        root.AddComponent<MyAutoKillPooled>();
    });
}

}  // namespace Bubble
