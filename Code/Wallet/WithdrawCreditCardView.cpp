/*
 * Sends a card withdrawal to the server, hands the signed form that comes back to the web view,
 * and turns the outcome into an alert or a step back. Populate starts the round: it subscribes to
 * the reply and to server errors, then sends the amount. The reply fills the URL and the key and
 * value arrays, then opens the page. Outcomes come in through WebViewResult,
 * WebViewResultExecutedOnTheMainThread or the developer buttons, and end in GoBack, at once or
 * after the alert's OK. Two flags shared by these steps record which handlers are still
 * registered.
 */
#include "Code/Wallet/WithdrawCreditCardView.h"

#include <optional>

#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/WalletRecords.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Native/WebViewPlugin.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// The pointer form of any_cast matches the exact stored type and gives null otherwise, so the
// accepted types are tried in turn. An int 20 becomes 20.0f, while a long or a string gives
// nullopt and Populate sends nothing.
std::optional<float> AmountOf(const std::any& arg) {
    if (const auto* f = std::any_cast<float>(&arg)) return *f;
    if (const auto* d = std::any_cast<double>(&arg)) return static_cast<float>(*d);
    if (const auto* i = std::any_cast<int>(&arg)) return static_cast<float>(*i);
    return std::nullopt;
}

}  // namespace

void WithdrawCreditCardView::Init() {
    // The persistent layout items stay as they are, unlike on the deposit page.
    WebPaymentPage::Init();
}

void WithdrawCreditCardView::Localize() {
    if (Engine::Text* header = m_header.Get())
        header->SetText(localizationManager ? localizationManager->GetLocalizedText("#WITHDRAWAL", true)
                                            : std::string());
}

void WithdrawCreditCardView::Populate(const std::vector<std::any>& args) {
    ClearPage();
    const std::optional<float> amount = args.empty() ? std::nullopt : AmountOf(args[0]);
    // Only a std::string counts here; a const char* inside the any gives null and is treated like
    // a missing currency.
    const std::string* currency = args.size() > 1 ? std::any_cast<std::string>(&args[1]) : nullptr;
    DataManager* data = dataManager;
    if (!amount || !currency || !data) {
        Engine::Debug::LogWarning("WithdrawCreditCardView: populated without an amount and a currency");
        return;
    }
    // A second Populate would overwrite m_replyId and m_errorId and leave the first pair of
    // handlers registered with no id to remove them by, so the old pair goes first.
    DropReplyHandlers();
    m_replyId = EventsManager::OnWithdrawCreditCardDone.Add(
        [this](const std::string& result) { OnWithdrawCreditCardDone(result); });
    m_replySubscribed = true;
    m_errorId = ErrorManager::OnServerError.Add([this](const FullLocalizedError& error) { OnError(error); });
    m_errorSubscribed = true;
    // Sent last, when both handlers are in place, so an answer cannot arrive before someone
    // listens for it.
    data->SendWithdrawCreditCard(*amount, *currency);
}

// The flags, not the ids, say whether a handler is registered. That makes repeated calls harmless,
// which Populate, the reply, OnDestroy and the destructor rely on.
void WithdrawCreditCardView::DropReplyHandlers() {
    if (m_replySubscribed) {
        EventsManager::OnWithdrawCreditCardDone.Remove(m_replyId);
        m_replySubscribed = false;
    }
    if (m_errorSubscribed) {
        ErrorManager::OnServerError.Remove(m_errorId);
        m_errorSubscribed = false;
    }
}

void WithdrawCreditCardView::OnWithdrawCreditCardDone(const std::string& result) {
    // One request has one reply. The error handler goes as well, so a server error from a later
    // request, such as the refresh on the next line, does not open this page's popup.
    DropReplyHandlers();
    // Requested before the form is parsed, so the withdrawal data is refreshed whether or not the
    // form can be read.
    if (DataManager* data = dataManager) data->GetWithdrawInfo({}, "");
    std::string error;
    const std::optional<SignatureCCData> form = Engine::Json::FromJson<SignatureCCData>(result, &error);
    if (!form) {
        Engine::Debug::LogError("WithdrawCreditCardView: the gateway form cannot be read: " + error);
        return;
    }
    _finalURL = form->url;
    // The two arrays are parallel: the value at index i belongs to the key at index i, so a field
    // has to be added to both at the same position. They and the URL are set before the web view
    // is opened.
    keysArr = {"Ds_SignatureVersion", "Ds_MerchantParameters", "Ds_Signature"};
    valuesArr = {form->form.Ds_SignatureVersion, form->form.Ds_MerchantParameters, form->form.Ds_Signature};
    OpenWebViewTapped();
}

