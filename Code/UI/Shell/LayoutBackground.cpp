#include "Code/UI/Shell/LayoutBackground.h"

#include "Code/UI/Core/PlaceholderScreen.h"
#include "Code/UI/Core/ScreenRoots.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"

namespace VEDErire {
namespace {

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
            Engine::GameObject* top = ScreenRoots::CreateStretched("TopBanner", root.transform());
            Engine::GameObject* bottom = ScreenRoots::CreateStretched("BottomBanner", root.transform());
            background->topBanner = ScreenRoots::Rect(top);
            background->bottomBanner = ScreenRoots::Rect(bottom);
            background->topImage = top->AddComponent<Engine::Image>();
            background->bottomImage = bottom->AddComponent<Engine::Image>();
            Engine::GameObject* dimmer =
                ScreenRoots::CreateStretched("TransparencySideMenu", root.transform());
            dimmer->AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.5f});
            dimmer->SetActive(false);
            background->transparencySideMenu = dimmer;
            background->SetBannersSize();
        },
        true);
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

void LayoutBackground::AnchorTopBand() {
    if (Engine::RectTransform* band = topBanner.Get())
        band->SetAnchors({0, Engine::SafeAreaFitter::topAnchor() - SMALL_INCREASE_SIZE}, {1, 1});
}

void LayoutBackground::SetBannersSize() {
    if (Engine::RectTransform* band = bottomBanner.Get()) {
        band->gameObject()->SetActive(true);
        band->SetAnchors({0, 0}, {1, Engine::SafeAreaFitter::bottomAnchor()});
    }
    AnchorTopBand();
    DefaultExtensionsBanners(true);
}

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
