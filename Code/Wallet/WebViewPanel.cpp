/*
 * Turns a page address into a live web view and takes it down again. Both Open overloads refuse an
 * address that is not https, create the platform view if none exists, then place, load and show
 * it. The rectangle overload also raises the open flags and, for wallet pages, has ExecuteJs
 * evaluate the text built by PaymentPageScript after each finished load. CloseView lowers the
 * flags and drops the view, so page handlers last only as long as the view they were added to.
 */
#include "Code/Wallet/WebViewPanel.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Shell/LayoutNavigator.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Native/InAppWebView.h"
#include "Engine/Settings/BuildSettings.h"
#include "Engine/UI/ColorUtility.h"
#include "Engine/UI/Image.h"

namespace VEDErire {

bool IsSecurePageAddress(const std::string& url) {
    constexpr std::string_view SCHEME = "https://";
    return url.size() > SCHEME.size() && url.compare(0, SCHEME.size(), SCHEME) == 0;
}

// Each colour falls back on its own, bars to white and the close mark to opaque black. Parsing
// goes into a scratch value that is copied only on success, so a failed parse cannot disturb a
// default.
void WebViewPanel::SetStyle(const std::string& backgroundColor, const std::string& fontColor) {
    Engine::Color bars = Engine::Color::White();
    Engine::Color close{0, 0, 0, 1};
    Engine::Color parsed;
    if (Engine::ColorUtility::TryParseHtmlString(backgroundColor, &parsed)) bars = parsed;
    if (Engine::ColorUtility::TryParseHtmlString(fontColor, &parsed)) close = parsed;
    Paint(bars, close);
}

namespace {

struct PaymentPageHosts {
    std::string nuveiLegacyHost;
    std::string checkoutHost;
    ZUV_RECORD(PaymentPageHosts, nuveiLegacyHost, checkoutHost)
};

// A host pattern goes into the script's text: only lower-case letters, digits, dots and hyphens.
std::string SafeHost(const std::string& host) {
    // One other character, such as a quote, could break the script's syntax, so the whole value is
    // dropped instead of being trimmed into a different host. An empty host passes, as all_of is
    // true for an empty range.
    const bool plain = std::all_of(host.begin(), host.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
    });
    if (plain) return host;
    Engine::Debug::LogWarning("WebView: a payment host pattern with other characters is left out");
    return {};
}

void ReplaceAll(std::string& text, std::string_view token, const std::string& value) {
    // The search resumes behind the inserted text, so a value containing the token cannot loop
    // forever. Replacing X by XY in "aXbX" gives "aXYbX", resumes at 3 and ends with "aXYbXY".
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
}

}  // namespace

std::string WebView::PaymentPageScript() {
    std::optional<std::string> script = Engine::BuildSettings::ReadAssetText(PAYMENT_PAGE_SCRIPT);
    if (!script) {
        Engine::Debug::LogError("WebView: the payment page script is missing");
        return {};
    }
    // When the setting is missing or cannot be parsed, the hosts stay empty: both placeholders
    // become empty text and the script is still returned.
    PaymentPageHosts hosts;
    if (std::optional<std::string> text = Engine::BuildSettings::Load(PAYMENT_PAGE_HOSTS))
        if (std::optional<PaymentPageHosts> read = Engine::Json::FromJson<PaymentPageHosts>(*text))
            hosts = *read;
    ReplaceAll(*script, "__NUVEI_LEGACY_HOST__", SafeHost(hosts.nuveiLegacyHost));
    ReplaceAll(*script, "__CHECKOUT_HOST__", SafeHost(hosts.checkoutHost));
    return *script;
}

// Creates the view ahead of time; Open makes the same check itself, so it does not depend on Start
// having run.
void WebView::Start() {
    if (!_webViewObject.Get()) LocateWebView();
}

// Adds a component on every call, so callers first check that _webViewObject is empty; otherwise
// the earlier view would stay behind without a reference.
Engine::InAppWebView* WebView::LocateWebView() {
    auto* view = gameObject()->AddComponent<Engine::InAppWebView>();
    _webViewObject = view;
    return view;
}

