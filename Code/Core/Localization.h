#pragma once

#include <string>
#include <vector>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// One server-sent text in one language; lists of it carry every localized title and message.
struct Localization {
    std::string lang;
    std::string name;

    bool operator==(const Localization&) const = default;

    const std::string& container() const { return name; }

    // Old entry points kept for their callers; each logs that it is deprecated. The text of the
    // list in the player's language (else English, else empty), as the localization manager's
    // outside chooser picks it.
    static std::string GetText(const std::vector<Localization>& localizations);
    // The text analytics carry: the English one, else "UnKnown".
    static std::string GetTextWithFallbackISO(const std::vector<Localization>& localizations);

    ZUV_RECORD(Localization, lang, name)
};

}  // namespace VEDErire
