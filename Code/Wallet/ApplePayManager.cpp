/*
 * Carries one Apple Pay payment from the wallet's request to the server. CallApplePay stores the
 * callback, the merchant settings and the payment id in static members, and StartApplePay builds
 * the sheet's request from them. When the sheet reports success, OnPaymentAuthorized combines the
 * stored id with the new token and passes both to DataManager. Because this state is static, all
 * instances share it and a later start replaces the values of an earlier one.
 */
#include "Code/Wallet/ApplePayManager.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Native/PaymentPlugins.h"

namespace VEDErire {
namespace {

// The invariant culture's text of the amount: a point, no grouping.
std::string Invariant(float amount) {
    // snprintf cuts longer text to fit and still terminates it; 12.5 becomes "12.50".
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(amount));
    return buffer;
}

}  // namespace

void ApplePayManager::CallApplePay(float amount, const ServerBankCalls::ApplePayPaymentInfo& paymentInfo,
                                   Result result) {
    Log::Show("[ApplePay] CallApplePay amount=" + Invariant(amount) + " currency=" + paymentInfo.currency +
              " merchant=" + paymentInfo.applePayMerchantIdentifier +
              " showBillingContact=" + (paymentInfo.requestBillingContact ? "True" : "False"));
    _result = std::move(result);
    if (!Engine::ApplePay::IsAvailable()) {
        Log::Show("[ApplePay] Not available. Tried: " + Invariant(amount) + " " + paymentInfo.currency);
        return;
    }
    // The merchant, the contact flag and the payment id must all be stored before StartApplePay,
    // which copies them into the request and takes just amount and currency as arguments.
    SetApplePayMerchant(paymentInfo.applePayMerchantIdentifier);
    SetApplePayShowBillingContact(paymentInfo.requestBillingContact ? 1 : 0);
    ServerBankCalls::NativeApplePayParameters parameters;
    parameters.payId = paymentInfo.payId;
    _nativeApplePayParameters = std::move(parameters);
    StartApplePay(Invariant(amount), paymentInfo.currency);
}

void ApplePayManager::OnPaymentAuthorized(const std::string& tokenJson) {
    DataManager* data = AppAccess::Data();
    // A token is useless without the payment id it belongs to, so it is dropped with a warning
    // when no parameters are stored or DataManager is absent.
    if (!data || !_nativeApplePayParameters) {
        Log::Show("[ApplePay] A payment token came without a payment in progress", Log::LogType::WARNING);
        return;
    }
    data->SendApplePayNativePayment(*_nativeApplePayParameters, tokenJson, _result);
}

void ApplePayManager::SetApplePayMerchant(const std::string& merchant) {
    if (!Engine::ApplePay::IsAvailable()) {
        Log::Show("[ApplePay] Not available. Tried merchant: " + merchant);
        return;
    }
    s_merchant = merchant;
}

void ApplePayManager::SetApplePayShowBillingContact(int show) {
    if (!Engine::ApplePay::IsAvailable()) {
        Log::Show("[ApplePay] Not available. showBillingContact=" + std::to_string(show));
        return;
    }
    // Exactly 1 means true; any other number, such as 2, counts as false.
    s_showBillingContact = show == 1;
}

void ApplePayManager::StartApplePay(const std::string& amount, const std::string& currency) {
    if (!Engine::ApplePay::IsAvailable()) {
        Log::Show("[ApplePay] Not available. Tried: " + amount + " " + currency);
        return;
    }
    Engine::ApplePay::Request request;
    // The amount arrives as text and is parsed back here, so "12.50" becomes 12.5.
    request.amount = std::strtof(amount.c_str(), nullptr);
    request.currency = currency;
    request.payId = _nativeApplePayParameters ? _nativeApplePayParameters->payId : std::string();
    request.merchantIdentifier = s_merchant;
    request.requestBillingContact = s_showBillingContact;
    // The answer comes through a callback that may run after this component is gone, so it holds a
    // Ref and checks it instead of capturing the raw pointer.
    Engine::Ref<ApplePayManager> self(this);
    Engine::ApplePay::Present(request, [self](const Engine::ApplePay::Answer& answer) {
        // Only an authorised payment sends a message; a dismissed or failed sheet sends nothing.
        if (answer.outcome != Engine::PaymentOutcome::Success) return;
        if (ApplePayManager* manager = self.Get()) manager->OnPaymentAuthorized(answer.tokenJson);
    });
}

}  // namespace VEDErire
