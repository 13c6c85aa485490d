/*
 * Puts a rules text on the InfoText of its own object and keeps the given view pointer, logging a
 * warning when no InfoText is there.
 */
#include "Code/Lobby/Rules/RulesItem.h"

#include "Code/Core/Log.h"
#include "Code/UI/Widgets/InfoText.h"
#include "Engine/Core/GameObject.h"

namespace VEDErire {

void RulesItem::SetRules(const std::string& rules, RulesAndRewardsView* view) {
    rulesAndRewardsView = view;
    if (auto* info = gameObject()->GetComponent<InfoText>())
        info->SetText(rules);
    else
        Log::Show("RulesItem: no rules text on the object; the rules are not shown", Log::LogType::WARNING);
}

}  // namespace VEDErire
