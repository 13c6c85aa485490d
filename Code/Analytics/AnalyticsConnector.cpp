/*
 * Passes events from app code, UI signals and logins on to the analytics receivers, and runs the
 * device-id and attribution uploads beside them. The custom-event methods first store a copy
 * through Keep and then call the framework or the server; a missing receiver drops the event
 * quietly. Start subscribes to the signals, then fills the device ids and the attribution record,
 * and OnDestroy takes the subscriptions back. The uploads share m_deviceIds, m_attribution and
 * m_attributionReceived: SetUTMs fills the record and waits for the ids, while OnSessionStarted
 * decides by three rules whether a login sends it. Callbacks handed outside hold a weak pointer to
 * m_alive and do nothing once the connector is gone.
 */
#include "Code/Analytics/AnalyticsConnector.h"

#include "Code/Analytics/Framework/GGAnalytics.h"

#include <charconv>
#include <ostream>

#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerMiscCalls.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/View.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/Routine.h"
#include "Engine/Device/Device.h"
#include "Engine/Native/AdvertisingId.h"

namespace VEDErire {
namespace {

// Without a format argument, to_chars writes the fewest digits that read back as the same number,
// whatever the locale: 0.1f gives "0.1" and 3 gives "3".
template <class Number>
std::string Shortest(Number number) {
    // 64 characters hold any int64 and the shortest form of any double, so the empty-string result
    // is only a fallback.
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, number);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

// Null while the manager is absent, for example during startup or shutdown, so each caller checks
// it before use.
DataManager* Data() {
    ZUVManager* manager = ZUVManager::Instance();
    return manager ? manager->GetDataManager() : nullptr;
}

LocalDataManager* Local() {
    DataManager* data = Data();
    return data ? data->GetLocalData() : nullptr;
}

// The server copy keeps numbers as numbers; a float goes as the double its shortest text reads as.
ServerMiscCalls::EngagementEventData::Value ServerValue(const AnalyticsValue& value) {
    using Value = ServerMiscCalls::EngagementEventData::Value;
    // A float cast straight to double would show its rounding error: 0.1f would reach the server
    // as 0.10000000149011612. Going through the text "0.1" gives the double 0.1 instead. The other
    // integer types are widened to int64.
    return std::visit(
        [](const auto& v) -> Value {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, bool> ||
                          std::is_same_v<V, double>)
                return v;
            else if constexpr (std::is_same_v<V, float>)
                return std::stod(Shortest(v));
            else
                return static_cast<std::int64_t>(v);
        },
        value.Value());
}

}  // namespace

// Text form of the held value: a string unchanged, a bool as "true" or "false", a number by its
// shortest digits.
std::string AnalyticsValue::Text() const {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // String and bool must be sorted out at compile time, because Shortest compiles for
            // neither: to_chars has no usable overload for them.
            if constexpr (std::is_same_v<V, std::string>)
                return v;
            else if constexpr (std::is_same_v<V, bool>)
                return v ? "true" : "false";
            else
                return Shortest(v);
        },
        m_value);
}

std::ostream& operator<<(std::ostream& out, const AnalyticsValue& value) {
    return out << value.Text();
}

// Inside the class the plain name GGAnalytics means the member, so the framework class has to be
// named through its namespace.
AnalyticsConnector::AnalyticsConnector() : GGAnalytics(Analytics::GGAnalytics::Create()) {}

void AnalyticsConnector::OnApplicationPause(bool paused) {
    if (GGAnalytics) GGAnalytics->OnAppPause(paused);
}

