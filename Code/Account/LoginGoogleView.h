#pragma once

#include <any>
#include <string>
#include <vector>

#include "Code/UI/Core/View.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace Engine

namespace VEDErire {

class ScrollSnapRect;

// "Login google": the welcome screen of a first start. Intro pages that turn by themselves under
// a title with the app's name, and three buttons (sign in, play as guest, create an account) that
// the opener binds to its own actions; the view only presents.
class LoginGoogleView : public View {
public:
    static constexpr float DELAY_BEFORE_FIRST_AUTOMATIC_SCROLL = 0.3f;
    static constexpr float DELAY_BETWEEEN_AUTOMATIC_SCROLL = 3.2f;

    static Engine::Template PlaceholderTemplate();
    // The app's name as the build reports it (Assets/Settings/AppIdentity.json).
    static std::string ProductName();

    Engine::Ref<Engine::Text> titleLabel, descriptionLabel;
    Engine::Ref<Engine::Text> loginLabel, skipLabel, registerLabel;
    Engine::Ref<Engine::Button> loginButton, skipButton, registerButton;
    Engine::Ref<ScrollSnapRect> scrollPages;
    Engine::Ref<Engine::Image> image1, image2, image3;
    // The opening animation, with the booleans "Open" and "Intro"; may be absent.
    Engine::Ref<Engine::Animator> animator;
    Engine::Event<> OnPageChangedAutomatically;

    // The view takes no arguments: a call is a mistake of the opener, told in the log.
    void Populate(const std::vector<std::any>& args) override;
    void GoBack() override;
    void Init() override;
    void Localize() override;
    void ClearListeners() override;
    void FastInit() override;
    void Hidden(const std::string& /*type*/) override {}
    void OnDestroy() override;

    void FinishOpenAnimation();
    void OnScrollChangedPage();

private:
    Engine::Routine AutomaticScroll();

    Engine::RoutineHandle m_autoScroll;
    bool m_listeningPages = false;
};

// On the view's object: the end of the opening animation calls Exit.
class AnimLoginGoogle : public Engine::Behaviour {
public:
    void Exit();
};

}  // namespace VEDErire
