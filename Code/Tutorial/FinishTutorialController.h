#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace VEDErire {

class FadeAnimation;

// The screen shown when a game's interactive tutorial is over: the game's title picture, "you are
// ready", play and repeat. Either button fades the screen out and only then runs its action and
// removes the screen.
class FinishTutorialController : public Engine::Behaviour {
public:
    static constexpr const char* SUBTITLE_KEY = "#YOU_ARE_READY";
    static constexpr const char* PLAY_KEY = "#PLAY";
    static constexpr const char* REPEAT_KEY = "#REPEAT_TUTORIAL";
    static constexpr float FADE_TIME = 0.3f;

    Engine::Ref<Engine::Image> _titleImage;
    Engine::Ref<Engine::Text> _subTitleText;
    Engine::Ref<Engine::Button> _playButton;
    Engine::Ref<Engine::Text> _playButtonText;
    Engine::Ref<Engine::Button> _repeatButton;
    Engine::Ref<Engine::Text> _repeatButtonText;
    Engine::Ref<FadeAnimation> _fadeInAnimation;

    // titleImage names the game's title picture.
    void Initialize(std::function<void()> playGame, std::function<void()> repeatTutorial,
                    std::string titleImage);
    // What the two buttons do.
    void OnPlayGame();
    void OnRepeatTutorial();
    const std::string& titleImage() const { return m_titleImage; }
    bool IsLeaving() const { return m_leaving; }

    // The screen on a canvas of its own, the title picture a plain banner until the art exists.
    static Engine::Template PlaceholderTemplate();

private:
    void Leave(std::function<void()> action);

    std::function<void()> m_playGame;
    std::function<void()> m_repeatTutorial;
    std::string m_titleImage;
    bool m_leaving = false;
};

}  // namespace VEDErire
