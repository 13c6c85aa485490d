#include "Games/Kits/Tutorial/PageIndicator.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Image.h"

namespace Kits {

void PageIndicator::Start() {
    if (!m_image) m_image = GetComponent<Engine::Image>();
}

void PageIndicator::SetActive(bool _active) {
    if (!m_image) m_image = GetComponent<Engine::Image>();
    m_shownActive = _active;
    Engine::Image* image = m_image.Get();
    if (!image) return;
    const std::optional<Engine::Sprite>& sprite = _active ? m_activeSprite : m_inactiveSprite;
    if (sprite) image->SetSprite(*sprite);
    // The stand-in sprites have no pictures: their colours tell them apart.
    image->SetColor(_active ? Engine::Color{0.98f, 0.85f, 0.3f, 1} : Engine::Color{0.45f, 0.45f, 0.45f, 1});
}

Engine::Template PageIndicator::PlaceholderTemplate() {
    return Engine::Template(
        "PageIndicator",
        [](Engine::GameObject& root) {
            if (auto* rt = dynamic_cast<Engine::RectTransform*>(root.transform())) rt->SetSizeDelta({36, 36});
            auto* image = root.AddComponent<Engine::Image>();
            auto* dot = root.AddComponent<PageIndicator>();
            dot->m_activeSprite = Engine::Sprite::Create("PageDotActive", {36, 36});
            dot->m_inactiveSprite = Engine::Sprite::Create("PageDotInactive", {36, 36});
            dot->m_image = image;
            dot->SetActive(false);
        },
        true);
}

}  // namespace Kits