// A login has two handlers here, the session start and the mobile-analytics confirmation check.
// The scriptable events are optional, so each is tested for null. Every Add and AddListener needs
// its counterpart in OnDestroy.
void AnalyticsConnector::Start() {
    EventsManager::OnUserLogged.Add(this, &AnalyticsConnector::OnSessionStarted);
    EventsManager::OnUserLoggedOut.Add(this, &AnalyticsConnector::OnSessionFinished);
    EventsManager::OnUserRegistered.Add(this, &AnalyticsConnector::OnRegistered);
    EventsManager::OnUserLogged.Add(this, &AnalyticsConnector::CheckConfirmationAndSendToMobileAnalytics);
    UIEvents::OnLayoutItemShown.Add(this, &AnalyticsConnector::OnLayoutItemShown);
    UIEvents::OnGoLayout.Add(this, &AnalyticsConnector::OnLayoutItemShown);
    if (OnClick) OnClick->AddListener(this, &AnalyticsConnector::OnClicked);
    if (CustomStringEvent) CustomStringEvent->AddListener(this, &AnalyticsConnector::OnCustomString);
    if (CustomStringFloatEvent) CustomStringFloatEvent->AddListener(this, &AnalyticsConnector::OnRevenue);
    // Marks that there are subscriptions to take back; OnDestroy does nothing without it.
    m_started = true;
    // Both calls create the attribution record if needed and fill different fields of it: the
    // first the device ids, the second the analytics id and the player id.
    RefreshDeviceIds();
    LoadAttributionLocalData();
}

// Listeners are removed through the current event pointers, so OnClick, CustomStringEvent and
// CustomStringFloatEvent must still be the objects that Start subscribed to.
void AnalyticsConnector::OnDestroy() {
    if (!m_started) return;
    EventsManager::OnUserLogged.Remove(this, &AnalyticsConnector::OnSessionStarted);
    EventsManager::OnUserLoggedOut.Remove(this, &AnalyticsConnector::OnSessionFinished);
    EventsManager::OnUserRegistered.Remove(this, &AnalyticsConnector::OnRegistered);
    EventsManager::OnUserLogged.Remove(this, &AnalyticsConnector::CheckConfirmationAndSendToMobileAnalytics);
    UIEvents::OnLayoutItemShown.Remove(this, &AnalyticsConnector::OnLayoutItemShown);
    UIEvents::OnGoLayout.Remove(this, &AnalyticsConnector::OnLayoutItemShown);
    if (OnClick) OnClick->RemoveListener(this, &AnalyticsConnector::OnClicked);
    if (CustomStringEvent) CustomStringEvent->RemoveListener(this, &AnalyticsConnector::OnCustomString);
    if (CustomStringFloatEvent) CustomStringFloatEvent->RemoveListener(this, &AnalyticsConnector::OnRevenue);
    m_started = false;
}

// Drops the oldest event before adding the new one, so the list never passes MAX_KEPT: with 1000
// events kept, the next one removes the first and the size stays at 1000.
void AnalyticsConnector::Keep(SentEvent event) {
    if (m_sent.size() >= MAX_KEPT) m_sent.pop_front();
    m_sent.push_back(std::move(event));
}

// ---------------------------------------------------------------- events

void AnalyticsConnector::SendCustomStringEvent(const std::string& name) {
    Log::Show("SIMPLE EVENT TRIGGERED : " + name);
    // The copy is kept before the framework is checked, so an event shows up in sent() even when
    // there is no framework to receive it.
    Keep({name, {}, false, false});
    if (GGAnalytics) GGAnalytics->SendCustomStringEvent(name);
}

void AnalyticsConnector::SendEngagementCustomStringEvent(const std::string& name) {
    Log::Show("SIMPLE EVENT TRIGGERED : " + name);
    Keep({name, {}, false, false});
    if (GGAnalytics) GGAnalytics->SendEngagementCustomStringEvent(name);
}

void AnalyticsConnector::SendCustomNameWithPropertiesEvent(const std::string& name,
                                                           const AnalyticsProperties& properties) {
    Log::Show("CUSTOM PROPERTY EVENT TRIGGERED: " + name);
    Keep({name, properties, false, false});
    if (GGAnalytics) GGAnalytics->SendCustomStringWithPropertiesEvent(name, properties);
}

// The two routes exclude each other: an event for the server does not reach the engagement sender.
// isCross matters for the server route alone, though the kept copy records it in both cases.
void AnalyticsConnector::SendEngagementCustomNameWithPropertiesEvent(const std::string& eventName,
                                                                     AnalyticsProperties properties,
                                                                     bool isCross, bool sendToServer) {
    Keep({eventName, properties, isCross, sendToServer});
    if (sendToServer)
        SendDataToServer(eventName, properties, isCross);
    else if (GGAnalytics)
        GGAnalytics->SendEngagementCustomStringWithPropertiesEvent(eventName, properties);
}

