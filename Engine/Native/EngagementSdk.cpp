/*
 * Forwards every SDK call to the back end of the running application, creating a recording one
 * when none is installed. Current picks the back end for each call, so a replacement takes effect
 * from the next call on. KeptCalls reads the recording back while that default is the one in use.
 */
#include "Engine/Native/EngagementSdk.h"

#include <cstddef>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"

namespace Engine {
namespace {

// No service to reach on this platform: the calls are kept (the latest ones) so the app can be
// looked at; the account token is never kept.
class KeepingEngagement final : public EngagementSdk::Backend {
public:
    using Call = EngagementSdk::Call;

    // The braces fill Call in order: operation, name, properties, items, profile. A number is kept
    // as text in the name, so level 3 gives the name "3".
    void SetDebugLevel(int level) override { Keep({"SetDebugLevel", std::to_string(level), {}, {}, {}}); }
    // Only the fact of the call is kept; the callbacks themselves are dropped, so this back end
    // never runs one.
    void SetCallbacks(EngagementSdk::Callbacks) override { Keep({"SetCallbacks", {}, {}, {}, {}}); }
    // The token parameter is left unnamed because it must not be stored. The region has no field
    // of its own and goes into the profile as a pair.
    void Launch(const std::string& accountId, const std::string&, const std::string& region) override {
        Keep({"Launch", accountId, {}, {}, {{"region", region}}});
    }
    void EnablePersonalization() override { Keep({"EnablePersonalization", {}, {}, {}, {}}); }
    void RecordEvent(const std::string& name) override { Keep({"RecordEvent", name, {}, {}, {}}); }
    // Kept under the same operation as the overload without properties, so an event with an empty
    // property list compares equal to one recorded there.
    void RecordEvent(const std::string& name, const EngagementSdk::Properties& properties) override {
        Keep({"RecordEvent", name, properties, {}, {}});
    }
    void RecordChargedEvent(const EngagementSdk::Properties& details,
                            const std::vector<EngagementSdk::Properties>& items) override {
        Keep({"RecordChargedEvent", {}, details, items, {}});
    }
    void ProfilePush(const EngagementSdk::Profile& profile) override {
        Keep({"ProfilePush", {}, {}, {}, profile});
    }
    void OnUserLogin(const EngagementSdk::Profile& profile) override {
        Keep({"OnUserLogin", {}, {}, {}, profile});
    }
    void PushInstallReferrer(const std::string& source, const std::string& medium,
                             const std::string& campaign) override {
        Keep({"PushInstallReferrer",
              {},
              {},
              {},
              {{"source", source}, {"medium", medium}, {"campaign", campaign}}});
    }
    void CreateNotificationChannel(const EngagementSdk::NotificationChannel& channel) override {
        // The channel's id alone is kept; its name, description, importance and badge setting are
        // not.
        Keep({"CreateNotificationChannel", channel.id, {}, {}, {}});
    }
    void SetApplicationIconBadgeNumber(int number) override {
        Keep({"SetApplicationIconBadgeNumber", std::to_string(number), {}, {}, {}});
    }

    std::vector<Call> calls;

private:
    // A long run must not grow it without end.
    static constexpr std::size_t MAX_KEPT = 500;
    void Keep(Call call) {
        // The oldest call goes first: with 500 kept, the 501st pushes out call 1 and leaves calls
        // 2 to 501 in order.
        if (calls.size() >= MAX_KEPT) calls.erase(calls.begin());
        calls.push_back(std::move(call));
    }
};

// While the default is in use both pointers share one object; the second keeps its concrete type,
// so the calls can be read without a cast.
struct EngagementState {
    std::shared_ptr<EngagementSdk::Backend> backend;
    std::shared_ptr<KeepingEngagement> keeping;
};

// Null means that no application is running, and each public method then does nothing more than
// this warning.
EngagementSdk::Backend* Current() {
    if (!Application::Exists()) {
        Debug::LogWarning("EngagementSdk: no application is running; the call is dropped");
        return nullptr;
    }
    EngagementState& state = Application::Current().Service<EngagementState>();
    if (!state.backend) {
        // A new recorder starts empty, so calls kept before a reset to the default do not return.
        state.keeping = std::make_shared<KeepingEngagement>();
        state.backend = state.keeping;
    }
    return state.backend.get();
}

}  // namespace

void EngagementSdk::SetDebugLevel(int level) {
    if (Backend* b = Current()) b->SetDebugLevel(level);
}
// Goes only to the back end in use now. One installed later is not given these callbacks, nor any
// earlier Launch, and must be told again.
void EngagementSdk::SetCallbacks(Callbacks callbacks) {
    if (Backend* b = Current()) b->SetCallbacks(std::move(callbacks));
}
void EngagementSdk::Launch(const std::string& accountId, const std::string& token,
                           const std::string& region) {
    if (Backend* b = Current()) b->Launch(accountId, token, region);
}
void EngagementSdk::EnablePersonalization() {
    if (Backend* b = Current()) b->EnablePersonalization();
}
void EngagementSdk::RecordEvent(const std::string& name) {
    if (Backend* b = Current()) b->RecordEvent(name);
}
void EngagementSdk::RecordEvent(const std::string& name, const Properties& properties) {
    if (Backend* b = Current()) b->RecordEvent(name, properties);
}
void EngagementSdk::RecordChargedEvent(const Properties& details, const std::vector<Properties>& items) {
    if (Backend* b = Current()) b->RecordChargedEvent(details, items);
}
void EngagementSdk::ProfilePush(const Profile& profile) {
    if (Backend* b = Current()) b->ProfilePush(profile);
}
void EngagementSdk::OnUserLogin(const Profile& profile) {
    if (Backend* b = Current()) b->OnUserLogin(profile);
}
void EngagementSdk::PushInstallReferrer(const std::string& source, const std::string& medium,
                                        const std::string& campaign) {
    if (Backend* b = Current()) b->PushInstallReferrer(source, medium, campaign);
}
void EngagementSdk::CreateNotificationChannel(const NotificationChannel& channel) {
    if (Backend* b = Current()) b->CreateNotificationChannel(channel);
}
void EngagementSdk::SetApplicationIconBadgeNumber(int number) {
    if (Backend* b = Current()) b->SetApplicationIconBadgeNumber(number);
}

std::vector<EngagementSdk::Call> EngagementSdk::KeptCalls() {
    if (!Application::Exists()) return {};
    EngagementState& state = Application::Current().Service<EngagementState>();
    // The comparison matters because an installed back end leaves the old recorder in place: its
    // calls are then hidden, not returned. Before the first SDK call there is no recorder and the
    // list is empty. The caller gets a copy.
    return state.keeping && state.backend == state.keeping ? state.keeping->calls : std::vector<Call>{};
}

// Without an application the back end passed in is released unused.
void EngagementSdk::SetBackend(std::shared_ptr<Backend> backend) {
    if (!Application::Exists()) return;
    EngagementState& state = Application::Current().Service<EngagementState>();
    state.backend = std::move(backend);
    // Null drops the recorder as well, even if it was the one in use, so its calls are lost and
    // Current makes a new one.
    if (!state.backend) state.keeping.reset();
}

}  // namespace Engine
