#pragma once

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "Engine/Core/Component.h"
#include "Games/Vokat/IModel.h"
#include "Games/Vokat/Models/Words.h"

namespace VOKAT {

class GameData;
class ServerManager;

// The two word lists of the match (answers and accepted attempts) and the match's answers,
// drawn at once from the seeded source when the answer list is in.
class DictionaryData : public Engine::Behaviour, public IModel {
public:
    static constexpr int MAX_MATCH_WORDS = 500;

    // The scene's downloader; without it, or without the platform, the built-in lists are read.
    Engine::Ref<ServerManager> _serverManager;

    ModelsId GetId() const override { return ModelsId::DictionaryData; }
    void SetData(VEDErire::Dispatcher* dispatcher, DataModels* dataModels) override;

    void SetWordsDataSet();
    // None (a failed download) reads the built-in list instead.
    void SetUsableWords(std::optional<Words> words);
    // Then draws the match's answers and starts the first panel.
    void SetPlayableWords(std::optional<Words> words);
    void GenerateAllMatchWords(int length);
    bool ExistWord(const std::string& word) const;
    // The next answer, from the first again after the last.
    std::string GetWord();

    const std::vector<std::string>& GeneratedMatchWords() const { return _generatedMatchWords; }
    int CurrentMatchWordIndex() const { return _currentMatchWordIndex; }
    const Words& UsableWords() const { return _usableWords; }
    const Words& PlayableWords() const { return _playableWords; }
    bool HasUsableWords() const { return _hasUsable; }

private:
    // The list when it holds a word of the length, else the built-in one.
    Words OrBuiltIn(std::optional<Words> words, bool playable) const;

    VEDErire::Dispatcher* _dispatcher = nullptr;
    GameData* _gameData = nullptr;
    Words _usableWords;
    std::unordered_set<std::string> _usableSet;
    bool _hasUsable = false;
    Words _playableWords;
    std::vector<std::string> _generatedMatchWords;
    int _currentMatchWordIndex = -1;
};

}  // namespace VOKAT
