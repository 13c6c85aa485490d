/*
 * Drives the deposit pages from opening to result, with shared outcome handling in PaymentPageView
 * and the card flow in CreditCardView. Populate asks the server to begin a transaction;
 * TransactionComplete then either finishes at once for a direct payment or fills in the signed
 * form and opens the web view. The outcome reaches one of three handlers, which leave the page and
 * inform the WalletView. Server errors come by a separate event and end in an alert. The templates
 * at the end build the placeholder pages for cards and PayPal.
 */
#include "Code/Wallet/CreditCardView.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/Wallet/WalletView.h"
#include "Code/Wallet/WebViewPanel.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Native/NativeQueue.h"
#include "Engine/Native/WebViewPlugin.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// Accepts the wallet's object as a Ref or as a raw pointer. The pointer form of any_cast gives
// null on any other type, so a wrong argument yields null and does not throw.
WalletView* WalletOf(const std::any& arg) {
    Engine::GameObject* go = nullptr;
    if (const auto* ref = std::any_cast<Engine::Ref<Engine::GameObject>>(&arg))
        go = ref->Get();
    else if (const auto* raw = std::any_cast<Engine::GameObject*>(&arg))
        go = *raw;
    return go ? go->GetComponent<WalletView>() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- deposit pages

void PaymentPageView::Localize() {
    if (Engine::Text* header = HeaderText())
        header->SetText(localizationManager ? localizationManager->GetLocalizedText("#deposit")
                                            : std::string());
}

void PaymentPageView::HideEditorCallbacks() {
    if (Engine::GameObject* editor = editorPanel.Get()) editor->SetActive(false);
}

// The outcome buttons work just in builds with ZUV_DEVELOPER_TOOLS; elsewhere this writes a log
// line and the panel stays as it is.
void PaymentPageView::ShowEditorCallbacks() {
#if defined(ZUV_DEVELOPER_TOOLS)
    Engine::GameObject* editor = editorPanel.Get();
    if (!editor) return;
    editor->SetActive(true);
    if (Engine::Button* b = successButon.Get()) {
        // The page can be shown repeatedly, and without clearing, one press would report the
        // outcome several times.
        b->onClick.Clear();
        b->onClick.Add([this] { SuccessCallbackEditor(); });
    }
    if (Engine::Button* b = cancelButton.Get()) {
        b->onClick.Clear();
        b->onClick.Add([this] { CancelCallbackEditor(); });
    }
    if (Engine::Button* b = errorButton.Get()) {
        b->onClick.Clear();
        b->onClick.Add([this] { ErrorCallbackEditor(); });
    }
#else
    Engine::Debug::Log("PaymentPageView: no web-view plug-in; the page waits for the player to leave");
#endif
}

// Translates the plug-in's result into the same handlers that the editor buttons use, so both
// routes behave alike. An unknown value is logged and leaves the page open.
void PaymentPageView::WebViewResultAndroid(int value) {
    switch (value) {
        case Engine::WebViewPlugin::RESULT_SUCCESS:
            SuccessCallbackEditor();
            break;
        case Engine::WebViewPlugin::RESULT_CLOSED:
            CancelCallbackEditor();
            break;
        case Engine::WebViewPlugin::RESULT_ERROR:
            ErrorCallbackEditor();
            break;
        default:
            Engine::Debug::Log("PaymentPageView: outcome " + std::to_string(value) + " ignored");
            break;
    }
}

void PaymentPageView::SuccessCallbackEditor() {
    // Copied before GoBack, because leaving the page may reset myWalletView while the wallet still
    // has to be told the outcome.
    Engine::Ref<WalletView> wallet = myWalletView;
    GoBack();
    // The page type decides here whether this counts as a one-click payment, and the wallet
    // receives that answer.
    const bool oneClick = OnSuccess();
    if (WalletView* w = wallet.Get()) w->SuccessFromWeb(oneClick);
    CloseWebViewTapped();
}

void PaymentPageView::CancelCallbackEditor() {
    Engine::Ref<WalletView> wallet = myWalletView;
    GoBack();
    if (WalletView* w = wallet.Get()) w->CancelFromWeb();
}

void PaymentPageView::ErrorCallbackEditor() {
    Engine::Ref<WalletView> wallet = myWalletView;
    GoBack();
    if (WalletView* w = wallet.Get()) w->ErrorFromWeb();
    CloseWebViewTapped();
}

// The map is sorted by key and ordered_json keeps insertion order, so the output is always sorted:
// b=2 and a=1 give {"a":"1","b":"2"}. An empty map gives {}. dump throws if a string is not valid
// UTF-8.
std::string PaymentPageView::MyDictionaryToJson(const std::map<std::string, std::string>& dict) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [name, value] : dict) json[name] = value;
    return json.dump();
}

