#include <benchmark/benchmark.h>

#include "Engine/Codec/JsonRecord.h"

namespace {

enum class Suit : int32_t { Clubs, Diamonds, Hearts, Spades };

struct Card {
    std::string name;
    int32_t value = 0;
    float weight = 0;
    Suit suit = Suit::Clubs;
    ZUV_RECORD(Card, name, value, weight, suit)
};

struct Entry {
    std::string id;
    std::string title;
    std::string owner;
    int64_t score = 0;
    uint32_t rank = 0;
    double ratio = 0;
    float speed = 0;
    bool active = false;
    Suit suit = Suit::Clubs;
    std::vector<Card> cards;
    std::vector<int32_t> history;
    ZUV_RECORD(Entry, id, title, owner, score, rank, ratio, speed, active, suit, cards, history)
};

struct Board {
    std::string name;
    int32_t season = 0;
    std::vector<Entry> entries;
    ZUV_RECORD(Board, name, season, entries)
};

Board MakeBoard() {
    Board board;
    board.name = "weekly leaderboard";
    board.season = 12;
    for (int i = 0; i < 1000; ++i) {
        Entry e;
        e.id = "entry-" + std::to_string(i);
        e.title = "Tournament table " + std::to_string(i % 37);
        e.owner = "player_" + std::to_string(i * 7919 % 10007) + " \xE2\x98\x85";
        e.score = 1000000LL * i + 12345;
        e.rank = static_cast<uint32_t>(i + 1);
        e.ratio = 1.0 / (i + 3);
        e.speed = 0.25f * static_cast<float>(i % 13);
        e.active = i % 3 != 0;
        e.suit = static_cast<Suit>(i % 4);
        for (int c = 0; c < 3; ++c) {
            e.cards.push_back({"card " + std::to_string(c), i % 10 + c, 0.1f * static_cast<float>(c + 1),
                               static_cast<Suit>((i + c) % 4)});
        }
        e.history = {i, i + 1, i * 2, -i};
        board.entries.push_back(std::move(e));
    }
    return board;
}

void BM_JsonRecordRead(benchmark::State& state) {
    const std::string text = Engine::Json::ToJson(MakeBoard());
    for (auto _ : state) {
        std::optional<Board> board = Engine::Json::FromJson<Board>(text);
        benchmark::DoNotOptimize(board);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["entries"] = 1000;
}
BENCHMARK(BM_JsonRecordRead)->Unit(benchmark::kMicrosecond);

void BM_JsonRecordOverwrite(benchmark::State& state) {
    const std::string text = Engine::Json::ToJson(MakeBoard());
    Board board = MakeBoard();
    for (auto _ : state) {
        bool ok = Engine::Json::FromJsonOverwrite(text, board);
        benchmark::DoNotOptimize(ok);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_JsonRecordOverwrite)->Unit(benchmark::kMicrosecond);

void BM_JsonRecordWrite(benchmark::State& state) {
    const Board board = MakeBoard();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = Engine::Json::ToJson(board);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_JsonRecordWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
