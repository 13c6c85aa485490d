#pragma once

#include <functional>
#include <memory>
#include <string>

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

    // Asks for the app configuration; isEnterZuv enters the platform when the answer allows it.
    void GetConfigAppData(bool isEnterZuv);

    // The server reported maintenance.
    bool IsMaintenance = false;
    bool AllowBannersSafeArea = true;
    bool ComeFromLogin = false;
    bool logged = false;
    bool IsLoadGame = false;
    bool showPrizesPlayAnimation = false;

private:
    ZUVManager* m_manager;
    std::unique_ptr<LocalDataManager> m_localData;
    bool m_initialized = false;
    bool _isEnterZuv = false;
    Engine::Event<> m_onInitialized;
};

}  // namespace VEDErire
