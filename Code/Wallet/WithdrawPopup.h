#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/WalletRecords.h"
#include "Code/UI/Core/PopUp.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class GameObject;
class InputField;
class Text;
class Toggle;
}  // namespace Engine

namespace VEDErire {

struct FullLocalizedError;
class WithdrawBankAccountPanel;
class WithdrawPaypalPanel;

// "Withdraw": the withdrawable balance, the amount checked against the server's limits, the
// payout method, and the pending withdrawal with its cancel. Every limit comes from the server's
// withdrawal information; the popup holds no amount of its own. Opened with an empty list.
class WithdrawPopup : public PopUp {
public:
    // The extra information of a refused withdrawal.
    struct MinimumDeposit {
        std::string code;
        float minDepositAmount = 0;

        ZUV_RECORD(MinimumDeposit, code, minDepositAmount)
    };

    static constexpr const char* MIN_DEPOSIT_CODE = "player_payout_error_min_deposit";
    static constexpr const char* CANCEL_ROUTE = "withdrawMenu";

    void Init() override;
    void Localize() override;
    void ClearListeners() override;
    void Populate(const std::vector<std::any>&) override {}
    void GoBack() override;
    void OnDestroy() override;

    // Sends the withdrawal of currentWithdrawPaypal with these details (for either method).
    void ShowWithDrawPaypal(const PlayerPayoutData& payoutData);
    // A method panel was closed: the main panel and the close button come back.
    void ShowPrincipalPanel();

    void TryWithdraw();
    void GoInfoAvailable();
    void SendPaypalCancelWithdraw();
    void OpenFullVersion();
    void ShowWithDrawCard();
    // Cuts the text after two decimals ("12.345" gives "12.34"); text without two decimals after
    // a separator stays as it is.
    static std::string FormatWithdrawTwoDecimals(const std::string& value);
    // The amount field's check against the limits.
    void CheckAmount(const std::string& value);
    void UpdateView(const WithdrawData& data);
    void UnsucribeAll();

    // The symbol of the withdrawal's currency.
    std::string CurrencySymbol() const;
    // The amount a panel shows: cents to the nearest, halfway to even.
    static float ShownAmount(float amount);

    WithdrawData currentWithdrawData;
    float currentWithdrawPaypal = 0;
    float currentWithdrawCreditCard = 0;
    int minMatchesToWithdraw = 0;
    int numMatchesPlayed = 0;
    std::string pendingWithdraw;
    std::string cancelWithdrawalId;
    std::string errorDescription;
    bool hasErrorWithdrawFromServer = false;
    bool isNoPaymentsVersion = false;
    bool _isSinglePayMethod = false;
    std::string _currentSinglePayMethod;
    bool _isWithdrawCancelling = false;
    std::optional<Engine::Sprite> _enableButtonSprite;
    std::optional<Engine::Sprite> _disableButtonSprite;

    Engine::Ref<Engine::Text> _subtitle, _earnings, _availableLabel, _balanceLabel, m_amountPaypal,
        m_withdrawPaypal, m_withdrawInfoBonus, _pendingLabel, _extraInfo, MoneyAvailablePaypal,
        BonusWithdrawPaypal, WithdrawPaypalTaxLabel, pendingValue, _methodTitle, _paypalToggleLabel,
        _bankAccountToggleLabel, _singlePayMethods;
    Engine::Ref<Engine::Button> goBackButton;
    Engine::Ref<Engine::Button> infoTotalAvailablePPButton;
    Engine::Ref<Engine::Button> WithdrawPaypalButton;
    Engine::Ref<Engine::InputField> WithdrawPaypalInput;
    Engine::Ref<Engine::Toggle> _paypalToggle;
    Engine::Ref<Engine::Toggle> _bankAccountToggle;
    Engine::Ref<Engine::GameObject> _togglePayMethods;
    Engine::Ref<Engine::GameObject> withdrawPanel;
    Engine::Ref<Engine::GameObject> withdrawCancelPanel;
    Engine::Ref<Engine::GameObject> _backgroundPanel;
    Engine::Ref<WithdrawPaypalPanel> _paypalPanel;
    Engine::Ref<WithdrawBankAccountPanel> _bankAccountPanel;

    // The style last given to the main button's label.
    const std::string& MainButtonStyle() const { return m_mainStyle; }

    // A labelled placeholder popup until its art exists.
    static Engine::Template MakeTemplate();

private:
    void OnFirstData(const WithdrawData& data);
    void OnGeneralError(const FullLocalizedError& error);
    void OnSendFailure(const FullLocalizedError& error);
    void OnWithdrawDone();
    void OnAcceptedData(const WithdrawData& data);
    void OnContinue(const WithdrawData& data);
    void Reload();
    void OnReloadData(const WithdrawData& data);

    void SetPayMethods(const WithdrawData& data);
    void SetWithdrawStatus();
    void SetMainButton(bool enabled);
    void SetMainAction(void (WithdrawPopup::*action)());
    void ShowAdvert(const std::string& text);
    void OpenSuccess();
    void GoBackPopUp();
    std::string Text(const char* key, bool toUpper = false) const;
    static Engine::Routine SetWithdrawCancelStatus(Engine::Ref<WithdrawPopup> popup);
    void ShowPending();

    // The details of the withdrawal on its way; stored once the server took it.
    std::optional<PlayerPayoutData> m_sentRecord;
    std::string m_mainStyle;
    UnSubscribeListener m_unsubscribeAll;
};

}  // namespace VEDErire
