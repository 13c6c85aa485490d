#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Log.h"

namespace CodecTest {

// Collects the console's lines while alive and keeps them off stderr.
class LogCapture {
public:
    LogCapture() {
        Engine::Debug::SetConsoleEcho(false);
        m_sink = Engine::Debug::AddSink([this](Engine::LogType type, std::string_view message) {
            std::lock_guard lock(m_mutex);
            m_lines.push_back({type, std::string(message)});
        });
    }
    ~LogCapture() {
        Engine::Debug::RemoveSink(m_sink);
        Engine::Debug::SetConsoleEcho(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(Engine::LogType type) const {
        std::lock_guard lock(m_mutex);
        int n = 0;
        for (const auto& line : m_lines) n += line.type == type ? 1 : 0;
        return n;
    }
    bool Has(Engine::LogType type, std::string_view part) const {
        std::lock_guard lock(m_mutex);
        for (const auto& line : m_lines) {
            if (line.type == type && line.text.find(part) != std::string::npos) return true;
        }
        return false;
    }
    std::string All() const {
        std::lock_guard lock(m_mutex);
        std::string all;
        for (const auto& line : m_lines) all += line.text + "\n";
        return all;
    }
    void Clear() {
        std::lock_guard lock(m_mutex);
        m_lines.clear();
    }

private:
    struct Line {
        Engine::LogType type;
        std::string text;
    };
    mutable std::mutex m_mutex;
    std::vector<Line> m_lines;
    int m_sink = 0;
};

inline std::vector<uint8_t> FromHex(std::string_view hex) {
    auto nibble = [](char c) -> uint8_t {
        if (c >= '0' && c <= '9') return static_cast<uint8_t>(c - '0');
        if (c >= 'a' && c <= 'f') return static_cast<uint8_t>(c - 'a' + 10);
        return static_cast<uint8_t>(c - 'A' + 10);
    };
    std::vector<uint8_t> out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<uint8_t>((nibble(hex[i]) << 4) | nibble(hex[i + 1])));
    }
    return out;
}

inline std::vector<uint8_t> FromText(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace CodecTest