void PaymentPageView::GoBack() {
    // Undoes what OpenPopUpAlert arranged, so that a later alert's OK does not trigger another
    // step back.
    DropGoBackOnAlertOk();
    CloseWebViewTapped();
    if (ViewsManager* views = viewsManager) views->GoBack();
}

void PaymentPageView::OpenPopUpAlert(const std::string& text) {
    // Arranged before the alert opens, so that its OK button takes the player off the page.
    GoBackOnAlertOk();
    const std::string title = localizationManager ? localizationManager->GetLocalizedText("#OPS", true) : "";
    if (PopsManager* pops = popupsManager) pops->ShowAlertPopupLocalized(title, text, "#ACCEPT", true);
}

// ---------------------------------------------------------------- card page

void CreditCardView::Init() {
    WebPaymentPage::Init();
    if (LayoutManager* layout = layoutManager) layout->HideAll();
}

// Reads the arguments by position: 0 is the payment, 1 the card alias, 3 the wallet's object;
// position 2 is not read. A missing alias, or one of another type, leaves nickCC empty, which
// OnSuccess later reports as not one-click.
void CreditCardView::Populate(const std::vector<std::any>& args) {
    // Runs first so that the web page and error subscription of an earlier deposit do not carry
    // over into this one.
    ClearPage();
    std::optional<WalletData::Payments> package;
    if (!args.empty())
        if (const auto* p = std::any_cast<WalletData::Payments>(&args[0])) package = *p;
    nickCC.clear();
    if (args.size() > 1)
        if (const auto* alias = std::any_cast<std::string>(&args[1])) nickCC = *alias;
    myWalletView = args.size() > 3 ? WalletOf(args[3]) : nullptr;
    DataManager* data = dataManager;
    if (!package || !data) {
        Engine::Debug::LogWarning("CreditCardView: populated without a payment");
        return;
    }
    if (m_errorSubscribed) ErrorManager::OnServerError.Remove(m_errorId);
    // Subscribed before the transaction begins, so an error raised during that call is already
    // caught.
    m_errorId = ErrorManager::OnServerError.Add([this](const FullLocalizedError& error) { OnError(error); });
    m_errorSubscribed = true;
    // Each Populate starts a new request: an earlier one's late answer is dropped.
    m_request = std::make_shared<int>(0);
    std::weak_ptr<int> request = m_request;
    data->BeginBuyTransactionWithCreditCard(
        [this, request](bool success, const std::string& result, const std::optional<SignatureCCData>& form,
                        const std::optional<SignatureCCAuto>& automatic) {
            if (!request.expired()) TransactionComplete(success, result, form, automatic);
        },
        package->amount, package->currency, nickCC, package->id);
}

void CreditCardView::TransactionComplete(bool success, const std::string& result,
                                         const std::optional<SignatureCCData>& signatureCCData,
                                         const std::optional<SignatureCCAuto>& signatureCCAuto) {
    (void)result;
    // A failure keeps the error subscription, because the explanation for the player arrives
    // through OnServerError and is shown by OnError.
    if (!success) return;
    if (m_errorSubscribed) {
        ErrorManager::OnServerError.Remove(m_errorId);
        m_errorSubscribed = false;
    }
    // A direct payment is already complete, so no web page is opened and the success path runs at
    // once.
    if (signatureCCAuto && signatureCCAuto->directPayment) {
        if (DataManager* data = dataManager) data->SetLocalLastCardUsed(nickCC);
        SuccessCallbackEditor();
        return;
    }
    if (!signatureCCData) return;
    _finalURL = signatureCCData->url;
    // Names and values are paired by index, so both lists must keep the same order and length.
    // They and _finalURL must be set before the web view opens.
    keysArr = {"Ds_SignatureVersion", "Ds_MerchantParameters", "Ds_Signature"};
    valuesArr = {signatureCCData->form.Ds_SignatureVersion, signatureCCData->form.Ds_MerchantParameters,
                 signatureCCData->form.Ds_Signature};
    OpenWebViewTapped();
}

