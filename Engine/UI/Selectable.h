#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/EventSystemHandlers.h"
#include "Engine/UI/Sprite.h"

namespace Engine {

class Graphic;
class Image;

// The colours a selectable's target graphic is tinted with in each state.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor = {245.f / 255.f, 245.f / 255.f, 245.f / 255.f, 1};
    Color pressedColor = {200.f / 255.f, 200.f / 255.f, 200.f / 255.f, 1};
    Color selectedColor = {245.f / 255.f, 245.f / 255.f, 245.f / 255.f, 1};
    Color disabledColor = {200.f / 255.f, 200.f / 255.f, 200.f / 255.f, 128.f / 255.f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
    bool operator==(const ColorBlock&) const = default;
};

// The sprites a sprite-swap transition shows per state (none: the image's own sprite).
struct SpriteState {
    std::optional<Sprite> highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
};

// The animator triggers an animation transition fires per state.
struct AnimationTriggers {
    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string selectedTrigger = "Selected";
    std::string disabledTrigger = "Disabled";
};

struct Navigation {
    enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };
    Mode mode = Mode::Automatic;
};

// The base of the interactive widgets: interactable (with the canvas groups above), a state from
// the pointer and the selection, and a transition that shows the state on a target graphic.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool interactable() const { return m_interactable; }
    void SetInteractable(bool on);
    Transition transition() const { return m_transition; }
    void SetTransition(Transition t);
    const ColorBlock& colors() const { return m_colors; }
    void SetColors(const ColorBlock& c);
    const SpriteState& spriteState() const { return m_spriteState; }
    void SetSpriteState(const SpriteState& s);
    const AnimationTriggers& animationTriggers() const { return m_triggers; }
    void SetAnimationTriggers(const AnimationTriggers& t) { m_triggers = t; }
    Navigation navigation() const { return m_navigation; }
    void SetNavigation(Navigation n) { m_navigation = n; }
    Graphic* targetGraphic() const { return m_targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* g);
    // The target graphic as an image, or null.
    Image* image() const;

    // Interactable here and allowed by every canvas group above.
    bool IsInteractable() const;
    bool IsActive() const { return isActiveAndEnabled(); }
    SelectionState currentSelectionState() const;
    // The trigger the last animation transition fired (the animator reads it).
    const std::string& lastTrigger() const { return m_lastTrigger; }
    bool isPointerInside() const { return m_pointerInside; }
    bool isPointerDown() const { return m_pointerDown; }

    // Makes this the selected object of the event system.
    virtual void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition(bool instant = false);

private:
    bool m_interactable = true;
    Transition m_transition = Transition::ColorTint;
    ColorBlock m_colors;
    SpriteState m_spriteState;
    AnimationTriggers m_triggers;
    Navigation m_navigation;
    Ref<Graphic> m_targetGraphic;
    std::string m_lastTrigger;
    bool m_pointerInside = false;
    bool m_pointerDown = false;
    bool m_hasSelection = false;
    bool m_lastInteractable = true;
};

}  // namespace Engine
