#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5
};

// The screen the app draws on. Headless it is a phone-shaped size that tests may change; a turn of
// the orientation swaps the shape: at once on a desktop, and on a phone (Android, iOS) as its
// system does, some frames after the orientation was set (the next frame unless told otherwise).
class Screen {
public:

    static int width();
    static int height();
    static void SetResolution(int width, int height);
    // The screen's density in dots per inch; headless a phone's, which tests may change.
    static float dpi();
    static void SetDpi(float dpi);
    static Rect safeArea();
    static void SetSafeArea(Rect area);
    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation orientation);
    // How many frames a phone takes to show a turn (at least 1).
    static int turnFrames();
    static void SetTurnFrames(int frames);
    // True when a person holds the screen and turns it: on a phone, or in the desktop window that
    // stands in for one while it is open.
    static bool handheld();
    static void SetStandsInForHandheld(bool standsIn);
};

struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 420;
    bool hasSafeArea = false;
    Rect safeArea;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    bool standsInForHandheld = false;
    // A phone's turn not yet shown: the frame from which the shape is swapped.
    bool turnPending = false;
    int turnFrame = 0;
    int turnFrames = 1;
};

}  // namespace Engine
