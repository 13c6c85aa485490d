#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class GameObject;
class Slider;
}  // namespace Engine

namespace VEDErire {

class ExpDatabase;

// Switches a level bar between its progress form and its top-level form.
class LevelBarController : public Engine::Behaviour {
public:
    // Top level when multi reaches the number of ranks (no table counts as none).
    void Init(int multi);
    // The top-level bar exactly when max; the next-level marker and the progress bar exactly when
    // not; each only when present.
    void SetUpLevelBar(bool maxLevelReached);
    // The bar's slider, taken from m_slider on first use.
    Engine::Slider* Slider();

    Engine::Ref<Engine::GameObject> m_slider;
    Engine::Ref<Engine::GameObject> m_maxLevelBar;
    Engine::Ref<Engine::GameObject> m_nextMulti;
    std::shared_ptr<ExpDatabase> m_expDatabase;

private:
    Engine::Ref<Engine::Slider> m_sliderBar;
};

}  // namespace VEDErire
