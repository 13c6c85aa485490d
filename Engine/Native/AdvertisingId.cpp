#include "Engine/Native/AdvertisingId.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Native/NativeQueue.h"

namespace Engine {
namespace {

// A desktop has no advertising identifier.
class DesktopAdvertisingId final : public AdvertisingId::Backend {
public:
    void Request(AdvertisingId::Answer answer) override {
        NativeQueue::Post([answer = std::move(answer)] {
            if (answer) answer(std::string(), false, "no advertising id on this platform");
        });
    }
};

struct AdvertisingIdState {
    std::shared_ptr<AdvertisingId::Backend> backend;
};

std::shared_ptr<AdvertisingId::Backend> CurrentBackend() {
    if (!Application::Exists()) return nullptr;
    AdvertisingIdState& state = Application::Current().Service<AdvertisingIdState>();
    if (!state.backend) state.backend = std::make_shared<DesktopAdvertisingId>();
    return state.backend;
}

}  // namespace

void AdvertisingId::Request(Answer answer) {
    if (std::shared_ptr<Backend> backend = CurrentBackend()) {
        backend->Request(std::move(answer));
        return;
    }
    Debug::LogWarning("AdvertisingId: no application is running; the request is dropped");
}

void AdvertisingId::SetBackend(std::shared_ptr<Backend> backend) {
    if (Application::Exists()) Application::Current().Service<AdvertisingIdState>().backend = std::move(backend);
}

}  // namespace Engine
