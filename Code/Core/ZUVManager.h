#pragma once

#include "Engine/Core/Component.h"

namespace VEDErire {

// The one long-lived component of the app: the composition root that owns the platform services
// and the bridge the mini-games call.
class ZUVManager : public Engine::Behaviour {
public:
    static ZUVManager* Instance();

    // True while a platform match or tournament turn is being played.
    bool isZuvGame = false;

    void Awake() override;
    void OnDestroy() override;

private:
    static ZUVManager* s_instance;
};

}  // namespace VEDErire
