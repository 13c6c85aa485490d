/*
 * Owns an application driven by a manual clock and a log sink that lives as long as it does.
 * Stepping moves the clock first and then runs one frame, and the other stepping calls are built
 * on that.
 */
#include "Tests/Support/FrameRunner.h"

#include "Engine/Core/Scene.h"

namespace Tests {

FrameRunner::FrameRunner()
    : m_clock(std::make_shared<Engine::ManualClock>()),
      m_logs(std::make_shared<std::vector<std::pair<Engine::LogType, std::string>>>()) {
    Engine::Debug::SetConsoleEcho(false);
    Engine::Debug::SetEnabled(true);
    auto logs = m_logs;
    m_sink =
        Engine::Debug::AddSink([logs](Engine::LogType t, std::string_view m) { logs->emplace_back(t, m); });
    // Created after the sink is added, so lines logged during its construction are captured.
    m_app = std::make_unique<Engine::Application>(m_clock);
}

FrameRunner::~FrameRunner() {
    // Destroyed before the sink is removed, so lines logged while shutting down are still
    // captured.
    m_app.reset();
    Engine::Debug::RemoveSink(m_sink);
    Engine::Debug::SetConsoleEcho(true);
}

void FrameRunner::Step(double dt) {
    m_clock->Advance(dt);
    m_app->Step();
}

void FrameRunner::Steps(int frames, double dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

void FrameRunner::RunFor(double seconds, double dt) {
    // The small slack absorbs rounding in the summed steps: one second at 1/60 takes 60 frames,
    // not a 61st.
    double end = m_clock->MonotonicSeconds() + seconds - 1e-9;
    while (m_clock->MonotonicSeconds() < end) Step(dt);
}

bool FrameRunner::StepUntil(const std::function<bool()>& condition, int maxFrames, double dt) {
    // Checked before each step and once after the last, so a condition that already holds costs no
    // frame.
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step(dt);
    }
    return condition();
}

std::string FrameRunner::LoadScene(const std::string& name, Engine::SceneBuilder builder) {
    Engine::SceneManager::Register(name, std::move(builder));
    auto op = Engine::SceneManager::LoadSceneAsync(name, Engine::LoadSceneMode::Single);
    StepUntil([&] { return op && op->isDone(); }, 10);
    return name;
}

bool FrameRunner::Logged(Engine::LogType type, const std::string& fragment) const {
    for (auto& [t, m] : *m_logs)
        if (t == type && m.find(fragment) != std::string::npos) return true;
    return false;
}

int FrameRunner::ErrorCount() const {
    int n = 0;
    for (auto& [t, m] : *m_logs)
        if (t == Engine::LogType::Error) ++n;
    return n;
}

}  // namespace Tests
