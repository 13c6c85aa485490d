#pragma once

#include <string>
#include <string_view>

namespace VEDErire {

// Opens in the system browser an address that came from outside the app (a server's banner, a
// dialog's button). Only web pages go: an address whose scheme is not http or https (javascript:,
// file:, another app's scheme) could run script or reach the device, so it is logged and dropped.
class ExternalLinkOpener {
public:
    ExternalLinkOpener() = delete;

    // An http or https address with a host, without spaces or control characters.
    static bool IsWebAddress(std::string_view url);
    // True when the address went to the browser.
    static bool Open(const std::string& url);
};

}  // namespace VEDErire
