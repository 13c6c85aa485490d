#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "Code/Server/ErrorManager.h"
#include "Code/Wallet/WebPaymentPage.h"
#include "Engine/Core/Scene.h"

namespace VEDErire {

// "Withdraw credit card": a withdrawal to the player's card through the bank gateway's page. The
// server signs a form for the amount; the page posts it in the web-view plug-in below the top bar
// and reports the gateway's outcome. Unlike the deposit page there is no direct payment: every
// form is posted.
class WithdrawCreditCardView : public WebPaymentPage {
public:
    // [amount (float), currency (ISO code)].
    void Populate(const std::vector<std::any>& args) override;
    void Init() override;
    void Localize() override;
    void GoBack() override;
    void UnsucribeAll() override;
    void OnDestroy() override;
    // A view never shown gets no OnDestroy: it lets go of the events here too.
    ~WithdrawCreditCardView() override;

    // The server's reply, a signed gateway form.
    void OnWithdrawCreditCardDone(const std::string& result);
    void OnError(const FullLocalizedError& error);
    // The native entry point's outcome (closeButtonHandler).
    void WebViewResult(int resultWebview) override;
    // The plug-in's outcome, on the main loop.
    void WebViewResultAndroid(int value) override { WebViewResultExecutedOnTheMainThread(value); }
    void WebViewResultExecutedOnTheMainThread(int value);
    void SuccessCallbackEditor();
    void CancelCallbackEditor();
    void ErrorCallbackEditor();

    Engine::Ref<Engine::Text> m_header;
    Engine::Ref<Engine::GameObject> panelEditorCallbacks;
    Engine::Ref<Engine::Button> succesEditorButton;
    Engine::Ref<Engine::Button> cancelEditorButton;
    Engine::Ref<Engine::Button> errorEditorButton;

    static Engine::Template PlaceholderTemplate();

protected:
    const char* PluginOperation() const override { return "showWebViewCC"; }
    void ShowEditorCallbacks() override;
    void HideEditorCallbacks() override;

private:
    // An alert of text keys whose OK leaves the page, then the page closed.
    void AlertThenClose(const std::string& title, const std::string& text);
    void DropReplyHandlers();

    std::uint64_t m_replyId = 0;
    bool m_replySubscribed = false;
    Engine::Event<const FullLocalizedError&>::Id m_errorId = 0;
    bool m_errorSubscribed = false;
};

}  // namespace VEDErire
