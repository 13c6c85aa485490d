#include "Engine/Core/Application.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Storage/Preferences.h"

namespace Engine {
namespace {
Application* g_current = nullptr;
std::uint64_t g_starts = 0;
// Read from any thread (settings are loaded off the main one too).
std::atomic<std::uint64_t> g_runningStart{0};
}  // namespace

Application::Application(std::shared_ptr<Clock> clock)
    : m_clock(clock ? std::move(clock) : std::make_shared<RealClock>()),
      m_time(std::make_unique<TimeState>()),
      m_input(std::make_unique<InputState>()),
      m_screen(std::make_unique<ScreenState>()) {
    if (g_current) throw std::logic_error("only one Application may exist at a time");
    g_current = this;
    g_runningStart = ++g_starts;
    m_lastMonotonic = m_clock->MonotonicSeconds();
    m_startMonotonic = m_lastMonotonic;
    m_world = std::make_unique<World>();
    // Dates follow the application's clock, so that a manual clock drives them in tests.
    std::weak_ptr<Clock> clockRef = m_clock;
    DateTime::SetUtcNowSource([clockRef]() -> std::int64_t {
        auto c = clockRef.lock();
        return c ? c->UtcUnixMicroseconds() : 0;
    });
    // The console folds repeated lines on the frame clock, so that tests drive it by hand.
    Debug::SetClockSeconds(m_lastMonotonic);
}

Application::~Application() {
    m_world->TearDown();
    m_world.reset();
    for (auto& list : m_systems) list.clear();
    m_idleWorks.clear();
    while (!m_services.empty()) m_services.pop_back();
    DateTime::SetUtcNowSource(nullptr);
    Debug::ClearClock();
    g_current = nullptr;
    g_runningStart = 0;
}

Application& Application::Current() {
    if (!g_current) throw std::logic_error("no Application is running");
    return *g_current;
}

bool Application::Exists() {
    return g_current != nullptr;
}

std::uint64_t Application::StartId() {
    return g_runningStart;
}

int Application::AddSystem(Phase phase, std::function<void()> system) {
    int id = m_nextSystemId++;
    m_systems[static_cast<std::size_t>(phase)].push_back(std::make_unique<System>(id, std::move(system)));
    return id;
}

void Application::RemoveSystem(int id) {
    for (auto& list : m_systems) {
        for (auto& s : list) {
            if (s->id != id) continue;
            if (m_systemsRunning > 0) {
                // The running phase may still hold it; it goes when the systems are done.
                s->removed = true;
                m_systemsRemoved = true;
            } else {
                std::erase_if(list, [id](const auto& p) { return p->id == id; });
            }
            return;
        }
    }
}

int Application::AddIdleWork(IdleWork work) {
    int id = m_nextSystemId++;
    m_idleWorks.emplace_back(id, std::move(work));
    return id;
}

void Application::RemoveIdleWork(int id) {
    std::erase_if(m_idleWorks, [id](const auto& w) { return w.first == id; });
}

void Application::WaitForNextFrame(std::chrono::steady_clock::time_point deadline) {
    using namespace std::chrono;
    if (m_inFrame) {
        Debug::LogError("Application: WaitForNextFrame inside a frame is ignored");
        return;
    }
    // Several busy services take turns in short slices: one thread waits for all of them.
    constexpr auto SHARED_SLICE = milliseconds(1);
    // The transports wait in whole milliseconds; the last fraction is slept.
    constexpr auto FINEST_WAIT = milliseconds(1);
    // Advancing a transport never adds or removes idle work, so pointers into the list hold.
    std::vector<IdleWork*> busy;
    for (;;) {
        const auto now = steady_clock::now();
        if (deadline - now < FINEST_WAIT) break;
        busy.clear();
        for (auto& [id, work] : m_idleWorks)
            if (work.busy && work.advance && work.busy()) busy.push_back(&work);
        if (busy.empty()) break;
        const auto until = busy.size() == 1 ? deadline : std::min(deadline, now + SHARED_SLICE);
        for (IdleWork* work : busy) work->advance(until);
    }
    std::this_thread::sleep_until(deadline);
}

void Application::RunSystems(Phase phase) {
    // Systems may add or remove systems while they run: the phase runs the systems it had when it
    // began, those removed meanwhile included, and one added meanwhile runs from the next time.
    auto& list = m_systems[static_cast<std::size_t>(phase)];
    const std::size_t count = list.size();
    struct Running {
        Application& app;
        explicit Running(Application& a) : app(a) { ++app.m_systemsRunning; }
        ~Running() {
            if (--app.m_systemsRunning > 0 || !app.m_systemsRemoved) return;
            app.m_systemsRemoved = false;
            for (auto& l : app.m_systems) std::erase_if(l, [](const auto& s) { return s->removed; });
        }
    } running(*this);
    for (std::size_t i = 0; i < count; ++i) list[i]->run();
}

void Application::FixedSteps() {
    TimeState& t = *m_time;
    const float frameDelta = t.deltaTime;
    while (t.fixedTime + t.fixedDeltaTime <= t.time + 1e-9) {
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedTimeStep = true;
        t.deltaTime = t.fixedDeltaTime;
        m_world->FixedUpdate();
        RunSystems(Phase::FixedStep);
        t.inFixedTimeStep = false;
    }
    t.deltaTime = frameDelta;
}

void Application::Step() {
    TimeState& t = *m_time;
    double now = m_clock->MonotonicSeconds();
    double raw = std::max(0.0, now - m_lastMonotonic);
    m_lastMonotonic = now;
    Debug::SetClockSeconds(now);
    double dt = std::min(raw, static_cast<double>(t.maximumDeltaTime));
    t.frameCount++;
    t.realtime = now - m_startMonotonic;
    t.unscaledDeltaTime = static_cast<float>(dt);
    t.unscaledTime += dt;
    t.deltaTime = static_cast<float>(dt * t.timeScale);
    t.time += dt * t.timeScale;

    m_inFrame = true;
    m_world->AdvanceSceneOperations();
    RunSystems(Phase::BeginFrame);
    FixedSteps();
    m_input->Deliver();
    RunSystems(Phase::Input);
    m_world->StartAndUpdate();
    m_world->ResumeRoutines(false);
    RunSystems(Phase::Animation);
    m_world->LateUpdate();
    m_world->ProcessDestroyQueue();
    RunSystems(Phase::Draw);
    m_world->ResumeRoutines(true);
    RunSystems(Phase::EndFrame);
    m_inFrame = false;
}

void Application::SetFocus(bool focused) {
    m_world->Broadcast([](Behaviour& b, bool v) { b.OnApplicationFocus(v); }, focused);
}

void Application::SetPaused(bool paused) {
    m_world->Broadcast([](Behaviour& b, bool v) { b.OnApplicationPause(v); }, paused);
}

void Application::Quit() {
    if (m_quitRequested) return;
    m_quitRequested = true;
    m_world->BroadcastQuit();
    m_quitting.Invoke();
    Preferences::Save();
}

}  // namespace Engine
