#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Code/UI/Popups/UnexpectedErrorPopup.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Net/WebRequest.h"

namespace VEDErire {

class ErrorManager;

using EndpointHeaders = Engine::HttpHeaders;

// What every call object takes from the app manager; kept out of the template so that the
// manager's header stays out of every endpoint.
namespace EndpointCallSupport {
// The app manager that runs the call routines, or null when there is none.
Engine::Behaviour* Host();
ErrorManager* AppErrorManager();
// The address as it may be logged: the query can carry what a player typed.
std::string AddressForLog(const std::string& url);
void ShowLoading();
void HideLoading();
void LogAlreadyRunning(const std::string& url);
}  // namespace EndpointCallSupport

// One call of one endpoint: its address and headers, a success and an error event, attempts
// for the retry step and the popup flag. S is the success payload, E the error payload. Made
// for one use and owned through a shared pointer: a running call keeps itself alive.
template <class S, class E>
class ServerEndpointCall : public std::enable_shared_from_this<ServerEndpointCall<S, E>> {
public:
    using OnEventHandlerSuccess = std::function<void(const S&)>;
    using OnEventHandlerError = std::function<void(const E&)>;
    using HandlerId = typename Engine::Event<const E&>::Id;

    virtual ~ServerEndpointCall() {
        StopServerEndpointCallRoutines();
        ReleaseLoading();
    }
    ServerEndpointCall(const ServerEndpointCall&) = delete;
    ServerEndpointCall& operator=(const ServerEndpointCall&) = delete;

    const std::string& Url() const { return m_url; }
    const EndpointHeaders& Headers() const { return m_headers; }

    Engine::Event<const S&> OnSuccess;
    Engine::Event<const E&> OnError;

    HandlerId SubscribeOnErrorEvent(OnEventHandlerError handler) { return OnError.Add(std::move(handler)); }
    void UnSubscribeOnErrorEvent(HandlerId id) { OnError.Remove(id); }

    // The call routine of one attempt.
    virtual Engine::Routine CallEndpoint() = 0;
    // The failure path of the attempt in progress.
    virtual void OnErrorDetected() = 0;

    // Starts a new call routine on the app manager; one at a time.
    void StartCallingEndpoint() {
        if (m_callEndpointRoutine.IsRunning()) {
            EndpointCallSupport::LogAlreadyRunning(m_url);
            return;
        }
        Engine::Behaviour* host = EndpointCallSupport::Host();
        if (!host) {
            NoHost();
            return;
        }
        m_host = host;
        m_callEndpointRoutine = host->StartRoutine(CallEndpoint());
    }

    // Starts the call routine and waits for its end.
    Engine::Routine StartCallingEndpointAsync() {
        auto self = this->shared_from_this();
        StartCallingEndpoint();
        if (m_callEndpointRoutine.IsRunning()) co_await m_callEndpointRoutine;
    }

    // Releases the loading request of the attempt (once), stops the pending wait and drops
    // every handler.
    void OnFinishEndpointCall() {
        ReleaseLoading();
        StopServerEndpointCallRoutines();
        CleanListener();
        ++m_finishCount;
    }

    void CleanListener() {
        OnError.Clear();
        OnSuccess.Clear();
        m_unexpectedErrorPopup.UnSubscribePopupCallback();
    }

    void StopServerEndpointCallRoutines() {
        if (m_waitingRoutine.IsRunning()) {
            if (Engine::Behaviour* host = m_host.Get()) host->StopRoutine(m_waitingRoutine);
        }
        m_waitingRoutine = {};
    }

    // The retry step: false once the attempts are used up; else waits 2, 4, 6 ... real seconds
    // and then calls again (or, with the popup flag, asks the player first).
    bool TryAccessEndpoint() {
        --m_attempts;
        if (m_attempts < 0) return false;
        StopServerEndpointCallRoutines();
        Engine::Behaviour* host = EndpointCallSupport::Host();
        if (!host) {
            NoHost();
            return true;
        }
        m_host = host;
        std::weak_ptr<ServerEndpointCall> weak = this->weak_from_this();
        m_waitingRoutine = host->StartRoutine(WaitForFixedTimeBeforeTryAgain(m_waitingTime, [weak] {
            auto self = weak.lock();
            if (!self) return;
            if (self->usePopup)
                self->CallErrorPopup();
            else
                self->StartCallingEndpoint();
        }));
        return true;
    }

    // Shows the unexpected-error alert; closing it calls the endpoint again (outside the lobby
    // nothing is shown and the call is not repeated).
    void CallErrorPopup() {
        m_unexpectedErrorPopup.UnSubscribePopupCallback();
        std::weak_ptr<ServerEndpointCall> weak = this->weak_from_this();
        m_unexpectedErrorPopup.ShowUnexpectedErrorPopup([weak] {
            if (auto self = weak.lock()) self->StartCallingEndpoint();
        });
    }

    Engine::Routine WaitForFixedTimeBeforeTryAgain(float time, std::function<void()> callback) {
        m_waitingTime = time + 2;
        // Real seconds: the wait goes on while game time is paused.
        co_await Engine::WaitRealSeconds(m_waitingTime);
        if (callback) callback();
    }

    int m_attempts = 0;
    bool usePopup = false;
    UnexpectedErrorPopup m_unexpectedErrorPopup;
    ErrorManager* m_errorManager = nullptr;
    float m_waitingTime = 0;
    Engine::RoutineHandle m_waitingRoutine;
    Engine::RoutineHandle m_callEndpointRoutine;

    // How many attempts have finished (for tests and the transport's checks).
    int finishCount() const { return m_finishCount; }

protected:
    ServerEndpointCall(std::string url, EndpointHeaders headers, int howManyAttempts, bool popup,
                       OnEventHandlerSuccess onSuccess, OnEventHandlerError onError)
        : m_attempts(howManyAttempts),
          usePopup(popup),
          m_errorManager(EndpointCallSupport::AppErrorManager()),
          m_url(std::move(url)),
          m_headers(std::move(headers)) {
        if (onSuccess) OnSuccess.Add(std::move(onSuccess));
        if (onError) OnError.Add(std::move(onError));
        m_waitingTime = 0;
        StopServerEndpointCallRoutines();
    }

    // Step 1 of every attempt: one loading request, released by OnFinishEndpointCall.
    void HoldLoading() {
        if (m_loadingHeld) return;
        m_loadingHeld = true;
        EndpointCallSupport::ShowLoading();
    }

    // Gives the attempt's loading request back, once; also when its routine is torn down.
    void ReleaseLoading() {
        if (!m_loadingHeld) return;
        m_loadingHeld = false;
        EndpointCallSupport::HideLoading();
    }

    // Lives in the call routine's frame: a routine stopped with its host still releases.
    struct LoadingGuard {
        ServerEndpointCall* call;
        ~LoadingGuard() { call->ReleaseLoading(); }
    };

    // Without an app manager nothing can run: the attempt fails at once.
    virtual void NoHost() = 0;

    Engine::Ref<Engine::Behaviour> m_host;

private:
    std::string m_url;
    EndpointHeaders m_headers;
    bool m_loadingHeld = false;
    int m_finishCount = 0;
};

}  // namespace VEDErire
