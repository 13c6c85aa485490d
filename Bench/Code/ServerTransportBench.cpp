#include <benchmark/benchmark.h>

#include <string>

#include "Code/Server/ServerDataManager.h"

namespace {

// One AWSPost as the transport prepares it, without the network: the header set in its order,
// the body hash and the signature. Beside BM_SigV4SignPlatformRequest this shows what the
// header set costs on top of the signer.
void BM_ServerTransportSignPost(benchmark::State& state) {
    VEDErire::ServerDataManager server(nullptr, nullptr);
    server.serverSessionData.Credentials.AccessKeyId = "ASIAVKT9YT56C9HG9CNB";
    server.serverSessionData.Credentials.SecretKey = "cy730cwrh6c2faz05340bmfxnk2l5uhquok4vmzv";
    server.serverSessionData.Credentials.SessionToken =
        "wak11pnsjk4kvc5yqg3khq1napd9ju/v6z9jiro2s72s6ov5qm0=";
    const std::string url =
        "https://apiuidvsq.execute-api.eu-west-1.amazonaws.com/v1/player/matches/7f3e/event";
    const std::string body =
        R"({"type":"SCORE","score":9322,"date":"2026-12-28T10:20:30.1234567Z","seed":785453627,"old_seed":12})";
    const VEDErire::ServerDataManager::HeaderSet extra = {{"x-wyf-match", "7f3e"}};
    for (auto _ : state) {
        auto headers = server.SignedPostHeaders(url, body, extra);
        benchmark::DoNotOptimize(headers->back().second.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ServerTransportSignPost)->Unit(benchmark::kMicrosecond);

}  // namespace
