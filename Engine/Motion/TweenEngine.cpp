#include "Engine/Motion/TweenEngine.h"

#include <algorithm>

namespace Engine {

using detail::TweenCore;

namespace {

bool Matches(const TweenCore& t, const TweenId& key) {
    return t.id == key || (key.object() && t.target.Get() == key.object());
}

}  // namespace

TweenEngine::TweenEngine() : random(std::random_device{}()) {
    m_tweens.reserve(static_cast<std::size_t>(capacity.tweeners + capacity.sequences));
}

TweenEngine::~TweenEngine() {
    // The application is going: tweens end without calling back, and handles kept elsewhere read
    // as inactive.
    for (auto& t : m_tweens) {
        t->active = false;
        t->isPlaying = false;
        t->Release();
    }
}

void TweenEngine::Add(const std::shared_ptr<TweenCore>& tween) {
    TweenCore& t = *tween;
    if (!t.isSequence) {
        t.ease = defaults.ease;
        t.overshoot = defaults.overshoot;
        t.period = defaults.period;
    }
    t.autoKill = defaults.autoKill;
    t.unscaled = defaults.unscaled;
    m_tweens.push_back(tween);
}

void TweenEngine::Update(float scaledDelta, float unscaledDelta) {
    // Tweens made during this pass (in callbacks) wait for the next frame.
    const std::size_t count = m_tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenCore> t = m_tweens[i];
        if (!t->active || t->isSequenced) continue;
        if (t->TargetGone()) {
            // A playing tween would have touched the destroyed target this frame.
            detail::KillForMissingTarget(*t, t->isPlaying);
            continue;
        }
        if (!t->isPlaying) continue;
        double dt = static_cast<double>(t->unscaled ? unscaledDelta : scaledDelta) * defaults.timeScale *
                    t->timeScale;
        detail::Advance(*t, dt);
    }
    Compact();
}

void TweenEngine::Compact() {
    std::erase_if(m_tweens, [](const std::shared_ptr<TweenCore>& t) {
        if (t->isSequenced && t->active) return true;  // its sequence owns it now
        if (t->active) return false;
        t->Release();
        return true;
    });
}

std::vector<std::shared_ptr<TweenCore>> TweenEngine::Find(const TweenId& key, bool playingOnly) const {
    std::vector<std::shared_ptr<TweenCore>> out;
    if (key.IsEmpty()) return out;
    for (const auto& t : m_tweens)
        if (t->active && !t->isSequenced && (!playingOnly || t->isPlaying) && Matches(*t, key))
            out.push_back(t);
    return out;
}

std::vector<std::shared_ptr<TweenCore>> TweenEngine::FindByTarget(const void* target,
                                                                  bool playingOnly) const {
    std::vector<std::shared_ptr<TweenCore>> out;
    if (!target) return out;
    for (const auto& t : m_tweens)
        if (t->active && !t->isSequenced && (!playingOnly || t->isPlaying) && t->target.Get() == target)
            out.push_back(t);
    return out;
}

std::vector<std::shared_ptr<TweenCore>> TweenEngine::All(bool playingOnly) const {
    std::vector<std::shared_ptr<TweenCore>> out;
    for (const auto& t : m_tweens)
        if (t->active && !t->isSequenced && (!playingOnly || t->isPlaying)) out.push_back(t);
    return out;
}

int TweenEngine::Kill(const TweenId& key, bool complete) {
    auto found = Find(key, false);
    for (auto& t : found) detail::Kill(*t, complete);
    return static_cast<int>(found.size());
}

int TweenEngine::Kill(const void* target, const TweenId& id, bool complete) {
    int n = 0;
    for (auto& t : FindByTarget(target, false)) {
        if (!(t->id == id)) continue;
        detail::Kill(*t, complete);
        ++n;
    }
    return n;
}

int TweenEngine::KillAll(bool complete) {
    auto found = All(false);
    for (auto& t : found) detail::Kill(*t, complete);
    return static_cast<int>(found.size());
}

int TweenEngine::Complete(const TweenId& key) {
    int n = 0;
    for (auto& t : Find(key, false)) {
        if (t->isComplete || t->loops < 0) continue;
        detail::Complete(*t);
        ++n;
    }
    return n;
}

void TweenEngine::SetCapacity(int tweeners, int sequences) {
    capacity.tweeners = std::max(tweeners, 0);
    capacity.sequences = std::max(sequences, 0);
    m_tweens.reserve(static_cast<std::size_t>(capacity.tweeners + capacity.sequences));
}

}  // namespace Engine
