#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Code/Recording/Resolution.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace VEDErire {
class DataManager;
}

namespace VEDErire::RecordScreen {

class Movie;

// The rig's one link to the app: events, the recording policy, the player and game, the video's
// size and rate, the storage addresses, the signed upload and the finished-upload notice.
class ZuvDealer : public Engine::Behaviour {
public:
    using Bytes = std::vector<std::uint8_t>;
    using ResultCallback = std::function<void(const std::string&)>;
    // The storage PUT; by default the server's signed public-read upload. Tests may put elsewhere.
    using StoragePut = std::function<Engine::Routine(std::string url, Bytes bytes, ResultCallback result)>;

    int frameRate = 12;
    Resolution resolution;
    std::string lastUserId;
    std::string lastMatchId;

    void Start() override;
    void OnDestroy() override;

    void AddVideoRecordingListener(std::function<void()> action);
    void AddEndVideoRecordingListener(std::function<void()> action);
    void AddVideoResumeRecordingListener(std::function<void()> action);
    void AddVideoPauseRecordingListener(std::function<void()> action);
    void AddUserLoggedListener(std::function<void()> action);
    void AddUserLoggedOutListener(std::function<void()> action);

    std::string GetUserID() const;
    std::string GetUserNickname() const;
    std::string GetUserEmail() const;
    std::string GetGameID() const;
    int GetFrameRate() const { return frameRate; }
    int GetWidth() const { return resolution.Width; }
    int GetHeight() const { return resolution.Height; }
    // The player data's video-recorder switch.
    bool IsVideoRecorderOn() const;

    bool IsUsingRealMoney() const;
    // Runs toRun(id) at most once per match (or tournament turn) and player.
    void ValidateAndRun(const std::function<void(const std::string&)>& toRun);
    std::string GetMatchURL(const std::string& playerId, const std::string& matchId,
                            const std::string& gameId) const;
    std::string GetTournamentURL(const std::string& gameId) const;

    // Ends when the upload has; result gets the reply, or "ERROR" (also when nothing answered).
    Engine::Routine AWSPutBytes(std::string url, Bytes postdata, ResultCallback result);
    void SetStoragePut(StoragePut put) { m_storagePut = std::move(put); }
    void IncreasePriority(const std::string& url, bool result);
    void VideoSentToServer(const std::string& matchId);

    // Every recording of the rig, in whichever stage holds it (the objects under the rig's root).
    std::vector<Movie*> GetAllMovies() const;

private:
    DataManager* Data() const;
    void Subscribe(Engine::Event<>& event, std::function<void()> action);

    StoragePut m_storagePut;
    std::vector<std::pair<Engine::Event<>*, Engine::Event<>::Id>> m_subscriptions;
    Engine::Event<const std::string&, bool>::Id m_urlCheck = 0;
};

}  // namespace VEDErire::RecordScreen
