/*
 * Builds state machine definitions and runs them. The controller, its layers and states are plain
 * data that the animator reads by name or index, while parameter values and layer progress live in
 * the animator itself, filled by Reset. Advance walks the layers in order; AdvanceLayer applies a
 * pending Play, moves the state's time, fires clip events, then either carries on a running
 * transition or looks for a new one. Event handlers can re-enter the animator, so the generation
 * counter raised by Reset tells the running advance to stop before it touches cleared layers.
 */
#include "Engine/Motion/Animator.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Motion/MotionSystem.h"

namespace Engine {

AnimatorStateTransition& AnimatorStateTransition::AddCondition(AnimatorConditionMode mode, float threshold,
                                                               std::string parameter) {
    conditions.push_back({mode, std::move(parameter), threshold});
    return *this;
}

// The returned reference points into the vector, so finish setting up a transition before adding
// another: growth may move the elements.
AnimatorStateTransition& AnimatorState::AddTransition(std::string destination) {
    AnimatorStateTransition t;
    t.destinationState = std::move(destination);
    transitions.push_back(std::move(t));
    return transitions.back();
}

AnimatorStateTransition& AnimatorState::AddExitTransition() {
    AnimatorStateTransition t;
    t.isExit = true;
    transitions.push_back(std::move(t));
    return transitions.back();
}

AnimatorState& AnimatorControllerLayer::AddState(std::string stateName,
                                                 std::shared_ptr<AnimationClip> motion) {
    // The copy has to come before stateName is moved into the state below.
    if (defaultState.empty()) defaultState = stateName;
    AnimatorState s;
    s.name = std::move(stateName);
    s.motion = std::move(motion);
    states.push_back(std::move(s));
    return states.back();
}

AnimatorStateTransition& AnimatorControllerLayer::AddAnyStateTransition(std::string destination) {
    AnimatorStateTransition t;
    t.destinationState = std::move(destination);
    anyStateTransitions.push_back(std::move(t));
    return anyStateTransitions.back();
}

// A linear search that takes the first match, so of two states with the same name the later one
// cannot be reached by name. Gives -1 when there is none.
int AnimatorControllerLayer::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

AnimatorControllerParameter& RuntimeAnimatorController::AddParameter(std::string paramName,
                                                                     AnimatorParameterType type) {
    // A name already present returns the existing parameter unchanged, and the type passed in is
    // then ignored.
    for (auto& p : parameters)
        if (p.name == paramName) return p;
    AnimatorControllerParameter p;
    p.name = std::move(paramName);
    p.type = type;
    parameters.push_back(std::move(p));
    return parameters.back();
}

AnimatorControllerLayer& RuntimeAnimatorController::AddLayer(std::string layerName) {
    AnimatorControllerLayer layer;
    layer.name = std::move(layerName);
    layers.push_back(std::move(layer));
    return layers.back();
}

std::vector<std::shared_ptr<AnimationClip>> RuntimeAnimatorController::animationClips() const {
    std::vector<std::shared_ptr<AnimationClip>> out;
    for (const auto& layer : layers)
        for (const auto& state : layer.states)
            if (state.motion && std::find(out.begin(), out.end(), state.motion) == out.end())
                out.push_back(state.motion);
    return out;
}

bool AnimatorStateInfo::IsName(std::string_view stateName) const {
    if (name.empty()) return false;
    if (stateName == name) return true;
    // The size test comes first so that the index of the dot is in range. For layer "Base Layer"
    // and state "Idle" the full name must have 10 + 1 + 4 = 15 characters.
    return stateName.size() == layerName.size() + 1 + name.size() && stateName.starts_with(layerName) &&
           stateName[layerName.size()] == '.' && stateName.ends_with(name);
}

// ---------------------------------------------------------------- animator

void Animator::SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller) {
    m_controller = std::move(controller);
    Reset();
}

void Animator::Rebind() {
    Reset();
}

// Copies the parameter defaults out of the controller, so a parameter added to the controller
// afterwards is unknown here until the next reset. Fresh layers have current at -1, which makes
// AdvanceLayer pick the entry state.
void Animator::Reset() {
    // Raised even without a controller, since an advance in progress compares it to learn that its
    // layers are gone.
    ++m_generation;
    m_params.clear();
    m_layers.clear();
    if (!m_controller) return;
    for (const auto& p : m_controller->parameters) {
        Param v{p.type};
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        // A trigger starts unset whatever its defaultBool says.
        v.b = p.type == AnimatorParameterType::Trigger ? false : p.defaultBool;
        m_params.emplace_back(p.name, v);
    }
    m_layers.resize(m_controller->layers.size());
}

const Animator::Param* Animator::FindParam(std::string_view paramName) const {
    for (const auto& [n, p] : m_params)
        if (n == paramName) return &p;
    return nullptr;
}

