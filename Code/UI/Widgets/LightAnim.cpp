/*
 * Keeps one run of the ray effect at a time: PlayAnim calls StopAnim to hide the rays and stop the
 * earlier run, then starts Shine. Shine steps the alpha and the turn frame by frame and quits once
 * the component is gone. A run that ends by itself leaves the rays active but almost transparent;
 * StopAnim is what deactivates them.
 */
#include "Code/UI/Widgets/LightAnim.h"

#include <cmath>

#include "Code/Core/ZUVManager.h"
#include "Code/UI/Animations/SpriteAnimatorManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Image.h"

namespace VEDErire {

void LightAnim::PlayAnim(SpriteAnimatorManager* medalIcon) {
    StopAnim();
    ZUVManager* app = ZUVManager::Instance();
    if (!app) return;
    animMedalCoroutine =
        app->StartRoutine(Shine(Engine::Ref<LightAnim>(this), Engine::Ref<SpriteAnimatorManager>(medalIcon)));
}

void LightAnim::StopAnim() {
    // The rays are hidden first, whether or not a routine is running or the app manager still
    // exists.
    for (const Engine::Ref<Engine::RectTransform>& ray : brights)
        if (ray) ray->gameObject()->SetActive(false);
    if (animMedalCoroutine)
        if (ZUVManager* app = ZUVManager::Instance()) app->StopRoutine(animMedalCoroutine);
    animMedalCoroutine = {};
}

// Static, reading the component through a handle: the routine lives on the app manager and may
// outlast the rays' screen.
Engine::Routine LightAnim::Shine(Engine::Ref<LightAnim> self, Engine::Ref<SpriteAnimatorManager> medalIcon) {
    if (!self) co_return;
    float a = 0;
    for (const Engine::Ref<Engine::RectTransform>& ray : self->brights)
        if (ray) ray->gameObject()->SetActive(true);
    // The absolute values make the first phase rise and the second fall, whatever the fields'
    // signs. They are read once, so later edits do not affect this run. A zero alphaChanelValue
    // skips both loops.
    const float phases[2][2] = {{std::fabs(self->alphaChanelValue), std::fabs(self->rotateValue)},
                                {-std::fabs(self->alphaChanelValue), -std::fabs(self->rotateValue)}};
    for (int pass = 0; pass < 2; ++pass) {
        if (medalIcon) medalIcon->StartAnimation();
        for (const auto& phase : phases) {
            const float step = phase[0];
            const float turn = phase[1];
            // With a step of 0.007, alpha needs about 143 frames to reach 1. The last step may
            // pass 1, hence the clamp on drawing.
            while ((step > 0 && a < 1) || (step < 0 && a > 0)) {
                // Checked again on each round, because the component may have been destroyed
                // during the wait for the frame.
                if (!self) co_return;
                LightAnim& anim = *self;
                for (const Engine::Ref<Engine::RectTransform>& ray : anim.brights)
                    if (ray)
                        if (auto* image = ray->GetComponent<Engine::Image>())
                            image->SetColor({1, 1, 1, Engine::Mathf::Clamp01(a)});
                a += step;
                // Builds up while brightening, by about 14.3 over 143 frames of 0.1, and is taken
                // back while fading.
                anim.rotateSpeed += turn;
                // Read before the loop below turns the rays, so that they share one turn per
                // frame.
                const float firstZ =
                    !anim.brights.empty() && anim.brights.front() ? anim.brights.front()->rotation().z : 0;
                const Engine::Quaternion turnBy = Engine::Quaternion::Euler(0, 0, firstZ + anim.rotateSpeed);
                for (const Engine::Ref<Engine::RectTransform>& ray : anim.brights)
                    if (ray) ray->SetLocalRotation(ray->localRotation() * turnBy);
                co_await Engine::NextFrame{};
            }
        }
        if (pass == 0) co_await Engine::WaitSeconds(3);
    }
}

}  // namespace VEDErire
