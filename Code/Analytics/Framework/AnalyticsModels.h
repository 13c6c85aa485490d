#pragma once

#include <optional>
#include <string>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire::Analytics {

// The records the framework hands to its senders. Each writes itself with the engine's JSON
// writer, its base's fields first.
class AnalyticsModel {
public:
    virtual ~AnalyticsModel() = default;
    virtual std::string ToJson() const { return "{}"; }
};

class AnalyticsEventModel : public AnalyticsModel {
public:
    std::string Name = "Unknown";
    std::string TimeStamp = "0";
    std::string Type = "Unknown";

    std::string ToJson() const override;
    ZUV_RECORD(AnalyticsEventModel, Name, TimeStamp, Type)
};

class AnalyticsViewModel : public AnalyticsEventModel {
public:
    bool IsOpen = true;
    std::string TimeInView = "0";

    AnalyticsViewModel() { Type = "view"; }
    AnalyticsViewModel(const AnalyticsViewModel& other) : AnalyticsEventModel() { *this = other; }
    AnalyticsViewModel& operator=(const AnalyticsViewModel& other) {
        Name = other.Name;
        TimeStamp = other.TimeStamp;
        IsOpen = other.IsOpen;
        TimeInView = other.TimeInView;
        Type = other.Type;
        return *this;
    }

    std::string ToJson() const override;
    ZUV_RECORD(AnalyticsViewModel, Name, TimeStamp, Type, IsOpen, TimeInView)
};

class AnalyticsButtonModel : public AnalyticsEventModel {
public:
    std::string Route;

    AnalyticsButtonModel() { Type = "button"; }

    std::string ToJson() const override;
    ZUV_RECORD(AnalyticsButtonModel, Name, TimeStamp, Type, Route)
};

class AnalyticsPauseModel : public AnalyticsEventModel {
public:
    bool Paused = false;

    AnalyticsPauseModel() { Type = Name = "Pause"; }

    std::string ToJson() const override;
    ZUV_RECORD(AnalyticsPauseModel, Name, TimeStamp, Type, Paused)
};

class AnalyticsSessionModel : public AnalyticsModel {
public:
    std::string PlayerId;
    std::string Id;
    std::string BundleId;
    std::string GameId;
    std::string Locale;
    std::string Location;
    std::string TimeStampStart = "0";
    std::string EffectiveTime = "0";
    bool ActiveSession = false;
    std::string IpAddress;
    std::string OS = "Unknown";
    std::string DeviceModel = "Unknown";
    std::string ConnectionType = "Unknown";

    std::string ToJson() const override;
    ZUV_RECORD(AnalyticsSessionModel, PlayerId, Id, BundleId, GameId, Locale, Location, TimeStampStart,
               EffectiveTime, ActiveSession, IpAddress, OS, DeviceModel, ConnectionType)
};

// A time stamp as the session log stores it: the whole number of milliseconds, as text.
std::string TimeStampText(double milliseconds);
// The number a stored time stamp holds; nothing when it is not one.
std::optional<double> ParseTimeStamp(const std::string& text);

}  // namespace VEDErire::Analytics
