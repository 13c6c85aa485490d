#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {

struct ParticleBurst {
    float time = 0;  // seconds into each cycle of the system
    int count = 0;
    int cycleCount = 1;  // 0 repeats for the whole cycle
    float repeatInterval = 0.01f;
};

enum class ParticleSystemStopBehavior {
    StopEmitting,          // the particles alive live out their lives
    StopEmittingAndClear,  // and they go at once
};

// A particle effect as far as scripts can see it: the particles alive, each with its age, life and
// start values, following the emission rate, bursts and lifetime deterministically. Drawing is not
// done here. Advanced in the animation phase while its object is active; deactivating the object
// clears it, and activating it plays it again when it plays on awake.
class ParticleSystem : public Behaviour {
public:
    struct MainModule {
        float duration = 5;  // seconds of one cycle
        bool loop = true;
        float startDelay = 0;
        float startLifetime = 5;
        float startSpeed = 5;
        float startSize = 1;
        Color startColor = Color::White();
        float simulationSpeed = 1;
        int maxParticles = 1000;
        bool playOnAwake = true;
        bool useUnscaledTime = false;
    } main;

    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;  // particles per second
        std::vector<ParticleBurst> bursts;
        void SetBursts(std::vector<ParticleBurst> b) { bursts = std::move(b); }
        int burstCount() const { return static_cast<int>(bursts.size()); }
    } emission;

    struct Particle {
        float age = 0;
        float startLifetime = 0;
        float startSpeed = 0;
        float startSize = 0;
        Color startColor;
        float remainingLifetime() const { return startLifetime - age; }
    };

    // With children, the same is done to the particle systems of the active objects below.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // New particles at once, whether the system plays or not.
    void Emit(int count);
    // Advances by a time now; restart first puts the system back at its start.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    bool isPlaying() const { return m_state == State::Playing; }
    bool isEmitting() const { return m_state == State::Playing && !m_emissionDone; }
    bool isPaused() const { return m_state == State::Paused; }
    bool isStopped() const { return m_state == State::Stopped && m_particles.empty(); }
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    // Seconds into the current cycle.
    float time() const { return static_cast<float>(m_time); }
    const std::vector<Particle>& particles() const { return m_particles; }

    void Advance(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };
    template <class F>
    void EachChild(bool withChildren, F&& f);
    void Restart();
    void Spawn(int count);
    void EmitOver(double from, double to);

    State m_state = State::Stopped;
    std::vector<Particle> m_particles;
    double m_time = 0;  // in the cycle
    double m_delayLeft = 0;
    double m_rateCarry = 0;  // part of a particle owed by the rate
    bool m_emissionDone = false;
    bool m_fresh = true;  // bursts at time 0 still due
    State m_stateBeforePause = State::Stopped;
};

}  // namespace Engine
