/*
 * Builds the on-screen keyboard, passes its taps to the game and colours its keys by the verdicts
 * on the typed letters. A tap goes from the key's button to OnButtonClick, which edits the word in
 * the game data or asks the state data for a check. Verdicts come back through KeyBoardPresenter,
 * on a state change or an event, and reach a key through the character map in KeyBoardView. That
 * map has to be filled by Collect before a colour can find its key.
 */
#include "Games/Vokat/Keyboard/KeyBoard.h"

#include <string>

#include "Code/Core/Dispatcher.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Vokat/EventConstants.h"
#include "Games/Vokat/Models/GameData.h"
#include "Games/Vokat/Screens/Look.h"
#include "Games/Vokat/StateData.h"

namespace VOKAT {

namespace WB = VEDErire::WidgetBuild;

namespace {

// The rows of keys; the validate key opens the last row and the erase key closes it.
const char* const KEY_ROWS[] = {"QWERTYUIOP", "ASDFGHJKL", "*ZXCVBNM-"};
// The widest row sets the limit: ten letters take 10 * (96 + 8) = 1040 units, which fits the 1060
// given to the root in the template.
constexpr float KEY_WIDTH = 96;
constexpr float KEY_HEIGHT = 136;
constexpr float KEY_GAP = 8;

// The cast to char keeps one byte, which is enough for the Latin letters in KEY_ROWS.
std::string KeyLabel(char16_t letter) {
    if (letter == GameData::VALIDATE_SYMBOL) return "OK";
    if (letter == GameData::REMOVE_SYMBOL) return "DEL";
    return std::string(1, static_cast<char>(letter));
}

}  // namespace

// Sets the label first, so a key that lacks its button or image still shows its character; it then
// logs the error and leaves before the colour is touched.
void LetterButtonView::Setup(char16_t letter) {
    _buttonText = GetComponentInChildren<Engine::Text>(true);
    _button = GetComponent<Engine::Button>();
    _buttonImage = GetComponent<Engine::Image>();
    if (Engine::Text* text = _buttonText.Get()) text->SetText(KeyLabel(letter));
    _state = LetterState::None;
    if (!_button || !_buttonImage) {
        Engine::Debug::LogError("Missing Button or Image component on " + gameObject()->name() + ".");
        return;
    }
    ResetColor();
}

// Keeps the best verdict a letter has had: Incorrect can't replace Present or Correct, and Present
// can't replace Correct. None passes both checks and so clears the key.
void LetterButtonView::UpdateKeyColor(LetterState state) {
    Engine::Image* image = _buttonImage.Get();
    if (!image) return;
    const bool found = _state == LetterState::Correct || _state == LetterState::Present;
    // With a letter typed twice, once in its place and once too many, the key stays Correct even
    // if the Incorrect verdict comes second.
    if (state == LetterState::Incorrect && found) return;
    if (state == LetterState::Present && _state == LetterState::Correct) return;
    _state = state;
    // A fade still running from ResetColor would go on writing its own colours over the one set
    // below.
    _fade.Kill();
    switch (state) {
        case LetterState::Correct:
            image->SetColor(_correctColor);
            break;
        case LetterState::Present:
            image->SetColor(_presentColor);
            break;
        case LetterState::Incorrect:
            image->SetColor(_absentColor);
            break;
        case LetterState::None:
            image->SetColor(_defaultColor);
            break;
    }
}

void LetterButtonView::ResetColor() {
    Engine::Image* image = _buttonImage.Get();
    if (!image) return;
    // The state clears at once while the colour takes 0.15 seconds to follow, so a verdict that
    // arrives during the fade is judged against None and not against the old panel.
    _state = LetterState::None;
    _fade.Kill();
    // Starts from the colour the image has now, whatever it is. Both lambdas hold the plain image
    // pointer, so the image must outlive the fade.
    _fade = Engine::Tween::To(
                image, [image] { return image->color(); }, [image](Engine::Color c) { image->SetColor(c); },
                _defaultColor, FADE_ANIMATION_DURATION)
                .SetTarget(image);
}

// Needs _letter and _viewObject set beforehand, since the label is written from _letter here.
// Without a view the key gets no click handler.
void LetterButtonPresenter::Awake() {
    Presenter::Awake();
    _view = _viewObject ? _viewObject->GetComponent<LetterButtonView>() : nullptr;
    if (!_view) return;
    _view->Setup(_letter);
    // Comes after Setup, which is what fills _button.
    if (_view->_button) _view->_button->onClick.Add(this, &LetterButtonPresenter::OnButtonClick);
    _view->ResetColor();
    _viewObject->SetActive(true);
}

// The buzz and the sound come with every tap, even when the cast gives null and the model is left
// alone.
void LetterButtonPresenter::OnButtonClick() {
    Vibrate(Buzz::Tap);
    auto* game = dynamic_cast<GameData*>(_GameData);
    if (_letter == GameData::REMOVE_SYMBOL) {
        if (game) game->RemoveLastCharacter();
        PlaySound(_AudioController, "Remove Key");
    } else if (_letter == GameData::VALIDATE_SYMBOL) {
        if (auto* states = dynamic_cast<StateData*>(_StateData)) states->ClickedCheckWord();
        PlaySound(_AudioController, "Click Key");
    } else {
        // The letter is handed over without a look at how full the word is; this class sets no
        // limit of its own.
        if (game) game->AddNewCharacter(_letter);
        PlaySound(_AudioController, "Click Key");
    }
}

void LetterButtonPresenter::UpdateKeyColor(LetterState state) {
    if (_view) _view->UpdateKeyColor(state);
}

void LetterButtonPresenter::ResetColor() {
    if (_view) _view->ResetColor();
}

void KeyBoardView::Collect() {
    _letterButtons = gameObject()->GetComponentsInChildren<LetterButtonPresenter>(true);
    _letterButtonMap.clear();
    for (LetterButtonPresenter* key : _letterButtons) {
        // emplace leaves an existing entry alone, so the first key keeps the character. A second
        // one stays in _letterButtons and still takes taps, but colour updates and resets go
        // through the map and pass it by.
        if (!_letterButtonMap.emplace(key->Letter(), key).second)
            Engine::Debug::LogError("Vokat: two keys carry the character " + KeyLabel(key->Letter()));
    }
}

LetterButtonPresenter* KeyBoardView::Key(char16_t letter) const {
    auto found = _letterButtonMap.find(letter);
    return found == _letterButtonMap.end() ? nullptr : found->second;
}

// A character with no key on the board is ignored.
void KeyBoardView::UpdateKeyColor(char16_t letter, LetterState state) {
    if (LetterButtonPresenter* key = Key(letter)) key->UpdateKeyColor(state);
}

void KeyBoardView::ResetKeyColors() {
    for (auto& [letter, key] : _letterButtonMap) key->ResetColor();
}

Engine::Template KeyBoardView::PlaceholderTemplate() {
    return Engine::Template(
        "KeyBoardView",
        [](Engine::GameObject& root) {
            if (auto* rect = WB::RectOf(&root)) {
                rect->SetSizeDelta({1060, 3 * KEY_HEIGHT + 2 * KEY_GAP});
                rect->SetAnchoredPosition({0, -640});
            }
            root.AddComponent<KeyBoardView>();
            for (int r = 0; r < 3; ++r) {
                const std::string row = KEY_ROWS[r];
                // Rows are centred on the root: y is 144 for the top row, 0 for the middle one and
                // -144 for the last.
                const float y = (1 - static_cast<float>(r)) * (KEY_HEIGHT + KEY_GAP);
                // Adds up the row with one gap per key, then starts half of that to the left of
                // centre. The top row is 1040 wide and starts at x = -520.
                float width = 0;
                for (char c : row) width += (c == '*' || c == '-' ? 1.5f : 1.0f) * KEY_WIDTH + KEY_GAP;
                float x = -width / 2;
                for (char c : row) {
                    const float w = (c == '*' || c == '-' ? 1.5f : 1.0f) * KEY_WIDTH;
                    // The position is the key's centre, with half a gap on either side: the first
                    // key of the top row lands at -520 + 48 + 4 = -468 and the last at 468.
                    Engine::GameObject* key =
                        WB::Element(std::string("Key") + (c == '*'   ? "Check"
                                                          : c == '-' ? "Erase"
                                                                     : std::string(1, c)),
                                    root.transform(), {w, KEY_HEIGHT}, {x + w / 2 + KEY_GAP / 2, y});
                    Engine::Text* label = nullptr;
                    Engine::Button* button =
                        WB::TextButton("Button", key->transform(), {w, KEY_HEIGHT}, {}, &label);
                    WB::Stretch(button->gameObject());
                    // The check and erase keys carry whole words, so they get smaller type.
                    label->SetFontSize(c == '*' || c == '-' ? 40 : 56);
                    label->SetColor(Look::INK);
                    auto* view = button->gameObject()->AddComponent<LetterButtonView>();
                    view->_correctColor = Look::CELL_CORRECT;
                    view->_presentColor = Look::CELL_NOT_IN_PLACE;
                    view->_absentColor = Look::CELL_WRONG;
                    // Switched off while the presenter is added, so that its Awake waits until the
                    // letter and the view object are filled in. Awake on an unfilled presenter
                    // would find no view and leave the key dead.
                    key->SetActive(false);
                    auto* presenter = key->AddComponent<LetterButtonPresenter>();
                    // The characters '*' and '-' must equal the validate and remove symbols in
                    // GameData, or those keys would be labelled and handled as plain letters.
                    presenter->_letter = static_cast<char16_t>(c);
                    presenter->_viewObject = button->gameObject();
                    key->SetActive(true);
                    x += w + KEY_GAP;
                }
            }
        },
        true);
}

void KeyBoardPresenter::Awake() {
    Presenter::Awake();
    _keyBoardView = _viewObject ? _viewObject->GetComponent<KeyBoardView>() : nullptr;
    // Collect reads just the letter of a key, which is set when the key is built, so it doesn't
    // matter whether the keys have woken yet.
    if (_keyBoardView) _keyBoardView->Collect();
    if (_viewObject) _viewObject->SetActive(true);
}

void KeyBoardPresenter::OnActivated() {
    Presenter::OnActivated();
    if (_Dispatcher)
        _Dispatcher->AddListener(EventConstants::UPDATE_ONE_LETTER, this,
                                 &KeyBoardPresenter::UpdateOneKeyColor);
}

// Mirrors OnActivated with the same event and method, so that a keyboard that is switched off no
// longer gets the event.
void KeyBoardPresenter::OnDeactivated() {
    Presenter::OnDeactivated();
    if (_Dispatcher)
        _Dispatcher->RemoveListener(EventConstants::UPDATE_ONE_LETTER, this,
                                    &KeyBoardPresenter::UpdateOneKeyColor);
}

// The attempt must already hold its verdicts when AnimateWord arrives, as the colours are read
// from it right here.
void KeyBoardPresenter::ChangedState(State state) {
    if (state == State::AnimateWord) UpdateKeyboardColors();
    if (state == State::InitPanel) ResetKeyboard();
}

// Goes through the attempt from left to right and skips empty places. A repeated letter reaches
// the same key more than once, and the key's own ranking makes the best verdict win in either
// order.
void KeyBoardPresenter::UpdateKeyboardColors() {
    auto* game = dynamic_cast<GameData*>(_GameData);
    if (!game || !_keyBoardView) return;
    const Word& attempt = game->CurrentWordAttempt();
    for (int i = 0; i < attempt.Length(); ++i) {
        const char16_t letter = attempt.Letters[static_cast<std::size_t>(i)];
        if (letter != GameData::EMPTY_CHARACTERS)
            _keyBoardView->UpdateKeyColor(letter, attempt.GetLetterState(i));
    }
}

void KeyBoardPresenter::UpdateOneKeyColor(int letterPosition) {
    auto* game = dynamic_cast<GameData*>(_GameData);
    if (!game || !_keyBoardView) return;
    const Word& attempt = game->CurrentWordAttempt();
    // The position comes from whoever sends the event, so it is checked before it is used as an
    // index: a five-letter attempt accepts 0 to 4.
    if (letterPosition < 0 || letterPosition >= attempt.Length()) return;
    _keyBoardView->UpdateKeyColor(attempt.Letters[static_cast<std::size_t>(letterPosition)],
                                  attempt.GetLetterState(letterPosition));
}

void KeyBoardPresenter::ResetKeyboard() {
    if (_keyBoardView) _keyBoardView->ResetKeyColors();
}

Engine::Template KeyBoardPresenter::PlaceholderTemplate() {
    return PresenterOver<KeyBoardPresenter>("KeyBoardPresenter", KeyBoardView::PlaceholderTemplate());
}

}  // namespace VOKAT
