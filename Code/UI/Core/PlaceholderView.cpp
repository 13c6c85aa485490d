/*
 * Fills a screen with the placeholder box on Init, and draws it again through the same Draw when
 * the language changes.
 */
#include "Code/UI/Core/PlaceholderView.h"

#include "Code/UI/Core/PlaceholderScreen.h"
#include "Code/UI/Core/ScreenRoots.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

namespace VEDErire {

void PlaceholderView::Init() {
    View::Init();
    Draw();
}

void PlaceholderView::GoBack() {
    if (viewsManager) viewsManager->GoBack();
}

void PlaceholderView::Draw() {
    // The view's Type serves as the caption.
    PlaceholderScreen::Draw(*gameObject(), Type);
}

Engine::GameObject& PlaceholderView::Stretch(Engine::GameObject& root) {
    // A root without a rectangle is handed back unchanged.
    if (Engine::RectTransform* rect = ScreenRoots::Rect(&root)) {
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
    }
    return root;
}

}  // namespace VEDErire
