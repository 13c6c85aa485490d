/*
 * Looks up the settings for a word length and builds the set of values the game uses by default.
 */
#include "Games/Vokat/Models/GameDataConfig.h"

namespace VOKAT {

namespace {

// The pointer refers into the vector, so it must not be kept across a change to it.
template <class R>
const R* FirstOfLength(const std::vector<R>& records, int length) {
    for (const R& record : records)
        if (record.WordLength == length) return &record;
    return nullptr;
}

}  // namespace

const GridLetterValue* GameDataConfig::GetGridLetterValues(int length) const {
    return FirstOfLength(GridLetterValues, length);
}

const WordDataSet* GameDataConfig::GetPlayableWords(int length) const {
    return FirstOfLength(PlayableWords, length);
}

const WordDataSet* GameDataConfig::GetUsableWords(int length) const {
    return FirstOfLength(UsableWords, length);
}

// The entries must match WordLength, 5 by default. A length of 6 would find no record, giving
// empty word lists and the fallback grid size.
GameDataConfig GameDataConfig::Shipped() {
    GameDataConfig config;
    config.GridLetterValues = {{5, {150, 150}}};
    config.PlayableWords = {{5, "Games/Vokat/playable_words_5.json"}};
    config.UsableWords = {{5, "Games/Vokat/usable_words_5.json"}};
    return config;
}

}  // namespace VOKAT