// Wraps the single pair in a property list and takes the route above, so the event is kept once,
// there.
void AnalyticsConnector::SendEngagementEventWithProperty(const std::string& eventName,
                                                         const std::string& keyProperty,
                                                         AnalyticsValue valueProperty, bool isCross,
                                                         bool sendToServer) {
    SendEngagementCustomNameWithPropertiesEvent(eventName, {{keyProperty, std::move(valueProperty)}}, isCross,
                                                sendToServer);
}

// Converts each value with ServerValue, so numbers and bools keep their type instead of becoming
// text. A direct call bypasses Keep and leaves no trace in sent(); without the data manager the
// event is lost.
void AnalyticsConnector::SendDataToServer(const std::string& name, const AnalyticsProperties& properties,
                                          bool isCross) {
    DataManager* data = Data();
    if (!data) return;
    ServerMiscCalls::EngagementEventData event;
    for (const auto& [key, value] : properties) event.Set(key, ServerValue(value));
    data->SendDataToEngagement(name, std::move(event), isCross);
}

void AnalyticsConnector::SendCustomRevenueEvent(const SO::StringFloat& revenue) {
    Log::Show("REVENUE EVENT TRIGGERED : " + revenue.text + " " + Shortest(revenue.param) + " " + revenue.currency);
    // The kept copy turns the amount and the currency into properties named "param" and
    // "currency", while the framework gets them as separate arguments.
    Keep({revenue.text, {{"param", revenue.param}, {"currency", revenue.currency}}, false, false});
    if (GGAnalytics) GGAnalytics->SendCustomRevenueEvent(revenue.text, revenue.param, revenue.currency);
}

// Goes straight to the framework: neither logged nor kept in sent().
void AnalyticsConnector::SendCustomChargeDetailWithItemsEvent(const AnalyticsProperties& detail,
                                                              const std::vector<AnalyticsProperties>& items) {
    if (GGAnalytics) GGAnalytics->SendCustomChargeDetailAndItemsEvent(detail, items);
}

void AnalyticsConnector::PushProfileProperty(const std::string& name, const std::string& value) {
    if (GGAnalytics) GGAnalytics->PushProperty(name, value);
}

// Sends the device ids as they stand, without waiting for a refresh under way. The log line is
// written before the server is looked up, so it does not prove that a request went out.
void AnalyticsConnector::SendCustomStringEventToServer(const std::string& name) {
    Log::Show("SIMPLE SERVER EVENT TRIGGERED : " + name);
    DataManager* data = Data();
    ServerDataManager* server = data ? data->ServerManager() : nullptr;
    if (ServerPlayerCalls* calls = server ? server->playerCalls() : nullptr)
        calls->SendServerEvent(m_deviceIds, name, nullptr);
}

// Same path as the call above, but through the public endpoint of the player calls.
void AnalyticsConnector::SendPublicCustomStringEventToServer(const std::string& name) {
    Log::Show("SIMPLE PUBLIC SERVER EVENT TRIGGERED : " + name);
    DataManager* data = Data();
    ServerDataManager* server = data ? data->ServerManager() : nullptr;
    if (ServerPlayerCalls* calls = server ? server->playerCalls() : nullptr)
        calls->SendPublicServerEvent(m_deviceIds, name);
}

// ---------------------------------------------------------------- mobile-analytics slots

