#include "Engine/Codec/JsonErrors.h"

#include <algorithm>
#include <new>

#include <nlohmann/json.hpp>

namespace Engine::Json {
namespace {

// The library's number for "a number too large for a double".
constexpr int NUMBER_OVERFLOW = 406;

}  // namespace

std::string DescribeError(std::string_view text, std::size_t offset, std::string_view kind) {
    offset = std::min(offset, text.size());
    std::string_view before = text.substr(0, offset);
    std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    std::size_t lineStart = before.rfind('\n');
    std::size_t column = lineStart == std::string_view::npos ? offset + 1 : offset - lineStart;
    std::string out(kind);
    out += " at byte " + std::to_string(offset) + " of " + std::to_string(text.size());
    out += " (line " + std::to_string(line) + ", column " + std::to_string(column) + ")";
    return out;
}

std::string ErrorKind(const std::exception& error) {
    if (const auto* json = dynamic_cast<const nlohmann::json::exception*>(&error)) {
        if (json->id == NUMBER_OVERFLOW) return "number out of range";
        // "[json.exception.parse_error.101] parse error at line 1, column 9: syntax error while
        // parsing value - invalid literal; last read: '<the input>'": keep only the reason.
        std::string_view what = json->what();
        if (std::size_t close = what.find("] "); what.starts_with("[json.exception.") && close != what.npos)
            what.remove_prefix(close + 2);
        if (what.starts_with("parse error")) {
            std::size_t colon = what.find(": ");
            what.remove_prefix(colon == what.npos ? what.size() : colon + 2);
        }
        // The input comes last, and may itself hold anything, the separator included.
        what = what.substr(0, what.find("; last read"));
        return what.empty() ? "malformed JSON" : std::string(what);
    }
    if (dynamic_cast<const std::bad_alloc*>(&error)) return "not enough memory";
    // Other exceptions come from the standard library, whose messages hold no input.
    return std::string("unreadable (") + error.what() + ")";
}

std::string DescribeParseError(std::string_view text, std::size_t position, const std::exception& error) {
    // The library counts the byte it stopped at as read.
    return DescribeError(text, position > 0 ? position - 1 : 0, ErrorKind(error));
}

std::size_t FindTooDeep(std::string_view text, std::size_t maxDepth) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::string_view::npos;
}

std::string DescribeTooDeep(std::string_view text) {
    std::size_t offset = FindTooDeep(text);
    return DescribeError(text, offset == std::string_view::npos ? text.size() : offset,
                         "nested deeper than " + std::to_string(MAX_DEPTH) + " levels");
}

}  // namespace Engine::Json
