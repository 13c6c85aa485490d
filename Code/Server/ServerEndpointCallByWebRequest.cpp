#include "Code/Server/ServerEndpointCallByWebRequest.h"

#include "Code/Core/ZUVManager.h"
#include "Code/Server/ErrorManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"

namespace VEDErire::EndpointCallSupport {

Engine::Behaviour* Host() {
    ZUVManager* manager = ZUVManager::Instance();
    if (!manager || !manager->gameObject() || !manager->gameObject()->activeInHierarchy()) return nullptr;
    return manager;
}

ErrorManager* AppErrorManager() {
    ZUVManager* manager = ZUVManager::Instance();
    return manager ? manager->GetErrorManager() : nullptr;
}

std::string AddressForLog(const std::string& url) {
    return url.substr(0, url.find('?'));
}

void ShowLoading() {
    UIEvents::Trigger_ShowLoading();
}

void HideLoading() {
    UIEvents::Trigger_HideLoading(false);
}

void LogAlreadyRunning(const std::string& url) {
    Engine::Debug::LogWarning("Endpoint call: a call to " + AddressForLog(url) +
                              " is still running; the new one is not started");
}

std::shared_ptr<Engine::WebRequest> BuildRequest(const std::string& url,
                                                 const std::optional<std::string>& postData,
                                                 int timeOutSeconds) {
    std::shared_ptr<Engine::WebRequest> request =
        postData ? Engine::WebRequest::Post(url, *postData, "application/x-www-form-urlencoded")
                 : Engine::WebRequest::Get(url);
    request->SetTimeout(timeOutSeconds);
    return request;
}

void LogCreated(const std::source_location& caller, const std::string& url) {
    Engine::Debug::Log("Endpoint call from " + Engine::LogText::CallerName(caller.function_name()) + ": " +
                       AddressForLog(url));
}

bool Failed(const Engine::WebRequest& request) {
    return request.result() != Engine::WebRequest::Result::Success || request.responseCode() >= 400 ||
           !request.error().empty();
}

void LogFailure(const std::string& url, const Engine::WebRequest* request) {
    auto flag = [](bool value) { return value ? "True" : "False"; };
    bool networkError = request && request->result() == Engine::WebRequest::Result::ConnectionError;
    bool httpError = request && request->result() == Engine::WebRequest::Result::ProtocolError;
    long code = request ? request->responseCode() : 0;
    std::string error = request ? request->error() : std::string("no request");
    std::size_t bytes = request && request->downloadHandler() ? request->downloadHandler()->data().size() : 0;
    // Replies can carry session credentials: only their size is written.
    Engine::Debug::LogError("ERROR DE GET, CALL: " + AddressForLog(url) +
                            " -- ESPECIAL INFO (Networ Error) " + flag(networkError) + " - (http Error) " +
                            flag(httpError) + " Code " + std::to_string(code) + " Error " + error +
                            " Content " + std::to_string(bytes) + " bytes");
}

void LogNoHost(const std::string& url) {
    Engine::Debug::LogError("Endpoint call: there is no app manager to run the call to " +
                            AddressForLog(url));
}

}  // namespace VEDErire::EndpointCallSupport