void AnalyticsConnector::SendMobileAnalyticsEvent(const std::string& eventName) {
    // Calling an empty std::function throws, so every slot is tested first; an event sent before
    // its slot is filled is dropped, not queued.
    if (m_sendMobileAnalyticsEvent) m_sendMobileAnalyticsEvent(eventName);
}
void AnalyticsConnector::SendMobileAnalyticsEventDict(const std::string& eventName,
                                                      const AnalyticsProperties& parameters) {
    if (m_sendMobileAnalyticsEventDict) m_sendMobileAnalyticsEventDict(eventName, parameters);
}
void AnalyticsConnector::SendMobileAnalyticsTransaction(const std::string& currency, float value) {
    if (m_sendMobileAnalyticsTransaction) m_sendMobileAnalyticsTransaction(currency, value);
}
// Also runs at each login, through the subscription made in Start. The slot is read at that
// moment, so a handler registered after Start still takes part.
void AnalyticsConnector::CheckConfirmationAndSendToMobileAnalytics() {
    if (m_checkConfirmationAndSendToMobileAnalytics) m_checkConfirmationAndSendToMobileAnalytics();
}
void AnalyticsConnector::SetLocalPendingConfirmationMail(const std::string& mail) {
    if (m_setLocalPendingConfirmationMail) m_setLocalPendingConfirmationMail(mail);
}
void AnalyticsConnector::CheckFirstDeposit() {
    if (m_checkFirstDeposit) m_checkFirstDeposit();
}
// Passing an empty function switches the slot off again; the same holds for the other five
// setters.
void AnalyticsConnector::AddSendMobileAnalyticsEventConnector(std::function<void(const std::string&)> handler) {
    m_sendMobileAnalyticsEvent = std::move(handler);
}
void AnalyticsConnector::AddSendMobileAnalyticsEventConnectorDict(
    std::function<void(const std::string&, const AnalyticsProperties&)> handler) {
    m_sendMobileAnalyticsEventDict = std::move(handler);
}
void AnalyticsConnector::AddSendMobileAnalyticsTransactionConnector(
    std::function<void(const std::string&, float)> handler) {
    m_sendMobileAnalyticsTransaction = std::move(handler);
}
void AnalyticsConnector::AddCheckConfirmationAndSendToMobileAnalyticsConnector(std::function<void()> handler) {
    m_checkConfirmationAndSendToMobileAnalytics = std::move(handler);
}
void AnalyticsConnector::AddSetLocalPendingConfirmationMailConnector(
    std::function<void(const std::string&)> handler) {
    m_setLocalPendingConfirmationMail = std::move(handler);
}
void AnalyticsConnector::AddCheckFirstDepositConnector(std::function<void()> handler) {
    m_checkFirstDeposit = std::move(handler);
}

// Travels only through the mobile-analytics slot, so a registration before that slot is filled
// goes unreported.
void AnalyticsConnector::OnRegistered() {
    SendMobileAnalyticsEvent("Registration");
}

// ---------------------------------------------------------------- onboarding

bool AnalyticsConnector::IsTutorialDone() const {
    LocalDataManager* local = Local();
    return local && local->GetTutorialStep() == DataManager::TUTORIAL_DONE;
}

void AnalyticsConnector::SendStartOnboardingEngagementEvent(const std::string& name) {
    if (IsTutorialDone()) return;
    SendEngagementEventWithProperty(name, "Status", "Started", false, false);
}

// Builds the list from the arguments that carry something and sends it to the engagement sender.
// With status "Done", 2.5 seconds, -1 matches, no button, game "g1" and ftd false, the properties
// are Status "Done", Loading Seconds "2.5" and Game Selected "g1".
void AnalyticsConnector::SendOnboardingEngagementEvent(const std::string& name, const std::string& status,
                                                       double seconds, int playerMatchesEnd,
                                                       const std::string& pressedButton,
                                                       const std::string& gameID, bool ftd) {
    if (IsTutorialDone()) return;
    AnalyticsProperties properties{{"Status", status}};
    // Only exactly -1 means "not given"; 0 is a real value and goes out as "0". Both numbers are
    // sent as text, unlike FTD, which stays a bool.
    if (seconds != -1) properties.emplace_back("Loading Seconds", Shortest(seconds));
    if (playerMatchesEnd != -1) properties.emplace_back("Matches Played", std::to_string(playerMatchesEnd));
    if (!pressedButton.empty()) properties.emplace_back("Pressed", pressedButton);
    if (!gameID.empty()) properties.emplace_back("Game Selected", gameID);
    if (ftd) properties.emplace_back("FTD", true);
    SendEngagementCustomNameWithPropertiesEvent(name, std::move(properties), false, false);
}

// ---------------------------------------------------------------- push prompt

