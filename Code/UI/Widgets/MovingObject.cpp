/*
 * Places a tinted marker on a rectangle, either at once through SetPos, which copies the layout
 * values, or as a glide that MoveTo sets up and LateUpdate carries out. The glide runs while anim
 * is true, and ends on arrival, on Enabled or when the target is lost.
 */
#include "Code/UI/Widgets/MovingObject.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Image.h"

namespace VEDErire {

void MovingObject::Awake() {
    image = dynamic_cast<Engine::RectTransform*>(transform());
}

void MovingObject::Tint(Color32 c) {
    if (auto* graphic = GetComponent<Engine::Image>()) graphic->SetColor(c.ToColor());
}

void MovingObject::SetPos(Engine::RectTransform* target, Color32 c) {
    Engine::RectTransform* own = image.Get();
    if (target && own) {
        own->SetAnchors(target->anchorMin(), target->anchorMax());
        own->SetAnchoredPosition(target->anchoredPosition());
        own->SetSizeDelta(target->sizeDelta());
        own->SetLocalScale(target->localScale());
    }
    Tint(c);
}

void MovingObject::MoveTo(Engine::RectTransform* target, Color32 c) {
    Tint(c);
    if (!target) return;
    finalTarget = target;
    // Starting from the present place lets a new MoveTo redirect a running glide without a jump.
    initialPos = transform()->position();
    time = 0;
    anim = true;
}

void MovingObject::Enabled(bool enable) {
    anim = false;
    gameObject()->SetActive(enable);
}

void MovingObject::LateUpdate() {
    if (!anim) return;
    Engine::RectTransform* target = finalTarget.Get();
    // A target destroyed on the way ends the glide, and the marker stays where it is.
    if (!target) {
        anim = false;
        return;
    }
    time += Engine::Time::deltaTime();
    // With timeToReach 2, half a second gives 0.25. A time of zero or less counts as arrived,
    // which also avoids the division.
    const float t = timeToReach > 0 ? Engine::Mathf::Clamp01(time / timeToReach) : 1.f;
    if (t >= 1) {
        transform()->SetPosition(target->position());
        anim = false;
        return;
    }
    transform()->SetPosition(Engine::Vector3::Lerp(initialPos, target->position(), t));
}

}  // namespace VEDErire
