#pragma once

#include <string>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// One server-sent text in one language; lists of it carry every localized title and message.
struct Localization {
    std::string lang;
    std::string name;

    bool operator==(const Localization&) const = default;

    ZUV_RECORD(Localization, lang, name)
};

}  // namespace VEDErire
