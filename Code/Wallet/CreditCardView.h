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
#include "Code/Wallet/WebPaymentPage.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine

namespace VEDErire {

class WalletView;

// The deposit pages, card ("Credit card") and PayPal: the bank's or PayPal's page through the
// web-view plug-in, its outcome handed back to the wallet popup that opened the page.
class PaymentPageView : public WebPaymentPage {
public:
    void Localize() override;
    void GoBack() override;

    void WebViewResultAndroid(int value) override;
    void SuccessCallbackEditor();
    void CancelCallbackEditor();
    void ErrorCallbackEditor();
    // {"name": "value", ...} from the JSON writer.
    static std::string MyDictionaryToJson(const std::map<std::string, std::string>& dict);

    Engine::Ref<Engine::GameObject> editorPanel;
    Engine::Ref<Engine::Button> successButon;
    Engine::Ref<Engine::Button> cancelButton;
    Engine::Ref<Engine::Button> errorButton;
    Engine::Ref<WalletView> myWalletView;

protected:
    virtual Engine::Text* HeaderText() const = 0;
    // The page's part of a success before the wallet hears of it; the one-click flag it hands over.
    virtual bool OnSuccess() = 0;
    void ShowEditorCallbacks() override;
    void HideEditorCallbacks() override;
    void OpenPopUpAlert(const std::string& text);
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
