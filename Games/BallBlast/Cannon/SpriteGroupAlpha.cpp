/*
 * Writes Alpha into the sprites' colours, at once through SetAlpha or on the next Update when the
 * field itself was changed; _lastAlpha spares the child search while nothing changes.
 */
#include "Games/BallBlast/Cannon/SpriteGroupAlpha.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render2D/SpriteRenderer.h"

namespace BallBlast {

void SpriteGroupAlpha::Update() {
    if (Alpha == _lastAlpha) return;
    ApplyAlpha();
}

void SpriteGroupAlpha::SetAlpha(float alpha) {
    Alpha = alpha;
    ApplyAlpha();
}

void SpriteGroupAlpha::ApplyAlpha() {
    for (Engine::SpriteRenderer* sprite : gameObject()->GetComponentsInChildren<Engine::SpriteRenderer>(true))
        sprite->color.a = Alpha;
    _lastAlpha = Alpha;
}

}  // namespace BallBlast
