/*
 * Sends one analytics event about the quick tutorial, after stepping from the app to its connector
 * and local data.
 */
#include "Games/Sumtor/Tutorial/OnboardingEvent.h"

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"

namespace Sumtor {

void SendQuickTutorialEvent() {
    VEDErire::ZUVManager* app = VEDErire::ZUVManager::Instance();
    VEDErire::AnalyticsConnector* analytics = app ? app->analytics() : nullptr;
    if (!analytics) return;
    VEDErire::DataManager* data = app->GetDataManager();
    VEDErire::LocalDataManager* local = data ? data->GetLocalData() : nullptr;
    // Without local data the step is unknown and the event still goes out; without a data manager
    // its variant is empty.
    if (local && local->GetTutorialStep() == "DONE") return;
    analytics->SendCustomNameWithPropertiesEvent(
        "QuickTutorial", {{"Variant", data ? data->CurrentOnboardingId : std::string()}});
}

}  // namespace Sumtor
