#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class GameObject;
class Graphic;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace VEDErire {

class ScaleAndHighlightAnimation;

// One page button of the bottom bar: its button, its caption, its optional onboarding badge and
// whether it is the selected page. Selecting it grows and lifts its icon frame by frame.
class NavigationBarItem : public Engine::Behaviour {
public:
    static constexpr float ORIGINAL_SCALE = 1.0f;
    static constexpr float ORIGINAL_Y_POSITION = 0.0f;
    static constexpr float TARGET_SCALE = 1.25f;
    static constexpr float TARGET_ICON_PANEL_Y_POSITION = 30.0f;
    static constexpr float SELECTED_SCALE = TARGET_SCALE;
    static constexpr float SELECTED_RISE = TARGET_ICON_PANEL_Y_POSITION;

    bool IsActive() const { return _active; }
    // Stores the state and raises OnStageChanged.
    void SetIsActive(bool active);
    Engine::Event<>& OnStageChanged() { return _onStateChanged; }
    Engine::RectTransform* IconPanel() const { return panel.Get(); }
    Engine::GameObject* GetOnboardingNotification() const { return OnboardingNotification.Get(); }
    bool ScaleAnimationDone() const { return _scaleAnimationDone; }

    // Nothing when the state does not change. Selected: the enabled look and the selection
    // routine over animTime. Not selected: the rest pose and the disabled look at once.
    void SetActive(bool active, float animTime);
    // The caption: _iconTextValue localized as written (without a key, none).
    void Localize();
    // Plays the icon's pulse once, when it has one.
    void Notify();
    // Shows the onboarding badge, when the button has one.
    void ActiveOnboardingNotification();
    bool HasOnboardingNotification() const { return static_cast<bool>(OnboardingNotification); }

    // Disabled in the middle of the selection: the selected pose at once.
    void OnDisable() override;

    Engine::Ref<Engine::Button> ButtonItem;
    // The caption (_iconText) and its text key.
    Engine::Ref<Engine::Text> caption;
    std::string _iconTextValue;
    // The icon that grows and rises (_itemImage's frame) and the caption panel that rises
    // (_iconPanel); either may be absent.
    Engine::Ref<Engine::RectTransform> icon;
    Engine::Ref<Engine::RectTransform> panel;
    Engine::Ref<Engine::Image> _itemImage;
    Engine::Ref<Engine::Image> _bgButtonImage;
    std::optional<Engine::Sprite> _enabledSprite;
    std::optional<Engine::Sprite> _disabledSprite;
    std::optional<Engine::Sprite> _enabledBgSprite;
    std::optional<Engine::Sprite> _disabledBgSprite;
    Engine::Ref<ScaleAndHighlightAnimation> _iconScaleAnimation;
    // How far the icon rises when selected.
    float _targetYPosition = 85;
    // The badge of the first-visit explanation; may be absent.
    Engine::Ref<Engine::GameObject> OnboardingNotification;
    // The line drawing under the caption that ShowLines switches; may be absent.
    Engine::Ref<Engine::Graphic> line;
    // Without sprites the button's own image is tinted.
    Engine::Color enabledColor = {0.95f, 0.75f, 0.1f, 1};
    Engine::Color disabledColor = {0.3f, 0.3f, 0.35f, 1};
    // The page this button opens ("Layout play").
    std::string pageName;

private:
    Engine::Routine Activating();
    Engine::RectTransform* IconRect() const;
    void Pose(float scale, float iconY, float panelY);
    void Deactivate();
    void ShowLook(bool enabled);

    Engine::Event<> _onStateChanged;
    bool _active = false;
    bool _scaleAnimationDone = true;
    Engine::RoutineHandle _activating;
    float _animDuration = 0.02f;
};

}  // namespace VEDErire
