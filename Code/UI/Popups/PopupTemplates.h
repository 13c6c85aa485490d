#pragma once

#include "Engine/Core/Scene.h"

namespace VEDErire {

// The stock dialogs as the lobby's popups database registers them ("Alert", "Confirm", "Input",
// "Image"), drawn as labelled placeholder boxes until their art exists. Each root stretches over
// the popups layer; the dialog is a panel in the middle with its texts and buttons.
Engine::Template MakeAlertPopupTemplate();
Engine::Template MakeConfirmPopupTemplate();
Engine::Template MakeInputPopupTemplate();
Engine::Template MakeImagePopupTemplate();

// The maintenance message that the app manager makes outside any lobby: it brings its own canvas,
// drawn above the lobby's layers, and a dark layer that takes every touch beneath it.
Engine::Template MakeMaintenancePopupTemplate();

}  // namespace VEDErire
