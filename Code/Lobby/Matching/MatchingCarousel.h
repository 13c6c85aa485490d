#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Animator;
class Image;
}  // namespace Engine

namespace VEDErire {

// The spinning strip of avatars on the matching screen. Its looping clip calls StopAt(1..3) when
// those slots are in view and EndAnimation at the end of each turn; once an opponent is known the
// strip stops on the slot that shows it next.
class MatchingCarousel : public Engine::Behaviour {
public:
    // The clip's event names.
    static constexpr const char* STOP_AT_EVENT = "StopAt";
    static constexpr const char* END_ANIMATION_EVENT = "EndAnimation";
    static constexpr const char* REFRESH_EVENT = "RefreshImages";

    // At least four slots.
    std::vector<Engine::Ref<Engine::Image>> images;
    Engine::Ref<Engine::Animator> animator;
    Engine::Sprite finalPlayer;
    // -1 while no stop is asked for; else the slot (1, 2 or 3) to stop on.
    int stopPoint = -1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // While spinning: slot 0 takes the last slot's picture and the others random avatars.
    void RefreshImages();
    // The opponent's picture goes into the slot that comes into view next.
    void SetFinalPlayer(const Engine::Sprite& sprite);
    void StopAt(int i);
    void EndAnimation();
    // Whether the strip has frozen on its final picture.
    bool Stopped() const;
};

}  // namespace VEDErire
