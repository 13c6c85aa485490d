#include "Code/Analytics/Framework/ServerAnalyticsCalls.h"

#include <cstdio>

#include "Code/Analytics/Framework/AnalyticsVariables.h"
#include "Code/Core/GeolocationData.h"
#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/UI/Utilities/TimeUtils.h"
#include "Engine/Device/Device.h"

namespace VEDErire::Analytics {
namespace {

// One value as a JSON string, escaped.
std::string Quoted(std::string_view value) {
    Engine::Json::Writer writer;
    writer.String(value);
    return writer.Take();
}

}  // namespace

SessionData::SessionData() : id(Engine::Device::NewGuid()) {}

void BufferData::UpdateData(const AnalyticsSessionModel& session,
                            std::vector<std::shared_ptr<AnalyticsEventModel>> list) {
    PlayerId = session.PlayerId;
    EffectiveTime = session.EffectiveTime;
    ActiveSession = session.ActiveSession;
    Id = session.Id;
    TimeStamp = TimeStampText(TimeUtils::GetUtcTimeStamp());
    Data = std::move(list);
}

std::string BufferData::ToJson() const {
    std::string json = "{ ";
    json += "\"Id\":" + Quoted(Id);
    json += ",\"ActiveSession\":" + Quoted(ActiveSession ? "True" : "False");
    json += ",\"TimeStamp\":" + Quoted(TimeStamp);
    json += ",\"EffectiveTime\":" + Quoted(EffectiveTime);
    json += ",\"Data\":[";
    bool first = true;
    for (const std::shared_ptr<AnalyticsEventModel>& event : Data) {
        if (!event) continue;
        if (!first) json += ",";
        first = false;
        json += event->ToJson();
    }
    json += "]}";
    return json;
}

ServerAnalyticsCalls::ServerAnalyticsCalls(ServerDataManager* serverDataManager_)
    : serverDataManager(serverDataManager_), zuvManager(ZUVManager::Instance()) {}

std::string ServerAnalyticsCalls::FileTime(const Engine::DateTime& utcNow) {
    const int hour12 = utcNow.Hour() % 12 == 0 ? 12 : utcNow.Hour() % 12;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d%02d%02d%02d", utcNow.Year(), utcNow.Day(),
                  utcNow.Month(), hour12, utcNow.Minute(), utcNow.Second());
    return buffer;
}

std::optional<std::string> ServerAnalyticsCalls::LogPath(
    const std::string& baseUrl, const std::string& gameId, const std::string& playerId,
    const std::string& sessionId, const std::string& folder, const Engine::DateTime& utcNow) {
    // Player ids read region ":" identifier; the log is kept under the identifier.
    const std::size_t colon = playerId.find(':');
    if (colon == std::string::npos) return std::nullopt;
    return baseUrl + "games/" + EscapeDataString(gameId) + "/logs/players/" +
           EscapeDataString(std::string_view(playerId).substr(colon + 1)) + "/" +
           EscapeDataString(sessionId) + folder + FileTime(utcNow) + ".json";
}

std::string ServerAnalyticsCalls::GameId() const {
    ZUVManager* manager = zuvManager.Get();
    return manager && manager->Settings() ? manager->Settings()->Value.GameID : std::string();
}

void ServerAnalyticsCalls::Upload(const std::string& url, const std::string& json,
                                  std::function<void(const std::string&)> reply) {
    ZUVManager* manager = zuvManager.Get();
    if (!manager || !serverDataManager) {
        reply("ERROR");
        return;
    }
    manager->StartRoutine(serverDataManager->AWSPutBytesAsJsonToS3(
        url, ServerDataManager::Bytes(json.begin(), json.end()), std::move(reply)));
}

void ServerAnalyticsCalls::SendSessionData(std::shared_ptr<SO_AnalyticsSessionVariable> sessionVariable,
                                           SessionAnswer answer) {
    const std::string gameId = GameId();
    if (!sessionVariable || sessionVariable->Value.PlayerId.empty() || gameId.empty()) return;
    auto session = std::make_shared<SessionData>();
    AnalyticsSessionModel value = sessionVariable->Value;
    value.Id = session->id;
    sessionVariable->SetValue(value);
    const std::string json = value.ToJson();
    Log::Show("[SESSION] " + std::to_string(json.size()) + " bytes");
    const std::optional<std::string> url =
        LogPath(serverDataManager ? serverDataManager->BASE_S3_URL() : std::string(), gameId, value.PlayerId,
                session->id, INIT_FOLDER, Engine::DateTime::UtcNow());
    if (!url) {
        Log::Show("[SESSION] the player id has no identifier part; the session is not uploaded",
                  Log::LogType::WARNING);
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    Upload(*url, json, [alive, session, answer = std::move(answer)](const std::string& reply) {
        if (alive.expired() || !answer) return;
        if (reply != "ERROR") {
            answer(session.get());
        } else {
            Log::Show("ERROR PUT SESSION ANALYTICS", Log::LogType::ERROR);
            answer(nullptr);
        }
    });
}

void ServerAnalyticsCalls::SendBufferData(BufferData bufferData) {
    const std::string gameId = GameId();
    if (bufferData.PlayerId.empty() || gameId.empty()) return;
    const std::string json = bufferData.ToJson();
    Log::Show("[BUFFER] " + std::to_string(bufferData.Data.size()) + " events, " +
              std::to_string(json.size()) + " bytes");
    const std::optional<std::string> url =
        LogPath(serverDataManager ? serverDataManager->BASE_S3_URL() : std::string(), gameId,
                bufferData.PlayerId, bufferData.Id, EVENTS_FOLDER, Engine::DateTime::UtcNow());
    if (!url) {
        Log::Show("[BUFFER] the player id has no identifier part; the batch is not uploaded",
                  Log::LogType::WARNING);
        return;
    }
    Upload(*url, json, [](const std::string& reply) {
        if (reply != "ERROR")
            Log::Show("Analytics PUT SUCCESSED");
        else
            Log::Show("ERROR UPDATING ANALYTICS BUFFER DATA", Log::LogType::ERROR);
    });
}

}  // namespace VEDErire::Analytics
