#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace VEDErire {

// The ping-pong position of the pointers' movement at a time: 0 to 1 in 1 / speed seconds and
// back.
float ArrowPingPong(float time, float speed);

// What both pointers share: the picture, its target's corners and the bob each frame between
// currentYPos and finalYPos (along the diagonal from bottomLeftCorner when isDiagonal).
class ArrowPointer : public Engine::Behaviour {
public:
    bool forcePointUp = false;
    Engine::Ref<Engine::RectTransform> arrow;
    Engine::Sprite handSprite;
    Engine::Sprite arrowSprite;
    Engine::Vector2 bottomLeftCorner;
    Engine::Vector2 topLeftCorner;
    Engine::Vector2 topRightCorner;
    float offsetY = 10;
    float offsetX;
    float zRotate;
    float speed;
    float currentYPos = 0;
    float finalYPos = 0;
    bool anim = false;
    bool isDiagonal = false;

    void SetHandSprite();

    void LateUpdate() override;

protected:
    ArrowPointer(float offsetX, float zRotate, float speed) : offsetX(offsetX), zRotate(zRotate), speed(speed) {}

    Engine::Image* OwnImage() const;
    float PictureRotation() const;
    void Turn(float degrees);
    // Pointing the picture along the diagonal, from whichever way it points now.
    void TurnDiagonal();
};

// The onboarding's pointer: a hand or an arrow placed above (pointing down) or below (pointing
// up) a target, bobbing each frame along a short vertical or diagonal path.
class ArrowTutorial : public ArrowPointer {
public:
    ArrowTutorial() : ArrowPointer(10, 0, 1.6f) {}

    Engine::Ref<Engine::RectTransform> arrowParent;
    int arrowHeight = 150;
    float yDisplacement = 0;

    void SetArrowSprite();
    void Enabled(bool enable);
    void ResetPosition();
    void SetScale();
    // Above the target pointing down, or below it pointing up with forcePointUp.
    void SetArrowTarget(Engine::RectTransform* target);
    // In a fixed band at 0.78 of the screen's height: left half, right half or the middle third.
    void SetArrowTarget(bool forcePointRight, bool forcePointCenter);
    void SetArrowTargetDiagonal(Engine::RectTransform* target);

private:
    float PictureHeight() const;
};

// The league tour's pointer: sized from the screen's height and placed from the target's world
// corners.
class ArrowTutorialLeague : public ArrowPointer {
public:
    static constexpr int heightExtraLarge = 2688;
    static constexpr int arrowWidth = 150;
    static constexpr int arrowHeight = 350;

    ArrowTutorialLeague() : ArrowPointer(20, 180, 1.3f) {}

    void SetArrowSprite();
    void Enabled(bool enable);
    void SetScale();
    void SetArrowTarget(Engine::RectTransform* target);
    void SetArrowTargetDiagonal(Engine::RectTransform* target);
    void Rotate(float rotation);

private:
    // The target's corners in the picture's own frame.
    void TakeCorners(Engine::RectTransform* target);
};

}  // namespace VEDErire
