/*
 * Gives each tab its two logos, its league and a shared tap handler, then marks the starting tab.
 * From then on a tap moves the selection and passes the league to the owner's action.
 */
#include "Code/UI/Widgets/TabsMenu.h"

#include "Code/UI/Widgets/LeagueTabButton.h"

namespace VEDErire {

void TabsMenu::Init(LeagueMoneyType leagueMoneyType) {
    SetButton(_buttonBronze.Get(), _logoBronzeOn, _logoBronzeOff, LeagueMoneyType::Bronze);
    SetButton(_buttonGold.Get(), _logoGoldOn, _logoGoldOff, LeagueMoneyType::Gold);
    SetButton(_buttonDiamond.Get(), _logoDiamondOn, _logoDiamondOff, LeagueMoneyType::Diamond);
    InitActiveTab(leagueMoneyType);
}

void TabsMenu::SetButton(LeagueTabButton* button, const Engine::Sprite& logoOn, const Engine::Sprite& logoOff,
                         LeagueMoneyType leagueType) {
    if (!button) return;
    // The handler keeps a plain pointer to this menu, so the menu must outlive any tap on its
    // tabs.
    button->SetData(logoOn, logoOff, leagueType, [this](LeagueTabButton* tapped) { OnClickedTab(tapped); });
}

void TabsMenu::InitActiveTab(LeagueMoneyType leagueMoneyType) {
    switch (leagueMoneyType) {
        case LeagueMoneyType::Gold:
            _lastButton = _buttonGold;
            break;
        case LeagueMoneyType::Bronze:
            _lastButton = _buttonBronze;
            break;
        // Any value other than gold or bronze selects the diamond tab.
        default:
            _lastButton = _buttonDiamond;
            break;
    }
    if (LeagueTabButton* tab = _lastButton.Get()) tab->SetOnOff(true);
}

void TabsMenu::OnClickedTab(LeagueTabButton* button) {
    if (!button) return;
    // Off comes before on, so tapping the tab already selected leaves it on; the action runs again
    // in that case too.
    if (LeagueTabButton* last = _lastButton.Get()) last->SetOnOff(false);
    button->SetOnOff(true);
    _lastButton = button;
    if (_onClickLeagueTab) _onClickLeagueTab(button->TypeLeague());
}

}  // namespace VEDErire
