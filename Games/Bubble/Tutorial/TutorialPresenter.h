#pragma once

#include "Games/Bubble/Main.h"
#include "Games/Bubble/StateData.h"
#include "Games/Kits/Presenter/RulesPopup.h"

namespace Bubble {

// The kit's rules pages, opened from the pause screen at the Tutorial state.
using TutorialView = Kits::Presenter::TutorialView<Kit>;
using TutorialPresenter = Kits::Presenter::TutorialPresenter<Kit, StateData>;

}  // namespace Bubble
