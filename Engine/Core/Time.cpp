/*
 * Gives access to the clock values in the current Application's TimeState. Nothing here advances
 * the clock; the setters only keep their values within bounds.
 */
#include "Engine/Core/Time.h"

#include <algorithm>

#include "Engine/Core/Application.h"

namespace Engine {
namespace {
TimeState& T() {
    return Application::Current().time();
}
}  // namespace

float Time::deltaTime() {
    return T().deltaTime;
}
float Time::unscaledDeltaTime() {
    return T().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return T().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float s) {
    // The floor keeps the step above zero, even for a negative argument.
    T().fixedDeltaTime = std::max(s, 0.0001f);
}
float Time::maximumDeltaTime() {
    return T().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float s) {
    // The cap on a frame's time is not set below one fixed step.
    T().maximumDeltaTime = std::max(s, T().fixedDeltaTime);
}
float Time::timeScale() {
    return T().timeScale;
}
void Time::SetTimeScale(float scale) {
    T().timeScale = std::max(scale, 0.f);
}
float Time::time() {
    // The clock is kept as a double because a float of seconds grows coarse: near 100000 its steps
    // are about 0.008.
    return static_cast<float>(T().time);
}
double Time::timeAsDouble() {
    return T().time;
}
float Time::unscaledTime() {
    return static_cast<float>(T().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(T().realtime);
}
double Time::realtimeSinceStartupAsDouble() {
    return T().realtime;
}
float Time::timeSinceLevelLoad() {
    // Subtracted as doubles and narrowed afterwards, so a late level start costs no precision.
    return static_cast<float>(T().time - T().levelLoadTime);
}
float Time::fixedTime() {
    return static_cast<float>(T().fixedTime);
}
int Time::frameCount() {
    return T().frameCount;
}
bool Time::inFixedTimeStep() {
    return T().inFixedTimeStep;
}

}  // namespace Engine
