/*
 * Turns a GameData record into the bytes of its settings file and back. Both directions go through
 * one list of ten 64-bit values whose order is fixed by the member table, so a field is known by
 * its position alone. The date shares a single value with its kind, and decoding checks it before
 * any record is handed out.
 */
#include "Games/Pool/Settings/GameData.h"

#include <array>

#include "Engine/Core/Log.h"

namespace Pool {
namespace {

using Engine::Nrbf::Member;
using Engine::Nrbf::PrimitiveType;

// The order here is the order of `values` in EncodeGameData and of the indexes into `v` in
// DecodeGameData. A member added, moved or retyped has to change in all three places.
constexpr std::array<Member, 10> MEMBERS{{
    {"sound", PrimitiveType::Boolean},
    {"music", PrimitiveType::Boolean},
    {"highscore", PrimitiveType::Int64},
    {"playcount", PrimitiveType::Int32},
    {"totalwin", PrimitiveType::Int32},
    {"totalscore", PrimitiveType::Int64},
    {"ads", PrimitiveType::Boolean},
    {"coins", PrimitiveType::Int32},
    {"theme", PrimitiveType::Int32},
    {"lastPlayedDate", PrimitiveType::DateTime},
}};

constexpr Engine::Nrbf::ClassLayout LAYOUT{"GameData", MEMBERS};

constexpr int KIND_SHIFT = 62;
constexpr uint64_t TICKS_MASK = (uint64_t{1} << KIND_SHIFT) - 1;

// Packs the ticks into the low 62 bits and the kind into the top two. Ticks of 5 with a kind of
// value 1 give 2^62 + 5.
int64_t DateBits(const Engine::DateTime& date) {
    return static_cast<int64_t>((static_cast<uint64_t>(date.ticks) & TICKS_MASK) |
                                (static_cast<uint64_t>(date.kind) << KIND_SHIFT));
}

}  // namespace

// Ticks and kind are compared separately, so equal ticks of different kinds count as different
// dates.
bool GameData::operator==(const GameData& other) const {
    return sound == other.sound && music == other.music && highscore == other.highscore &&
           playcount == other.playcount && totalwin == other.totalwin && totalscore == other.totalscore &&
           ads == other.ads && coins == other.coins && theme == other.theme &&
           lastPlayedDate.ticks == other.lastPlayedDate.ticks &&
           lastPlayedDate.kind == other.lastPlayedDate.kind;
}

Engine::Nrbf::Bytes EncodeGameData(const GameData& data) {
    const std::array<int64_t, 10> values{
        data.sound,      data.music, data.highscore, data.playcount, data.totalwin,
        data.totalscore, data.ads,   data.coins,     data.theme,     DateBits(data.lastPlayedDate)};
    return Engine::Nrbf::WriteClassObject(SETTINGS_LIBRARY_NAME, LAYOUT, values);
}

std::optional<GameData> DecodeGameData(std::span<const uint8_t> file, std::string* error) {
    std::optional<Engine::Nrbf::Values> values = Engine::Nrbf::ReadClassObject(file, LAYOUT, error);
    if (!values) return std::nullopt;
    const auto& v = *values;
    const auto bits = static_cast<uint64_t>(v[9]);
    const auto ticks = static_cast<int64_t>(bits & TICKS_MASK);
    // The mask has removed the top bits, so the ticks cannot be negative and only the upper end
    // needs a check.
    if (ticks > Engine::DateTime::MAX_TICKS) {
        std::string message =
            "Pool: lastPlayedDate of " + std::to_string(ticks) + " ticks lies past the last date";
        // Logged before the text is moved into `error`, which may leave `message` empty.
        Engine::Debug::LogError(message);
        if (error) *error = std::move(message);
        return std::nullopt;
    }
    // The top two bits: 0 unspecified, 1 UTC, 2 and 3 local (3 marks an ambiguous local hour).
    const uint64_t kind = bits >> KIND_SHIFT;
    GameData data;
    data.sound = v[0] != 0;
    data.music = v[1] != 0;
    data.highscore = v[2];
    data.playcount = static_cast<int32_t>(v[3]);
    data.totalwin = static_cast<int32_t>(v[4]);
    data.totalscore = v[5];
    data.ads = v[6] != 0;
    data.coins = static_cast<int32_t>(v[7]);
    data.theme = static_cast<int32_t>(v[8]);
    data.lastPlayedDate = {ticks, kind == 0   ? Engine::DateTimeKind::Unspecified
                                  : kind == 1 ? Engine::DateTimeKind::Utc
                                              : Engine::DateTimeKind::Local};
    return data;
}

}  // namespace Pool
