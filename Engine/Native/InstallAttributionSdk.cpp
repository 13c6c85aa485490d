/*
 * Passes each SDK call on to a back end kept in the running application's services. Current()
 * picks it and puts the default one in place on first use, so no setup call is needed. Without an
 * application, forwarded calls are dropped with a warning. Parsing conversion data and logging use
 * no back end and work at any time.
 */
#include "Engine/Native/InstallAttributionSdk.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"

namespace Engine {
namespace {

// A desktop has no store install: the SDK is told its settings and starts, but nothing is
// attributed and no link is made.
class KeepingInstallAttribution final : public InstallAttributionSdk::Backend {
public:
    void SetIsDebug(bool) override {}
    // The receiver is discarded without being called, so code that waits for conversion data must
    // cope with no answer coming.
    void InitSdk(const std::string&, const std::string&, InstallAttributionSdk::Receiver) override {}
    void StartSdk() override { started = true; }
    void SetRequestResponseListener(std::function<void(int)>) override {}
    void SetDeepLinkListener(std::function<void(const InstallAttributionSdk::DeepLinkResult&)>) override {}
    std::string GetAttributionId() override { return {}; }
    void SetAppInviteOneLinkID(const std::string&) override {}
    void GenerateUserInviteLink(const InstallAttributionSdk::Parameters&,
                                InstallAttributionSdk::InviteReceiver) override {}
    bool started = false;
};

// While the default is in use, both pointers hold the same object. The second keeps its concrete
// type, so KeptStarted can read the flag without a cast.
struct InstallAttributionState {
    std::shared_ptr<InstallAttributionSdk::Backend> backend;
    std::shared_ptr<KeepingInstallAttribution> keeping;
};

// The state keeps ownership of the returned pointer. Use it at once and do not store it, since
// SetBackend can replace the object.
InstallAttributionSdk::Backend* Current() {
    if (!Application::Exists()) {
        Debug::LogWarning("InstallAttributionSdk: no application is running; the call is dropped");
        return nullptr;
    }
    InstallAttributionState& state = Application::Current().Service<InstallAttributionState>();
    if (!state.backend) {
        state.keeping = std::make_shared<KeepingInstallAttribution>();
        state.backend = state.keeping;
    }
    return state.backend.get();
}

}  // namespace

void InstallAttributionSdk::SetIsDebug(bool debug) {
    if (Backend* b = Current()) b->SetIsDebug(debug);
}
void InstallAttributionSdk::InitSdk(const std::string& devKey, const std::string& appId, Receiver receiver) {
    if (Backend* b = Current()) b->InitSdk(devKey, appId, std::move(receiver));
}
void InstallAttributionSdk::StartSdk() {
    if (Backend* b = Current()) b->StartSdk();
}
void InstallAttributionSdk::SetRequestResponseListener(std::function<void(int)> listener) {
    if (Backend* b = Current()) b->SetRequestResponseListener(std::move(listener));
}
void InstallAttributionSdk::SetDeepLinkListener(std::function<void(const DeepLinkResult&)> listener) {
    if (Backend* b = Current()) b->SetDeepLinkListener(std::move(listener));
}
// Empty without an application and also from the default back end, so an empty id does not tell
// the two apart.
std::string InstallAttributionSdk::GetAttributionId() {
    Backend* b = Current();
    return b ? b->GetAttributionId() : std::string();
}
void InstallAttributionSdk::SetAppInviteOneLinkID(const std::string& templateId) {
    if (Backend* b = Current()) b->SetAppInviteOneLinkID(templateId);
}
void InstallAttributionSdk::GenerateUserInviteLink(const Parameters& parameters, InviteReceiver receiver) {
    if (Backend* b = Current()) b->GenerateUserInviteLink(parameters, std::move(receiver));
}

std::optional<std::map<std::string, std::string>> InstallAttributionSdk::ConversionDataToDictionary(
    const std::string& text) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which the
    // next line tests together with arrays and bare values.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    std::map<std::string, std::string> out;
    // An object with a = "x", b = null, c = 5 and d = true gives "x", an empty text, "5" and
    // "true". Strings are taken out separately because dump would keep their quotes; nested values
    // become their JSON text. An empty object gives an empty map, not nullopt.
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (it->is_string())
            out[it.key()] = it->get<std::string>();
        else if (it->is_null())
            out[it.key()] = std::string();
        else
            out[it.key()] = it->dump();
    }
    return out;
}

void InstallAttributionSdk::Log(const std::string& method, const std::string& message) {
    Debug::Log("[InstallAttribution] " + method + ": " + message);
}

// Reads the state without going through Current(), so that asking neither creates the default back
// end nor logs a warning.
bool InstallAttributionSdk::KeptStarted() {
    if (!Application::Exists()) return false;
    InstallAttributionState& state = Application::Current().Service<InstallAttributionState>();
    // The default object can remain in keeping after another back end is installed, so the two
    // pointers are compared as well.
    return state.keeping && state.backend == state.keeping && state.keeping->started;
}

// A new back end is not told of earlier calls: install it before InitSdk and before setting
// listeners, or repeat them. Without an application it is silently discarded.
void InstallAttributionSdk::SetBackend(std::shared_ptr<Backend> backend) {
    if (!Application::Exists()) return;
    InstallAttributionState& state = Application::Current().Service<InstallAttributionState>();
    state.backend = std::move(backend);
    // Dropping the default object also drops its started flag; the next forwarded call makes a
    // fresh one that has not been started.
    if (!state.backend) state.keeping.reset();
}

}  // namespace Engine
