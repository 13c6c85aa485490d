#pragma once

#include "Games/Kits/Presenter/GameButtonSound.h"
#include "Games/Kits/Presenter/GamePopup.h"
#include "Games/Kits/Presenter/Main.h"
#include "Games/Kits/Presenter/Presenter.h"
#include "Games/Vokat/ModelsId.h"

namespace VOKAT {

// The kit's composition root, presenters and pools under the game's names.
using Main = Kits::Presenter::Main<Kit>;
using Presenter = Kits::Presenter::Presenter<Kit>;
using ObjectPooling = Kits::Presenter::ObjectPooling;
using TemplateContainers = Kits::Presenter::TemplateContainers;
using GameAudioController = Kits::Presenter::GameAudioController;
using GamePopup = Kits::Presenter::GamePopup<Kit>;
using GamePopupAnimation = Kits::Presenter::GamePopupAnimation<Kit>;
using GameButtonSound = Kits::Presenter::GameButtonSound<Kit>;

}  // namespace VOKAT
