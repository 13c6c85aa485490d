#pragma once

#include <string>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// The call-to-action button of a server-sent picture ("Image" popup).
struct CTABannerConfig {
    static constexpr const char* CLOSE_POPUP = "closePopup";
    static constexpr const char* HTTP_REDIRECT = "httpRedirect";

    // CLOSE_POPUP or HTTP_REDIRECT; any other type shows a button that does nothing.
    std::string type;
    std::string redirectUrl;
    // The button's caption.
    std::string text;

    bool operator==(const CTABannerConfig&) const = default;

    ZUV_RECORD(CTABannerConfig, type, redirectUrl, text)
};

}  // namespace VEDErire
