/*
 * Fills and updates the session record that the analytics framework shares through an asset. A
 * start resets the record, gathers player, build, language and device details and stamps the time;
 * updates and the finish then derive the effective time from that stamp and the paused total.
 * These three steps each end by notifying listeners, while the reset is silent.
 */
#include "Code/Analytics/Framework/AnalyticsVariables.h"

#include "Code/Core/DataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Utilities/TimeUtils.h"
#include "Engine/Device/Device.h"
#include "Engine/Native/Reachability.h"
#include "Engine/Settings/BuildSettings.h"

namespace VEDErire::SO {

using Analytics::AnalyticsSessionModel;
using Analytics::ParseTimeStamp;
using Analytics::TimeStampText;

namespace {

struct AppIdentity {
    std::string identifier;
    ZUV_RECORD(AppIdentity, identifier)
};

// The application's identifier as the build names it (Assets/Settings/AppIdentity.json).
std::string ApplicationIdentifier() {
    // Loaded once, on first use. A missing or unreadable setting is remembered as an empty
    // identifier too, so it is not tried again in this run.
    static const std::string identifier = [] {
        const std::optional<std::string> json = Engine::BuildSettings::Load("AppIdentity");
        std::optional<AppIdentity> identity;
        if (json) identity = Engine::Json::FromJson<AppIdentity>(*json);
        return identity ? identity->identifier : std::string();
    }();
    return identifier;
}

std::string ReachabilityName(Engine::NetworkReachability reachability) {
    switch (reachability) {
        case Engine::NetworkReachability::NotReachable:
            return "NotReachable";
        case Engine::NetworkReachability::ReachableViaCarrierDataNetwork:
            return "ReachableViaCarrierDataNetwork";
        case Engine::NetworkReachability::ReachableViaLocalAreaNetwork:
            return "ReachableViaLocalAreaNetwork";
    }
    // Reached only by a value outside the three named cases.
    return "Unknown";
}

}  // namespace

void SO_AnalyticsSessionVariable::SetStartAnalyticsSessionData(const std::string& playerId,
                                                               const std::string& gameId) {
    // Clears what a previous session left in fields that are not filled below, such as Id and
    // IpAddress.
    ResetToDefault();
    m_pausedTime = 0;
    ZUVManager* manager = ZUVManager::Instance();
    // The asset's own localization manager comes first, then the global manager's; with neither,
    // Locale is left empty.
    LocalizationManager* localization = localizationManager ? localizationManager.get()
                                        : manager           ? manager->GetLocalizationManager()
                                                            : nullptr;
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    Value.PlayerId = playerId;
    Value.BundleId = ApplicationIdentifier();
    Value.GameId = gameId;
    Value.Locale = localization ? localization->GetSystemLanguageISO() : std::string();
    if (data && data->HasPlayerData()) {
        const PlayerData& player = data->GetPlayerData();
        Value.Location = player.city + "," + player.country;
    } else {
        Value.Location = "Unknown";
    }
    Value.TimeStampStart = TimeStampText(TimeUtils::GetUtcTimeStamp());
    Value.ActiveSession = true;
    Value.EffectiveTime = "0";
    Value.OS = Engine::Device::OperatingSystem();
    Value.DeviceModel = Engine::Device::DeviceModel();
    Value.ConnectionType = ReachabilityName(Engine::Reachability::Current());
    // Raised after the last field is set, so listeners see a complete session.
    OnValueChanged.Invoke();
}

double SO_AnalyticsSessionVariable::CalculateEffectiveTime() const {
    const std::optional<double> start = ParseTimeStamp(Value.TimeStampStart);
    if (!start) return 0;
    // With a start of 1000000, a current time of 1090000 and 30000 paused, the result is 60000.
    return TimeUtils::GetUtcTimeStamp() - *start - m_pausedTime;
}

void SO_AnalyticsSessionVariable::UpdateAnalyticsSessionData() {
    Value.EffectiveTime = TimeStampText(CalculateEffectiveTime());
    OnValueChanged.Invoke();
}

void SO_AnalyticsSessionVariable::SetFinishAnalyticsSessionData() {
    Value.EffectiveTime = TimeStampText(CalculateEffectiveTime());
    Value.ActiveSession = false;
    // GGAnalytics::FinishSession resets the record right after this call, so listeners must read
    // the final values during this notice.
    OnValueChanged.Invoke();
}

void SO_AnalyticsSessionVariable::ResetToDefault() {
    m_pausedTime = 0;
    Value = AnalyticsSessionModel();
}

}  // namespace VEDErire::SO
