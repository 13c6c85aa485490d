#include "Code/Core/DataManager.h"

#include "Code/Core/Log.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Engine/Codec/JsonRecord.h"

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

Engine::DateTime DataManager::GetExpireTime() const {
    return m_localData->GetExpireTime();
}

bool DataManager::hasRefreshToken() const {
    return m_localData->hasRefreshToken();
}

bool DataManager::hasPlayerId() const {
    return m_localData->hasPlayerID();
}

std::string DataManager::GetLocalPlayerId() const {
    return m_localData->GetPlayerId();
}

std::string DataManager::GetDeviceId() {
    return m_localData->GetDeviceId();
}

namespace {
struct StoredSessionId {
    std::string SessionId;
    ZUV_RECORD(StoredSessionId, SessionId)
};
}  // namespace

std::string DataManager::SessionId() const {
    StoredSessionId session;
    const std::string stored = m_localData->GetCredentialsJSON();
    if (!stored.empty() && !Engine::Json::FromJsonOverwrite(stored, session))
        Log::Show("DataManager: the stored session could not be read", Log::LogType::WARNING);
    return session.SessionId.empty() ? "sessionId not created by backend" : session.SessionId;
}

void DataManager::SocialSDKRefreshLogin(std::function<void(bool, bool)> callback,
                                        const std::string& provider) {
    if (m_socialRefresh)
        m_socialRefresh(provider, std::move(callback));
    else
        Log::Show("DataManager: no identity-provider refresh is registered for " + provider,
                  Log::LogType::WARNING);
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