void WithdrawCreditCardView::OnError(const FullLocalizedError& error) {
    // Dropped first so that a second server error cannot stack another popup on this one. The
    // reply handler stays until the popup's button runs GoBack, which removes it.
    if (m_errorSubscribed) {
        ErrorManager::OnServerError.Remove(m_errorId);
        m_errorSubscribed = false;
    }
    LocalizationManager* texts = localizationManager;
    PopsManager* pops = popupsManager;
    if (!pops) return;
    pops->ShowConfirmPopupLocalized(
        texts ? texts->GetLocalizedText("#OPS", true) : std::string(), error.ErrorDescription,
        [this] { GoBack(); }, {}, texts ? texts->GetLocalizedText("#ACCEPT", true) : std::string(), false,
        false, {}, "CANCEL");
}

// The step back is tied to the alert's OK before the alert appears, so an early tap is not lost.
// The web view closes at once, while the page itself stays until that OK.
void WithdrawCreditCardView::AlertThenClose(const std::string& title, const std::string& text) {
    GoBackOnAlertOk();
    if (PopsManager* pops = popupsManager) pops->ShowAlertPopup(title, text, "#ACCEPT", true);
    CloseWebViewTapped();
}

// A closed page needs no alert and goes straight back; success and error explain themselves first.
// An outcome outside the three is logged and leaves the page open.
void WithdrawCreditCardView::WebViewResultExecutedOnTheMainThread(int value) {
    switch (value) {
        case Engine::WebViewPlugin::RESULT_SUCCESS:
            AlertThenClose("#POP_WITHDRAW_CORRECT_HEADER", "#POP_WITHDRAW_CORRECT");
            break;
        case Engine::WebViewPlugin::RESULT_CLOSED:
            GoBack();
            break;
        case Engine::WebViewPlugin::RESULT_ERROR:
            AlertThenClose("#OPS", "#PAYMENT_SERVER_ERROR_UNKNOWN");
            break;
        default:
            Engine::Debug::Log("WithdrawCreditCardView: outcome " + std::to_string(value) + " ignored");
            break;
    }
}

// Follows the same three cases as WebViewResultExecutedOnTheMainThread, but with other text keys,
// and success also requests fresh withdrawal data before its alert.
void WithdrawCreditCardView::WebViewResult(int resultWebview) {
    switch (resultWebview) {
        case Engine::WebViewPlugin::RESULT_SUCCESS:
            if (DataManager* data = dataManager) data->GetWithdrawInfo({}, "");
            AlertThenClose("#CONGRATULATIONS", "#POP_PAYPAL_CORRECT");
            break;
        case Engine::WebViewPlugin::RESULT_CLOSED:
            GoBack();
            break;
        case Engine::WebViewPlugin::RESULT_ERROR:
            AlertThenClose("#OPS", "#PAYPAL_ERROR");
            break;
        default:
            Engine::Debug::Log("WithdrawCreditCardView: outcome " + std::to_string(resultWebview) +
                               " ignored");
            break;
    }
}

void WithdrawCreditCardView::SuccessCallbackEditor() {
    AlertThenClose("#POP_WITHDRAW_CORRECT_HEADER", "#POP_WITHDRAW_CORRECT");
}

void WithdrawCreditCardView::CancelCallbackEditor() {
    GoBack();
}

// Shows the error texts of WebViewResult, whereas SuccessCallbackEditor uses those of
// WebViewResultExecutedOnTheMainThread.
void WithdrawCreditCardView::ErrorCallbackEditor() {
    AlertThenClose("#OPS", "#PAYPAL_ERROR");
}

void WithdrawCreditCardView::HideEditorCallbacks() {
    if (Engine::GameObject* editor = panelEditorCallbacks.Get()) editor->SetActive(false);
}

void WithdrawCreditCardView::ShowEditorCallbacks() {
#if defined(ZUV_DEVELOPER_TOOLS)
    Engine::GameObject* editor = panelEditorCallbacks.Get();
    if (!editor) return;
    editor->SetActive(true);
    if (Engine::Button* b = succesEditorButton.Get()) {
        // The panel can be shown more than once; without the Clear, one tap would run the callback
        // once for each showing. The other two buttons follow the same rule.
        b->onClick.Clear();
        b->onClick.Add([this] { SuccessCallbackEditor(); });
    }
    if (Engine::Button* b = cancelEditorButton.Get()) {
        b->onClick.Clear();
        b->onClick.Add([this] { CancelCallbackEditor(); });
    }
    if (Engine::Button* b = errorEditorButton.Get()) {
        b->onClick.Clear();
        b->onClick.Add([this] { ErrorCallbackEditor(); });
    }
#else
    Engine::Debug::Log("WithdrawCreditCardView: no web-view plug-in; the page waits for the player to leave");
#endif
}

