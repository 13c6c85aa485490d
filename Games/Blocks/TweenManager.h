#pragma once

#include <functional>

#include "Engine/Core/Math.h"

namespace Engine {
class GameObject;
}

namespace QNU {

// Restarts an object's scale, alpha, position, colour or rotation animation from its start value, on
// the engine's tweens: one animation of each kind per object, a new call replacing the running one.
// With enable false the object only takes the start value. Positions are local; alpha and colour act
// on the object's graphic.
class TweenManager {
public:
    TweenManager() = delete;

    // The length of an animation whose call names none (the scene's value for the older widgets).
    static constexpr float DEFAULT_SECONDS = 0.3f;

    static void TweenScale(Engine::GameObject* gobject, float fromx, float tox, float fromy, float toy, bool enable,
                           std::function<void()> onFinishedEvent = nullptr);
    static void TweenScale2(Engine::GameObject* gobject, float fromx, float tox, float fromy, float toy,
                            float duration, bool enable);
    static void TweenAlpha(Engine::GameObject* gobject, float from, float to, float duration, bool enable);
    static void TweenPos(Engine::GameObject* gobject, float fromx, float tox, float fromy, float toy, bool enable);
    static void TweenPos2(Engine::GameObject* gobject, float fromx, float tox, float fromy, float toy, float duration,
                          bool enable);
    static void TweenColor(Engine::GameObject* gobject, Engine::Color from, Engine::Color to, bool enable);
    static void UIAnimPosY(Engine::GameObject* nObject, float nFrom, float nTo);
    static void UIAnimPosX(Engine::GameObject* nObject, float nFrom, float nTo);
    static void MovePosition(Engine::GameObject* nObject, float nFrom, float nTo, float nFromY, float nToY,
                             float nFromZ, float nToZ);
    static void MoveRotation(Engine::GameObject* nObject, float nFrom, float nTo, float nFromY, float nToY,
                             float nFromZ, float nToZ);
};

// The colour with another alpha.
struct ColorUtils {
    static Engine::Color WithNewA(Engine::Color color, float a) {
        color.a = a;
        return color;
    }
};

}  // namespace QNU
