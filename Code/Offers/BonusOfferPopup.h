#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/WalletRecords.h"
#include "Code/UI/Core/PopUp.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace VEDErire {

// "Bonus Offer": the wallet's first offer as a bonus for a deposit, with a countdown in days,
// hours, minutes and seconds; when it runs out the offer is shown finished and cannot be taken.
// Its first showing starts the offer's period on the server.
class BonusOfferPopup : public PopUp {
public:
    ~BonusOfferPopup() override;

    void Init() override;
    void Populate(const std::vector<std::any>&) override {}
    void Localize() override;
    void ClearListeners() override;
    void GoBack() override;
    void OnDisable() override;

    void RunLogic();
    void StartTimer();
    void CheckBonusViewed();
    void OnCheckBonusViewed(bool success, const std::optional<WalletData::Payments>& result);
    void BlockOffer();
    void OnWalletDataLoaded();
    void GoToCheckBirthDateAndPay() { GoToWallet(); }
    void GoToCheckBirthDateAndGoWallet() { GoToWallet(); }
    void GoToWallet();
    void GoToPay() { GoToWallet(); }
    void UnsucribeAll();
    // No flow calls it: the outcome of a card payment made elsewhere.
    void TransactionComplete(bool success, const std::string& result, const std::string& signatureCCData,
                             bool directPayment);

    // "{0} : {1} : {2} : {3}": days, hours, minutes and seconds, each at least two digits.
    static std::string RemainingText(int64_t seconds);

    const WalletData::Payments& Payment() const { return payment; }

    Engine::Ref<Engine::Text> headerTitleText;
    Engine::Ref<Engine::Text> subHeaderTitleText;
    Engine::Ref<Engine::Text> limitedTimeOfferText;
    Engine::Ref<Engine::Text> bonusCashText;
    Engine::Ref<Engine::Text> claimNowText;
    Engine::Ref<Engine::Text> timeEndsText;
    Engine::Ref<Engine::Text> finishedOffer;
    Engine::Ref<Engine::Text> depositText;
    Engine::Ref<Engine::Text> depositBonusText;
    Engine::Ref<Engine::Text> timeEndsTimeText;
    Engine::Ref<Engine::Button> confirmButton;
    std::function<void()> backAction;
    std::function<void()> confirmAction;
    std::function<void()> goWalletViewAction;
    bool forceExitTimer = false;
    std::string nickCreditCard;

    static Engine::Template MakeTemplate();

private:
    Engine::Routine Countdown(Engine::DateTime end);
    void StopTimer();
    void Subscribe();

    Engine::RoutineHandle currentTemporalRewardCorutine;
    WalletData::Payments payment;
    std::string buttonText;
    bool m_subscribed = false;
    // The period is started once per opening, even when the server answers with an unseen offer.
    bool m_askedViewed = false;
};

}  // namespace VEDErire
