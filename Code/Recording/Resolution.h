#pragma once

#include <string_view>

#include "Code/Core/VedErireSettings.h"

namespace VEDErire::RecordScreen {

// A recording's size in pixels. Built from a RESOLUTION, it reads the value's name ("_240x428"),
// not its number, as the settings files name them.
struct Resolution {
    int Width = 0;
    int Height = 0;

    Resolution() = default;
    Resolution(int width, int height) : Width(width), Height(height) {}
    explicit Resolution(RESOLUTION value);

    // The name split at "x", every "_" dropped from the first two parts, read as decimal width and
    // height; fewer than two parts (or a part that is no number) leave both 0.
    static Resolution FromName(std::string_view name);

    // Swaps the sides when the given size and this record are strictly of opposite shapes.
    Resolution& Orientate(int width, int height);
    // Height = height / width x Width, in single precision, rounded half to even.
    Resolution& AdjustAspectRatio(int width, int height);
};

// The value's name as written in the settings ("_240x428").
std::string_view ResolutionName(RESOLUTION value);

}  // namespace VEDErire::RecordScreen
