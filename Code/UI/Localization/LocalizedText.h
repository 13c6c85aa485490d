#pragma once

#include <string>
#include <string_view>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// One text in each language that configuration carries (the languages are the record's keys).
struct Translations {
    std::string de, es, fr, ja, it, br, pt, nl, hr, fa, en;

    bool operator==(const Translations&) const = default;

    ZUV_RECORD(Translations, de, es, fr, ja, it, br, pt, nl, hr, fa, en)
};

// A text that comes from configuration rather than from the text table: the maintenance message,
// a country's name.
struct LocalizedText {
    Translations message;

    // The app's three languages; English for any other code.
    const std::string& GetText(std::string_view language) const {
        if (language == "es") return message.es;
        if (language == "fr") return message.fr;
        return message.en;
    }

    bool operator==(const LocalizedText&) const = default;

    ZUV_RECORD(LocalizedText, message)
};

}  // namespace VEDErire
