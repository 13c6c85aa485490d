#pragma once

#include <string>
#include <utility>
#include <vector>

namespace VOKAT {

// The cell size of the grid for one word length.
struct GridLetterValue {
    int WordLength = 5;
    std::pair<int, int> Size{120, 120};
};

// A built-in word list for one word length: the asset holding its "words" record.
struct WordDataSet {
    int WordLength = 5;
    std::string JsonFile;
};

// The game's tuning: the word length, the panel's scoring and attempts, the grid cells and the
// built-in word lists.
struct GameDataConfig {
    int WordLength = 5;
    int MaxPanelScore = 10000;
    int PenaltyPerWord = 500;
    int MaxAttempts = 6;
    std::vector<GridLetterValue> GridLetterValues;
    std::vector<WordDataSet> PlayableWords;
    std::vector<WordDataSet> UsableWords;

    // The first record of that length; null when none.
    const GridLetterValue* GetGridLetterValues(int length) const;
    const WordDataSet* GetPlayableWords(int length) const;
    const WordDataSet* GetUsableWords(int length) const;

    // The game's own values and lists, as the scene sets them.
    static GameDataConfig Shipped();
};

}  // namespace VOKAT
