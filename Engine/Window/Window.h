#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/Window/SoftwareRenderer.h"

namespace Engine {

// A size in whole pixels.
struct PixelSize {
    int width = 0, height = 0;
};

struct WindowOptions {
    std::string title = "Zuv";
    // Stay off screen even when a display is present.
    bool headless = false;
    // The window's longest side in desktop pixels; the phone-sized screen is scaled to fit.
    int maxSide = 900;
    // Draw through SDL's accelerated renderer when the machine has one; false keeps the frame
    // drawn in software (to compare the two).
    bool accelerated = true;
};

// The app's view: renders the UI into a frame buffer every frame. Off screen it only renders when
// asked (screenshots, tests); opened, an SDL window shows the frame, mouse buttons become touches,
// keys and typed text become key input, and closing the window quits the app.
class Window {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The application's window (off screen until opened).
    static Window& Get();
    // True when DISPLAY or WAYLAND_DISPLAY names a display.
    static bool DisplayAvailable();

    // Opens the on-screen window and hooks it into the frame. Without a display, with `headless`
    // or when SDL fails, logs why and stays off screen (false); the app runs on either way.
    bool Open(const WindowOptions& options = {});
    void Close();
    bool isOpen() const;

    // Draws the current UI at the screen's size and returns the frame.
    const Texture2D& RenderToTexture();
    // Draws the current UI into a frame of another size, every rectangle scaled from the screen's,
    // so that glyphs and thin strokes are drawn at the size they are seen instead of being thinned
    // out by a scaled copy.
    const Texture2D& RenderToTexture(PixelSize size);
    // Brings the frame of a size up to date with the UI, drawing only what changed since the frame
    // was last drawn: the rectangles redrawn (frame pixels, origin bottom-left), empty when nothing
    // changed, and then it costs no drawing at all.
    const std::vector<PixelRect>& UpdateFrame(PixelSize size);
    // Brings a picture of the screen, at the screen's size, up to date with what a frame shows,
    // through a renderer of its own that redraws only what changed since it last drew into that
    // picture: nothing at all when nothing changed. The cameras' image hooks read it.
    void UpdateScreenImage(Texture2D& target);
    // Renders a frame and writes it as a PNG; false with a log line when it cannot.
    bool SaveScreenshot(const std::string& path);
    const Texture2D& frame() const { return m_frame; }

    // What a frame draws, back to front: the 3D solids through the perspective main camera, the
    // 2D world through its camera, then the UI.
    static std::vector<UIDrawItem> DrawList();

    // A point in a window of a size (origin top-left, y down) on the screen it shows (origin
    // bottom-left, y up), through the letterbox; points on the bars fall outside the screen.
    static Vector2 WindowToScreen(Vector2 windowPoint, Vector2 windowSize, Vector2 screenSize);
    // Where the screen shows in a window: the largest rectangle of the screen's shape in whole
    // pixels, centred (origin top-left, y down); bars fill the rest when the person gives the
    // window another shape.
    static Rect Letterbox(Vector2 windowSize, Vector2 screenSize);
    // The window's size once the screen has turned, as a phone turns: width and height swapped
    // (the same area) when the window's shape no longer matches the screen's, then kept within
    // 90 % of the usable display (when known, > 0). A window of the screen's shape stays as it is.
    static PixelSize TurnWindowSize(PixelSize window, PixelSize screen, PixelSize usableDisplay);
    // The window's first size for a screen: its shape kept, its longest side at most `maxSide`,
    // and no more than 90 % of the display's usable height and width (when those are known, > 0).
    static PixelSize FitWindowSize(PixelSize screen, PixelSize usableDisplay, int maxSide);

    Color backgroundColor{0.11f, 0.12f, 0.15f, 1};
    int presentedFrames() const { return m_presented; }
    // How the open window draws: SDL's renderer and the path ("opengl, accelerated"), or "none".
    std::string presentPath() const;

private:
    struct Backend;
    void PumpEvents();
    void Present();
    // Turns the window when the screen has changed shape since the last frame.
    void FollowScreenShape();

    SoftwareRenderer m_renderer;
    Texture2D m_frame;
    std::unique_ptr<Backend> m_backend;
    int m_pumpSystem = 0;
    int m_drawSystem = 0;
    const void* m_drawsAfter = nullptr;  // the UI pass the present was last ordered behind
    int m_presented = 0;
    PixelSize m_shownScreen;  // the screen's size the window was last shaped for
    // What the frame was last brought up to date with, and what that redrew.
    std::uint64_t m_drawnGeneration = 0;
    std::uint64_t m_drawnWorld = 0;  // the world's items then, as WorldPrint tells them
    Color m_drawnBackground;
    std::vector<PixelRect> m_damage;
    // The window lost what it showed (uncovered, resized): show the frame again.
    bool m_showAgain = true;
    // A screenshot drew into the frame after it was last brought up to date.
    bool m_drawnElsewhere = false;
    // The screen's picture for the cameras' hooks, and what it was last brought up to date with.
    SoftwareRenderer m_imageRenderer;
    const Texture2D* m_imageTarget = nullptr;
    std::uint64_t m_imageVersion = 0, m_imageGeneration = 0, m_imageWorld = 0;
    Color m_imageBackground;
};

}  // namespace Engine
