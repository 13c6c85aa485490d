/*
 * Plays a remote tutorial clip while the lobby music is silent. Init wires the back button, has
 * Localize give the player its address and then starts loading. PlayWhenPrepared waits frame by
 * frame and starts picture and sound together. GoBack restarts the music, stops the player and
 * leaves the view.
 */
#include "Code/UI/Video/VideoTutorialView.h"

#include "Code/Core/AudioController.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvAudioController.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Media/VideoPlayer.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// Prefers the manager passed in and falls back to the singleton; the result is null when neither
// exists, so callers test it.
AudioController* LobbyMusic(ZUVManager* app) {
    if (!app) app = ZUVManager::Instance();
    return app ? app->audioManager.Get() : nullptr;
}

}  // namespace

std::string VideoTutorialView::VideoAddress(const std::string& baseS3Url, const std::string& gameId,
                                            const std::string& playerLanguageISO) {
    // The match is exact, so "es_MX" gives "en". No slash is added after baseS3Url, so it must
    // bring its own: "B/", "g1" and "es_ES" give "B/games/g1/videotutorial/es/videotutorial.m4v".
    const char* folder = playerLanguageISO == "es_ES" ? "es" : "en";
    return baseS3Url + "games/" + gameId + "/videotutorial/" + folder + VIDEO_FILE;
}

std::string VideoTutorialView::CurrentVideoAddress() const {
    // Each lookup depends on the one before it; a missing link leaves its part of the address
    // empty, and without a localization manager the folder is "en".
    ZUVManager* app = zUVManager ? zUVManager : ZUVManager::Instance();
    DataManager* data = app ? app->GetDataManager() : nullptr;
    ServerDataManager* server = data ? data->ServerManager() : nullptr;
    const SO_VedErireSettings* settings = app ? app->Settings() : nullptr;
    LocalizationManager* texts = app ? app->GetLocalizationManager() : nullptr;
    return VideoAddress(server ? server->BASE_S3_URL() : std::string(),
                        settings ? settings->Value.GameID : std::string(),
                        texts ? texts->GetPlayerLanguageISO() : std::string());
}

void VideoTutorialView::Init() {
    View::Init();
    // Old handlers go first, so that running Init again does not make one click call GoBack twice.
    ClearListeners();
    if (Engine::Button* back = _backButton.Get()) back->onClick.Add([this] { GoBack(); });
    // Must stay ahead of Prepare, because this sets the address that the player loads.
    Localize();
    if (Engine::GameObject* panel = _videoRenderPanel.Get()) panel->SetActive(false);
    if (AudioController* music = LobbyMusic(zUVManager)) music->StopMusic();
    Engine::VideoPlayer* player = _videoPlayer.Get();
    if (!player) return;
    player->audioOutputMode = Engine::VideoAudioOutputMode::AudioSource;
    player->EnableAudioTrack(0, true);
    player->SetTargetAudioSource(0, _audioSource.Get());
    player->controlledAudioTrackCount = 1;
    // Starting is left to PlayWhenPrepared, so that sound does not run ahead of a picture that is
    // still loading.
    player->playOnAwake = false;
    if (Engine::AudioSource* sound = _audioSource.Get()) sound->playOnAwake = false;
    player->Prepare();
    StartRoutine(PlayWhenPrepared());
}

void VideoTutorialView::Localize() {
    LocalizationManager* texts = localizationManager;
    if (Engine::Text* header = _headerText.Get(); header && texts)
        header->SetText(texts->GetLocalizedText("#TIPS_TO_WIN", true));
    if (Engine::VideoPlayer* player = _videoPlayer.Get()) player->SetUrl(CurrentVideoAddress());
}

void VideoTutorialView::ClearListeners() {
    if (Engine::Button* back = _backButton.Get()) back->onClick.Clear();
}

Engine::Routine VideoTutorialView::PlayWhenPrepared() {
    // The reference is tested again after every frame, so the wait also ends if the player goes
    // away, and nothing is then shown or played.
    Engine::Ref<Engine::VideoPlayer> player = _videoPlayer;
    while (player && !player->isPrepared()) co_await Engine::NextFrame{};
    if (!player) co_return;
    if (Engine::GameObject* panel = _videoRenderPanel.Get()) panel->SetActive(true);
    player->Play();
    if (Engine::AudioSource* sound = _audioSource.Get()) sound->Play();
}

void VideoTutorialView::GoBack() {
    if (AudioController* music = LobbyMusic(zUVManager)) music->PlayMusic(0, 3);
    if (Engine::VideoPlayer* player = _videoPlayer.Get()) player->Stop();
    if (viewsManager) viewsManager->GoBack();
}

}  // namespace VEDErire
