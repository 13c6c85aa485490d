#pragma once

#include <memory>
#include <random>
#include <vector>

#include "Engine/Motion/Tween.h"
#include "Engine/Motion/TweenCore.h"

namespace Engine {

// The list of running tweens of one application and their frame. Nested tweens leave the list when
// their sequence takes them; killed ones leave it at the end of the next frame.
class TweenEngine {
public:
    TweenEngine();
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // Gives a new tween the current defaults and starts advancing it.
    void Add(const std::shared_ptr<detail::TweenCore>& tween);
    void Update(float scaledDelta, float unscaledDelta);

    // The active tweens outside sequences that match; an empty id matches nothing.
    std::vector<std::shared_ptr<detail::TweenCore>> Find(const TweenId& targetOrId, bool playingOnly) const;
    std::vector<std::shared_ptr<detail::TweenCore>> FindByTarget(const void* target, bool playingOnly) const;
    std::vector<std::shared_ptr<detail::TweenCore>> All(bool playingOnly) const;

    int Kill(const TweenId& targetOrId, bool complete);
    int Kill(const void* target, const TweenId& id, bool complete);
    int KillAll(bool complete);
    int Complete(const TweenId& targetOrId);

    TweenDefaults defaults;
    TweenCapacity capacity;
    std::mt19937 random;

    void SetCapacity(int tweeners, int sequences);

private:
    void Compact();

    std::vector<std::shared_ptr<detail::TweenCore>> m_tweens;
};

}  // namespace Engine
