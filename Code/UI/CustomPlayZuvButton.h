#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

// The "play" and "log in" buttons of a game's home screen: both open the platform, on registration
// or on login, once the app manager is ready.
class CustomPlayZuvButton : public Engine::Behaviour {
public:
    static constexpr const char* PLAY_TEXT_KEY = "#POP_VERSUS_RANDOM_START_BUTTON_TEXT";
    static constexpr const char* LOGIN_TEXT_KEY = "#ONBOARDING_LOGIN_BUTTON";

    Engine::Ref<Engine::Button> _playZuvButton;
    Engine::Ref<Engine::Text> _playText;
    Engine::Ref<Engine::Button> _loginButton;
    Engine::Ref<Engine::Text> _loginText;

    void Start() override;
    void OnDestroy() override;

    void ShowRegisterNewUser();
    void ShowLoginView();

private:
    void SetUp();
    void LaunchVedErire();

    Engine::Event<>::Id m_initializedListener = 0;
};

}  // namespace VEDErire
