#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Code/UI/Utilities/CustomDataAsset.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class Animator;
class GameObject;
class Graphic;
class Image;
class Text;
}  // namespace Engine

namespace VEDErire {

// Turns the element's offsets into anchors so that it scales with its parent, and plays its
// "Shine" once after a random wait.
class AutomaticAnchors : public Engine::Behaviour {
public:
    static constexpr float MAX_SHINE_WAIT = 35;

    Engine::Ref<Engine::Animator> m_Animator;

    void Start() override;

private:
    Engine::Routine Shine();
};

// Puts the object's scroll view at the top at the end of the frame it starts or is enabled in.
class MoveScrollToTop : public Engine::Behaviour {
public:
    void Start() override { ToTop(); }
    void OnEnable() override { ToTop(); }

private:
    void ToTop();
    Engine::Routine AtEndOfFrame();
};

// Hands the number of pending friend requests shown on the label to the animator.
class FriendRequestShake : public Engine::Behaviour {
public:
    static constexpr const char* PETITIONS = "petitions";

    Engine::Ref<Engine::Text> petitions;

    void Update() override;
};

// The web view's frame in the default white or the blue look.
class WebViewPanel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> headerImage;
    Engine::Ref<Engine::Image> bottomImage;
    Engine::Ref<Engine::Image> closeButtonImage;

    void SetDefaultStyle();
    void SetBlueStyle();
    // The wallet's page frame in the server's colour texts; a text that is no colour gives a white
    // frame or a black close button (defined with the wallet, Code/Wallet/WebViewPanel.cpp).
    void SetStyle(const std::string& backgroundColor, const std::string& fontColor);

private:
    void Paint(const Engine::Color& bars, const Engine::Color& close);
};

// Paints a set of objects' graphics with a shared colour.
struct GraphicsColorAssignment {
    std::vector<Engine::Ref<Engine::GameObject>> graphicsToColor;
    std::shared_ptr<SO::SO_ColorVariable> colorToApply;

    void Colorize() const;
};

// Paints one graphic with a shared colour.
struct ObjectColorAsingment {
    Engine::Ref<Engine::Graphic> objectToColor;
    std::shared_ptr<SO::SO_ColorVariable> colorToApply;

    void Colorize() const;
};

// Marks a component for the iOS build; nothing reads it.
class DisableForIOS : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Component> component;

    void Start() override {}
};

}  // namespace VEDErire
