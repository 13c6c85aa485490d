/*
 * Keeps two colours in BubbleData, one for the ball in the shooter and one for the ball waiting
 * behind it, and refills them as the match state changes. InitScreen fills both, WaitFirstShoot
 * builds the first ball from the stored colour, and Shoot moves the waiting colour up before the
 * next ball is built. ChangedState checks the models once, and the methods it calls use them
 * unchecked. The dispatcher events go out after the colours are stored, so listeners read the new
 * ones.
 */
#include "Games/Bubble/Shooter/ShooterGeneratorPresenter.h"

#include "Code/Core/Dispatcher.h"
#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Games/Bubble/Grid/BubbleData.h"
#include "Games/Bubble/Models/BoosterData.h"
#include "Games/Bubble/Models/GameData.h"

namespace Bubble {

void ShooterGeneratorPresenter::Awake() {
    Presenter::Awake();
    InitializeView();
}

void ShooterGeneratorPresenter::InitializeView() {
    _view = _viewObject ? _viewObject->GetComponent<ShooterGeneratorView>() : nullptr;
    _gameData = dynamic_cast<GameData*>(_GameData);
    _bubbleData = _DataModels ? _DataModels->GetModelAs<BubbleData>(ModelsId::BubbleData) : nullptr;
    _boosterData = _DataModels ? _DataModels->GetModelAs<BoosterData>(ModelsId::BoosterData) : nullptr;
    // A missing model is only logged here; ChangedState then ignores every state. A missing view
    // is reported later, when a ball object is due.
    if (!_gameData || !_bubbleData || !_boosterData)
        Engine::Debug::LogError("ShooterGeneratorPresenter: the match, grid or boosters model is missing; no balls are loaded");
}

BubbleColor ShooterGeneratorPresenter::GenerateShootBubbleType() {
    const std::vector<BubbleColor>& colors = _gameData->PossiblesBubblesColors();
    if (colors.empty()) return BubbleColor::None;
    if (_gameData->IsTutorial) {
        // The list is read in order and wraps after 24 steps. It begins 3, 2, 0, so the opening
        // pair takes the colours at positions 3 and 2, and the first refill takes position 0.
        const auto index = static_cast<std::size_t>(_bubblesColors[static_cast<std::size_t>(_tutorialStep % TUTORIAL_COLORS)]);
        ++_tutorialStep;
        // A tutorial level always has the four colours the list points into.
        return index < colors.size() ? colors[index] : colors.back();
    }
    return colors[static_cast<std::size_t>(VEDErire::ZuvRandom::Range(0, static_cast<int>(colors.size())))];
}

void ShooterGeneratorPresenter::GenerateInitialBubbles() {
    // Drawn in two statements because C++ leaves the evaluation order of call arguments open, and
    // swapped draws would swap the two balls.
    const BubbleColor first = GenerateShootBubbleType();
    const BubbleColor second = GenerateShootBubbleType();
    UpdateBubbleTypes(first, second);
    if (_Dispatcher) _Dispatcher->Invoke(INITIAL_SHOOT_BUBBLES);
}

void ShooterGeneratorPresenter::UpdateBubbleTypes(BubbleColor firstType, BubbleColor secondType) {
    _bubbleData->ShootData()._type = firstType;
    _bubbleData->WaitBubbleShootData()._type = secondType;
}

void ShooterGeneratorPresenter::ExchangeTypeAfterShoot() {
    if (_boosterData->IsBoosterNotActive()) {
        const BubbleColor next = _bubbleData->WaitBubbleShootData()._type;
        UpdateBubbleTypes(next, GenerateShootBubbleType());
    }
    // Sent after a booster ball too, so that ShooterPresenter can tint its lines with the ball's
    // own colour again.
    if (_Dispatcher) _Dispatcher->Invoke(GENERATE_SHOOT_BUBBLE);
}

GridBubble* ShooterGeneratorPresenter::GenerateShootBubbleObj(BubbleColor bubbleType) {
    if (!_view || !_view->BubbleTemplate()) {
        Engine::Debug::LogError("ShooterGeneratorPresenter: no ball template; the shooter has no ball");
        return nullptr;
    }
    Engine::GameObject* ball = Engine::Instantiate(_view->BubbleTemplate(), transform());
    if (!ball) return nullptr;
    ball->transform()->SetPosition(_gameData->ShootGenerationPivot);
    GridBubble* item = ball->GetComponentInChildren<GridBubble>(true);
    // Stored even when null, so the shot data does not keep pointing at the previous ball.
    _bubbleData->ShootData()._bubble = item;
    if (item) item->SetColorType(bubbleType);
    return item;
}

void ShooterGeneratorPresenter::ChangedState(State state) {
    if (!_gameData || !_bubbleData || !_boosterData) return;
    switch (state) {
        case State::InitScreen:
            GenerateInitialBubbles();
            break;
        case State::WaitFirstShoot:
            GenerateShootBubbleObj(_bubbleData->ShootData()._type);
            break;
        case State::Shoot:
            // Must come before the booster reset, because it asks whether a booster is active.
            // After the reset, a booster shot would use up a colour.
            ExchangeTypeAfterShoot();
            if (_boosterData->IsBoosterActive()) _boosterData->ResetBoosterType();
            GenerateShootBubbleObj(_bubbleData->ShootData()._type);
            break;
        default:
            break;
    }
}

}  // namespace Bubble
