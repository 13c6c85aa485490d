#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Motion/Ease.h"
#include "Engine/Motion/TweenCore.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
struct AudioClip;
}

namespace VEDErire {

// One of a leg's side animations (scale, rotation, fade).
struct MultipleAnimationSettings {
    bool Active = false;
    float Time = 0;
    float From = 0;
    float To = 0;
    float Delay = 0;
    bool UseLoop = false;
    Engine::LoopType LoopType = Engine::LoopType::Restart;
    Engine::Ease EaseType = Engine::Ease::Linear;
};

// One leg of a flight.
struct MultipleAnimationData {
    Engine::Vector3 Target;
    float TargetRadius = 0;
    float Time = 0;
    Engine::Ease MovementEaseType = Engine::Ease::Linear;
    MultipleAnimationSettings ResizeSettings;
    MultipleAnimationSettings RotationSettings;
    MultipleAnimationSettings FadeSettings;
};

// A kind of burst of flying items (coins, stars, cups), set with the screens.
struct MultipleAnimation {
    int NumberItems = 0;
    Engine::Sprite Sprite;
    std::string Text;
    std::shared_ptr<Engine::AudioClip> SoundOnTick;
    std::shared_ptr<Engine::AudioClip> SoundOnStart;
    Engine::Vector3 InitialPosition;
    Engine::Vector3 FinalPosition;
    float DelayBetweenItems = 0;
    std::vector<MultipleAnimationData> Anims;
};

}  // namespace VEDErire