void AnalyticsConnector::RegisterForNotification() {
    // The handler is set before the framework is asked to register, so an answer that comes during
    // that call already finds it.
    ZUVManager* manager = ZUVManager::Instance();
    if (manager) {
        // The manager holds the handler and may outlive the connector; the weak pointer is checked
        // before this is touched.
        std::weak_ptr<int> alive = m_alive;
        manager->OnRegisterForNotificationEngagement = [this, alive](bool accepted) {
            if (!alive.expired()) OnRegisterForNotificationEngagement(accepted);
        };
    }
    // The prompt is marked as asked even when there is no framework to show it.
    if (LocalDataManager* local = Local()) local->SetNotificationPermissionAsked(true, true);
    if (GGAnalytics) GGAnalytics->RegisterForNotifications();
    Log::Show("[NativePushNotificationPopup] Showed");
}

// On Android, or once the tutorial is done, the answer is ignored and the manager's delegate stays
// set. Otherwise the answer is logged and the delegate cleared, so it serves one answer.
void AnalyticsConnector::OnRegisterForNotificationEngagement(bool accepted) {
    if (Engine::Device::Platform() == Engine::RuntimePlatform::Android || IsTutorialDone()) return;
    Log::Show(std::string("[NativePushNotificationPopup] Response: ") + (accepted ? "True" : "False"));
    if (ZUVManager* manager = ZUVManager::Instance()) {
        // Moved out first: the delegate being cleared may be the one running now.
        std::function<void(bool)> running = std::move(manager->OnRegisterForNotificationEngagement);
        manager->OnRegisterForNotificationEngagement = nullptr;
    }
}

// ---------------------------------------------------------------- screens

void AnalyticsConnector::OnButtonClicked(const std::string& buttonName) {
    // Starts from an empty route, so the framework receives only the current view and popup, such
    // as "Shop/Buy".
    if (GGAnalytics) GGAnalytics->ButtonClicked(buttonName, GetCurrentRoute(""));
}

std::string AnalyticsConnector::GetCurrentRoute(const std::string& route) const {
    ZUVManager* manager = ZUVManager::Instance();
    UIManager* ui = manager ? manager->GetUIManager() : nullptr;
    if (!ui) return "Root";
    std::string result = route;
    // Adds one screen name to the route; a null screen or one without a game object adds nothing.
    // From the route "Home", view "Shop" and popup "Buy" give "Home/Shop/Buy"; from an empty route
    // the leading slash is left out.
    auto extend = [&result](const Engine::Behaviour* screen) {
        if (!screen || !screen->gameObject()) return;
        const std::string& name = screen->gameObject()->name();
        result = result.empty() ? name : result + "/" + name;
    };
    // The view goes before the popup, because the order of these calls is the order in the route.
    if (ViewsManager* views = ui->viewManager()) extend(views->Current());
    if (PopsManager* pops = ui->popsManager()) extend(pops->Current());
    return result;
}

// Only remembers the index and sends nothing. Both layout signals end here; without a UI manager
// the old index stays, -1 until the first accepted one.
void AnalyticsConnector::LayoutItemShown(int itemIndex) {
    ZUVManager* manager = ZUVManager::Instance();
    if (itemIndex != m_lastLayoutItemShown && manager && manager->GetUIManager())
        m_lastLayoutItemShown = itemIndex;
}

// ---------------------------------------------------------------- device ids and attribution

ServerPlayerCalls::AttributionData& AnalyticsConnector::GetAttribution() {
    if (!m_attribution) m_attribution.emplace();
    return *m_attribution;
}

std::string AnalyticsConnector::GetIdfv() const {
    return Engine::Device::UniqueIdentifier();
}

void AnalyticsConnector::RefreshDeviceIds() {
    // Lowered first, so an attribution that arrives during the refresh waits for the new ids.
    m_deviceIds.DevicesIdsRefreshed = false;
    m_deviceIds.idfv = GetIdfv();
    if (Engine::Device::Platform() == Engine::RuntimePlatform::Android) {
        std::weak_ptr<int> alive = m_alive;
        // The answer may come later, and the refresh ends only in OnGetAdvertisingId. Elsewhere no
        // advertising id is requested, and the refresh ends at once with the idfv.
        Engine::AdvertisingId::Request(
            [this, alive](const std::string& id, bool tracking, const std::string& error) {
                if (!alive.expired()) OnGetAdvertisingId(id, tracking, error);
            });
    } else {
        UpdateDeviceIdsInAttribution();
    }
    Log::Show("[Analytics] RefreshDeviceIds");
}

