#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "Engine/Codec/NrbfByteArray.h"
#include "Engine/Core/DateTime.h"

namespace Pool {

// The switches and local statistics kept in "settings.dat". A new record has the values below.
struct GameData {
    bool sound = true;
    bool music = true;
    int64_t highscore = 0;
    int32_t playcount = 0;
    int32_t totalwin = 0;
    int64_t totalscore = 0;
    bool ads = true;                  // kept for the file's sake; the game does not read it
    int32_t coins = 0;                // ditto
    int32_t theme = 0;                // ditto
    Engine::DateTime lastPlayedDate;  // never written

    // 0 with no games counted, else the mean score rounded towards zero.
    int64_t average() const { return playcount == 0 ? 0 : totalscore / playcount; }

    bool operator==(const GameData& other) const;
};

// The display name written into the file's library record; readers do not look at it.
inline constexpr const char* SETTINGS_LIBRARY_NAME =
    "ZuvApp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The whole file: one GameData object of the binary format, the same length on every save.
Engine::Nrbf::Bytes EncodeGameData(const GameData& data);
// The record back, or nullopt (with the reason logged and in `error`) for anything that is not
// exactly such a file.
std::optional<GameData> DecodeGameData(std::span<const uint8_t> file, std::string* error = nullptr);

}  // namespace Pool
