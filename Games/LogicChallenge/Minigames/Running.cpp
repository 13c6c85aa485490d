/*
 * Gives the mini-games short questions and notices to the running sequence, the play scene's bus
 * and the audio, reached through the ManagerController on each call; where a link is absent,
 * questions answer false and notices do nothing.
 */
#include "Games/LogicChallenge/Minigames/Running.h"

#include "Code/Core/Dispatcher.h"
#include "Games/LogicChallenge/GameController.h"
#include "Games/LogicChallenge/ManagerController.h"
#include "Games/LogicChallenge/Managers.h"
#include "Games/LogicChallenge/MinigameManager.h"

namespace Logic {

namespace {

MinigameManager* Sequence() {
    ManagerController* root = ManagerController::Instance();
    return root ? root->MinigameManager() : nullptr;
}

}  // namespace

bool MinigameRunning() {
    const MinigameManager* sequence = Sequence();
    if (!sequence) return false;
    const Enums::MinigameState state = sequence->MinigameState();
    // Set-up counts here but not in MinigameStarted, so effects can begin before answers are
    // taken.
    return state == Enums::MinigameState::SetUp || state == Enums::MinigameState::Started;
}

bool MinigameStarted() {
    const MinigameManager* sequence = Sequence();
    // The state alone is not enough: it can still read Started once the sequence has ended.
    return sequence && sequence->MinigameState() == Enums::MinigameState::Started && !sequence->SequenceEnded();
}

void RaiseTutorialNextStep() {
    const MinigameManager* sequence = Sequence();
    const GameController* game = sequence ? sequence->GetGameController() : nullptr;
    if (VEDErire::Dispatcher* bus = game ? game->Dispatcher() : nullptr)
        bus->Invoke("TUTORIAL", std::string(ManagerController::NEXT_STEP));
}

void PlayMinigameClick() {
    ManagerController* root = ManagerController::Instance();
    if (GameAudioManager* audio = root ? root->AudioManager() : nullptr) audio->PlayClickMinigameBadge();
}

}  // namespace Logic
