#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Engine/Net/SigV4Signer.h"
#include "Tests/Support/SigV4Vectors.h"

namespace {

// One platform request as the client signs it: execute-api in eu-west-1 with a session token and
// the platform's own headers in the signed set. The day's signing key is cached after the first call,
// as it is for the platform's stream of requests.
void BM_SigV4SignPlatformRequest(benchmark::State& state) {
    Engine::SigV4Request request;
    request.service = "execute-api";
    request.region = "eu-west-1";
    request.method = "POST";
    request.host = "apiuidvsq.execute-api.eu-west-1.amazonaws.com";
    request.path = "/beta/leagues/ranking";
    request.query = "zeta=vxf&noCache=638396640895511400";
    request.body = R"({"type":"SCORE","score":9322,"date":"2026-12-28T10:20:30.1234567Z","seed":785453627})";
    request.headers = {{"X-Amz-Content-SHA256", Engine::SigV4Signer::HexSha256(request.body)},
                       {"content-length", std::to_string(request.body.size())},
                       {"content-type", "application/x-www-form-urlencoded"},
                       {"X-Wyf-Sdk-Version", "1.2.0"},
                       {"X-Wyf-Game-Id", "rowyig"},
                       {"X-Wyf-Os", "android"},
                       {"X-Amz-Security-Token", "wak11pnsjk4kvc5yqg3khq1napd9ju/v6z9jiro2s72s6ov5qm0="},
                       {"sessionId", "65gimbex3i"},
                       {"game-selected", "tkgv"}};
    request.payloadHash = request.headers[0].second;
    const Engine::SigV4Keys keys{"ASIAVKT9YT56C9HG9CNB", "cy730cwrh6c2faz05340bmfxnk2l5uhquok4vmzv"};
    Engine::SigV4Signature signature;
    for (auto _ : state) {
        Engine::SigV4Signer::Sign(request, keys, "20260826T210000Z", signature);
        benchmark::DoNotOptimize(signature.authorization.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SigV4SignPlatformRequest)->Unit(benchmark::kMicrosecond);

using Vector = TestSupport::SigV4Vector;

// Every shared vector in turn, each with its own secret, day, region and service, so the signing
// key changes from one signature to the next. Reports the time of one signature. As the client does
// (and aws4 too), the payload hash comes from the X-Amz-Content-SHA256 header where there is one,
// and one signature is kept and signed into again.
void BM_SigV4SignMixedVectors(benchmark::State& state) {
    const std::string path = TestSupport::SigV4VectorsPath();
    if (path.empty())
        return state.SkipWithError(("no signature vectors at " + TestSupport::SigV4VectorsPlaces()).c_str());
    std::string error;
    std::vector<Vector> vectors = TestSupport::LoadSigV4Vectors(path, &error);
    if (vectors.empty()) return state.SkipWithError(("no signature vectors read: " + error).c_str());
    for (Vector& v : vectors) {
        for (auto& [name, value] : v.request.headers)
            if (name == "X-Amz-Content-SHA256" || name == "x-amz-content-sha256")
                v.request.payloadHash = value;
        if (Engine::SigV4Signer::Sign(v.request, v.keys, v.amzDate).authorization != v.authorization)
            return state.SkipWithError("a vector does not verify");
    }
    std::size_t i = 0;
    Engine::SigV4Signature signature;
    for (auto _ : state) {
        const Vector& v = vectors[i];
        Engine::SigV4Signer::Sign(v.request, v.keys, v.amzDate, signature);
        benchmark::DoNotOptimize(signature.authorization.data());
        if (++i == vectors.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["vectors"] = static_cast<double>(vectors.size());
}
BENCHMARK(BM_SigV4SignMixedVectors)->Unit(benchmark::kMicrosecond);

}  // namespace
