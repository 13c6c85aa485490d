#pragma once

#include "Engine/Core/Scene.h"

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

}  // namespace VEDErire::MyGamesTemplates
