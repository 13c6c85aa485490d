#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace VEDErire {

// A small mail-address reader: a bare address ("local@domain") or a display-name form
// ("Name <local@domain>", "<local@domain>"). It gives the address part it found, so a caller can
// refuse any text that is more than a bare address. Dotted local parts and quoted local parts are
// read; comments and obsolete forms are not.
struct MailAddress {
    std::string address;
    std::string displayName;
    bool angleBrackets = false;

    // None when the text is not a mail address.
    static std::optional<MailAddress> Parse(std::string_view text);
};

}  // namespace VEDErire
