#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"

namespace Tests {

// Runs the app headless on the manual clock: build a scene, step frames, read what happened.
class FrameRunner {
public:
    static constexpr double FRAME = 1.0 / 60.0;

    FrameRunner();
    ~FrameRunner();

    Engine::Application& app() { return *m_app; }
    Engine::ManualClock& clock() { return *m_clock; }

    // Advances the clock by dt and runs one frame.
    void Step(double dt = FRAME);
    void Steps(int frames, double dt = FRAME);
    // Steps whole frames until the seconds have passed on the clock.
    void RunFor(double seconds, double dt = FRAME);
    // Steps until the condition holds; false when it did not within maxFrames.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 1000, double dt = FRAME);

    // Registers a scene under a name unique to this runner and loads it alone, stepping until loaded.
    std::string LoadScene(const std::string& name, Engine::SceneBuilder builder);

    // Log lines seen since the runner started (the console echo is off while it runs).
    const std::vector<std::pair<Engine::LogType, std::string>>& logs() const { return *m_logs; }
    bool Logged(Engine::LogType type, const std::string& fragment) const;
    int ErrorCount() const;

private:
    std::shared_ptr<Engine::ManualClock> m_clock;
    std::unique_ptr<Engine::Application> m_app;
    std::shared_ptr<std::vector<std::pair<Engine::LogType, std::string>>> m_logs;
    int m_sink = 0;
};

}  // namespace Tests
