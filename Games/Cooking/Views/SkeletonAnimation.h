#pragma once

#include <string>

#include "Engine/Core/Component.h"

namespace Cooking {

// Stands in for a figure's skeletal animation: it keeps the name of the animation it was told to
// play, which the figure's drawing shows.
class SkeletonAnimation : public Engine::Behaviour {
public:
    const std::string& AnimationName() const { return m_animation; }
    void SetAnimation(const std::string& name) { m_animation = name; }

private:
    std::string m_animation;
};

}  // namespace Cooking
