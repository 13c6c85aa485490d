/*
 * Takes a payment page from its checked address to a single outcome. OpenWebView hands the plug-in
 * two callback objects and also arms static handlers for the native bridge, so one outcome may
 * come by two roads; both meet in Deliver, which lets the first one through. Plug-in callbacks go
 * through NativeQueue and reach the page by m_self, a shared reference that is checked again when
 * the queued work runs. Init creates m_self, so it has to run before a page is opened.
 */
#include "Code/Wallet/WebPaymentPage.h"

#include <utility>

#include "Code/Core/EventsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/Wallet/WebViewPanel.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Native/NativeQueue.h"
#include "Engine/Native/WebViewPlugin.h"
#include "Engine/UI/Button.h"

namespace VEDErire {

// The plug-in's callback objects: called on a plug-in thread, they only queue the page's work.
class PageLoadingCallback final : public Engine::WebViewPlugin::WebViewCallback {
public:
    explicit PageLoadingCallback(WebPaymentPage::PageRef page) : m_page(std::move(page)) {}
    void onStartLoading(bool isLoading) override { Queue(isLoading); }
    void onFinishLoading(bool isFinishLoading) override { Queue(isFinishLoading); }

private:
    // The closure gets its own copy of the shared pointer, so the queued work does not depend on
    // this callback object still existing.
    void Queue(bool flag) {
        WebPaymentPage::PageRef page = m_page;
        Engine::NativeQueue::Post([page, flag] {
            if (WebPaymentPage* view = page->Get()) view->FinishLoadingAndroid(flag);
        });
    }
    WebPaymentPage::PageRef m_page;
};

// Carries the number of the opening it was made for. If page 1 reports after page 2 has opened, it
// brings 1 while m_opening is 2, and PluginResult drops it.
class PageResultCallback final : public Engine::WebViewPlugin::WebViewResultCallback {
public:
    PageResultCallback(WebPaymentPage::PageRef page, std::uint64_t opening)
        : m_page(std::move(page)), m_opening(opening) {}
    void onResult(int result) override {
        WebPaymentPage::PageRef page = m_page;
        const std::uint64_t opening = m_opening;
        Engine::NativeQueue::Post([page, opening, result] {
            if (WebPaymentPage* view = page->Get()) view->PluginResult(opening, result);
        });
    }

private:
    WebPaymentPage::PageRef m_page;
    std::uint64_t m_opening;
};

// ---------------------------------------------------------------- native bridge entries

void WebPaymentPage::closeWebViewHandler(int result) {
    // The static slot is emptied before the call, so a handler that arms a new one does not lose
    // it afterwards, and a repeated notification finds nothing to run.
    if (std::function<void(int)> handler = std::exchange(onCloseWebView, {})) handler(result);
}

void WebPaymentPage::closeButtonHandler(int result) {
    // Moving the handler into a local also matters because Deliver clears onButtonPressed while
    // this very handler is running; the local copy keeps the running closure alive.
    if (std::function<void(int)> handler = std::exchange(onButtonPressed, {})) handler(result);
}

void WebPaymentPage::startLoadingHandler(bool result) {
    if (std::function<void(bool)> handler = std::exchange(onStartLoading, {})) handler(result);
}

void WebPaymentPage::finishLoadingHandler(bool result) {
    if (std::function<void(bool)> handler = std::exchange(onFinishLoading, {})) handler(result);
}

// ---------------------------------------------------------------- the page

void WebPaymentPage::Init() {
    View::Init();
    // Made once and kept across repeated Init calls, so callbacks handed out earlier still share
    // the same reference.
    if (!m_self) m_self = std::make_shared<Engine::Ref<WebPaymentPage>>(this);
    Localize();
    // Clearing before adding keeps a second Init from making one tap go back twice.
    ClearListeners();
    if (Engine::Button* back = backButton.Get()) back->onClick.Add([this] { GoBack(); });
    if (Engine::GameObject* mark = spinner.Get()) mark->SetActive(true);
    HideEditorCallbacks();
    EventsManager::OnUnSubscribe.Remove(m_unSubscribeId);
    m_unSubscribeId = EventsManager::OnUnSubscribe.Add([this] { UnsucribeAll(); });
}

void WebPaymentPage::ClearListeners() {
    if (Engine::Button* back = backButton.Get()) back->onClick.Clear();
}

void WebPaymentPage::ClearPage() {
    _finalURL.clear();
    _headers.clear();
    keysArr.clear();
    valuesArr.clear();
}

// The activity is set once for all pages, since the flag is static, while the instance is compared
// on each call so that a replaced one is picked up. A null return sends OpenWebView to the test
// buttons.
Engine::WebViewPlugin* WebPaymentPage::Plugin() {
    if (!_pluginClass) {
        Engine::WebViewPlugin::SetMainActivity();
        _pluginClass = true;
    }
    if (!_pluginInstance || _pluginInstance != Engine::WebViewPlugin::getInstance())
        _pluginInstance = Engine::WebViewPlugin::getInstance();
    return _pluginInstance;
}

// On a screen 2000 high with the bar's lower edge at y 1800, the result is (2000 - 1800) * 100 /
// 2000 = 10 percent. No bar or a zero height gives 0, which also avoids dividing by zero.
float WebPaymentPage::TopBarShift() const {
    const float height = static_cast<float>(Engine::Screen::height());
    const Engine::RectTransform* bar = topBar.Get();
    if (!bar || height <= 0) return 0;
    const auto corners = bar->GetWorldCorners();
    return (height - corners[0].y) * 100.f / height;
}

bool WebPaymentPage::SpinnerShown() const {
    const Engine::GameObject* mark = spinner.Get();
    return mark && mark->activeSelf();
}

void WebPaymentPage::OpenWebViewTapped() {
    if (Engine::GameObject* area = panelWebview.Get()) area->SetActive(true);
    OpenWebView(TopBarShift());
}

void WebPaymentPage::OpenWebView(float pixelShift) {
    // A new opening: an outcome of an earlier one no longer counts.
    const std::uint64_t opening = ++m_opening;
    m_outcomeDelivered = false;
    PageRef self = m_self;
    // The slots are static, so arming them here replaces whatever another page had left pending.
    // Each handler looks the page up through m_self and does nothing once it is gone.
    onButtonPressed = [self](int code) {
        if (WebPaymentPage* page = self ? self->Get() : nullptr)
            page->Deliver(code, &WebPaymentPage::WebViewResult);
    };
    onStartLoading = [self](bool flag) {
        if (WebPaymentPage* page = self ? self->Get() : nullptr) page->StartLoading(flag);
    };
    onFinishLoading = [self](bool flag) {
        if (WebPaymentPage* page = self ? self->Get() : nullptr) page->FinishLoading(flag);
    };
    // Besides the https rule, a derived page can veto the load through MayLoadPage; either refusal
    // comes before the plug-in is touched.
    if (!IsSecurePageAddress(_finalURL) || !MayLoadPage()) {
        Engine::Debug::LogWarning("WebPaymentPage: the page address is refused; no page opens");
        return;
    }
    Engine::WebViewPlugin* plugin = Plugin();
    if (!plugin) {
        ShowEditorCallbacks();
        return;
    }
    auto loading = std::make_shared<PageLoadingCallback>(m_self);
    auto result = std::make_shared<PageResultCallback>(m_self, opening);
    // Wrapped in std::string so that the text is compared, not the two pointers.
    if (std::string(PluginOperation()) == "showWebViewCC")
        plugin->showWebViewCC(_finalURL, pixelShift, keysArr, valuesArr, loading, result);
    else
        plugin->showWebView(_finalURL, pixelShift, keysArr, valuesArr, loading, result);
}

void WebPaymentPage::PluginResult(std::uint64_t opening, int code) {
    if (opening != m_opening) {
        Engine::Debug::Log("WebPaymentPage: an outcome of an earlier page is dropped");
        return;
    }
    // This road ends in WebViewResultAndroid, the bridge's in WebViewResult, which forwards to the
    // same method unless a page overrides it.
    Deliver(code, &WebPaymentPage::WebViewResultAndroid);
}

// If success arrives through closeButtonHandler and then again from the plug-in, the second finds
// m_outcomeDelivered set and is dropped.
void WebPaymentPage::Deliver(int code, void (WebPaymentPage::*outcome)(int)) {
    const bool isOutcome = code == Engine::WebViewPlugin::RESULT_SUCCESS ||
                           code == Engine::WebViewPlugin::RESULT_CLOSED ||
                           code == Engine::WebViewPlugin::RESULT_ERROR;
    if (isOutcome) {
        if (m_outcomeDelivered) {
            Engine::Debug::Log("WebPaymentPage: the page's outcome has already arrived; " +
                               std::to_string(code) + " is dropped");
            return;
        }
        // Flag and slot are settled before the outcome runs. An outcome that opens another page
        // resets both through OpenWebView, and doing this afterwards would wipe that new state.
        m_outcomeDelivered = true;
        // The other side must not deliver it again.
        onButtonPressed = {};
    }
    (this->*outcome)(code);
}

void WebPaymentPage::CloseWebView(std::function<void(int)> closeComplete) {
    // Stored before the plug-in is asked to close, so that even an immediate notification finds
    // its handler.
    onCloseWebView = std::move(closeComplete);
    if (Engine::WebViewPlugin* plugin = Plugin()) plugin->closeWebView();
}

// The area is hidden when the close notification arrives, not at the tap; by then the page may be
// gone, hence the lookup through m_self.
void WebPaymentPage::CloseWebViewTapped() {
    PageRef self = m_self;
    CloseWebView([self](int) {
        if (WebPaymentPage* page = self ? self->Get() : nullptr)
            if (Engine::GameObject* area = page->panelWebview.Get()) area->SetActive(false);
    });
}

void WebPaymentPage::StartLoading(bool isLoading) {
    if (isLoading)
        if (Engine::GameObject* mark = spinner.Get()) mark->SetActive(true);
}

void WebPaymentPage::FinishLoading(bool isFinishLoading) {
    if (isFinishLoading)
        if (Engine::GameObject* mark = spinner.Get()) mark->SetActive(false);
}

void WebPaymentPage::FinishLoadingAndroid(bool isLoading) {
    if (isLoading)
        if (Engine::GameObject* mark = spinner.Get()) mark->SetActive(false);
}

void WebPaymentPage::GoBackOnAlertOk() {
    // The old subscription goes first; otherwise its id would be overwritten and one OK would go
    // back twice.
    if (m_alertOkSubscribed) UIEvents::OnAlertOk.Remove(m_alertOkId);
    m_alertOkId = UIEvents::OnAlertOk.Add([this] { GoBack(); });
    m_alertOkSubscribed = true;
}

void WebPaymentPage::DropGoBackOnAlertOk() {
    if (!m_alertOkSubscribed) return;
    UIEvents::OnAlertOk.Remove(m_alertOkId);
    m_alertOkSubscribed = false;
}

void WebPaymentPage::OnNetworkConnectionTurnedOff() {
    View::OnNetworkConnectionTurnedOff();
    CloseWebViewTapped();
}

void WebPaymentPage::UnsucribeAll() {
    DropGoBackOnAlertOk();
    EventsManager::OnUnSubscribe.Remove(m_unSubscribeId);
    m_unSubscribeId = 0;
    ClearListeners();
}

void WebPaymentPage::OnDestroy() {
    UnsucribeAll();
    View::OnDestroy();
}

// The event handlers capture a raw `this`, so they must be gone before the memory is. The removals
// are written out here because a virtual UnsucribeAll call in a destructor would not reach a
// derived override.
WebPaymentPage::~WebPaymentPage() {
    if (m_alertOkSubscribed) UIEvents::OnAlertOk.Remove(m_alertOkId);
    EventsManager::OnUnSubscribe.Remove(m_unSubscribeId);
}

}  // namespace VEDErire
