#include "Code/Core/DataManager.h"

namespace VEDErire {

void DataManager::Init() {
    m_initialized = true;
    m_onInitialized.Invoke();
    m_onInitialized.Clear();
}

void DataManager::AddOnDataManagerInitialized(std::function<void()> action) {
    if (m_initialized)
        action();
    else
        m_onInitialized.Add(std::move(action));
}

}  // namespace VEDErire
