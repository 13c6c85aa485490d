/*
 * Builds the page background and changes it at run time: a picture, a coloured band at the top and
 * bottom edges with a fade image on each, and a dimmer for side menus. The template wires these
 * parts into the component's fields and then sizes the bands from the safe-area anchors. Band
 * visibility is shared state: the navigation-bar extensions, the fade overlay and the reset
 * methods switch the same two band objects, so the last call decides what is seen.
 */
#include "Code/UI/Shell/LayoutBackground.h"

#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/PlaceholderScreen.h"
#include "Code/UI/Core/ScreenRoots.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"

namespace VEDErire {
namespace {

// Either pointer may be null and is then skipped. The colour is written even when the band is
// being hidden.
void Show(Engine::RectTransform* band, Engine::Image* image, bool activate, Engine::Color color) {
    if (band) band->gameObject()->SetActive(activate);
    if (image) image->SetColor(color);
}

}  // namespace

Engine::Template LayoutBackground::PlaceholderTemplate() {
    return Engine::Template(
        "LayoutBackground",
        [](Engine::GameObject& root) {
            if (auto* rect = ScreenRoots::Rect(&root)) {
                rect->SetAnchors({0, 0}, {1, 1});
                rect->SetSizeDelta({0, 0});
            }
            // Drawn behind the views, whatever its place among the UI root's children.
            auto* layer = root.AddComponent<Engine::Canvas>();
            layer->SetOverrideSorting(true);
            layer->SetSortingOrder(-1);
            PlaceholderScreen::Draw(root, "", {0.1f, 0.12f, 0.2f, 1});
            auto* background = root.AddComponent<LayoutBackground>();
            background->_background = root.GetComponent<Engine::Image>();
            Engine::GameObject* top = ScreenRoots::CreateStretched("TopBanner", root.transform());
            Engine::GameObject* bottom = ScreenRoots::CreateStretched("BottomBanner", root.transform());
            background->topBanner = ScreenRoots::Rect(top);
            background->bottomBanner = ScreenRoots::Rect(bottom);
            background->topImage = top->AddComponent<Engine::Image>();
            background->bottomImage = bottom->AddComponent<Engine::Image>();
            // Each fade is a child of its band, so it covers the band's area and is not seen while
            // the band is inactive.
            background->topImageFade =
                ScreenRoots::CreateStretched("TopFade", top->transform())->AddComponent<Engine::Image>();
            background->bottomImageFade = ScreenRoots::CreateStretched("BottomFade", bottom->transform())
                                              ->AddComponent<Engine::Image>();
            for (Engine::Image* fade : {background->topImageFade.Get(), background->bottomImageFade.Get()}) {
                fade->SetColor({0, 0, 0, 0});
                fade->SetRaycastTarget(false);
            }
            Engine::GameObject* dimmer =
                ScreenRoots::CreateStretched("TransparencySideMenu", root.transform());
            // A layer of its own, so that it dims the page while the background stays behind it;
            // it takes no taps: the side menus' close layer does.
            auto* dimmerLayer = dimmer->AddComponent<Engine::Canvas>();
            dimmerLayer->SetOverrideSorting(true);
            dimmerLayer->SetSortingOrder(DIMMER_SORTING_ORDER);
            auto* shade = dimmer->AddComponent<Engine::Image>();
            shade->SetColor({0, 0, 0, 0.5f});
            shade->SetRaycastTarget(false);
            dimmer->SetActive(false);
            background->transparencySideMenu = dimmer;
            // Comes last because it works through the band and image fields assigned above.
            background->SetBannersSize();
        },
        true);
}

void LayoutBackground::Init() {
    LayoutItem::Init();
    if (_background) ResetBackgroundSprite();
}

// Leaves the current picture alone when the image, the manager, its settings or the configured
// picture is missing.
void LayoutBackground::ResetBackgroundSprite() {
    Engine::Image* image = _background.Get();
    ZUVManager* app = zUVManager ? zUVManager : ZUVManager::Instance();
    SO_VedErireSettings* settings = app ? app->Settings() : nullptr;
    if (!image || !settings || settings->Value.LayoutBackground.empty()) return;
    m_backgroundSprite = Engine::Sprite::Create(settings->Value.LayoutBackground, {1080, 1920});
    image->SetSprite(m_backgroundSprite);
}

// Only the bands are switched off: the fade images keep their colour, so an overlay left on shows
// again with its band.
void LayoutBackground::DeactivateBanners() {
    ResetTopBanner();
    ResetBottomBanner();
}

// The bands are activated first because the fades hang below them, and a fade under an inactive
// band would not be seen. With the default fadeColor the overlays go to alpha 0.6, and back to 0
// when active is false.
void LayoutBackground::SetFadeOverlay(bool active) {
    if (active) {
        for (Engine::RectTransform* band : {topBanner.Get(), bottomBanner.Get()})
            if (band) band->gameObject()->SetActive(true);
    }
    const Engine::Color color = active ? fadeColor : Engine::Color{0, 0, 0, 0};
    for (Engine::Image* fade : {topImageFade.Get(), bottomImageFade.Get()})
        if (fade) fade->SetColor(color);
}

void LayoutBackground::ActivateExtendTopNavigationBar(bool activate, Engine::Color color) {
    Show(topBanner.Get(), topImage.Get(), activate, color);
}

void LayoutBackground::ActivateExtendBottomNavigationBar(bool activate, Engine::Color color) {
    Show(bottomBanner.Get(), bottomImage.Get(), activate, color);
}

void LayoutBackground::DefaultExtensionsBanners(bool activate) {
    ActivateExtendTopNavigationBar(activate, defaultTopColor);
    ActivateExtendBottomNavigationBar(activate, defaultBottomColor);
}

// Runs from just under the safe area's top edge to the top of the screen. With a top anchor of
// 0.95 the band spans 0.949 to 1, so no gap opens at the seam.
void LayoutBackground::AnchorTopBand() {
    if (Engine::RectTransform* band = topBanner.Get())
        band->SetAnchors({0, Engine::SafeAreaFitter::topAnchor() - SMALL_INCREASE_SIZE}, {1, 1});
}

// The bottom band spans 0 to the safe area's bottom anchor, without the overlap the top one has.
// Any colours set through the extension methods are replaced by the defaults.
void LayoutBackground::SetBannersSize() {
    if (Engine::RectTransform* band = bottomBanner.Get()) {
        band->gameObject()->SetActive(true);
        band->SetAnchors({0, 0}, {1, Engine::SafeAreaFitter::bottomAnchor()});
    }
    AnchorTopBand();
    DefaultExtensionsBanners(true);
}

// Leaves the bottom band as it is, hidden or shown.
void LayoutBackground::SetTopBannerSize() {
    AnchorTopBand();
    ActivateExtendTopNavigationBar(true, defaultTopColor);
}

void LayoutBackground::ResetTopBanner() {
    if (Engine::RectTransform* band = topBanner.Get()) band->gameObject()->SetActive(false);
}

void LayoutBackground::ResetBottomBanner() {
    if (Engine::RectTransform* band = bottomBanner.Get()) band->gameObject()->SetActive(false);
}

void LayoutBackground::SetTransparencySideMenu(bool active) {
    if (Engine::GameObject* dimmer = transparencySideMenu.Get()) dimmer->SetActive(active);
}

}  // namespace VEDErire
