#pragma once

#include "Games/Kits/Presenter/DataModels.h"
#include "Games/Kits/Presenter/IModel.h"
#include "Games/Vokat/ModelsId.h"

namespace VOKAT {

// The kit's model types under the game's names.
using IModel = Kits::Presenter::IModel<Kit>;
using DataModels = Kits::Presenter::DataModels<Kit>;
using LocalizationData = Kits::Presenter::LocalizationData<Kit>;

}  // namespace VOKAT
