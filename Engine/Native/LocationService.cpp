/*
 * Simulates the device's location service and its runtime permissions from a script held in one
 * process-wide state. No frame callback moves the service: Start() only notes the frame, and the
 * status settles when status() or lastData() is next read. Permission requests take another path:
 * an installed back end gets them whole, otherwise the scripted answer is queued and handed out at
 * the start of a later frame. SetForTests() replaces the whole state, so it has to come before the
 * calls it should govern.
 */
#include "Engine/Native/LocationService.h"

#include <memory>
#include <utility>

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"

namespace Engine {
namespace {

struct State {
    std::optional<LocationScript> script;
    LocationServiceStatus status = LocationServiceStatus::Stopped;
    int startFrame = 0;
    LocationInfo last;
    int starts = 0;
    std::vector<std::string> granted;
    std::vector<std::string> requested;
};

State& S() {
    static State state;
    return state;
}

// Permission answers wait here for the next frame of the application that asked.
class PermissionAnswers {
public:
    PermissionAnswers() {
        m_system = Application::Current().AddSystem(Application::Phase::BeginFrame, [this] { Deliver(); });
    }
    void Post(std::function<void()> answer) { m_pending.push_back(std::move(answer)); }

private:
    void Deliver() {
        // Swapped out first, because an answer may request another permission and so append to
        // m_pending. That request waits for a later frame, and the loop never walks a vector that
        // is growing.
        std::vector<std::function<void()>> due;
        due.swap(m_pending);
        for (auto& answer : due) answer();
    }
    int m_system = 0;
    std::vector<std::function<void()>> m_pending;
};

// Settles a started service once its frames have passed.
void Advance() {
    State& s = S();
    if (s.status != LocationServiceStatus::Initializing || !Application::Exists()) return;
    // With no script the service behaves like Failing(): it fails after the default two frames.
    const LocationScript script = s.script.value_or(LocationScript::Failing());
    if (script.answer == LocationScript::Answer::NoAnswer) return;
    // Started in frame 10 with answerAfterFrames 2, the service still initialises in frame 11 and
    // settles on the first read in frame 12 or later.
    if (Time::frameCount() - s.startFrame < script.answerAfterFrames) return;
    if (script.answer == LocationScript::Answer::Failed) {
        s.status = LocationServiceStatus::Failed;
        return;
    }
    s.status = LocationServiceStatus::Running;
    s.last.latitude = script.latitude;
    s.last.longitude = script.longitude;
    // This is the time of the read that settled the service, which can be later than the frame the
    // answer was due in.
    s.last.timestamp = Time::realtimeSinceStartup();
}

}  // namespace

LocationScript LocationScript::At(float latitude, float longitude) {
    LocationScript script;
    script.latitude = latitude;
    script.longitude = longitude;
    return script;
}

LocationScript LocationScript::Denied() {
    LocationScript script;
    script.enabledByUser = false;
    script.grantPermission = false;
    return script;
}

LocationScript LocationScript::Failing() {
    LocationScript script;
    script.answer = Answer::Failed;
    return script;
}

LocationScript LocationScript::NoAnswer() {
    LocationScript script;
    script.answer = Answer::NoAnswer;
    return script;
}

bool LocationService::isEnabledByUser() {
    const State& s = S();
    return s.script ? s.script->enabledByUser : false;
}

LocationServiceStatus LocationService::status() {
    Advance();
    return S().status;
}

LocationInfo LocationService::lastData() {
    Advance();
    return S().last;
}

void LocationService::Start() {
    State& s = S();
    ++s.starts;
    // A repeated call is counted but must not move startFrame, or polling code that calls Start()
    // again would keep pushing the answer back. From Stopped or Failed the wait begins anew.
    if (s.status == LocationServiceStatus::Running || s.status == LocationServiceStatus::Initializing) return;
    s.status = LocationServiceStatus::Initializing;
    s.startFrame = Application::Exists() ? Time::frameCount() : 0;
}

void LocationService::Stop() {
    // Only the status changes; the last fix stays readable.
    S().status = LocationServiceStatus::Stopped;
}

void LocationService::SetForTests(std::optional<LocationScript> script) {
    // Grants, requests and the last fix go as well. An installed permission back end stays, since
    // it lives with the application and not in this state.
    S() = State{};
    S().script = std::move(script);
}

int LocationService::StartCount() {
    return S().starts;
}

namespace {

struct PermissionBackendSlot {
    std::shared_ptr<Permission::Backend> backend;
};

std::shared_ptr<Permission::Backend> InstalledPermissionBackend() {
    if (!Application::Exists()) return nullptr;
    return Application::Current().Service<PermissionBackendSlot>().backend;
}

}  // namespace

bool Permission::HasUserAuthorizedPermission(std::string_view name) {
    // An installed back end decides alone; the scripted grants below are then not consulted.
    if (std::shared_ptr<Backend> backend = InstalledPermissionBackend())
        return backend->HasUserAuthorizedPermission(name);
    for (const std::string& granted : S().granted)
        if (granted == name) return true;
    return false;
}

void Permission::RequestUserPermission(const std::string& name, Callbacks callbacks) {
    State& s = S();
    // Noted before anything else, so Requested() also lists requests that a back end took or that
    // nobody could answer.
    s.requested.push_back(name);
    if (std::shared_ptr<Backend> backend = InstalledPermissionBackend()) {
        backend->RequestUserPermission(name, std::move(callbacks));
        return;
    }
    // Decided now and carried in the closure: a script set before delivery does not change this
    // answer. No script means refusal.
    const bool grant = s.script && s.script->grantPermission;
    // Without a frame loop there is nobody to answer on.
    if (!Application::Exists()) return;
    Application::Current().Service<PermissionAnswers>().Post([name, grant, callbacks = std::move(callbacks)] {
        if (grant) {
            // Recorded before the callback runs, so the callback already finds the name in the
            // granted list.
            S().granted.push_back(name);
            if (callbacks.PermissionGranted) callbacks.PermissionGranted(name);
        } else if (callbacks.PermissionDenied) {
            callbacks.PermissionDenied(name);
        }
    });
}

void Permission::SetBackend(std::shared_ptr<Backend> backend) {
    if (Application::Exists())
        Application::Current().Service<PermissionBackendSlot>().backend = std::move(backend);
}

std::vector<std::string> Permission::Requested() {
    return S().requested;
}

}  // namespace Engine
