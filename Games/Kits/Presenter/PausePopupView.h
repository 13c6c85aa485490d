#pragma once

#include "Code/UI/GamePausePopUp.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Games/Kits/Presenter/GamePopup.h"

namespace Kits::Presenter {

// A game's pause screen: the platform's shared pause popup, shown and hidden as the game's popup.
template <class G>
class PausePopupView : public GamePopup<G> {
public:
    static Engine::Template PlaceholderTemplate() {
        return Engine::Template(
            "Pause",
            [](Engine::GameObject& root) {
                VEDErire::WidgetBuild::Stretch(&root);
                root.AddComponent<PausePopupView>();
                Engine::Instantiate(VEDErire::MakeGamePausePopUpTemplate(), root.transform());
            },
            true);
    }
};

}  // namespace Kits::Presenter
