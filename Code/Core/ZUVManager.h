#pragma once

#include <memory>

#include "Engine/Core/Component.h"

namespace VEDErire {

class PreferencesData;
class StorageData;

// The one long-lived component of the app: the composition root that owns the platform services
// and the bridge the mini-games call.
class ZUVManager : public Engine::Behaviour {
public:
    static ZUVManager* Instance();

    // True while a platform match or tournament turn is being played.
    bool isZuvGame = false;

    // Assets of the manager's template: the stored-preference list and the stored-item table.
    std::shared_ptr<PreferencesData> preferenceData;
    std::shared_ptr<StorageData> storageData;

    void Awake() override;
    void OnDestroy() override;

private:
    static ZUVManager* s_instance;
};

}  // namespace VEDErire
