#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Button;
class GameObject;
class Graphic;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace VEDErire {

// One page button of the bottom bar: its button, its caption, its optional onboarding badge and
// whether it is the selected page.
class NavigationBarItem : public Engine::Behaviour {
public:
    static constexpr float SELECTED_SCALE = 1.25f;
    static constexpr float SELECTED_RISE = 30;

    bool IsActive() const { return m_isActive; }
    // Selected: the enabled look, and over animTime the icon grows from 1 to 1.25 while the panel
    // rises by up to 30 units. Not selected: the disabled look and scale 1 at once. Nothing when
    // the state does not change.
    void SetActive(bool active, float animTime);
    // The caption: the page's name in upper case.
    void Localize();
    // Shows the onboarding badge, when the button has one.
    void ActiveOnboardingNotification();
    bool HasOnboardingNotification() const { return static_cast<bool>(OnboardingNotification); }

    Engine::Ref<Engine::Button> ButtonItem;
    Engine::Ref<Engine::Text> caption;
    // The icon that grows and the panel that rises when the page is selected; either may be absent.
    Engine::Ref<Engine::RectTransform> icon;
    Engine::Ref<Engine::RectTransform> panel;
    // The badge of the first-visit explanation; may be absent.
    Engine::Ref<Engine::GameObject> OnboardingNotification;
    // The line drawing under the caption that ShowLines switches; may be absent.
    Engine::Ref<Engine::Graphic> line;
    Engine::Color enabledColor = {0.95f, 0.75f, 0.1f, 1};
    Engine::Color disabledColor = {0.3f, 0.3f, 0.35f, 1};
    // The page this button opens ("Layout play").
    std::string pageName;

private:
    bool m_isActive = false;
    bool m_restKept = false;
    float m_panelRestY = 0;
};

}  // namespace VEDErire
