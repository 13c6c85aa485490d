#pragma once

#include <array>
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/EventSystemHandlers.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace Engine

namespace QNU {

class UIControllerBase;

namespace Tutorial {
class GamePlayUI;
}

// The practice board on the screen: its 5 x 5 cells, the shapes dragged with the mouse, the two
// texts, the highlight bar, the drag hand and the completion popup.
class PracticeBoardView final : public Engine::Behaviour,
                                public Engine::IPointerDownHandler,
                                public Engine::IDragHandler,
                                public Engine::IPointerUpHandler {
public:
    static constexpr int CELLS = 25;
    static constexpr int SHAPE_CELLS = 9;

    Engine::Ref<Engine::Image> _panel;
    std::vector<Engine::Ref<Engine::Image>> _cells;
    std::array<std::vector<Engine::Ref<Engine::Image>>, 3> _shapeCells;
    Engine::Ref<Engine::Image> _highlightBar;
    Engine::Ref<Engine::GameObject> _hand;
    Engine::Ref<Engine::Text> _text1;
    Engine::Ref<Engine::Text> _text2;
    Engine::Ref<Engine::GameObject> _completePopup;
    Engine::Ref<Engine::Button> _continue;

    static PracticeBoardView* Instance() { return _instance; }
    static Engine::GameObject* PlaceholderTemplate();

    // Opens the board at its first step, over the game; closes it empty again.
    void Open();
    void Close();
    bool IsOpen() const;
    Tutorial::GamePlayUI* Board() const { return _board.get(); }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    Engine::Vector2 CellCentre(int row, int column) const;
    Engine::Vector2 ContainerCentre(int container) const;
    // Where to let go of a container's shape for its first cell to land on (row, column).
    Engine::Vector2 PointerFor(int container, int row, int column) const;
    bool CellUnder(int container, Engine::Vector2 shapeCentre, int& row, int& column) const;

private:
    Engine::Vector2 LocalPoint(Engine::Vector2 screen) const;
    void Begin();
    std::unique_ptr<Tutorial::GamePlayUI> _board;
    bool _awoken = false;
    bool _started = false;
    int _dragging = -1;
    Engine::Vector2 _dragAt{};
    bool _opened = false;
    Engine::Ref<Engine::GameObject> _gameBoard;
    static inline PracticeBoardView* _instance = nullptr;
};

// The page tutorial: picture pages with a text panel and its Next button; after the last page the
// practice board opens.
class TutController final : public Engine::Behaviour {
public:
    static constexpr float PAGE_FADE_SECONDS = 0.5f;

    int tutcount = 0;
    std::vector<Engine::Vector3> panelPositions;
    Engine::Ref<Engine::GameObject> PANEL_INITTUTORIAL;
    Engine::Ref<Engine::GameObject> PANEL_TUTORIALTEXT;
    Engine::Ref<Engine::GameObject> BTN_TUTNEXT;
    Engine::Ref<Engine::Text> TUTORIALTEXT;
    std::vector<Engine::Ref<Engine::GameObject>> TUT_PANEL;
    // The shell whose overlays it opens and closes.
    UIControllerBase* shell = nullptr;

    static TutController* Instance() { return _instance; }
    static Engine::GameObject* PlaceholderTemplate();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartTutorial(float delay);
    Engine::Routine cStartTutorial(float delay);
    void NextTut();
    void CloseTut();
    void CloseTut2();
    void ResetTut() { tutcount = 0; }
    void EnableNextButtonText();
    bool NextTakesTouches() const { return _nextOpen; }

private:
    Engine::Routine HidePage(bool advance);
    void HideAnimation(bool move);
    bool _nextOpen = true;
    static inline TutController* _instance = nullptr;
};

// Resets the stored page-tutorial flag when asked, and opens the page tutorial a moment later.
class TutorialStarter final : public Engine::Behaviour {
public:
    static constexpr const char* TUTORIAL_KEY = "Tutorial";
    static constexpr float DELAY = 0.25f;

    bool resetTutorial = false;
    bool canShowTutorial = false;
    UIControllerBase* shell = nullptr;

    // Told by the level's shape supply when the first shapes lie ready.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    Engine::Routine delayTut();
};

}  // namespace QNU