void WithdrawCreditCardView::GoBack() {
    // Goes first so that a form arriving after the player has left can no longer open the web
    // view.
    if (m_replySubscribed) {
        EventsManager::OnWithdrawCreditCardDone.Remove(m_replyId);
        m_replySubscribed = false;
    }
    CloseWebViewTapped();
    if (ViewsManager* views = viewsManager) views->GoBack();
    // AlertThenClose ties GoBack to an alert's OK. Untying it here keeps the OK of some later
    // alert from stepping back a second time.
    DropGoBackOnAlertOk();
}

void WithdrawCreditCardView::UnsucribeAll() {
    if (m_replySubscribed) {
        EventsManager::OnWithdrawCreditCardDone.Remove(m_replyId);
        m_replySubscribed = false;
    }
    WebPaymentPage::UnsucribeAll();
}

void WithdrawCreditCardView::OnDestroy() {
    DropReplyHandlers();
    WebPaymentPage::OnDestroy();
}

WithdrawCreditCardView::~WithdrawCreditCardView() {
    // After an OnDestroy both flags are already false and this does nothing.
    DropReplyHandlers();
}

// ---------------------------------------------------------------- template

Engine::Template WithdrawCreditCardView::PlaceholderTemplate() {
    return Engine::Template(
        "Withdraw credit cardView",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            Stretch(&root);
            root.AddComponent<Engine::Image>()->SetColor({0.95f, 0.95f, 0.97f, 1});
            auto* page = root.AddComponent<WithdrawCreditCardView>();
            Engine::Image* bar = Picture("TopBar", root.transform(), {1080, 192});
            if (Engine::RectTransform* rect = RectOf(bar->gameObject())) {
                // Both anchors sit on the parent's top edge, from its left to its right side, so a
                // size delta of 0 by 192 means full width and a height of 192; the pivot at the
                // top makes the bar hang down from that edge.
                rect->SetAnchors({0, 1}, {1, 1});
                rect->SetPivot({0.5f, 1});
                rect->SetSizeDelta({0, 192});
                rect->SetAnchoredPosition({0, 0});
            }
            bar->SetColor({0.11f, 0.13f, 0.25f, 1});
            page->topBar = RectOf(bar->gameObject());
            Engine::Text* title = Label("Title", bar->transform(), {700, 120});
            title->SetFontSize(44);
            title->SetColor(Engine::Color::White());
            title->SetText("CARD WITHDRAWAL");
            page->m_header = title;
            Engine::Text* caption = nullptr;
            // TextButton hands back the new button's label through the last argument, so caption
            // must be used before the next call overwrites it.
            page->backButton = TextButton("BackButton", bar->transform(), {120, 120}, {-450, 0}, &caption);
            caption->SetText("<");
            Engine::Image* area = Picture("PanelWebview", root.transform(), {1040, 1600}, {0, -120});
            area->SetColor(Engine::Color::White());
            Label("PageLabel", area->transform(), {900, 160}, {0, 200})
                ->SetText("BANK GATEWAY PAGE (PLUG-IN)");
            page->panelWebview = area->gameObject();
            area->gameObject()->SetActive(false);
            Engine::Text* spin = Label("Spinner", root.transform(), {400, 80}, {0, 0});
            spin->SetText("LOADING...");
            page->spinner = spin->gameObject();
#if defined(ZUV_DEVELOPER_TOOLS)
            // Built under the same macro as the body of ShowEditorCallbacks, so elsewhere these
            // references stay empty. Buttons 280 wide placed 300 apart leave gaps of 20.
            Engine::GameObject* editor = Element("EditorPanel", root.transform(), {900, 160}, {0, -700});
            page->panelEditorCallbacks = editor;
            page->succesEditorButton =
                TextButton("Success", editor->transform(), {280, 140}, {-300, 0}, &caption);
            caption->SetText("SUCCESS (2)");
            page->cancelEditorButton =
                TextButton("Cancel", editor->transform(), {280, 140}, {0, 0}, &caption);
            caption->SetText("CANCEL (3)");
            page->errorEditorButton =
                TextButton("Error", editor->transform(), {280, 140}, {300, 0}, &caption);
            caption->SetText("ERROR (4)");
            editor->SetActive(false);
#endif
        },
        true);
}

}  // namespace VEDErire