// Lookup for the setters: both name and type must match. Without a controller it gives null and
// logs nothing.
Animator::Param* Animator::FindParam(std::string_view paramName, AnimatorParameterType type, bool warn) {
    if (!m_controller) return nullptr;
    for (auto& [n, p] : m_params) {
        if (n != paramName) continue;
        if (p.type == type) return &p;
        if (warn) Debug::LogWarning("Animator parameter '" + std::string(paramName) + "' is of another type");
        return nullptr;
    }
    if (warn) Debug::LogWarning("Animator parameter '" + std::string(paramName) + "' does not exist");
    return nullptr;
}

void Animator::SetBool(std::string_view n, bool value) {
    if (Param* p = FindParam(n, AnimatorParameterType::Bool, true)) p->b = value;
}
// The getters do not warn: a missing parameter or one of another type reads as false or 0.
bool Animator::GetBool(std::string_view n) const {
    const Param* p = FindParam(n);
    return p && p->type == AnimatorParameterType::Bool && p->b;
}
void Animator::SetFloat(std::string_view n, float value) {
    if (Param* p = FindParam(n, AnimatorParameterType::Float, true)) p->f = value;
}
float Animator::GetFloat(std::string_view n) const {
    const Param* p = FindParam(n);
    return p && p->type == AnimatorParameterType::Float ? p->f : 0.f;
}
void Animator::SetInteger(std::string_view n, int value) {
    if (Param* p = FindParam(n, AnimatorParameterType::Int, true)) p->i = value;
}
int Animator::GetInteger(std::string_view n) const {
    const Param* p = FindParam(n);
    return p && p->type == AnimatorParameterType::Int ? p->i : 0;
}
// Triggers share the flag b with bools; the type is what lets ConsumeTriggers clear one and leave
// the other alone.
void Animator::SetTrigger(std::string_view n) {
    if (Param* p = FindParam(n, AnimatorParameterType::Trigger, true)) p->b = true;
}
void Animator::ResetTrigger(std::string_view n) {
    if (Param* p = FindParam(n, AnimatorParameterType::Trigger, true)) p->b = false;
}
bool Animator::HasParameter(std::string_view n) const {
    return FindParam(n) != nullptr;
}

// Records a request that AdvanceLayer picks up, so the current state info does not change yet. A
// second call for the same layer before that replaces the first.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!m_controller) {
        Debug::LogWarning("Animator.Play: no controller on '" +
                          (gameObject() ? gameObject()->name() : name()) + "'");
        return;
    }
    // Layers may have been added to the shared controller since the last reset; the indexing below
    // needs a slot for each.
    if (m_layers.size() != m_controller->layers.size()) m_layers.resize(m_controller->layers.size());
    for (std::size_t i = 0; i < m_controller->layers.size(); ++i) {
        if (layer >= 0 && static_cast<std::size_t>(layer) != i) continue;
        int state = m_controller->layers[i].FindState(stateName);
        if (state < 0) continue;
        m_layers[i].pendingState = state;
        m_layers[i].pendingTime = normalizedTime;
        return;
    }
    Debug::LogWarning("Animator.Play: state '" + std::string(stateName) + "' could not be found");
}

bool Animator::HasState(int layer, std::string_view stateName) const {
    return m_controller && layer >= 0 && static_cast<std::size_t>(layer) < m_controller->layers.size() &&
           m_controller->layers[static_cast<std::size_t>(layer)].FindState(stateName) >= 0;
}

int Animator::layerCount() const {
    return m_controller ? static_cast<int>(m_controller->layers.size()) : 0;
}

// A speed parameter that is missing or not a float leaves the state's own speed in force. Speed 2
// with a parameter at 0.5 gives 1.
double Animator::StateSpeed(const AnimatorState& state) const {
    double s = state.speed;
    if (!state.speedParameter.empty())
        if (const Param* p = FindParam(state.speedParameter); p && p->type == AnimatorParameterType::Float)
            s *= p->f;
    return s;
}

