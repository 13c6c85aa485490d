#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Image;
}

namespace VEDErire {

// A picture prize (a thing rather than an amount): its picture and the frame around it.
class SpecialPrizeItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> _prizeImage;
    Engine::Ref<Engine::Image> _border;

    Engine::Image* PrizeImage() const { return _prizeImage.Get(); }
    Engine::Image* Border() const { return _border.Get(); }
};

}  // namespace VEDErire
