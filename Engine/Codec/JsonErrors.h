#pragma once

// How every reader of outside JSON (replies, frames, stored files, settings) limits and reports
// what it cannot read. Light on purpose: the JSON library stays in JsonErrors.cpp.

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

namespace Engine::Json {

// Outside JSON nested deeper than this is malformed. Walks of a parsed tree (merging, copying,
// writing it out) recurse once per level, and no reply, frame or file of the app comes near it.
inline constexpr std::size_t MAX_DEPTH = 512;

// "<kind> at byte N of SIZE (line L, column C)", N counted from 0. Never the text itself: a reply, a
// frame or a stored file may hold a token or credentials.
std::string DescribeError(std::string_view text, std::size_t offset, std::string_view kind);

// The kind of error behind an exception that the JSON library (or an allocation) threw while
// reading, without the input that the library's own message quotes.
std::string ErrorKind(const std::exception& error);

// DescribeError for the library's parse-error report at `position` (its count of bytes read).
std::string DescribeParseError(std::string_view text, std::size_t position, const std::exception& error);

// Where the nesting of `text` first goes deeper than `maxDepth` levels, or npos when it never does.
std::size_t FindTooDeep(std::string_view text, std::size_t maxDepth = MAX_DEPTH);

// DescribeError for text that nests deeper than MAX_DEPTH.
std::string DescribeTooDeep(std::string_view text);

}  // namespace Engine::Json
