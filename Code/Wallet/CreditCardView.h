#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/WalletRecords.h"
#include "Code/Server/ErrorManager.h"
#include "Code/UI/Core/View.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class WebViewPlugin;
}  // namespace Engine

namespace VEDErire {

class WalletView;

// What the card page ("Credit card") and the PayPal page share: the bank's or PayPal's page shown
// by the web-view plug-in below the view's top bar, its outcome codes (2 success, 3 closed by the
// player, 4 error, others ignored) and the hand-back to the wallet popup. The plug-in answers on a
// thread of its own; its callbacks only queue work for the main loop.
class PaymentPageView : public View {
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
    void Localize() override;
    void ClearListeners() override;
    void Hidden(const std::string& /*type*/) override {}
    void GoBack() override;
    void OnNetworkConnectionTurnedOff() override;
    void OnDestroy() override;
    ~PaymentPageView() override;

    void OpenWebViewTapped();
    void OpenWebView(float pixelShift);
    void CloseWebView(std::function<void(int)> closeComplete);
    void CloseWebViewTapped();
    void WebViewResult(int resultWebview);
    void StartLoading(bool isLoading);
    void FinishLoading(bool isFinishLoading);
    void FinishLoadingAndroid(bool isLoading);
    void WebViewResultAndroid(int value);
    void SuccessCallbackEditor();
    void CancelCallbackEditor();
    void ErrorCallbackEditor();
    void ShowEditorCallbacks();
    // {"name": "value", ...} from the JSON writer.
    static std::string MyDictionaryToJson(const std::map<std::string, std::string>& dict);
    void UnsucribeAll();

    // The share of the screen height, in percent from the top, above the top bar's lower edge.
    float TopBarShift() const;
    bool SpinnerShown() const;

    Engine::Ref<Engine::GameObject> spinner;
    Engine::Ref<Engine::GameObject> panelWebview;
    Engine::Ref<Engine::RectTransform> topBar;
    Engine::Ref<Engine::Button> backButton;
    Engine::Ref<Engine::GameObject> editorPanel;
    Engine::Ref<Engine::Button> successButon;
    Engine::Ref<Engine::Button> cancelButton;
    Engine::Ref<Engine::Button> errorButton;
    std::string _finalURL;
    // Kept for the iOS web view only; never logged.
    std::string _headers;
    std::vector<std::string> keysArr;
    std::vector<std::string> valuesArr;
    Engine::Ref<WalletView> myWalletView;

protected:
    // "showWebViewCC" or "showWebView".
    virtual const char* PluginOperation() const = 0;
    virtual Engine::Text* HeaderText() const = 0;
    // The page's part of a success before the wallet hears of it; the one-click flag it hands over.
    virtual bool OnSuccess() = 0;
    virtual bool MayLoadPage() const { return true; }
    virtual void ClearPage();
    void OpenPopUpAlert(const std::string& text);
    Engine::WebViewPlugin* Plugin();

    static inline Engine::WebViewPlugin* _pluginInstance = nullptr;
    static inline bool _pluginClass = false;

private:
    std::shared_ptr<Engine::Ref<PaymentPageView>> m_self;
    Engine::Event<>::Id m_alertOkId = 0;
    bool m_alertOkSubscribed = false;
    std::uint64_t m_unSubscribeId = 0;
};

// "Credit card": a card deposit through the card gateway's page, or at once with a stored card.
class CreditCardView : public PaymentPageView {
public:
    // [payment, card alias, (not read), the wallet popup's object].
    void Populate(const std::vector<std::any>& args) override;
    void Init() override;
    void OnDestroy() override;
    // A view never shown gets no OnDestroy: it lets go of the error event here too.
    ~CreditCardView() override;
    void TransactionComplete(bool success, const std::string& result,
                             const std::optional<SignatureCCData>& signatureCCData,
                             const std::optional<SignatureCCAuto>& signatureCCAuto);
    void OnError(const FullLocalizedError& error);

    Engine::Ref<Engine::Text> m_depositHeader;
    std::string nickCC;

    static Engine::Template PlaceholderTemplate();

protected:
    const char* PluginOperation() const override { return "showWebViewCC"; }
    Engine::Text* HeaderText() const override { return m_depositHeader.Get(); }
    bool OnSuccess() override;
    void ClearPage() override;

private:
    Engine::Event<const FullLocalizedError&>::Id m_errorId = 0;
    bool m_errorSubscribed = false;
    std::shared_ptr<int> m_request;
};

// The PayPal page: a deposit through PayPal's page, opened with the signed request headers. No
// wallet flow opens it in this version.
class PaypalView : public PaymentPageView {
public:
    // [payment, the wallet popup's object].
    void Populate(const std::vector<std::any>& args) override;
    void Init() override;
    void FastInit() override { triggered = false; }
    void GoBack() override;
    void TransactionComplete(bool success, const std::string& result,
                             const std::map<std::string, std::string>& headersDict);
    void OpenPopUpError(const std::string& localizedError);
    void HideWebView() { CloseWebViewTapped(); }

    Engine::Ref<Engine::Text> m_header;
    std::optional<WalletData::Payments> payment;
    bool triggered = false;

    static Engine::Template PlaceholderTemplate();

protected:
    const char* PluginOperation() const override { return "showWebView"; }
    Engine::Text* HeaderText() const override { return m_header.Get(); }
    bool OnSuccess() override { return false; }
    // The signed headers belong to the signed API address only.
    bool MayLoadPage() const override;

private:
    std::shared_ptr<int> m_request;
};

}  // namespace VEDErire
