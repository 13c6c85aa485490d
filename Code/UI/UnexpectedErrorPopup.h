#pragma once

#include <functional>

namespace VEDErire {

class LocalizationManager;
class PopsManager;

// The "data could not be loaded" alert of an endpoint call, whose closing calls again. Without a
// platform user interface (no popup manager yet) it shows and hooks nothing.
class UnexpectedErrorPopup {
public:
    static constexpr const char* TITLE = "#DATA_COULD_NOT_BE_LOADED";
    static constexpr const char* TEXT = "#AN_ERROR_HAS_OCURRED";
    static constexpr const char* BUTTON = "#ACCEPT";

    UnexpectedErrorPopup(PopsManager* popsManager, LocalizationManager* localization)
        : m_popsManager(popsManager), m_localization(localization) {}

    void ShowUnexpectedErrorPopup(std::function<void()> onClosed);
    void UnSubscribePopupCallback();

    // Times the alert was asked for, shown or not (what the tests can see without a UI).
    int requests() const { return m_requests; }
    bool hasPlatformUI() const { return m_popsManager != nullptr; }

private:
    PopsManager* m_popsManager;
    LocalizationManager* m_localization;
    std::function<void()> m_onClosed;
    int m_requests = 0;
};

}  // namespace VEDErire
