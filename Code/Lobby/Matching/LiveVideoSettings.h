#pragma once

#include <string>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// The video service's application id: a build setting ("LiveVideo"), never in code. The shipped
// value is a placeholder; the operator's id comes in through ZUV_SETTINGS.
struct LiveVideoSettings {
    std::string appId;
    ZUV_RECORD(LiveVideoSettings, appId)

    // Read once.
    static const LiveVideoSettings& FromSettings();
};

}  // namespace VEDErire
