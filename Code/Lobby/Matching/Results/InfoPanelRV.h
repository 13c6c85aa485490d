#pragma once

#include <string>

#include "Code/Core/MatchRecords.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace VEDErire {

class LocalizationManager;

// The result screen's footer: players, fee and date on one line, and the match id with its copy
// button.
class InfoPanelRV : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> copyMatchIDButton;
    Engine::Ref<Engine::Text> m_fee, m_matchID;
    std::string titleValue, feeValue, dateValue, id;
    std::string titleLocalized, feeLocalized, dateLocalized, IDLocalized;

    void SetUp(const MatchEndData& match, bool comeFromGames);
    void CopyMatchToClipboard();
    void LocalizeTexts();
    void PopulateInfo(const MatchEndData& match, bool comeFromGames);
    void AddListeners();
    void CheckSpin() {}

    void OnDestroy() override;
    void UnsubscribeAll();

    // "SPINS 1.5" / "$ 2": the entry's sign, a blank and the amount in K/M/B form.
    static std::string FeeText(const AmountType& entry);

private:
    LocalizationManager* localizationManager = nullptr;
};

}  // namespace VEDErire
