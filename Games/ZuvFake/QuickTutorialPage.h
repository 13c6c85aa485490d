#pragma once

#include "Engine/Core/Object.h"
#include "Games/Kits/Tutorial/QuickTutorialPage.h"

namespace Engine {
class Button;
}

namespace ZuvFake {

// The test game's rules page: its test button jumps from the quick tutorial into the test game.
class QuickTutorialPage : public Kits::Page {
public:
    Engine::Ref<Engine::Button> TestButton;

    void Start() override;
    void ClickTestButton();
};

}  // namespace ZuvFake
