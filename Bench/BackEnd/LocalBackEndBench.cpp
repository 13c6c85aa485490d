/*
 * Measures a local back end from the client's side in two benchmarks that both start it through
 * StartBackEnd on a scratch folder. The first opens a quick account over HTTPS, takes the
 * credentials out of the JSON reply and then times signed GETs sent one after another on the same
 * curl handle. The second starts a back end per iteration, points the app's settings and trusted
 * authority at it, and steps the app until a log sink sees the sign-in notice. Back end, settings
 * and authority must be in place before the Application is built.
 */
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "BackEnd/Service/LocalBackEnd.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Net/SigV4Signer.h"
#include "Engine/Net/TlsSettings.h"
#include "Engine/Settings/BuildSettings.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/Preferences.h"
#include "Scenes/EntryScene.h"

namespace {

// libcurl may deliver one body in several pieces, so this appends and the caller clears the string
// between requests. Returning a number other than size * count would make curl abort the transfer.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

std::string ScratchFolder() {
    std::string folder = (std::filesystem::temp_directory_path() / "zuv-bench-XXXXXX").string();
    // mkdtemp replaces the six X's inside the buffer it is given, so after success the string
    // itself holds the new folder's name. On failure the result is an empty string.
    return ::mkdtemp(folder.data()) ? folder : std::string();
}

std::unique_ptr<BackEnd::LocalBackEnd> StartBackEnd(const std::filesystem::path& data) {
    BackEnd::LocalBackEnd::Options options;
    options.dataFolder = data;
    options.assetsFolder = ZUV_BACKEND_ASSETS_DIR;
    // The error text stays in this function; callers learn of a failed start only from the null
    // pointer.
    std::string error;
    return BackEnd::LocalBackEnd::Start(options, error);
}

// Signed GETs of the player record from one client on one kept connection, each signed anew as
// the app signs it.
void BM_SignedRequestsOnLocalBackEnd(benchmark::State& state) {
    std::string folder = ScratchFolder();
    auto backEnd = StartBackEnd(std::filesystem::path(folder) / "backend");
    if (!backEnd) {
        state.SkipWithError("the back end did not start");
        return;
    }
    CURL* curl = curl_easy_init();
    std::string body;
    const std::string authority = backEnd->AuthorityFile().string();
    // The server is verified against the authority file the back end itself provides. curl copies
    // this string, as it does the URLs below.
    curl_easy_setopt(curl, CURLOPT_CAINFO, authority.c_str());
    // Stops libcurl from using signals for its timeouts, which do not mix well with a process
    // running several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    const std::string account = backEnd->BaseUrl() + "v1/auth/vederire/id";
    curl_easy_setopt(curl, CURLOPT_URL, account.c_str());
    // Setting this also turns the request into a POST. curl keeps the pointer and does not copy
    // the text, which is fine for a literal.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, R"({"nickname":"Bench"})");
    curl_easy_perform(curl);
    // With exceptions off, a body that is not JSON gives a discarded value, so a failed transfer
    // with an empty body ends in the check below too.
    auto session = nlohmann::json::parse(body, nullptr, false);
    if (session.is_discarded() || !session.contains("Credentials")) {
        state.SkipWithError("no quick account");
        return;
    }
    const std::string keyId = session["Credentials"]["AccessKeyId"];
    const std::string secret = session["Credentials"]["SecretKey"];
    const std::string token = session["Credentials"]["SessionToken"];
    // The host is part of what gets signed, so it has to equal the Host header curl derives from
    // the URL, port included.
    const std::string host = "127.0.0.1:" + std::to_string(backEnd->HttpsPort());
    const std::string url = backEnd->BaseUrl() + "v1/player";
    // Puts the handle back from POST to GET. Using the same handle is what lets the connection
    // stay open between requests.
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    long failures = 0;
    for (auto _ : state) {
        std::time_t now = std::time(nullptr);
        std::tm utc{};
        gmtime_r(&now, &utc);
        // Sixteen characters such as 20300102T030405Z plus the terminator. The Z means UTC, hence
        // gmtime_r above.
        char date[17] = {};
        std::strftime(date, sizeof date, "%Y%m%dT%H%M%SZ", &utc);
        Engine::SigV4Request request;
        request.service = "execute-api";
        request.region = "eu-west-1";
        request.method = "GET";
        request.host = host;
        request.path = "/v1/player";
        // These values go into the signature and must be sent unchanged in the header list below.
        request.headers = {{"X-Amz-Date", date}, {"X-Amz-Security-Token", token}};
        auto signature = Engine::SigV4Signer::Sign(request, {keyId, secret}, date);
        curl_slist* headers = nullptr;
        headers = curl_slist_append(headers, (std::string("X-Amz-Date: ") + date).c_str());
        headers = curl_slist_append(headers, ("X-Amz-Security-Token: " + token).c_str());
        headers = curl_slist_append(headers, ("Authorization: " + signature.authorization).c_str());
        // curl does not copy the list, so it is freed only after the transfer has finished.
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        body.clear();
        // Stays 0 when the transfer itself fails, so a broken connection counts as a failure just
        // like a refusal.
        long status = 0;
        if (curl_easy_perform(curl) == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        if (status != 200) ++failures;
        curl_slist_free_all(headers);
    }
    curl_easy_cleanup(curl);
    if (failures) state.SkipWithError("signed requests were refused");
    state.SetItemsProcessed(state.iterations());
    // The back end is stopped before the folder it keeps its data in is deleted.
    backEnd.reset();
    std::filesystem::remove_all(folder);
}
// Wall time is needed because the CPU time of this thread leaves out the time it spends waiting
// for the reply.
BENCHMARK(BM_SignedRequestsOnLocalBackEnd)->Unit(benchmark::kMicrosecond)->UseRealTime();

// From starting a back end on a fresh data folder (its authority, its database) to the app's notice
// that the quick account signed in, the first start of `./zuv run` on a new machine. The app runs
// its real frame loop in this process. Goal: under 300 ms.
void BM_BackEndStartToSignedIn(benchmark::State& state) {
    // Compared as a prefix of the log line, so this text has to follow the app's own message.
    constexpr std::string_view SIGNED_IN = "Tutorial: onboarding done, back to the lobby";
    // Bounds the wait when the notice does not come: at 60 frames a second, 1200 frames are 20
    // seconds.
    constexpr long MAX_FRAMES = 1200;
    Engine::Debug::SetConsoleEcho(false);
    Engine::Debug::SetEnabled(true);
    std::string folder = ScratchFolder();
    Scenes::RegisterAll();
    using Clock = std::chrono::steady_clock;
    bool seen = false;
    Clock::time_point seenAt;
    // Takes the time inside the log call, so the rest of that frame is not counted. The lambda
    // refers to locals of this function and is therefore removed before they go away.
    const int sink = Engine::Debug::AddSink([&](Engine::LogType, std::string_view text) {
        if (!seen && text.starts_with(SIGNED_IN)) {
            seen = true;
            seenAt = Clock::now();
        }
    });
    for (auto _ : state) {
        const std::filesystem::path root = std::filesystem::path(folder) / "run";
        // Wiping the folder makes each iteration a first start; it happens before the clock is
        // read and so is not measured.
        std::filesystem::remove_all(root);
        Engine::DataFolder::SetPath((root / "app").string());
        Engine::Preferences::Reload();
        seen = false;
        const Clock::time_point begin = Clock::now();
        auto backEnd = StartBackEnd(root / "backend");
        std::string error;
        // A null back end and settings that could not be written both end as nullopt, so one check
        // covers the two.
        auto settings = backEnd ? backEnd->WriteAppSettings(error) : std::nullopt;
        if (!settings) {
            state.SkipWithError("the back end did not start");
            break;
        }
        Engine::BuildSettings::SetOverridePathForTests(settings->string());
        Engine::TlsSettings::AddTrustedAuthorityFile(backEnd->AuthorityFile().string());
        {
            // The inner scope destroys the app while its back end still runs, and before the
            // authority and the settings path are withdrawn.
            Engine::Application app;
            Engine::SceneManager::LoadScene(Scenes::ENTRY_SCENE);
            for (long frame = 0; !seen && frame < MAX_FRAMES; ++frame) {
                auto frameBegin = Clock::now();
                app.Step();
                if (seen) break;
                // The time one frame may take, 16666 microseconds at a target of 60. The max keeps
                // a rate of zero or below from dividing by zero or giving a negative budget.
                auto budget = std::chrono::microseconds(1000000 / std::max(1, app.targetFrameRate));
                app.WaitForNextFrame(frameBegin + budget);
            }
        }
        Engine::TlsSettings::ClearExtraAuthorities();
        Engine::BuildSettings::SetOverridePathForTests(std::nullopt);
        if (!seen) {
            state.SkipWithError("the app did not sign in");
            break;
        }
        // Reports only the span from begin to the notice, in seconds; taking down the app and the
        // back end stays out of it.
        state.SetIterationTime(std::chrono::duration<double>(seenAt - begin).count());
    }
    Engine::Debug::RemoveSink(sink);
    Engine::DataFolder::SetPath("");
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BackEndStartToSignedIn)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
