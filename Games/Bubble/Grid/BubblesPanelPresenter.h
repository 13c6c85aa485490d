/*
 * Declares the presenter that joins the grid's panel to the match's models. It holds the panel by
 * value and reaches the models through raw pointers that start out null. The searches hand back
 * lists of GridBubble pointers, which the marking and destroying methods take as input. Work
 * spread over time is declared as routines, while a few flags and counters carry the state between
 * calls and are readable through const getters.
 */
#pragma once

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Games/Bubble/Grid/BubbleItem.h"
#include "Games/Bubble/Grid/BubblesPanel.h"
#include "Games/Bubble/Main.h"
#include "Games/Bubble/Models/BoosterId.h"

namespace Bubble {

// Forward declarations are enough here because the models are only held as pointers; code that
// calls into them needs their full headers. BubblesPanel is a value member, so its header has to
// be included above.
class AnimalsData;
class BoosterData;
class BubbleData;
class GameData;
class StateData;
class TimerData;

// The rules of the grid during a match: the level at the first wait for a shot, a row at each
// tick of the new-line timer, each landed shot attached, its cluster exploded, the boosters'
// balls applied, cut-off bubbles dropped, animals freed and every score handed to the match.
class BubblesPanelPresenter : public Presenter {
public:
    static constexpr float TIME_TO_DEACTIVATE_BUBBLE = 0.1f;
    static constexpr float TIME_TO_DESTROY_ALL_COMBO = 0.1f;
    static constexpr int TUTORIAL_NUMBER_LINES = 20;
    static constexpr float SUPERSONIC_WAIT = 0.3f;
    static constexpr float VISIBLE_ROWS_WAIT = 0.3f;
    static constexpr float SUPERSONIC_PARTICLES_LIFE = 2;
    // These names are plain char pointers, so == between two of them compares addresses; compare
    // the text when matching a name that arrives from elsewhere.
    static constexpr const char* PLAYER_TAG = "Player";
    static constexpr const char* MISSED_SHOOT = "missedShoot";
    static constexpr const char* SUCCESSFUL_SHOOT = "successfulShoot";
    static constexpr const char* SHOW_BUBBLES_POPUP = "showBubblesPopUp";
    static constexpr const char* USE_BALL_BOOSTER = "useBallBooster";
    static constexpr const char* MOVE_PREDICTION_BUBBLE = "movePredictionBubble";
    static constexpr const char* HIDE_PREDICTION_BUBBLE = "hidePredictionBubble";
    static constexpr float SOUND_VOLUME = 0.6f;

    // The bubble measured once at start (editor data).
    Engine::Template bubbleItem;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ChangedState(State state) override;

    void Initialize();
    void CreateLevel();
    void CreateNewLine();
    void GenerateLineFromEvent();

    void CheckCollision(bool CheckOnlyTopBar);
    // Returns nothing in spite of its name, so a caller that wants the bubbles themselves uses
    // FindContiguousBubbles. The same split holds for GetBubblesBelowAndDestroy and
    // FindBubblesBelow.
    void GetContiguos(BubbleItem& ball, bool destroy);
    // Takes the GridBubble base, so the rule can be asked about a bubble that has no scene object.
    // A caller that needs the scene side of a result goes through AsItem(), which is null for a
    // plain GridBubble.
    std::vector<GridBubble*> FindContiguousBubbles(GridBubble& origin);
    void DestroyContiguos(BubbleItem& ball, const std::vector<GridBubble*>& first, const std::vector<GridBubble*>& second);
    void DestroyElements(const std::vector<GridBubble*>& list, bool goldball, bool bicolor);
    void OnDestroyElement();
    int GetBubbleScore(ExplodedBubbleType type);

    void GetBubblesBelowAndDestroy(BubbleItem& ball, bool destroy);
    std::vector<GridBubble*> FindBubblesBelow(GridBubble& ball);
    // The ball comes in by reference, which does not extend its life: it has to stay alive until
    // the routine has ended.
    Engine::Routine AnimateChangeToSupersonic(BubbleItem& ball);
    void DestroyBubbleSuperSonic(GridBubble& bubble);
    void SetBoosterBall(BoosterId booster);

    void RemoveUnconnectedBubbles();
    void FinishCheckingUnconnectedBubbles();
    // Ending the collision check leads straight into the search for cut-off bubbles, in the same
    // call.
    void FinishCheckingCollision() { RemoveUnconnectedBubbles(); }
    void ChangeStateToWaitShoot();
    Engine::Routine CheckVisibleRowsToAddNewLines();
    // Hands back its own copy, so changing the result leaves the level untouched, unlike
    // GameData::VisibleBubbleColors, which gives out the model's own list.
    std::vector<BubbleColor> GetLevelVisibleColors() const;

    void MarkBubblesAsSelected(const std::vector<GridBubble*>& list);
    void DeselectAllBubbles();
    void OnPredictionBubbleMoved(const BubbleNotice& moved);

    void SetColorBubble(GridBubble& item, int value);
    void SetAnimalBubble(GridBubble& item, int value);
    // GameData::SetLastLinePositions stores the address of the list it is given, so a vector meant
    // for it has to outlive the model's use of it; a local one would leave a dangling pointer.
    // SetLevelBubbles keeps its list the same way.
    void SetLastLineData(std::vector<Engine::Vector3>& positions, int row);
    void UpdateLevelBubbles(std::vector<GridBubble*>& bubbles);

    void SetComboForTutorial(bool setBalls, Engine::Rect rectToShoot);
    void CleanAreaToShoot();
    // Only raises the flag read by IsGameOver; it does no other work here.
    void GameOver() { _gameOver = true; }

    BubblesPanel& Panel() { return _view; }
    int NumberElementsToDestroy() const { return _numberElementsToDestroy; }
    int AmountUnconnectedBubbles() const { return _amountUnconnectedBubbles; }
    bool GenerateLineInNextWaitShoot() const { return _generateLineInNextWaitShoot; }
    bool IsGameOver() const { return _gameOver; }

private:
    // Static, so it depends on its two lists alone; both are const and the result is a new vector.
    static std::vector<GridBubble*> Merge(const std::vector<GridBubble*>& first, const std::vector<GridBubble*>& second);
    BubbleItem* TakeBubble();
    void ExplodeList(const std::vector<GridBubble*>& list, bool goldball, bool bicolor);
    void PlaySound(const char* sound);
    void ResetCombo();
    void Free(GridBubble& bubble);

    BubblesPanel _view;
    BubbleData* _bubbleData = nullptr;
    AnimalsData* _animalsData = nullptr;
    TimerData* _timerData = nullptr;
    BoosterData* _boosterData = nullptr;
    GameData* _gameData = nullptr;
    StateData* _states = nullptr;
    int _amountUnconnectedBubbles = 0;
    int _numberElementsToDestroy = 0;
    bool _gameOver = false;
    bool _isInitializedLinesCreation = false;
    bool _generateLineInNextWaitShoot = false;
    bool _initialized = false;
    bool _setUp = false;
};

}  // namespace Bubble
