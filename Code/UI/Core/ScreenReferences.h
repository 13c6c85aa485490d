#pragma once

#include <cstdint>
#include <functional>

namespace VEDErire {

class DataManager;
class Dispatcher;
class ErrorManager;
class LayoutManager;
class LocalizationManager;
class PopsManager;
class SideMenuManager;
class UIManager;
class Validator;
class ViewsManager;
class ZUVManager;

// The platform's managers a lobby screen reads, taken from the app manager on the screen's first
// Init and dropped when the platform UI is left. Every screen base carries the same set, so a
// subclass finds each one under the same name whatever it derives from.
struct ScreenReferences {
    // From ZUVManager::Instance() and its UI manager; what they lack stays empty.
    void TakeReferences();
    void ClearReferences();

    ZUVManager* zUVManager = nullptr;
    UIManager* uiManager = nullptr;
    ViewsManager* viewsManager = nullptr;
    PopsManager* popupsManager = nullptr;
    SideMenuManager* sideMenuManager = nullptr;
    LayoutManager* layoutManager = nullptr;
    LocalizationManager* localizationManager = nullptr;
    DataManager* dataManager = nullptr;
    ErrorManager* errorManger = nullptr;
    Validator* validator = nullptr;
    Dispatcher* dispatcher = nullptr;
};

// A screen's one subscription to EventsManager::OnUnSubscribe: added once, however often the
// screen opens, until it is stopped.
class UnSubscribeListener {
public:
    void Listen(std::function<void()> handler);
    void Stop();

private:
    std::uint64_t m_id = 0;
    bool m_listening = false;
};

}  // namespace VEDErire
