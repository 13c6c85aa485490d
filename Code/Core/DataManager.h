#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Code/Core/VedErireSettings.h"
#include "Code/UI/LocalizedText.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/Event.h"

namespace VEDErire {

class LocalDataManager;
class ZUVManager;

// The client model and facade. Stands in until the model is built: it reports ready at once.
class DataManager {
public:
    // Opens the stored preferences and items at once, before anything reads them.
    explicit DataManager(ZUVManager* manager);
    ~DataManager();

    LocalDataManager* GetLocalData() const { return m_localData.get(); }
    void SetLocalGamesMusic(bool on);
    // The signed-in player's id; the stored one until the player record is in the model.
    std::string GetPlayerId() const;

    // Starts the start-up downloads; the stand-in has none and is ready when this returns.
    void Init();
    bool IsInitialized() const { return m_initialized; }
    // Runs the action at once when ready, else when ready.
    void AddOnDataManagerInitialized(std::function<void()> action);

    bool logged = false;
    bool IsLoadGame = false;
    bool showPrizesPlayAnimation = false;

    // --- session and request context, read by the server transport
    // The server reported maintenance; its message in three languages.
    bool IsMaintenance = false;
    LocalizedText MaintenanceText;
    bool IsHotMatches = false;

    // The stored login expiry ("ExpireTime"); DateTime::MinValue() when none is stored.
    Engine::DateTime GetExpireTime() const;
    bool hasRefreshToken() const;
    bool hasPlayerId() const;
    std::string GetLocalPlayerId() const;
    // The stored device id, made on first use.
    std::string GetDeviceId();
    // The stored session's id, or "sessionId not created by backend" when there is none.
    std::string SessionId() const;

    // The selected game of a multi-game build.
    bool IsGameSelected() const { return m_gameConfig.has_value(); }
    const GameConfig* CurrentGameConfig() const { return m_gameConfig ? &*m_gameConfig : nullptr; }
    void SetCurrentGameConfig(std::optional<GameConfig> game) { m_gameConfig = std::move(game); }

    // Stand in for the app configuration's geolocation header and the player's country code
    // until those records are in the model.
    std::string GetGeolocationHeader() const { return m_geolocationHeader; }
    void SetGeolocationHeader(std::string header) { m_geolocationHeader = std::move(header); }
    std::string GetGeoCountryCode() const { return m_geoCountryCode; }
    void SetGeoCountryCode(std::string code) { m_geoCountryCode = std::move(code); }

    // The identity provider's silent refresh; callback(success, connectivityError). Until the
    // sign-in integration registers its connector nothing starts and nothing calls back.
    using SocialRefreshConnector =
        std::function<void(const std::string& provider, std::function<void(bool, bool)> callback)>;
    void SocialSDKRefreshLogin(std::function<void(bool, bool)> callback, const std::string& provider);
    void AddSocialRefreshConnector(SocialRefreshConnector connector) {
        m_socialRefresh = std::move(connector);
    }

private:
    ZUVManager* m_manager;
    std::unique_ptr<LocalDataManager> m_localData;
    bool m_initialized = false;
    Engine::Event<> m_onInitialized;
    std::optional<GameConfig> m_gameConfig;
    std::string m_geolocationHeader;
    std::string m_geoCountryCode;
    SocialRefreshConnector m_socialRefresh;
};

}  // namespace VEDErire
