#pragma once

#include <string>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// The device description sent with requests (header "x-wyf-device-info"); built anew for each.
struct DeviceInfo {
    static constexpr const char* NONE = "none";

    std::string operatingSystem;
    std::string deviceModel;
    std::string deviceType;
    std::string deviceUniqueIdentifier;
    std::string operatingSystemFamily;
    std::string processorCount;
    std::string processorType;
    std::string systemMemorySize;

    // What the device reports now; an empty value is written "none".
    static DeviceInfo Current();
    static std::string CheckNull(const std::string& value);

    ZUV_RECORD(DeviceInfo, operatingSystem, deviceModel, deviceType, deviceUniqueIdentifier,
               operatingSystemFamily, processorCount, processorType, systemMemorySize)
};

}  // namespace VEDErire
