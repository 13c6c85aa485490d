/*
 * Fetches a word list over the network and passes the parsed result, or none, to a callback.
 * GetS3WordList picks the address template for the type and starts a routine that sends the
 * request, parses the body and then calls back. Callers need no error handling beyond the empty
 * case, as failures are logged here.
 */
#include "Games/Vokat/Models/ServerManager.h"

#include <memory>
#include <utility>

#include "Code/Core/GeolocationData.h"
#include "Engine/Core/Log.h"
#include "Engine/Net/WebRequest.h"
#include "Games/Kits/MatchPlatform.h"

namespace VOKAT {

namespace {

// Replaces the first occurrence only; a text without the mark is left unchanged.
void Replace(std::string& text, const std::string& mark, const std::string& value) {
    const std::size_t at = text.find(mark);
    if (at != std::string::npos) text.replace(at, mark.size(), value);
}

}  // namespace

// With base "B/" and game id "7", the playable template becomes
// "B/games/7/EN/words/playable_words_5.json".
std::string ServerManager::Address(const char* templ, const std::string& base, const std::string& gameId) {
    std::string url = templ;
    Replace(url, "{0}", base);
    Replace(url, "{1}", VEDErire::EscapeDataString(gameId));
    Replace(url, "{2}", LANGUAGE);
    return url;
}

void ServerManager::GetS3WordList(Callback callback, WordsType type) {
    const char* templ = nullptr;
    if (type == WordsType::PLAYABLE) templ = S3_URL_PLAYABLE_WORDS_VOKAT;
    if (type == WordsType::USABLE) templ = S3_URL_USABLE_VOKAT;
    // A type outside the two known ones ends here, and the callback is not called.
    if (!templ) return;
    const std::string base = Kits::MatchPlatform::StorageBaseUrl();
    // No repository address (an unknown environment): the built-in list, one frame on all the same.
    StartRoutine("GetS3WordListFile",
                 GetS3WordListFile(
                     std::move(callback),
                     base.empty() ? std::string() : Address(templ, base, Kits::MatchPlatform::GameID())));
}

// Both parameters are taken by value because the routine outlives the call that started it;
// references could dangle after the first wait.
Engine::Routine ServerManager::GetS3WordListFile(Callback callback, std::string url) {
    if (url.empty()) {
        co_await Engine::NextFrame{};
        Engine::Debug::LogError("ERROR GETTING VOKAT WORDS (no file repository address)");
        if (callback) callback(std::nullopt);
        co_return;
    }
    std::shared_ptr<Engine::WebRequest> request = Engine::WebRequest::Get(url);
    request->SetTimeout(TIME_OUT);
    // A redirect could take the download off the repository or off https.
    request->SetRedirectLimit(0);
    co_await request->SendWebRequest();
    const Engine::WebRequest::Result result = request->result();
    std::optional<Words> words;
    if (result != Engine::WebRequest::Result::Success) {
        Engine::Debug::LogError("ERROR GETTING VOKAT WORDS: " + request->error());
    } else {
        // A handler of another type makes the cast null, and the body is then read as empty text.
        const auto* buffer =
            dynamic_cast<const Engine::DownloadHandlerBuffer*>(request->downloadHandler().get());
        std::string error;
        words = Engine::Json::FromJson<Words>(buffer ? buffer->text() : std::string(), &error);
        if (!words)
            Engine::Debug::LogError("ERROR GETTING VOKAT WORDS: the body is not a word list (" + error + ")");
    }
    // The error and the body text have been read by now, and the words are held apart from the
    // request, so it can be released before the callback runs.
    request->Dispose();
    if (callback) callback(std::move(words));
}

}  // namespace VOKAT
