#include "Code/Analytics/EngagementClient.h"

#include <nlohmann/json.hpp>

#include "Code/Account/LoginGoogleView.h"
#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZUVManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Device/Device.h"
#include "Engine/Native/Permission.h"

namespace VEDErire {
namespace {

using Engine::EngagementSdk;

std::string LocalPlayerId() {
    ZUVManager* manager = ZUVManager::Instance();
    return manager ? manager->GetLocalPlayerId() : std::string();
}

// The SDK's messages may carry the player's profile: only their size is logged, and whether they
// read as JSON.
void LogMessage(const char* callback, const std::string* message) {
    Log::Show(std::string("[Engagement] ") + callback + ": " +
              (message ? std::to_string(message->size()) + " bytes" : std::string("NULL")));
}

void LogJsonMessage(const char* callback, const std::string& message) {
    LogMessage(callback, &message);
    if (message.empty()) return;
    const nlohmann::json parsed = nlohmann::json::parse(message, nullptr, false);
    if (parsed.is_discarded())
        Log::Show("unable to parse json", Log::LogType::ERROR);
    else
        Log::Show(std::string("[Engagement] ") + callback + ": parsed, " + std::to_string(parsed.size()) +
                  " members");
}

}  // namespace

EngagementSdk::Properties ToEngagementProperties(const AnalyticsProperties& properties) {
    EngagementSdk::Properties out;
    out.reserve(properties.size());
    for (const auto& [key, value] : properties)
        out.emplace_back(key,
                         std::visit([](const auto& v) { return EngagementSdk::Value(v); }, value.Value()));
    return out;
}

void EngagementClient::OnDestroy() {
    if (m_listeningRegistered)
        EventsManager::OnUserRegistered.Remove(this, &EngagementClient::SetUserWhenRegister);
    m_listeningRegistered = false;
}

void EngagementClient::LaunchEngagement() {
    EngagementSdk::SetDebugLevel(ENGAGEMENT_DEBUG_LEVEL);
    RegisterCallbacks();
    Engine::DontDestroyOnLoad(gameObject());
    EngagementSdk::SetDebugLevel(ENGAGEMENT_DEBUG_LEVEL);
    EngagementSdk::Launch(ENGAGEMENT_ACCOUNT_ID, ENGAGEMENT_ACCOUNT_TOKEN, ENGAGEMENT_ACCOUNT_REGION);
    if (ENGAGEMENT_ENABLE_PERSONALIZATION) EngagementSdk::EnablePersonalization();
    EngagementSdk::CreateNotificationChannel({NOTIFICATION_CHANNEL_ID, NOTIFICATION_CHANNEL_NAME,
                                              NOTIFICATION_CHANNEL_DESCRIPTION,
                                              NOTIFICATION_CHANNEL_IMPORTANCE, true});
}

void EngagementClient::RegisterCallbacks() {
    std::weak_ptr<int> alive = m_alive;
    EngagementSdk::Callbacks callbacks;
    auto plain = [alive](const char* name) {
        return [alive, name](const std::string& message) {
            if (!alive.expired()) LogMessage(name, &message);
        };
    };
    auto json = [alive](const char* name) {
        return [alive, name](const std::string& message) {
            if (!alive.expired()) LogJsonMessage(name, message);
        };
    };
    callbacks.deepLink = plain("deep link");
    callbacks.profileInitialized = json("profile initialised");
    callbacks.profileUpdates = json("profile updates");
    callbacks.pushOpened = json("push opened");
    callbacks.inAppNotificationDismissed = plain("in-app notification dismissed");
    callbacks.inAppButtonTapped = plain("in-app button tapped");
    callbacks.inboxCustomExtrasButton = plain("inbox custom-extras button");
    callbacks.nativeDisplayUnitsUpdated = plain("native display units updated");
    callbacks.productConfigFetched = plain("product config fetched");
    callbacks.productConfigActivated = plain("product config activated");
    callbacks.productConfigInitialized = plain("product config initialised");
    callbacks.featureFlagsUpdated = plain("feature flags updated");
    callbacks.inboxInitialized = [alive] {
        if (!alive.expired()) Log::Show("[Engagement] inbox initialised");
    };
    callbacks.inboxMessagesUpdated = [alive] {
        if (!alive.expired()) Log::Show("[Engagement] inbox messages updated");
    };
    // Identity initialised, in-app notification shown, the push-permission answer and inbox item
    // clicks need nothing from the app.
    callbacks.identityInitialized = [](const std::string&) {};
    callbacks.inAppNotificationShown = [](const std::string&) {};
    callbacks.pushPermissionAnswer = [](bool) {};
    callbacks.inboxItemClicked = [](const std::string&) {};
    EngagementSdk::SetCallbacks(std::move(callbacks));
}

void EngagementClient::StartEngagement() {
    const Engine::RuntimePlatform platform = Engine::Device::Platform();
    if (platform != Engine::RuntimePlatform::Android && platform != Engine::RuntimePlatform::IPhonePlayer)
        return;
    ZUVManager* manager = ZUVManager::Instance();
    if (!manager) return;
    std::weak_ptr<int> alive = m_alive;
    manager->engagementEvent = [this, alive](const std::string& name) {
        if (!alive.expired()) TrackEvent(name);
    };
    manager->engagementEventRevenue = [this, alive](const std::string& name, float amount,
                                                    const std::string& currency) {
        if (!alive.expired()) TrackRevenue(name, amount, currency);
    };
    manager->registerForNotificationEngagement = [this, alive] {
        if (!alive.expired()) EnableNotifications();
    };
    manager->LinkAttributionToEngagement = [this, alive](const std::string& source, const std::string& medium,
                                                         const std::string& campaign) {
        if (!alive.expired()) ConnectAttribution(source, medium, campaign);
    };
    manager->EngagementEventDetailWithItems = [this, alive](const AnalyticsProperties& details,
                                                            const std::vector<AnalyticsProperties>& items) {
        if (!alive.expired()) TrackEventWithDetailsAndItems(details, items);
    };
    manager->EngagementEventWithProperties = [this, alive](const std::string& name,
                                                           const AnalyticsProperties& properties) {
        if (!alive.expired()) TrackEventWithProperties(name, properties);
    };
    manager->OnEngagementUserLog = [this, alive] {
        if (!alive.expired()) SetUserAfterLogin();
    };
    manager->PushPropertyToEngagement = [this, alive](const std::string& name, const std::string& value) {
        if (!alive.expired()) PushProperty(name, value);
    };
    if (!m_listeningRegistered)
        EventsManager::OnUserRegistered.Add(this, &EngagementClient::SetUserWhenRegister);
    m_listeningRegistered = true;
    PushNotLoggedData();
    EngagementSdk::SetApplicationIconBadgeNumber(0);
    manager->SetInitializedEngagement();
}

void EngagementClient::TrackEvent(const std::string& name) {
    const std::string playerId = LocalPlayerId();
    if (playerId.empty())
        EngagementSdk::RecordEvent(name);
    else
        EngagementSdk::RecordEvent(name, {{"playerId", playerId}});
}

void EngagementClient::TrackRevenue(const std::string& name, float amount, const std::string& currency) {
    EngagementSdk::Properties properties{{"Amount", amount}, {"Currency", currency}};
    const std::string playerId = LocalPlayerId();
    if (!playerId.empty()) properties.emplace_back("playerId", playerId);
    EngagementSdk::RecordEvent(name, properties);
}

void EngagementClient::TrackEventWithProperties(const std::string& name,
                                                const AnalyticsProperties& properties) {
    EngagementSdk::RecordEvent(name, ToEngagementProperties(properties));
}

void EngagementClient::TrackEventWithDetailsAndItems(const AnalyticsProperties& details,
                                                     const std::vector<AnalyticsProperties>& items) {
    std::vector<EngagementSdk::Properties> sdkItems;
    sdkItems.reserve(items.size());
    for (const AnalyticsProperties& item : items) sdkItems.push_back(ToEngagementProperties(item));
    EngagementSdk::RecordChargedEvent(ToEngagementProperties(details), sdkItems);
}

void EngagementClient::EnableNotifications() {
    if (Engine::Device::Platform() != Engine::RuntimePlatform::Android) return;
    if (!Engine::Permission::HasUserAuthorizedPermission(POST_NOTIFICATIONS))
        Engine::Permission::RequestUserPermission(POST_NOTIFICATIONS, {});
    Log::Show("Implement register token for Android here");
}

void EngagementClient::ConnectAttribution(const std::string& source, const std::string& medium,
                                          const std::string& campaign) {
    EngagementSdk::ProfilePush(
        {{UTM_SOURCE_KEY, source}, {UTM_MEDIUM_KEY, medium}, {UTM_CAMPAIGN_KEY, campaign}});
    EngagementSdk::PushInstallReferrer(source, medium, campaign);
}

void EngagementClient::PushProperty(const std::string& name, const std::string& value) {
    EngagementSdk::ProfilePush({{name, value}});
}

void EngagementClient::PushNotLoggedData() {
    EngagementSdk::ProfilePush(CreateUnloggedData());
}

void EngagementClient::SetUserAfterLogin() {
    SetUser(true);
}

void EngagementClient::SetUserWhenRegister() {
    SetUser(false);
}

void EngagementClient::SetUser(bool fromLogin) {
    const std::string playerId = LocalPlayerId();
    if (playerId.empty()) return;
    std::optional<Profile> profile = CreateData();
    if (!profile) return;
    if (m_lasIdentity == playerId) {
        EngagementSdk::ProfilePush(*profile);
        return;
    }
    if (fromLogin) RememberLastLogin(playerId);
    m_lasIdentity = playerId;
    EngagementSdk::OnUserLogin(*profile);
}

void EngagementClient::RememberLastLogin(const std::string& playerId) {
    ZUVManager* manager = ZUVManager::Instance();
    AnalyticsConnector* analytics = manager ? manager->analytics() : nullptr;
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    if (analytics && analytics->GGAnalytics)
        analytics->GGAnalytics->SetLastEngagementLogin(playerId, data ? data->GetPlayerData().nickname : "");
}

std::optional<EngagementClient::Profile> EngagementClient::CreateData() const {
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    const std::string playerId = LocalPlayerId();
    if (!data || playerId.empty()) return std::nullopt;
    const PlayerData& player = data->GetPlayerData();
    const std::size_t space = player.birthDate.find(' ');
    const std::string birthDate =
        space == std::string::npos ? player.birthDate : player.birthDate.substr(0, space);
    return Profile{
        {"Identity", playerId},
        {"Nickname", player.nickname},
        {"Name", player.nickname},
        {"Firstname", player.firstName},
        {"Lastname", player.lastName},
        {"Birthdate", birthDate},
        {"Email", player.email},
        {"ConfirmedEmail", data->hasPendingConfirm() ? "False" : "True"},
        {"Country", player.country},
        {"DeviceLanguage", manager->GetSystemLanguageCode()},
        {"LanguageZuv", manager->Language()},
        {"APIversion", manager->ZUV_VERSION},
        {"GameName", LoginGoogleView::ProductName()},
        {"GameId", manager->Settings() ? manager->Settings()->Value.GameID : std::string()},
    };
}

EngagementClient::Profile EngagementClient::CreateUnloggedData() const {
    ZUVManager* manager = ZUVManager::Instance();
    if (!manager)
        return {{"DeviceLanguage", ""},
                {"GameName", LoginGoogleView::ProductName()},
                {"GameId", ""},
                {"APIversion", ""}};
    return {
        {"DeviceLanguage", manager->GetSystemLanguageCode()},
        {"GameName", LoginGoogleView::ProductName()},
        {"GameId", manager->Settings() ? manager->Settings()->Value.GameID : std::string()},
        {"APIversion", manager->ZUV_VERSION},
    };
}

}  // namespace VEDErire
