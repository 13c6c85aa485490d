#pragma once

#include "Engine/Core/Component.h"

namespace VEDErire {

// Locates the device's country. Stands in until the location service is wired.
class GeolocationGPS : public Engine::Behaviour {};

}  // namespace VEDErire
