#pragma once

#include "Games/Kits/Presenter/StateMachine.h"
#include "Games/Vokat/IModel.h"

namespace VOKAT {

class GameData;

// The state machine of the match: the only writer of the game's state. Each request acts only in
// the states it names and is ignored elsewhere.
class StateData : public Kits::Presenter::StateMachine<Kit> {
public:
    void SetData(VEDErire::Dispatcher* dispatcher, DataModels* dataModels) override;

    State PreviousState() const { return LastState(); }

    // Play starts once the first panel exists, that is once the answer list is in.
    void ClickedStartGame();
    void PanelInitialized();
    void ClickedCheckWord();
    // The check's outcome: the row animates when it was evaluated, else the player types on.
    void CheckSettled(bool evaluated);
    void AnimatedWord(bool success);
    void ClickedSkipPanel();
    void RequestPause();
    void BackPlay();
    void GameOver();

private:
    bool In(std::initializer_list<State> states) const;
    GameData* _gameData = nullptr;
};

}  // namespace VOKAT
