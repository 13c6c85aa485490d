/*
 * Passes clipboard and toast calls to a replaceable back end, or to the device's own when none is
 * set. Each back end in use is a raw pointer in a function-local static, and null stands for the
 * device's own.
 */
#include "Engine/Native/Clipboard.h"

#include <SDL.h>

#include "Engine/Core/Log.h"

namespace Engine {
namespace {

class DeviceClipboard final : public Clipboard::Backend {
public:
    void SetText(const std::string& text) override {
        // Kept even when SDL takes the text, so GetText has an answer when the desktop clipboard
        // is empty or video is not running.
        m_text = text;
        if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) != 0)
            Debug::LogWarning("Clipboard: the desktop clipboard refused the text");
    }
    std::string GetText() const override {
        if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_HasClipboardText() == SDL_TRUE) {
            char* text = SDL_GetClipboardText();
            // SDL's buffer must be given back with SDL_free, so the text is copied out first.
            std::string copy = text ? text : "";
            SDL_free(text);
            return copy;
        }
        return m_text;
    }

private:
    std::string m_text;
};

class DeviceToast final : public Toast::Backend {
public:
    void Show(const std::string& text) override { Debug::Log("Toast: " + text); }
};

DeviceClipboard& OwnClipboard() {
    static DeviceClipboard clipboard;
    return clipboard;
}
Clipboard::Backend*& ClipboardInUse() {
    static Clipboard::Backend* backend = nullptr;
    return backend;
}
DeviceToast& OwnToast() {
    static DeviceToast toast;
    return toast;
}
Toast::Backend*& ToastInUse() {
    static Toast::Backend* backend = nullptr;
    return backend;
}

}  // namespace

Clipboard::Backend& Clipboard::Current() {
    Backend* backend = ClipboardInUse();
    return backend ? *backend : OwnClipboard();
}

void Clipboard::SetText(const std::string& text) {
    Current().SetText(text);
}

std::string Clipboard::GetText() {
    return Current().GetText();
}

// The pointer is not owned: the back end must outlive its use here, and the caller clears it with
// null before destroying it.
void Clipboard::SetBackend(Backend* backend) {
    ClipboardInUse() = backend;
}

void Toast::Show(const std::string& text) {
    Backend* backend = ToastInUse();
    (backend ? *backend : OwnToast()).Show(text);
}

void Toast::SetBackend(Backend* backend) {
    ToastInUse() = backend;
}

}  // namespace Engine
