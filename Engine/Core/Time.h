#pragma once

namespace Engine {

// The frame clock as the scripts see it. Scaled values stop when timeScale is 0; unscaled and
// real values do not.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static float timeScale();
    static void SetTimeScale(float scale);
    static float time();  // scaled seconds since start
    static double timeAsDouble();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static float timeSinceLevelLoad();  // scaled seconds since the last single scene load
    static float fixedTime();
    static int frameCount();
    static bool inFixedTimeStep();
};

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.f / 3.f;
    float timeScale = 1;
    double time = 0;
    double unscaledTime = 0;
    double realtime = 0;
    double levelLoadTime = 0;
    double fixedTime = 0;
    int frameCount = 0;
    bool inFixedTimeStep = false;
};

}  // namespace Engine
