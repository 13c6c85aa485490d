#pragma once

#include <string>
#include <vector>

namespace VOKAT {

// How a cell of an evaluated attempt, or of the answer, stands. In the answer, Correct marks a
// place already found (or revealed by the booster).
enum class LetterState {
    None = 0,
    Correct = 1,
    Present = 2,
    Incorrect = 3,
};

// The letters of a row (an attempt, or the panel's answer), their states and the typing cursor.
// A Correct cell is revealed: typing never writes into it and erasing never clears it.
class Word {
public:
    static constexpr char16_t EMPTY_CHARACTER = 0;

    Word() = default;
    // Cell i takes the text's i-th character; an empty text leaves every cell empty.
    Word(int length, const std::string& text);

    int WriteIndex = 0;
    std::vector<char16_t> Letters;
    std::vector<LetterState> States;

    int Length() const { return static_cast<int>(Letters.size()); }

    void AddLetter(char16_t letter);
    void RemoveLetter();
    void SetLetter(int position, char16_t letter);
    // Moves the cursor: to the first empty cell for the booster, else past the revealed cells.
    void SetState(int position, LetterState state, bool setByBooster);
    // Two passes against the answer, which takes Correct where the places match; true when all do.
    bool ValidateWord(Word& targetWord);
    // The letters, an empty cell as character 0.
    std::string GetWord() const;
    LetterState GetLetterState(int letterPosition) const;
    LetterState GetCurrentLetterState() const;
    bool IsWordComplete() const;
    bool CanAddLetter() const { return WriteIndex < Length(); }
    bool CanRemoveLetter() const { return WriteIndex >= 0; }
    int FindFirstWriteIndex() const;
    int FindNextWriteIndex() const;
    // A seeded pick among the places not yet found; -1, without a draw, when every one is.
    int GetNotResolvedLetterPosition() const;

private:
    bool IsRevealed(int position) const {
        return States[static_cast<std::size_t>(position)] == LetterState::Correct;
    }
    void Clear(int position);
};

}  // namespace VOKAT
