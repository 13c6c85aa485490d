#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Code/Server/ServerBankCalls.h"
#include "Engine/Core/Component.h"

namespace VEDErire {

// Starts the native Apple Pay sheet for the wallet popup and hands the authorised token to the
// server. The sheet answers by message (OnPaymentAuthorized); a dismissed sheet sends nothing.
// The token is never logged.
class ApplePayManager : public Engine::Behaviour {
public:
    using Result = std::function<void(const std::string&)>;

    // Logs the request, keeps the callback and, where Apple Pay exists, opens the sheet.
    void CallApplePay(float amount, const ServerBankCalls::ApplePayPaymentInfo& paymentInfo, Result result);
    // The native side's message with the authorised payment token.
    void OnPaymentAuthorized(const std::string& tokenJson);

    // The native entry points.
    static void SetApplePayMerchant(const std::string& merchant);
    static void SetApplePayShowBillingContact(int show);
    void StartApplePay(const std::string& amount, const std::string& currency);

    // Replaced by each start of Apple Pay.
    static inline std::optional<ServerBankCalls::NativeApplePayParameters> _nativeApplePayParameters;
    static inline Result _result;

private:
    static inline std::string s_merchant;
    static inline bool s_showBillingContact = false;
};

}  // namespace VEDErire
