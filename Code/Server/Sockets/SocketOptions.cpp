#include "Code/Server/Sockets/SocketOptions.h"

#include <algorithm>
#include <cmath>

namespace VEDErire {

namespace {

void AppendEncoded(std::string& out, const std::string& text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 0x0F];
        }
    }
}

}  // namespace

void SocketOptions::SetRandomizationFactor(float factor) {
    m_randomizationFactor = std::isnan(factor) ? 0.f : std::clamp(factor, 0.f, 1.f);
}

std::string SocketOptions::BuildQueryParams() const {
    std::string out;
    for (const auto& [key, value] : AdditionalQueryParams) {
        out += '&';
        AppendEncoded(out, key);
        if (value.empty()) continue;
        out += '=';
        AppendEncoded(out, value);
    }
    return out;
}

}  // namespace VEDErire
