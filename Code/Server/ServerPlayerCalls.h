#pragma once

#include <string>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

class ServerDataManager;

// The sign-in, profile and player-service endpoints, run through the manager's request routines.
class ServerPlayerCalls {
public:
    // The install-attribution record: uploaded once at first launch and sent with requests.
    struct AttributionData {
        std::string playerId;
        std::string trackingId;
        std::string idfv;
        std::string gpsadid;
        std::string appsFlyerId;
        std::string adid;
        std::string network;
        std::string adgroup;
        std::string campaign;
        std::string creative;
        std::string clickLabel;
        std::string trackerName;
        std::string trackerToken;

        // Nothing filled in yet.
        bool IsDefaultState() const { return *this == AttributionData{}; }
        bool operator==(const AttributionData&) const = default;

        ZUV_RECORD(AttributionData, playerId, trackingId, idfv, gpsadid, appsFlyerId, adid, network, adgroup,
                   campaign, creative, clickLabel, trackerName, trackerToken)
    };

    explicit ServerPlayerCalls(ServerDataManager* manager) : m_serverDataManager(manager) {}
    ServerPlayerCalls(const ServerPlayerCalls&) = delete;
    ServerPlayerCalls& operator=(const ServerPlayerCalls&) = delete;

    ServerDataManager* serverDataManager() const { return m_serverDataManager; }

    // The re-logins the session check starts when the login has expired. They come with the
    // authentication endpoints; until then each only says that it was asked for.
    void UserLogin(const std::string& user, const std::string& password);
    void RefreshForBasicLogin();

private:
    ServerDataManager* m_serverDataManager;
};

}  // namespace VEDErire
