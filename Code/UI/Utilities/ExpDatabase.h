#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/UI/Sprite.h"

namespace VEDErire {

// The level bar's ranks: a shield per rank and the experience each rank needs, ascending.
class ExpDatabase {
public:
    static constexpr const char* ASSET_PATH = "Looks/ExpDatabase.json";
    static constexpr Engine::Vector2 SHIELD_SIZE = {96, 112};

    std::vector<Engine::Sprite> m_shields;
    std::vector<float> m_experienceRanks;

    // The shield of that rank; the first one for a rank at or past the end (none without shields).
    const Engine::Sprite* GetShield(int32_t level) const;
    // The experience that rank needs; 0, with an error line, for a rank outside the list.
    float GetExperienceGems(int32_t level) const;
    int32_t NumLevels() const { return static_cast<int32_t>(m_experienceRanks.size()); }
    // The experience over the next rank's threshold, looked for among the first six ranks only; 1
    // below the first rank and from the sixth on.
    float GetNormalizedExp(int64_t currentExperience) const;

    // From a JSON asset below Assets/ ({"m_shields": [sprite names], "m_experienceRanks": [...]});
    // empty, with an error line, when it cannot be read.
    static std::shared_ptr<ExpDatabase> LoadFromAsset(std::string_view relativePath);
    static std::shared_ptr<ExpDatabase> Shared();
};

}  // namespace VEDErire
