#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"
#include "Games/Vokat/Models/Words.h"

namespace VOKAT {

// Downloads the word lists from the platform's file repository over verified TLS. A list that
// cannot be had, or a body that is not a word list, is answered with none.
class ServerManager : public Engine::Behaviour {
public:
    static constexpr const char* S3_URL_PLAYABLE_WORDS_VOKAT = "{0}games/{1}/{2}/words/playable_words_5.json";
    static constexpr const char* S3_URL_USABLE_VOKAT = "{0}games/{1}/{2}/words/usable_words_5.json";
    static constexpr const char* LANGUAGE = "EN";
    static constexpr int TIME_OUT = 20;

    enum class WordsType { PLAYABLE = 0, USABLE = 1 };
    using Callback = std::function<void(std::optional<Words>)>;

    void GetS3WordList(Callback callback, WordsType type);
    void DownloadWordsVokat(Callback callback, WordsType type) { GetS3WordList(std::move(callback), type); }

    // The address of a list: the base as it stands (it ends with a slash), the game id encoded.
    static std::string Address(const char* templ, const std::string& base, const std::string& gameId);

private:
    Engine::Routine GetS3WordListFile(Callback callback, std::string url);
};

}  // namespace VOKAT
