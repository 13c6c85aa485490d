#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Motion/AnimationClip.h"

namespace Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// If and IfNot test a bool or a trigger; the others compare a number with the threshold.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

struct AnimatorStateTransition {
    std::string destinationState;
    bool isExit = false;  // back to the layer's entry state
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalized time of the source state
    float duration = 0;  // seconds, or a fraction of the source's length without a fixed duration
    bool hasFixedDuration = true;
    float offset = 0;                 // normalized time at which the destination starts
    bool canTransitionToSelf = true;  // transitions from any state only

    AnimatorStateTransition& AddCondition(AnimatorConditionMode mode, float threshold, std::string parameter);
};

struct AnimatorState {
    std::string name;
    std::string tag;
    std::shared_ptr<AnimationClip> motion;  // none: an empty state of one second
    float speed = 1;
    std::string speedParameter;  // a float parameter multiplying the speed, when set
    float cycleOffset = 0;
    std::vector<AnimatorStateTransition> transitions;  // tried in order

    AnimatorStateTransition& AddTransition(std::string destination);
    AnimatorStateTransition& AddExitTransition();
    float Length() const { return motion ? motion->length : 1.f; }
    bool Loops() const { return motion && motion->loop; }
};

struct AnimatorControllerLayer {
    std::string name;
    std::vector<AnimatorState> states;
    std::string defaultState;                                  // the first state added unless set
    std::vector<AnimatorStateTransition> anyStateTransitions;  // tried before the current state's

    AnimatorState& AddState(std::string name, std::shared_ptr<AnimationClip> motion = nullptr);
    AnimatorStateTransition& AddAnyStateTransition(std::string destination);
    int FindState(std::string_view name) const;
};

// The state machines an Animator runs, shared by the animators that use them.
class RuntimeAnimatorController {
public:
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    AnimatorControllerParameter& AddParameter(std::string name, AnimatorParameterType type);
    AnimatorControllerLayer& AddLayer(std::string name);
    // Every clip the states play, each once, in the order of the layers and states.
    std::vector<std::shared_ptr<AnimationClip>> animationClips() const;
};

struct AnimatorStateInfo {
    std::string name;
    std::string layerName;
    std::string tag;
    float normalizedTime = 0;  // whole part: loops done; goes past 1 on a clip that does not loop
    float length = 0;          // seconds of the state's clip
    float speed = 1;
    float speedMultiplier = 1;
    bool loop = false;

    // The state's name, alone or after its layer's ("Base Layer.Idle").
    bool IsName(std::string_view stateName) const;
    bool IsTag(std::string_view stateTag) const { return !tag.empty() && tag == stateTag; }
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Runs a controller's state machines on its object: parameters, transitions, the time of each
// layer's state and the clip events met on the way. Advanced once per frame in the animation
// phase while enabled; a request to play a state takes effect at the next advance.
class Animator : public Behaviour {
public:
    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const {
        return m_controller;
    }
    // Starts over from the entry states with the controller's default parameter values.
    void SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);

    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    // When false, deactivating the object sends the animator back to its entry states.
    bool keepAnimatorStateOnDisable = false;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    // Stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;

    // Plays a state from a normalized time; layer -1 takes the first layer that has it. Without a
    // time, a state already playing goes on and another starts from its beginning.
    void Play(std::string_view stateName, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    bool HasState(int layer, std::string_view stateName) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    int layerCount() const;

    // Advances by a time in seconds now (the frame does this by itself).
    void Advance(float deltaTime);
    // Back to the entry states and the default parameter values.
    void Rebind();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Param {
        AnimatorParameterType type;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct LayerState {
        int current = -1;
        double time = 0;    // normalized
        bool fresh = true;  // events at the very start still due
        int next = -1;
        double nextTime = 0;
        bool nextFresh = true;
        double transitionElapsed = 0;
        double transitionDuration = 0;
        int pendingState = -1;
        float pendingTime = 0;
    };

    Param* FindParam(std::string_view name, AnimatorParameterType type, bool warn);
    const Param* FindParam(std::string_view name) const;
    void Reset();
    void AdvanceLayer(std::size_t index, double deltaTime);
    double StateSpeed(const AnimatorState& state) const;
    bool ConditionsHold(const AnimatorStateTransition& t) const;
    void ConsumeTriggers(const AnimatorStateTransition& t);
    void Enter(LayerState& layer, const AnimatorControllerLayer& def, const AnimatorStateTransition& t,
               double sourceLength);
    AnimatorStateInfo Info(std::size_t layer, int state, double time) const;

    std::shared_ptr<RuntimeAnimatorController> m_controller;
    std::vector<std::pair<std::string, Param>> m_params;
    std::vector<LayerState> m_layers;
    unsigned m_generation = 0;  // changes on every reset, so that a handler's rebind is noticed
};

}  // namespace Engine
