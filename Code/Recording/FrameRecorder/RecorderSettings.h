#pragma once

#include <cstdint>

#include "Code/Core/VedErireSettings.h"
#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// The frame recorder's settings asset ("RecorderSettings" in Assets/Settings).
struct RecorderSettings {
    static constexpr const char* ASSET_NAME = "RecorderSettings";

    int32_t Fps = 7;       // frames captured per second
    float TimeToSend = 5;  // seconds of recording per block
    RESOLUTION Resolution = RESOLUTION::_240x428;
    ZUV_RECORD(RecorderSettings, Fps, TimeToSend, Resolution)

    static RecorderSettings Load() { return LoadSettingsRecord<RecorderSettings>(ASSET_NAME); }
};

}  // namespace VEDErire
