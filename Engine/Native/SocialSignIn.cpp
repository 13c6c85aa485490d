/*
 * Plays scripted sign-in answers over one process-wide state that holds the scripts, the counters
 * and the callbacks still waiting. Logins and refreshes go through Respond, which counts the call,
 * picks the script and either holds the answer or posts it to a begin-frame queue kept by the
 * running application. The Sign in with Apple calls take a second path: they queue on applePending
 * and run only inside AppleUpdate. A script is read when the request is made, so it has to be set
 * before the call it should affect.
 */
#include "Engine/Native/SocialSignIn.h"

#include <array>
#include <utility>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"

namespace Engine {
namespace {

// Answers handed to the frame loop: run at the start of the next frame, in order.
class SocialSignInLoop {
public:
    SocialSignInLoop() : m_app(&Application::Current()) {
        m_system = m_app->AddSystem(Application::Phase::BeginFrame, [this] { Run(); });
    }
    // The registered system captures this, so it must go before the object does. Copies are
    // deleted because two owners would remove the same id.
    ~SocialSignInLoop() { m_app->RemoveSystem(m_system); }
    SocialSignInLoop(const SocialSignInLoop&) = delete;
    SocialSignInLoop& operator=(const SocialSignInLoop&) = delete;

    void Post(std::function<void()> answer) { m_queue.push_back(std::move(answer)); }

private:
    void Run() {
        // An answer that signs in again waits for the frame after this one.
        std::vector<std::function<void()>> due = std::move(m_queue);
        m_queue.clear();
        // Running from the local list matters: an answer may call Post, and growing the vector
        // being iterated would invalidate the loop.
        for (auto& answer : due) answer();
    }

