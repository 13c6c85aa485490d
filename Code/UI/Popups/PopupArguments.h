#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace VEDErire::PopupArguments {

// Reading a popup's positional argument list: a place that is missing or holds another type reads
// as empty, never as an error.

inline std::string Text(const std::vector<std::any>& args, std::size_t index) {
    if (index >= args.size()) return {};
    if (const auto* text = std::any_cast<std::string>(&args[index])) return *text;
    if (const auto* literal = std::any_cast<const char*>(&args[index])) return *literal ? *literal : "";
    return {};
}

inline bool Flag(const std::vector<std::any>& args, std::size_t index) {
    if (index >= args.size()) return false;
    const auto* flag = std::any_cast<bool>(&args[index]);
    return flag && *flag;
}

// An action (a confirm handler is one too); empty when the place holds none.
inline std::function<void()> Action(const std::vector<std::any>& args, std::size_t index) {
    if (index >= args.size()) return {};
    if (const auto* action = std::any_cast<std::function<void()>>(&args[index])) return *action;
    return {};
}

}  // namespace VEDErire::PopupArguments
