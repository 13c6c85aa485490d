/*
 * Opens the settings page through a back end held by the running application, falling back to a
 * panel with one button.
 */
#include "Engine/Native/AppSettingsPage.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Native/ImagePickerPanel.h"

namespace Engine {
namespace {

class DesktopSettingsPage final : public AppSettingsPage::Backend {
public:
    void Open() override {
        ImagePickerPanel::Show("SETTINGS OF THIS APP: PERMISSIONS", {{"BACK TO THE APP", {}}});
    }
};

// A service of the application, so an installed back end belongs to that application and not to
// the process.
struct SettingsPageState {
    std::shared_ptr<AppSettingsPage::Backend> backend;
};

}  // namespace

void AppSettingsPage::Open() {
    if (!Application::Exists()) {
        Debug::LogWarning("AppSettingsPage: no application is running; nothing opens");
        return;
    }
    SettingsPageState& state = Application::Current().Service<SettingsPageState>();
    // Filled on first use, and again after SetBackend was given null.
    if (!state.backend) state.backend = std::make_shared<DesktopSettingsPage>();
    state.backend->Open();
}

// With no application running the back end passed in is simply dropped.
void AppSettingsPage::SetBackend(std::shared_ptr<Backend> backend) {
    if (Application::Exists())
        Application::Current().Service<SettingsPageState>().backend = std::move(backend);
}

}  // namespace Engine
