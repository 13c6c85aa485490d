#pragma once

#include <string>
#include <string_view>

#include "Engine/Device/Device.h"

namespace VEDErire {

// Amounts, dates, card numbers and language codes turned into the texts the lobby shows.
class Converters {
public:
    Converters() = delete;

    static constexpr const char* DEFAULT_ISO = "en_GB";

    // The ISO form ("es_ES") of a device language; "en_GB" for the undetermined one and every
    // language after Chinese Traditional.
    static std::string FromSystemLanguageToISO(Engine::SystemLanguage language);
    // The part before the first "_" ("es_ES" gives "es"); the whole text when it has none.
    static std::string FromISOToLanguageCode(std::string_view iso);
};

}  // namespace VEDErire
