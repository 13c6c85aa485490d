#pragma once

#include "Code/UI/Animations/ShowPopUpAnimation.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Games/Kits/Presenter/Main.h"

namespace Kits::Presenter {

// The platform's popup entrance and exit, with its sounds through the game's own sound player,
// so that the game's music and sound switches govern them.
template <class G>
class GamePopupAnimation : public VEDErire::ShowPopUpAnimation {
public:
    VEDErire::AudioController* GetAudioController() override {
        Main<G>* main = Main<G>::Existing();
        return main ? main->AudioController() : nullptr;
    }
};

// A game popup: shown with its animation's entrance, put away when its exit has ended. Without
// an animation it shows and hides at once.
template <class G>
class GamePopup : public Engine::Behaviour {
public:
    Engine::Ref<GamePopupAnimation<G>> _popupAnimation;

    void Show() {
        gameObject()->SetActive(true);
        GamePopupAnimation<G>* animation = _popupAnimation.Get();
        if (!animation) return;
        animation->SetCallbackOnClose([this] { OnFinishedCloseAnimation(); });
        animation->Show();
    }
    // Nothing when the popup is not shown.
    void Hide() {
        if (!gameObject()->activeSelf()) return;
        if (GamePopupAnimation<G>* animation = _popupAnimation.Get())
            animation->Hide();
        else
            OnFinishedCloseAnimation();
    }
    void OnFinishedCloseAnimation() { gameObject()->SetActive(false); }

    bool IsShown() const { return gameObject()->activeSelf(); }
};

}  // namespace Kits::Presenter
