/*
 * Runs three pieces of the play screen: the button that claims a bingo, the sign that flashes on a
 * successful claim, and the board of all numbers. Each is a view holding widget references and a
 * presenter that hears dispatcher notices and drives the view. GameData raises THERE_IS_BINGO to
 * light the button; a tap goes through the view's callback to GameData::CheckBingo, which answers
 * a good claim with CALL_BINGO for the sign. Called and free-marked numbers reach the board as
 * delayed ticks. Presenters subscribe in OnActivated and must undo exactly the same list in
 * OnDeactivated, while the InitScreen state prepares the views for a match.
 */
#include "Games/Bingo/Claim.h"

#include <string>

#include "Code/Core/AudioController.h"
#include "Code/Core/Dispatcher.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Bingo/BingoCard.h"
#include "Games/Bingo/EventConstants.h"
#include "Games/Bingo/GameData.h"
#include "Games/Bingo/GameSoundsType.h"
#include "Games/Kits/Presenter/PresenterTemplate.h"

namespace Bingo {

namespace WB = VEDErire::WidgetBuild;
namespace E = EventConstants;

namespace {

const Engine::Color INK{0.1f, 0.1f, 0.2f, 1};
const Engine::Color GOLD{1, 0.85f, 0.3f, 1};
const Engine::Color PANEL{0.08f, 0.08f, 0.22f, 1};

// The getter and setter hold a bare pointer to the group, so the group has to outlive the tween.
Engine::Tween FadeGroup(Engine::CanvasGroup* group, float to, float duration) {
    return Engine::Tween::To(
        group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, to, duration);
}

// Without an audio controller the game carries on silently.
void PlaySound(GameAudioController* audio, const char* sound) {
    if (audio) audio->PlaySoundEffect(sound, 0, 1);
}

}  // namespace

// ---- the button ----

void BingoButtonView::OnEnable() {
    if (Engine::Button* button = _bingoButton.Get()) button->onClick.Add(this, &BingoButtonView::Clicked);
}

void BingoButtonView::OnDisable() {
    // Clear drops every listener of the button, not just Clicked, so a listener added to onClick
    // from elsewhere would be lost here too. Without it, the next OnEnable would add Clicked a
    // second time and one tap would claim twice.
    if (Engine::Button* button = _bingoButton.Get()) button->onClick.Clear();
}

void BingoButtonView::Clicked() {
    // The callback is empty until the presenter calls SetActions at InitScreen, and calling an
    // empty std::function throws.
    if (_checkBingo) _checkBingo();
}

// Changes the looks only. The button stays tappable when unlit, because a tap without a bingo has
// to reach CheckBingo and cost the player points.
void BingoButtonView::SetLit(bool lit) {
    if (Engine::Button* button = _bingoButton.Get())
        if (auto* image = button->GetComponent<Engine::Image>()) image->SetColor(lit ? _enableImage : _disableImage);
    if (Engine::GameObject* particles = _particles.Get()) particles->SetActive(lit);
}

Engine::Template BingoButtonView::PlaceholderTemplate() {
    return Engine::Template(
        "BingoButtonView",
        [](Engine::GameObject& root) {
            WB::Stretch(&root);
            auto* view = root.AddComponent<BingoButtonView>();
            // The glow behind the lit button; under the booster strip, at the foot of the screen.
            Engine::GameObject* glow = WB::TintedBox("Glow", root.transform(), {480, 170}, {0, -870}, {1, 0.95f, 0.6f, 0.55f});
            // The glow is 20 units wider than the button on each side and 10 taller above and
            // below, so as a raycast target it could catch taps meant for what lies around the
            // button.
            glow->GetComponent<Engine::Image>()->SetRaycastTarget(false);
            glow->SetActive(false);
            view->_particles = glow;
            view->_bingoButton = WB::LabelledButton("BingoButton", root.transform(), {440, 150}, {0, -870},
                                                    view->_disableImage, "BINGO!", 84, INK);
        },
        true);
}

// Looks the view up once and keeps it. Both Start and ChangedState call this, so it does not
// matter which of them runs first.
void BingoButtonPresenter::FindView() {
    if (!_view && _viewObject) _view = _viewObject->GetComponent<BingoButtonView>();
}

void BingoButtonPresenter::Start() {
    FindView();
}

void BingoButtonPresenter::OnActivated() {
    Presenter::OnActivated();
    if (!_Dispatcher) return;
    _Dispatcher->AddListener(E::THERE_IS_BINGO, this, &BingoButtonPresenter::EnableBingoButton);
    // An open booster panel takes the button off the screen and its closing brings it back. Each
    // notice added here needs its twin in OnDeactivated.
    for (const char* notice : {E::OPEN_FREE_MARK_POPUP, E::OPEN_GOLD_BALL_POPUP})
        _Dispatcher->AddListener(notice, this, &BingoButtonPresenter::HideButton);
    for (const char* notice : {E::CLOSE_FREE_MARK_POPUP, E::CLOSE_GOLD_BALL_POPUP})
        _Dispatcher->AddListener(notice, this, &BingoButtonPresenter::ShowButton);
}

void BingoButtonPresenter::OnDeactivated() {
    Presenter::OnDeactivated();
    if (!_Dispatcher) return;
    _Dispatcher->RemoveListener(E::THERE_IS_BINGO, this, &BingoButtonPresenter::EnableBingoButton);
    for (const char* notice : {E::OPEN_FREE_MARK_POPUP, E::OPEN_GOLD_BALL_POPUP})
        _Dispatcher->RemoveListener(notice, this, &BingoButtonPresenter::HideButton);
    for (const char* notice : {E::CLOSE_FREE_MARK_POPUP, E::CLOSE_GOLD_BALL_POPUP})
        _Dispatcher->RemoveListener(notice, this, &BingoButtonPresenter::ShowButton);
}

// Prepares the button for a match. _shown has to be set before ShowButton, which does nothing
// while it is false, and clearing _enabled lets the first bingo of the match play its sound.
void BingoButtonPresenter::ChangedState(State state) {
    if (state != State::InitScreen) return;
    FindView();
    if (_view) _view->SetActions([this] { CheckBingo(); });
    _enabled = false;
    _shown = true;
    ShowButton();
}

// The sound marks the change from unlit to lit, not each notice: GameData raises true again after
// every marked cell while a pattern waits. For the notices true, true, false, true it plays on the
// first and the fourth. _enabled is therefore updated last, after the old value has been compared.
void BingoButtonPresenter::EnableBingoButton(bool enabled) {
    if (enabled && !_enabled) PlaySound(_AudioController, GameSoundsType::BingoToCall);
    if (_view) _view->SetLit(enabled);
    _enabled = enabled;
}

void BingoButtonPresenter::CheckBingo() {
    auto* game = dynamic_cast<GameData*>(_GameData);
    // The type is spelled out so that the payload travels as a std::string and not as a character
    // pointer.
    if (game && game->IsTutorial() && _Dispatcher) _Dispatcher->Invoke<std::string>(E::TUTORIAL, "BINGOBUTTON");
    // An unlit tap gets the fail sound here but still goes on to GameData::CheckBingo, which finds
    // no pattern and takes the penalty.
    if (!_enabled) PlaySound(_AudioController, GameSoundsType::Fail);
    if (!game) return;
    game->GetGameplayInfo().AddCountBingoButton();
    game->CheckBingo(true);
}

void BingoButtonPresenter::HideButton() {
    // _shown stays as it is, so a later ShowButton can bring the button back.
    if (_viewObject) _viewObject->SetActive(false);
}

void BingoButtonPresenter::ShowButton() {
    if (_shown && _viewObject) _viewObject->SetActive(true);
}

Engine::Template BingoButtonPresenter::PlaceholderTemplate() {
    return Kits::Presenter::PresenterOver<BingoButtonPresenter>("BingoButtonPresenter",
                                                                BingoButtonView::PlaceholderTemplate());
}

// ---- the sign ----

Engine::Template BingoSignView::PlaceholderTemplate() {
    return Engine::Template(
        "BingoSignView",
        [](Engine::GameObject& root) {
            WB::Stretch(&root);
            auto* view = root.AddComponent<BingoSignView>();
            Engine::GameObject* sign = WB::TintedBox("BingoSign", root.transform(), {900, 300}, {0, -120}, PANEL);
            // Neither the panel nor, through its group, the word may catch taps: the sign lies
            // over the playing area and is present all the time, merely transparent.
            sign->GetComponent<Engine::Image>()->SetRaycastTarget(false);
            WB::FitLabel("Word", sign->transform(), {860, 260}, {0, 0}, 200, "BINGO!", GOLD);
            view->_bingoSign = sign->AddComponent<Engine::CanvasGroup>();
            view->_bingoSign->SetAlpha(0);
            view->_bingoSign->SetBlocksRaycasts(false);
        },
        true);
}

void BingoSignPresenter::Start() {
    if (!_view && _viewObject) _view = _viewObject->GetComponent<BingoSignView>();
}

void BingoSignPresenter::OnActivated() {
    Presenter::OnActivated();
    if (_Dispatcher) _Dispatcher->AddListener(E::CALL_BINGO, this, &BingoSignPresenter::CallBingo);
}

void BingoSignPresenter::OnDeactivated() {
    Presenter::OnDeactivated();
    if (_Dispatcher) _Dispatcher->RemoveListener(E::CALL_BINGO, this, &BingoSignPresenter::CallBingo);
}

void BingoSignPresenter::ChangedState(State state) {
    if (state == State::InitScreen && _viewObject) _viewObject->SetActive(true);
}

// The sounds come before the search for the view, so a claim is heard even when there is no sign
// to show.
void BingoSignPresenter::CallBingo(const WinConditionsCard& /*card*/) {
    PlaySound(_AudioController, GameSoundsType::Bingo);
    PlaySound(_AudioController, GameSoundsType::BINGOWORD);
    if (!_view && _viewObject) _view = _viewObject->GetComponent<BingoSignView>();
    Engine::CanvasGroup* sign = _view ? _view->_bingoSign.Get() : nullptr;
    if (!sign) return;
    Engine::Sequence sequence = Engine::Tween::NewSequence();
    sequence.Append(FadeGroup(sign, 1, 0.3f));
    // A hold written as a fade: going from 1 to 0.99 over two seconds looks still. With 0.3
    // seconds in and 2 seconds out, the sign takes 4.3 seconds in all.
    sequence.Append(FadeGroup(sign, 0.99f, 2));
    sequence.Append(FadeGroup(sign, 0, 2));
    sequence.Play();
}

Engine::Template BingoSignPresenter::PlaceholderTemplate() {
    return Kits::Presenter::PresenterOver<BingoSignPresenter>("BingoSignPresenter", BingoSignView::PlaceholderTemplate());
}

// ---- the complete board ----

void CompleteBoardCellItem::SetNumber(int number) {
    // Both labels get the number because the second one belongs to the ticked look and covers the
    // first. Clearing both ticks here lets SetUp reuse the cells for a new match.
    const std::string text = std::to_string(number);
    if (Engine::Text* label = _numberText.Get()) label->SetText(text);
    if (Engine::Text* label = _selectedText.Get()) label->SetText(text);
    if (Engine::GameObject* tick = _selectedImage.Get()) tick->SetActive(false);
    if (Engine::GameObject* tick = _selectedImageFreeMark.Get()) tick->SetActive(false);
}

void CompleteBoardCellItem::Select() {
    if (Engine::GameObject* tick = _selectedImage.Get()) tick->SetActive(true);
}

void CompleteBoardCellItem::SelectFreeMark() {
    if (Engine::GameObject* tick = _selectedImageFreeMark.Get()) tick->SetActive(true);
}

// The active flag of the tick object is the only record of the state; no separate bool has to be
// kept in step with it.
bool CompleteBoardCellItem::IsSelected() const {
    const Engine::GameObject* tick = _selectedImage.Get();
    return tick && tick->activeSelf();
}

bool CompleteBoardCellItem::IsSelectedFreeMark() const {
    const Engine::GameObject* tick = _selectedImageFreeMark.Get();
    return tick && tick->activeSelf();
}

CompleteBoardCellItem* CompleteBoardView::Cell(int number) const {
    // Numbers count from 1 and cells from 0, so number 1 is cell 0 and number 75 is cell 74.
    // Anything outside, 0 included, gives null, which Tick ignores.
    if (number < 1 || number > static_cast<int>(_cells.size())) return nullptr;
    return _cells[static_cast<std::size_t>(number - 1)].Get();
}

void CompleteBoardView::SetGroupAlpha(float alpha) {
    if (Engine::CanvasGroup* group = _group.Get()) {
        group->SetAlpha(alpha);
        // A board faded out lets the taps through to the card under it.
        group->SetBlocksRaycasts(alpha > 0);
    }
}

void CompleteBoardView::SetUp(bool oneCard) {
    for (std::size_t i = 0; i < _cells.size(); ++i)
        if (CompleteBoardCellItem* cell = _cells[i].Get()) cell->SetNumber(static_cast<int>(i) + 1);
    // A running fade would go on writing its own alpha over the zero set below.
    if (_fading) _fade.Kill();
    _fading = false;
    SetGroupAlpha(0);
    _completedBoardIsVisible = false;
    gameObject()->SetActive(true);
    if (Engine::Button* button = _completeBoardButton.Get()) {
        // SetUp can run more than once. With CompletedBoard added twice, one tap would toggle the
        // board and toggle it straight back.
        button->onClick.Clear();
        // Two cards fill the screen: the overview stays hidden.
        if (oneCard) button->onClick.Add(this, &CompleteBoardView::CompletedBoard);
        button->gameObject()->SetActive(oneCard);
    }
}

// The two ticks are independent: a number that is free-marked and later called carries both.
void CompleteBoardView::Tick(int number, bool freeMark) {
    CompleteBoardCellItem* cell = Cell(number);
    if (!cell) return;
    if (freeMark)
        cell->SelectFreeMark();
    else
        cell->Select();
}

void CompleteBoardView::CompletedBoard() {
    Engine::CanvasGroup* group = _group.Get();
    if (!group) return;
    // The old fade goes before the new one starts, since two tweens would fight over the same
    // alpha. Its OnKill clears _fading, so this must also come before _fading is set again below.
    if (_fading) _fade.Kill();
    const float alpha = group->alpha();
    const float to = _completedBoardIsVisible ? 0.0f : 1.0f;
    // The time is the share of the way still to go. A tap at alpha 0.4 during the fade in goes
    // back to 0 in 0.4 * 0.5 = 0.2 seconds; a tap at 0.4 during the fade out returns to 1 in 0.6 *
    // 0.5 = 0.3 seconds.
    const float duration = (_completedBoardIsVisible ? alpha : 1 - alpha) * FULL_FADE;
    _completedBoardIsVisible = !_completedBoardIsVisible;
    // Taps reach the board as soon as it starts to show, and the card as soon as it starts to go.
    group->SetBlocksRaycasts(_completedBoardIsVisible);
    _fade = Engine::Tween::To(
                group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, to, duration)
                .OnKill([this] { _fading = false; });
    _fading = true;
}

Engine::Template CompleteBoardView::PlaceholderTemplate() {
    return Engine::Template(
        "CompleteBoardView",
        [](Engine::GameObject& root) {
            WB::Stretch(&root);
            auto* view = root.AddComponent<CompleteBoardView>();
            // STEP is the width of a number slot and ROW the height of a row. Fifteen slots take
            // 960 of the board's 1040 units, which leaves room for the row letter on the left.
            constexpr float STEP = 64, ROW = 96;
            Engine::GameObject* board = WB::TintedBox("Board", root.transform(), {1040, 5 * ROW + 140}, {0, -120}, PANEL);
            view->_group = board->AddComponent<Engine::CanvasGroup>();
            Engine::Transform* t = board->transform();
            WB::FitLabel("Title", t, {900, 90}, {0, 2.5f * ROW + 20}, 56, "ALL NUMBERS", GOLD);
            // The centre of the first slot: -520 is the board's left edge, 60 is kept for the
            // letter and half a step reaches the middle, giving -428. The fifteenth slot is then
            // centred at 468 and ends at 500, inside the right edge at 520.
            const float left = -520 + 60 + STEP / 2;
            for (int column = 0; column < 5; ++column) {
                // The columns of a card lie here as rows, from the top down: column 0 is at 152
                // and column 4 at -232.
                const float y = (2 - static_cast<float>(column)) * ROW - 40;
                WB::FitLabel(std::string("Letter") + BingoCard::ColumnLabels[column], t, {70, ROW - 10}, {-520 + 40, y},
                             56, BingoCard::ColumnLabels[column], GOLD);
                for (int k = 0; k < 15; ++k) {
                    // Row 0 holds 1 to 15 and row 4 holds 61 to 75.
                    const int number = 15 * column + k + 1;
                    Engine::GameObject* slot = WB::Element("Number" + std::to_string(number), t, {STEP - 4, ROW - 12},
                                                           {left + static_cast<float>(k) * STEP, y});
                    auto* item = slot->AddComponent<CompleteBoardCellItem>();
                    item->_numberText = WB::FitLabel("Number", slot->transform(), {STEP - 8, ROW - 20}, {0, 0}, 36, "",
                                                     {0.85f, 0.88f, 1, 1});
                    Engine::GameObject* called =
                        WB::TintedBox("Called", slot->transform(), {STEP - 6, ROW - 14}, {0, 0}, GOLD);
                    item->_selectedImage = called;
                    // This label is a child of the tick, so it appears and disappears with it;
                    // only _selectedImage has to be switched.
                    item->_selectedText = WB::FitLabel("CalledNumber", called->transform(), {STEP - 8, ROW - 20}, {0, 0},
                                                       36, "", INK);
                    // A corner dot, so that a number ticked both ways shows both.
                    Engine::GameObject* freeMark =
                        WB::TintedBox("FreeMarked", slot->transform(), {18, 18}, {STEP / 2 - 12, ROW / 2 - 14},
                                      {0.3f, 0.9f, 0.5f, 1});
                    item->_selectedImageFreeMark = freeMark;
                    // Cell finds a number by its position, so the cells must be added in rising
                    // order without gaps.
                    view->_cells.emplace_back(item);
                }
            }
            // The button hangs on the root and not on the board, so the board's group neither
            // fades it nor blocks it; it must stay usable while the board is transparent.
            view->_completeBoardButton = WB::LabelledButton("CompleteBoardButton", root.transform(), {230, 120},
                                                            {400, -870}, {0.55f, 0.75f, 1, 1}, "1-75", 52, INK);
        },
        true);
}

void CompleteBoardPresenter::Start() {
    if (!_view && _viewObject) _view = _viewObject->GetComponent<CompleteBoardView>();
}

void CompleteBoardPresenter::OnActivated() {
    Presenter::OnActivated();
    if (!_Dispatcher) return;
    _Dispatcher->AddListener(E::SAY_NUMBER, this, &CompleteBoardPresenter::ListenNumber);
    // A ball called by the gold ball booster gets the same tick as an ordinary one.
    _Dispatcher->AddListener(E::SAY_NUMBER_GOLD_BALL, this, &CompleteBoardPresenter::ListenNumber);
    _Dispatcher->AddListener(E::SELECT_FREE_MARK_BALL, this, &CompleteBoardPresenter::ListenFreeMarkNumber);
}

void CompleteBoardPresenter::OnDeactivated() {
    Presenter::OnDeactivated();
    if (!_Dispatcher) return;
    _Dispatcher->RemoveListener(E::SAY_NUMBER, this, &CompleteBoardPresenter::ListenNumber);
    _Dispatcher->RemoveListener(E::SAY_NUMBER_GOLD_BALL, this, &CompleteBoardPresenter::ListenNumber);
    _Dispatcher->RemoveListener(E::SELECT_FREE_MARK_BALL, this, &CompleteBoardPresenter::ListenFreeMarkNumber);
}

void CompleteBoardPresenter::ChangedState(State state) {
    if (state != State::InitScreen) return;
    if (!_view && _viewObject) _view = _viewObject->GetComponent<CompleteBoardView>();
    const auto* game = dynamic_cast<const GameData*>(_GameData);
    // Without a GameData the board is set up for one card, so its button is available.
    if (_view) _view->SetUp(!game || game->NumberOfBingoCards() == 1);
}

// Each call carries its own number, so numbers that follow each other within the delay are all
// ticked. The view is looked at when the delay ends, not when the number is called.
void CompleteBoardPresenter::TickLater(int number, bool freeMark) {
    Engine::Tween::DelayedCall(
        TICK_DELAY,
        [this, number, freeMark] {
            if (_view) _view->Tick(number, freeMark);
        },
        false)
        .SetTarget(this);
}

void CompleteBoardPresenter::ListenNumber(int number) {
    TickLater(number, false);
}

void CompleteBoardPresenter::ListenFreeMarkNumber(int number) {
    TickLater(number, true);
}

Engine::Template CompleteBoardPresenter::PlaceholderTemplate() {
    return Kits::Presenter::PresenterOver<CompleteBoardPresenter>("CompleteBoardPresenter",
                                                                  CompleteBoardView::PlaceholderTemplate());
}

}  // namespace Bingo
