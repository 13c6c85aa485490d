#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Template;
class Text;
class UILineRenderer;
}  // namespace Engine

namespace VEDErire {

// One point of the results graph: a win, a draw and a loss image stacked; at most one shows.
class MatchGraph : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> _win, _draw, _loose;

    void Awake() override { Reset(); }
    void Reset();
    // "W", "D" or "L" shows its image and returns it; anything else shows none and returns null.
    Engine::Image* GetPoint(const std::string& result);
};

// The results of a player's last matches in one game, as a line through win, draw and loss
// points, against everybody or against the viewing player.
class HistoricalGraph : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> _title;
    // Left to right.
    std::vector<Engine::Ref<MatchGraph>> _matches;
    Engine::Ref<Engine::Button> _vsButton;
    Engine::Ref<Engine::Text> _vsButtonText;
    // The line, with its connector on the same object.
    Engine::Ref<Engine::UILineRenderer> _line;

    void SetData(std::vector<std::string> resultsVsAll, std::vector<std::string> resultsVsYou,
                 bool isActualPlayer, const std::string& nickname);
    // The vs button: flips between the two lists.
    void ChangeData();

    bool isVsYouActive() const { return _isVsYouActive; }
    const std::vector<Engine::Ref<Engine::RectTransform>>& values() const { return _values; }

    // A graph of labelled placeholder points and a line, for screens without art.
    static Engine::Template PlaceholderTemplate(int points);

private:
    void Draw();

    std::vector<Engine::Ref<Engine::RectTransform>> _values;
    bool _isVsYouActive = false;
    bool _isActualPlayer = false;
    std::string _nickname;
    std::vector<std::string> _vsAll, _vsYou;
};

}  // namespace VEDErire
