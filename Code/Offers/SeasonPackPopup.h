#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/WalletRecords.h"
#include "Code/UI/Core/PopUp.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class Text;
class Transform;
}  // namespace Engine

namespace VEDErire {

struct FullLocalizedError;

// The "Season Pack" popup: the pass's benefits and both monthly prices. The pass is bought from
// the real balance (bonus cash left out) when that covers the offer price, else through a deposit
// in the wallet popup.
class SeasonPackPopup : public PopUp {
public:
    Engine::Template _lineOfferText;  // one benefit line: an object with a Text
    Engine::Ref<Engine::Transform> _offersPanel;
    Engine::Ref<Engine::Button> _buySeassonPass;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Text> _realOfferText;
    Engine::Ref<Engine::Text> _realPrizeText;

    static Engine::Template MakeTemplate();

    // "$14.99<size=75%>/" and the month's text.
    static std::string MonthlyPrice(float amount, const std::string& month);
    // The pass is paid from the balance: a deposit was made and real money without bonus cash covers it.
    static bool PaysFromBalance(bool depositDone, float real, float bonus, float offerPrice);

    void Populate(const std::vector<std::any>& args) override;
    void Localize() override {}
    void ClearListeners() override {}
    void GoBack() override;

    void SetOffersTexts(const SeasonPassData& data);
    void DecideWhereToGo();
    void BuySeassonPass();
    void OnNotificationClick();
    void OnGetMoneyFromRealBalance(bool result, const std::optional<FullLocalizedError>& error);
    void ShowConfirm();
    void OnBalanceUpdatedAnimation();
    void GoToWallet();

    const std::optional<SeasonPassData>& Shown() const { return _seasonPassData; }
    const WalletData::Payments& Payment() const { return _payment; }

private:
    WalletData::Payments _payment;
    std::optional<SeasonPassData> _seasonPassData;
};

}  // namespace VEDErire
