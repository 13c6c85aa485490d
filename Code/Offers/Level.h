#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// One row of the offers area's level table, as the game's remote configuration lists it.
struct Level {
    int32_t LevelId = 0;
    int32_t MatchesWin = 0;
    ZUV_RECORD(Level, LevelId, MatchesWin)
};

// One level of the prize details screen, with its multiplier as display text.
struct LevelItem {
    std::string type;
    std::string name;
    std::string multiplier;
    std::string title;
    int32_t score = 0;

    bool operator==(const LevelItem&) const = default;

    ZUV_RECORD(LevelItem, type, name, multiplier, title, score)
};

// The texts of the prize details screen: the player's level, the level table and its help.
struct PrizeDetails {
    struct Header {
        LevelItem currentLevel;
        std::string earnedTitle;
        std::string infoTitle;

        bool operator==(const Header&) const = default;

        ZUV_RECORD(Header, currentLevel, earnedTitle, infoTitle)
    };

    // Column titles of the level table.
    struct LevelsTitle {
        std::string level;
        std::string multiplier;
        std::string score;

        bool operator==(const LevelsTitle&) const = default;

        ZUV_RECORD(LevelsTitle, level, multiplier, score)
    };

    struct Info {
        std::string starsDescription;
        std::string levelDescription;
        std::string multiplierDescription;

        bool operator==(const Info&) const = default;

        ZUV_RECORD(Info, starsDescription, levelDescription, multiplierDescription)
    };

    PrizeDetails::Header header;
    std::string title;
    std::vector<LevelItem> levels;
    PrizeDetails::LevelsTitle levelsTitle;
    PrizeDetails::Info info;

    bool operator==(const PrizeDetails&) const = default;

    ZUV_RECORD(PrizeDetails, header, title, levels, levelsTitle, info)
};

struct LevelType {
    std::string type;
    int32_t multiplier = 0;

    bool operator==(const LevelType&) const = default;

    ZUV_RECORD(LevelType, type, multiplier)
};

// The player's level and the next one, with their multipliers.
struct LevelUser {
    std::string title;
    std::string details;
    LevelType currentLevel;
    LevelType nextLevel;

    bool operator==(const LevelUser&) const = default;

    ZUV_RECORD(LevelUser, title, details, currentLevel, nextLevel)
};

}  // namespace VEDErire
