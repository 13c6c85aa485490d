#pragma once

#include <any>
#include <string>
#include <vector>

#include "Code/UI/Core/View.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class AudioSource;
class Button;
class Text;
class VideoPlayer;
}  // namespace Engine

namespace VEDErire {

// The view "Video tutorial": the selected game's tutorial video from the file storage, in Spanish
// or English, with its sound; the lobby music pauses while it plays.
class VideoTutorialView : public View {
public:
    static constexpr const char* VIDEO_FILE = "/videotutorial.m4v";

    // The storage's base address + "games/" + game id + "/videotutorial/" + "es" or "en" + file;
    // "es" only for the player language "es_ES".
    static std::string VideoAddress(const std::string& baseS3Url, const std::string& gameId,
                                    const std::string& playerLanguageISO);

    void Init() override;
    void Localize() override;
    void ClearListeners() override;
    void Populate(const std::vector<std::any>&) override {}
    void FastInit() override {}
    void Hidden(const std::string&) override {}
    // The lobby music comes back, then the previous view.
    void GoBack() override;

    Engine::Ref<Engine::VideoPlayer> _videoPlayer;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Ref<Engine::GameObject> _videoRenderPanel;
    Engine::Ref<Engine::Text> _headerText;
    Engine::Ref<Engine::Button> _backButton;

private:
    std::string CurrentVideoAddress() const;
    Engine::Routine PlayWhenPrepared();
};

}  // namespace VEDErire
