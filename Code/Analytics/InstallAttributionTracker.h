#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"
#include "Engine/Native/InstallAttributionSdk.h"

namespace VEDErire {

// The campaign that brought the install, read from the service's conversion data.
struct InstallAttributionData {
    std::string adid;
    std::string network;
    std::string adgroup;
    std::string campaign;
    std::string creative;
    std::string clickLabel;
    // Not in the conversion data: they stay empty.
    std::string trackerName;
    std::string trackerToken;

    InstallAttributionData() = default;
    // One lookup per field; a missing key gives an empty text, a missing dictionary all of them.
    explicit InstallAttributionData(const std::map<std::string, std::string>* conversionData);
    bool operator==(const InstallAttributionData&) const = default;
};

// The app's binding to the install-attribution service: started only in production (by its
// module), it hands the conversion data to the analytics connector and, once the engagement
// service has started, links the campaign into the engagement profile. It can also make an
// invite link and copy it to the clipboard.
class InstallAttributionTracker : public Engine::Behaviour {
public:
    static constexpr const char* INVITE_TEMPLATE_ID = "pwVF";

    // Placeholders until the module copies the settings in; never logged.
    std::string DevKey = "<your dev key>";
    std::string AppIdIOS = "<your app key>";
    bool isDebugMode = false;

    void OnDestroy() override { m_alive.reset(); }

    void InitAttribution();
    Engine::Routine InitAttributionRoutine();

    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);
    void LinkAttributionToEngagement();

    void GenerateShareCodeLink(const std::string& userCode);
    void generateAttributionLink();
    void onInviteLinkGenerated(const std::string& link);
    void onInviteLinkGeneratedFailure(const std::string& error);
    void onOpenStoreLinkGenerated(const std::string& link);
    void OnDeepLink(const Engine::InstallAttributionSdk::DeepLinkResult& result);

    const std::optional<InstallAttributionData>& Attribution() const { return _attribution; }

private:
    Engine::InstallAttributionSdk::Receiver MakeReceiver();
    std::optional<InstallAttributionData> _attribution;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace VEDErire
