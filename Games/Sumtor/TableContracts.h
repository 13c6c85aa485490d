#pragma once

#include "Games/Sumtor/PokerCard.h"

namespace Sumtor {

// How a match ended.
enum class FinishedType { BY_OUT_OF_MOVEMENTS = 0, BY_TIMEOUT = 1, COMPLETED = 2 };

// What the match needs of the scripted first-time tutorial. A scene without one plays the real
// match at once.
class ITutorialFlow {
public:
    virtual ~ITutorialFlow() = default;
    virtual bool IsTutorialDone() const = 0;
    // Jumps instead of flights while the tutorial lays out its board.
    virtual bool IsPreparingBoard() const = 0;
    virtual const CustomListCards& CustomPokerCardList() const = 0;
    // A column was tapped while the tutorial runs.
    virtual void PlayerInputDone() = 0;
    // An undo was carried out while the tutorial runs: the script goes on one step.
    virtual void StepAfterUndo() = 0;
    // The tutorial's deck is used up: the real match is set up.
    virtual void FinishTutorial() = 0;
    // The player leaves the match from the pause popup: every hint and panel of the tutorial goes
    // away. A flow that shows none has nothing to do.
    virtual void DisableAllElements() {}
};

// The results screen as the match opens it.
class IGameOverController {
public:
    virtual ~IGameOverController() = default;
    virtual void Show() = 0;
    virtual void ConfigureWithPoints(int points, int timeBonus, int usedCards, int unusedCards,
                                     int bestCompletionsInARow, int completedStacks, FinishedType finishedBy,
                                     float timeRemaining) = 0;
};

// The sounds and vibrations the table, the display and the results screen ask for.
class ISoundManager {
public:
    virtual ~ISoundManager() = default;
    virtual void PlayInitialCardsSound() = 0;
    virtual void PlayMoveCardSound() = 0;
    virtual void PlayDrawCardSound() = 0;
    virtual void PlayCardErrorSound() = 0;
    virtual void PlayExceededSound() = 0;
    virtual void PlayBlackJackSound() = 0;
    virtual void PlaySum21PointsSound() = 0;
    virtual void PlayComplete5CardsSound() = 0;
    virtual void PlayComboSound() = 0;
    virtual void PlayPointsSound() = 0;
    virtual void PlayTotalPointsSound() = 0;
    virtual void PlayUsedCardsSound() = 0;
    virtual void PlayEndGameOutOfTime() = 0;
    virtual void PlayEndGameOutOfMovements() = 0;
    virtual void PlayEndGameComplete() = 0;
    virtual void PlayClockTickingSound() = 0;
    virtual void PlayMusic() = 0;
    virtual void StopMusicAfterFinishGame() = 0;
    virtual void DoCardMovementVibration() = 0;
    virtual void DoCompletedColumnVibration() = 0;
    virtual void DoComboVibration() = 0;
    virtual void DoErrorVibration() = 0;
};

// The pause and confirmation popup.
class IMessagePopup {
public:
    virtual ~IMessagePopup() = default;
    virtual void Show() = 0;
};

}  // namespace Sumtor
