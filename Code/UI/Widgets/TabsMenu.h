/*
 * Declares a three-tab league selector that remembers the selected tab and reports taps through
 * one replaceable action.
 */
#pragma once

#include <functional>

#include "Code/UI/Widgets/LeagueMoneyType.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Sprite.h"

namespace VEDErire {

class LeagueTabButton;

// The row of league tabs (bronze, gold, diamond): one selected, a tap selects another and says which.
class TabsMenu : public Engine::Behaviour {
public:
    Engine::Ref<LeagueTabButton> _buttonBronze;
    Engine::Ref<LeagueTabButton> _buttonGold;
    Engine::Ref<LeagueTabButton> _buttonDiamond;
    // Init hands these pairs to the tabs, so they have to be filled before it is called.
    Engine::Sprite _logoBronzeOn, _logoBronzeOff;
    Engine::Sprite _logoGoldOn, _logoGoldOff;
    Engine::Sprite _logoDiamondOn, _logoDiamondOff;

    void Init(LeagueMoneyType leagueMoneyType);
    // Replaces the earlier action; an empty one makes taps change the selection silently.
    void SetAction(std::function<void(LeagueMoneyType)> onClickLeagueTab) {
        _onClickLeagueTab = std::move(onClickLeagueTab);
    }
    void SetButton(LeagueTabButton* button, const Engine::Sprite& logoOn, const Engine::Sprite& logoOff,
                   LeagueMoneyType leagueType);
    // Selects a tab without running the action, which is left to OnClickedTab.
    void InitActiveTab(LeagueMoneyType leagueMoneyType);
    void OnClickedTab(LeagueTabButton* button);

    LeagueTabButton* LastButton() const { return _lastButton.Get(); }

private:
    // Empty until InitActiveTab or a tap sets it, so LastButton can return null.
    Engine::Ref<LeagueTabButton> _lastButton;
    std::function<void(LeagueMoneyType)> _onClickLeagueTab;
};

}  // namespace VEDErire
