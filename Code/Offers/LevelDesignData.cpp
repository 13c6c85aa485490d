/*
 * Turns a JSON asset of level looks into sprites and colours and answers lookups by level id.
 * LoadFromAsset reads plain strings into private records and resolves them once, and Shared keeps
 * one such result for the whole program. The sprite and colour getters go through Find, which
 * scans Levels in file order, and replace a miss with null or a fixed colour.
 */
#include "Code/Offers/LevelDesignData.h"

#include "Code/UI/Utilities/LookSetups.h"
#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {
namespace {

constexpr Engine::Vector2 BADGE_SIZE = {256, 256};

struct LevelDataRecord {
    std::string LevelId, LevelBig, LevelSmall, LevelShine, LevelColor, ShineColor;
    ZUV_RECORD(LevelDataRecord, LevelId, LevelBig, LevelSmall, LevelShine, LevelColor, ShineColor)
};

struct LevelDesignRecord {
    std::vector<LevelDataRecord> Levels;
    ZUV_RECORD(LevelDesignRecord, Levels)
};

}  // namespace

std::shared_ptr<LevelDesignData> LevelDesignData::LoadFromAsset(std::string_view relativePath) {
    auto data = std::make_shared<LevelDesignData>();
    LevelDesignRecord record;
    // A failed read still returns an object, with no levels, so callers need no null check and
    // every lookup misses.
    if (!LookSetups::ReadLookAsset(relativePath, record)) return data;
    for (const LevelDataRecord& r : record.Levels) {
        LevelData level;
        level.LevelId = r.LevelId;
        level.LevelBig = LookSetups::NamedSprite(r.LevelBig, BADGE_SIZE);
        // The small badge is asked for at a quarter of each side, 64 by 64 against 256 by 256.
        level.LevelSmall = LookSetups::NamedSprite(r.LevelSmall, {BADGE_SIZE.x / 4, BADGE_SIZE.y / 4});
        level.LevelShine = LookSetups::NamedSprite(r.LevelShine, BADGE_SIZE);
        level.LevelColor = LookSetups::ParseColor(r.LevelColor, "LevelDesignData");
        level.ShineColor = LookSetups::ParseColor(r.ShineColor, "LevelDesignData");
        data->Levels.push_back(std::move(level));
    }
    return data;
}

std::shared_ptr<LevelDesignData> LevelDesignData::Shared() {
    // Loaded at the first call and kept; after a failed read the empty list stays until the
    // program ends.
    static const std::shared_ptr<LevelDesignData> shared = LoadFromAsset(ASSET_PATH);
    return shared;
}

// The pointer, and the sprite pointers taken from it, point into Levels and stay valid only until
// that vector changes.
const LevelData* LevelDesignData::Find(const std::string& levelId) const {
    for (const LevelData& level : Levels)
        if (level.LevelId == levelId) return &level;
    return nullptr;
}

const Engine::Sprite* LevelDesignData::GetLevelBadge(const std::string& levelId) const {
    const LevelData* level = Find(levelId);
    return level ? &level->LevelBig : nullptr;
}

const Engine::Sprite* LevelDesignData::GetLevelBadgeSmall(const std::string& levelId) const {
    const LevelData* level = Find(levelId);
    return level ? &level->LevelSmall : nullptr;
}

const Engine::Sprite* LevelDesignData::GetLevelShine(const std::string& levelId) const {
    const LevelData* level = Find(levelId);
    return level ? &level->LevelShine : nullptr;
}

Engine::Color LevelDesignData::GetLevelColor(const std::string& levelId) const {
    const LevelData* level = Find(levelId);
    return level ? level->LevelColor : Engine::Color{0, 0, 0, 1};
}

Engine::Color LevelDesignData::GetLevelShineColor(const std::string& levelId) const {
    const LevelData* level = Find(levelId);
    return level ? level->ShineColor : Engine::Color{1, 1, 1, 1};
}

// The second entry gives 2 here, while IsLevel expects 1 for it.
int LevelDesignData::GetLevelIndex(const std::string& levelId) const {
    for (size_t i = 0; i < Levels.size(); ++i)
        if (Levels[i].LevelId == levelId) return static_cast<int>(i) + 1;
    return -1;
}

bool LevelDesignData::IsLevel(const std::string& levelId, int index) const {
    return index >= 0 && index < static_cast<int>(Levels.size()) && Levels[index].LevelId == levelId;
}

}  // namespace VEDErire
