/*
 * Keeps one row of letters with a state per cell and a cursor that typing and erasing move.
 * Letters and States are built with the same length and are indexed together; a WriteIndex equal
 * to that length means there is no further cell to type in. A Correct state locks a cell, so
 * AddLetter and RemoveLetter step over it. ValidateWord sets the states by comparing with the
 * answer, and GetNotResolvedLetterPosition reads them to choose a place.
 */
#include "Games/Vokat/Models/Word.h"

#include <map>

#include "Code/Core/ZuvRandom.h"

namespace VOKAT {

Word::Word(int length, const std::string& text)
    : Letters(static_cast<std::size_t>(length), EMPTY_CHARACTER),
      States(static_cast<std::size_t>(length), LetterState::None) {
    // Going through unsigned char keeps a byte above 127 positive: 0xE9 is stored as 0x00E9, and
    // GetWord narrows it back to the same byte. Text beyond the length is dropped.
    for (int i = 0; i < length && i < static_cast<int>(text.size()); ++i)
        Letters[static_cast<std::size_t>(i)] = static_cast<unsigned char>(text[static_cast<std::size_t>(i)]);
}

void Word::Clear(int position) {
    Letters[static_cast<std::size_t>(position)] = EMPTY_CHARACTER;
    States[static_cast<std::size_t>(position)] = LetterState::None;
}

void Word::AddLetter(char16_t letter) {
    // The cursor can stand past the end or on a revealed cell; the letter is then dropped and the
    // cursor stays.
    if (WriteIndex < 0 || WriteIndex >= Length() || IsRevealed(WriteIndex)) return;
    Letters[static_cast<std::size_t>(WriteIndex)] = letter;
    WriteIndex = FindNextWriteIndex();
}

void Word::RemoveLetter() {
    const int length = Length();
    if (length == 0) return;
    int c = WriteIndex;
    if (c == 0 && !IsRevealed(0)) {
        Clear(0);
        return;
    }
    if (c >= length) {
        // The full-row walk: the last cell that is not revealed.
        int k = length - 1;
        // With five cells, the cursor at 5 and cell 4 revealed, the walk passes 4, stops at 3,
        // clears it and leaves the cursor there for the next letter.
        WriteIndex = k;
        if (k == 0) return;
        while (true) {
            if (!IsRevealed(k)) {
                Clear(k);
                return;
            }
            k = k - 1;
            WriteIndex = k;
            if (k == 0) return;
        }
    }
    if (c < 0) return;
    if (IsRevealed(c) || Letters[static_cast<std::size_t>(c)] == EMPTY_CHARACTER) {
        // The step-back walk: the typed letter before the cursor, over revealed cells.
        int k = c;
        if (k == 0) return;
        while (true) {
            k = k - 1;
            WriteIndex = k;
            if (!IsRevealed(k)) {
                Clear(k);
                return;
            }
            if (k == 0) {
                WriteIndex = 1;
                return;
            }
        }
    }
    Clear(c);
    if (c >= 2 && !IsRevealed(c - 1)) WriteIndex = c - 1;
}

void Word::SetLetter(int position, char16_t letter) {
    if (position < 0 || position >= Length()) return;
    Letters[static_cast<std::size_t>(position)] = letter;
}

void Word::SetState(int position, LetterState state, bool setByBooster) {
    if (position < 0 || position >= Length()) return;
    States[static_cast<std::size_t>(position)] = state;
    // The booster's search looks at letters and not at states, so a revealed letter has to be
    // stored before this call for its cell to be passed over.
    WriteIndex = setByBooster ? FindFirstWriteIndex() : FindNextWriteIndex();
}

bool Word::ValidateWord(Word& targetWord) {
    const int length = Length();
    if (length != targetWord.Length()) return false;
    int matches = 0;
    // Counts the answer's letters left over once exact places are taken, so a repeated letter is
    // not marked more often than the answer holds it. For the answer ABBA and the attempt BBCB,
    // cell 1 is Correct and one B remains: cell 0 takes it as Present, and cell 3 becomes
    // Incorrect.
    std::map<char16_t, int> unmatched;
    for (int i = 0; i < length; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (Letters[at] == targetWord.Letters[at]) {
            targetWord.States[at] = LetterState::Correct;
            States[at] = LetterState::Correct;
            ++matches;
        } else {
            ++unmatched[targetWord.Letters[at]];
        }
    }
    // Needs the finished first pass, as an exact match further right must claim its letter first.
    for (int i = 0; i < length; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (States[at] == LetterState::Correct) continue;
        auto found = unmatched.find(Letters[at]);
        if (found != unmatched.end() && found->second >= 1) {
            States[at] = LetterState::Present;
            --found->second;
        } else {
            States[at] = LetterState::Incorrect;
        }
    }
    return matches == length;
}

std::string Word::GetWord() const {
    std::string text;
    text.reserve(Letters.size());
    for (char16_t letter : Letters) text.push_back(static_cast<char>(letter));
    return text;
}

LetterState Word::GetLetterState(int letterPosition) const {
    if (letterPosition < 0 || letterPosition >= Length()) return LetterState::None;
    return States[static_cast<std::size_t>(letterPosition)];
}

LetterState Word::GetCurrentLetterState() const {
    return GetLetterState(WriteIndex);
}

bool Word::IsWordComplete() const {
    for (char16_t letter : Letters)
        if (letter == EMPTY_CHARACTER) return false;
    return true;
}

int Word::FindFirstWriteIndex() const {
    for (int i = 0; i < Length(); ++i)
        if (Letters[static_cast<std::size_t>(i)] == EMPTY_CHARACTER) return i;
    return Length();
}

int Word::FindNextWriteIndex() const {
    for (int i = WriteIndex + 1; i < Length(); ++i)
        if (!IsRevealed(i)) return i;
    return Length();
}

int Word::GetNotResolvedLetterPosition() const {
    std::vector<int> open;
    std::vector<int> present;
    for (int i = 0; i < Length(); ++i) {
        const LetterState state = States[static_cast<std::size_t>(i)];
        if (state == LetterState::Present)
            present.push_back(i);
        else if (state != LetterState::Correct)
            open.push_back(i);
    }
    // Places marked Present are used only when no other unresolved place is left. The size is
    // passed as the upper bound, so the draw has to leave that bound out.
    const std::vector<int>& from = !open.empty() ? open : present;
    if (from.empty()) return -1;
    return from[static_cast<std::size_t>(VEDErire::ZuvRandom::Range(0, static_cast<int>(from.size())))];
}

}  // namespace VOKAT
