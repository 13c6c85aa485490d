#include "Engine/Core/Screen.h"

#include <algorithm>

#include "Engine/Core/Application.h"
#include "Engine/Device/Device.h"

namespace Engine {
namespace {
ScreenState& S() {
    return Application::Current().screen();
}
bool IsPortrait(ScreenOrientation o) {
    return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}
}  // namespace

int Screen::width() {
    return S().width;
}
int Screen::height() {
    return S().height;
}
void Screen::SetResolution(int w, int h) {
    S().width = std::max(w, 1);
    S().height = std::max(h, 1);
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
    bool wantPortrait = IsPortrait(o);
    if (wantPortrait != (s.height >= s.width)) std::swap(s.width, s.height);
    s.orientation = o;
}
bool Screen::handheld() {
    return S().standsInForHandheld || Device::IsMobilePlatform();
}
void Screen::SetStandsInForHandheld(bool standsIn) {
    S().standsInForHandheld = standsIn;
}

}  // namespace Engine
