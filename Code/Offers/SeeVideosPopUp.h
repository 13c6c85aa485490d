#pragma once

#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Code/Lobby/MyGames/SeeVideosCallback.h"
#include "Code/UI/Core/PopUp.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace VEDErire {

// "See Videos": the entry of a match or a tournament paid by watching rewarded videos. Populated
// with the number of videos (and a second argument for a tournament fee), it plays them one after
// another, WAITING_TIME apart, and counts the finished ones. After the last it runs `_callback`
// and closes; a skipped video closes it and abandons the entry; a video that fails, or that
// cannot start at all, closes it behind the alert "#OPS" / "#VIDEO_AD_NOT_AVAILABLE".
class SeeVideosPopUp : public PopUp, public ISeeVideosCallback {
public:
    static constexpr const char* WATCH_VIDEOS = "#WATCH_VIDEOS";
    static constexpr const char* WARNING = "#WARNING";
    static constexpr const char* VIDEO_NOT_AVAILABLE = "#VIDEO_AD_NOT_AVAILABLE";
    static constexpr const char* OPS = "#OPS";
    static constexpr const char* MATCH_PLACEMENT = "match_bet";
    static constexpr const char* TOURNAMENT_PLACEMENT = "tourn_fee";
    // Seconds waited before each video.
    static constexpr float WAITING_TIME = 0.8f;

    void Init() override;
    void Localize() override;
    void ClearListeners() override;
    void Populate(const std::vector<std::any>& args) override;
    void GoBack() override;
    void SetCallback(std::function<void()> callback) { _callback = std::move(callback); }
    void SetSeeVideosCallback(std::function<void()> callback) override { SetCallback(std::move(callback)); }

    // The result of the video that has just ended (AdController::FinishedVideo).
    void CheckAdVideoResult();
    int Seen() const { return _seenVideos; }
    int Total() const { return _numberVideos; }
    bool IsMatch() const { return _isMatch; }

    Engine::Ref<Engine::Text> header;
    Engine::Ref<Engine::Text> message;
    std::function<void()> _callback;

    // Drawn as a labelled placeholder panel until its art exists.
    static Engine::Template MakeTemplate();

private:
    Engine::Routine OneVideo();
    // No video could start: the loading request is given back and the popup closes behind the alert.
    void NoVideo();
    void ShowCount();
    void SetTransparent();

    int _numberVideos = 0;
    int _seenVideos = 0;
    bool _isMatch = true;
    bool m_listening = false;
    bool m_startPending = false;
};

}  // namespace VEDErire
