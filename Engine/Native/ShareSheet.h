#pragma once

#include <string>

namespace Engine {

// The device's share sheet: the text is handed over and the system lets the player pick the app.
// The desktop has none, so the text goes to the log there (its length only: an invitation is the
// player's own). Tests put a recording fake in its place.
class ShareSheet {
public:
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void Share(const std::string& text) = 0;
    };

    static void Share(const std::string& text);
    // The fake stays in place until it is replaced; null gives the device's sheet back.
    static void SetBackend(Backend* backend);
};

}  // namespace Engine
