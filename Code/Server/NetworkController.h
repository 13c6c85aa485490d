#pragma once

#include "Engine/Core/Component.h"

namespace VEDErire {

class ZUVManager;

// Probes the connection on its own child object of the manager. Stands in until it probes.
class NetworkController : public Engine::Behaviour {
public:
    void Initialize() { m_initialized = true; }
    void InjectDependencies(ZUVManager* manager) { m_manager = manager; }
    bool initialized() const { return m_initialized; }

private:
    ZUVManager* m_manager = nullptr;
    bool m_initialized = false;
};

}  // namespace VEDErire
