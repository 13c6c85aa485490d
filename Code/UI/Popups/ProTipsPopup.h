#pragma once

#include <any>
#include <string>
#include <vector>

#include "Code/UI/Core/PopUp.h"

namespace Engine {
class Text;
}

namespace VEDErire {

// The popup "Pro Tips": the server's pro-tips pictures in a paged carousel.
class ProTipsPopup : public PopUp {
public:
    void Init() override;
    void Localize() override {}
    void ClearListeners() override {}
    // [a ProTipsData]: the carousel shows its pictures.
    void Populate(const std::vector<std::any>& args) override;
    void ClosedPopUp();

    // The carousel's object; it shows the addresses it was given.
    Engine::Ref<Engine::GameObject> _scrollBanner;
    // The pictures the carousel was initialised with, in order.
    std::vector<std::string> shownUrls;
};

// The banner that tells the player that push notifications are off.
class PushNotificationBanner : public Engine::Behaviour {
public:
    void OnEnable() override;
    // Left to the device's settings screen, which the app cannot open here.
    void Agree() {}
    void OpenSettingsCallback() {}

    Engine::Ref<Engine::Button> yesButton;
    Engine::Ref<Engine::Button> noButton;
    Engine::Ref<Engine::Text> headerText;
    Engine::Ref<Engine::Text> bodyText;
    Engine::Ref<Engine::Text> yesText;
    Engine::Ref<Engine::Text> noText;

private:
    void Refuse();
};

}  // namespace VEDErire
