/*
 * Holds what the parts of a match share: the level text and its colours, the score, screen areas
 * and the grid's reports. Score calls and tuning values go through one MatchScore, so neither is
 * stored twice. The level enters through Apply, while the grid's lists are kept by address and
 * read as empty until they are set.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Games/Bubble/IModel.h"
#include "Games/Bubble/Models/BubbleColor.h"
#include "Games/Bubble/Models/LevelInfo.h"
#include "Games/Bubble/Models/MatchLevel.h"
#include "Games/Bubble/Models/MatchScore.h"
#include "Games/Kits/Presenter/StateMachine.h"

namespace VEDErire {
class Dispatcher;
}

namespace Bubble {

class BoosterData;
class GridBubble;
class TimerData;

// The match model: its level, chosen when it is created, and its score.
class GameData : public Engine::Behaviour, public IModel, public Kits::Presenter::IMatchScore {
public:
    // The shipped level list and the default values.
    GameData();
    // Only stores its arguments: until Awake or LoadLevelData runs, the level number is 0 and the
    // text is empty.
    GameData(GameDataConfig data, LevelInfoConfig levelInfo, bool isTutorial = false);

    // Chooses and loads the level: the match's draws of the level number and its text.
    void Awake() override;

    ModelsId GetId() const override { return ModelsId::GameData; }
    void SetData(VEDErire::Dispatcher* dispatcher, DataModels* dataModels) override;
    // What the platform bridge reads.
    int PlatformScore() const override { return TotalScore(); }
    bool PlatformTutorial() const override { return IsTutorial; }

    // Read when a level is built and when the booster sequence is drawn, so a later change affects
    // neither until that step runs again.
    bool IsTutorial = false;
    bool IsDoneExplossionAnimation = false;

    void SetActions(std::function<void(int)> increaseScore) { _score.SetActions(std::move(increaseScore)); }

    const std::string& GetLevelData() const { return _levelData; }
    static std::string GetTutorialComboData();
    // Takes an index into the level list and replaces number, text, colours and row interval
    // together. Outside a tutorial, an index the list lacks logs an error and leaves the text and
    // colours empty.
    void LoadLevelData(int currentLevel);
    // Worked out from the level text on each call, so it still gives the full set after
    // PossiblesBubblesColors has been edited.
    std::vector<BubbleColor> GetLevelAvailableColors() const;

    int LevelNumber() const { return _level; }
    const std::vector<BubbleColor>& PossiblesBubblesColors() const { return _possiblesBubblesColors; }
    // Edits made through this reference last until the next Apply, which overwrites the list with
    // the colours of the new text.
    std::vector<BubbleColor>& PossiblesBubblesColors() { return _possiblesBubblesColors; }
    std::vector<BubbleColor>& VisibleBubbleColors() { return _visibleBubbleColors; }

    void IncreaseScore(int value) { _score.IncreaseScore(value); }
    void RescuedAnimal(int valueAnimal) { _score.RescuedAnimal(valueAnimal); }
    int ExplodedBubble(ExplodedBubbleType type);
    int FailBubble() { return _score.FailBubble(); }
    void SetInfoCombo(int explodedComboBubblesFirst, BubbleColor firstColorCombo,
                      int explodedComboBubblesSecond, BubbleColor secondColorCombo) {
        _score.SetInfoCombo(explodedComboBubblesFirst, firstColorCombo, explodedComboBubblesSecond,
                            secondColorCombo);
    }
    void ResetExplodedBubbles() { _score.ResetExplodedBubbles(); }
    // The last animal is freed: the clock stops and each whole second left pays its bonus.
    void AllAchievedAnimals();

    int TotalScore() const { return _score.TotalScore(); }
    int ExplodedBubblesScore() const { return _score.ExplodedBubblesScore(); }
    int X2ExplodedBubblesScore() const { return _score.X2ExplodedBubblesScore(); }
    int FailBubblesScore() const { return _score.FailBubblesScore(); }
    int TotalTimeBonusScore() const { return _score.TotalTimeBonusScore(); }

    // What the grid reports.
    // The lists are the panel's own, held, not copied: they change as the panel's rows do.
    void SetLastLinePositions(std::vector<Engine::Vector3>& positions, int generatedRows) {
        // Only the address is kept, so the caller's vector must stay alive for as long as
        // GetLastLinePositions may be called. The row count beside it is a copy and changes only
        // with another call.
        _lastLinePositions = &positions;
        _generatedRows = generatedRows;
    }
    const std::vector<Engine::Vector3>& GetLastLinePositions() const {
        // Callers can loop over the result without a null test, even before the grid has reported.
        return _lastLinePositions ? *_lastLinePositions : NO_POSITIONS;
    }
    int GetGeneratedRows() const { return _generatedRows; }
    // The same lifetime rule holds as for the positions; the bubbles are not owned here and are
    // never deleted by this class.
    void SetLevelBubbles(std::vector<GridBubble*>& bubbles) { _generatedBubbles = &bubbles; }
    const std::vector<GridBubble*>& GetLevelBubbles() const {
        return _generatedBubbles ? *_generatedBubbles : NO_BUBBLES;
    }

    bool IsExchangingBubbles = false;
    Engine::Rect HudPanelRect{};
    Engine::Rect ShooterUIArea{};
    Engine::Rect TutorialShootRect{};
    Engine::Vector3 ShootGenerationPivot{};
    bool HasToCheckAllCollisions = true;

    float InitialShooterBallStrength() const { return _score.Config().InitialShooterBallStrength; }
    float ShooterBallStrength() const { return _score.Config().ShooterBallStrength; }
    int InitialLoadedLines() const { return _score.Config().InitialLoadedLines; }
    int RingsAffectedByShoot() const { return _score.Config().RingsAffectedByShoot; }
    float RingsTimeDelay() const { return _score.Config().RingsTimeDelay; }
    int AmountMinLines() const { return _score.Config().AmountMinLines; }
    int TotalNewLines() const { return _score.Config().TotalNewLines; }
    int AmountLinesTranspassedBySupersonic() const {
        return _score.Config().AmountLinesTranspassedBySupersonic;
    }

private:
    void Notify(std::string_view name);
    void Apply(MatchLevel level);

    // Kept whole after the first choice because LoadLevelData may build another entry from it
    // later.
    LevelInfoConfig _levelInfo;
    MatchScore _score;
    // Empty means no level is loaded yet; SetData tests this before it passes the interval to the
    // timer.
    std::string _levelData;
    int _level = 0;
    // The same default as in LevelInfo and MatchLevel; Apply overwrites it with the level's own
    // value.
    int _timeForNewLine = 10;
    std::vector<BubbleColor> _possiblesBubblesColors;
    std::vector<BubbleColor> _visibleBubbleColors;
    std::vector<Engine::Vector3>* _lastLinePositions = nullptr;
    int _generatedRows = 0;
    std::vector<GridBubble*>* _generatedBubbles = nullptr;
    // Shared by all instances and const, so the getters can return a reference to it that stays
    // valid after the call.
    inline static const std::vector<Engine::Vector3> NO_POSITIONS;
    inline static const std::vector<GridBubble*> NO_BUBBLES;
    // These three pointers are borrowed from SetData and may be null, so each use tests its
    // pointer first.
    BoosterData* _boosterData = nullptr;
    TimerData* _timerData = nullptr;
    VEDErire::Dispatcher* _dispatcher = nullptr;
};

}  // namespace Bubble
