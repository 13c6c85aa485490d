#pragma once

namespace Bubble {

// A cell value of the level text is one of these; None marks no colour (an empty cell, or no
// cluster in a shot's combo).
enum class BubbleColor : int {
    None = 0,
    Transparent = 1,
    Blue = 2,
    Red = 3,
    Green = 4,
    Yellow = 5,
    Orange = 6,
    Purple = 7,
    Pink = 8,
};

}  // namespace Bubble
