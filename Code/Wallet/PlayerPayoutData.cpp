/*
 * Escapes payout text for sending and turns it back, byte by byte, so multi-byte UTF-8 characters
 * are rebuilt from their separate escapes.
 */
#include "Code/Wallet/PlayerPayoutData.h"

#include "Code/Core/GeolocationData.h"

namespace VEDErire {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string EncodePayoutText(std::string_view text) {
    return EscapeDataString(text);
}

std::string DecodePayoutText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so a trailing "%2" is copied unchanged.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out.push_back(static_cast<char>(high * 16 + low));
                // The loop's own step adds the third character; decoded output is not rescanned,
                // so "%2541" gives "%41".
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

}  // namespace VEDErire
