/*
 * Loads the engagement record by passing its asset name to the shared settings loader.
 */
#include "Code/Core/EngagementSettings.h"

#include "Code/Core/VedErireSettings.h"

namespace VEDErire {

EngagementSettings EngagementSettings::LoadFromAssets() {
    return LoadSettingsRecord<EngagementSettings>(ASSET_NAME);
}

}  // namespace VEDErire
