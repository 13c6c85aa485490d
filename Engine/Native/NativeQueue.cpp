#include "Engine/Native/NativeQueue.h"

#include <utility>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace Engine {
namespace {

class NativeQueueState {
public:
    NativeQueueState() : m_app(&Application::Current()) {
        m_system = m_app->AddSystem(Application::Phase::BeginFrame, [this] { Run(); });
    }
    ~NativeQueueState() { m_app->RemoveSystem(m_system); }
    NativeQueueState(const NativeQueueState&) = delete;
    NativeQueueState& operator=(const NativeQueueState&) = delete;

    void Post(std::function<void()> action) { m_pending.push_back({Time::frameCount(), std::move(action)}); }
    std::size_t Pending() const { return m_pending.size(); }

private:
    struct Entry {
        int frame;
        std::function<void()> action;
    };

    // Actions may post more; those wait for a later frame.
    void Run() {
        const int now = Time::frameCount();
        std::vector<Entry> due;
        std::vector<Entry> later;
        for (Entry& entry : m_pending) (entry.frame < now ? due : later).push_back(std::move(entry));
        m_pending = std::move(later);
        for (Entry& entry : due)
            if (entry.action) entry.action();
    }

    Application* m_app;
    int m_system = 0;
    std::vector<Entry> m_pending;
};

}  // namespace

void NativeQueue::Post(std::function<void()> action) {
    if (!Application::Exists()) {
        Debug::LogWarning("NativeQueue: no application runs; a native answer is dropped");
        return;
    }
    Application::Current().Service<NativeQueueState>().Post(std::move(action));
}

std::size_t NativeQueue::Pending() {
    if (!Application::Exists()) return 0;
    NativeQueueState* state = Application::Current().FindService<NativeQueueState>();
    return state ? state->Pending() : 0;
}

}  // namespace Engine
