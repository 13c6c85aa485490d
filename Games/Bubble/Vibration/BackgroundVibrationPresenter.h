#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Games/Bubble/Main.h"
#include "Games/Kits/Presenter/VibrationSteps.h"

namespace Engine {
class Transform;
}

namespace Bubble {

class TimerData;

using Kits::Presenter::VibrationStepConfiguration;
using Kits::Presenter::VibrationType;

// The shipped schedule: a light tap at 30 s, a stronger one at 10 s and a warning in the last three.
std::vector<VibrationStepConfiguration> ShippedVibrationSteps();

class BackgroundVibrationView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> _background;
    std::vector<VibrationStepConfiguration> _vibrationConfigurations;

    Engine::Transform* Background() const { return _background.Get(); }
    const std::vector<VibrationStepConfiguration>& VibrationConfigurations() const {
        return _vibrationConfigurations;
    }

    // A plain tinted backdrop behind the grid, in the world, with the shipped schedule.
    static Engine::Template PlaceholderTemplate();
};

// Shakes the background and vibrates the device at the scheduled seconds left of the match clock.
class BackgroundVibrationPresenter : public Presenter {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ChangedState(State) override {}

    // On every tick, with the elapsed match seconds.
    void ApplyVibrationByTime(int time);

    BackgroundVibrationView* View() const { return _view; }

    static Engine::Template PlaceholderTemplate();

private:
    BackgroundVibrationView* _view = nullptr;
    TimerData* _timerData = nullptr;
    std::vector<Engine::Transform*> _objectsToShake;
};

}  // namespace Bubble
