#pragma once

#include <memory>

namespace Engine {

// The system's settings page of this app, where the player grants what was denied. On a desktop
// it is a labelled panel with one button back to the app.
class AppSettingsPage {
public:
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void Open() = 0;
    };

    static void Open();

    // None: back to the platform's own (the desktop panel).
    static void SetBackend(std::shared_ptr<Backend> backend);
};

}  // namespace Engine
