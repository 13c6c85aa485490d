#include "Engine/Window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/UISystem.h"

namespace Engine {

namespace {

bool Named(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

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

}  // namespace

struct Window::Backend {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0, textureHeight = 0;
    std::vector<std::uint8_t> flipped;  // the frame top row first, as SDL wants it

    ~Backend() {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // The last subsystem out lets SDL release what it shares (its D-Bus connection).
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
};

Window::Window() = default;

Window::~Window() {
    Close();
}

Window& Window::Get() {
    return Application::Current().Service<Window>();
}

bool Window::DisplayAvailable() {
    return Named("DISPLAY") || Named("WAYLAND_DISPLAY");
}

bool Window::isOpen() const {
    return m_backend != nullptr;
}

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
    auto backend = std::make_unique<Backend>();
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
    const PixelSize size =
        FitWindowSize({Screen::width(), Screen::height()}, {usable.w, usable.h}, options.maxSide);
    backend->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       size.width, size.height, SDL_WINDOW_RESIZABLE);
    if (backend->window) backend->renderer = SDL_CreateRenderer(backend->window, -1, 0);
    if (!backend->renderer) {
        Debug::LogWarning(std::string("Window: cannot open a window (") + SDL_GetError() +
                          "); running headless");
        return false;
    }
    SDL_StartTextInput();
    m_backend = std::move(backend);
    Application& app = Application::Current();
    // Events before the input step so that they reach this frame; the frame after the UI's pass.
    m_drawsAfter = UISystem::Find();
    m_pumpSystem = app.AddSystem(Application::Phase::BeginFrame, [this] { PumpEvents(); });
    m_drawSystem = app.AddSystem(Application::Phase::Draw, [this] { Present(); });
    Debug::Log("Window: open");
    return true;
}

void Window::Close() {
    if (!m_backend) return;
    if (Application::Exists()) {
        Application::Current().RemoveSystem(m_pumpSystem);
        Application::Current().RemoveSystem(m_drawSystem);
    }
    m_pumpSystem = m_drawSystem = 0;
    m_backend.reset();
}

const Texture2D& Window::RenderToTexture() {
    const int w = Screen::width(), h = Screen::height();
    if (m_frame.width() != w || m_frame.height() != h) m_frame.Reinitialize(w, h);
    std::vector<UIDrawItem> items;
    if (UISystem* ui = UISystem::Find()) items = ui->DrawList();
    m_renderer.Render(items, m_frame, backgroundColor);
    return m_frame;
}

bool Window::SaveScreenshot(const std::string& path) {
    const Texture2D& frame = RenderToTexture();
    std::vector<std::uint8_t> png = frame.EncodeToPNG();
    if (png.empty()) {
        Debug::LogError("Window: the screenshot for '" + path + "' could not be encoded");
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();
    if (!out) {
        Debug::LogError("Window: cannot write the screenshot '" + path + "'");
        return false;
    }
    return true;
}

PixelSize Window::FitWindowSize(PixelSize screen, PixelSize usableDisplay, int maxSide) {
    const float sw = static_cast<float>(std::max(1, screen.width)),
                sh = static_cast<float>(std::max(1, screen.height));
    float scale = std::min(1.0f, static_cast<float>(std::max(64, maxSide)) / std::max(sw, sh));
    constexpr float kShare = 0.9f;
    if (usableDisplay.height > 0)
        scale = std::min(scale, kShare * static_cast<float>(usableDisplay.height) / sh);
    if (usableDisplay.width > 0)
        scale = std::min(scale, kShare * static_cast<float>(usableDisplay.width) / sw);
    return {std::max(1, static_cast<int>(sw * scale)), std::max(1, static_cast<int>(sh * scale))};
}

Vector2 Window::WindowToScreen(Vector2 windowPoint, Vector2 windowSize, Vector2 screenSize) {
    const float sx = screenSize.x / std::max(1.0f, windowSize.x);
    const float sy = screenSize.y / std::max(1.0f, windowSize.y);
    // Pixel centres, so that a click lands inside the screen pixel it covers.
    return {(windowPoint.x + 0.5f) * sx, (windowSize.y - windowPoint.y - 0.5f) * sy};
}

void Window::PumpEvents() {
    if (!m_backend) return;
    // The UI's pass registers with its first canvas, maybe after the window opened: move the
    // present behind it so that each frame shows that frame's layout.
    if (UISystem* ui = UISystem::Find(); ui != m_drawsAfter) {
        m_drawsAfter = ui;
        Application::Current().RemoveSystem(m_drawSystem);
        m_drawSystem = Application::Current().AddSystem(Application::Phase::Draw, [this] { Present(); });
    }
    int ww = 1, wh = 1;
    SDL_GetWindowSize(m_backend->window, &ww, &wh);
    const Vector2 windowSize{static_cast<float>(ww), static_cast<float>(wh)};
    const Vector2 screenSize{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    auto toScreen = [&](int x, int y) {
        return WindowToScreen({static_cast<float>(x), static_cast<float>(y)}, windowSize, screenSize);
    };
    SDL_Event e;
    bool quit = false;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                quit = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                PointerEvent p;
                p.kind = e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up;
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
                SDL_GetMouseState(&mx, &my);
                PointerEvent p;
                p.kind = PointerEvent::Kind::Scroll;
                p.position = toScreen(mx, my);
                p.scrollDelta = {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)};
                Input::InjectPointer(p);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                if (e.key.repeat && e.type == SDL_KEYUP) break;
                KeyCode key = ToKeyCode(e.key.keysym.sym);
                if (key != KeyCode::None) Input::InjectKey(key, e.type == SDL_KEYDOWN);
                break;
            }
            case SDL_TEXTINPUT:
                Input::InjectText(e.text.text);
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

void Window::Present() {
    if (!m_backend) return;
    const Texture2D& frame = RenderToTexture();
    if (frame.empty()) return;
    Backend& b = *m_backend;
    if (!b.texture || b.textureWidth != frame.width() || b.textureHeight != frame.height()) {
        if (b.texture) SDL_DestroyTexture(b.texture);
        b.texture = SDL_CreateTexture(b.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                      frame.width(), frame.height());
        b.textureWidth = frame.width();
        b.textureHeight = frame.height();
        if (!b.texture) {
            Debug::LogError(std::string("Window: cannot make the frame texture (") + SDL_GetError() + ")");
            return;
        }
    }
    const auto& pixels = frame.GetRawTextureData();
    const std::size_t row = static_cast<std::size_t>(frame.width()) * 4;
    b.flipped.resize(pixels.size());
    for (int y = 0; y < frame.height(); ++y)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row), row,
                    b.flipped.begin() +
                        static_cast<std::ptrdiff_t>(static_cast<std::size_t>(frame.height() - 1 - y) * row));
    SDL_UpdateTexture(b.texture, nullptr, b.flipped.data(), static_cast<int>(row));
    SDL_RenderClear(b.renderer);
    SDL_RenderCopy(b.renderer, b.texture, nullptr, nullptr);
    SDL_RenderPresent(b.renderer);
    ++m_presented;
}

}  // namespace Engine
