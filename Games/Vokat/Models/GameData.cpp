/*
 * Runs the rules of a panel: typing, judging an attempt, scoring, and moving on to the next
 * answer. State changes drive it through ChangedState, where CheckWord leads to ValidateWord and
 * InitPanel may deal a new answer from DictionaryData. ValidateWord reports back to StateData
 * whether the attempt was judged. Views learn of changes through dispatcher events. A panel has to
 * be scored before the next one is generated, because the score record reads the current answer
 * and attempt count.
 */
#include "Games/Vokat/Models/GameData.h"

#include <algorithm>
#include <cctype>

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/Log.h"
#include "Engine/Settings/BuildSettings.h"
#include "Engine/Storage/Preferences.h"
#include "Games/Vokat/EventConstants.h"
#include "Games/Vokat/Models/DictionaryData.h"
#include "Games/Vokat/StateData.h"

namespace VOKAT {

namespace {

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A length with no configured list gives an empty text without a log entry; a configured asset
// that cannot be read is logged as an error.
std::string BuiltIn(const WordDataSet* set) {
    if (!set) return {};
    std::optional<std::string> text = Engine::BuildSettings::ReadAssetText(set->JsonFile);
    if (!text) {
        Engine::Debug::LogError("Vokat: the built-in word list " + set->JsonFile + " is missing");
        return {};
    }
    return std::move(*text);
}

}  // namespace

void GameData::SetData(VEDErire::Dispatcher* dispatcher, DataModels* dataModels) {
    _dispatcher = dispatcher;
    _dictionaryData = dataModels->GetModelAs<DictionaryData>(ModelsId::DictionaryData);
    _stateData = dataModels->GetModelAs<StateData>(ModelsId::StateData);
    _localizationData = dataModels->GetModelAs<LocalizationData>(ModelsId::LocalizationData);
    // The models hear each state first: the new panel exists before the views reset for it.
    if (_dispatcher)
        _dispatcher->AddListener(Kits::Presenter::ChangedStateNotice<Kit>(), this, &GameData::ChangedState);
}

std::pair<int, int> GameData::GetGridLetterSize() const {
    const GridLetterValue* values = _data.GetGridLetterValues(_data.WordLength);
    return values ? values->Size : std::pair<int, int>{120, 120};
}

std::string GameData::GetPlayableWords() const {
    return BuiltIn(_data.GetPlayableWords(_data.WordLength));
}

std::string GameData::GetUsableWords() const {
    return BuiltIn(_data.GetUsableWords(_data.WordLength));
}

void GameData::GenerateNewPanel() {
    _resetPanel = false;
    if (!_dictionaryData) return;
    StartNewPanel(_dictionaryData->GetWord());
}

void GameData::StartNewPanel(const std::string& word) {
    // The answer is held in capitals and IsWordCorrect compares exactly, so the letters of an
    // attempt have to match in case too.
    _currentWordToGuest = Word(_data.WordLength, Upper(word));
    _currentWordAttempt = Word(_data.WordLength, {});
    AttemptsUsed = 0;
}

void GameData::ResetCurrentWord() {
    _currentWordAttempt = Word(_data.WordLength, {});
}

// A full word or a running animation makes the key press do nothing, and no event is sent.
void GameData::AddNewCharacter(char16_t character) {
    if (!_currentWordAttempt.CanAddLetter() || AnyPanelAnimationRunning()) return;
    _currentWordAttempt.AddLetter(character);
    if (_dispatcher) _dispatcher->Invoke(EventConstants::ADD_CHARACTER);
}

void GameData::RemoveLastCharacter() {
    if (!_currentWordAttempt.CanRemoveLetter() || AnyPanelAnimationRunning()) return;
    _currentWordAttempt.RemoveLetter();
    if (_dispatcher) _dispatcher->Invoke(EventConstants::REMOVE_CHARACTER);
}

std::string GameData::Text(const char* key) const {
    return _localizationData ? _localizationData->GetText(key, true) : std::string(key);
}

void GameData::ShowMessage(const std::string& text) {
    if (_dispatcher) _dispatcher->Invoke<std::string>(EventConstants::SHOW_MESSAGE, text);
}

// The order of the branches sets the cost of an attempt. A short or unknown word shakes the row
// and uses up nothing. A correct word is scored before the count could rise, so it is not counted
// as a miss. With the shipped limit of 6, the sixth wrong word shows the answer and closes the
// panel with no points.
void GameData::ValidateWord() {
    bool evaluated = false;
    if (AnyPanelAnimationRunning()) {
        // Nothing is evaluated while the grid moves.
    } else if (!_currentWordAttempt.IsWordComplete()) {
        ShowMessage(Text("#WORD_NOT_LENGTH"));
        if (_dispatcher) _dispatcher->Invoke(EventConstants::SHAKE_ROW);
    } else if (!ContainsWord(_currentWordAttempt.GetWord())) {
        ShowMessage(Text("#WORD_NOT_FOUND"));
        if (_dispatcher) _dispatcher->Invoke(EventConstants::SHAKE_ROW);
    } else if (IsWordCorrect()) {
        _currentWordAttempt.ValidateWord(_currentWordToGuest);
        UpdateScore(true);
        _resetPanel = true;
        evaluated = true;
    } else {
        _currentWordAttempt.ValidateWord(_currentWordToGuest);
        ++AttemptsUsed;
        if (AttemptsUsed >= _data.MaxAttempts) {
            ShowMessage(_currentWordToGuest.GetWord());
            _resetPanel = true;
            UpdateScore(false);
        }
        evaluated = true;
    }
    // Reported on every path, also when nothing was judged, so the state machine can leave the
    // check either way. In play this happens while the CheckWord notice is still being handled.
    if (_stateData) _stateData->CheckSettled(evaluated);
}

bool GameData::ContainsWord(const std::string& wordAttempt) const {
    return _dictionaryData && _dictionaryData->ExistWord(Lower(wordAttempt));
}

bool GameData::IsVibrationActive() {
    return Engine::Preferences::GetInt(VIBRATION_PREF, 1) == 1;
}

// More than a calculation: it adds to the total and appends a record, so call it once per panel.
// With the shipped values, solving after two misses gives 10000 - 500 * 2 = 9000; an unsolved
// panel is recorded with 0.
int GameData::CalculatePanelScore(bool panelSolved) {
    const int score = panelSolved ? _data.MaxPanelScore - _data.PenaltyPerWord * AttemptsUsed : 0;
    TotalScore += score;
    PanelScores.push_back({panelSolved, _currentWordToGuest.GetWord(), AttemptsUsed, score});
    return score;
}

void GameData::UpdateScore(bool panelSolved) {
    const int score = CalculatePanelScore(panelSolved);
    if (panelSolved && _dispatcher) _dispatcher->Invoke<int>(EventConstants::UPDATE_SCORE, score);
    // Cleared only after the score and its record have read the count.
    AttemptsUsed = 0;
}

void GameData::ChangedState(State state) {
    const State previous = _stateData ? _stateData->PreviousState() : State::Init;
    switch (state) {
        case State::GameOver:
            // The panel still open when the match ends is recorded as unsolved.
            UpdateScore(false);
            break;
        case State::CheckWord:
            ValidateWord();
            break;
        case State::InitPanel:
            if (previous == State::WaitClickWord) {
                // Coming from WaitClickWord, the panel is given up unfinished. Its record and the
                // message both need the old answer, so they come before GenerateNewPanel replaces
                // it.
                UpdateScore(false);
                ShowMessage(_currentWordToGuest.GetWord());
                GenerateNewPanel();
            } else if (previous == State::AnimateWord) {
                // ValidateWord has already scored this panel; scoring it here would add a second
                // record.
                GenerateNewPanel();
            }
            break;
        default:
            break;
    }
}

}  // namespace VOKAT
