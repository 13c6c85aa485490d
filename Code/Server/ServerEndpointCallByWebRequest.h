#pragma once

#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <type_traits>

#include "Code/Server/ServerEndpointCall.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Net/WebRequest.h"

namespace VEDErire {

namespace EndpointCallSupport {
// The request of one attempt: a form POST of the text, or a GET; both with a time-out.
std::shared_ptr<Engine::WebRequest> BuildRequest(const std::string& url,
                                                 const std::optional<std::string>& postData,
                                                 int timeOutSeconds);
// The constructor's debug line: the calling method and the address.
void LogCreated(const std::source_location& caller, const std::string& url);
// The failure path's error line; the reply itself is not written, only its size.
void LogFailure(const std::string& url, const Engine::WebRequest* request);
// A failed attempt: no reply, an HTTP error status, or any error text.
bool Failed(const Engine::WebRequest& request);
void LogNoHost(const std::string& url);
}  // namespace EndpointCallSupport

// A call object that sends a form POST or a GET through the engine's web request and turns the
// reply into T (text as it came, or a record read with the JSON serializer). The error payload
// is the reply text, empty when there was no reply.
template <class T>
class ServerEndpointCallByWebRequest final : public ServerEndpointCall<T, std::string> {
    using Base = ServerEndpointCall<T, std::string>;
    struct Key {};

public:
    using typename Base::OnEventHandlerError;
    using typename Base::OnEventHandlerSuccess;

    // The form POST had no time-out and could wait for ever; it now ends after this, and so
    // does any call given no time-out of its own.
    static constexpr int DEFAULT_POST_TIME_OUT = 20;

    // A form POST of postData ("application/x-www-form-urlencoded").
    static std::shared_ptr<ServerEndpointCallByWebRequest> Create(
        std::string url, EndpointHeaders headers, std::string postData, int howManyAttempts, bool usePopup,
        OnEventHandlerSuccess onSuccess, OnEventHandlerError onError = {}, bool startCall = true,
        int timeOut = DEFAULT_POST_TIME_OUT, std::source_location caller = std::source_location::current()) {
        auto call = std::make_shared<ServerEndpointCallByWebRequest>(
            Key{}, std::move(url), std::move(headers), std::optional<std::string>(std::move(postData)),
            timeOut, howManyAttempts, usePopup, std::move(onSuccess), std::move(onError));
        call->Begin(caller, startCall);
        return call;
    }

    // A GET with a time-out of TIME_OUT seconds.
    static std::shared_ptr<ServerEndpointCallByWebRequest> Create(
        std::string url, EndpointHeaders headers, int howManyAttempts, int TIME_OUT, bool usePopup,
        OnEventHandlerSuccess onSuccess, OnEventHandlerError onError = {}, bool startCall = true,
        std::source_location caller = std::source_location::current()) {
        auto call = std::make_shared<ServerEndpointCallByWebRequest>(
            Key{}, std::move(url), std::move(headers), std::nullopt, TIME_OUT, howManyAttempts, usePopup,
            std::move(onSuccess), std::move(onError));
        call->Begin(caller, startCall);
        return call;
    }

    ServerEndpointCallByWebRequest(Key, std::string url, EndpointHeaders headers,
                                   std::optional<std::string> postData, int timeOut, int howManyAttempts,
                                   bool usePopup, OnEventHandlerSuccess onSuccess,
                                   OnEventHandlerError onError)
        : Base(std::move(url), std::move(headers), howManyAttempts, usePopup, std::move(onSuccess),
               std::move(onError)),
          m_postData(std::move(postData)),
          m_timeOut(timeOut) {}

    ~ServerEndpointCallByWebRequest() override {
        if (Uwr) Uwr->Dispose();
    }

    // The web request of the current attempt.
    std::shared_ptr<Engine::WebRequest> Uwr;

    bool isPost() const { return m_postData.has_value(); }
    // The time-out each attempt is sent with, in seconds.
    int timeOut() const { return m_timeOut > 0 ? m_timeOut : DEFAULT_POST_TIME_OUT; }

    void SetRequestHeader() {
        for (const auto& [name, value] : this->Headers()) Uwr->SetRequestHeader(name, value);
    }

    Engine::Routine CallEndpoint() override {
        auto self = this->shared_from_this();  // a running call outlives its callers' references
        typename Base::LoadingGuard guard{this};
        this->HoldLoading();
        if (Uwr) Uwr->Dispose();
        Uwr = EndpointCallSupport::BuildRequest(this->Url(), m_postData, timeOut());
        SetRequestHeader();
        std::shared_ptr<Engine::WebRequest> request = Uwr;
        co_await request->SendWebRequest();

        if (EndpointCallSupport::Failed(*request)) {
            OnErrorDetected();
            co_return;
        }
        if (!this->OnSuccess.Empty()) {
            std::string reply =
                request->downloadHandler() ? request->downloadHandler()->text() : std::string();
            if constexpr (std::is_same_v<T, std::string>) {
                this->OnSuccess.Invoke(reply);
            } else {
                std::optional<T> record = Engine::Json::FromJson<T>(reply);
                if (!record) {
                    OnErrorDetected();
                    co_return;
                }
                this->OnSuccess.Invoke(*record);
            }
        }
        this->OnFinishEndpointCall();
    }

    // Runs StartCallingEndpointAsync and waits for it.
    Engine::Routine StartAsyncCall() { co_await this->StartCallingEndpointAsync(); }

    void OnErrorDetected() override {
        if (!this->OnError.Empty()) {
            std::string reply;
            if (Uwr && Uwr->responseCode() != 0 && Uwr->downloadHandler())
                reply = Uwr->downloadHandler()->text();
            this->OnError.Invoke(reply);
        }
        FinishWithError();
        this->OnFinishEndpointCall();
    }

    void FinishWithError() { EndpointCallSupport::LogFailure(this->Url(), Uwr.get()); }

protected:
    void NoHost() override {
        EndpointCallSupport::LogNoHost(this->Url());
        if (!this->OnError.Empty()) this->OnError.Invoke(std::string());
        this->OnFinishEndpointCall();
    }

private:
    void Begin(const std::source_location& caller, bool startCall) {
        EndpointCallSupport::LogCreated(caller, this->Url());
        if (startCall) this->StartCallingEndpoint();
    }

    std::optional<std::string> m_postData;
    int m_timeOut;
};

}  // namespace VEDErire
