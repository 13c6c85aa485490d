#include "Code/Recording/Rig/ZuvDealer.h"

#include <memory>

#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Recording/Rig/Movie.h"
#include "Code/Server/EndpointReply.h"
#include "Code/Server/ServerDataManager.h"
#include "Engine/Core/GameObject.h"

namespace VEDErire::RecordScreen {

namespace {
const SO_VedErireSettings* Settings() {
    ZUVManager* manager = ZUVManager::Instance();
    return manager ? manager->Settings() : nullptr;
}
}  // namespace

void ZuvDealer::Start() {
    if (!m_urlCheck) m_urlCheck = EventsManager::OnURLCheck.Add(this, &ZuvDealer::IncreasePriority);
    const SO_VedErireSettings* settings = Settings();
    const VedErireSettings defaults;
    const VedErireSettings& value = settings ? settings->Value : defaults;
    frameRate = static_cast<int>(value.VideoFrameRate);
    resolution = Resolution(value.Resolution);
}

void ZuvDealer::OnDestroy() {
    // The rig lives for the whole run; a test's rig must not leave handlers behind it.
    for (auto& [event, id] : m_subscriptions) event->Remove(id);
    m_subscriptions.clear();
    if (m_urlCheck) EventsManager::OnURLCheck.Remove(m_urlCheck);
    m_urlCheck = 0;
}

void ZuvDealer::Subscribe(Engine::Event<>& event, std::function<void()> action) {
    m_subscriptions.emplace_back(&event, event.Add(std::move(action)));
}

void ZuvDealer::AddVideoRecordingListener(std::function<void()> action) {
    Subscribe(ZuvEvents::OnBeginVideoRecording, std::move(action));
}
void ZuvDealer::AddEndVideoRecordingListener(std::function<void()> action) {
    Subscribe(ZuvEvents::OnEndVideoRecording, std::move(action));
}
void ZuvDealer::AddVideoResumeRecordingListener(std::function<void()> action) {
    Subscribe(ZuvEvents::OnVideoResumeRecording, std::move(action));
}
void ZuvDealer::AddVideoPauseRecordingListener(std::function<void()> action) {
    Subscribe(ZuvEvents::OnVideoPauseRecording, std::move(action));
}
void ZuvDealer::AddUserLoggedListener(std::function<void()> action) {
    Subscribe(EventsManager::OnUserLogged, std::move(action));
}
void ZuvDealer::AddUserLoggedOutListener(std::function<void()> action) {
    Subscribe(EventsManager::OnUserLoggedOut, std::move(action));
}

DataManager* ZuvDealer::Data() const {
    ZUVManager* manager = ZUVManager::Instance();
    return manager ? manager->GetDataManager() : nullptr;
}

std::string ZuvDealer::GetUserID() const {
    DataManager* data = Data();
    return data ? data->GetPlayerData().playerId : std::string();
}
std::string ZuvDealer::GetUserNickname() const {
    DataManager* data = Data();
    return data ? data->GetPlayerData().nickname : std::string();
}
std::string ZuvDealer::GetUserEmail() const {
    DataManager* data = Data();
    return data ? data->GetPlayerData().email : std::string();
}
std::string ZuvDealer::GetGameID() const {
    const SO_VedErireSettings* settings = Settings();
    return settings ? settings->Value.GameID : std::string();
}
bool ZuvDealer::IsVideoRecorderOn() const {
    DataManager* data = Data();
    return data && data->HasPlayerData() && data->GetPlayerData().isVideoEncoderActive;
}

bool ZuvDealer::IsUsingRealMoney() const {
    DataManager* data = Data();
    return data && data->gameMode != DataManager::GameMode::GG;
}

void ZuvDealer::ValidateAndRun(const std::function<void(const std::string&)>& toRun) {
    if (!IsUsingRealMoney()) return;
    DataManager* data = Data();
    std::string id = data->turnId;
    if (id.empty() && data->GetMatchData()) id = data->GetMatchData()->id;
    const std::string player = GetUserID();
    if (lastUserId.empty()) lastUserId = player;
    if (id == lastMatchId && player == lastUserId) return;
    lastMatchId = id;
    lastUserId = player;
    if (toRun) toRun(id);
}

std::string ZuvDealer::GetMatchURL(const std::string& playerId, const std::string& matchId,
                                   const std::string& gameId) const {
    if (playerId.empty() || matchId.empty() || gameId.empty()) return {};
    DataManager* data = Data();
    ServerDataManager* server = data ? data->ServerManager() : nullptr;
    // A player id of 10 characters or fewer leaves nothing to name the player by.
    if (!server || playerId.size() <= 10) return {};
    return server->BASE_S3_URL() + "games/" + Endpoint::Escape(gameId) + "/matches/" +
           Endpoint::Escape(matchId) + "/players/" + Endpoint::Escape(playerId.substr(10)) + "/video.mp4";
}

std::string ZuvDealer::GetTournamentURL(const std::string& gameId) const {
    DataManager* data = Data();
    if (!data || data->tournamentId.empty()) return {};
    ServerDataManager* server = data->ServerManager();
    if (!server) return {};
    return server->BASE_S3_URL() + "games/" + Endpoint::Escape(gameId) + "/tourns/" +
           Endpoint::Escape(data->tournamentId) + "/turns/" + Endpoint::Escape(data->turnId) + "/video.mp4";
}

Engine::Routine ZuvDealer::AWSPutBytes(std::string url, Bytes postdata, ResultCallback result) {
    auto reply = std::make_shared<std::string>(ServerDataManager::ERROR);
    ResultCallback keep = [reply](const std::string& text) { *reply = text; };
    if (url.empty()) {
        // A recording without an address has nowhere to go: every try fails.
    } else if (m_storagePut) {
        Engine::Routine put = m_storagePut(std::move(url), std::move(postdata), std::move(keep));
        co_await std::move(put);
    } else {
        DataManager* data = Data();
        ServerDataManager* server = data ? data->ServerManager() : nullptr;
        if (server) {
            Engine::Routine put = server->AWSPutBytes(std::move(url), std::move(postdata), std::move(keep));
            co_await std::move(put);
        }
    }
    if (result) result(*reply);
}

void ZuvDealer::IncreasePriority(const std::string& url, bool result) {
    if (result || url.find(".mp4") == std::string::npos) return;
    for (Movie* movie : GetAllMovies())
        if (movie->GetInfo() && movie->GetInfo()->videoURL == url) ++movie->GetInfo()->priority;
}

void ZuvDealer::VideoSentToServer(const std::string& matchId) {
    EventsManager::VideoSentToServer(matchId);
}

std::vector<Movie*> ZuvDealer::GetAllMovies() const {
    std::vector<Movie*> movies = gameObject()->GetComponentsInChildren<Movie>(true);
    std::erase_if(movies, [](const Movie* movie) { return movie->IsDestroyed(); });
    return movies;
}

}  // namespace VEDErire::RecordScreen
