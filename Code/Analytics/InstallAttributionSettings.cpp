#include "Code/Analytics/InstallAttributionSettings.h"

#include "Code/Core/VedErireSettings.h"

namespace VEDErire {

InstallAttributionSettings InstallAttributionSettings::LoadFromAssets() {
    InstallAttributionSettings settings = LoadSettingsRecord<InstallAttributionSettings>(ASSET_NAME);
    if (settings.AssociatedDomain.empty()) settings.AssociatedDomain = "applinks:" + settings.DeepLinkHost;
    return settings;
}

}  // namespace VEDErire
