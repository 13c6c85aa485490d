#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "Code/UI/Core/PopUp.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace VEDErire {

class PlayBaseMode;

// "Match Prizes": the prizes of one play mode, opened from a cell's info button. Populated with
// the mode (a std::shared_ptr<PlayBaseMode>); a match also hands it the action of its play button.
class MatchPrizesPopup : public PopUp {
public:
    void Init() override;
    void Localize() override;
    void ClearListeners() override;
    // Forgets the play action of an earlier mode: only a match that sets one gets a play button.
    void Populate(const std::vector<std::any>& args) override;
    void GoBack() override;

    void SetPlayAction(std::function<void()> action);
    // Closes the popup, then runs the play action.
    void Play();

    PlayBaseMode* Mode() const { return m_mode.get(); }
    bool HasPlayAction() const { return static_cast<bool>(m_playAction); }

    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _prizeText;
    Engine::Ref<Engine::Button> _playButton;

    // A labelled placeholder panel until its art exists.
    static Engine::Template MakeTemplate();

private:
    void ShowTexts();
    void ShowPlayButton();

    std::shared_ptr<PlayBaseMode> m_mode;
    std::function<void()> m_playAction;
};

}  // namespace VEDErire
