/*
 * Keeps a list of named clip states and moves the playing ones forward by the frame's time.
 * Starting a state resets the others, and a state's fresh flag tells the next step whether events
 * at its current time are still due. The step stores the new time first, then hands the unwrapped
 * time span to the event code, whose handlers may call back into this component. Enabling and
 * disabling add it to and remove it from the motion system.
 */
#include "Engine/Motion/Animation.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Motion/MotionSystem.h"

namespace Engine {

void Animation::AddClip(std::shared_ptr<AnimationClip> c, std::string stateName) {
    if (!c) return;
    for (auto& s : m_states)
        if (s.name == stateName) {
            // Only the clip and its time change here: a state that is playing goes on playing,
            // with the speed it had.
            s.clip = std::move(c);
            s.time = 0;
            return;
        }
    AnimationState s;
    s.name = std::move(stateName);
    s.clip = std::move(c);
    m_states.push_back(std::move(s));
}

void Animation::RemoveClip(std::string_view stateName) {
    std::erase_if(m_states, [stateName](const AnimationState& s) { return s.name == stateName; });
}

AnimationState* Animation::GetState(std::string_view stateName) {
    for (auto& s : m_states)
        if (s.name == stateName) return &s;
    return nullptr;
}

const AnimationState* Animation::GetState(std::string_view stateName) const {
    for (const auto& s : m_states)
        if (s.name == stateName) return &s;
    return nullptr;
}

AnimationState* Animation::DefaultState() {
    if (!clip) return nullptr;
    // Compared by pointer, so the default clip is found even when it was added under another name.
    for (auto& s : m_states)
        if (s.clip == clip) return &s;
    // If a state already has the clip's name, it is given this clip instead of a second state
    // being added.
    AddClip(clip, clip->name);
    return GetState(clip->name);
}

bool Animation::Play() {
    AnimationState* s = DefaultState();
    return s && Play(s->name);
}

bool Animation::Play(std::string_view stateName) {
    AnimationState* target = GetState(stateName);
    if (!target) {
        Debug::LogWarning("Animation.Play: no clip named '" + std::string(stateName) + "'");
        return false;
    }
    // The target is left out so that it keeps its time and fresh flag.
    for (auto& s : m_states)
        if (&s != target && s.playing) {
            s.playing = false;
            s.time = 0;
            s.fresh = true;
        }
    target->playing = true;
    return true;
}

void Animation::Stop() {
    for (auto& s : m_states) {
        s.playing = false;
        s.time = 0;
        s.fresh = true;
    }
}

void Animation::Stop(std::string_view stateName) {
    if (AnimationState* s = GetState(stateName)) {
        s->playing = false;
        s->time = 0;
        s->fresh = true;
    }
}

void Animation::Rewind() {
    for (auto& s : m_states) {
        s.time = 0;
        s.fresh = true;
    }
}

void Animation::Rewind(std::string_view stateName) {
    if (AnimationState* s = GetState(stateName)) {
        s->time = 0;
        s->fresh = true;
    }
}

bool Animation::IsPlaying(std::string_view stateName) const {
    const AnimationState* s = GetState(stateName);
    return s && s->playing;
}

bool Animation::isPlaying() const {
    for (const auto& s : m_states)
        if (s.playing) return true;
    return false;
}

void Animation::Advance(float deltaTime) {
    Ref<Animation> alive(this);
    // Goes by index because a handler may add clips, and a growing vector would invalidate
    // iterators and references.
    for (std::size_t i = 0; i < m_states.size(); ++i) {
        if (!m_states[i].playing || !m_states[i].clip) continue;
        // This copy keeps the clip alive while its events run, even if a handler removes the
        // state.
        std::shared_ptr<AnimationClip> c = m_states[i].clip;
        double from = m_states[i].time;
        double to = from + static_cast<double>(deltaTime) * m_states[i].speed;
        bool fresh = m_states[i].fresh;
        m_states[i].fresh = false;
        bool ended = !c->loop && to >= c->length;
        // With a looping clip of 2 seconds, going from 1.5 by 1 gives 2.5 and stores 0.5; the
        // events below still get 1.5 to 2.5, so the loop crossing is seen.
        m_states[i].time = static_cast<float>(c->loop && c->length > 0 ? std::fmod(to, c->length) : to);
        detail::FireClipEvents(gameObject(), *c, from, to, fresh);
        // A handler may have destroyed the component or changed its clips.
        if (!alive || i >= m_states.size() || m_states[i].clip != c) return;
        if (ended) {
            m_states[i].playing = false;
            m_states[i].time = 0;
            m_states[i].fresh = true;
        }
    }
}

void Animation::OnEnable() {
    if (auto* m = MotionSystem::Get()) m->Add(this);
    // Disabling leaves the states alone, so here the default clip goes on from its time, while
    // another one still marked as playing is stopped and reset.
    if (playAutomatically && clip) Play();
}

void Animation::OnDisable() {
    if (auto* m = MotionSystem::Find()) m->Remove(this);
}

}  // namespace Engine
