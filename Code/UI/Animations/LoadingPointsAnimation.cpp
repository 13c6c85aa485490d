/*
 * Starts one fade per text point, all under the same run name, so a single StopAnimation ends them
 * together.
 */
#include "Code/UI/Animations/LoadingPointsAnimation.h"

#include "Engine/Motion/Tween.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void LoadingPointsAnimation::ExecuteAnimation(bool stopPreviousAnimation) {
    BaseAnimation::ExecuteAnimation(stopPreviousAnimation);
    const float count = static_cast<float>(_points.size());
    for (std::size_t i = 0; i < _points.size(); ++i) {
        Engine::Ref<Engine::Text> point = _points[i];
        if (!point) continue;
        Engine::Tweener<float> fade = Engine::Tween::Fade(
            AnimationTarget(), [point] { return point ? point->color() : Engine::Color{}; },
            [point](Engine::Color color) {
                if (point) point->SetColor(color);
            },
            0.f, _animationTime);
        Tag(fade);
        // The delay follows the list index, so a skipped null point still uses up its slot. With
        // three points and a time of 1, the fades start at about 0.33, 0.67 and 1 second.
        fade.SetDelay(_animationTime / count * static_cast<float>(i + 1)).SetEase(_ease);
        SetLoopType(fade);
    }
}

}  // namespace VEDErire
