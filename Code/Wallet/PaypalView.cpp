/*
 * Begins a purchase with the server and opens the page it answers with in a web view. Populate
 * reads the payment from its arguments and starts the transaction; the reply comes back through
 * TransactionComplete, which shows an error or fills the URL and headers that the web view step
 * needs.
 */
#include <utility>

#include "Code/Core/DataManager.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/Wallet/CreditCardView.h"
#include "Code/Wallet/WalletView.h"
#include "Engine/Core/GameObject.h"

namespace VEDErire {

void PaypalView::Init() {
    WebPaymentPage::Init();
    if (UIManager* ui = uiManager) ui->HideAllUI();
    // Rearms GoBack, which works once per Init.
    triggered = false;
}

void PaypalView::Populate(const std::vector<std::any>& args) {
    ClearPage();
    payment.reset();
    if (!args.empty())
        if (const auto* p = std::any_cast<WalletData::Payments>(&args[0])) payment = *p;
    myWalletView = nullptr;
    if (args.size() > 1) {
        Engine::GameObject* go = nullptr;
        // The wallet object may arrive as a Ref or a raw pointer; the pointer form of any_cast
        // gives null on another type instead of throwing.
        if (const auto* ref = std::any_cast<Engine::Ref<Engine::GameObject>>(&args[1]))
            go = ref->Get();
        else if (const auto* raw = std::any_cast<Engine::GameObject*>(&args[1]))
            go = *raw;
        myWalletView = go ? go->GetComponent<WalletView>() : nullptr;
    }
    DataManager* data = dataManager;
    if (!payment || !data) return;
    // The token marks the current request: replacing it expires the weak pointer held by an
    // earlier callback, so a late reply is dropped before it touches this view.
    m_request = std::make_shared<int>(0);
    std::weak_ptr<int> request = m_request;
    data->BeginBuyTransaction(payment->amount, payment->currency, payment->id,
                              [this, request](bool success, const std::string& result,
                                              const std::map<std::string, std::string>& headers) {
                                  if (!request.expired()) TransactionComplete(success, result, headers);
                              });
}

void PaypalView::TransactionComplete(bool success, const std::string& result,
                                     const std::map<std::string, std::string>& headersDict) {
    if (!success) {
        // On failure the map carries the message: its first value in key order is shown, or an
        // empty text when there is none.
        OpenPopUpError(headersDict.empty() ? std::string() : headersDict.begin()->second);
        return;
    }
    _finalURL = result;
    keysArr.clear();
    valuesArr.clear();
    for (const auto& [name, value] : headersDict) {
        keysArr.push_back(name);
        valuesArr.push_back(value);
    }
    _headers = MyDictionaryToJson(headersDict);
    OpenWebViewTapped();
    // The signed headers are handed to the plug-in, never kept after that.
    keysArr.clear();
    valuesArr.clear();
    _headers.clear();
}

bool PaypalView::MayLoadPage() const {
    DataManager* data = dataManager;
    ServerDataManager* server = data ? data->ServerManager() : nullptr;
    const std::string api = server ? server->BASE_API_URL() : std::string();
    // An empty base would be a prefix of every URL, so it is refused first.
    return !api.empty() && _finalURL.compare(0, api.size(), api) == 0;
}

void PaypalView::OpenPopUpError(const std::string& localizedError) {
    OpenPopUpAlert(localizedError);
}

void PaypalView::GoBack() {
    if (triggered) return;
    triggered = true;
    PaymentPageView::GoBack();
}

}  // namespace VEDErire
