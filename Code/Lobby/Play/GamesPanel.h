#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Code/Core/VedErireSettings.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/Media/VideoClip.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RawImage;
class RenderTexture;
class ScrollRect;
class Text;
class VideoPlayer;
}  // namespace Engine

namespace VEDErire {

class ZUVManager;

// A game's name in the player's words where its title picture is missing: the text of
// "#GAME_TITLE_" and its scene in capitals, else the scene's name.
std::string GameTitleText(const GameConfig& game);

// What a tap on a game does: the game's configuration and whether to show its matches.
using GameButtonAction = std::function<void(const GameConfig&, bool)>;

// One game of the games grid: a looping preview video of the game (a still picture until the
// video is ready), the game's name and the "new" marker.
class GameButton : public Engine::Behaviour {
public:
    static constexpr int VIDEO_WIDTH = 316;
    static constexpr int VIDEO_HEIGHT = 404;
    static constexpr float VIDEO_FADE_SECONDS = 0.2f;

    Engine::Ref<Engine::GameObject> _outlineImage;
    Engine::Ref<Engine::VideoPlayer> _videoPlayer;
    Engine::Ref<Engine::RawImage> _rawImage;
    Engine::Ref<Engine::Image> _defaultVideoImage;
    // Played for a game that has no preview of its own.
    std::shared_ptr<Engine::VideoClip> _videoDefault;
    Engine::Ref<Engine::Text> _gameTitleText;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetData(const GameConfig& gameConfig, GameButtonAction onClickButton);
    void ClickButton();

    const GameConfig& Config() const { return _gameConfig; }
    Engine::Button* button() const { return _button.Get(); }
    const std::shared_ptr<Engine::RenderTexture>& RenderTarget() const { return m_renderTexture; }

private:
    void OnVideoPrepared();

    Engine::Ref<Engine::Button> _button;
    GameButtonAction _onClickButton;
    GameConfig _gameConfig;
    std::shared_ptr<Engine::RenderTexture> m_renderTexture;
    bool m_started = false;
    bool m_listening = false;
};

// One row of the games grid: two buttons side by side.
class GamesRow : public Engine::Behaviour {
public:
    Engine::Ref<GameButton> _leftButton;
    Engine::Ref<GameButton> _rightButton;

    GameButton* LeftButton() const { return _leftButton.Get(); }
    GameButton* RightButton() const { return _rightButton.Get(); }

    // A row of two labelled game buttons.
    static Engine::Template PlaceholderTemplate();
};

// The play tab's games grid of a multi-game build: the server's active games (or the built-in
// ones) in rows of two; a tap on a game selects it.
class GamesPanel : public Engine::Behaviour {
public:
    // The developer test game, dropped from the front of the grid in production.
    static constexpr const char* TEST_GAME_SCENE = "ZuvFake";

    Engine::Template _gamesRow;
    std::shared_ptr<GamesConfig> _gamesConfig;
    float _height = 440;
    int _leftPadding = 20;
    int _rightPadding = 20;
    Engine::Ref<Engine::ScrollRect> scrollRectParent;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The action of every button, those of the grid already made too.
    void SetAction(GameButtonAction action);
    // The configuration with that id; none when there is no such game.
    const GameConfig* GetGameConfig(const std::string& id) const;
    void SetDataButton(GameButton* button, const GameConfig& config);
    // Rebuilds the grid.
    void ActiveGamesLoaded();

    // The rows of the last grid, in order.
    std::vector<GamesRow*> Rows() const;
    // The games of the last grid, in order.
    const std::vector<GameConfig>& Shown() const { return m_shown; }

    // The scroll view with the panel as its content and a row template of labelled buttons. The
    // games come from the app manager's configuration once the panel is enabled.
    static Engine::Template PlaceholderTemplate();

private:
    std::vector<GameConfig> ChooseGames() const;
    void ScrollToTop();
    void StopListening();

    ZUVManager* _zUvManager = nullptr;
    GameButtonAction _onClickGameButton;
    std::vector<GameConfig> _allGames;
    std::vector<GameConfig> m_shown;
    std::vector<Engine::Ref<GamesRow>> m_rows;
    bool m_listening = false;
};

}  // namespace VEDErire
