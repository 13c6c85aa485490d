#pragma once

#include <any>
#include <string>
#include <vector>

#include "Code/UI/Core/PopUp.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace VEDErire {

// "Watch Ad": tells a player short of funds for an entry that free rewards come from watching
// videos, and sends the player to the offers tab, whose video-rewards panel starts the first
// video that can be watched. Populated with [title, description, button text, hide close?].
class WatchAdPopUp : public PopUp {
public:
    void Init() override;
    void Localize() override {}
    void ClearListeners() override;
    void Populate(const std::vector<std::any>& args) override;
    // Raises the back event, then steps the popups back.
    void GoBack() override;
    void GoTo();
    void GoToWatchVideo();
    // Handlers no flow subscribes; kept for an advert watched from the popup itself.
    void CheckAdVideoResult();
    void LaunchAnimation(bool success, float target, float current);
    void OnDestroy() override;

    bool HideBackButton() const { return _hideBackButton; }

    Engine::Ref<Engine::Text> _headerTitleText;
    Engine::Ref<Engine::Text> _descriptionText;
    Engine::Ref<Engine::Button> _confirmButton;
    Engine::Ref<Engine::Text> _confirmButtonText;
    // Raised whenever the popup goes back; its listeners are set by the scene.
    Engine::Event<> _backEvent;
    bool _hideBackButton = false;

    // Drawn as a labelled placeholder panel until its art exists.
    static Engine::Template MakeTemplate();

private:
    void UnsucribeAll();
    void StopListeningUnSubscribe();

    bool m_listeningUnSubscribe = false;
};

// The same popup under a second name of the scene's popup list.
class WatchSpecialAdPopUp : public WatchAdPopUp {
public:
    static constexpr const char* POPUP_NAME = "Watch Special Ad";

    static Engine::Template MakeTemplate();
};

}  // namespace VEDErire
