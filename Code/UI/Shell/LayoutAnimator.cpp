#include "Code/UI/Shell/LayoutAnimator.h"

#include "Code/UI/Core/ScreenRoots.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

namespace VEDErire {

Engine::Template LayoutAnimator::PlaceholderTemplate() {
    return Engine::Template(
        "LayoutAnimator",
        [](Engine::GameObject& root) {
            if (auto* rect = ScreenRoots::Rect(&root)) {
                rect->SetAnchors({0, 0}, {1, 1});
                rect->SetSizeDelta({0, 0});
            }
            root.AddComponent<LayoutAnimator>();
        },
        true);
}

}  // namespace VEDErire
