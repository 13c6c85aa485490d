/*
 * Shows the app's world and UI in an SDL window, or draws them into a texture when there is no
 * window. Open creates the SDL objects and registers two frame callbacks: one turns SDL events
 * into engine input, the other draws after the UI's pass. A scene's items go into one
 * back-to-front list, which either an accelerated renderer draws directly or a software renderer
 * draws into m_frame, whose changed rectangles are then uploaded. Both paths skip work by
 * comparing the draw signal, a print of the world's items and the background with what was last
 * drawn. Screenshots share m_frame with the window, so a flag tells the next update that the frame
 * was overwritten.
 */
#include "Engine/Window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/DrawSignal.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/Render2D/Renderer2D.h"
#include "Engine/Render3D/SolidDrawList.h"
#include "Engine/UI/UISystem.h"
#include "Engine/Window/AcceleratedRenderer.h"

namespace Engine {

namespace {

// A variable that is set but empty counts as unset, so DISPLAY="" does not pass for a display.
bool Named(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Keys without an engine counterpart become None, which PumpEvents drops. SDL's keycodes for
// letters are the lower-case characters whether or not Shift is held, so one range covers them.
KeyCode ToKeyCode(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        default:
            break;
    }
    // Letters and digits share their ASCII codes with the engine's numbering.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9))
        return static_cast<KeyCode>(key);
    return KeyCode::None;
}

// A square counts as not wide, so going from a square screen to a portrait one is no turn, while
// going to a landscape one is.
bool Wide(PixelSize size) {
    return size.width > size.height;
}

PixelSize ScreenSize() {
    return {Screen::width(), Screen::height()};
}

// The usable area of the display the window is on, or nothing when SDL cannot tell.
SDL_Rect UsableBounds(SDL_Window* window) {
    // A zero size stands for "unknown": the sizing functions test each side for > 0 before they
    // apply its limit. A null window, or a failed display lookup (negative index), falls back to
    // display 0.
    SDL_Rect usable{0, 0, 0, 0};
    const int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
    if (SDL_GetDisplayUsableBounds(std::max(0, display), &usable) != 0) usable = {0, 0, 0, 0};
    return usable;
}

// Every rectangle of the draw list scaled from the screen's size to a frame's, so that glyphs and
// thin strokes are drawn at the size they are seen.
void ScaleToFrame(std::vector<UIDrawItem>& items, int w, int h) {
    const float kx = static_cast<float>(w) / static_cast<float>(Screen::width());
    const float ky = static_cast<float>(h) / static_cast<float>(Screen::height());
    auto scaled = [&](Rect r) { return Rect{r.x * kx, r.y * ky, r.width * kx, r.height * ky}; };
    for (UIDrawItem& item : items) {
        item.screenRect = scaled(item.screenRect);
        item.clipRect = scaled(item.clipRect);
        for (Rect& mask : item.outsideOf) mask = scaled(mask);
        for (Vector2& p : item.points) p = {p.x * kx, p.y * ky};
        // One stroke width cannot follow two different scales, so it takes their mean: kx = 0.5
        // and ky = 0.25 turn a width of 4 into 1.5.
        item.lineWidth *= (kx + ky) / 2;
    }
}

// The world's items in one number: world renderers change without bumping the draw signal
// (physics moves bodies, scripts set a line's fields), so the frame compares this as well.
std::uint64_t WorldPrint(const std::vector<UIDrawItem>& world) {
    std::uint64_t h = 1469598103934665603ull ^ world.size();
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    auto mixFloat = [&mix](float v) {
        // Compares the float's bits, not its value, so the smallest movement changes the print.
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        mix(bits);
    };
    for (const UIDrawItem& item : world) {
        mix(reinterpret_cast<std::uintptr_t>(item.source));
        mix(item.stamp);
        // The texture's version stands in for its pixels: repainting the same texture alters the
        // print without reading its contents.
        mix(item.texture ? item.texture->version() : 0);
        for (float v : {item.screenRect.x, item.screenRect.y, item.screenRect.width, item.screenRect.height,
                        item.color.r, item.color.g, item.color.b, item.color.a})
            mixFloat(v);
    }
    return h;
}

// The world's items: the 3D solids, then the 2D world over them.
std::vector<UIDrawItem> SceneDrawList() {
    std::vector<UIDrawItem> items = SolidDrawList();
    std::vector<UIDrawItem> flat = WorldDrawList();
    if (items.empty()) return flat;
    // Later items are drawn over earlier ones, so the append order is the depth order. The items
    // are moved because flat is not used again.
    items.insert(items.end(), std::make_move_iterator(flat.begin()), std::make_move_iterator(flat.end()));
    return items;
}

// The world's items followed by the UI's.
std::vector<UIDrawItem> WithUI(std::vector<UIDrawItem> items) {
    // Without a UI system the world's items are returned alone.
    if (UISystem* ui = UISystem::Find()) {
        std::vector<UIDrawItem> front = ui->DrawList();
        if (items.empty()) return front;
        items.insert(items.end(), std::make_move_iterator(front.begin()),
                     std::make_move_iterator(front.end()));
    }
    return items;
}

}  // namespace

// Owns every SDL object of an open window. It must be created only after the video subsystem has
// started, because its destructor gives back that one start, also when Open gives up halfway.
struct Window::Backend {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // Used by the software path alone: Present creates it on demand, and again when the frame's
    // size changes or the device is reset.
    SDL_Texture* texture = nullptr;
    int textureWidth = 0, textureHeight = 0;
    // Set when SDL offers an accelerated renderer: the UI is drawn through it, not into a frame.
    std::unique_ptr<AcceleratedRenderer> accelerated;
    // What the accelerated renderer last drew: the draw signal's value, the view and the background.
    std::uint64_t drawnGeneration = 0;
    // WorldPrint of the world's items at that drawing, taken before the UI's items were added.
    std::uint64_t drawnWorld = 0;
    Rect drawnView;
    Color drawnBackground;

