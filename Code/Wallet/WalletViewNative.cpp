// The wallet popup's native roads: the payment gateway's drop-in screen and Apple Pay.
#include <cmath>
#include <utility>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/NetworkController.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/Wallet/ApplePayManager.h"
#include "Code/Wallet/WalletView.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Native/PaymentPlugins.h"

namespace VEDErire {
namespace {

// The wallet popup the popups manager names now, for the class-wide answers.
WalletView* CurrentWallet() {
    PopsManager* pops = AppAccess::Popups();
    return pops ? dynamic_cast<WalletView*>(pops->Current()) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- drop-in

std::string WalletView::PluginClass() {
    return "com.vederire.braintreeunity.BtLauncher";
}

bool WalletView::PluginInstance() {
    return s_pluginInstance;
}

void WalletView::OpenPaypalBraintree() {
    if (ZUVManager* app = zUVManager)
        if (AnalyticsConnector* analytics = app->analytics()) {
            analytics->SendMobileAnalyticsEvent("Deposits");
            analytics->CheckFirstDeposit();
        }
    BlockTouch(true);
    NetworkController* network = zUVManager ? zUVManager->GetNetworkController() : nullptr;
    std::weak_ptr<int> alive = m_alive;
    auto onStatus = [this, alive](int status) {
        if (alive.expired()) return;
        if (status == 0) {
            BlockTouch(false);
            return;
        }
        ShowLoading();
        if (DataManager* data = dataManager)
            data->GetBraintreeToken([this, alive](const std::string& token, bool use3ds,
                                                  const std::optional<FullLocalizedError>& error) {
                if (!alive.expired()) OnGetBrainTreeToken(token, use3ds, error);
            });
    };
    if (network)
        network->CheckStatusNetworkConnection(onStatus);
    else
        onStatus(0);
}

void WalletView::OnGetBrainTreeToken(const std::string& token, bool use3ds,
                                     const std::optional<FullLocalizedError>& error) {
    HideLoading();
    _braintreeToken = token;
    _use3ds = use3ds;
    if (error) {
        BlockTouch(false);
        if (error->ExtraInfo.find("restricted_territory") != std::string::npos)
            ShowMessage("#PAYMENT_RESTRICTED_TERRITORY", false);
        else if (PopsManager* pops = popupsManager)
            pops->ShowCriticalError(true);
        return;
    }
    // The plug-in's class and instance are made on the first drop-in.
    if (!s_pluginInstance) {
        Log::Show("Drop-in plug-in: " + PluginClass());
        s_pluginInstance = true;
    }
    Engine::PaymentDropIn::Request request;
    request.clientToken = token;
    request.amount = GetPaymentAmount();
    request.secure3D = use3ds;
    std::weak_ptr<int> alive = m_alive;
    // The drop-in answers on the main loop, never inside this call.
    Engine::PaymentDropIn::Show(request, [this, alive](const Engine::PaymentDropIn::Answer& answer) {
        if (!alive.expired())
            FinishBrainTree(answer.State(), answer.nonce, answer.deviceData, answer.countryCode);
    });
}

void WalletView::FinishBrainTree(int state, const std::string& nonce, const std::string& deviceData,
                                 const std::string& countryCode) {
    (void)countryCode;
    if (state != Engine::PaymentDropIn::STATE_COMPLETED) {
        BlockTouch(false);
        HideLoading();
        return;
    }
    ShowLoading();
    if (DataManager* data = dataManager)
        data->SendBraintreeTransaction(nonce, deviceData, GetPaymentId(), GetPaymentType(),
                                       GetPaymentAmount(), &WalletView::OnsTransactionCompleted);
}

void WalletView::CallbackFromBraintreePlugin(int state, const std::string& nonce,
                                             const std::string& deviceData) {
    WalletView* wallet = CurrentWallet();
    if (!wallet) return;
    if (state != Engine::PaymentDropIn::STATE_COMPLETED) {
        wallet->BlockTouch(false);
        wallet->HideLoading();
        if (state == Engine::PaymentDropIn::STATE_FAILED) wallet->ShowMessage("#CRITICAL_ERROR", false);
        return;
    }
    wallet->FinishBrainTree(state, nonce, deviceData, {});
}

void WalletView::OnsTransactionCompleted(bool success, const std::optional<FullLocalizedError>& error) {
    WalletView* wallet = CurrentWallet();
    if (!wallet) return;
    wallet->HideLoading();
    wallet->BlockTouch(false);
    if (success)
        wallet->ShowTransactionComplete();
    else
        wallet->ShowError(error.value_or(FullLocalizedError{}));
}

// ---------------------------------------------------------------- Apple Pay

ServerBankCalls::ApplePayPaymentSelected WalletView::GetApplePayPaymentSelected() {
    ServerBankCalls::ApplePayPaymentSelected selected;
    selected.amount = GetPaymentAmount();
    selected.promoCode = GetPaymentType();
    selected.paymentId = GetPaymentId();
    return selected;
}

void WalletView::RequestApplePayData() {
    DataManager* data = dataManager;
    if (!data) return;
    std::weak_ptr<int> alive = m_alive;
    data->GetApplePayPaymentData(
        [this, alive](const std::optional<ServerBankCalls::ApplePayPaymentInfo>& info) {
            if (!alive.expired()) OnApplePayPaymentDataReceived(info);
        },
        GetApplePayPaymentSelected());
}

void WalletView::OnApplePayPaymentDataReceived(
    const std::optional<ServerBankCalls::ApplePayPaymentInfo>& info) {
    if (!info) {
        ShowMessage("#PAYMENT_SERVER_ERROR_UNKNOWN", false);
        return;
    }
    // Whole cents, halves to the even neighbour.
    const float rounded =
        static_cast<float>(std::nearbyint(static_cast<double>(info->amount) * 100.0) / 100.0);
    if (!_applePayManager) _applePayManager = gameObject()->AddComponent<ApplePayManager>();
    std::weak_ptr<int> alive = m_alive;
    _applePayManager->CallApplePay(rounded, *info, [this, alive](const std::string& result) {
        if (!alive.expired()) ApplePayCompleted(result);
    });
}

void WalletView::ApplePayCompleted(const std::string& result) {
    if (result == "ERROR") {
        ShowMessage("#PAYMENT_SERVER_ERROR_UNKNOWN", false);
        return;
    }
    if (DataManager* data = dataManager) data->UpdateOffersFromServer();
    ShowTransactionComplete();
}

}  // namespace VEDErire
