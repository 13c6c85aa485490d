#include "Code/UI/Widgets/CoinsBar.h"

#include "Code/UI/Core/PlaceholderScreen.h"
#include "Code/UI/Core/ScreenRoots.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

namespace VEDErire {

Engine::Template CoinsBar::PlaceholderTemplate() {
    return Engine::Template(
        "CoinsBar",
        [](Engine::GameObject& root) {
            if (auto* rect = ScreenRoots::Rect(&root)) rect->SetSizeDelta({600, 90});
            PlaceholderScreen::Draw(root, "BALANCE", {0.2f, 0.25f, 0.1f, 1});
            root.AddComponent<CoinsBar>();
        },
        true);
}

}  // namespace VEDErire
