#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Component.h"

namespace VEDErire {

// The panel shown when a game's tutorial is over: play the game or repeat the tutorial. Until the
// tutorial screens join it holds the title image and the two actions its buttons run.
class FinishTutorialController : public Engine::Behaviour {
public:
    void Initialize(std::function<void()> playGame, std::function<void()> repeatTutorial,
                    std::string titleImage) {
        m_playGame = std::move(playGame);
        m_repeatTutorial = std::move(repeatTutorial);
        m_titleImage = std::move(titleImage);
    }
    // The two buttons.
    void OnPlayGame() {
        if (m_playGame) m_playGame();
    }
    void OnRepeatTutorial() {
        if (m_repeatTutorial) m_repeatTutorial();
    }
    const std::string& titleImage() const { return m_titleImage; }

private:
    std::function<void()> m_playGame;
    std::function<void()> m_repeatTutorial;
    std::string m_titleImage;
};

}  // namespace VEDErire
