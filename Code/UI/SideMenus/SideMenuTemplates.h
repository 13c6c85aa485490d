#pragma once

#include "Code/UI/Core/SideMenuManager.h"
#include "Engine/Core/Scene.h"

namespace VEDErire {

class UIManager;

// The lobby's side menus (and the tap-to-close layer, kind CLOSE), drawn as labelled placeholder
// panels until their art exists: each panel comes in from the right edge with its title, a back
// button "<" at the top and its entries stacked below.
Engine::Template MakeSideMenuTemplate(SideMenuManager::Type type);
Engine::Template MakeRatingAppPopupTemplate();
Engine::Template MakeProTipsPopupTemplate();
Engine::Template MakeVideoTutorialViewTemplate();

// Gives the lobby's UI manager the real side menus, and the screens they lead to that this
// family owns ("Rating App", "Pro Tips", "Video tutorial") in place of any placeholder entry.
void RegisterSideMenuTemplates(UIManager& ui);

}  // namespace VEDErire
