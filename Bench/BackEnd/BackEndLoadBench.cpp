// The local back end under load: client threads in this process, each on one kept TLS connection,
// signing every request as the app does, against a back end on a scratch folder.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <future>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "BackEnd/Service/ApiRoutes.h"
#include "BackEnd/Service/LocalBackEnd.h"
#include "BackEnd/Store/Database.h"
#include "BackEnd/Store/PlayerStore.h"
#include "BackEnd/Store/StoreThread.h"
#include "Engine/Net/SigV4Signer.h"

namespace {

using Clock = std::chrono::steady_clock;

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

std::string AmzDate() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char date[17] = {};
    std::strftime(date, sizeof date, "%Y%m%dT%H%M%SZ", &utc);
    return date;
}

// A scratch folder, removed with everything in it.
struct ScratchFolder {
    std::filesystem::path folder;

    ScratchFolder() {
        std::string path = (std::filesystem::temp_directory_path() / "zuv-bench-XXXXXX").string();
        if (::mkdtemp(path.data())) folder = path;
    }
    ~ScratchFolder() {
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }
};

// A back end on a scratch folder.
struct ScratchBackEnd {
    ScratchFolder scratch;
    std::unique_ptr<BackEnd::LocalBackEnd> backEnd;

    explicit ScratchBackEnd(BackEnd::LocalBackEnd::Options options = {}) {
        if (scratch.folder.empty()) return;
        options.dataFolder = scratch.folder / "backend";
        options.assetsFolder = ZUV_BACKEND_ASSETS_DIR;
        std::string error;
        backEnd = BackEnd::LocalBackEnd::Start(options, error);
    }
};

// One client on one kept connection.
class BenchClient {
public:
    explicit BenchClient(const BackEnd::LocalBackEnd& backEnd)
        : m_base(backEnd.BaseUrl()),
          m_host("127.0.0.1:" + std::to_string(backEnd.HttpsPort())),
          m_authority(backEnd.AuthorityFile().string()),
          m_curl(curl_easy_init()) {
        curl_easy_setopt(m_curl, CURLOPT_CAINFO, m_authority.c_str());
        curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, Collect);
        curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, &body);
    }
    ~BenchClient() { curl_easy_cleanup(m_curl); }
    BenchClient(const BenchClient&) = delete;
    BenchClient& operator=(const BenchClient&) = delete;

    // A quick account of its own; false when the back end refused it.
    bool MakeAccount(const std::string& nickname) {
        m_device = R"({"deviceUniqueIdentifier":"bench-)" + nickname + R"("})";
        if (Send("POST", "v1/auth/vederire/id", R"({"nickname":")" + nickname + R"("})", false) != 200)
            return false;
        auto session = nlohmann::json::parse(body, nullptr, false);
        if (session.is_discarded() || !session.contains("Credentials")) return false;
        m_keyId = session["Credentials"]["AccessKeyId"];
        m_secret = session["Credentials"]["SecretKey"];
        m_token = session["Credentials"]["SessionToken"];
        return true;
    }

    // The HTTP status, 0 without a reply; the reply in `body`.
    long Send(const std::string& method, const std::string& path, const std::string& payload,
              bool sign = true) {
        curl_slist* headers = curl_slist_append(nullptr, "Expect:");
        headers = curl_slist_append(headers, "Content-Type: application/json");
        if (!m_device.empty())
            headers = curl_slist_append(headers, ("x-wyf-device-info: " + m_device).c_str());
        if (sign) {
            const std::string date = AmzDate();
            Engine::SigV4Request request;
            request.service = "execute-api";
            request.region = "eu-west-1";
            request.method = method;
            request.host = m_host;
            request.path = "/" + path;
            request.headers = {{"X-Amz-Date", date}, {"X-Amz-Security-Token", m_token}};
            request.body = payload;
            Engine::SigV4Signer::Sign(request, {m_keyId, m_secret}, date, m_signature);
            headers = curl_slist_append(headers, ("X-Amz-Date: " + date).c_str());
            headers = curl_slist_append(headers, ("X-Amz-Security-Token: " + m_token).c_str());
            headers = curl_slist_append(headers, ("Authorization: " + m_signature.authorization).c_str());
        }
        const std::string url = m_base + path;
        curl_easy_setopt(m_curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(m_curl, CURLOPT_HTTPHEADER, headers);
        if (method == "GET") {
            curl_easy_setopt(m_curl, CURLOPT_HTTPGET, 1L);
        } else {
            curl_easy_setopt(m_curl, CURLOPT_POSTFIELDS, payload.c_str());
            curl_easy_setopt(m_curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(payload.size()));
        }
        body.clear();
        long status = 0;
        if (curl_easy_perform(m_curl) == CURLE_OK) curl_easy_getinfo(m_curl, CURLINFO_RESPONSE_CODE, &status);
        curl_slist_free_all(headers);
        return status;
    }

    std::string body;

private:
    std::string m_base, m_host, m_authority;
    CURL* m_curl;
    std::string m_keyId, m_secret, m_token, m_device;
    Engine::SigV4Signature m_signature;
};

double Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    auto at = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1));
    return samples[at];
}

// Runs `call` (one or more requests, counted as `perCall` calls) on `clients` threads, each with
// its own account, for `total` calls in all per iteration; reports calls a second and the p50
// and p99 of one call in milliseconds.
template <class Call>
void RunClients(benchmark::State& state, int perCall, long total, Call call) {
    const int clients = static_cast<int>(state.range(0));
    ScratchBackEnd server;
    if (!server.backEnd) return state.SkipWithError("the back end did not start");
    std::vector<std::unique_ptr<BenchClient>> pool;
    for (int i = 0; i < clients; ++i) {
        pool.push_back(std::make_unique<BenchClient>(*server.backEnd));
        if (!pool.back()->MakeAccount("Bench" + std::to_string(i)))
            return state.SkipWithError("no quick account");
    }
    const long rounds = std::max<long>(1, total / perCall / clients);
    std::vector<double> latencies;
    std::atomic<long> failures{0};
    for (auto _ : state) {
        std::vector<std::vector<double>> times(static_cast<std::size_t>(clients));
        const Clock::time_point begin = Clock::now();
        std::vector<std::thread> threads;
        for (int i = 0; i < clients; ++i)
            threads.emplace_back([&, i] {
                auto& mine = times[static_cast<std::size_t>(i)];
                mine.reserve(static_cast<std::size_t>(rounds));
                for (long r = 0; r < rounds; ++r) {
                    const Clock::time_point at = Clock::now();
                    if (!call(*pool[static_cast<std::size_t>(i)])) ++failures;
                    mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - at).count());
                }
            });
        for (auto& t : threads) t.join();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
        for (auto& mine : times) latencies.insert(latencies.end(), mine.begin(), mine.end());
    }
    if (failures) state.SkipWithError("requests were refused");
    state.SetItemsProcessed(state.iterations() * rounds * clients * perCall);
    state.counters["p50_ms"] = Percentile(latencies, 0.50);
    state.counters["p99_ms"] = Percentile(latencies, 0.99);
}

// A cheap signed GET: the signature checked, a route with nothing to read.
void BM_BackEndSignedGets(benchmark::State& state) {
    RunClients(state, 1, 40000,
               [](BenchClient& c) { return c.Send("GET", "v1/player/notifications", "") == 200; });
}
BENCHMARK(BM_BackEndSignedGets)->Arg(1)->Arg(16)->UseManualTime()->Unit(benchmark::kMillisecond);

// The player's record, which the lobby reads most: its balances, cards and missions.
void BM_BackEndPlayerRecordGets(benchmark::State& state) {
    RunClients(state, 1, 10000, [](BenchClient& c) { return c.Send("GET", "v1/player", "") == 200; });
}
BENCHMARK(BM_BackEndPlayerRecordGets)->Arg(1)->Arg(16)->UseManualTime()->Unit(benchmark::kMillisecond);

// Money calls: a match's fee, then its settlement; each acknowledged change is on disk.
void BM_BackEndMoneyCalls(benchmark::State& state) {
    RunClients(state, 2, 8000, [](BenchClient& c) {
        if (c.Send("GET", "v1/player/matches/bet/practice-1", "") != 200) return false;
        auto match = nlohmann::json::parse(c.body, nullptr, false);
        if (match.is_discarded() || !match.contains("id")) return false;
        const std::string id = match["id"];
        return c.Send("POST", "v1/player/matches/" + id + "/event", R"({"type":"END","score":1000})") == 200;
    });
}
BENCHMARK(BM_BackEndMoneyCalls)->Arg(1)->Arg(16)->UseManualTime()->Unit(benchmark::kMillisecond);

// Throttling would soon answer the guessers without hashing: here every guess is hashed.
BackEnd::LocalBackEnd::Options BackEndOptionsForGuessing() {
    BackEnd::LocalBackEnd::Options options;
    options.signInFailuresPerEmail = 1 << 30;
    options.signInFailuresPerClient = 1 << 30;
    return options;
}

