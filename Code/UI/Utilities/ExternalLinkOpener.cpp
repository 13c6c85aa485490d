#include "Code/UI/Utilities/ExternalLinkOpener.h"

#include <algorithm>
#include <cctype>

#include "Code/Core/Log.h"
#include "Engine/Native/Browser.h"

namespace VEDErire {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The scheme as it may be logged: its leading letters, digits, "+", "-" and ".", at most 16.
std::string SchemeOf(std::string_view url) {
    std::string scheme;
    for (unsigned char c : url) {
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') break;
        if (scheme.size() == 16) break;
        scheme.push_back(static_cast<char>(c));
    }
    return scheme;
}

}  // namespace

bool ExternalLinkOpener::IsWebAddress(std::string_view url) {
    // A space or a control character can make a launcher read the address differently.
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; }))
        return false;
    const std::size_t separator = url.find("://");
    if (separator == std::string_view::npos) return false;
    const std::string scheme = Lower(url.substr(0, separator));
    if (scheme != "http" && scheme != "https") return false;
    const std::string_view rest = url.substr(separator + 3);
    return !rest.empty() && rest.front() != '/';
}

bool ExternalLinkOpener::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        // Only the scheme is written: the address is the server's and may carry a token.
        Log::Show("ExternalLinkOpener: an address with the scheme \"" + SchemeOf(url) +
                      "\" is not a web page; not opened",
                  Log::LogType::WARNING);
        return false;
    }
    Engine::Browser::OpenURL(url);
    return true;
}

}  // namespace VEDErire
