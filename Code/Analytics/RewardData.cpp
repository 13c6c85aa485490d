#include "Code/Analytics/RewardData.h"

#include <charconv>

#include "Code/Core/Log.h"

namespace VEDErire {

RewardData::RewardData(const std::string& type, const std::string& data, const std::string& typeData,
                       int32_t order, const VideoAdInfo& videoAdInfo)
    : rewardType(type) {
    if (type == VIDEO_MULTIPLIER_SPINS) {
        matchId = data;
    } else if (type == XP_LEVEL_UP) {
        int32_t parsed = 0;
        const auto [end, error] = std::from_chars(data.data(), data.data() + data.size(), parsed);
        if (error != std::errc() || end != data.data() + data.size()) {
            // A level that is not a whole number claims level 0, which the server refuses.
            Log::Show("RewardData: the level is not a whole number", Log::LogType::WARNING);
            parsed = 0;
        }
        level = parsed;
    } else if (type == MISSION) {
        this->type = typeData;
        this->order = order;
    } else if (type == PREMIUM_REWARDED_AD_POPUP || type == PREMIUM_REWARDED_AD_MATCH_POPUP) {
        this->data = videoAdInfo;
    }
}

}  // namespace VEDErire
