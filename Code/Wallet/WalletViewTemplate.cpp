// The wallet popup's placeholder layout: labelled boxes in place of the art.
#include "Code/Server/WebsocketListener.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/Wallet/ApplePayManager.h"
#include "Code/Wallet/DepositWalletPanel.h"
#include "Code/Wallet/PayButtonsGroup.h"
#include "Code/Wallet/WalletView.h"
#include "Code/Wallet/WebViewPanel.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"

namespace VEDErire {
namespace {

constexpr Engine::Color PANEL{0.98f, 0.98f, 1, 1};
constexpr Engine::Color INK{0.1f, 0.12f, 0.2f, 1};
constexpr Engine::Color ACCENT{0.16f, 0.55f, 0.32f, 1};

Engine::Text* Ink(Engine::Text* text, int size, const char* placeholder) {
    text->SetFontSize(size);
    text->SetColor(INK);
    text->SetText(placeholder);
    return text;
}

Engine::Button* Action(const char* name, Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 at,
                       const char* label, Engine::Color color, Engine::Text** caption = nullptr) {
    Engine::Text* text = nullptr;
    Engine::Button* button = WidgetBuild::TextButton(name, parent, size, at, &text);
    button->gameObject()->GetComponent<Engine::Image>()->SetColor(color);
    text->SetText(label);
    text->SetFontSize(34);
    text->SetColor(Engine::Color::White());
    if (caption) *caption = text;
    return button;
}

}  // namespace

Engine::Template WalletView::MakeTemplate() {
    return Engine::Template(
        "WalletPopup",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            Stretch(&root);
            auto* popup = root.AddComponent<WalletView>();
            popup->_rootCanvasGroup = root.AddComponent<Engine::CanvasGroup>();
            popup->_webViewTemplate = Engine::Template(
                "WebView", [](Engine::GameObject& view) { view.AddComponent<WebView>(); }, true);

            Engine::Image* panel = Picture("Panel", root.transform(), {960, 1560});
            panel->SetColor(PANEL);
            popup->_contentPanel = panel->gameObject()->AddComponent<Engine::CanvasGroup>();
            Engine::Transform* t = panel->transform();
            popup->_headerText = Ink(Label("Header", t, {800, 80}, {0, 720}), 44, "WALLET");
            popup->_backButton =
                Action("BackButton", t, {90, 90}, {-420, 720}, "<", {0.45f, 0.47f, 0.55f, 1});
            popup->_backButtonObject = popup->_backButton->gameObject();

            // The amounts in the header, or the season pass in their place.
            Engine::GameObject* amounts = Element("HeaderAmount", t, {860, 200}, {0, 560});
            popup->_headerAmountObject = amounts;
            Engine::Transform* a = amounts->transform();
            popup->_depositAmountTitle = Ink(Label("DepositAmountTitle", a, {400, 100}, {-200, 30}), 64, "");
            popup->_depositAmountFullTitle =
                Ink(Label("DepositAmountFullTitle", a, {800, 110}, {0, 30}), 72, "");
            Engine::Image* bonusBack = Picture("BonusBackground", a, {380, 110}, {200, 30});
            bonusBack->SetColor({1, 0.86f, 0.35f, 1});
            popup->_bonusBackground = bonusBack->gameObject();
            popup->_bonusAmountText =
                Ink(Label("BonusAmountText", bonusBack->transform(), {360, 100}), 56, "");
            popup->_bonusAmountTitle = Ink(Label("BonusAmountTitle", a, {400, 60}, {200, -60}), 28, "");
            Engine::Image* pass = Picture("SeasonPass", t, {860, 200}, {0, 560});
            pass->SetColor({0.55f, 0.3f, 0.75f, 1});
            Ink(Label("SeasonPassLabel", pass->transform(), {800, 180}), 52, "SEASON PASS")
                ->SetColor(Engine::Color::White());
            popup->_seasonPassObject = pass->gameObject();
            pass->gameObject()->SetActive(false);

            // The offer banner of offer payments.
            Engine::Image* banner = Picture("OfferBanner", t, {860, 130}, {0, 400});
            banner->SetColor({0.95f, 0.45f, 0.3f, 1});
            popup->_offerBanner = banner->gameObject();
            Engine::Transform* o = banner->transform();
            popup->_offerTitle = Ink(Label("OfferTitle", o, {300, 60}, {-270, 30}), 26, "OFFER");
            popup->_offerDepositAmountTitle =
                Ink(Label("OfferDepositAmount", o, {260, 80}, {-40, -10}), 40, "");
            popup->_offerBonusAmount = Ink(Label("OfferBonusAmount", o, {220, 80}, {200, -10}), 40, "");
            popup->_bonusOfferAmountTitle = Ink(Label("OfferBonusTitle", o, {220, 40}, {200, 40}), 22, "");
            banner->gameObject()->SetActive(false);

            popup->_depositWalletPanel = DepositWalletPanel::Build(t);

            popup->_paymentMethodsTitle =
                Ink(Label("PaymentMethodsTitle", t, {800, 60}, {0, -20}), 30, "METHODS");
            Engine::GameObject* methods = Engine::Instantiate(PayButtonsGroup::PlaceholderTemplate(), t);
            if (Engine::RectTransform* rect = RectOf(methods)) {
                rect->SetSizeDelta({860, 120});
                rect->SetAnchoredPosition({0, -110});
            }
            popup->_payButtonsGroup = methods->GetComponent<PayButtonsGroup>();

            // The terms: the charge button follows the toggle.
            Engine::GameObject* terms = Element("Terms", t, {860, 120}, {0, -260});
            popup->_termsBlock = terms;
            Engine::Image* box = Picture("TermsToggle", terms->transform(), {70, 70}, {-390, 0});
            box->SetColor({0.8f, 0.8f, 0.85f, 1});
            auto* toggle = box->gameObject()->AddComponent<Engine::Toggle>();
            toggle->SetTargetGraphic(box);
            Engine::Image* tick = Picture("On", box->transform(), {50, 50});
            tick->SetColor(ACCENT);
            tick->SetRaycastTarget(false);
            toggle->SetGraphic(tick);
            toggle->SetIsOnWithoutNotify(true);
            popup->_zuvContactTermsToggle = toggle;
            popup->_termsText = Ink(Label("TermsText", terms->transform(), {600, 110}, {20, 0}), 24, "TERMS");
            popup->_termsButton = Action("TermsButton", terms->transform(), {110, 70}, {380, 0}, "READ",
                                         {0.45f, 0.47f, 0.55f, 1});

            Engine::Text* charge = nullptr;
            popup->_chargeButton = Action("ChargeButton", t, {620, 140}, {0, -440}, "PAY", ACCENT, &charge);
            popup->_chargeButtonText = charge;
            popup->_successTitle = Ink(Label("SuccessTitle", t, {860, 100}, {0, 560}), 56, "SUCCESS");
            popup->_successTitle->gameObject()->SetActive(false);
            popup->_readyToWinText = Ink(Label("ReadyToWin", t, {860, 60}, {0, -580}), 28, "");
            popup->_successButton = Action("SuccessButton", t, {620, 140}, {0, -440}, "OK", ACCENT);
            popup->_successButton->gameObject()->SetActive(false);

            // The web-view frame above the content: a header, a close button and the page area.
            Engine::Image* frame = Picture("WebViewPanel", root.transform(), {1080, 1920});
            Stretch(frame->gameObject());
            frame->SetColor({0.9f, 0.9f, 0.92f, 1});
            auto* webPanel = frame->gameObject()->AddComponent<WebViewPanel>();
            Engine::Image* header = Picture("Header", frame->transform(), {1080, 140}, {0, 890});
            Engine::Image* bottom = Picture("Bottom", frame->transform(), {1080, 120}, {0, -900});
            webPanel->headerImage = header;
            webPanel->bottomImage = bottom;
            popup->_webViewTitle = Ink(Label("Title", header->transform(), {700, 100}), 40, "DEPOSIT");
            Engine::Text* closeCaption = nullptr;
            popup->_webViewCloseButton =
                TextButton("CloseButton", header->transform(), {110, 110}, {450, 0}, &closeCaption);
            closeCaption->SetText("X");
            closeCaption->SetFontSize(48);
            closeCaption->SetColor(Engine::Color::White());
            webPanel->closeButtonImage =
                popup->_webViewCloseButton->gameObject()->GetComponent<Engine::Image>();
            Engine::Image* page = Picture("Page", frame->transform(), {1040, 1620}, {0, 0});
            page->SetColor(Engine::Color::White());
            Ink(Label("PageLabel", page->transform(), {900, 200}), 40, "PAYMENT PAGE (IN-APP WEB VIEW)");
            popup->_webViewReference = RectOf(page->gameObject());
            popup->_webViewPanel = webPanel;
            frame->gameObject()->SetActive(false);

            Engine::Image* blocker = Picture("TouchBlocker", root.transform(), {1080, 1920});
            Stretch(blocker->gameObject());
            blocker->SetColor({0, 0, 0, 0});
            popup->_touchBlocker = blocker->gameObject();
            blocker->gameObject()->SetActive(false);

            popup->_websocketListener = root.AddComponent<WebsocketListener>();
            popup->_applePayManager = root.AddComponent<ApplePayManager>();
        },
        true);
}

}  // namespace VEDErire
