#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Analytics/Framework/AnalyticsModels.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/Object.h"

namespace VEDErire {
class ServerDataManager;
class ZUVManager;
}  // namespace VEDErire

namespace VEDErire::SO {
class SO_AnalyticsSessionVariable;
}

namespace VEDErire::Analytics {

using SO::SO_AnalyticsSessionVariable;

// The object store's answer to a session start: the session's id and how often to send.
struct SessionData {
    static constexpr int INTERVAL_UPDATE = 60;
    std::string id;
    int interval = INTERVAL_UPDATE;

    SessionData();
};

// One batch of the session log's events.
struct BufferData {
    std::string Id;
    std::string PlayerId;
    std::string TimeStamp;
    std::string EffectiveTime;
    bool ActiveSession = false;
    std::vector<std::shared_ptr<AnalyticsEventModel>> Data;

    void UpdateData(const AnalyticsSessionModel& session,
                    std::vector<std::shared_ptr<AnalyticsEventModel>> list);
    // The batch's text as the log keeps it; every value is written as a JSON string so that no
    // name can break the document.
    std::string ToJson() const;
};

// Writes the app's own session log to the object store.
class ServerAnalyticsCalls {
public:
    using SessionAnswer = std::function<void(const SessionData*)>;

    static constexpr const char* INIT_FOLDER = "/init/";
    static constexpr const char* EVENTS_FOLDER = "/events/";

    explicit ServerAnalyticsCalls(ServerDataManager* serverDataManager);

    void SendSessionData(std::shared_ptr<SO_AnalyticsSessionVariable> sessionVariable, SessionAnswer answer);
    void SendBufferData(BufferData bufferData);

    // The object-store address of a log file: nothing when the player id has no part after ":".
    // The game id and the player's part are percent-encoded.
    static std::optional<std::string> LogPath(const std::string& baseUrl, const std::string& gameId,
                                              const std::string& playerId, const std::string& sessionId,
                                              const std::string& folder, const Engine::DateTime& utcNow);
    // The UTC time as the log's file names carry it: year, day, month, 12-hour clock, minutes, seconds.
    static std::string FileTime(const Engine::DateTime& utcNow);

    ServerDataManager* serverDataManager = nullptr;
    Engine::Ref<ZUVManager> zuvManager;

private:
    std::string GameId() const;
    void Upload(const std::string& url, const std::string& json,
                std::function<void(const std::string&)> reply);
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace VEDErire::Analytics
