#pragma once

#include <string>
#include <vector>

namespace Tests {

// The keys of a JSON object's first level, in the order written.
inline std::vector<std::string> KeysOf(const std::string& json) {
    std::vector<std::string> keys;
    int depth = 0;
    bool inString = false;
    std::string current;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            if (c == '\\') {
                if (i + 1 < json.size()) current += json[++i];
            } else if (c == '"') {
                inString = false;
                // A key is a first-level string followed by a colon.
                if (depth == 1 && i + 1 < json.size() && json[i + 1] == ':') keys.push_back(current);
            } else {
                current += c;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
            current.clear();
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return keys;
}

// The query without the transport's trailing cache parameter.
inline std::string WithoutNoCache(const std::string& query) {
    const std::size_t at = query.find("noCache=");
    if (at == std::string::npos) return query;
    return query.substr(0, at == 0 ? 0 : at - 1);
}

}  // namespace Tests
