/*
 * Forwards the question whether notifications are allowed to the application's back end, creating
 * the desktop one when none is set. The desktop answer goes through NativeQueue, which keeps it
 * out of the caller's call.
 */
#include "Engine/Native/NotificationPermission.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Native/NativeQueue.h"

namespace Engine {
namespace {

// A desktop shows notifications without asking.
class DesktopPermission final : public NotificationPermission::Backend {
public:
    void HasPermission(NotificationPermission::Answer answer) override {
        NativeQueue::Post([answer = std::move(answer)] {
            if (answer) answer(true);
        });
    }
};

struct PermissionState {
    std::shared_ptr<NotificationPermission::Backend> backend;
};

std::shared_ptr<NotificationPermission::Backend> CurrentBackend() {
    if (!Application::Exists()) return nullptr;
    PermissionState& state = Application::Current().Service<PermissionState>();
    // Created on demand, so SetBackend() with null simply brings the desktop answer back at the
    // next query.
    if (!state.backend) state.backend = std::make_shared<DesktopPermission>();
    return state.backend;
}

}  // namespace

void NotificationPermission::HasPermission(Answer answer) {
    // The local shared_ptr keeps the back end alive even if SetBackend() replaces it during the
    // call.
    if (std::shared_ptr<Backend> backend = CurrentBackend()) {
        backend->HasPermission(std::move(answer));
        return;
    }
    Debug::LogWarning("NotificationPermission: no application is running; the query is dropped");
}

void NotificationPermission::SetBackend(std::shared_ptr<Backend> backend) {
    if (Application::Exists()) Application::Current().Service<PermissionState>().backend = std::move(backend);
}

}  // namespace Engine
