#pragma once

#include <string>
#include <string_view>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// One message in the three languages the server writes (the maintenance reply is one).
struct LocalizedText {
    std::string en;
    std::string es;
    std::string fr;

    // English for any language the record does not carry.
    const std::string& GetText(std::string_view language) const {
        if (language == "es") return es;
        if (language == "fr") return fr;
        return en;
    }

    bool operator==(const LocalizedText&) const = default;

    ZUV_RECORD(LocalizedText, en, es, fr)
};

}  // namespace VEDErire
