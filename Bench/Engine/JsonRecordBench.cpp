/*
 * Measures turning nested records into JSON text and back: a fresh read, a read into an existing
 * object, a write, and a read of a huge list of empty records. The first three share one generated
 * board, serialised before the timed loop where text is the input, so only the conversion is
 * timed. The last one also reports peak heap use, which it gets from replaced global allocation
 * functions that add and subtract block sizes while a flag is set. It zeroes the counters, sets
 * the flag, reads, clears the flag and then takes the peak, in that order.
 */
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonRecord.h"

// Bytes in use and their peak, counted only while a benchmark asks for it, so that the other
// benchmarks of this binary pay one untaken branch per allocation.
namespace {
// Plain variables without locking, so the totals are exact only if a single thread allocates while
// the flag is set.
bool g_countHeap = false;
std::size_t g_heapInUse = 0;
std::size_t g_heapPeak = 0;
}  // namespace

// The standard array and nothrow forms forward here by default, so their blocks are counted too;
// the over-aligned forms are not replaced.
void* operator new(std::size_t size) {
    // malloc(0) may return null, which the next line would take for exhausted memory, so zero
    // bytes become one.
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p) throw std::bad_alloc();
    if (g_countHeap) {
        // Counts the block's real capacity, not the requested size, because delete can ask for
        // that same number again from the pointer alone.
        g_heapInUse += malloc_usable_size(p);
        if (g_heapInUse > g_heapPeak) g_heapPeak = g_heapInUse;
    }
    return p;
}

void operator delete(void* p) noexcept {
    // A block allocated before counting began can be freed during it. The min stops the unsigned
    // total from wrapping: with 0 in use, freeing 32 bytes subtracts 0. The size has to be asked
    // before free, while the block is still valid.
    if (g_countHeap && p) g_heapInUse -= std::min(g_heapInUse, malloc_usable_size(p));
    std::free(p);
}

// Compilers may call this form when the size is known; forwarding keeps the subtraction in one
// place.
void operator delete(void* p, std::size_t /*size*/) noexcept {
    operator delete(p);
}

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

