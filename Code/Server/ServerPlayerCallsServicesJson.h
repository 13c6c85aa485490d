#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Code/Core/Localization.h"
#include "Code/Core/RewardRecords.h"
#include "Code/Core/VedErireSettings.h"
#include "Engine/Codec/JsonRecord.h"

// Bodies and replies of the player service endpoints.
namespace VEDErire {

struct Topic {
    int32_t id = 0;
    std::string text;

    bool operator==(const Topic&) const = default;

    ZUV_RECORD(Topic, id, text)
};

// The topics of the support form.
struct SupportTopics {
    int32_t idMatch = 0;
    std::vector<Topic> topics;

    bool operator==(const SupportTopics&) const = default;

    ZUV_RECORD(SupportTopics, idMatch, topics)
};

struct SubscribeEventData {
    std::string imageName;

    ZUV_RECORD(SubscribeEventData, imageName)
};

struct LocalizationList {
    std::vector<Localization> localizations;

    ZUV_RECORD(LocalizationList, localizations)
};

// One of the app's own tracking events, with the device ids nested under "deviceId".
struct EventData {
    DeviceIds deviceId;
    std::string eventName;

    ZUV_RECORD(EventData, deviceId, eventName)
};

// The balances around a prize code; -1 stands for a balance the reply did not give.
struct PrizeBalance {
    float real = -1;
    float bonus = -1;
    float fake = -1;

    bool operator==(const PrizeBalance&) const = default;

    ZUV_RECORD(PrizeBalance, real, bonus, fake)
};

struct PrizeResult {
    using Balance = PrizeBalance;

    std::string code;
    PrizeBalance before;
    PrizeBalance after;

    bool operator==(const PrizeResult&) const = default;

    ZUV_RECORD(PrizeResult, code, before, after)
};

}  // namespace VEDErire
