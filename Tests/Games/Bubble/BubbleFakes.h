#pragma once

#include "Engine/Core/Component.h"
#include "Games/Bubble/IModel.h"
#include "Games/Kits/Presenter/StateMachine.h"

namespace Tests {

// The match model as far as the bridge reads it: a running score and the tutorial flag.
class FakeBubbleGameData : public Engine::Behaviour,
                           public Bubble::IModel,
                           public Kits::Presenter::IMatchScore {
public:
    int score = 0;
    bool tutorial = false;

    Bubble::ModelsId GetId() const override { return Bubble::ModelsId::GameData; }
    void SetData(VEDErire::Dispatcher*, Bubble::DataModels*) override {}
    int PlatformScore() const override { return score; }
    bool PlatformTutorial() const override { return tutorial; }
};

}  // namespace Tests