    Application* m_app;
    int m_system = 0;
    std::vector<std::function<void()>> m_queue;
};

// The values index the second dimension of scripts and counts.
enum Operation { LOGIN = 0, REFRESH = 1 };

struct Script {
    SocialSignIn::Reply reply = SocialSignIn::Reply::Fail;
    SocialAccount account;
};

struct Held {
    SocialSignIn::Answer answer;
    SocialAccount account;
};

struct State {
    std::array<std::array<Script, 2>, 2> scripts{};  // [provider][operation]
    std::array<std::array<int, 2>, 2> counts{};
    std::array<int, 2> logOuts{};
    int credentialStatus = 0;
    std::vector<Held> held;
    bool appleSupported = false;
    SocialSignIn::AppleReply appleQuick;
    SocialSignIn::AppleReply appleFull;
    bool appleStateOk = true;
    int appleState = 1;
    int appleQuickCount = 0;
    int appleFullCount = 0;
    int appleStateCount = 0;
    std::function<void(const std::string&)> appleRevoked;
    std::vector<std::function<void()>> applePending;
};

State& S() {
    static State state;
    return state;
}

// Anything other than Google lands in slot 1, so a third provider would share Apple's entries
// until this mapping and the arrays grow.
int Index(SocialProvider provider) {
    return provider == SocialProvider::Google ? 0 : 1;
}

// Without an application the answer is dropped after the warning, and the caller's callback never
// runs.
void Post(std::function<void()> answer) {
    if (!Application::Exists()) {
        Debug::LogWarning("SocialSignIn: no frame loop to answer on; the sign-in is not answered");
        return;
    }
    Application::Current().Service<SocialSignInLoop>().Post(std::move(answer));
}

void Respond(SocialProvider provider, Operation operation, SocialSignIn::Answer answer) {
    State& state = S();
    // Counted before the null check, so a call without a callback still shows in LoginCount or
    // RefreshCount.
    ++state.counts[Index(provider)][operation];
    if (!answer) return;
    // The script is not used up: it answers later calls too, until it is replaced or Reset.
    const Script& script = state.scripts[Index(provider)][operation];
    switch (script.reply) {
        case SocialSignIn::Reply::Hold:
            state.held.push_back({std::move(answer), script.account});
            return;
        case SocialSignIn::Reply::Succeed:
            Post([answer = std::move(answer), account = script.account] { answer(true, account); });
            return;
        case SocialSignIn::Reply::Fail:
        case SocialSignIn::Reply::Cancel:
            // A cancel and a failure look the same to the caller: success false and an empty
            // account.
            Post([answer = std::move(answer)] { answer(false, SocialAccount{}); });
            return;
    }
}

}  // namespace

void SocialSignIn::Login(SocialProvider provider, Answer answer) {
    Respond(provider, LOGIN, std::move(answer));
}

void SocialSignIn::Refresh(SocialProvider provider, Answer answer) {
    Respond(provider, REFRESH, std::move(answer));
}

void SocialSignIn::LogOut(SocialProvider provider) {
    ++S().logOuts[Index(provider)];
}

void SocialSignIn::CheckAppleCredentialStatus() {
    ++S().credentialStatus;
}

void SocialSignIn::ScriptLogin(SocialProvider provider, Reply reply, SocialAccount account) {
    S().scripts[Index(provider)][LOGIN] = {reply, std::move(account)};
}

void SocialSignIn::ScriptRefresh(SocialProvider provider, Reply reply, SocialAccount account) {
    S().scripts[Index(provider)][REFRESH] = {reply, std::move(account)};
}

std::size_t SocialSignIn::HeldCount() {
    return S().held.size();
}

void SocialSignIn::ReleaseHeld(bool success) {
    // The list is emptied before anything is posted. With two held sign-ins, HeldCount drops from
    // 2 to 0 at once, while both answers still wait for the frame loop.
    std::vector<Held> held = std::move(S().held);
    S().held.clear();
    for (Held& h : held)
        Post([answer = std::move(h.answer), account = success ? std::move(h.account) : SocialAccount{},
              success] { answer(success, account); });
}

int SocialSignIn::LoginCount(SocialProvider provider) {
    return S().counts[Index(provider)][LOGIN];
}

int SocialSignIn::RefreshCount(SocialProvider provider) {
    return S().counts[Index(provider)][REFRESH];
}

int SocialSignIn::LogOutCount(SocialProvider provider) {
    return S().logOuts[Index(provider)];
}

int SocialSignIn::AppleCredentialStatusCount() {
    return S().credentialStatus;
}

bool SocialSignIn::AppleSupported() {
    return S().appleSupported;
}

void SocialSignIn::AppleQuickLogin(AppleSignInAnswer answer) {
    State& state = S();
    ++state.appleQuickCount;
    state.applePending.push_back([answer = std::move(answer), reply = state.appleQuick] {
        if (answer) answer(reply.ok, reply.credential, reply.errorCode);
    });
}

void SocialSignIn::AppleLoginWithAppleId(AppleSignInAnswer answer) {
    State& state = S();
    ++state.appleFullCount;
    state.applePending.push_back([answer = std::move(answer), reply = state.appleFull] {
        if (answer) answer(reply.ok, reply.credential, reply.errorCode);
    });
}

void SocialSignIn::AppleGetCredentialState(const std::string&, AppleStateAnswer answer) {
    State& state = S();
    ++state.appleStateCount;
    state.applePending.push_back(
        [answer = std::move(answer), ok = state.appleStateOk, value = state.appleState] {
            // A scripted failure reports state -1 and error 1000, whatever state was set; with the
            // defaults the answer is (true, 1, 0). The user id plays no part.
            if (answer) answer(ok, ok ? value : -1, ok ? 0 : 1000);
        });
}

void SocialSignIn::AppleSetCredentialsRevokedCallback(std::function<void(const std::string&)> callback) {
    S().appleRevoked = std::move(callback);
}

// Raised revocations are delivered here too, in the order they were queued among the sign-in
// answers.
void SocialSignIn::AppleUpdate() {
    // An answer that asks again is delivered on the next pump.
    std::vector<std::function<void()>> due = std::move(S().applePending);
    S().applePending.clear();
    for (auto& answer : due) answer();
}

void SocialSignIn::SetAppleSupported(bool supported) {
    S().appleSupported = supported;
}

void SocialSignIn::ScriptAppleQuickLogin(AppleReply reply) {
    S().appleQuick = std::move(reply);
}

void SocialSignIn::ScriptAppleFullLogin(AppleReply reply) {
    S().appleFull = std::move(reply);
}

void SocialSignIn::ScriptAppleCredentialState(int state, bool ok) {
    S().appleState = state;
    S().appleStateOk = ok;
}

void SocialSignIn::RaiseAppleRevocation(const std::string& text) {
    S().applePending.push_back([text] {
        // The callback is looked up on delivery, so one set or cleared after the raise still
        // counts. Calling a copy keeps it alive if the handler replaces itself while running.
        if (auto callback = S().appleRevoked) callback(text);
    });
}

bool SocialSignIn::AppleListening() {
    return static_cast<bool>(S().appleRevoked);
}

int SocialSignIn::AppleQuickLoginCount() {
    return S().appleQuickCount;
}

int SocialSignIn::AppleFullLoginCount() {
    return S().appleFullCount;
}

int SocialSignIn::AppleCredentialStateCount() {
    return S().appleStateCount;
}

void SocialSignIn::Reset() {
    // This also drops pending Apple answers and the revocation callback. Answers already posted to
    // the frame loop live outside State and can still arrive.
    S() = State{};
}

}  // namespace Engine
