/*
 * Gives the game's screens one include for building placeholder layouts, and fixes the kit's popup
 * frame to this game's Kit, so callers pass just a root, a size and a colour.
 */
#pragma once

#include <string>
#include <utility>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Games/Bubble/Main.h"
#include "Games/Kits/Presenter/PopupFrame.h"
#include "Games/Kits/Presenter/PresenterTemplate.h"

namespace Bubble {

using Kits::Presenter::PresenterOver;

// The kit's popup frame under the game's sounds.
inline Engine::GameObject* PopupFrame(Engine::GameObject& root, Engine::Vector2 panelSize, Engine::Color panelColor) {
    return Kits::Presenter::PopupFrame<Kit>(root, panelSize, panelColor);
}

}  // namespace Bubble
