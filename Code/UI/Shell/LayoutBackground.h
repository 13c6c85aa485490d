#pragma once

#include "Code/UI/Core/LayoutItem.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace Engine

namespace VEDErire {

// The page background: the two coloured bands that fill the screen outside the safe area, and the
// dimmer behind an open side menu, and a fade overlay over both bands.
class LayoutBackground : public LayoutItem {
public:
    // The top band overlaps the safe area by this share of the screen height.
    static constexpr float SMALL_INCREASE_SIZE = 0.001f;
    // The dimmer's drawing layer: over the views and the bars (0), under what it sets apart: the
    // raised bars and in-view panels (2) and the side menus (3).
    static constexpr int DIMMER_SORTING_ORDER = 1;

    LayoutBackground() { itemType = LayoutManager::Type::BACKGROUND; }

    // A placeholder background: a page panel, two bands and a hidden dimmer.
    static Engine::Template PlaceholderTemplate();

    void Init() override;
    // The build's page background picture again.
    void ResetBackgroundSprite();
    Engine::Image* Background() const { return _background.Get(); }
    void DeactivateBanners();
    // True shows both bands under the fade colour; false clears the overlays and leaves the bands.
    void SetFadeOverlay(bool active);

    void ActivateExtendTopNavigationBar(bool activate, Engine::Color color);
    void ActivateExtendBottomNavigationBar(bool activate, Engine::Color color);
    void DefaultExtensionsBanners(bool activate);
    // Both bands on their safe-area edges, in the default colours.
    void SetBannersSize();
    void SetTopBannerSize();
    void ResetTopBanner();
    void ResetBottomBanner();
    void OnSafeAreaShowAll() { SetBannersSize(); }
    void OnSafeAreaShowTop() { SetTopBannerSize(); }
    void OnSafeAreaHideTop() { ResetTopBanner(); }
    void OnSafeAreaHideBottom() { ResetBottomBanner(); }
    // Shows or hides the dimmer behind an open side menu.
    void SetTransparencySideMenu(bool active);

    Engine::Ref<Engine::RectTransform> topBanner;
    Engine::Ref<Engine::RectTransform> bottomBanner;
    Engine::Ref<Engine::Image> topImage;
    Engine::Ref<Engine::Image> bottomImage;
    Engine::Ref<Engine::Image> topImageFade;
    Engine::Ref<Engine::Image> bottomImageFade;
    Engine::Ref<Engine::Image> _background;
    Engine::Color fadeColor = {0, 0, 0, 0.6f};
    Engine::Color defaultTopColor = {0.07f, 0.09f, 0.16f, 1};
    Engine::Color defaultBottomColor = {0.05f, 0.06f, 0.1f, 1};
    Engine::Ref<Engine::GameObject> transparencySideMenu;

private:
    void AnchorTopBand();

    Engine::Sprite m_backgroundSprite;
};

}  // namespace VEDErire
