#pragma once

#include <optional>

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

}  // namespace Kits