void AnalyticsConnector::OnGetAdvertisingId(const std::string& advertisingId, bool trackingEnabled,
                                            const std::string& errorMsg) {
    // The id itself stays out of the log.
    Log::Show(std::string("Google id OnGetGoogleAdId: ") + (advertisingId.empty() ? "none" : "received") +
              (trackingEnabled ? "" : ", tracking off") + (errorMsg.empty() ? "" : ", error: " + errorMsg));
    // An empty id or an error still ends the refresh; otherwise the waiting uploads would never go
    // out.
    m_deviceIds.gpsadid = advertisingId;
    UpdateDeviceIdsInAttribution();
}

// Copies the ids into the record and raises the flag that WaitRefreshDevicesIds polls. Any call
// therefore releases the waiting uploads with whatever ids m_deviceIds holds then, so set the ids
// before calling.
void AnalyticsConnector::UpdateDeviceIdsInAttribution() {
    ServerPlayerCalls::AttributionData& attribution = GetAttribution();
    attribution.gpsadid = m_deviceIds.gpsadid;
    attribution.idfv = m_deviceIds.idfv;
    m_deviceIds.DevicesIdsRefreshed = true;
}

// Either field stays empty when nothing is stored, and OnSessionStarted reads that emptiness in
// its rules.
void AnalyticsConnector::LoadAttributionLocalData() {
    ServerPlayerCalls::AttributionData& attribution = GetAttribution();
    attribution.trackingId = GetAnalyticsId();
    DataManager* data = Data();
    attribution.playerId = data ? data->GetLocalPlayerId() : std::string();
}

void AnalyticsConnector::SetUTMs(const std::string& adid, const std::string& network, const std::string& adgroup,
                                 const std::string& campaign, const std::string& creative,
                                 const std::string& clickLabel, const std::string& trackerName,
                                 const std::string& trackerToken, const std::string& attributionSdkId) {
    Log::Show("[Analytics] Attribution received");
    // Lets rules B and C of OnSessionStarted apply. If the conversion data comes before any player
    // is known, playerId stays empty here and the next login uploads the record again through rule
    // C, now with the player.
    m_attributionReceived = true;
    ServerPlayerCalls::AttributionData& attribution = GetAttribution();
    attribution.adid = adid;
    attribution.network = network;
    attribution.adgroup = adgroup;
    attribution.campaign = campaign;
    attribution.creative = creative;
    attribution.clickLabel = clickLabel;
    attribution.trackerName = trackerName;
    attribution.trackerToken = trackerToken;
    DataManager* data = Data();
    attribution.playerId = data ? data->GetLocalPlayerId() : std::string();
    attribution.appsFlyerId = attributionSdkId;
    // The routine takes its own copy of the record, so a logout or a second arrival during the
    // wait does not change what this one sends.
    StartRoutine(WaitRefreshDevicesIds(attribution));
}

// Each arrival uploads what it brought: a second one before the ids are in sends its own record,
// not a copy of the first that the transport would drop as a repeat.
Engine::Routine AnalyticsConnector::WaitRefreshDevicesIds(ServerPlayerCalls::AttributionData arrived) {
    Engine::WaitUntil refreshed([this] { return m_deviceIds.DevicesIdsRefreshed; });
    // Waits only while a refresh is open; with the ids already in, the upload goes on without
    // suspending.
    if (!m_deviceIds.DevicesIdsRefreshed) co_await refreshed;
    // The copy was made before the wait, so the ids that came in meanwhile have to be written into
    // it now.
    arrived.idfv = m_deviceIds.idfv;
    arrived.gpsadid = m_deviceIds.gpsadid;
    SendAttribution(arrived);
}

// A player set here matters at the next login: it turns off rules A and C, and if it differs from
// the local player the whole record is replaced.
void AnalyticsConnector::SetPlayerIdAttribution(const std::string& playerId) {
    GetAttribution().playerId = playerId;
}

