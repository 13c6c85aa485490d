#pragma once

#include "Code/UI/Core/LayoutItem.h"
#include "Engine/Core/Scene.h"

namespace VEDErire {

// The layer that flies coins and texts over the layout. The bursts come with the shell; the
// screen managers only find it by its kind.
class LayoutAnimator : public LayoutItem {
public:
    LayoutAnimator() { itemType = LayoutManager::Type::ANIMATOR; }

    // An empty full-screen layer that catches no touches.
    static Engine::Template PlaceholderTemplate();
};

}  // namespace VEDErire
