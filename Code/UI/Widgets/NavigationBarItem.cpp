#include "Code/UI/Widgets/NavigationBarItem.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Tween.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void NavigationBarItem::SetActive(bool active, float animTime) {
    if (active == m_isActive) return;
    m_isActive = active;
    if (Engine::Button* button = ButtonItem.Get())
        if (auto* image = button->GetComponent<Engine::Image>())
            image->SetColor(active ? enabledColor : disabledColor);
    Engine::RectTransform* iconRect = icon.Get();
    Engine::RectTransform* panelRect = panel.Get();
    if (panelRect && !m_restKept) {
        m_panelRestY = panelRect->anchoredPosition().y;
        m_restKept = true;
    }
    if (iconRect) Engine::Tweening::Kill(iconRect);
    if (panelRect) Engine::Tweening::Kill(panelRect);
    if (!active) {
        if (iconRect) iconRect->SetLocalScale({1, 1, 1});
        if (panelRect) panelRect->SetAnchoredPosition({panelRect->anchoredPosition().x, m_panelRestY});
        return;
    }
    if (iconRect) {
        iconRect->SetLocalScale({1, 1, 1});
        Engine::Tween::Scale(iconRect, SELECTED_SCALE, animTime).SetTarget(iconRect);
    }
    if (panelRect) {
        Engine::Ref<Engine::RectTransform> ref = panelRect;
        const float rest = m_panelRestY;
        Engine::Tween::To(
            panelRect, [ref] { return ref ? ref->anchoredPosition().y : 0.f; },
            [ref](float y) {
                if (ref) ref->SetAnchoredPosition({ref->anchoredPosition().x, y});
            },
            rest + SELECTED_RISE, animTime);
    }
}

void NavigationBarItem::Localize() {
    Engine::Text* text = caption.Get();
    if (!text) return;
    std::string upper = pageName;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : static_cast<char>(c);
    });
    text->SetText(upper);
}

void NavigationBarItem::ActiveOnboardingNotification() {
    if (Engine::GameObject* badge = OnboardingNotification.Get()) badge->SetActive(true);
}

}  // namespace VEDErire
