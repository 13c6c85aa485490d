#pragma once

#include <initializer_list>
#include <vector>

namespace Engine {

// One key of a curve: a value at a time with the slopes on either side.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A curve through keys, cubic Hermite between them. Before the first key and after the last the
// curve holds their values. A tween can follow one as its ease, read over the curve's time span.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    // Keeps the keys in time order; a key at the time of another replaces it.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
    void RemoveKey(int index);

    const std::vector<Keyframe>& keys() const { return m_keys; }
    int length() const { return static_cast<int>(m_keys.size()); }
    float StartTime() const { return m_keys.empty() ? 0 : m_keys.front().time; }
    float EndTime() const { return m_keys.empty() ? 0 : m_keys.back().time; }

private:
    std::vector<Keyframe> m_keys;
};

}  // namespace Engine
