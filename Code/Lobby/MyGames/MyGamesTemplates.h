#pragma once

#include "Engine/Core/Scene.h"

namespace Engine {
class GameObject;
class ScrollRect;
struct Color;
}  // namespace Engine

namespace VEDErire::MyGamesTemplates {

// The my-games tab's parts with placeholder art: labelled panels a person can read.
// A card with its two faces.
Engine::Template GameItemTemplate();
// The see-more button: a card-wide button with a caption.
Engine::Template SeeMoreButtonTemplate();
// The popup with the whole list of a section.
Engine::Template SeeMorePopupTemplate();
// A section with its title header, its card, button and popup templates.
Engine::Template GameSectionTemplate();
// Makes `view` a masked vertical list on a panel of that colour, with an empty content anchored
// at its top; returns the scroll view.
Engine::ScrollRect* MakeVerticalList(Engine::GameObject& view, Engine::Color panel);

}  // namespace VEDErire::MyGamesTemplates
