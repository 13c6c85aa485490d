/*
 * Loads shield names and experience thresholds from a JSON asset, then answers level lookups by
 * index and progress by searching the thresholds. The two lists are separate, so a level may have
 * a shield but no threshold. The shared instance is loaded on first use and kept for the whole
 * run, even if that load came out empty.
 */
#include "Code/UI/Utilities/ExpDatabase.h"

#include <string>

#include "Code/Core/Log.h"
#include "Code/UI/Utilities/LookSetups.h"

namespace VEDErire {
namespace {

// The ranks the level bar measures progress over.
constexpr std::size_t MEASURED_RANKS = 6;

struct ExpDatabaseRecord {
    std::vector<std::string> m_shields;
    std::vector<float> m_experienceRanks;
    ZUV_RECORD(ExpDatabaseRecord, m_shields, m_experienceRanks)
};

}  // namespace

// The pointer leads into m_shields, so it holds only until that vector changes.
const Engine::Sprite* ExpDatabase::GetShield(int32_t level) const {
    if (m_shields.empty()) return nullptr;
    if (level < 0 || static_cast<std::size_t>(level) >= m_shields.size()) return &m_shields.front();
    return &m_shields[static_cast<std::size_t>(level)];
}

float ExpDatabase::GetExperienceGems(int32_t level) const {
    if (level < 0 || static_cast<std::size_t>(level) >= m_experienceRanks.size()) {
        Log::Show("ExpDatabase: no rank " + std::to_string(level), Log::LogType::ERROR);
        return 0;
    }
    return m_experienceRanks[static_cast<std::size_t>(level)];
}

// With ranks 0, 100 and 250, an experience of 50 gives 0.5 and 150 gives 150 / 250 = 0.6; on
// reaching 100 the value falls back to 0.4, not to 0.
float ExpDatabase::GetNormalizedExp(int64_t currentExperience) const {
    const float e = static_cast<float>(currentExperience);
    const std::vector<float>& r = m_experienceRanks;
    // Progress is the experience over the next threshold, not the distance between the two ranks.
    for (std::size_t i = 0; i + 1 < MEASURED_RANKS && i + 1 < r.size(); ++i)
        if (r[i] <= e && e < r[i + 1]) return e / r[i + 1];
    return 1;
}

std::shared_ptr<ExpDatabase> ExpDatabase::LoadFromAsset(std::string_view relativePath) {
    auto database = std::make_shared<ExpDatabase>();
    ExpDatabaseRecord record;
    if (!LookSetups::ReadLookAsset(relativePath, record)) return database;
    for (const std::string& shield : record.m_shields)
        database->m_shields.push_back(LookSetups::NamedSprite(shield, SHIELD_SIZE));
    database->m_experienceRanks = std::move(record.m_experienceRanks);
    // A short list is logged but still used; the progress search then simply ends at its last
    // rank.
    if (database->m_experienceRanks.size() < MEASURED_RANKS)
        Log::Show("ExpDatabase: " + std::string(relativePath) + " holds fewer than six ranks",
                  Log::LogType::ERROR);
    return database;
}

std::shared_ptr<ExpDatabase> ExpDatabase::Shared() {
    static const std::shared_ptr<ExpDatabase> shared = LoadFromAsset(ASSET_PATH);
    return shared;
}

}  // namespace VEDErire
