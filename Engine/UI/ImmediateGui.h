#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/UI/Layout.h"

namespace Engine {

// How an on-screen immediate text is drawn.
struct GUIStyle {
    int fontSize = 14;
    Color textColor{1, 1, 1, 1};
    // Where the text sits in its rectangle (an empty rectangle is a point: the text grows away from
    // it, a lower-left text upwards and to the right).
    TextAnchor alignment = TextAnchor::LowerLeft;
};

// The interface pass of the window: every frame, before drawing, each pass added here runs and
// draws its texts for that frame only. Positions are screen pixels from the top-left corner, y
// down. The texts are drawn above every canvas; what a pass stops drawing is gone in the same frame.
class ImmediateGui {
public:
    using Pass = std::function<void()>;

    // Runs in the order added; the id removes it. Without a running application nothing is added (0).
    static int AddPass(Pass pass);
    static void RemovePass(int id);

    // Only inside a pass; elsewhere it is ignored with a log line.
    static void Label(Rect rect, std::string_view text, const GUIStyle& style);

    // The texts the last pass drew, in order.
    struct DrawnLabel {
        Rect rect;
        std::string text;
        GUIStyle style;
    };
    static std::vector<DrawnLabel> LastLabels();
};

}  // namespace Engine
