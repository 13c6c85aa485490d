#pragma once

#include "Engine/Core/Component.h"

namespace VEDErire {

// The single analytics entry. Stands in until the analytics back ends are wired.
class AnalyticsConnector : public Engine::Behaviour {};

}  // namespace VEDErire
