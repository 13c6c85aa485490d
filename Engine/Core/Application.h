#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Event.h"

namespace Engine {

class World;
struct TimeState;
struct InputState;
struct ScreenState;

// The frame loop. One instance exists at a time; Step runs one frame in the engine's order:
// fixed steps, input, Start and Update, routines, animation and LateUpdate, destruction,
// drawing, end-of-frame routines.
class Application {
public:
    // Services that plug into the frame (network polling, physics, tweens, the window).
    enum class Phase { BeginFrame, FixedStep, Input, Animation, Draw, EndFrame };

    explicit Application(std::shared_ptr<Clock> clock = nullptr);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current();
    static bool Exists();
    // Which application of this process runs, counted from 1; 0 when none does. What holds for
    // one start of the app is kept under it.
    static std::uint64_t StartId();

    void Step();

    Clock& clock() { return *m_clock; }
    World& world() { return *m_world; }
    TimeState& time() { return *m_time; }
    InputState& input() { return *m_input; }
    ScreenState& screen() { return *m_screen; }

    int AddSystem(Phase phase, std::function<void()> system);
    void RemoveSystem(int id);

    // What a service does while the loop waits between frames: it moves its transfers on (bytes,
    // TLS handshakes, request and reply) and runs no game code; handlers and events wait for the
    // next frame. `busy` tells whether it has anything the wait can move; `advance` works until the
    // time at most and may return as soon as something moved.
    struct IdleWork {
        std::function<bool()> busy;
        std::function<void(std::chrono::steady_clock::time_point)> advance;
    };
    int AddIdleWork(IdleWork work);
    void RemoveIdleWork(int id);

    // The app's wait between two frames: until the deadline the services move their transfers
    // on, and with none busy it sleeps. Game code does not run. Inside a frame it is refused with
    // an error and returns at once.
    void WaitForNextFrame(std::chrono::steady_clock::time_point deadline);

    // Focus, pause and quit as the device reports them; each reaches every active behaviour.
    void SetFocus(bool focused);
    void SetPaused(bool paused);
    // Tells behaviours the app quits, saves the stored preferences and asks the loop to stop.
    void Quit();
    bool isQuitRequested() const { return m_quitRequested; }
    Event<>& quitting() { return m_quitting; }

    // One instance per application of an engine service (the network poller, the tween engine),
    // made on first use and destroyed with the application, after its objects.
    template <class T>
    T& Service() {
        for (auto& [type, ptr] : m_services)
            if (type == std::type_index(typeid(T))) return *static_cast<T*>(ptr.get());
        auto created = std::make_shared<T>();
        T& ref = *created;
        m_services.emplace_back(std::type_index(typeid(T)), std::move(created));
        return ref;
    }
    template <class T>
    T* FindService() {
        for (auto& [type, ptr] : m_services)
            if (type == std::type_index(typeid(T))) return static_cast<T*>(ptr.get());
        return nullptr;
    }

    int targetFrameRate = 60;

private:
    void RunSystems(Phase phase);
    void FixedSteps();

    std::shared_ptr<Clock> m_clock;
    std::unique_ptr<World> m_world;
    std::unique_ptr<TimeState> m_time;
    std::unique_ptr<InputState> m_input;
    std::unique_ptr<ScreenState> m_screen;
    struct System {
        int id;
        std::function<void()> run;
        bool removed = false;  // removed while systems ran; erased once they are done
    };
    static constexpr std::size_t PHASE_COUNT = static_cast<std::size_t>(Phase::EndFrame) + 1;
    // One list per phase; each system stays at one address, so a list may grow while it runs.
    std::array<std::vector<std::unique_ptr<System>>, PHASE_COUNT> m_systems;
    int m_systemsRunning = 0;
    bool m_systemsRemoved = false;
    std::vector<std::pair<int, IdleWork>> m_idleWorks;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> m_services;
    int m_nextSystemId = 1;
    double m_lastMonotonic = 0;
    double m_startMonotonic = 0;
    bool m_quitRequested = false;
    bool m_inFrame = false;
    Event<> m_quitting;
};

}  // namespace Engine
