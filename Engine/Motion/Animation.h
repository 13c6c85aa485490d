#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Motion/AnimationClip.h"

namespace Engine {

// One clip of an Animation component and how far it has played.
struct AnimationState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float time = 0;  // seconds
    float speed = 1;
    bool playing = false;
    bool fresh = true;  // at its very start: events at time 0 are still due

    float length() const { return clip ? clip->length : 0.f; }
    float normalizedTime() const { return length() > 0 ? time / length() : 0.f; }
};

// Plays clips by name without a state machine. Playing a clip stops the others; a clip that does
// not loop stops at its end and goes back to its start. Advanced on scaled time in the animation
// phase while enabled.
class Animation : public Behaviour {
public:
    // The clip that Play() without a name plays, and that plays by itself when enabled.
    std::shared_ptr<AnimationClip> clip;
    bool playAutomatically = true;

    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(m_states.size()); }

    // False when there is no such clip. A clip already playing goes on from where it is.
    bool Play();
    bool Play(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;

    AnimationState* GetState(std::string_view name);
    const AnimationState* GetState(std::string_view name) const;

    void Advance(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    AnimationState* DefaultState();

    std::vector<AnimationState> m_states;
};

}  // namespace Engine