// Uses no random source, so each call gives an equal board and runs can be compared.
Board MakeBoard() {
    Board board;
    board.name = "weekly leaderboard";
    board.season = 12;
    for (int i = 0; i < 1000; ++i) {
        Entry e;
        e.id = "entry-" + std::to_string(i);
        e.title = "Tournament table " + std::to_string(i % 37);
        // The products stay within int (at most 999 * 7919 = 7911081), and since 10007 is prime
        // the 1000 numbers differ: i = 1 gives 7919, i = 2 gives 5831. The suffix adds a
        // multi-byte UTF-8 character to the text.
        e.owner = "player_" + std::to_string(i * 7919 % 10007) + " \xE2\x98\x85";
        e.score = 1000000LL * i + 12345;
        e.rank = static_cast<uint32_t>(i + 1);
        // The offset of 3 avoids dividing by zero at i = 0 and gives many ratios with long decimal
        // expansions.
        e.ratio = 1.0 / (i + 3);
        e.speed = 0.25f * static_cast<float>(i % 13);
        e.active = i % 3 != 0;
        e.suit = static_cast<Suit>(i % 4);
        for (int c = 0; c < 3; ++c) {
            // For i = 7, c = 2 this is "card 2" with value 9, weight about 0.3 and suit 9 % 4 = 1,
            // Diamonds.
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
        // The board is created and destroyed inside the loop, so its allocations and frees are
        // part of the time.
        std::optional<Board> board = Engine::Json::FromJson<Board>(text);
        benchmark::DoNotOptimize(board);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    // Has to match the loop bound in MakeBoard by hand.
    state.counters["entries"] = 1000;
}
BENCHMARK(BM_JsonRecordRead)->Unit(benchmark::kMicrosecond);

void BM_JsonRecordOverwrite(benchmark::State& state) {
    const std::string text = Engine::Json::ToJson(MakeBoard());
    // Filled before the loop with the same data as the text, so even the first iteration meets an
    // object that already has its strings and lists.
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
        // The board is const, so each pass gives the same length and the last one can stand for
        // all of them.
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_JsonRecordWrite)->Unit(benchmark::kMicrosecond);

// About the size of a match-history entry of the app: a few dozen texts, numbers and lists.
struct HistoryPlayer {
    std::string id;
    std::string name;
    std::string avatarUrl;
    std::string country;
    int64_t score = 0;
    int32_t position = 0;
    bool isHost = false;
    ZUV_RECORD(HistoryPlayer, id, name, avatarUrl, country, score, position, isHost)
};

struct HistoryEntry {
    std::string id, gameId, gameName, modeId, modeName, tournamentId, roomId, seed, currency, status;
    std::string startDate, endDate, resultText, prizeText, feeText, imgUrl, bannerColor, title, subtitle;
    std::string opponentId, opponentName, opponentAvatar, opponentCountry, replayUrl, shareUrl, notes;
    std::string scoreText, ticketId, promoId, region, platform, version, language, timezone, league;
    std::string season, division, badge, tag1, tag2;
    int64_t score = 0, opponentScore = 0, fee = 0, prize = 0, cups = 0, xp = 0, timeStamp = 0;
    double ratio = 0, bonus = 0;
    int32_t position = 0, players = 0, state = 0, kind = 0, round = 0, rounds = 0;
    float duration = 0;
    bool isLive = false, isWin = false, isDraw = false, claimed = false, seen = false;
    HistoryPlayer host;
    HistoryPlayer opponent;
    std::vector<HistoryPlayer> players_;
    std::vector<int64_t> roundScores;
    std::vector<std::string> labels;
    ZUV_RECORD(HistoryEntry, id, gameId, gameName, modeId, modeName, tournamentId, roomId, seed, currency,
               status, startDate, endDate, resultText, prizeText, feeText, imgUrl, bannerColor, title,
               subtitle, opponentId, opponentName, opponentAvatar, opponentCountry, replayUrl, shareUrl,
               notes, scoreText, ticketId, promoId, region, platform, version, language, timezone, league,
               season, division, badge, tag1, tag2, score, opponentScore, fee, prize, cups, xp, timeStamp,
               ratio, bonus, position, players, state, kind, round, rounds, duration, isLive, isWin, isDraw,
               claimed, seen, host, opponent, players_, roundScores, labels)
};
// Keeps the record's size, and so the flood's memory figures, in a known range. With 32-byte
// strings and 24-byte vectors it is 1752 bytes; four more strings still fit, a fifth breaks the
// build.
static_assert(sizeof(HistoryEntry) > 1600 && sizeof(HistoryEntry) < 1900);

struct History {
    std::vector<HistoryEntry> matches;
    ZUV_RECORD(History, matches)
};

// 1 MiB of nothing but empty records: every "{}," asks the read for a whole entry.
void BM_JsonRecordEmptyRecordFlood(benchmark::State& state) {
    // Gives 349520 elements. With 12 characters before the list, 2 after it and one comma fewer
    // than elements, the text is 1048573 bytes, just under 1 MiB. At 1752 bytes each, that many
    // entries would take about 584 MiB.
    const std::size_t elements = ((std::size_t{1} << 20) - 16) / 3;
    std::string text = "{\"matches\":[";
    for (std::size_t i = 0; i < elements; ++i) text += i == 0 ? "{}" : ",{}";
    text += "]}";
    std::size_t peak = 0;
    bool read = false;
    for (auto _ : state) {
        // Starting from zero each time makes the peak that of one read; the text already exists
        // and is not included.
        g_heapInUse = 0;
        g_heapPeak = 0;
        g_countHeap = true;
        {
            std::optional<History> history = Engine::Json::FromJson<History>(text);
            read = history.has_value();
            benchmark::DoNotOptimize(history);
        }
        // Cleared after the inner block, so the frees of the result are still subtracted; the peak
        // only rises and is unaffected.
        g_countHeap = false;
        peak = std::max(peak, g_heapPeak);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["text_bytes"] = static_cast<double>(text.size());
    state.counters["record_bytes"] = sizeof(HistoryEntry);
    state.counters["peak_MB"] = static_cast<double>(peak) / (1 << 20);
    // Reports whether the last read returned a value; a refused text does not fail the benchmark.
    state.counters["read"] = read ? 1 : 0;
}
BENCHMARK(BM_JsonRecordEmptyRecordFlood)->Unit(benchmark::kMillisecond);

}  // namespace
