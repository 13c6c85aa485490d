#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// The install-attribution service's SDK: debug mode, init with the dev key and a receiver of
// conversion data, start, the request-response listener, its own device id, invite links and deep
// links. Every answer arrives on the main loop. A back end (the phone's plug-in, or a test's
// fake) can be installed per application; the default keeps what it is told and never answers,
// as a desktop has no store install to attribute.
class InstallAttributionSdk {
public:
    // What the SDK hands its receiver.
    struct Receiver {
        std::function<void(const std::string& conversionData)> onConversionDataSuccess;
        std::function<void(const std::string& error)> onConversionDataFail;
        std::function<void(const std::string& data)> onAppOpenAttribution;
        std::function<void(const std::string& error)> onAppOpenAttributionFailure;
    };
    // The answer to an invite-link request.
    struct InviteReceiver {
        std::function<void(const std::string& link)> onInviteLinkGenerated;
        std::function<void(const std::string& error)> onInviteLinkGeneratedFailure;
        std::function<void(const std::string& link)> onOpenStoreLinkGenerated;
    };
    struct DeepLinkResult {
        enum class Status { FOUND, NOT_FOUND, ERROR };
        Status status = Status::NOT_FOUND;
        bool deferred = false;
        std::vector<std::pair<std::string, std::string>> parameters;
    };
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void SetIsDebug(bool debug) = 0;
        virtual void InitSdk(const std::string& devKey, const std::string& appId, Receiver receiver) = 0;
        virtual void StartSdk() = 0;
        virtual void SetRequestResponseListener(std::function<void(int statusCode)> listener) = 0;
        virtual void SetDeepLinkListener(std::function<void(const DeepLinkResult&)> listener) = 0;
        // The SDK's own id of this device.
        virtual std::string GetAttributionId() = 0;
        virtual void SetAppInviteOneLinkID(const std::string& templateId) = 0;
        virtual void GenerateUserInviteLink(const Parameters& parameters, InviteReceiver receiver) = 0;
    };

    static void SetIsDebug(bool debug);
    static void InitSdk(const std::string& devKey, const std::string& appId, Receiver receiver);
    static void StartSdk();
    static void SetRequestResponseListener(std::function<void(int statusCode)> listener);
    static void SetDeepLinkListener(std::function<void(const DeepLinkResult&)> listener);
    static std::string GetAttributionId();
    static void SetAppInviteOneLinkID(const std::string& templateId);
    static void GenerateUserInviteLink(const Parameters& parameters, InviteReceiver receiver);
    // The SDK's own reading of conversion data (a JSON object) as key and text; numbers and flags
    // as their JSON text, null as empty. Nothing when the text is not a JSON object.
    static std::optional<std::map<std::string, std::string>> ConversionDataToDictionary(
        const std::string& text);
    // The SDK's own log (here, the engine's log).
    static void Log(const std::string& method, const std::string& message);

    // True once the default back end was started (false while another back end is installed).
    static bool KeptStarted();
    // None: back to the default.
    static void SetBackend(std::shared_ptr<Backend> backend);
};

}  // namespace Engine
