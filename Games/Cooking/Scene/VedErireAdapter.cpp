/*
 * Passes both best score queries straight to the shared kit and keeps no value here.
 */
#include "Games/Cooking/Scene/VedErireAdapter.h"

#include "Games/Kits/VedErireAdapter.h"

namespace Cooking {

int32_t VedErireAdapter::GetBestDayScore() {
    return Kits::VedErireAdapter::GetBestDayScore();
}

int32_t VedErireAdapter::GetBestScoreScore() {
    return Kits::VedErireAdapter::GetBestScoreScore();
}

}  // namespace Cooking
