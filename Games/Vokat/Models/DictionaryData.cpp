/*
 * Gets the two word lists, by download or from the built-in assets, and draws the match's answers
 * from the playable one. SetData starts the loading, and both routes end in SetUsableWords and
 * SetPlayableWords. The usable list becomes a set that ExistWord searches, while the playable list
 * fills the answers that GetWord deals out in turn. The arrival of the playable list also starts
 * the first panel in GameData.
 */
#include "Games/Vokat/Models/DictionaryData.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/Log.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Vokat/Models/GameData.h"
#include "Games/Vokat/Models/ServerManager.h"

namespace VOKAT {

namespace {

bool HasWordOfLength(const Words& words, std::size_t length) {
    for (const std::string& word : words.words)
        if (word.size() == length) return true;
    return false;
}

}  // namespace

void DictionaryData::SetData(VEDErire::Dispatcher* dispatcher, DataModels* dataModels) {
    _dispatcher = dispatcher;
    _gameData = dataModels->GetModelAs<GameData>(ModelsId::GameData);
    SetWordsDataSet();
}

void DictionaryData::SetWordsDataSet() {
    ServerManager* server = _serverManager.Get();
    if (!server || !Kits::MatchPlatform::IsPresent()) {
        // Usable words go in first because SetPlayableWords starts a panel. On this route all of
        // it runs inside SetData, so GameData must already hold its dictionary pointer, or
        // GenerateNewPanel returns without a panel.
        SetUsableWords(std::nullopt);
        SetPlayableWords(std::nullopt);
        return;
    }
    server->GetS3WordList([this](std::optional<Words> words) { SetPlayableWords(std::move(words)); },
                          ServerManager::WordsType::PLAYABLE);
    server->GetS3WordList([this](std::optional<Words> words) { SetUsableWords(std::move(words)); },
                          ServerManager::WordsType::USABLE);
}

// One word of the right length is enough to accept a downloaded list whole; words of other lengths
// stay in it and are left out later, when the answers are drawn. If the built-in text cannot be
// parsed either, the result is an empty list.
Words DictionaryData::OrBuiltIn(std::optional<Words> words, bool playable) const {
    const std::size_t length = _gameData ? static_cast<std::size_t>(_gameData->GetWordLength()) : 5;
    if (words && HasWordOfLength(*words, length)) {
        Engine::Debug::Log(playable ? "Playable Words downloaded" : "Usable Words downloaded");
        return std::move(*words);
    }
    if (words)
        Engine::Debug::LogWarning(
            "Vokat: the downloaded list holds no word of the length; the built-in one is used");
    std::string text = !_gameData ? std::string()
                       : playable ? _gameData->GetPlayableWords()
                                  : _gameData->GetUsableWords();
    std::string error;
    std::optional<Words> builtIn = Engine::Json::FromJson<Words>(text, &error);
    if (!builtIn) {
        Engine::Debug::LogError("Vokat: the built-in word list cannot be read (" + error + ")");
        return {};
    }
    return std::move(*builtIn);
}

void DictionaryData::SetUsableWords(std::optional<Words> words) {
    _usableWords = OrBuiltIn(std::move(words), false);
    _usableSet = std::unordered_set<std::string>(_usableWords.words.begin(), _usableWords.words.end());
    _hasUsable = true;
}

void DictionaryData::SetPlayableWords(std::optional<Words> words) {
    _playableWords = OrBuiltIn(std::move(words), true);
    if (!_gameData) return;
    GenerateAllMatchWords(_gameData->GetWordLength());
    if (_generatedMatchWords.empty()) {
        Engine::Debug::LogError("Vokat: no answer of the word length; no panel can start");
        return;
    }
    // Calling this method again during a match would replace the running panel and set its attempt
    // count back to zero.
    _gameData->GenerateNewPanel();
}

void DictionaryData::GenerateAllMatchWords(int length) {
    _currentMatchWordIndex = -1;
    _generatedMatchWords.clear();
    std::vector<const std::string*> candidates;
    for (const std::string& word : _playableWords.words)
        if (static_cast<int>(word.size()) == length) candidates.push_back(&word);
    // A short list is drawn until every distinct word is in.
    std::unordered_set<std::string> distinct;
    for (const std::string* word : candidates) distinct.insert(*word);
    // The cap on distinct words is what lets the loop below end. For the candidates crane, crane
    // and slate it is 2, though draws are made over 3 entries. With no candidates it is 0 and
    // nothing is drawn.
    const std::size_t wanted = std::min<std::size_t>(MAX_MATCH_WORDS, distinct.size());
    std::unordered_set<std::string> kept;
    const int count = static_cast<int>(candidates.size());
    while (_generatedMatchWords.size() < wanted) {
        const std::string& drawn =
            *candidates[static_cast<std::size_t>(VEDErire::ZuvRandom::Range(0, count))];
        // A word already kept spends the draw.
        if (kept.insert(drawn).second) _generatedMatchWords.push_back(drawn);
    }
}

// The lookup is exact, so case matters; GameData lowers the attempt before asking. Until a usable
// list is in, the set is empty and the answer is false.
bool DictionaryData::ExistWord(const std::string& word) const {
    const bool exists = _usableSet.contains(word);
    Engine::Debug::Log(std::string("Vokat: ") + word + (exists ? " exists" : " does not exist"));
    return exists;
}

std::string DictionaryData::GetWord() {
    if (_generatedMatchWords.empty()) return {};
    // The index starts at -1, so the first call returns entry 0. With three answers the calls give
    // 0, 1, 2 and then 0 again.
    ++_currentMatchWordIndex;
    if (_currentMatchWordIndex >= static_cast<int>(_generatedMatchWords.size())) _currentMatchWordIndex = 0;
    return _generatedMatchWords[static_cast<std::size_t>(_currentMatchWordIndex)];
}

}  // namespace VOKAT
