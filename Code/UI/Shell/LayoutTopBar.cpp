#include "Code/UI/Shell/LayoutTopBar.h"

#include "Code/UI/Core/PlaceholderScreen.h"
#include "Code/UI/Core/ScreenRoots.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

namespace VEDErire {

Engine::Template LayoutTopBar::PlaceholderTemplate() {
    return Engine::Template(
        "LayoutTopBar",
        [](Engine::GameObject& root) {
            if (auto* rect = ScreenRoots::Rect(&root)) {
                rect->SetAnchors({0, 1}, {1, 1});
                rect->SetPivot({0.5f, 1});
                rect->SetSizeDelta({0, 160});
            }
            PlaceholderScreen::Draw(root, "TOP BAR", {0.08f, 0.1f, 0.18f, 1});
            auto* bar = root.AddComponent<LayoutTopBar>();
            Engine::GameObject* coins =
                Engine::Instantiate(CoinsBar::PlaceholderTemplate(), root.transform());
            bar->coinsBar = coins->GetComponent<CoinsBar>();
        },
        true);
}

}  // namespace VEDErire
