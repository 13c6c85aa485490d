#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

// The in-app web view that shows a page over the app inside a rectangle of the screen. No browser
// engine runs here: the view records what it shows, and a page reports it has loaded on the main
// loop in a later frame (NativeQueue), unless a test holds the loading back to finish it by hand.
// Addresses are kept for tests only; they are never logged.
class InAppWebView {
public:
    // In screen pixels, from the lower-left corner.
    struct Frame {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
    };
    using Loaded = std::function<void()>;

    // Shows the page in the frame; `loaded` runs once it has loaded, unless the view closed first.
    static void Open(const std::string& url, const Frame& frame, Loaded loaded);
    // Hides the view; closing a closed view does nothing.
    static void Close();
    static bool IsOpen();
    static std::string CurrentUrl();
    static Frame CurrentFrame();

    // Every address shown in the running application, in order.
    static const std::vector<std::string>& opened();
    static int closes();
    // False keeps pages loading until FinishLoadingForTests.
    static void SetLoadsByItselfForTests(bool on);
    static void FinishLoadingForTests();
};

}  // namespace Engine
