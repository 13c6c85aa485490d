#pragma once

#include "Games/Bubble/ModelsId.h"
#include "Games/Kits/Presenter/DataModels.h"
#include "Games/Kits/Presenter/IModel.h"

namespace Bubble {

// The kit's model types under the game's names.
using IModel = Kits::Presenter::IModel<Kit>;
using DataModels = Kits::Presenter::DataModels<Kit>;
using LocalizationData = Kits::Presenter::LocalizationData<Kit>;

}  // namespace Bubble
