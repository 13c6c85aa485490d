#pragma once

#include <vector>

namespace VEDErire {

// The normalized scroll position of each of a strip's pages, evenly spread over 0..1, and the step
// between two. A strip of one page has the one point 0 (and no step); a strip of none, no point.
struct PagePoints {
    std::vector<float> points;
    float stepSize = 0;

    static PagePoints For(int pages) {
        PagePoints out;
        if (pages <= 0) return out;
        out.stepSize = pages > 1 ? 1.0f / static_cast<float>(pages - 1) : 0.0f;
        out.points.resize(static_cast<std::size_t>(pages));
        for (int i = 0; i < pages; ++i)
            out.points[static_cast<std::size_t>(i)] = out.stepSize * static_cast<float>(i);
        return out;
    }
};

}  // namespace VEDErire
