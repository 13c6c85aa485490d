#pragma once

#include <string>
#include <vector>

#include "Code/Core/MatchRecords.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Text;
}

namespace VEDErire {

class AppTextStyles;
class DataManager;
class NumberCountingAnimation;

// What the match gives the player: money, practice coins, stars and cups, and the main prize
// that counts up. For two-player wins and draws it also settles the players' earnings in the
// shared match record, which later panels read.
class SubMedalPanelRV : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> _stars, _gg, _real, _realCups, _fakeCups, _realExtraCups, _fakeExtraCups;
    Engine::Ref<Engine::Text> _mainPrizeText;
    Engine::Ref<NumberCountingAnimation> _mainPrizeAnimation;
    Engine::Ref<AppTextStyles> appTextStyles;

    void SetUp(MatchEndData& match, bool comeFromGamesView);
    void SetInitialState();
    void SetUpMultiPlayer();
    void SetUpTwoPlayers();
    void SetDataFrom(const std::vector<AmountType>& data, int cups);
    void SetDataFrom(const std::vector<PotPrize>& prizes);
    // Amount 0 hides the text; otherwise "+" and the amount with its icon, and " HOST" when asked.
    void SetPrizeText(const std::string& prizeType, float amount, const Engine::Ref<Engine::Text>& text,
                      bool useHostText);
    void SetMainPrize();
    void SetMainPrize(MatchEndData& match);

    void OnDestroy() override;
    void UnsubscribeAll();

private:
    std::vector<Engine::Ref<Engine::Text>> Texts() const;
    void SetCupTexts(const Player& own);
    void SetReal(float amount);

    DataManager* _dataManager = nullptr;
    MatchEndData* _matchEndData = nullptr;
};

}  // namespace VEDErire
