#pragma once

#include <string>

#include "Engine/Core/Component.h"

namespace VEDErire {

class RulesAndRewardsView;

// The rules text block of the rules-and-rewards view; its object carries the rules' InfoText.
class RulesItem : public Engine::Behaviour {
public:
    RulesAndRewardsView* rulesAndRewardsView = nullptr;

    // Hands the rules to the InfoText of the same object and keeps the view.
    void SetRules(const std::string& rules, RulesAndRewardsView* view);
};

}  // namespace VEDErire
