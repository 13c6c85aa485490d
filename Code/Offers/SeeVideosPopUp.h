#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "Code/UI/Core/PopUp.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class Text;
enum class RewardedVideoResult;
}  // namespace Engine

namespace VEDErire {

// "See Videos": the entry of a match paid by watching rewarded videos. Populated with one text,
// the whole number of videos; it plays them one after another and counts the fully watched ones.
// After the last it closes and runs `_callback`; a skipped video sets the count back to 0 and
// closes it; a video that cannot be shown brings the alert "#OPS" / "#VIDEO_AD_NOT_AVAILABLE",
// after which the popup is back with its count and the watch button tries again.
class SeeVideosPopUp : public PopUp {
public:
    static constexpr const char* WATCH_VIDEOS = "#WATCH_VIDEOS";
    static constexpr const char* VIDEO_NOT_AVAILABLE = "#VIDEO_AD_NOT_AVAILABLE";
    static constexpr const char* OPS = "#OPS";
    // The rewarded-video placement of these videos.
    static constexpr const char* PLACEMENT = "see_videos";

    void Init() override;
    void Localize() override;
    void ClearListeners() override;
    void Populate(const std::vector<std::any>& args) override;
    void GoBack() override;

    // Plays the next video unless one is playing.
    void WatchNext();
    int Seen() const { return m_seen; }
    int Total() const { return m_total; }

    std::function<void()> _callback;
    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _counterText;
    Engine::Ref<Engine::Button> _watchButton;

    // Drawn as a labelled placeholder panel until its art exists.
    static Engine::Template MakeTemplate();

private:
    void VideoFinished(Engine::RewardedVideoResult result);
    void ShowTexts();
    void Close();

    int m_total = 0;
    int m_seen = 0;
    bool m_shown = false;
    bool m_playing = false;
    // Populated and not yet started: the first video starts once the popup is shown.
    bool m_startPending = false;
};

}  // namespace VEDErire
