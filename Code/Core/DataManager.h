#pragma once

#include <functional>

#include "Engine/Core/Event.h"

namespace VEDErire {

class ZUVManager;

// The client model and facade. Stands in until the model is built: it reports ready at once.
class DataManager {
public:
    explicit DataManager(ZUVManager* manager) : m_manager(manager) {}

    // Starts the start-up downloads; the stand-in has none and is ready when this returns.
    void Init();
    bool IsInitialized() const { return m_initialized; }
    // Runs the action at once when ready, else when ready.
    void AddOnDataManagerInitialized(std::function<void()> action);

    bool logged = false;
    bool IsLoadGame = false;

private:
    ZUVManager* m_manager;
    bool m_initialized = false;
    Engine::Event<> m_onInitialized;
};

}  // namespace VEDErire
