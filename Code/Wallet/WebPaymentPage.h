#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Code/UI/Core/View.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class WebViewPlugin;
}  // namespace Engine

namespace VEDErire {

// The mechanics every wallet page shown through the web-view plug-in shares (the card and PayPal
// deposit pages, the card withdrawal page): the page below the view's top bar, the plug-in's
// callbacks handed to the main loop, the spinner, closing, and the native bridge's entry points,
// whose pending handlers are static and cleared after use. An outcome (2 success, 3 closed by the
// player, 4 error) reaches the page at most once per opening, whichever side reports it; other
// codes are ignored. What a page does with an outcome is its own.
class WebPaymentPage : public View {
public:
    static constexpr const char* pluginName = "com.vederire.tursids.module.MyPlugin";

    // The pending handlers of the native bridge's notifications; one page at a time waits.
    static inline std::function<void(int)> onCloseWebView;
    static inline std::function<void(int)> onButtonPressed;
    static inline std::function<void(bool)> onStartLoading;
    static inline std::function<void(bool)> onFinishLoading;
    // Each runs its pending handler when one is set, then clears it.
    static void closeWebViewHandler(int result);
    static void closeButtonHandler(int result);
    static void startLoadingHandler(bool result);
    static void finishLoadingHandler(bool result);

    void Init() override;
    void FastInit() override {}
    void ClearListeners() override;
    void Hidden(const std::string& /*type*/) override {}
    void OnNetworkConnectionTurnedOff() override;
    void OnDestroy() override;
    ~WebPaymentPage() override;

    void OpenWebViewTapped();
    void OpenWebView(float pixelShift);
    void CloseWebView(std::function<void(int)> closeComplete);
    void CloseWebViewTapped();
    // The outcome through the native entry point (closeButtonHandler).
    virtual void WebViewResult(int resultWebview) { WebViewResultAndroid(resultWebview); }
    // The outcome through the plug-in's result callback, on the main loop.
    virtual void WebViewResultAndroid(int value) = 0;
    void StartLoading(bool isLoading);
    void FinishLoading(bool isFinishLoading);
    void FinishLoadingAndroid(bool isLoading);
    virtual void UnsucribeAll();

    // The share of the screen height, in percent from the top, above the top bar's lower edge.
    float TopBarShift() const;
    bool SpinnerShown() const;
    // Whether this opening's outcome has reached the page.
    bool OutcomeDelivered() const { return m_outcomeDelivered; }

    Engine::Ref<Engine::GameObject> spinner;
    Engine::Ref<Engine::GameObject> panelWebview;
    Engine::Ref<Engine::RectTransform> topBar;
    Engine::Ref<Engine::Button> backButton;
    std::string _finalURL;
    // Kept for the iOS web view only; never logged.
    std::string _headers;
    std::vector<std::string> keysArr;
    std::vector<std::string> valuesArr;

protected:
    // "showWebViewCC" or "showWebView".
    virtual const char* PluginOperation() const = 0;
    virtual bool MayLoadPage() const { return true; }
    // Without a plug-in: the test buttons of development runs.
    virtual void ShowEditorCallbacks() = 0;
    virtual void HideEditorCallbacks() = 0;
    virtual void ClearPage();
    Engine::WebViewPlugin* Plugin();

    // GoBack on the alert's OK, never attached twice.
    void GoBackOnAlertOk();
    void DropGoBackOnAlertOk();

    static inline Engine::WebViewPlugin* _pluginInstance = nullptr;
    static inline bool _pluginClass = false;

private:
    using PageRef = std::shared_ptr<Engine::Ref<WebPaymentPage>>;
    friend class PageResultCallback;
    friend class PageLoadingCallback;
    // Runs `outcome` for a code 2, 3 or 4 once per opening; other codes go through unguarded.
    void Deliver(int code, void (WebPaymentPage::*outcome)(int));
    void PluginResult(std::uint64_t opening, int code);

    PageRef m_self;
    std::uint64_t m_opening = 0;
    bool m_outcomeDelivered = false;
    Engine::Event<>::Id m_alertOkId = 0;
    bool m_alertOkSubscribed = false;
    std::uint64_t m_unSubscribeId = 0;
};

}  // namespace VEDErire