// A signed GET of one client while 8 others keep sending sign-ins with a wrong password.
void BM_BackEndSignedGetWhileWrongPasswords(benchmark::State& state) {
    constexpr int GUESSERS = 8;
    constexpr long GETS = 300;
    ScratchBackEnd server(BackEndOptionsForGuessing());
    if (!server.backEnd) return state.SkipWithError("the back end did not start");
    BenchClient reader(*server.backEnd);
    if (!reader.MakeAccount("Reader")) return state.SkipWithError("no quick account");
    if (reader.Send("POST", "v1/auth/vederire/sign-up",
                    R"({"email":"owner@example.com","password":"the right one","nickname":"Owner"})",
                    false) != 200)
        return state.SkipWithError("no e-mail account");
    std::vector<double> latencies;
    long failures = 0;
    std::atomic<long> guesses{0};
    for (auto _ : state) {
        std::atomic<bool> done{false};
        std::vector<std::thread> guessers;
        for (int i = 0; i < GUESSERS; ++i)
            guessers.emplace_back([&] {
                BenchClient guesser(*server.backEnd);
                while (!done) {
                    guesser.Send("POST", "v1/auth/vederire/sign-in",
                                 R"({"username":"owner@example.com","password":"a wrong one"})", false);
                    ++guesses;
                }
            });
        // The guessers are under way before the reads are timed.
        while (guesses < GUESSERS) std::this_thread::yield();
        const Clock::time_point begin = Clock::now();
        for (long i = 0; i < GETS; ++i) {
            const Clock::time_point at = Clock::now();
            if (reader.Send("GET", "v1/player/notifications", "") != 200) ++failures;
            latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - at).count());
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
        done = true;
        for (auto& t : guessers) t.join();
    }
    if (failures) state.SkipWithError("signed requests were refused");
    state.SetItemsProcessed(state.iterations() * GETS);
    state.counters["p50_ms"] = Percentile(latencies, 0.50);
    state.counters["p99_ms"] = Percentile(latencies, 0.99);
    state.counters["guesses"] = static_cast<double>(guesses.load());
}
BENCHMARK(BM_BackEndSignedGetWhileWrongPasswords)->UseManualTime()->Unit(benchmark::kMillisecond);

// The store thread alone, without the network: cheap signed GETs posted to it as the I/O threads
// post them. What one store thread can answer bounds the whole server's rate.
void BM_StoreThreadSignedGets(benchmark::State& state) {
    constexpr long REQUESTS = 20000;
    ScratchFolder scratch;
    std::string error;
    auto db = BackEnd::Database::Open((scratch.folder / "store.sqlite3").string(), error);
    if (!db) return state.SkipWithError(error.c_str());
    BackEnd::PlayerStore players(*db);
    BackEnd::ApiRoutes api(*db, players, ZUV_BACKEND_ASSETS_DIR,
                           [] { return static_cast<std::int64_t>(std::time(nullptr)); });
    if (!players.Prepare() || !api.Prepare()) return state.SkipWithError("the store was not prepared");
    BackEnd::StoreThread store(*db, {});
    auto ask = [&](const BackEnd::HttpRequest& request) {
        std::promise<BackEnd::HttpReply> reply;
        store.Post(
            [&] { api.Answer(request, [&](BackEnd::HttpReply r) { reply.set_value(std::move(r)); }); });
        return reply.get_future().get();
    };
    BackEnd::HttpRequest account{"POST",
                                 "/v1/auth/vederire/id",
                                 "/v1/auth/vederire/id",
                                 "",
                                 {{"x-wyf-device-info", R"({"deviceUniqueIdentifier":"bench"})"}},
                                 R"({"nickname":"Bench"})",
                                 "127.0.0.1"};
    auto session = nlohmann::json::parse(ask(account).body, nullptr, false);
    if (session.is_discarded() || !session.contains("Credentials"))
        return state.SkipWithError("no quick account");
    const std::string keyId = session["Credentials"]["AccessKeyId"];
    const std::string secret = session["Credentials"]["SecretKey"];
    const std::string token = session["Credentials"]["SessionToken"];
    const std::string date = AmzDate();
    Engine::SigV4Request signing;
    signing.service = "execute-api";
    signing.region = "eu-west-1";
    signing.method = "GET";
    signing.host = "127.0.0.1:443";
    signing.path = "/v1/player/notifications";
    signing.headers = {{"X-Amz-Date", date}, {"X-Amz-Security-Token", token}};
    const auto signature = Engine::SigV4Signer::Sign(signing, {keyId, secret}, date);
    const BackEnd::HttpRequest get{"GET",
                                   signing.path,
                                   signing.path,
                                   "",
                                   {{"Host", signing.host},
                                    {"X-Amz-Date", date},
                                    {"X-Amz-Security-Token", token},
                                    {"Authorization", signature.authorization}},
                                   "",
                                   "127.0.0.1"};
    if (ask(get).status != 200) return state.SkipWithError("the signed GET was refused");
    std::atomic<long> failures{0};
    for (auto _ : state) {
        std::atomic<long> answered{0};
        std::promise<void> done;
        for (long i = 0; i < REQUESTS; ++i)
            store.Post([&] {
                api.Answer(get, [&](BackEnd::HttpReply reply) {
                    store.Reply(std::move(reply), [&](BackEnd::HttpReply sent) {
                        if (sent.status != 200) ++failures;
                        if (++answered == REQUESTS) done.set_value();
                    });
                });
            });
        done.get_future().wait();
    }
    store.Stop();
    if (failures) state.SkipWithError("signed requests were refused");
    state.SetItemsProcessed(state.iterations() * REQUESTS);
}
BENCHMARK(BM_StoreThreadSignedGets)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
