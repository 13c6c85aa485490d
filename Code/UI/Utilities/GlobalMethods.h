#pragma once

namespace VEDErire {

class GlobalMethods {
public:
    GlobalMethods() = delete;

    // The device back key on the lobby: Android sends the app to the background, the iPhone and
    // desktop players quit. It never steps back through screens; their own back buttons do.
    static void BackButtonAction();
};

}  // namespace VEDErire
