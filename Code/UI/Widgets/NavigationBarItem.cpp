#include "Code/UI/Widgets/NavigationBarItem.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void NavigationBarItem::SetActive(bool active, float /*animTime*/) {
    if (active == m_isActive) return;
    m_isActive = active;
    if (Engine::Button* button = ButtonItem.Get())
        if (auto* image = button->GetComponent<Engine::Image>())
            image->SetColor(active ? Engine::Color{0.95f, 0.75f, 0.1f, 1}
                                   : Engine::Color{0.3f, 0.3f, 0.35f, 1});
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

}  // namespace VEDErire
