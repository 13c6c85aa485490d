#pragma once

#include <array>
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/EventSystemHandlers.h"

namespace VEDErire {
class GamePausePopUp;
}

namespace Blocks {
class FinalScreenPopup;
}

namespace Engine {
class Image;
class RectTransform;
class Text;
class Button;
class GameObject;
}  // namespace Engine

namespace QNU {

class GamePlayUI;
class UIControllerBase;

// The scene's names: the platform's game settings name "Blocks"; the stand-alone start "BlocksScene".
inline constexpr const char* PLATFORM_GAME_SCENE = "Blocks";
inline constexpr const char* GAME_SCENE = "BlocksScene";
// The match length (the clock's scene value).
inline constexpr float MATCH_SECONDS = 120.0f;

// The level loader: builds the match (board, supply, score, clock and shell), opens play, begins
// the recording, and steps the match once per frame.
class LoadLevelData final : public Engine::Behaviour {
public:
    static LoadLevelData* Instance() { return _instance; }

    GamePlayUI* Match() const { return _match.get(); }
    UIControllerBase* Shell() const { return _shell.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static inline LoadLevelData* _instance = nullptr;
    std::unique_ptr<GamePlayUI> _match;
    std::unique_ptr<UIControllerBase> _shell;
    Engine::Event<float, float>::Id _serverData = 0;
};

// The board, the three shapes, the score, the clock and the final breakdown, in plain shapes; the
// mouse drags a shape from its container onto the board.
class BlocksBoardView final : public Engine::Behaviour,
                              public Engine::IPointerDownHandler,
                              public Engine::IDragHandler,
                              public Engine::IPointerUpHandler {
public:
    static constexpr int MAX_CELLS = 12;
    static constexpr int SHAPE_CELLS = 25;

    Engine::Ref<Engine::RectTransform> _root;
    Engine::Ref<Engine::RectTransform> _boardRoot;
    std::vector<Engine::Ref<Engine::Image>> _cells;
    std::array<Engine::Ref<Engine::RectTransform>, 3> _containers;
    std::array<std::vector<Engine::Ref<Engine::Image>>, 3> _shapeCells;
    Engine::Ref<Engine::Text> _score;
    Engine::Ref<Engine::Text> _clock;
    Engine::Ref<Engine::Text> _streak;
    Engine::Ref<Engine::Text> _floating;
    Engine::Ref<Engine::Text> _banner;
    Engine::Ref<Engine::GameObject> _final;
    Engine::Ref<Blocks::FinalScreenPopup> _finalPopup;
    Engine::Ref<Engine::Button> _pause;
    Engine::Ref<VEDErire::GamePausePopUp> _pausePopUp;

    static Engine::GameObject* PlaceholderTemplate();

    void Start() override;
    void LateUpdate() override;
    // The pause control: the shell pauses the recording and the platform's popup opens.
    void InitPause();
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    // The board cell under the dragged shape's first cell, for a shape centre at this canvas point.
    bool CellUnder(int container, Engine::Vector2 shapeCentre, int& row, int& column) const;
    // The canvas point of a board cell's centre.
    Engine::Vector2 CellCentre(int row, int column) const;
    Engine::Vector2 ContainerCentre(int container) const;
    // The canvas point a dragged shape sits at for the pointer at this point.
    Engine::Vector2 DragPoint(Engine::Vector2 pointer) const;
    // Where to let go of a container's shape for its first cell to land on (row, column).
    Engine::Vector2 PointerFor(int container, int row, int column) const;

private:
    Engine::Vector2 LocalPoint(Engine::Vector2 screen) const;
    int _dragging = -1;
    Engine::Vector2 _dragAt{};
    float _downTime = 0;
};

// Builds the game in the active scene; the glue wakes first so that the source is seeded before
// the first shapes are drawn.
void BuildBlocksScene(Engine::Scene& scene);
// Registers the scene under GAME_SCENE and PLATFORM_GAME_SCENE.
void RegisterScenes();

}  // namespace QNU
