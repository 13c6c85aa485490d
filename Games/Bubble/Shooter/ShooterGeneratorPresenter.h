#pragma once

#include <array>

#include "Engine/Core/Component.h"
#include "Engine/Core/Scene.h"
#include "Games/Bubble/Main.h"
#include "Games/Bubble/Models/BubbleColor.h"

namespace Bubble {

class BoosterData;
class BubbleData;
class GameData;
class GridBubble;

// Holds the template of the ball object the shooter fires; the template carries a GridBubble
// component on its root or a child.
class ShooterGeneratorView : public Engine::Behaviour {
public:
    Engine::Template _bubbleTemplate;
    const Engine::Template& BubbleTemplate() const { return _bubbleTemplate; }
};

// Decides the colours of the ball in the shooter and of the next ball, passes the next ball into
// the shooter after each shot and makes the ball object that the shooter fires.
class ShooterGeneratorPresenter : public Presenter {
public:
    static constexpr const char* INITIAL_SHOOT_BUBBLES = "initialShootBubbles";
    static constexpr const char* GENERATE_SHOOT_BUBBLE = "generateShootBubble";
    static constexpr int TUTORIAL_COLORS = 24;

    void Awake() override;
    void ChangedState(State state) override;

    // One draw from the match's source in a match; the fixed list in a tutorial, no draw.
    BubbleColor GenerateShootBubbleType();
    void GenerateInitialBubbles();
    void UpdateBubbleTypes(BubbleColor firstType, BubbleColor secondType);
    // A booster ball leaves both colours as they are and draws nothing.
    void ExchangeTypeAfterShoot();
    GridBubble* GenerateShootBubbleObj(BubbleColor bubbleType);

    int TutorialStep() const { return _tutorialStep; }

private:
    void InitializeView();

    ShooterGeneratorView* _view = nullptr;
    GameData* _gameData = nullptr;
    BubbleData* _bubbleData = nullptr;
    BoosterData* _boosterData = nullptr;
    int _tutorialStep = 0;
    // Positions in the level's colour list.
    static constexpr std::array<int, TUTORIAL_COLORS> _bubblesColors = {3, 2, 0, 1, 3, 3, 1, 1, 1, 1, 1, 1,
                                                                        1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};

}  // namespace Bubble
