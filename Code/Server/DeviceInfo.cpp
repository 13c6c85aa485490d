#include "Code/Server/DeviceInfo.h"

#include "Engine/Device/Device.h"

namespace VEDErire {
namespace {
// A count the system could not tell is absent, not zero.
std::string Count(int value) {
    return value > 0 ? std::to_string(value) : std::string();
}
}  // namespace

std::string DeviceInfo::CheckNull(const std::string& value) {
    return value.empty() ? NONE : value;
}

DeviceInfo DeviceInfo::Current() {
    Engine::Device::Description device = Engine::Device::Describe();
    DeviceInfo info;
    info.operatingSystem = CheckNull(device.operatingSystem);
    info.deviceModel = CheckNull(device.deviceModel);
    info.deviceType = CheckNull(device.deviceType);
    info.deviceUniqueIdentifier = CheckNull(device.uniqueIdentifier);
    info.operatingSystemFamily = CheckNull(device.operatingSystemFamily);
    info.processorCount = CheckNull(Count(device.processorCount));
    info.processorType = CheckNull(device.processorType);
    info.systemMemorySize = CheckNull(Count(device.systemMemorySize));
    return info;
}

}  // namespace VEDErire