    ~Backend() {
        // Released by hand because members are destroyed after the destructor's body, when the SDL
        // renderer it was built on would already be gone. The rest goes in dependency order:
        // texture, renderer, window, subsystem.
        accelerated.reset();
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // The last subsystem out lets SDL release what it shares (its D-Bus connection).
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
};

// Defined here and not in the header because the unique_ptr member needs the complete Backend
// type.
Window::Window() = default;

Window::~Window() {
    Close();
}

Window& Window::Get() {
    return Application::Current().Service<Window>();
}

// Looks at the environment without connecting to anything, so a true result can still be followed
// by a failed start in Open.
bool Window::DisplayAvailable() {
    return Named("DISPLAY") || Named("WAYLAND_DISPLAY");
}

// The backend's existence is the open state. Open stores it once every SDL step has succeeded, so
// a half-built window does not count as open.
bool Window::isOpen() const {
    return m_backend != nullptr;
}

// Returns true at once when a window is already open, and then ignores the new options. Each
// failure logs a reason and returns false before any callback is registered, leaving off-screen
// rendering usable.
bool Window::Open(const WindowOptions& options) {
    if (m_backend) return true;
    if (options.headless) {
        Debug::Log("Window: headless as asked; frames render only for screenshots");
        return false;
    }
    if (!DisplayAvailable()) {
        Debug::LogWarning("Window: no display (DISPLAY and WAYLAND_DISPLAY are unset); running headless");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogWarning(std::string("Window: cannot start video (") + SDL_GetError() +
                          "); running headless");
        return false;
    }
    // Held locally until the setup is complete: an early return destroys it, which undoes the
    // window and the video start.
    auto backend = std::make_unique<Backend>();
    const SDL_Rect usable = UsableBounds(nullptr);
    // Sets the baseline for FollowScreenShape, which turns the window only when the screen differs
    // from this size in orientation.
    m_shownScreen = ScreenSize();
    const PixelSize size = FitWindowSize(m_shownScreen, {usable.w, usable.h}, options.maxSide);
    backend->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       size.width, size.height, SDL_WINDOW_RESIZABLE);
    if (backend->window) {
        if (options.accelerated)
            backend->renderer =
                SDL_CreateRenderer(backend->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // No GPU, or its renderer failed: whatever SDL has, and the frame drawn in software.
        if (!backend->renderer) backend->renderer = SDL_CreateRenderer(backend->window, -1, 0);
    }
    // Reached with a null renderer both when the window could not be created and when neither
    // renderer could.
    if (!backend->renderer) {
        Debug::LogWarning(std::string("Window: cannot open a window (") + SDL_GetError() +
                          "); running headless");
        return false;
    }
    // The renderer's own flags decide, not the request: the fallback call may have returned a
    // software renderer, and that one has to take the frame-and-texture path.
    SDL_RendererInfo info{};
    if (options.accelerated && SDL_GetRendererInfo(backend->renderer, &info) == 0 &&
        (info.flags & SDL_RENDERER_ACCELERATED) && !(info.flags & SDL_RENDERER_SOFTWARE))
        backend->accelerated = std::make_unique<AcceleratedRenderer>(backend->renderer);
    // Typed characters arrive as SDL_TEXTINPUT events, separate from key presses, while text input
    // is on.
    SDL_StartTextInput();
    m_backend = std::move(backend);
    // The window stands in for a phone: the app turns its screen as it would in a hand.
    Screen::SetStandsInForHandheld(true);
    Application& app = Application::Current();
    // Events before the input step so that they reach this frame; the frame after the UI's pass.
    m_drawsAfter = UISystem::Find();
    // Both callbacks capture this, so their ids are kept for Close to remove them before the
    // backend goes.
    m_pumpSystem = app.AddSystem(Application::Phase::BeginFrame, [this] { PumpEvents(); });
    m_drawSystem = app.AddSystem(Application::Phase::Draw, [this] { Present(); });
    Debug::Log("Window: open, drawing through " + presentPath());
    return true;
}

std::string Window::presentPath() const {
    if (!m_backend) return "none";
    SDL_RendererInfo info{};
    const std::string name =
        SDL_GetRendererInfo(m_backend->renderer, &info) == 0 && info.name ? info.name : "unknown";
    return name + (m_backend->accelerated ? ", accelerated" : ", software");
}

// Safe to repeat: without a backend it returns at once, which also covers the destructor running
// after an explicit Close.
void Window::Close() {
    if (!m_backend) return;
    // The window may be destroyed when no application exists any more; then there is nothing to
    // unhook and Current() must not be asked for.
    if (Application::Exists()) {
        Application::Current().RemoveSystem(m_pumpSystem);
        Application::Current().RemoveSystem(m_drawSystem);
    }
    m_pumpSystem = m_drawSystem = 0;
    m_backend.reset();
    if (Application::Exists()) Screen::SetStandsInForHandheld(false);
}

std::vector<UIDrawItem> Window::DrawList() {
    return WithUI(SceneDrawList());
}

// Draws the full list without comparing anything and needs no open window. The result is a
// reference to m_frame, so the next render or UpdateFrame may change what the caller holds.
const Texture2D& Window::RenderToTexture() {
    const int w = Screen::width(), h = Screen::height();
    if (m_frame.width() != w || m_frame.height() != h) m_frame.Reinitialize(w, h);
    const std::vector<UIDrawItem> items = DrawList();
    m_renderer.Render(items, m_frame, backgroundColor);
    // The window's texture no longer matches m_frame. Without this flag UpdateFrame could find
    // size, signal and world unchanged and report no damage.
    m_drawnElsewhere = true;
    return m_frame;
}

// Sizes below 1 are raised to 1, and the screen's own size goes to the overload above, which needs
// no scaling.
const Texture2D& Window::RenderToTexture(PixelSize size) {
    const int w = std::max(1, size.width), h = std::max(1, size.height);
    if (w == Screen::width() && h == Screen::height()) return RenderToTexture();
    if (m_frame.width() != w || m_frame.height() != h) m_frame.Reinitialize(w, h);
    std::vector<UIDrawItem> items = DrawList();
    ScaleToFrame(items, w, h);
    m_renderer.Render(items, m_frame, backgroundColor);
    m_drawnElsewhere = true;
    return m_frame;
}

// Returns m_damage itself, so the list holds until the next call. An empty list means the frame
// already matches; otherwise it names the rectangles to copy from m_frame.
const std::vector<PixelRect>& Window::UpdateFrame(PixelSize size) {
    m_damage.clear();
    const int w = std::max(1, size.width), h = std::max(1, size.height);
    // Nothing drawn changed since the frame was drawn at this size: no UI draw list, no drawing.
    std::vector<UIDrawItem> world = SceneDrawList();
    // The world's list is built even on an idle frame, since its print is what reveals silent
    // changes. It is taken before ScaleToFrame, so it describes screen coordinates whatever the
    // frame's size.
    const std::uint64_t worldPrint = WorldPrint(world);
    if (!m_drawnElsewhere && m_frame.width() == w && m_frame.height() == h &&
        m_drawnGeneration == DrawSignal::Generation() && m_drawnWorld == worldPrint &&
        m_drawnBackground == backgroundColor)
        return m_damage;
    if (m_frame.width() != w || m_frame.height() != h) m_frame.Reinitialize(w, h);
    // The world's list is reused here instead of being built again, so the drawing shows the same
    // items the print was made from.
    std::vector<UIDrawItem> items = WithUI(std::move(world));
    if (w != Screen::width() || h != Screen::height()) ScaleToFrame(items, w, h);
    m_damage = m_renderer.RenderChanges(items, m_frame, backgroundColor);
    // A screenshot drew into the frame since it was last shown: all of it is news to the window.
    if (m_drawnElsewhere) m_damage = {PixelRect{0, 0, w, h}};
    m_drawnElsewhere = false;
    // After drawing: the frame's own pixels bump the signal too.
    m_drawnGeneration = DrawSignal::Generation();
    // Stores the print of what was drawn. Taking a new one here could hide a change from the next
    // comparison.
    m_drawnWorld = worldPrint;
    m_drawnBackground = backgroundColor;
    return m_damage;
}

// Works like UpdateFrame, but with its own renderer and its own set of remembered values, so
// drawing the cameras' picture does not disturb the record of m_frame.
void Window::UpdateScreenImage(Texture2D& target) {
    const int w = std::max(1, Screen::width()), h = std::max(1, Screen::height());
    std::vector<UIDrawItem> world = SceneDrawList();
    const std::uint64_t worldPrint = WorldPrint(world);
    // The address alone does not prove it is the same picture: the version also has to match, so a
    // target that was written to elsewhere is brought up to date again. m_imageTarget is compared
    // here and not dereferenced.
    if (m_imageTarget == &target && target.version() == m_imageVersion && target.width() == w &&
        target.height() == h && m_imageGeneration == DrawSignal::Generation() && m_imageWorld == worldPrint &&
        m_imageBackground == backgroundColor)
        return;
    if (target.width() != w || target.height() != h) target.Reinitialize(w, h);
    m_imageRenderer.RenderChanges(WithUI(std::move(world)), target, backgroundColor);
    m_imageTarget = &target;
    // Read after rendering, because drawing into the target changes its version; an earlier value
    // would make the next call see a foreign write.
    m_imageVersion = target.version();
    m_imageGeneration = DrawSignal::Generation();
    m_imageWorld = worldPrint;
    m_imageBackground = backgroundColor;
}

// Goes through RenderToTexture, so it works headless and makes the open window upload its whole
// frame next time.
bool Window::SaveScreenshot(const std::string& path) {
    const Texture2D& frame = RenderToTexture();
    std::vector<std::uint8_t> png = frame.EncodeToPNG();
    if (png.empty()) {
        Debug::LogError("Window: the screenshot for '" + path + "' could not be encoded");
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing first flushes the buffer, so the test below also catches a full disk. A file that
    // could not be opened ends there too, since writing to a failed stream does nothing.
    out.close();
    if (!out) {
        Debug::LogError("Window: cannot write the screenshot '" + path + "'");
        return false;
    }
    return true;
}

// Takes the smallest of the limits as one scale for both sides, which keeps the shape. A 1080x1920
// screen on a 1920x1040 usable area with maxSide 900: 900/1920 = 0.469, height limit 0.9*1040/1920
// = 0.4875, width limit 1.6, so 0.469 wins and the window is 506x900.
PixelSize Window::FitWindowSize(PixelSize screen, PixelSize usableDisplay, int maxSide) {
    const float sw = static_cast<float>(std::max(1, screen.width)),
                sh = static_cast<float>(std::max(1, screen.height));
    // Starting from 1 means a small screen is not enlarged. A maxSide below 64 is treated as 64,
    // so zero or negative values cannot produce a vanishing window.
    float scale = std::min(1.0f, static_cast<float>(std::max(64, maxSide)) / std::max(sw, sh));
    constexpr float kShare = 0.9f;
    if (usableDisplay.height > 0)
        scale = std::min(scale, kShare * static_cast<float>(usableDisplay.height) / sh);
    if (usableDisplay.width > 0)
        scale = std::min(scale, kShare * static_cast<float>(usableDisplay.width) / sw);
    return {std::max(1, static_cast<int>(sw * scale)), std::max(1, static_cast<int>(sh * scale))};
}

// A 506x900 window whose screen turns to 1920x1080 becomes 900x506. On a 1920x1040 usable area the
// limits are 1.92 and 1.85, so the scale stays 1; a smaller display would shrink both sides alike.
PixelSize Window::TurnWindowSize(PixelSize window, PixelSize screen, PixelSize usableDisplay) {
    // A square window has no orientation to correct, so it stays as it is.
    if (window.width == window.height || Wide(window) == Wide(screen)) return window;
    const PixelSize turned{window.height, window.width};
    constexpr float kShare = 0.9f;
    float scale = 1;
    if (usableDisplay.width > 0)
        scale = std::min(scale,
                         kShare * static_cast<float>(usableDisplay.width) / static_cast<float>(turned.width));
    if (usableDisplay.height > 0)
        scale = std::min(
            scale, kShare * static_cast<float>(usableDisplay.height) / static_cast<float>(turned.height));
    return {std::max(1, static_cast<int>(static_cast<float>(turned.width) * scale)),
            std::max(1, static_cast<int>(static_cast<float>(turned.height) * scale))};
}

// The smaller of the two ratios makes the whole screen fit. A 1000x900 window with a 1080x1920
// screen: min(0.926, 0.469) gives a view of 506x900 at x = 247, y = 0, with bars of 247 pixels on
// both sides.
Rect Window::Letterbox(Vector2 windowSize, Vector2 screenSize) {
    const float ww = std::max(1.0f, windowSize.x), wh = std::max(1.0f, windowSize.y);
    const float sw = std::max(1.0f, screenSize.x), sh = std::max(1.0f, screenSize.y);
    const float scale = std::min(ww / sw, wh / sh);
    // Whole pixels, so that the frame drawn at this size is copied without scaling.
    const float w = std::clamp(std::round(sw * scale), 1.0f, ww);
    const float h = std::clamp(std::round(sh * scale), 1.0f, wh);
    // Floored to keep the corner on a whole pixel; with an odd remainder of 5 the left or top bar
    // gets 2 and the opposite one 3.
    return {std::floor((ww - w) / 2), std::floor((wh - h) / 2), w, h};
}

// Undoes the letterbox, then flips y by measuring up from the view's bottom edge. With a 500x900
// window and a 1000x1800 screen both factors are 2, so the top-left pixel (0, 0) maps to (1,
// 1799).
Vector2 Window::WindowToScreen(Vector2 windowPoint, Vector2 windowSize, Vector2 screenSize) {
    const Rect view = Letterbox(windowSize, screenSize);
    const float sx = screenSize.x / view.width;
    const float sy = screenSize.y / view.height;
    // Pixel centres, so that a click lands inside the screen pixel it covers.
    return {(windowPoint.x - view.x + 0.5f) * sx, (view.yMax() - windowPoint.y - 0.5f) * sy};
}

// Needs an open backend; both callers check for one first. They both call it because the app's own
// code can turn the screen between the events and the drawing of one frame.
void Window::FollowScreenShape() {
    const PixelSize screen = ScreenSize();
    if (screen.width == m_shownScreen.width && screen.height == m_shownScreen.height) return;
    const bool turned = Wide(screen) != Wide(m_shownScreen);
    // Recorded before the early returns, so a turn is handled once, even if the window is
    // maximised and stays as it is.
    m_shownScreen = screen;
    if (!turned) return;
    SDL_Window* window = m_backend->window;
    // A maximised or full-screen window keeps its size; the letterbox shows the turned screen.
    if (SDL_GetWindowFlags(window) &
        (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP))
        return;
    int w = 1, h = 1, x = 0, y = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GetWindowPosition(window, &x, &y);
    const SDL_Rect usable = UsableBounds(window);
    const PixelSize size = TurnWindowSize({w, h}, screen, {usable.w, usable.h});
    if (size.width == w && size.height == h) return;
    // Turned about its centre, kept on the display.
    int nx = x + (w - size.width) / 2, ny = y + (h - size.height) / 2;
    if (usable.w > 0 && usable.h > 0) {
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires, when the window is larger than the usable area; the window then aligns with
        // the area's left or top edge.
        nx = std::clamp(nx, usable.x, std::max(usable.x, usable.x + usable.w - size.width));
        ny = std::clamp(ny, usable.y, std::max(usable.y, usable.y + usable.h - size.height));
    }
    SDL_SetWindowSize(window, size.width, size.height);
    SDL_SetWindowPosition(window, nx, ny);
    Debug::Log("Window: turned to " + std::string(Wide(screen) ? "landscape " : "portrait ") +
               std::to_string(size.width) + "x" + std::to_string(size.height));
}

// Runs at the start of a frame: reorders the present if needed, turns the window, then empties
// SDL's queue into Input. Window and screen sizes are read once before the loop, so the pointer
// events of one call share one mapping.
void Window::PumpEvents() {
    if (!m_backend) return;
    // The UI's pass registers with its first canvas, maybe after the window opened: move the
    // present behind it so that each frame shows that frame's layout.
    if (UISystem* ui = UISystem::Find(); ui != m_drawsAfter) {
        m_drawsAfter = ui;
        Application::Current().RemoveSystem(m_drawSystem);
        m_drawSystem = Application::Current().AddSystem(Application::Phase::Draw, [this] { Present(); });
    }
    FollowScreenShape();
    int ww = 1, wh = 1;
    // Mouse events come in window coordinates, so the mapping uses the window's size, whereas
    // Present uses the renderer's output size; the two can differ on high-density displays.
    SDL_GetWindowSize(m_backend->window, &ww, &wh);
    const Vector2 windowSize{static_cast<float>(ww), static_cast<float>(wh)};
    const Vector2 screenSize{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    auto toScreen = [&](int x, int y) {
        return WindowToScreen({static_cast<float>(x), static_cast<float>(y)}, windowSize, screenSize);
    };
    SDL_Event e;
    // Quitting waits until the queue is empty, so events that came along with the close request
    // are still delivered.
    bool quit = false;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                quit = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // SDL can also report touches as mouse events; those carry this id and are skipped
                // here and in the motion case.
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                PointerEvent p;
                p.kind = e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up;
                // The right button is pointer 1, the middle one pointer 2, and the left or any
                // extra button pointer 0.
                p.pointerId = e.button.button == SDL_BUTTON_RIGHT    ? 1
                              : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                     : 0;
                p.position = toScreen(e.button.x, e.button.y);
                Input::InjectPointer(p);
                break;
            }
            case SDL_MOUSEMOTION: {
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                PointerEvent p;
                p.kind = PointerEvent::Kind::Move;
                p.position = toScreen(e.motion.x, e.motion.y);
                Input::InjectPointer(p);
                break;
            }
            case SDL_MOUSEWHEEL: {
                int mx = 0, my = 0;
                // The position is queried separately, so the scroll goes to where the cursor is
                // now.
                SDL_GetMouseState(&mx, &my);
                PointerEvent p;
                p.kind = PointerEvent::Kind::Scroll;
                p.position = toScreen(mx, my);
                // Notches, fractions of one from a touchpad; a scroll view makes them a distance.
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                // With flipped scrolling SDL reports the opposite sign, and the factor undoes it:
                // a flipped -1 becomes +1.
                p.scrollDelta = {e.wheel.preciseX * flip, e.wheel.preciseY * flip};
                Input::InjectPointer(p);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                if (e.key.repeat && e.type == SDL_KEYUP) break;
                KeyCode key = ToKeyCode(e.key.keysym.sym);
                // Holding a key down delivers repeated presses, since repeated SDL_KEYDOWN events
                // pass through here.
                if (key != KeyCode::None) Input::InjectKey(key, e.type == SDL_KEYDOWN);
                break;
            }
            case SDL_TEXTINPUT:
                Input::InjectText(e.text.text);
                break;
            case SDL_WINDOWEVENT:
                // What the window showed may be gone; the frame itself is still up to date.
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    m_showAgain = true;
                break;
            case SDL_RENDER_DEVICE_RESET:
                // The GPU lost every texture: the pictures and glyphs go up again, the frame whole.
                if (m_backend->accelerated)
                    m_backend->accelerated = std::make_unique<AcceleratedRenderer>(m_backend->renderer);
                if (m_backend->texture) SDL_DestroyTexture(m_backend->texture);
                // A null texture makes Present create a new one and upload the whole frame, not
                // just its damage.
                m_backend->texture = nullptr;
                m_showAgain = true;
                Debug::LogWarning("Window: the graphics device was reset; drawing everything again");
                break;
            case SDL_RENDER_TARGETS_RESET:
                m_showAgain = true;
                break;
            default:
                break;
        }
    }
    if (quit) {
        Debug::Log("Window: closed; quitting");
        Application::Current().Quit();
    }
}

// Runs in the draw phase and presents only when there is something new to show. The accelerated
// path draws the list straight into the view; the other updates m_frame, uploads the damage and
// copies the texture.
void Window::Present() {
    if (!m_backend) return;
    FollowScreenShape();
    Backend& b = *m_backend;
    int ow = 1, oh = 1;
    // Asks for real output pixels, so the frame is drawn at the resolution of the display; the
    // window's size is the fallback when the query fails.
    if (SDL_GetRendererOutputSize(b.renderer, &ow, &oh) != 0) SDL_GetWindowSize(b.window, &ow, &oh);
    const Rect view = Letterbox({static_cast<float>(ow), static_cast<float>(oh)},
                                {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    if (b.accelerated) {
        // Nothing changed and the window still shows the last frame: no drawing, no present.
        std::vector<UIDrawItem> world = SceneDrawList();
        const std::uint64_t worldPrint = WorldPrint(world);
        // The view is compared too, as a resized window needs a new drawing even if the content
        // stayed the same.
        if (!m_showAgain && b.drawnGeneration == DrawSignal::Generation() && b.drawnWorld == worldPrint &&
            b.drawnView == view && b.drawnBackground == backgroundColor)
            return;
        m_showAgain = false;
        const std::vector<UIDrawItem> items = WithUI(std::move(world));
        b.accelerated->Render(items,
                              {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
                              {static_cast<int>(view.x), static_cast<int>(view.y),
                               static_cast<int>(view.width), static_cast<int>(view.height)},
                              backgroundColor);
        SDL_RenderPresent(b.renderer);
        b.drawnGeneration = DrawSignal::Generation();
        b.drawnWorld = worldPrint;
        b.drawnView = view;
        b.drawnBackground = backgroundColor;
        ++m_presented;
        return;
    }
    // A reference to m_damage: calling UpdateFrame again before the uploads below would overwrite
    // it.
    const std::vector<PixelRect>& damage =
        UpdateFrame({static_cast<int>(view.width), static_cast<int>(view.height)});
    const Texture2D& frame = m_frame;
    if (frame.empty()) return;
    bool wholeUpload = false;
    if (!b.texture || b.textureWidth != frame.width() || b.textureHeight != frame.height()) {
        if (b.texture) SDL_DestroyTexture(b.texture);
        // RGBA32 means the bytes lie in the order R, G, B, A on any machine, matching the frame's
        // four bytes per pixel.
        b.texture = SDL_CreateTexture(b.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                      frame.width(), frame.height());
        b.textureWidth = frame.width();
        b.textureHeight = frame.height();
        if (!b.texture) {
            Debug::LogError(std::string("Window: cannot make the frame texture (") + SDL_GetError() + ")");
            return;
        }
        wholeUpload = true;
    }
    // Nothing changed and the window still shows the last frame: no upload, no present.
    if (damage.empty() && !wholeUpload && !m_showAgain) return;
    // Cleared only past the failure returns above, so a request to show the frame survives a
    // texture that could not be made.
    m_showAgain = false;
    // The texture keeps the frame's rows bottom first and the copy flips it, so that changed
    // rectangles go up as they lie in the frame.
    const std::uint8_t* pixels = frame.GetRawTextureData().data();
    const int pitch = frame.width() * 4;
    // Uploads one rectangle straight from the frame's memory: the pointer starts at its first
    // pixel and the pitch is the full frame's row. At width 506, a rectangle at (10, 2) starts at
    // byte (2*506 + 10)*4 = 4088.
    auto upload = [&](const PixelRect& r) {
        const SDL_Rect area{r.x, r.y, r.width, r.height};
        SDL_UpdateTexture(b.texture, &area,
                          pixels + (static_cast<std::size_t>(r.y) * static_cast<std::size_t>(frame.width()) +
                                    static_cast<std::size_t>(r.x)) *
                                       4,
                          pitch);
    };
    if (wholeUpload)
        upload({0, 0, frame.width(), frame.height()});
    else
        for (const PixelRect& r : damage) upload(r);
    // The black clear paints the letterbox bars. After a present the back buffer's contents are
    // undefined, so the whole window is composed again even for a small damage.
    SDL_SetRenderDrawColor(b.renderer, 0, 0, 0, 255);
    SDL_RenderClear(b.renderer);
    // Uses the frame's own size, which UpdateFrame made equal to the view's, so the copy is one to
    // one.
    const SDL_Rect destination{static_cast<int>(view.x), static_cast<int>(view.y), frame.width(),
                               frame.height()};
    SDL_RenderCopyEx(b.renderer, b.texture, nullptr, &destination, 0, nullptr, SDL_FLIP_VERTICAL);
    SDL_RenderPresent(b.renderer);
    ++m_presented;
}

}  // namespace Engine