// The conditions must hold together, and an unknown parameter fails the whole transition. An empty
// list holds, which lets a transition run on exit time alone.
bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
    for (const auto& c : t.conditions) {
        const Param* p = FindParam(c.parameter);
        if (!p) return false;
        // Float and int parameters both widen to double without loss, so one set of comparisons
        // serves them.
        double v = p->type == AnimatorParameterType::Float ? p->f : p->i;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = p->b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !p->b;
                break;
            case AnimatorConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = v < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                ok = v == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Runs for the chosen transition only, after the search. Clearing a trigger while testing would
// lose it when a later condition fails. Parameters are shared by the layers, so a trigger used by
// layer 0 is already unset when layer 1 is advanced.
void Animator::ConsumeTriggers(const AnimatorStateTransition& t) {
    for (const auto& c : t.conditions)
        for (auto& [n, p] : m_params)
            if (n == c.parameter && p.type == AnimatorParameterType::Trigger) p.b = false;
}

// Expects a destination that exists, which the caller has checked. sourceLength is in seconds:
// without a fixed duration, 0.25 of a 2 second source gives a transition of 0.5 seconds.
void Animator::Enter(LayerState& layer, const AnimatorControllerLayer& def, const AnimatorStateTransition& t,
                     double sourceLength) {
    int dest = t.isExit ? def.FindState(def.defaultState) : def.FindState(t.destinationState);
    double duration = t.hasFixedDuration ? t.duration : t.duration * sourceLength;
    // With no duration the switch happens at once. The state stays fresh, so events at its very
    // start go out at the next advance.
    if (duration <= 0) {
        layer.current = dest;
        layer.time = t.offset;
        layer.fresh = true;
        layer.next = -1;
        return;
    }
    layer.next = dest;
    layer.nextTime = t.offset;
    layer.nextFresh = true;
    layer.transitionElapsed = 0;
    layer.transitionDuration = duration;
}

void Animator::Advance(float deltaTime) {
    if (!m_controller) return;
    if (m_layers.size() != m_controller->layers.size()) m_layers.resize(m_controller->layers.size());
    Ref<Animator> alive(this);
    const unsigned generation = m_generation;
    for (std::size_t i = 0; i < m_layers.size(); ++i) {
        // The animator's speed scales the transition clock along with the states: at speed 2, a
        // transition of 0.5 seconds is over in 0.25.
        AdvanceLayer(i, static_cast<double>(deltaTime) * speed);
        // An event handler may have destroyed the animator, swapped its controller or rebound it.
        if (!alive || m_generation != generation) return;
    }
}

void Animator::AdvanceLayer(std::size_t index, double dt) {
    const AnimatorControllerLayer& def = m_controller->layers[index];
    if (def.states.empty()) return;
    LayerState& L = m_layers[index];
    // The request is cleared before it is applied, so it acts once.
    if (L.pendingState >= 0) {
        int state = L.pendingState;
        L.pendingState = -1;
        // An infinite time means Play was given none. The state goes on only if it is current and
        // no transition runs; during one, the state restarts at 0 and the transition is dropped.
        bool goOn = std::isinf(L.pendingTime) && state == L.current && L.next < 0;
        if (!goOn) {
            L.current = state;
            L.time = std::isinf(L.pendingTime) ? 0.0 : L.pendingTime;
            L.fresh = true;
            L.next = -1;
        }
    }
    if (L.current < 0) {
        // A default name that matches no state gives -1, which max turns into the first state. The
        // early return on an empty layer makes index 0 valid.
        L.current = std::max(def.FindState(def.defaultState), 0);
        L.time = def.states[static_cast<std::size_t>(L.current)].cycleOffset;
        L.fresh = true;
    }

    Ref<Animator> alive(this);
    const unsigned generation = m_generation;
    auto stillHere = [&] { return alive && m_generation == generation; };
    const GameObject* go = gameObject();

    const AnimatorState& current = def.states[static_cast<std::size_t>(L.current)];
    const double length = current.Length();
    const double prev = L.time;
    const bool fresh = L.fresh;
    // Time is in loops, not seconds: 0.5 seconds at speed 1 on a 2 second clip adds 0.25. Both
    // time and fresh are stored before the events fire, because afterwards L may refer to a
    // cleared vector.
    L.time += dt * StateSpeed(current) / length;
    L.fresh = false;
    if (current.motion) detail::FireClipEvents(go, *current.motion, prev * length, L.time * length, fresh);
    // A handler that resets the animator leaves L dangling, and one that swaps the controller may
    // free def and current as well. Nothing of them may be used until this check has passed.
    if (!stillHere()) return;

    // While a transition runs, both states move at their own speeds and both fire their events. No
    // other transition is looked for until a later advance, since this branch returns.
    if (L.next >= 0) {
        const AnimatorState& next = def.states[static_cast<std::size_t>(L.next)];
        const double nextLength = next.Length();
        const double nextPrev = L.nextTime;
        const bool nextFresh = L.nextFresh;
        L.nextTime += dt * StateSpeed(next) / nextLength;
        L.nextFresh = false;
        if (next.motion)
            detail::FireClipEvents(go, *next.motion, nextPrev * nextLength, L.nextTime * nextLength,
                                   nextFresh);
        if (!stillHere()) return;
        L.transitionElapsed += dt;
        if (L.transitionElapsed >= L.transitionDuration) {
            // The destination keeps the time it has reached and is no longer fresh, so its start
            // events are not fired twice. With 0.5 seconds to run and steps of 0.2, this happens
            // on the third step, at 0.6.
            L.current = L.next;
            L.time = L.nextTime;
            L.fresh = false;
            L.next = -1;
        }
        return;
    }

    // Tests one transition against the step just made, from prev to L.time. The tests on the
    // destination here are what allow Enter to use the index unchecked.
    auto fires = [&](const AnimatorStateTransition& t, bool fromAny) {
        if (fromAny && t.isExit) return false;
        int dest = t.isExit ? def.FindState(def.defaultState) : def.FindState(t.destinationState);
        if (dest < 0) return false;
        if (fromAny && dest == L.current && !t.canTransitionToSelf) return false;
        if (t.hasExitTime) {
            bool reached;
            if (current.Loops() && t.exitTime < 1)
                // Once a loop, when the state passes that fraction.
                reached = std::floor(L.time - t.exitTime) > std::floor(prev - t.exitTime) ||
                          (fresh && prev == t.exitTime);
            else
                reached = L.time >= t.exitTime;
            if (!reached) return false;
        } else if (t.conditions.empty()) {
            return false;  // would fire every frame
        }
        return ConditionsHold(t);
    };
    const AnimatorStateTransition* chosen = nullptr;
    // Order decides: the first match wins, and any-state transitions come ahead of the state's
    // own.
    for (const auto& t : def.anyStateTransitions)
        if (fires(t, true)) {
            chosen = &t;
            break;
        }
    if (!chosen)
        for (const auto& t : current.transitions)
            if (fires(t, false)) {
                chosen = &t;
                break;
            }
    if (!chosen) return;
    ConsumeTriggers(*chosen);
    // Passes the time the source takes at its present speed: a 2 second clip at speed 0.5 lasts 4
    // seconds. The lower bound keeps a stopped state from dividing by zero.
    Enter(L, def, *chosen, length / std::max(std::abs(StateSpeed(current)), 1e-6));
}

AnimatorStateInfo Animator::Info(std::size_t layer, int state, double time) const {
    AnimatorStateInfo info;
    if (!m_controller || layer >= m_controller->layers.size()) return info;
    const auto& def = m_controller->layers[layer];
    // A state of -1 is a valid way to ask for an empty info; GetCurrentAnimatorStateInfo uses it
    // for a layer without states.
    if (state < 0 || static_cast<std::size_t>(state) >= def.states.size()) return info;
    const AnimatorState& s = def.states[static_cast<std::size_t>(state)];
    info.name = s.name;
    info.layerName = def.name;
    info.tag = s.tag;
    info.normalizedTime = static_cast<float>(time);
    info.length = s.Length();
    info.speed = s.speed;
    // Dividing the state's speed back out leaves the parameter's factor: 3 / 2 = 1.5. With a speed
    // of 0 the division is by 1 and the result is 0.
    info.speedMultiplier = static_cast<float>(StateSpeed(s) / (s.speed != 0 ? s.speed : 1));
    info.loop = s.Loops();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!m_controller || layer < 0 || static_cast<std::size_t>(layer) >= m_controller->layers.size())
        return {};
    const auto& def = m_controller->layers[static_cast<std::size_t>(layer)];
    if (static_cast<std::size_t>(layer) < m_layers.size() &&
        m_layers[static_cast<std::size_t>(layer)].current >= 0) {
        const LayerState& L = m_layers[static_cast<std::size_t>(layer)];
        return Info(static_cast<std::size_t>(layer), L.current, L.time);
    }
    // Not advanced yet: the entry state at its start.
    int entry = std::max(def.FindState(def.defaultState), 0);
    // The same entry state and offset that AdvanceLayer will set, so the answer agrees with what
    // the first advance starts from.
    double start = def.states.empty() ? 0 : def.states[static_cast<std::size_t>(entry)].cycleOffset;
    return Info(static_cast<std::size_t>(layer), def.states.empty() ? -1 : entry, start);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= m_layers.size()) return {};
    const LayerState& L = m_layers[static_cast<std::size_t>(layer)];
    if (L.next < 0) return {};
    return Info(static_cast<std::size_t>(layer), L.next, L.nextTime);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && static_cast<std::size_t>(layer) < m_layers.size() &&
           m_layers[static_cast<std::size_t>(layer)].next >= 0;
}

void Animator::OnEnable() {
    if (auto* m = MotionSystem::Get()) m->Add(this);
}

void Animator::OnDisable() {
    if (auto* m = MotionSystem::Find()) m->Remove(this);
    // A deactivated object (not a disabled animator) starts again from its entry states.
    if (!keepAnimatorStateOnDisable && enabled()) Reset();
}

}  // namespace Engine
