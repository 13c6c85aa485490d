/*
 * Simulates particle counts and ages without drawing them. Play and Simulate put a system into its
 * playing state, and Advance then ages the living particles, uses up the start delay and walks the
 * remaining time through one or more cycles. For each stretch of a cycle, EmitOver works out how
 * many particles the rate and bursts owe, and Spawn adds them up to the limit.
 */
#include "Engine/Motion/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Motion/MotionSystem.h"

namespace Engine {

template <class F>
void ParticleSystem::EachChild(bool withChildren, F&& f) {
    f(*this);
    if (!withChildren || !gameObject()) return;
    // The child list is filtered for this system, which has already been handled above.
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>())
        if (p != this) f(*p);
}

void ParticleSystem::Restart() {
    m_time = 0;
    m_delayLeft = std::max(0.f, main.startDelay);
    m_rateCarry = 0;
    m_emissionDone = false;
    m_fresh = true;
}

void ParticleSystem::Play(bool withChildren) {
    EachChild(withChildren, [](ParticleSystem& p) {
        // Only a system paused while playing resumes where it was. One paused while stopped falls
        // through and restarts.
        if (p.m_state == State::Paused && p.m_stateBeforePause == State::Playing) {
            p.m_state = State::Playing;
            return;
        }
        if (p.m_state == State::Playing) return;
        p.Restart();
        p.m_state = State::Playing;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    EachChild(withChildren, [behavior](ParticleSystem& p) {
        p.m_state = State::Stopped;
        // Particles keep ageing in later Advance calls unless they are cleared here.
        p.m_emissionDone = true;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.m_particles.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    EachChild(withChildren, [](ParticleSystem& p) {
        // A second Pause must not overwrite the saved state with Paused, or Play could not resume.
        if (p.m_state == State::Paused) return;
        p.m_stateBeforePause = p.m_state;
        p.m_state = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    EachChild(withChildren, [](ParticleSystem& p) { p.m_particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    Spawn(count);
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    EachChild(withChildren, [seconds, restart](ParticleSystem& p) {
        if (restart) {
            p.m_particles.clear();
            p.Restart();
            p.m_state = State::Playing;
        }
        State was = p.m_state;
        // Advance ignores paused systems, so the pause is lifted for this one step and put back
        // after it.
        if (was == State::Paused) p.m_state = p.m_stateBeforePause;
        p.Advance(seconds);
        if (was == State::Paused) p.m_state = State::Paused;
    });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (isPlaying() || isPaused() || !m_particles.empty()) return true;
    if (!withChildren || !gameObject()) return false;
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>())
        if (p != this && (p->isPlaying() || p->isPaused() || p->particleCount() > 0)) return true;
    return false;
}

void ParticleSystem::Spawn(int count) {
    // Particles beyond maxParticles are dropped, not owed for later.
    for (int i = 0; i < count && static_cast<int>(m_particles.size()) < main.maxParticles; ++i) {
        Particle p;
        p.startLifetime = main.startLifetime;
        p.startSpeed = main.startSpeed;
        p.startSize = main.startSize;
        p.startColor = main.startColor;
        m_particles.push_back(p);
    }
}

void ParticleSystem::EmitOver(double from, double to) {
    if (!emission.enabled) return;
    const bool includeFrom = m_fresh;
    m_fresh = false;
    // The fraction is carried between calls. At 10 per second, 0.25 s gives 2.5: two now and 0.5
    // kept, so the next 0.25 s gives three.
    m_rateCarry += (to - from) * std::max(0.f, emission.rateOverTime);
    int n = static_cast<int>(std::floor(m_rateCarry + 1e-9));
    m_rateCarry -= n;
    for (const ParticleBurst& b : emission.bursts) {
        // The repeats k of the burst, at time + k * interval, that fall within the span.
        const double interval = std::max(b.repeatInterval, 0.0001f);
        const double lo = (from - b.time) / interval;
        const double hi = (to - b.time) / interval;
        // The start of the span counts only when fresh, so a repeat on a boundary isn't emitted
        // twice. With time 0 and interval 0.5, a fresh span 0..1 covers repeats 0, 1 and 2, and
        // the following span starts at 3. The 1e-9 absorbs rounding.
        long long first = includeFrom ? static_cast<long long>(std::ceil(lo - 1e-9))
                                      : static_cast<long long>(std::floor(lo + 1e-9)) + 1;
        long long last = static_cast<long long>(std::floor(hi + 1e-9));
        first = std::max(first, 0LL);
        if (b.cycleCount > 0) last = std::min(last, static_cast<long long>(b.cycleCount) - 1);
        if (last >= first) n += static_cast<int>(std::min(last - first + 1, 1LL << 20)) * b.count;
    }
    Spawn(n);
}

void ParticleSystem::Advance(float deltaTime) {
    if (m_state == State::Paused) return;
    const double dt = static_cast<double>(deltaTime) * std::max(0.f, main.simulationSpeed);
    // The living age first, so that a particle lives exactly its lifetime.
    for (Particle& p : m_particles) p.age += static_cast<float>(dt);
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.startLifetime; });

    if (m_state != State::Playing || m_emissionDone) {
        if (m_state == State::Playing && m_particles.empty()) m_state = State::Stopped;
        return;
    }
    double step = dt;
    if (m_delayLeft > 0) {
        // Only the part of the step left after the delay emits. With 0.1 left and a step of 0.25,
        // emission covers 0.15.
        double used = std::min(m_delayLeft, step);
        m_delayLeft -= used;
        step -= used;
        if (m_delayLeft > 0) return;
    }
    const double duration = std::max(0.0001f, main.duration);
    // A fresh system enters the loop even with a zero step, so bursts at time 0 come out. A step
    // of 12 with a looping duration of 5 runs 0..5, 0..5 and 0..2.
    while (step > 0 || m_fresh) {
        double end = m_time + step;
        if (end < duration) {
            EmitOver(m_time, end);
            m_time = end;
            break;
        }
        EmitOver(m_time, duration);
        step = end - duration;
        if (!main.loop) {
            m_time = duration;
            // The state stays Playing until a later Advance finds no particles left.
            m_emissionDone = true;
            break;
        }
        m_time = 0;
        m_fresh = true;
        // A step ending exactly on the cycle's end leaves the time-zero bursts to the next call.
        if (step <= 0) break;
    }
}

void ParticleSystem::OnEnable() {
    if (auto* m = MotionSystem::Get()) m->Add(this);
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    // Clearing and stopping here means that a later OnEnable with playOnAwake restarts from the
    // beginning instead of resuming.
    if (auto* m = MotionSystem::Find()) m->Remove(this);
    m_particles.clear();
    m_state = State::Stopped;
    m_emissionDone = true;
}

}  // namespace Engine
