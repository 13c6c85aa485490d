#pragma once

#include "Engine/Motion/Tween.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"

namespace Bowling {

// The fades the game's screens are made of: a group or a graphic from one opacity to another.
inline Engine::Tweener<float> FadeGroup(Engine::CanvasGroup* group, float from, float to, float seconds) {
    group->SetAlpha(from);
    return Engine::Tween::To(
        group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, to, seconds);
}

inline Engine::Tweener<float> FadeGraphic(Engine::Graphic* graphic, float from, float to, float seconds) {
    Engine::Color c = graphic->color();
    c.a = from;
    graphic->SetColor(c);
    return Engine::Tween::Fade(
        graphic, [graphic] { return graphic->color(); }, [graphic](Engine::Color v) { graphic->SetColor(v); },
        to, seconds);
}

}  // namespace Bowling
