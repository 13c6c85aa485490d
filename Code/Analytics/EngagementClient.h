#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsValue.h"
#include "Engine/Core/Component.h"
#include "Engine/Native/EngagementSdk.h"

namespace VEDErire {

// The app's binding to the customer-engagement and push service: launched and started by its
// module, it installs itself into the manager's engagement links, which the analytics framework's
// engagement sender and the install-attribution tracker call. It makes the notification channel,
// asks for the notification permission and pushes the player's profile at registration and login.
class EngagementClient : public Engine::Behaviour {
public:
    static constexpr const char* UTM_SOURCE_KEY = "UTM Source";
    static constexpr const char* UTM_MEDIUM_KEY = "UTM Medium";
    static constexpr const char* UTM_CAMPAIGN_KEY = "UTM Campaign";
    static constexpr const char* NOTIFICATION_CHANNEL_ID = "zUv_notif_channel_01";
    static constexpr const char* NOTIFICATION_CHANNEL_NAME = "vEdErire";
    static constexpr const char* NOTIFICATION_CHANNEL_DESCRIPTION = "Your Default vEdErire Notifications";
    static constexpr int NOTIFICATION_CHANNEL_IMPORTANCE = 5;
    static constexpr const char* POST_NOTIFICATIONS = "android.permission.POST_NOTIFICATIONS";

    using Profile = Engine::EngagementSdk::Profile;

    // Placeholders until the module copies the settings in; never logged.
    std::string ENGAGEMENT_ACCOUNT_ID = "ENGAGEMENT_ACCOUNT_ID";
    std::string ENGAGEMENT_ACCOUNT_TOKEN = "ENGAGEMENT_ACCOUNT_TOKEN";
    std::string ENGAGEMENT_ACCOUNT_REGION;
    int ENGAGEMENT_DEBUG_LEVEL = 0;
    bool ENGAGEMENT_ENABLE_PERSONALIZATION = true;
    bool ENGAGEMENT_DISABLE_IDFV = false;
    int count = 0;

    void OnDestroy() override;

    void LaunchEngagement();
    // Only on Android and iPhone devices; elsewhere nothing is installed.
    void StartEngagement();

    void TrackEvent(const std::string& name);
    void TrackRevenue(const std::string& name, float amount, const std::string& currency);
    void TrackEventWithProperties(const std::string& name, const AnalyticsProperties& properties);
    void TrackEventWithDetailsAndItems(const AnalyticsProperties& details,
                                       const std::vector<AnalyticsProperties>& items);
    void EnableNotifications();
    void ConnectAttribution(const std::string& source, const std::string& medium,
                            const std::string& campaign);
    void PushProperty(const std::string& name, const std::string& value);
    void PushNotLoggedData();
    void SetUserAfterLogin();
    void SetUserWhenRegister();

    // The logged-in profile, none without a local player id; the anonymous one.
    std::optional<Profile> CreateData() const;
    Profile CreateUnloggedData() const;

    const std::string& LastIdentity() const { return m_lasIdentity; }

private:
    void SetUser(bool fromLogin);
    // The analytics framework keeps the last identity and nickname logged in to the service.
    void RememberLastLogin(const std::string& playerId);
    void RegisterCallbacks();
    std::string m_lasIdentity;
    bool m_listeningRegistered = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// The SDK's properties from the app's typed ones, value kinds kept.
Engine::EngagementSdk::Properties ToEngagementProperties(const AnalyticsProperties& properties);

}  // namespace VEDErire
