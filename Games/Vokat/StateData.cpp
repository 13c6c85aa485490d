/*
 * Moves the match round a loop: InitPanel, WaitClickWord, CheckWord, AnimateWord, then back to
 * InitPanel after a success or to WaitClickWord otherwise.
 */
#include "Games/Vokat/StateData.h"

#include "Games/Vokat/Models/GameData.h"

namespace VOKAT {

void StateData::SetData(VEDErire::Dispatcher* dispatcher, DataModels* dataModels) {
    StateMachine::SetData(dispatcher, dataModels);
    // Without models this is null, and ClickedStartGame then skips its panel test.
    _gameData = dataModels ? dataModels->GetModelAs<GameData>(ModelsId::GameData) : nullptr;
}

bool StateData::In(std::initializer_list<State> states) const {
    for (State state : states)
        if (state == _currentState) return true;
    return false;
}

void StateData::ClickedStartGame() {
    if (!In({State::InitScreen})) return;
    if (_gameData && !_gameData->HasPanel()) return;
    ChangeState(State::InitPanel);
}

void StateData::PanelInitialized() {
    if (In({State::InitPanel})) ChangeState(State::WaitClickWord);
}

void StateData::ClickedCheckWord() {
    if (In({State::WaitClickWord})) ChangeState(State::CheckWord);
}

void StateData::CheckSettled(bool evaluated) {
    if (In({State::CheckWord})) ChangeState(evaluated ? State::AnimateWord : State::WaitClickWord);
}

void StateData::AnimatedWord(bool success) {
    if (In({State::AnimateWord})) ChangeState(success ? State::InitPanel : State::WaitClickWord);
}

void StateData::ClickedSkipPanel() {
    if (In({State::WaitClickWord})) ChangeState(State::InitPanel);
}

void StateData::RequestPause() {
    if (In({State::InitPanel, State::WaitClickWord})) ChangeState(State::Pause);
}

void StateData::BackPlay() {
    // A pause taken in InitPanel also comes back to WaitClickWord, so a PanelInitialized that
    // arrives afterwards changes nothing.
    if (In({State::Pause})) ChangeState(State::WaitClickWord);
}

void StateData::GameOver() {
    // A request during CheckWord or AnimateWord is dropped, not kept for later.
    if (In({State::InitPanel, State::WaitClickWord, State::Pause})) ChangeState(State::GameOver);
}

}  // namespace VOKAT
