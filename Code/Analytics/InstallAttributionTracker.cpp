#include "Code/Analytics/InstallAttributionTracker.h"

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/Log.h"
#include "Code/Core/UtilsZuvDLL.h"
#include "Code/Core/ZUVManager.h"
#include "Engine/Native/Clipboard.h"

namespace VEDErire {
namespace {

using Engine::InstallAttributionSdk;

std::string Find(const std::map<std::string, std::string>& data, const char* key) {
    auto it = data.find(key);
    return it == data.end() ? std::string() : it->second;
}

std::string Size(const std::string& text) {
    return std::to_string(text.size()) + " bytes";
}

}  // namespace

InstallAttributionData::InstallAttributionData(const std::map<std::string, std::string>* conversionData) {
    if (!conversionData) return;
    adid = Find(*conversionData, "adset_id");
    network = Find(*conversionData, "network");
    adgroup = Find(*conversionData, "adgroup_id");
    campaign = Find(*conversionData, "campaign");
    creative = Find(*conversionData, "UserID");
    clickLabel = Find(*conversionData, "http_referrer");
}

void InstallAttributionTracker::InitAttribution() {
    StartRoutine(InitAttributionRoutine());
}

Engine::Routine InstallAttributionTracker::InitAttributionRoutine() {
    co_await Engine::WaitSeconds(1.f);
    InstallAttributionSdk::SetRequestResponseListener([](int statusCode) {
        InstallAttributionSdk::Log("requestResponse", "status code " + std::to_string(statusCode));
    });
    InstallAttributionSdk::SetIsDebug(isDebugMode);
    InstallAttributionSdk::InitSdk(DevKey, "", MakeReceiver());
    InstallAttributionSdk::StartSdk();
}

InstallAttributionSdk::Receiver InstallAttributionTracker::MakeReceiver() {
    std::weak_ptr<int> alive = m_alive;
    InstallAttributionSdk::Receiver receiver;
    receiver.onConversionDataSuccess = [this, alive](const std::string& data) {
        if (!alive.expired()) onConversionDataSuccess(data);
    };
    receiver.onConversionDataFail = [this, alive](const std::string& error) {
        if (!alive.expired()) onConversionDataFail(error);
    };
    receiver.onAppOpenAttribution = [this, alive](const std::string& data) {
        if (!alive.expired()) onAppOpenAttribution(data);
    };
    receiver.onAppOpenAttributionFailure = [this, alive](const std::string& error) {
        if (!alive.expired()) onAppOpenAttributionFailure(error);
    };
    return receiver;
}

// Conversion data and the device id are personal: only sizes are logged.
void InstallAttributionTracker::onConversionDataSuccess(const std::string& conversionData) {
    InstallAttributionSdk::Log("onConversionDataSuccess", Size(conversionData));
    const std::optional<std::map<std::string, std::string>> data =
        InstallAttributionSdk::ConversionDataToDictionary(conversionData);
    if (!data)
        Log::Show("Install attribution: the conversion data is not a JSON object", Log::LogType::WARNING);
    _attribution = InstallAttributionData(data ? &*data : nullptr);
    const std::string deviceId = InstallAttributionSdk::GetAttributionId();
    ZUVManager* manager = ZUVManager::Instance();
    if (AnalyticsConnector* analytics = manager ? manager->analytics() : nullptr)
        analytics->SetUTMs(_attribution->adid, _attribution->network, _attribution->adgroup,
                           _attribution->campaign, _attribution->creative, _attribution->clickLabel,
                           _attribution->trackerName, _attribution->trackerToken, deviceId);
    Log::Show("Install attribution received: " + std::to_string(data ? data->size() : 0) +
                  " keys, device id " + Size(deviceId),
              Log::LogType::WARNING);
    if (!manager) return;
    // Runs at once when the engagement service has started, else when it starts; then lets go.
    auto id = std::make_shared<Engine::Event<>::Id>(0);
    std::weak_ptr<int> alive = m_alive;
    *id = manager->AddOnInitializedListenerEngagement([this, alive, id] {
        if (ZUVManager* m = ZUVManager::Instance(); m && *id) m->RemoveInitializedListenerEngagement(*id);
        if (!alive.expired()) LinkAttributionToEngagement();
    });
}

void InstallAttributionTracker::LinkAttributionToEngagement() {
    if (!_attribution) return;
    ZUVManager* manager = ZUVManager::Instance();
    if (manager && manager->LinkAttributionToEngagement)
        manager->LinkAttributionToEngagement(_attribution->trackerName, _attribution->campaign,
                                             _attribution->adgroup);
}

void InstallAttributionTracker::onConversionDataFail(const std::string& error) {
    InstallAttributionSdk::Log("onConversionDataFail", error);
}

void InstallAttributionTracker::onAppOpenAttribution(const std::string& attributionData) {
    InstallAttributionSdk::Log(
        "onAppOpenAttribution",
        "This method was replaced by UDL. This is a fake call. " + Size(attributionData));
}

void InstallAttributionTracker::onAppOpenAttributionFailure(const std::string& error) {
    InstallAttributionSdk::Log("onAppOpenAttributionFailure",
                               "This method was replaced by UDL. This is a fake call. " + error);
}

void InstallAttributionTracker::GenerateShareCodeLink(const std::string&) {
    InstallAttributionSdk::SetAppInviteOneLinkID(INVITE_TEMPLATE_ID);
    generateAttributionLink();
}

void InstallAttributionTracker::generateAttributionLink() {
    std::weak_ptr<int> alive = m_alive;
    InstallAttributionSdk::InviteReceiver receiver;
    receiver.onInviteLinkGenerated = [this, alive](const std::string& link) {
        if (!alive.expired()) onInviteLinkGenerated(link);
    };
    receiver.onInviteLinkGeneratedFailure = [this, alive](const std::string& error) {
        if (!alive.expired()) onInviteLinkGeneratedFailure(error);
    };
    receiver.onOpenStoreLinkGenerated = [this, alive](const std::string& link) {
        if (!alive.expired()) onOpenStoreLinkGenerated(link);
    };
    InstallAttributionSdk::GenerateUserInviteLink({{"channel", "some_channel"},
                                                   {"campaign", "some_campaign"},
                                                   {"additional_param1", "some_param1"},
                                                   {"additional_param2", "some_param2"},
                                                   {"customerID", "TEST"}},
                                                  std::move(receiver));
}

// A link carries its parameters: only its size is logged.
void InstallAttributionTracker::onInviteLinkGenerated(const std::string& link) {
    InstallAttributionSdk::Log("onInviteLinkGenerated", Size(link));
    Log::Show("===> onInviteLinkGenerated : " + Size(link));
    Engine::Clipboard::SetText(link);
    UtilsZuvDLL::CopyToClipboard(link, link);
}

void InstallAttributionTracker::onInviteLinkGeneratedFailure(const std::string& error) {
    Log::Show("===> onInviteLinkGeneratedFailure" + error);
}

void InstallAttributionTracker::onOpenStoreLinkGenerated(const std::string& link) {
    Log::Show("===> onOpenStoreLinkGenerated" + Size(link));
}

void InstallAttributionTracker::OnDeepLink(const InstallAttributionSdk::DeepLinkResult& result) {
    using Status = InstallAttributionSdk::DeepLinkResult::Status;
    Log::Show("====> ON DEEPLINK RECEIVED");
    switch (result.status) {
        case Status::FOUND: {
            const char* kind =
                result.deferred ? "This is a deferred deep link" : "This is a direct deep link";
            InstallAttributionSdk::Log("OnDeepLink", kind);
            Log::Show(std::string("===>OnDeepLink") + kind);
            // Parameter names only: their values may identify the player.
            for (const auto& [key, value] : result.parameters)
                Log::Show("===> PARAMETROS " + key + "---" + Size(value));
            break;
        }
        case Status::NOT_FOUND:
            InstallAttributionSdk::Log("OnDeepLink", "Deep link not found");
            Log::Show("===> OnDeepLinkDeep link not found");
            break;
        case Status::ERROR:
            InstallAttributionSdk::Log("OnDeepLink", "Deep link error");
            Log::Show("===> OnDeepLinkDeep link error");
            break;
    }
}

}  // namespace VEDErire
