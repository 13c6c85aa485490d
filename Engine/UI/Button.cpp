/*
 * Turns left clicks and submits into onClick, both through Press, which ignores them while
 * inactive or not interactable.
 */
#include "Engine/UI/Button.h"

#include "Engine/UI/EventData.h"

namespace Engine {

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
}

}  // namespace Engine
