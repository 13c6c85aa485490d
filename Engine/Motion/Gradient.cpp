/*
 * Builds a colour from two separate key lists, one for colour and one for alpha. SetKeys sorts the
 * lists and makes sure neither is empty, which Blend relies on when it reads the first and last
 * key. Evaluate runs Blend once per channel.
 */
#include "Engine/Motion/Gradient.h"

#include <algorithm>

namespace Engine {

Gradient::Gradient(Color start, Color end) {
    SetKeys({{start, 0}, {end, 1}}, {{start.a, 0}, {end.a, 1}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    // A stable sort keeps keys of equal time in the order given, so two keys at one time can form
    // a hard step.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    if (colorKeys.empty()) colorKeys.push_back({Color::White(), 0});
    if (alphaKeys.empty()) alphaKeys.push_back({1, 0});
    m_colorKeys = std::move(colorKeys);
    m_alphaKeys = std::move(alphaKeys);
}

namespace {
// Times outside the keys take the nearest end. Between keys at 0.2 and 0.6, t = 0.3 gives k =
// 0.25. With two keys at 0.5, t = 0.5 returns the first one's value and anything just above starts
// from the second.
template <class Key, class Get>
auto Blend(const std::vector<Key>& keys, float t, Get get) {
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            float span = b.time - a.time;
            float k = span > 0 ? (t - a.time) / span : 1;
            auto va = get(a), vb = get(b);
            return va + (vb - va) * k;
        }
    }
    // Reached when t is NaN, since every comparison above is then false.
    return get(keys.back());
}
}  // namespace

Color Gradient::Evaluate(float time) const {
    float r = Blend(m_colorKeys, time, [](const GradientColorKey& k) { return k.color.r; });
    float g = Blend(m_colorKeys, time, [](const GradientColorKey& k) { return k.color.g; });
    float b = Blend(m_colorKeys, time, [](const GradientColorKey& k) { return k.color.b; });
    float a = Blend(m_alphaKeys, time, [](const GradientAlphaKey& k) { return k.alpha; });
    return {r, g, b, a};
}

bool Gradient::operator==(const Gradient& o) const {
    auto sameColor = [](const GradientColorKey& a, const GradientColorKey& b) {
        return a.color == b.color && a.time == b.time;
    };
    auto sameAlpha = [](const GradientAlphaKey& a, const GradientAlphaKey& b) {
        return a.alpha == b.alpha && a.time == b.time;
    };
    return std::equal(m_colorKeys.begin(), m_colorKeys.end(), o.m_colorKeys.begin(), o.m_colorKeys.end(),
                      sameColor) &&
           std::equal(m_alphaKeys.begin(), m_alphaKeys.end(), o.m_alphaKeys.begin(), o.m_alphaKeys.end(),
                      sameAlpha);
}

}  // namespace Engine
