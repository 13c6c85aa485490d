#include "Code/Core/ZuvAudioController.h"

#include "Code/Core/DataManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"

namespace VEDErire {
namespace {

// Without the manager's stored preferences there is no switch to read: stay silent.
const LocalDataManager* LocalData() {
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    return data ? data->GetLocalData() : nullptr;
}

}  // namespace

bool ZuvAudioController::IsMusicOn() const {
    const LocalDataManager* local = LocalData();
    return local && local->IsAppMusicOn();
}

bool ZuvAudioController::IsSoundsOn() const {
    const LocalDataManager* local = LocalData();
    return local && local->IsSoundsOn();
}

}  // namespace VEDErire
