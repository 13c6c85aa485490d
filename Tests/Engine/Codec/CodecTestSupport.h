/*
 * Turns hex literals and plain text into the byte vectors that codec tests compare, and brings
 * LogCapture into their namespace.
 */
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Log.h"
#include "Tests/Support/LogCapture.h"

namespace CodecTest {

using Engine::Testing::LogCapture;

inline std::vector<uint8_t> FromHex(std::string_view hex) {
    auto nibble = [](char c) -> uint8_t {
        if (c >= '0' && c <= '9') return static_cast<uint8_t>(c - '0');
        if (c >= 'a' && c <= 'f') return static_cast<uint8_t>(c - 'a' + 10);
        return static_cast<uint8_t>(c - 'A' + 10);
    };
    std::vector<uint8_t> out;
    // Two digits make one byte, high nibble first: "2b" gives 0x2b. The bound on i + 1 drops a
    // last odd digit, and empty text gives no bytes.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<uint8_t>((nibble(hex[i]) << 4) | nibble(hex[i + 1])));
    }
    return out;
}

inline std::vector<uint8_t> FromText(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace CodecTest
