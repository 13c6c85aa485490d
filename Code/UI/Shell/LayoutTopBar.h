#pragma once

#include "Code/UI/Core/LayoutItem.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace VEDErire {

class CoinsBar;

// The top bar with the balance bar. This least form holds what the screen managers use; the
// avatar, the level badge and the menu button come with the shell.
class LayoutTopBar : public LayoutItem {
public:
    LayoutTopBar() { itemType = LayoutManager::Type::TOPBAR; }

    // A placeholder bar with its balance bar.
    static Engine::Template PlaceholderTemplate();

    CoinsBar* GetCoinsBar() const { return coinsBar.Get(); }

    Engine::Ref<CoinsBar> coinsBar;
};

}  // namespace VEDErire
