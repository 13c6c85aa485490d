#include <benchmark/benchmark.h>

#include <string>

#include "Engine/UI/RichText.h"

namespace {

// `length` characters: the first half styled prose full of tags, the second half prose whose "<"
// are comparisons with no ">" anywhere after them, the input a tag search cannot stop early on.
std::string MixedText(std::size_t length) {
    const std::string tagged = "<b>Win</b> <color=#FFD700>coins</color> <size=120%>now</size>! ";
    const std::string loose = "a < b, ";
    std::string text;
    text.reserve(length + tagged.size());
    while (text.size() < length / 2) text += tagged;
    while (text.size() < length) text += loose;
    text.resize(length);
    return text;
}

void BM_ParseRichText(benchmark::State& state) {
    const std::string text = MixedText(static_cast<std::size_t>(state.range(0)));
    const Engine::TextRunStyle base;
    for (auto _ : state) {
        Engine::ParsedText parsed = Engine::ParseRichText(text, base);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseRichText)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
