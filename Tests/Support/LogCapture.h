/*
 * Registers a console sink on construction and removes it on destruction, storing each message
 * with its type in between. The queries count, search or join the stored lines.
 */
#pragma once

#include "Engine/Core/Log.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace Engine::Testing {

// Records what reaches the engine console while it lives.
class LogCapture {
public:
    struct Line {
        LogType type;
        std::string text;
    };

    LogCapture() {
        m_id = Debug::AddSink([this](LogType type, std::string_view text) {
            std::lock_guard lock(m_mutex);
            // The text is copied because a string_view need not outlive the call.
            m_lines.push_back({type, std::string(text)});
        });
    }
    ~LogCapture() { Debug::RemoveSink(m_id); }
    // The sink captures this and the destructor removes it by id; a copy would remove the same id
    // a second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return m_lines; }
    int Count(LogType type) const {
        return static_cast<int>(
            std::count_if(m_lines.begin(), m_lines.end(), [type](const Line& l) { return l.type == type; }));
    }
    int Errors() const { return Count(LogType::Error); }
    int Warnings() const { return Count(LogType::Warning); }
    // True when some line of this type contains the fragment.
    bool Has(LogType type, const std::string& fragment) const {
        return std::any_of(m_lines.begin(), m_lines.end(), [&](const Line& l) {
            return l.type == type && l.text.find(fragment) != std::string::npos;
        });
    }
    // Joins the lines in order of arrival, each ended by a newline, without their types.
    std::string All() const {
        std::string all;
        for (const auto& line : m_lines) all += line.text + "\n";
        return all;
    }
    // The sink stays registered, so recording goes on from an empty list.
    void Clear() { m_lines.clear(); }

private:
    int m_id = 0;
    mutable std::mutex m_mutex;
    std::vector<Line> m_lines;
};

}  // namespace Engine::Testing
