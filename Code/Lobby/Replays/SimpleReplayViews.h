#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Code/UI/Core/View.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
class VideoPlayer;
}  // namespace Engine

namespace VEDErire {

class ImageLoader;
class VideoControlBar;

// The view "Simple replay landscape": one recording (a match not yet ended, a tournament turn)
// for a game played in landscape, with play and pause and the control bar. A phone turns to
// landscape first.
class SimpleReplayLandscapeView : public View {
public:
    static Engine::Template PlaceholderTemplate();

    // [video address, optional name to show].
    void Populate(const std::vector<std::any>& args) override;
    void GoBack() override;
    void OnNetworkConnectionTurnedOn() override;
    void OnNetworkConnectionTurnedOff() override;
    void Init() override;
    void Localize() override;
    void ClearListeners() override;
    void FastInit() override {}
    void Hidden(const std::string& type) override;
    void OnDestroy() override;

    void GoPlay();
    void GoPause();
    void OnPlayZoneTouched();
    void VideoEnds(Engine::VideoPlayer& source);
    void ErrorVideo(Engine::VideoPlayer& source, const std::string& message);
    void URLChecked(const std::string& url, bool exist);
    Engine::Routine LaunchVideo();
    void LoadReplayView();
    void UnloadReplayView();
    void UnsucribeAll();

    // The address asked about (the answer for any other address is not this view's).
    const std::string& videoAddress() const { return m_address; }

    Engine::Ref<Engine::Text> m_title;
    Engine::Ref<Engine::Text> m_noVideo;
    Engine::Ref<Engine::Button> backButton;
    Engine::Ref<Engine::Text> playerName;
    Engine::Ref<Engine::GameObject> spinnerGO;
    Engine::Ref<Engine::GameObject> notReadyGO;
    Engine::Ref<Engine::GameObject> videoPlayer;
    Engine::Ref<Engine::Button> m_videoPlayerZone;
    Engine::Ref<VideoControlBar> m_controlBar;
    Engine::Ref<Engine::Button> playButton;
    Engine::Ref<Engine::Button> pauseButton;
    Engine::Ref<Engine::RawImage> texture;
    bool m_exist = false;

private:
    Engine::VideoPlayer* Video() const;
    void DetachVideoHandlers();

    std::string m_address;
    Engine::RoutineHandle m_launch;
    std::uint64_t m_unSubscribeId = 0;
};

// The view "Simple replay portrait": one recording of a game played in portrait, with the game's
// name and icon and the player's name, avatar and flag; it plays as soon as it is ready.
class SimpleReplayPortraitView : public View {
public:
    static Engine::Template PlaceholderTemplate();
    SimpleReplayPortraitView();
    ~SimpleReplayPortraitView() override;

    void Populate(const std::vector<std::any>& args) override;
    void GoBack() override;
    void OnNetworkConnectionTurnedOn() override;
    void OnNetworkConnectionTurnedOff() override;
    void Init() override;
    void Localize() override;
    void ClearListeners() override;
    void FastInit() override {}
    void Hidden(const std::string& type) override;
    void OnDestroy() override;

    // Run once after the next GoBack.
    void CallbackGoBack(std::function<void()> callback) { _callbackGoBack = std::move(callback); }
    void SetAvatarImage(const std::string& avatarUrl, Engine::Image* image);
    void GoPlay();
    void GoPause();
    void VideoEnds(Engine::VideoPlayer& source);
    void ErrorVideo(Engine::VideoPlayer& source, const std::string& message);
    void URLChecked(const std::string& url, bool exist);
    Engine::Routine LaunchVideo();
    void UnsucribeAll();

    const std::string& videoAddress() const { return m_address; }

    Engine::Ref<Engine::Text> m_title;
    Engine::Ref<Engine::Text> m_noVideo;
    Engine::Ref<Engine::Button> backButton;
    Engine::Ref<Engine::Text> nameGame;
    Engine::Ref<Engine::Text> namePlayer;
    Engine::Ref<Engine::Image> gameIcon;
    Engine::Ref<Engine::GameObject> spinnerGO;
    Engine::Ref<Engine::GameObject> notReadyGO;
    Engine::Ref<Engine::GameObject> videoPlayer;
    Engine::Ref<Engine::Button> m_videoPlayerZone;
    Engine::Ref<Engine::RawImage> texture;
    Engine::Ref<Engine::Image> playerAvatar;
    Engine::Ref<Engine::Image> playerFlag;
    bool _exist = false;

private:
    Engine::VideoPlayer* Video() const;
    void DetachVideoHandlers();

    std::unique_ptr<ImageLoader> _avatarLoader;
    std::function<void()> _callbackGoBack;
    std::string m_address;
    Engine::RoutineHandle m_launch;
    std::uint64_t m_unSubscribeId = 0;
};

}  // namespace VEDErire
