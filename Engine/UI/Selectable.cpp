/*
 * Keeps the interaction state of a UI control and shows it through a colour tint, a sprite swap or
 * a named trigger. Pointer and selection handlers only set flags; currentSelectionState ranks
 * those flags into one state, and EvaluateAndTransition passes it to DoStateTransition. Selection
 * itself belongs to the current EventSystem, with m_hasSelection as a local copy. Update watches
 * for changes in interactability that come from outside the control.
 */
#include "Engine/UI/Selectable.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventData.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"

namespace Engine {

// A graphic that is already assigned wins; the one on the same object is only the default.
void Selectable::Awake() {
    if (!m_targetGraphic) m_targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    m_lastInteractable = IsInteractable();
    // OnDisable cleared the flag, so it is read back from the event system in case this object is
    // the selected one.
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
        m_hasSelection = true;
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    m_pointerInside = m_pointerDown = m_hasSelection = false;
    // Called directly because EvaluateAndTransition does nothing for an inactive control, and the
    // normal look must be restored at once.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::Update() {
    // Canvas groups above may change without telling; follow them.
    bool now = IsInteractable();
    if (now != m_lastInteractable) {
        m_lastInteractable = now;
        EvaluateAndTransition();
    }
}

void Selectable::SetInteractable(bool on) {
    if (on == m_interactable) return;
    m_interactable = on;
    // Gives up the selection before the state is evaluated, so a control that is switched off does
    // not remain the selected object.
    if (!on) {
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    }
    // Recorded here so that Update does not see the same change and start a second transition.
    m_lastInteractable = IsInteractable();
    if (isActiveAndEnabled()) EvaluateAndTransition();
}

void Selectable::SetTransition(Transition t) {
    m_transition = t;
    if (isActiveAndEnabled()) EvaluateAndTransition(true);
}

void Selectable::SetColors(const ColorBlock& c) {
    m_colors = c;
    if (isActiveAndEnabled()) EvaluateAndTransition();
}

void Selectable::SetSpriteState(const SpriteState& s) {
    m_spriteState = s;
    if (isActiveAndEnabled()) EvaluateAndTransition();
}

void Selectable::SetTargetGraphic(Graphic* g) {
    m_targetGraphic = g;
    if (isActiveAndEnabled()) EvaluateAndTransition(true);
}

Image* Selectable::image() const {
    return dynamic_cast<Image*>(m_targetGraphic.Get());
}

bool Selectable::IsInteractable() const {
    return m_interactable && CanvasGroup::AllowsInteraction(gameObject());
}

// The order of the tests is the priority. A selected control under the pointer reports Selected,
// not Highlighted, and one that is also held down reports Pressed. Disabled overrides every flag.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_pointerDown) return SelectionState::Pressed;
    if (m_hasSelection) return SelectionState::Selected;
    if (m_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

// While the control is inactive the flags may still change but nothing is drawn; OnEnable catches
// up with an instant transition.
void Selectable::EvaluateAndTransition(bool instant) {
    if (!isActiveAndEnabled()) return;
    DoStateTransition(currentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    Color tint;
    // Stays null for Normal, so a sprite swap then clears the override.
    const std::optional<Sprite>* sprite = nullptr;
    const std::string* trigger = nullptr;
    switch (state) {
        case SelectionState::Normal:
            tint = m_colors.normalColor;
            trigger = &m_triggers.normalTrigger;
            break;
        case SelectionState::Highlighted:
            tint = m_colors.highlightedColor;
            sprite = &m_spriteState.highlightedSprite;
            trigger = &m_triggers.highlightedTrigger;
            break;
        case SelectionState::Pressed:
            tint = m_colors.pressedColor;
            sprite = &m_spriteState.pressedSprite;
            trigger = &m_triggers.pressedTrigger;
            break;
        case SelectionState::Selected:
            tint = m_colors.selectedColor;
            sprite = &m_spriteState.selectedSprite;
            trigger = &m_triggers.selectedTrigger;
            break;
        case SelectionState::Disabled:
            tint = m_colors.disabledColor;
            sprite = &m_spriteState.disabledSprite;
            trigger = &m_triggers.disabledTrigger;
            break;
    }
    switch (m_transition) {
        case Transition::None:
            break;
        case Transition::ColorTint:
            if (Graphic* g = m_targetGraphic.Get()) {
                float m = m_colors.colorMultiplier;
                // The multiplier scales alpha as well as the colour channels: a tint of 0.5 with a
                // multiplier of 2 gives 1.
                Color target{tint.r * m, tint.g * m, tint.b * m, tint.a * m};
                g->CrossFadeColor(target, instant ? 0 : m_colors.fadeDuration, true, true);
            }
            break;
        case Transition::SpriteSwap:
            // A state whose sprite is not set also passes null, so no sprite from the previous
            // state is left over.
            if (Image* img = image()) img->SetOverrideSprite(sprite && *sprite ? &**sprite : nullptr);
            break;
        case Transition::Animation:
            m_lastTrigger = *trigger;
            break;
    }
}

void Selectable::Select() {
    EventSystem* es = EventSystem::current();
    // Does nothing while the event system reports that a selection is already under way, which
    // avoids nesting one change in another.
    if (!es || es->alreadySelecting()) return;
    es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // With navigation mode None the control can still be pressed but does not take the selection.
    if (IsInteractable() && m_navigation.mode != Navigation::Mode::None)
        if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject(), eventData);
    // Set even when the control is not interactable; the state stays Disabled, but turns to
    // Pressed if interaction is allowed while the button is still held.
    m_pointerDown = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    m_pointerDown = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_pointerInside = true;
    EvaluateAndTransition();
}

// Leaves m_pointerDown set, so a press dragged off the control still shows as Pressed until the
// button is released.
void Selectable::OnPointerExit(PointerEventData&) {
    m_pointerInside = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    m_hasSelection = true;
    EvaluateAndTransition();
}

// The pointer flags are kept, so a control that loses the selection under a resting pointer falls
// back to Highlighted.
void Selectable::OnDeselect(BaseEventData&) {
    m_hasSelection = false;
    EvaluateAndTransition();
}

}  // namespace Engine
