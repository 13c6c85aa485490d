#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace VEDErire {

class LocalizationManager;

// One open popup: its type, texts and the close event its callers listen to.
class Popup {
public:
    std::string type;
    std::string title;
    std::string description;
    std::string buttonText;
    bool useForceClose = false;
    bool backgroundFade = false;
    // What the opener handed over with Populate.
    std::any argument;
    // Raised once, when this popup closes.
    Engine::Event<> OnClose;
};

// The lobby's popup manager, in the least form its callers need so far: the alert with ready
// texts, the current popup and its closing. Lives on the lobby's user interface; without one
// nobody finds it and no popup is shown.
class PopsManager : public Engine::Behaviour {
public:
    static constexpr const char* ALERT = "Alert";
    static constexpr const char* ACCEPT = "#ACCEPT";

    // Opens the alert with the given texts; a button of "#ACCEPT" is localized first.
    void ShowAlertPopupLocalized(const std::string& title, const std::string& description,
                                 const std::string& buttonText, bool useForceClose);
    // The popup being shown or about to be shown; null when none is open.
    Popup* Current() const { return m_open.empty() ? nullptr : m_open.back().get(); }
    // The player closes the current popup: it goes and its close event is raised.
    void CloseCurrent();
    std::size_t OpenCount() const { return m_open.size(); }
    // Opens a popup of that type on top of any other (the one below shows when this one closes).
    Popup* OpenPopup(const std::string& type, bool isNew, bool backgroundFade);
    // Hands the argument to the current popup.
    void Populate(std::any argument);
    // Takes the current popup away at once, without its close event: whoever forces it does not
    // want what its closing would start.
    void ForceClose(bool animate);

    // The alert "#OPS" / "#NOT_NETWORK" / "#ACCEPT", localized, through the error manager's alert
    // hook while a platform user interface has set it; otherwise only a log line.
    static void ShowNoNetworkPopup();

    // Without it the app manager's text service is used.
    LocalizationManager* localization = nullptr;

private:
    std::vector<std::unique_ptr<Popup>> m_open;
};

}  // namespace VEDErire