bool WebView::Refused(const std::string& url) const {
    if (IsSecurePageAddress(url)) return false;
    Engine::Debug::LogWarning("WebView: a page address that is not https is not opened");
    return true;
}

Engine::Routine WebView::Open(std::string Url, Engine::RectTransform* rectTransformRef,
                              std::function<void()> opened, bool isWallet) {
    if (Refused(Url)) co_return;
    Engine::InAppWebView* view = _webViewObject.Get();
    if (!view) view = LocateWebView();
    view->SetReferenceRectTransform(rectTransformRef);
    view->UpdateFrame();
    view->SetBackButtonEnabled(false);
    if (UIManager* ui = AppAccess::Ui())
        if (LayoutManager* layout = ui->layoutManager())
            if (LayoutNavigator* navigator = layout->GetNavigator()) navigator->HideOpponentFinder();
    // Raised only past the refusal check, so a refused address leaves IsOpen false and
    // WalletView::OnDisable has nothing to close.
    m_open = true;
    if (DataManager* data = AppAccess::Data()) data->IsWebViewOpen = true;
    view->Load(Url);
    view->Show(Engine::InAppWebView::DEFAULT_TRANSITION_SECONDS);
    // In wallet mode `opened` can run several times as the player moves from page to page, so it
    // must tolerate repeats.
    if (isWallet)
        ExecuteJs(std::move(opened));
    else if (opened)
        opened();
    co_return;
}

Engine::Routine WebView::Open(std::string Url, float, std::function<void()> opened) {
    if (Refused(Url)) co_return;
    Engine::InAppWebView* view = _webViewObject.Get();
    if (!view) view = LocateWebView();
    // The platform frame's y runs down from the top: the page starts below the header.
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    // Scales the header to the real screen: at a height of 3040, top is 3040 * 180 / 1520 = 360
    // and the page gets the remaining 2680.
    const float top = height * DEFAULT_HEADER_HEIGHT / DEFAULT_ANDROID_HEIGHT_RESOLUTION;
    view->SetFrame({0, 0, width, height - top});
    view->Load(Url);
    view->Show(Engine::InAppWebView::DEFAULT_TRANSITION_SECONDS);
    if (opened) opened();
    co_return;
}

// When there is no view, `opened` is dropped without being run. Each call adds a further handler
// to the current view.
void WebView::ExecuteJs(std::function<void()> opened) {
    Engine::InAppWebView* view = _webViewObject.Get();
    if (!view) {
        Engine::Debug::LogWarning("WebView: no web view for the page script");
        return;
    }
    const Engine::Ref<WebView> self(this);
    view->OnPageFinished.Add([self, opened](Engine::InAppWebView&, int, const std::string&) {
        // Read through the component: an earlier handler may have closed the view.
        WebView* owner = self.Get();
        Engine::InAppWebView* live = owner ? owner->_webViewObject.Get() : nullptr;
        if (!live) return;
        live->EvaluateJavaScript(PaymentPageScript(), [](const std::string& code) {
            if (code == "0")
                Engine::Debug::Log("WebView: the payment page script ran");
            else
                Engine::Debug::LogError("WebView: the payment page script failed: " + code);
        });
        live->UpdateFrame();
        if (opened) opened();
    });
}

void WebView::Close() {
    CloseView(true);
}

// The flags are cleared even when no view exists, so closing twice is harmless.
void WebView::CloseView(bool destroyView) {
    m_open = false;
    if (DataManager* data = AppAccess::Data()) data->IsWebViewOpen = false;
    Engine::InAppWebView* view = _webViewObject.Get();
    if (!view) return;
    view->Hide(Engine::InAppWebView::DEFAULT_TRANSITION_SECONDS);
    if (!destroyView) return;
    // The reference is emptied before the destruction, so code that runs during it finds no view
    // instead of a dying one.
    _webViewObject = nullptr;
    // At once: the next Open makes a new view, and this one's page handlers never run again.
    Engine::DestroyImmediate(view);
}

void WebView::SetEnviroment(ENVIRONMENT, BUILD_TYPE) {}

void WebView::OnDestroy() {
    // The platform view is a component of this same object and goes with it, so it is hidden but
    // not destroyed separately.
    CloseView(false);
}

}  // namespace VEDErire
