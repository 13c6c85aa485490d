/*
 * Holds colour and alpha keys by time and samples them as one colour, starting as opaque white
 * over 0..1.
 */
#pragma once

#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

struct GradientColorKey {
    Color color;
    float time = 0;
};
struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

// Colours along 0..1, blended linearly between keys; alpha has keys of its own.
class Gradient {
public:
    Gradient() = default;
    Gradient(Color start, Color end);

    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return m_colorKeys; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return m_alphaKeys; }

    Color Evaluate(float time) const;

    bool operator==(const Gradient& o) const;

private:
    // Neither list may become empty, because sampling reads its first and last key. The lists are
    // private, so SetKeys is the one way to replace them.
    std::vector<GradientColorKey> m_colorKeys{{Color::White(), 0}, {Color::White(), 1}};
    std::vector<GradientAlphaKey> m_alphaKeys{{1, 0}, {1, 1}};
};

}  // namespace Engine
