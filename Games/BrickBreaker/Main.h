#pragma once

#include "Games/BrickBreaker/ModelsId.h"
#include "Games/Kits/Presenter/DataModels.h"
#include "Games/Kits/Presenter/GameButtonSound.h"
#include "Games/Kits/Presenter/GamePopup.h"
#include "Games/Kits/Presenter/IModel.h"
#include "Games/Kits/Presenter/Main.h"
#include "Games/Kits/Presenter/Presenter.h"

namespace BrickBreaker {

// The kit's composition root, models, presenters and pools under the game's names.
using Main = Kits::Presenter::Main<Kit>;
using Presenter = Kits::Presenter::Presenter<Kit>;
using IModel = Kits::Presenter::IModel<Kit>;
using DataModels = Kits::Presenter::DataModels<Kit>;
using LocalizationData = Kits::Presenter::LocalizationData<Kit>;
using ObjectPooling = Kits::Presenter::ObjectPooling;
using TemplateContainers = Kits::Presenter::TemplateContainers;
using GameAudioController = Kits::Presenter::GameAudioController;
using GamePopup = Kits::Presenter::GamePopup<Kit>;
using GamePopupAnimation = Kits::Presenter::GamePopupAnimation<Kit>;
using GameButtonSound = Kits::Presenter::GameButtonSound<Kit>;

}  // namespace BrickBreaker
