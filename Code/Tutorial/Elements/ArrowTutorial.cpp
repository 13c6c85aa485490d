/*
 * Places a tutorial arrow or hand beside a target and makes it bounce. The SetArrowTarget methods
 * only work out a turn, the corners and two heights, currentYPos and finalYPos, and then set anim;
 * LateUpdate moves the picture between those heights each frame. ArrowTutorial moves a container
 * next to the target and swings the picture within it, while ArrowTutorialLeague puts the picture
 * itself at the target. Call Enabled before choosing a target: it stops the old bounce and sets
 * the size, and in ArrowTutorial it also finds the container.
 */
#include "Code/Tutorial/Elements/ArrowTutorial.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Image.h"

namespace VEDErire {

namespace {

// The picture's turn about the view axis, in degrees from 0 to 360.
float ViewAngle(const Engine::Transform* t) {
    if (!t) return 0;
    // Following where the local x axis ends up avoids reading Euler angles. A turn of -45 gives
    // atan2 of -45, which becomes 315.
    const Engine::Vector3 x = t->rotation() * Engine::Vector3{1, 0, 0};
    float deg = std::atan2(x.y, x.x) * 180.f / 3.14159265358979f;
    if (deg < 0) deg += 360;
    // Rounding can leave an unturned picture just short of a full turn; it is reported as 0.
    return deg >= 359.995f ? 0 : deg;
}

bool SameAngle(float a, float b) {
    // Angles on both sides of the wrap must match: 359.995 and 0 differ by 359.995, which is above
    // 359.99 and so counts as equal.
    const float d = std::fmod(std::fabs(a - b), 360.f);
    return d < 0.01f || d > 359.99f;
}

void TurnBy(Engine::Transform* t, float degrees) {
    // The turn is added to the present rotation, so calling it twice turns twice.
    if (t) t->SetLocalRotation(t->localRotation() * Engine::Quaternion::Euler(0, 0, degrees));
}

struct Corners {
    Engine::Vector2 bottomLeft, topLeft, topRight;
};

Corners CornersOf(const Engine::RectTransform* target) {
    const auto c = target->GetWorldCorners();
    // The corners run from bottom left to top left to top right; the fourth is not needed.
    return {{c[0].x, c[0].y}, {c[1].x, c[1].y}, {c[2].x, c[2].y}};
}

// A world point as the anchored position of a picture anchored at one point of its parent.
Engine::Vector2 AnchoredAt(const Engine::RectTransform* picture, Engine::Vector2 world) {
    auto* parent = picture ? dynamic_cast<Engine::RectTransform*>(picture->parent()) : nullptr;
    // Without a rectangular parent there is no frame to convert into, and the world point is
    // returned as it is.
    if (!parent) return world;
    const Engine::Vector3 local = parent->InverseTransformPoint({world.x, world.y, 0});
    const Engine::Rect r = parent->rect();
    const Engine::Vector2 a = picture->anchorMin();
    // The anchor's own place in the parent is subtracted. With a parent from x -400, 800 wide, and
    // an anchor at 0.5, the anchor lies at 0 and a local 120 stays 120; with an anchor at 0 it
    // becomes 520.
    return {local.x - (r.x + a.x * r.width), local.y - (r.y + a.y * r.height)};
}

}  // namespace

float ArrowPingPong(float time, float speed) {
    const float x = time * speed;
    // Folds x into 0 to 2, and the next line mirrors it: x of 0.5, 1, 1.5 and 2 gives 0.5, 1, 0.5
    // and 0. One full swing takes 2 / speed seconds. The floor keeps negative times right, and the
    // clamps absorb rounding.
    const float r = std::clamp(x - 2 * std::floor(x / 2), 0.f, 2.f);
    return std::clamp(1 - std::fabs(r - 1), 0.f, 1.f);
}

// --- ArrowPointer

Engine::Image* ArrowPointer::OwnImage() const {
    // The picture's own image is preferred; the image beside this component is the fallback.
    if (Engine::RectTransform* picture = arrow.Get())
        if (auto* image = picture->gameObject()->GetComponent<Engine::Image>()) return image;
    return GetComponent<Engine::Image>();
}

float ArrowPointer::PictureRotation() const {
    return ViewAngle(arrow.Get());
}

void ArrowPointer::Turn(float degrees) {
    TurnBy(arrow.Get(), degrees);
}

void ArrowPointer::TurnDiagonal() {
    const bool pointsRef = SameAngle(PictureRotation(), zRotate);
    // zRotate is the angle at which the picture counts as pointing up. From 0 with zRotate 180 and
    // forcePointUp set, the picture turns to 180 and then, by -45, to 135. With zRotate 0 this
    // line changes nothing.
    if ((forcePointUp && !pointsRef) || (!forcePointUp && pointsRef)) Turn(zRotate);
    Turn(-45);
}

void ArrowPointer::SetHandSprite() {
    if (Engine::Image* image = OwnImage()) image->SetSprite(handSprite);
    zRotate = 0;
}

void ArrowPointer::LateUpdate() {
    Engine::RectTransform* picture = arrow.Get();
    if (!anim || !picture) return;
    // The phase comes from the running clock, not from the moment a target was set, so a bounce
    // may begin midway.
    const float t = ArrowPingPong(Engine::Time::time(), speed);
    if (isDiagonal) {
        // The diagonal path ends at the corner's x. With League's heights, a corner at (100, 50)
        // and offsets of 20 and 30, it runs from (80, 20) to (100, 50).
        const Engine::Vector2 from{bottomLeftCorner.x - offsetX, currentYPos},
            to{bottomLeftCorner.x, finalYPos};
        picture->SetAnchoredPosition(from + (to - from) * t);
    } else {
        const float x = (topLeftCorner.x + topRightCorner.x) * 0.5f;
        picture->SetAnchoredPosition({x, currentYPos + (finalYPos - currentYPos) * t});
    }
}

// --- ArrowTutorial

float ArrowTutorial::PictureHeight() const {
    Engine::RectTransform* picture = arrow.Get();
    return picture ? picture->rect().height : 0;
}

void ArrowTutorial::SetArrowSprite() {
    if (Engine::Image* image = OwnImage()) image->SetSprite(arrowSprite);
    zRotate = 0;
}

void ArrowTutorial::Enabled(bool enable) {
    anim = false;
    Engine::RectTransform* picture = arrow.Get();
    // The target methods return early without a container, so it is looked up here before anything
    // is placed.
    if (picture) arrowParent = dynamic_cast<Engine::RectTransform*>(picture->parent());
    if (Engine::RectTransform* container = arrowParent.Get()) container->gameObject()->SetActive(enable);
    yDisplacement = PictureHeight() * 0.5f;
    ResetPosition();
    SetScale();
}

void ArrowTutorial::ResetPosition() {
    if (Engine::RectTransform* picture = arrow.Get()) {
        picture->SetAnchors({0, 1}, {1, 1});
        picture->SetPivot({0.5f, 0.5f});
        picture->SetAnchoredPosition({0, 0});
    }
    if (Engine::RectTransform* container = arrowParent.Get()) {
        // Both anchors lie on the parent's top edge and the offsets are zero, so the container is
        // as wide as its parent and has no height.
        container->SetAnchors({0, 1}, {1, 1});
        container->SetPivot({0.5f, 1});
        container->SetOffsetMin({0, 0});
        container->SetOffsetMax({0, 0});
    }
}

void ArrowTutorial::SetScale() {
    if (Engine::RectTransform* picture = arrow.Get())
        picture->SetSizeDelta({0, static_cast<float>(arrowHeight)});
}

void ArrowTutorial::SetArrowTarget(Engine::RectTransform* target) {
    Engine::RectTransform* container = arrowParent.Get();
    if (!target || !container || !arrow) return;
    isDiagonal = false;
    const float h = PictureHeight();
    // Read before the container moves; right after Enabled it is 0.
    const float y = container->anchoredPosition().y;
    // The target as the container's frame sees it, so that a target on any screen works: its
    // centre's height from the container's anchor, its height, and its sides for the picture.
    float targetY = target->anchoredPosition().y, targetHeight = target->rect().height;
    if (auto* frame = dynamic_cast<Engine::RectTransform*>(container->parent())) {
        const auto corners = target->GetWorldCorners();
        const Engine::Vector3 low = frame->InverseTransformPoint(corners[0]);
        const Engine::Vector3 high = frame->InverseTransformPoint(corners[2]);
        const Engine::Rect r = frame->rect();
        // Measured from the container's anchor: in a frame from y -300, 600 high, an anchor at 1
        // lies at 300, so a target centre at 100 gives -200.
        targetY = (low.y + high.y) * 0.5f - (r.y + container->anchorMin().y * r.height);
        targetHeight = high.y - low.y;
        // The picture is stretched across the container, so its x counts from the middle. Sides at
        // 50 and 150 around a centre of 0 make LateUpdate use 100.
        const float centreX = r.x + r.width * 0.5f;
        topLeftCorner.x = low.x - centreX;
        topRightCorner.x = high.x - centreX;
    }
    if (forcePointUp) {
        currentYPos = y + h * 0.5f;
        finalYPos = currentYPos - h * 0.5f;
        // With y 0, h 100, targetY -200 and a target 80 high, the container goes to -340 and the
        // picture swings from 50 to 0 inside it.
        container->SetAnchoredPosition({0, targetY - targetHeight * 0.5f - h});
    } else {
        // Turning only from the reference angle keeps a repeated call from flipping the picture
        // back.
        if (SameAngle(PictureRotation(), zRotate)) Turn(180);
        currentYPos = y - h * 0.5f;
        finalYPos = currentYPos + h * 0.5f;
        container->SetAnchoredPosition({0, targetY + targetHeight * 0.5f + h});
    }
    anim = true;
}

void ArrowTutorial::SetArrowTarget(bool forcePointRight, bool forcePointCenter) {
    Engine::RectTransform* container = arrowParent.Get();
    if (!container || !arrow) return;
    isDiagonal = false;
    arrow->SetLocalRotation(Engine::Quaternion::Identity());
    // The centre wins when both flags are set; otherwise the arrow takes the right or the left
    // half of the parent.
    const float x0 = forcePointCenter ? 0.33f : forcePointRight ? 0.5f : 0.f;
    const float x1 = forcePointCenter ? 0.66f : forcePointRight ? 1.f : 0.5f;
    container->SetAnchors({x0, 0.78f}, {x1, 0.78f});
    container->SetOffsetMin({0, 0});
    container->SetOffsetMax({0, 0});
    const float h = PictureHeight();
    // With h 100 and the offsets just zeroed, the swing runs from 25 to -25 around the anchor
    // line.
    currentYPos = container->anchoredPosition().y + h * 0.25f;
    finalYPos = currentYPos - h * 0.5f;
    anim = true;
}

void ArrowTutorial::SetArrowTargetDiagonal(Engine::RectTransform* target) {
    Engine::RectTransform* container = arrowParent.Get();
    Engine::RectTransform* picture = arrow.Get();
    if (!target || !container || !picture) return;
    Engine::Transform* formerParent = container->parent();
    TurnDiagonal();
    const Corners c = CornersOf(target);
    bottomLeftCorner = c.bottomLeft;
    topLeftCorner = c.topLeft;
    topRightCorner = c.topRight;
    // The anchors set below refer to the parent, so the container must already hang under the
    // target; its former parent was saved for the way back.
    container->SetParent(target);
    for (Engine::RectTransform* r : {picture, container}) {
        r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        r->SetPivot({1, 1});
        r->SetOffsetMin({0, 0});
        r->SetOffsetMax({150, 150});
    }
    picture->SetAnchoredPosition({0, 0});
    const float w = picture->rect().width;
    // Replaces the world corner with one in the picture's frame, which LateUpdate needs. The
    // offsets above make a square of 150, so the corner is (-150, -150), and an offsetY of 20
    // gives a swing from -190 to -170.
    bottomLeftCorner = {picture->anchoredPosition().x - w, picture->anchoredPosition().y - w};
    currentYPos = bottomLeftCorner.y - 2 * offsetY;
    finalYPos = bottomLeftCorner.y - offsetY;
    anim = true;
    isDiagonal = true;
    container->SetParent(formerParent);
}

// --- ArrowTutorialLeague

void ArrowTutorialLeague::TakeCorners(Engine::RectTransform* target) {
    Engine::RectTransform* picture = arrow.Get();
    const Corners c = CornersOf(target);
    bottomLeftCorner = AnchoredAt(picture, c.bottomLeft);
    topLeftCorner = AnchoredAt(picture, c.topLeft);
    topRightCorner = AnchoredAt(picture, c.topRight);
}

void ArrowTutorialLeague::SetArrowSprite() {
    if (Engine::Image* image = OwnImage()) image->SetSprite(arrowSprite);
    // With 180 as the reference, Rotate(zRotate) flips the picture between its two directions.
    zRotate = 180;
}

void ArrowTutorialLeague::Enabled(bool enable) {
    anim = false;
    gameObject()->SetActive(enable);
    SetScale();
}

void ArrowTutorialLeague::SetScale() {
    if (Engine::RectTransform* picture = arrow.Get())
        picture->SetSizeDelta(
            {static_cast<float>(arrowWidth),
             static_cast<float>(Engine::Screen::height() * arrowHeight / heightExtraLarge)});
}

void ArrowTutorialLeague::Rotate(float rotation) {
    Turn(rotation);
}

void ArrowTutorialLeague::SetArrowTarget(Engine::RectTransform* target) {
    Engine::RectTransform* picture = arrow.Get();
    if (!target || !picture) return;
    isDiagonal = false;
    // The corners are taken in the picture's own frame, so that any canvas works.
    TakeCorners(target);
    const float mid = topLeftCorner.x + (topRightCorner.x - topLeftCorner.x) * 0.5f;
    const float h = picture->rect().height;
    float y = 0;
    if (forcePointUp) {
        // Turns only when the picture is not yet at the reference, so setting targets repeatedly
        // does not flip it.
        if (!SameAngle(PictureRotation(), zRotate)) Rotate(zRotate);
        y = bottomLeftCorner.y - offsetY - h / 6;
        finalYPos = y - h / 6;
    } else {
        if (SameAngle(PictureRotation(), zRotate)) Rotate(zRotate);
        // With the target's top at 100, offsetY 10 and h 60, the swing starts at 140 and ends at
        // 120, nearer the target.
        y = topLeftCorner.y + offsetY + h * 0.5f;
        finalYPos = y - h / 3;
    }
    picture->SetAnchoredPosition({mid, y});
    currentYPos = y;
    anim = true;
}

void ArrowTutorialLeague::SetArrowTargetDiagonal(Engine::RectTransform* target) {
    Engine::RectTransform* picture = arrow.Get();
    if (!target || !picture) return;
    TakeCorners(target);
    isDiagonal = true;
    TurnDiagonal();
    // The swing starts offsetY below the target's bottom left corner and ends level with it;
    // LateUpdate does the first placing.
    currentYPos = bottomLeftCorner.y - offsetY;
    finalYPos = bottomLeftCorner.y;
    anim = true;
}

}  // namespace VEDErire
