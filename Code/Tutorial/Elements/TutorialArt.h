#pragma once

#include "Engine/UI/Sprite.h"

namespace VEDErire::TutorialArt {

// Plain shapes where the tours' pictures would be, white so that an image's colour tints them.
// A pointer arrow pointing up (turned as the pointer turns).
const Engine::Sprite& Arrow();
// A pointing hand: a finger up over a fist.
const Engine::Sprite& Hand();
// The explanations' character: a plain figure, head over shoulders.
const Engine::Sprite& Figure();

}  // namespace VEDErire::TutorialArt
