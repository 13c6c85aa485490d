/*
 * Declares the state of a match and the calls that change it. The answer and the attempt are two
 * Word values that other models may edit through references, as BoosterData does for a reveal. Two
 * animation flags, set from outside, gate typing and checking. Finished panels pile up in a list
 * beside the running total, which is also the score given to the platform.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Component.h"
#include "Games/Kits/Presenter/StateMachine.h"
#include "Games/Vokat/IModel.h"
#include "Games/Vokat/Models/GameDataConfig.h"
#include "Games/Vokat/Models/Word.h"

namespace VOKAT {

class DictionaryData;
class StateData;

// One finished panel: its answer, the wrong attempts made in it and its score.
struct PanelScore {
    bool IsSolved = false;
    // Inside this struct the member's name hides the class Word.
    std::string Word;
    // The solving attempt is not included: a panel solved on the third try holds 2.
    int WordsUsed = 0;
    int Score = 0;
};

// The match's rules: the current panel's answer and attempt, typing, the check of an attempt,
// the panel scores and the match total.
class GameData : public Engine::Behaviour, public IModel, public Kits::Presenter::IMatchScore {
public:
    using LetterState = VOKAT::LetterState;
    static constexpr char16_t EMPTY_CHARACTERS = Word::EMPTY_CHARACTER;
    static constexpr char16_t VALIDATE_SYMBOL = u'*';
    static constexpr char16_t REMOVE_SYMBOL = u'-';
    static constexpr const char* VIBRATION_PREF = "VOKAT_Vibration";

    // The default is Shipped() because a plain GameDataConfig has no word lists and no grid sizes.
    explicit GameData(GameDataConfig data = GameDataConfig::Shipped()) : _data(std::move(data)) {}

    ModelsId GetId() const override { return ModelsId::GameData; }
    void SetData(VEDErire::Dispatcher* dispatcher, DataModels* dataModels) override;
    int PlatformScore() const override { return TotalScore; }
    bool PlatformTutorial() const override { return false; }

    int GetWordLength() const { return _data.WordLength; }
    // Falls back to 120 by 120 when the config has no entry for the word length.
    std::pair<int, int> GetGridLetterSize() const;
    // The built-in lists' texts for the word length; empty when the asset is missing.
    std::string GetPlayableWords() const;
    std::string GetUsableWords() const;
    const GameDataConfig& Config() const { return _data; }

    void GenerateNewPanel();
    // Replaces both words and clears the attempt count, but leaves ResetPanel as it is;
    // GenerateNewPanel is the call that clears it.
    void StartNewPanel(const std::string& word);
    // Empties the attempt only; the answer and the attempt count stay.
    void ResetCurrentWord();
    void AddNewCharacter(char16_t character);
    void RemoveLastCharacter();
    void ValidateWord();
    bool ContainsWord(const std::string& wordAttempt) const;
    bool IsWordComplete() const { return _currentWordAttempt.IsWordComplete(); }
    bool IsWordCorrect() const { return _currentWordAttempt.GetWord() == _currentWordToGuest.GetWord(); }
    // While either flag is on, typing, removing and judging are ignored, so whoever sets a flag
    // must also clear it.
    bool AnyPanelAnimationRunning() const { return _validateAnimation || _changePanelAnimation; }
    // A panel has been started: the answer list is in.
    bool HasPanel() const { return _currentWordToGuest.Length() > 0; }
    static bool IsVibrationActive();
    void UpdateScore(bool panelSolved);

    Word& CurrentWordToGuess() { return _currentWordToGuest; }
    Word& CurrentWordAttempt() { return _currentWordAttempt; }
    const Word& CurrentWordToGuess() const { return _currentWordToGuest; }
    const Word& CurrentWordAttempt() const { return _currentWordAttempt; }
    bool ValidateAnimation() const { return _validateAnimation; }
    void SetValidateAnimation(bool running) { _validateAnimation = running; }
    bool ChangePanelAnimation() const { return _changePanelAnimation; }
    void SetChangePanelAnimation(bool running) { _changePanelAnimation = running; }
    // True from the moment an attempt ends the panel until GenerateNewPanel runs.
    bool ResetPanel() const { return _resetPanel; }

    // Wrong attempts in the current panel. UpdateScore sets it back to zero, so read it from
    // PanelScores once the panel is scored.
    int AttemptsUsed = 0;
    int TotalScore = 0;
    std::vector<PanelScore> PanelScores;

private:
    void ChangedState(State state);
    int CalculatePanelScore(bool panelSolved);
    void ShowMessage(const std::string& text);
    std::string Text(const char* key) const;

    GameDataConfig _data;
    Word _currentWordToGuest;
    Word _currentWordAttempt;
    bool _validateAnimation = false;
    bool _changePanelAnimation = false;
    bool _resetPanel = false;
    // These pointers stay null until SetData and are not deleted here; the methods test them
    // before use.
    VEDErire::Dispatcher* _dispatcher = nullptr;
    DictionaryData* _dictionaryData = nullptr;
    StateData* _stateData = nullptr;
    LocalizationData* _localizationData = nullptr;
};

}  // namespace VOKAT