void AnalyticsConnector::OnSessionStarted() {
    Log::Show("[Analytics session] Started!");
    DataManager* data = Data();
    // The framework session needs loaded player data; the attribution part below runs even without
    // it.
    if (data && data->HasPlayerData() && GGAnalytics) {
        ZUVManager* manager = ZUVManager::Instance();
        const std::string gameId = manager && manager->Settings() ? manager->Settings()->Value.GameID : "";
        GGAnalytics->StartSession(data->GetPlayerData().playerId, gameId);
    }
    if (!m_attribution) return;
    const std::string localPlayer = data ? data->GetLocalPlayerId() : std::string();
    // Another account on this device: its record is not this one's.
    if (!localPlayer.empty() && !m_attribution->playerId.empty() && localPlayer != m_attribution->playerId) {
        // For a record of "p1" and a local player "p2", everything gathered for "p1" is dropped.
        // With the received flag lowered too, only rule A can still cause an upload in this login.
        m_attribution.emplace();
        m_attributionReceived = false;
    }
    // Rule A: first time in the game and no player on the record. Rule B: conversion data arrived
    // but there is no analytics id. Rule C: conversion data arrived but there is no player. A
    // record with player "p1", analytics id "t1" and conversion data meets none of them and is not
    // sent again.
    const bool firstTime = data && data->FirstTimeInGame;
    const bool ruleA = firstTime && m_attribution->playerId.empty();
    const bool ruleB = m_attributionReceived && m_attribution->trackingId.empty();
    const bool ruleC = m_attribution->playerId.empty() && m_attributionReceived;
    if (!ruleA && !ruleB && !ruleC) return;
    // Filling in the player turns off rules A and C for this account's next login. Rule B can hold
    // again until SetAnalyticsId fills trackingId.
    m_attribution->playerId = localPlayer;
    // This upload does not wait for a refresh: it takes the ids known now, and they must be in the
    // record before it is sent.
    UpdateDeviceIdsInAttribution();
    SendAttribution(*m_attribution);
}

void AnalyticsConnector::SendAttribution(const ServerPlayerCalls::AttributionData& attribution) {
    DataManager* data = Data();
    ServerDataManager* server = data ? data->ServerManager() : nullptr;
    ServerPlayerCalls* calls = server ? server->playerCalls() : nullptr;
    if (!calls) {
        // Without the server calls the failure takes the same path as a failed request, so both
        // end in OnInitialDataSend.
        OnInitialDataSend(false);
        return;
    }
    // The request can finish after the connector is destroyed, so its answer must check the weak
    // pointer first.
    std::weak_ptr<int> alive = m_alive;
    calls->SetInitalPlayerData(attribution, [this, alive](bool success) {
        if (!alive.expired()) OnInitialDataSend(success);
    });
}

// A failure is only logged; nothing is queued for a retry here.
void AnalyticsConnector::OnInitialDataSend(bool success) {
    if (success)
        Log::Show("Attribution sent correctly");
    else
        Log::Show("Error sending attribution", Log::LogType::WARNING);
}

// Forgets what belongs to the player: the stored analytics id, the record and the received flag.
// The device ids stay in m_deviceIds, and a later upload copies them into the new record.
void AnalyticsConnector::OnSessionFinished() {
    if (LocalDataManager* local = Local()) local->DeleteAnalyticsID(true);
    m_attribution.emplace();
    m_attributionReceived = false;
    DataManager* data = Data();
    // The framework session is closed only if the player data is still loaded when the logout
    // signal arrives.
    if (data && data->HasPlayerData() && GGAnalytics) GGAnalytics->FinishSession();
}

// ---------------------------------------------------------------- analytics id

std::string AnalyticsConnector::GetAnalyticsId() const {
    LocalDataManager* local = Local();
    return local ? local->GetAnalyticsId() : std::string();
}

// The record is updated even when local data is missing, but then the id is not stored and does
// not survive a restart. A filled trackingId turns off rule B of OnSessionStarted.
void AnalyticsConnector::SetAnalyticsId(const std::string& analyticsId) {
    GetAttribution().trackingId = analyticsId;
    if (LocalDataManager* local = Local()) local->SetAnalyticsID(analyticsId, true);
}

}  // namespace VEDErire
