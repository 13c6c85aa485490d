#pragma once

#include <string>

namespace Engine {

// The device's clipboard and its short toast messages. On the desktop the clipboard is SDL's
// while a window runs, and a clipboard of the process otherwise (a headless app has no desktop
// session to share with); a toast is a log line. Tests put a fake in their place.
class Clipboard {
public:
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void SetText(const std::string& text) = 0;
        virtual std::string GetText() const = 0;
    };

    static void SetText(const std::string& text);
    static std::string GetText();
    // The clipboard in use: the fake while one is set, else the device's.
    static Backend& Current();
    // The fake stays in place until it is replaced; null gives the device's clipboard back.
    static void SetBackend(Backend* backend);
};

class Toast {
public:
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void Show(const std::string& text) = 0;
    };

    static void Show(const std::string& text);
    // Null gives the device's toast back.
    static void SetBackend(Backend* backend);
};

}  // namespace Engine
