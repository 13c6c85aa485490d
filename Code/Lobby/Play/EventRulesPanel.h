#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace VEDErire {

// A tournament's rules over the rules-and-rewards view, with its links working, and a play button.
class EventRulesPanel : public Engine::Behaviour {
public:
    // A labelled panel: title, subtitle, the rules, close and play buttons.
    static Engine::Template PlaceholderTemplate();

    void Init();
    // Sets the rules (their links shown blue and clickable), keeps the play action and shows the
    // panel.
    void Show(const std::string& eventRules, std::function<void()> playMatchAction);
    void ShowPlayButton(bool show);
    // The rules text with "<a href=" and "</a>" turned into the label's coloured link tags.
    static std::string RulesWithLinks(const std::string& eventRules);

    void Localize();
    void Close();
    void PlayMatch();

    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Text> _tittleText;
    Engine::Ref<Engine::Text> _subTittleText;
    Engine::Ref<Engine::Text> _rulesText;
    Engine::Ref<Engine::Button> _playButton;
    Engine::Ref<Engine::Text> _playText;

private:
    void AddListeners();

    std::function<void()> _playMatchAction;
};

}  // namespace VEDErire
