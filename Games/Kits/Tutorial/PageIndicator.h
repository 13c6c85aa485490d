#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"
#include "Games/Kits/Tutorial/QuickTutorialPage.h"

namespace Engine {
class Image;
}

namespace Kits {

// A dot of the quick tutorial's page counter: the active picture for the page on screen.
class PageIndicator : public PageDot {
public:
    std::optional<Engine::Sprite> m_activeSprite;
    std::optional<Engine::Sprite> m_inactiveSprite;
    Engine::Ref<Engine::Image> m_image;

    void Start() override;
    void SetActive(bool _active) override;
    bool IsShownActive() const { return m_shownActive; }

    // A round dot, light when active; the sprites are plain colours until the art exists.
    static Engine::Template PlaceholderTemplate();

private:
    bool m_shownActive = false;
};

// The platform's dot: its own picture in its own colour, full when current and faint otherwise.
class ZuvCounterPoint : public PageDot {
public:
    static constexpr float ACTIVE_ALPHA = 1.0f;
    static constexpr float INACTIVE_ALPHA = 0.2f;

    Engine::Ref<Engine::Image> m_image;

    void Start() override;
    void SetActive(bool active) override;

    // A round white dot.
    static Engine::Template PlaceholderTemplate();
};

// The row of page dots: one made from the template per page, the current one lit.
class PageCounter : public Engine::Behaviour {
public:
    // Its root carries a PageDot.
    Engine::Template m_pointTemplate;
    std::vector<Engine::Ref<PageDot>> m_points;

    void Init(int numPages, int pageActive);
    // A page past the dots changes nothing.
    void SetActive(int currentPage);
    PageDot* PointAt(int index) const;
};

}  // namespace Kits
