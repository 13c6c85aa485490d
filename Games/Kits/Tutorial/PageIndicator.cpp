/*
 * Draws the quick tutorial's page dots and keeps one of them lit. PageCounter makes a dot per page
 * from its template and drives it through the PageDot interface, so it does not depend on how a
 * dot shows its state. One kind of dot swaps sprite and colour, the other changes only its
 * opacity. Position in m_points is the page number, and both lookup and highlighting rely on that.
 */
#include "Games/Kits/Tutorial/PageIndicator.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Image.h"

namespace Kits {

void PageIndicator::Start() {
    if (!m_image) m_image = GetComponent<Engine::Image>();
}

void PageIndicator::SetActive(bool _active) {
    // PageCounter::Init calls this right after instantiating the dot, possibly before Start, so
    // the image is looked up here too.
    if (!m_image) m_image = GetComponent<Engine::Image>();
    // Stored before the image check, so IsShownActive answers correctly even for a dot without an
    // image.
    m_shownActive = _active;
    Engine::Image* image = m_image.Get();
    if (!image) return;
    const std::optional<Engine::Sprite>& sprite = _active ? m_activeSprite : m_inactiveSprite;
    // A sprite that was not set leaves the image's current one in place; the colour still changes.
    if (sprite) image->SetSprite(*sprite);
    // The stand-in sprites have no pictures: their colours tell them apart.
    image->SetColor(_active ? Engine::Color{0.98f, 0.85f, 0.3f, 1} : Engine::Color{0.45f, 0.45f, 0.45f, 1});
}

void ZuvCounterPoint::Start() {
    if (!m_image) m_image = GetComponent<Engine::Image>();
}

void ZuvCounterPoint::SetActive(bool active) {
    if (!m_image) m_image = GetComponent<Engine::Image>();
    Engine::Image* image = m_image.Get();
    if (!image) return;
    // Starts from the current colour so that only the alpha changes and the tint set on the image
    // survives.
    Engine::Color color = image->color();
    color.a = active ? ACTIVE_ALPHA : INACTIVE_ALPHA;
    image->SetColor(color);
}

Engine::Template ZuvCounterPoint::PlaceholderTemplate() {
    return Engine::Template(
        "ZuvCounterPoint",
        [](Engine::GameObject& root) {
            if (auto* rt = dynamic_cast<Engine::RectTransform*>(root.transform())) rt->SetSizeDelta({30, 30});
            auto* image = root.AddComponent<Engine::Image>();
            image->SetSprite(Engine::Sprite::Create("PageDot", {30, 30}));
            root.AddComponent<ZuvCounterPoint>()->m_image = image;
        },
        true);
}

void PageCounter::Init(int numPages, int pageActive) {
    // Can be called again: the old dots are destroyed before the list is refilled. A pageActive
    // outside 0 to numPages - 1 leaves every new dot unlit.
    for (const Engine::Ref<PageDot>& point : m_points)
        if (PageDot* dot = point.Get()) Engine::Destroy(dot->gameObject());
    m_points.clear();
    for (int i = 0; i < numPages; ++i) {
        Engine::GameObject* made = m_pointTemplate ? Engine::Instantiate(m_pointTemplate, transform()) : nullptr;
        PageDot* dot = made ? made->GetComponent<PageDot>() : nullptr;
        if (dot) dot->SetActive(i == pageActive);
        // A dot that could not be made still takes an empty slot, so index i keeps meaning page i;
        // readers of the list check for null.
        m_points.emplace_back(dot);
    }
}

void PageCounter::SetActive(int currentPage) {
    // Returning before the loop keeps the current dot lit on a bad index, where the loop would
    // have unlit them all.
    if (currentPage < 0 || currentPage >= static_cast<int>(m_points.size())) return;
    for (int i = 0; i < static_cast<int>(m_points.size()); ++i)
        if (PageDot* dot = m_points[static_cast<std::size_t>(i)].Get()) dot->SetActive(i == currentPage);
}

PageDot* PageCounter::PointAt(int index) const {
    if (index < 0 || index >= static_cast<int>(m_points.size())) return nullptr;
    return m_points[static_cast<std::size_t>(index)].Get();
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
