#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "Code/UI/Core/View.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace VEDErire {

class GamesPanel;
struct GameConfig;

// The view "Select Game", where a new player of a multi-game build picks the first game. The
// onboarding opens it and gives it what to do once a game is chosen; the grid is the shared games
// panel. Back does not return to an earlier view: the views close and the profile tutorial opens.
class SelectGameView : public View {
public:
    static constexpr const char* ONBOARDING_EVENT = "Ob_Game_Selected";

    Engine::Ref<Engine::Text> _tittleText;
    Engine::Ref<Engine::Button> _backButton;
    Engine::Ref<GamesPanel> _gamePanel;

    // The title, the back button and the games grid, in labelled placeholder shapes.
    static Engine::Template PlaceholderTemplate();

    // What runs once a game has been chosen.
    void SetSelectionCallback(std::function<void()> callback) { _selectGameCallback = std::move(callback); }

    void Init() override;
    void FastInit() override { Init(); }
    void Populate(const std::vector<std::any>& /*args*/) override {}
    void Hidden(const std::string& /*type*/) override {}
    void Localize() override;
    void ClearListeners() override;
    void GoBack() override;
    void OnDestroy() override;

    // The games panel's click action; the reload flag is not used here.
    void OnClickGameButton(const GameConfig& gameConfig, bool reloadView);

private:
    std::function<void()> _selectGameCallback;
};

}  // namespace VEDErire
