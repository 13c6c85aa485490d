// The wallet popup's web-page road: the server's payment session page in the in-app web view and
// its pushed result.
#include <utility>

#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Server/Sockets/PushMessages.h"
#include "Code/Server/WebsocketListener.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/Wallet/WalletView.h"
#include "Code/Wallet/WebViewPanel.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"

namespace VEDErire {

// Everything that must be ready when answers arrive is set up before the request goes out: the
// push handlers, the touch block with its loading indicator, and the layout watch. The session's
// answer continues in OpenLinkinWebview, the payment's own result in OnTransactionMessage.
void WalletView::OpenWebviewProcess(const std::string& provider) {
    Log::Show("*** OpenWebviewProcess with provider: " + provider);
    EventsManager::OnUserLogged.Remove(m_userLoggedId);
    // Removing the previous id first leaves one login subscription however often a page is
    // requested.
    m_userLoggedId = EventsManager::OnUserLogged.Add([this] { ResetWebsocket(); });
    if (!_setWebsockets) {
        if (!_websocketListener) _websocketListener = gameObject()->AddComponent<WebsocketListener>();
        // The handlers may be called after this view is gone, so they hold a weak pointer and test
        // it before touching `this`. A shared pointer captured here would never expire and the
        // test would mean nothing.
        std::weak_ptr<int> alive = m_alive;
        _websocketListener->CreateWebsocketListener(
            MessageType::onPaypalDepositChange,
            [this, alive](const IMessage& message) {
                if (alive.expired()) return;
                if (const auto* status = dynamic_cast<const TransactionStatusMessage*>(&message))
                    OnTransactionMessage(*status);
            },
            [this, alive] {
                if (!alive.expired()) ErrorFromWeb();
            });
        _setWebsockets = true;
    }
    BlockTouch(true);
    ShowLoading();
    // Without this flag a second call would overwrite m_goLayoutId, and the first CheckLayout
    // handler could no longer be removed.
    if (!m_checkLayoutSubscribed) {
        m_goLayoutId = UIEvents::OnGoLayout.Add([this](int page) { CheckLayout(page); });
        m_checkLayoutSubscribed = true;
    }
    DataManager* data = dataManager;
    if (!data) return;
    std::weak_ptr<int> alive = m_alive;
    data->SendPaymentWebview(
        GetPaymentAmount(), GetPaymentType(), GetPaymentId(),
        [this, alive](const std::optional<ServerBankCalls::WebviewResult>& result) {
            if (!alive.expired()) OpenLinkinWebview(result);
        },
        provider);
}

// A missing result, an empty address and an address that is not https all end in the same general
// alert; only the last is also logged.
void WalletView::OpenLinkinWebview(const std::optional<ServerBankCalls::WebviewResult>& webviewResult) {
    _webviewData = webviewResult;
    // The server layer has released the loading indicator for every answer of this call.
    m_loadingHeld = false;
    const bool secure = webviewResult && IsSecurePageAddress(webviewResult->paymentSessionUrl);
    if (webviewResult && !webviewResult->paymentSessionUrl.empty() && !secure)
        Engine::Debug::LogWarning("WalletView: a payment page address that is not https is not opened");
    if (!secure) {
        if (PopsManager* pops = popupsManager)
            pops->ShowAlertPopup("#ERROR", "#ERROR_GENERAL", "#ACCEPT", false);
        return;
    }
    // A count, not a flag: two sessions opened before any result arrives give 2, so two results
    // are accepted and a third is dropped. Closing the page here leaves the count alone, so a
    // result pushed after the player has left the page still gets through.
    ++m_pendingSessionResults;
    if (WebViewPanel* panel = _webViewPanel.Get())
        panel->SetStyle(webviewResult->webviewBackgroundColor, webviewResult->webviewFontColor);
    m_openPage = StartRoutine("OpenPage", OpenPageRoutine(webviewResult->paymentSessionUrl));
}

// The address is taken by value because the routine can outlive the server answer it came from.
Engine::Routine WalletView::OpenPageRoutine(std::string url) {
    if (WebViewPanel* panel = _webViewPanel.Get()) panel->gameObject()->SetActive(true);
    if (WebView* view = _webView.Get()) {
        Engine::Routine open = view->Open(
            std::move(url), _webViewReference.Get(), [this] { ForceHideLoading(); }, true);
        co_await std::move(open);
    }
    DataManager* data = dataManager;
    const bool tutorialSeen =
        data && data->GetLocalData() && data->GetLocalData()->GetInitialTutorialHasBeenSeen();
    // The bars are raised only once the open routine has finished; missing local data counts as
    // the tutorial not seen.
    SetBarsOrder(BARS_ORDER_OVER_POPUP, false, tutorialSeen);
}

void WalletView::CheckLayout(int page) {
    if (page == LayoutManager::LAYOUT_WALLET) return;
    WebViewForceBack();
    if (PopsManager* pops = popupsManager) pops->ForceClose(false);
}

// FinishWebviewTransaction closes the view a second time. That call finds no platform view any
// more and merely clears the open flags again.
void WalletView::WebViewForceBack() {
    StopRoutine(m_openPage);
    if (WebView* view = _webView.Get()) view->Close();
    if (m_checkLayoutSubscribed) {
        UIEvents::OnGoLayout.Remove(m_goLayoutId);
        m_checkLayoutSubscribed = false;
    }
    RestoreBars();
    FinishWebviewTransaction();
}

void WalletView::FinishWebviewTransaction() {
    Log::Show("/////////=====> FinishWebviewTransaction ");
    RestoreBars();
    BlockTouch(false);
    // Stopping the routine first keeps a suspended OpenPageRoutine from raising the bars again
    // after they were restored.
    StopRoutine(m_openPage);
    if (WebView* view = _webView.Get()) view->Close();
    if (WebViewPanel* panel = _webViewPanel.Get()) panel->gameObject()->SetActive(false);
    if (_automaticMode)
        if (PopsManager* pops = popupsManager) pops->ForceClose(false);
}

// The page is closed before any message is shown, because popups are held back while a page is
// open. A true result leads to completion, false with resultProvider set leads to ErrorFromWeb,
// and false for both shows the rejection text.
void WalletView::OnTransactionMessage(const TransactionStatusMessage& message) {
    // One result per session page this popup opened: a late or repeated message must not mark
    // another payment as paid.
    if (m_pendingSessionResults <= 0) {
        Engine::Debug::LogWarning("WalletView: a deposit result without an open payment session is dropped");
        return;
    }
    --m_pendingSessionResults;
    if (DataManager* data = dataManager) data->UpdateOffersFromServer();
    FinishWebviewTransaction();
    if (message.result) {
        if (_automaticMode)
            CheckWhereToGO();
        else
            ShowTransactionComplete();
    } else if (message.resultProvider) {
        ErrorFromWeb();
    } else {
        ShowMessage("#PAYMENT_REJECTED", false);
    }
}

// With no page open there is nothing to undo, so bars and touch stay as they are. Unlike
// FinishWebviewTransaction, this does not force the popup closed in automatic mode.
void WalletView::OnDisable() {
    if (!_webView || !_webView->IsOpen()) return;
    StopRoutine(m_openPage);
    _webView->Close();
    if (m_checkLayoutSubscribed) {
        UIEvents::OnGoLayout.Remove(m_goLayoutId);
        m_checkLayoutSubscribed = false;
    }
    RestoreBars();
    BlockTouch(false);
    if (WebViewPanel* panel = _webViewPanel.Get()) panel->gameObject()->SetActive(false);
}

// Only the flag is cleared: the listener component stays, and the next OpenWebviewProcess
// registers its handlers on it again.
void WalletView::ResetWebsocket() {
    _setWebsockets = false;
}

}  // namespace VEDErire
