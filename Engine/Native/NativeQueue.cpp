#include "Engine/Native/NativeQueue.h"

#include <mutex>
#include <utility>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace Engine {
namespace {

class NativeQueueState;

// Plug-ins may answer from their own threads: the queue of the running application is reached
// through this pointer under the lock, never through the application's service table.
std::mutex g_lock;
NativeQueueState* g_state = nullptr;

class NativeQueueState {
public:
    NativeQueueState() : m_app(&Application::Current()), m_lastRunFrame(Time::frameCount()) {
        m_system = m_app->AddSystem(Application::Phase::BeginFrame, [this] { Run(); });
        std::lock_guard<std::mutex> hold(g_lock);
        g_state = this;
    }
    ~NativeQueueState() {
        m_app->RemoveSystem(m_system);
        std::lock_guard<std::mutex> hold(g_lock);
        if (g_state == this) g_state = nullptr;
    }
    NativeQueueState(const NativeQueueState&) = delete;
    NativeQueueState& operator=(const NativeQueueState&) = delete;

    // Under g_lock.
    void PostLocked(std::function<void()> action) {
        m_pending.push_back({m_lastRunFrame, std::move(action)});
    }
    std::size_t PendingLocked() const { return m_pending.size(); }

private:
    struct Entry {
        int frame;
        std::function<void()> action;
    };

    // Actions may post more; those wait for a later frame.
    void Run() {
        const int now = Time::frameCount();
        std::vector<Entry> due;
        {
            std::lock_guard<std::mutex> hold(g_lock);
            std::vector<Entry> later;
            for (Entry& entry : m_pending) (entry.frame < now ? due : later).push_back(std::move(entry));
            m_pending = std::move(later);
            m_lastRunFrame = now;
        }
        for (Entry& entry : due)
            if (entry.action) entry.action();
    }

    Application* m_app;
    int m_system = 0;
    // The frame of the last run: what is posted now runs at the next one.
    int m_lastRunFrame = 0;
    std::vector<Entry> m_pending;
};

}  // namespace

void NativeQueue::Prepare() {
    if (Application::Exists()) Application::Current().Service<NativeQueueState>();
}

void NativeQueue::Post(std::function<void()> action) {
    {
        std::lock_guard<std::mutex> hold(g_lock);
        if (g_state) {
            g_state->PostLocked(std::move(action));
            return;
        }
    }
    if (!Application::Exists()) {
        Debug::LogWarning("NativeQueue: no application runs; a native answer is dropped");
        return;
    }
    Application::Current().Service<NativeQueueState>();
    std::lock_guard<std::mutex> hold(g_lock);
    if (g_state) g_state->PostLocked(std::move(action));
}

std::size_t NativeQueue::Pending() {
    std::lock_guard<std::mutex> hold(g_lock);
    return g_state ? g_state->PendingLocked() : 0;
}

}  // namespace Engine
