#pragma once

namespace VEDErire {

// The persistent frame of the lobby: background, top bar, bottom bar and animator.
class LayoutManager {
public:
    // A layout item's kind, set on its template.
    enum class Type {
        BACKGROUND = 0,
        SCROLLER = 1,
        SCROLLITEM = 2,
        TOPBAR = 3,
        NAVIGATION = 4,
        ANIMATOR = 5
    };
    enum class LayoutState { Visible = 0, Hidden = 1, HidedFull = 2 };
};

}  // namespace VEDErire
