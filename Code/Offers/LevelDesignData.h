#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/UI/Sprite.h"

namespace VEDErire {

// The look of one player level: its badges, its shine and their colours.
struct LevelData {
    Engine::Sprite LevelBig;
    Engine::Sprite LevelSmall;
    Engine::Sprite LevelShine;
    Engine::Color LevelColor = {0, 0, 0, 1};
    Engine::Color ShineColor = {1, 1, 1, 1};
    std::string LevelId;
};

// The looks of the player levels by level id (the `figure` of the player's level data), read from
// Assets/Looks/LevelDesignData.json. Lookups take the first entry of the id; an unknown id gives
// no sprite, a black outline and a white shine.
class LevelDesignData {
public:
    static constexpr const char* ASSET_PATH = "Looks/LevelDesignData.json";
    static constexpr const char* CircleMaroon = "circle_maroon";
    static constexpr const char* TrianglePurple = "triangle_purple";
    static constexpr const char* DiamondGold = "diamond_gold";
    static constexpr const char* PentagonIce = "pentagon_ice";
    static constexpr const char* HexagonRed = "hexagon_red";

    std::vector<LevelData> Levels;

    // An unreadable asset gives an empty list (logged).
    static std::shared_ptr<LevelDesignData> LoadFromAsset(std::string_view relativePath);
    static std::shared_ptr<LevelDesignData> Shared();

    // Null when no entry has the id.
    const Engine::Sprite* GetLevelBadge(const std::string& levelId) const;
    const Engine::Sprite* GetLevelBadgeSmall(const std::string& levelId) const;
    const Engine::Sprite* GetLevelShine(const std::string& levelId) const;
    Engine::Color GetLevelColor(const std::string& levelId) const;
    Engine::Color GetLevelShineColor(const std::string& levelId) const;
    // 1-based; -1 when absent.
    int GetLevelIndex(const std::string& levelId) const;
    // Whether entry `index` (0-based into Levels) has that id; false out of range.
    bool IsLevel(const std::string& levelId, int index) const;

private:
    const LevelData* Find(const std::string& levelId) const;
};

}  // namespace VEDErire
