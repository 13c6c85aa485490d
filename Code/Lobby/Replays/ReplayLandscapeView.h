#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/MatchRecords.h"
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

namespace ReplayVideo {
// The address as the storage answers it: "//game" (a doubled slash before the storage path)
// becomes "/game".
std::string CorrectedAddress(std::string address);
// The text of a view argument: a string or a C string; anything else, or none, is empty.
std::string ArgumentText(const std::vector<std::any>& args, std::size_t index);
// The picture of a prepared video component shown by the image.
void ShowPicture(Engine::RawImage* image, Engine::VideoPlayer* video);
Engine::VideoPlayer* PlayerOn(const Engine::Ref<Engine::GameObject>& object);
}  // namespace ReplayVideo

// The view "Replay landscape": both players' recordings of a match side by side, each with its
// spinner while it loads and its notice while it is not in storage, with names, scores, avatars,
// flags, the prize and a share button. The screen turns to landscape on a phone.
class ReplayLandscapeView : public View {
public:
    // Two video areas side by side over the width of a turned screen.
    static Engine::Template PlaceholderTemplate();
    ReplayLandscapeView();
    ~ReplayLandscapeView() override;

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

    // Turns the screen to this view's shape and waits until it has it.
    virtual Engine::Routine RotateScreen();

    void ShareUrl();
    void URLChecked(const std::string& url, bool exist);
    void GoPlayPlayer();
    void GoPausePlayer();
    void GoPlayOponent();
    void GoPauseOponent();
    void VideoPlayerEnds(Engine::VideoPlayer& source);
    void VideoOponentEnds(Engine::VideoPlayer& source);
    void ErrorVideoPlayer(Engine::VideoPlayer& source, const std::string& message);
    void ErrorVideoOponent(Engine::VideoPlayer& source, const std::string& message);
    void LoadReplayView();
    void UnloadReplayView();
    void UnsucribeAll();
    void SetFirstUser(const Player& player);
    void SetSecondUser(const Player& player);
    void SetAvatarImage(const std::string& avatarUrl, Engine::Image* image);

    // The share text: "#SHARE_RESULTS" filled with the product, both names and scores, then the
    // store address.
    std::string ShareText() const;

    // Player side.
    Engine::Ref<Engine::Text> m_noVideo1;
    Engine::Ref<Engine::Text> m_noVideo2;
    Engine::Ref<Engine::Text> playerNameText;
    Engine::Ref<Engine::Text> playerScoreText;
    Engine::Ref<Engine::GameObject> notReadyPlayerGO;
    Engine::Ref<Engine::GameObject> spinnerPlayerGO;
    Engine::Ref<Engine::GameObject> videoPlayerGO;
    Engine::Ref<Engine::RawImage> outPutPlayer;
    Engine::Ref<Engine::Button> m_videoPlayerZonePlayer;
    bool m_existPlayer = false;
    // Opponent side.
    Engine::Ref<Engine::Text> oponentNameText;
    Engine::Ref<Engine::Text> oponentScoreText;
    Engine::Ref<Engine::GameObject> notReadyOponetGO;
    Engine::Ref<Engine::GameObject> spinnerOponentGO;
    Engine::Ref<Engine::GameObject> videoOponentGO;
    Engine::Ref<Engine::RawImage> outPutOponent;
    Engine::Ref<Engine::Button> m_videoPlayerZoneOpponent;
    bool m_existOpponent = false;
    // Shared.
    Engine::Ref<Engine::Text> prizeText;
    Engine::Ref<Engine::Text> winnerText;
    Engine::Ref<Engine::Text> shareText;
    Engine::Ref<Engine::Text> nextText;
    Engine::Ref<Engine::Button> shareButton;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Image> playerAvatar;
    Engine::Ref<Engine::Image> oponentAvatar;
    Engine::Ref<Engine::Text> playerNameInfo;
    Engine::Ref<Engine::Text> oponentNameInfo;
    Engine::Ref<Engine::Image> playerFlag;
    Engine::Ref<Engine::Image> opponentFlag;
    Engine::Ref<Engine::Image> rotateWait;
    // State.
    std::string urlPlayerVideo;
    std::string urlOponentVideo;
    std::optional<Player> player;
    std::optional<Player> opponent;

private:
    struct Side;
    Side PlayerSide();
    Side OpponentSide();
    void Answer(const Side& side, bool exist);
    void Failed(const Side& side, const std::string& message);
    Engine::Routine LaunchVideo(bool playerSide);
    void StopLaunches();
    void DetachVideoHandlers();
    void Cover(bool on);

    std::unique_ptr<ImageLoader> _avatarLoader;
    Engine::RoutineHandle m_launchPlayer;
    Engine::RoutineHandle m_launchOpponent;
    std::uint64_t m_unSubscribeId = 0;
    bool m_viewHiddenSubscribed = false;
    bool m_urlSubscribed = false;
};

// The same view turned to portrait, for games played in portrait.
class ReplayPortraitView : public ReplayLandscapeView {
public:
    // The two video areas one above the other.
    static Engine::Template PlaceholderTemplate();
    Engine::Routine RotateScreen() override;
};

}  // namespace VEDErire
