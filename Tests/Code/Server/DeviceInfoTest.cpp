/*
 * Checks the device description sent as JSON: numbers become strings, and whatever the system
 * leaves unknown becomes "none". One test feeds in a made-up device, the other reads the real
 * machine.
 */
#include "Code/Server/DeviceInfo.h"

#include <gtest/gtest.h>

#include "Engine/Device/Device.h"
#include "Tests/Support/ScratchFolder.h"

namespace VEDErire {
namespace {

class DeviceInfoTest : public ::testing::Test {
protected:
    // The override is process-wide; without this the made-up device would reach later tests.
    void TearDown() override { Engine::Device::SetDescriptionForTests(std::nullopt); }
};

TEST_F(DeviceInfoTest, WhatTheSystemDoesNotTellIsWrittenNone) {
    Engine::Device::Description device;
    device.operatingSystem = "Android OS 14 / API-34";
    device.deviceModel = "Pixel 8";
    device.deviceType = "Handheld";
    device.uniqueIdentifier = "abc123";
    device.operatingSystemFamily = "";
    device.processorCount = 8;
    device.processorType = "";  // no processor description
    // Zero counts as unknown for a number, as an empty text does for a string: both end as "none",
    // while the count of 8 is written "8".
    device.systemMemorySize = 0;
    Engine::Device::SetDescriptionForTests(device);

    DeviceInfo info = DeviceInfo::Current();
    EXPECT_EQ(info.processorType, "none");
    EXPECT_EQ(
        Engine::Json::ToJson(info),
        R"({"operatingSystem":"Android OS 14 / API-34","deviceModel":"Pixel 8","deviceType":"Handheld",)"
        R"("deviceUniqueIdentifier":"abc123","operatingSystemFamily":"none","processorCount":"8",)"
        R"("processorType":"none","systemMemorySize":"none"})");
    EXPECT_EQ(DeviceInfo::CheckNull(""), "none");
    EXPECT_EQ(DeviceInfo::CheckNull("x"), "x");
}

TEST_F(DeviceInfoTest, ThisDesktopDescribesItselfWithEveryFieldFilled) {
    Engine::Testing::ScratchDataFolder folder;  // the device id file
    // Drops an id read earlier, so this one belongs to the scratch folder. The reset at the end
    // keeps it from outliving that folder.
    Engine::Device::ResetIdentifierForTests();
    DeviceInfo info = DeviceInfo::Current();
    EXPECT_EQ(info.deviceType, "Desktop");
    EXPECT_EQ(info.operatingSystemFamily, "Linux");
    EXPECT_EQ(info.deviceUniqueIdentifier, Engine::Device::UniqueIdentifier());
    // std::stoi throws on "none", so an unknown value fails the test here too.
    EXPECT_GT(std::stoi(info.processorCount), 0);
    EXPECT_GT(std::stoi(info.systemMemorySize), 0);
    for (const std::string* value : {&info.operatingSystem, &info.deviceModel, &info.processorType})
        EXPECT_FALSE(value->empty());
    Engine::Device::ResetIdentifierForTests();
}

}  // namespace
}  // namespace VEDErire
