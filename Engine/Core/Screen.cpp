/*
 * Keeps the screen's size, density, safe area and orientation in the current Application's
 * ScreenState. Each access goes through S(), which first applies a phone's turn that has come due,
 * so no separate update step is needed.
 */
#include "Engine/Core/Screen.h"

#include <algorithm>

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Device/Device.h"

namespace Engine {
namespace {
bool IsPortrait(ScreenOrientation o) {
    return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}
void Reshape(ScreenState& s) {
    // Swaps only when shape and orientation disagree: 1080x1920 set to landscape becomes
    // 1920x1080, and a second call changes nothing. A square counts as portrait, and swapping it
    // has no effect.
    if (IsPortrait(s.orientation) != (s.height >= s.width)) std::swap(s.width, s.height);
}
// The state with a phone's pending turn shown once its frame has come.
ScreenState& S() {
    ScreenState& s = Application::Current().screen();
    if (s.turnPending && Time::frameCount() >= s.turnFrame) {
        s.turnPending = false;
        Reshape(s);
    }
    return s;
}
}  // namespace

int Screen::width() {
    return S().width;
}
int Screen::height() {
    return S().height;
}
void Screen::SetResolution(int w, int h) {
    ScreenState& s = S();
    s.width = std::max(w, 1);
    s.height = std::max(h, 1);
    // An explicit size drops a pending turn, which could otherwise swap the new width and height
    // some frames later.
    s.turnPending = false;
}
float Screen::dpi() {
    return S().dpi;
}
void Screen::SetDpi(float dpi) {
    // A density the device cannot have is refused; the last one stays.
    if (dpi > 0) S().dpi = dpi;
}
Rect Screen::safeArea() {
    ScreenState& s = S();
    // Until a safe area is set, it follows the whole screen, turns included.
    return s.hasSafeArea ? s.safeArea : Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}
void Screen::SetSafeArea(Rect area) {
    S().hasSafeArea = true;
    S().safeArea = area;
}
ScreenOrientation Screen::orientation() {
    return S().orientation;
}
void Screen::SetOrientation(ScreenOrientation o) {
    ScreenState& s = S();
    if (o == ScreenOrientation::AutoRotation) return;
    s.orientation = o;
    if (Device::IsMobilePlatform()) {
        s.turnPending = true;
        // Set in frame 100 with turnFrames 1, the new shape shows from frame 101. Another call
        // before then restarts the count.
        s.turnFrame = Time::frameCount() + s.turnFrames;
        return;
    }
    s.turnPending = false;
    Reshape(s);
}
int Screen::turnFrames() {
    return S().turnFrames;
}
void Screen::SetTurnFrames(int frames) {
    S().turnFrames = std::max(frames, 1);
}
bool Screen::handheld() {
    return S().standsInForHandheld || Device::IsMobilePlatform();
}
void Screen::SetStandsInForHandheld(bool standsIn) {
    S().standsInForHandheld = standsIn;
}

}  // namespace Engine
