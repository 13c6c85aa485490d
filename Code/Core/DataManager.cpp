#include "Code/Core/DataManager.h"

#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Engine/Core/Log.h"

namespace VEDErire {

DataManager::DataManager(ZUVManager* manager)
    : m_manager(manager), m_localData(std::make_unique<LocalDataManager>()) {}
DataManager::~DataManager() = default;

void DataManager::SetLocalGamesMusic(bool on) {
    m_localData->SetGamesMusic(on, true);
}

std::string DataManager::GetPlayerId() const {
    return m_localData->GetPlayerId();
}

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

namespace VEDErire {

// No server client yet: the configuration answers at once, with the maintenance flag as it stands.
void DataManager::GetConfigAppData(bool isEnterZuv) {
    _isEnterZuv = isEnterZuv;
    if (IsMaintenance)
        Engine::Debug::Log(
            "DataManager: maintenance goes on; the maintenance popup is not part of this build yet");
    else if (_isEnterZuv && m_manager)
        m_manager->ShowZuv();
}

}  // namespace VEDErire