void CreditCardView::OnError(const FullLocalizedError& error) {
    // Unsubscribing first limits the page to one alert per transaction, even if more server errors
    // follow.
    if (m_errorSubscribed) {
        ErrorManager::OnServerError.Remove(m_errorId);
        m_errorSubscribed = false;
    }
    OpenPopUpAlert(error.ErrorDescription);
}

void CreditCardView::OnDestroy() {
    ClearPage();
    WebPaymentPage::OnDestroy();
}

// The handler captures this and must not outlive the page. OnDestroy normally removes it through
// ClearPage; this covers destruction without that call, and the flag prevents a second removal.
CreditCardView::~CreditCardView() {
    if (m_errorSubscribed) ErrorManager::OnServerError.Remove(m_errorId);
}

// Replaces the player's card list with the alias used here. It runs after GoBack, which works
// because ClearPage leaves nickCC untouched.
bool CreditCardView::OnSuccess() {
    if (DataManager* data = dataManager) {
        PlayerData player = data->GetPlayerData();
        player.cards = {nickCC};
        data->SetPlayerData(player, false);
    }
    return !nickCC.empty();
}

// The flag is checked before removal and reset afterwards, so repeated calls are harmless and
// m_errorId is used just while it is valid.
void CreditCardView::ClearPage() {
    WebPaymentPage::ClearPage();
    if (m_errorSubscribed) {
        ErrorManager::OnServerError.Remove(m_errorId);
        m_errorSubscribed = false;
    }
}

// ---------------------------------------------------------------- templates

namespace {

// Builds the same placeholder layout for each page type. The label is captured as a pointer, so
// callers must pass text that lives as long as the template, such as a string literal.
template <class Page>
Engine::Template PageTemplate(const char* name, const char* label) {
    return Engine::Template(
        name,
        [label](Engine::GameObject& root) {
            using namespace WidgetBuild;
            Stretch(&root);
            root.AddComponent<Engine::Image>()->SetColor({0.95f, 0.95f, 0.97f, 1});
            auto* page = root.AddComponent<Page>();
            Engine::Image* bar = Picture("TopBar", root.transform(), {1080, 192});
            if (Engine::RectTransform* rect = RectOf(bar->gameObject())) {
                // Anchored to both top corners with a width delta of 0, the bar follows the
                // parent's full width and keeps a height of 192.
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
            title->SetText(label);
            // The two page types store their title in different members; if constexpr compiles
            // just the matching branch, so neither type needs the other's field.
            if constexpr (std::is_same_v<Page, CreditCardView>)
                page->m_depositHeader = title;
            else
                page->m_header = title;
            Engine::Text* caption = nullptr;
            // TextButton hands back the new button's text through caption, so each SetText must
            // follow its own button before the variable is reused.
            page->backButton = TextButton("BackButton", bar->transform(), {120, 120}, {-450, 0}, &caption);
            caption->SetText("<");
            Engine::Image* area = Picture("PanelWebview", root.transform(), {1040, 1600}, {0, -120});
            area->SetColor(Engine::Color::White());
            Label("PageLabel", area->transform(), {900, 160}, {0, 200})
                ->SetText(std::string(label) + " PAGE (PLUG-IN)");
            page->panelWebview = area->gameObject();
            area->gameObject()->SetActive(false);
            Engine::Text* spin = Label("Spinner", root.transform(), {400, 80}, {0, 0});
            spin->SetText("LOADING...");
            page->spinner = spin->gameObject();
            Engine::GameObject* editor = Element("EditorPanel", root.transform(), {900, 160}, {0, -700});
            page->editorPanel = editor;
            page->successButon = TextButton("Success", editor->transform(), {280, 140}, {-300, 0}, &caption);
            caption->SetText("SUCCESS (2)");
            page->cancelButton = TextButton("Cancel", editor->transform(), {280, 140}, {0, 0}, &caption);
            caption->SetText("CANCEL (3)");
            page->errorButton = TextButton("Error", editor->transform(), {280, 140}, {300, 0}, &caption);
            caption->SetText("ERROR (4)");
            // Stays hidden until ShowEditorCallbacks turns it on.
            editor->SetActive(false);
        },
        true);
}

}  // namespace

Engine::Template CreditCardView::PlaceholderTemplate() {
    return PageTemplate<CreditCardView>("Credit cardView", "CARD DEPOSIT");
}

Engine::Template PaypalView::PlaceholderTemplate() {
    return PageTemplate<PaypalView>("PaypalView", "PAYPAL DEPOSIT");
}

}  // namespace VEDErire
