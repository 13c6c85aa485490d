// The wallet tab and its sections and popups with placeholder art: labelled panels a person can
// read.
#include <string>

#include "Code/Constants/ViewTypes.h"
#include "Code/Offers/BonusOffersPanel.h"
#include "Code/Offers/RewardsGGPanel.h"
#include "Code/Offers/RewardsPrizesPanel.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/BonusCashAnimationController.h"
#include "Code/UI/Widgets/FieldLimits.h"
#include "Code/UI/Widgets/FullVersionBanner.h"
#include "Code/Wallet/BonusCashPopup.h"
#include "Code/Wallet/BuyGGPanel.h"
#include "Code/Wallet/DepositsPanel.h"
#include "Code/Wallet/DepositsPanelItems.h"
#include "Code/Wallet/LayoutWallet.h"
#include "Code/Wallet/LayoutWalletSectionController.h"
#include "Code/Wallet/NoFundsPopup.h"
#include "Code/Wallet/OfferCards.h"
#include "Code/Wallet/OpenWebViewPanel.h"
#include "Code/Wallet/PromoCodeButton.h"
#include "Code/Wallet/PromoCodePanel.h"
#include "Code/Wallet/TabSectionList.h"
#include "Code/Wallet/WithdrawingPanel.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/ScrollRect.h"

namespace VEDErire {
namespace {

using Engine::Color;
using Engine::Vector2;
using WidgetBuild::Element;
using WidgetBuild::Picture;
using WidgetBuild::RectOf;

// Palette shared by the builders below. The dark colours PAGE, SECTION and POPUP lie behind LIGHT
// text, while INK is meant for the light TILE and gold BONUS surfaces.
constexpr Color PAGE{0.11f, 0.14f, 0.22f, 1};
constexpr Color SECTION{0.2f, 0.25f, 0.38f, 1};
constexpr Color TILE{0.93f, 0.94f, 0.97f, 1};
constexpr Color BONUS{0.98f, 0.78f, 0.22f, 1};
constexpr Color GREEN{0.18f, 0.62f, 0.34f, 1};
constexpr Color SECONDARY{0.45f, 0.47f, 0.52f, 1};
constexpr Color INK{0.1f, 0.12f, 0.2f, 1};
constexpr Color LIGHT{1, 1, 1, 1};
constexpr Color ERROR_INK{0.86f, 0.26f, 0.26f, 1};
constexpr Color POPUP{0.13f, 0.16f, 0.24f, 1};
// Handed to BuildTabSectionList together with the page colour when the wallet tab is built.
constexpr float TOP_BAND = 260;
constexpr float BOTTOM_BAND = 220;
// Width of the section panels and the download banner. Content placed in a section has to stay
// within 500 units either side of the centre.
constexpr float SECTION_WIDTH = 1000;
// Two tiles side by side at x -240 and 240 cover -470 to -10 and 10 to 470, which leaves 20 units
// between them and 30 to each section edge.
constexpr Vector2 TILE_SIZE{460, 200};

Engine::Text* Caption(const std::string& name, Engine::Transform* parent, Vector2 size, Vector2 position,
                      int fontSize, const std::string& placeholder = {}, Color color = INK) {
    // The default INK is readable on tiles and gold bands only; callers that write straight on a
    // section or dialogue pass LIGHT or ERROR_INK.
    return WidgetBuild::Caption(name, parent, size, position, fontSize, placeholder, color, 18);
}

Engine::Button* Press(const std::string& name, Engine::Transform* parent, Vector2 size, Vector2 position,
                      Color color, const std::string& label, Engine::Text** caption = nullptr) {
    // The optional caption argument hands back the label's text widget, for callers that store it
    // in a component so the wording can be changed later.
    return WidgetBuild::LabelledButton(name, parent, size, position, color, label, 36, LIGHT, caption);
}

// A section panel of the tab: fixed height, anchored at the top of the list's content.
void SectionRoot(Engine::GameObject& root, float height) {
    // Anchors and pivot both lie on the top edge, so the y that the section controller assigns is
    // the panel's top and the panel extends downwards from it. With another pivot the controller's
    // running position would no longer line the panels up.
    if (Engine::RectTransform* rect = RectOf(&root)) {
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetSizeDelta({SECTION_WIDTH, height});
    }
    root.AddComponent<Engine::Image>()->SetColor(SECTION);
}

// A y position measured from the top edge of a panel of that height.
float FromTop(float height, float y) {
    // Child positions count from the panel's centre with y upwards. In a panel 1000 high, 60 from
    // the top becomes 440 and 740 from the top becomes -240.
    return height / 2 - y;
}

// A preset tile: the amount alone, or the amount beside its bonus on a gold band.
DepositItem* Tile(const std::string& name, Engine::Transform* parent, Vector2 position) {
    Engine::Image* box = Picture(name, parent, TILE_SIZE, position);
    box->SetColor(TILE);
    auto* item = box->gameObject()->AddComponent<DepositItem>();
    auto* button = box->gameObject()->AddComponent<Engine::Button>();
    // The tile's own image serves as the button's graphic, so the whole box is the pressable area.
    button->SetTargetGraphic(box);
    item->m_depositButton = button;
    // The tile is 200 high, so a band 70 high centred at -65 covers -100 to -30 and lies flush
    // with the bottom edge.
    Engine::Image* band = Picture("BonusBackground", box->transform(), {TILE_SIZE.x, 70}, {0, -65});
    band->SetColor(BONUS);
    // The band is kept out of hit testing, leaving presses on it to the tile's box.
    band->SetRaycastTarget(false);
    item->m_bonusBackground = band;
    // Two amount captions share the tile: this larger one is centred for an amount alone, while
    // the next is raised to 40, so that it ends at -5, clear of the band's top at -30.
    item->m_depositFullText = Caption("DepositFull", box->transform(), {420, 120}, {0, 0}, 64, "AMOUNT");
    item->m_depositText = Caption("Deposit", box->transform(), {420, 90}, {0, 40}, 56, "AMOUNT");
    // Both bonus texts are children of the band and so appear and vanish with it. The amount
    // covers x -200 to 0 and the label 0 to 220, side by side within the band's 460.
    item->m_bonusDepositAmountText = Caption("BonusAmount", band->transform(), {200, 60}, {-100, 0}, 36);
    item->m_bonusDepositText = Caption("BonusLabel", band->transform(), {220, 60}, {110, 0}, 28);
    return item;
}

PromoCodeButton* PromoButton(Engine::Transform* parent, Vector2 position) {
    // Used by both the deposits panel and the separate promo code panel, so a change to its size
    // or children shows in both. The component sits on a plain parent element, with the button and
    // the tick as siblings below it.
    Engine::GameObject* go = Element("PromoCodeButton", parent, {900, 110}, position);
    auto* promo = go->AddComponent<PromoCodeButton>();
    Engine::Text* caption = nullptr;
    promo->_promoCodeButton =
        Press("Button", go->transform(), {900, 110}, {}, SECONDARY, "PROMO CODE", &caption);
    promo->_codePromoText = caption;
    // At x 400 with a width of 70 the tick ends at 435, inside the button's right edge at 450.
    Engine::Image* tick = Picture("Tick", go->transform(), {70, 70}, {400, 0});
    tick->SetColor(GREEN);
    tick->SetRaycastTarget(false);
    Caption("Label", tick->transform(), {70, 70}, {}, 40, "OK", LIGHT);
    promo->_tic_icon = tick->gameObject();
    // The tick starts hidden; the component holds its object in _tic_icon and can switch it on
    // from there.
    tick->gameObject()->SetActive(false);
    return promo;
}

// A single-line field with a placeholder text.
Engine::InputField* Field(const std::string& name, Engine::Transform* parent, Vector2 size, Vector2 position,
                          Engine::Text** placeholder, Engine::Image** background = nullptr) {
    // The box carries both the image and the input field, and the two text widgets are its
    // children. The placeholder and background outputs are optional and are written only when the
    // caller passes a pointer.
    Engine::Image* box = Picture(name, parent, size, position);
    box->SetColor(TILE);
    auto* field = box->gameObject()->AddComponent<Engine::InputField>();
    field->SetTargetGraphic(box);
    field->SetLineType(Engine::InputField::LineType::SingleLine);
    // The typed text is inset by 20 units left and right and 5 above and below; a field of 560 by
    // 110 leaves 520 by 100 for it.
    Engine::Text* typed = WidgetBuild::Label("Text", box->transform(), {size.x - 40, size.y - 10});
    typed->SetFontSize(40);
    typed->SetColor(INK);
    field->SetTextComponent(typed);
    // The hint has the same rect as the typed text, so the one replaces the other in place. Its
    // grey equals SECONDARY.
    Engine::Text* hint = WidgetBuild::Label("Placeholder", box->transform(), {size.x - 40, size.y - 10});
    hint->SetFontSize(36);
    hint->SetColor({0.45f, 0.47f, 0.52f, 1});
    field->SetPlaceholder(hint);
    if (placeholder) *placeholder = hint;
    if (background) *background = box;
    return field;
}

// The popups' dialog panel in the middle of a root that covers the popups layer.
Engine::Transform* DialogPanel(Engine::GameObject& root, Vector2 size) {
    // The root is stretched, while the visible dialogue is a panel of fixed size inside it. The
    // returned transform is the parent for the popup's widgets, whose positions therefore count
    // from the panel's centre.
    WidgetBuild::Stretch(&root);
    Engine::Image* panel = Picture("Panel", root.transform(), size);
    panel->SetColor(POPUP);
    return panel->transform();
}

// The section controller reads these heights back from the panels' rects to place the next
// section, so each must enclose its content. In the deposits panel the promo button is centred 940
// from the top and 110 high, ending at 995 of 1000.
constexpr float DEPOSITS_HEIGHT = 1000;
constexpr float BUY_GG_HEIGHT = 420;
constexpr float PROMO_HEIGHT = 200;

}  // namespace

Engine::Template DepositsPanel::PlaceholderTemplate() {
    return Engine::Template(
        "DepositsPanel",
        [](Engine::GameObject& root) {
            SectionRoot(root, DEPOSITS_HEIGHT);
            auto* panel = root.AddComponent<DepositsPanel>();
            Engine::Transform* t = root.transform();
            const float h = DEPOSITS_HEIGHT;
            panel->_headerText = Caption("Header", t, {900, 80}, {0, FromTop(h, 60)}, 48, "DEPOSIT", LIGHT);
            // Row centres in distances from the top: the tiles cover 120 to 320 and 340 to 540,
            // with 20 units between the rows as between the columns.
            const float rowTop = FromTop(h, 220), rowBottom = FromTop(h, 440);
            // The vector runs row by row, left to right, so a tile's index fixes its place on
            // screen.
            panel->_depositItems = {Tile("Preset1", t, {-240, rowTop}), Tile("Preset2", t, {240, rowTop}),
                                    Tile("Preset3", t, {-240, rowBottom}),
                                    Tile("Preset4", t, {240, rowBottom})};

            panel->_headerCustomDepositText =
                Caption("CustomHeader", t, {900, 60}, {0, FromTop(h, 600)}, 40, "FREE AMOUNT", LIGHT);
            // Covers 640 to 840 from the top, between the free amount header and the promo header.
            // The positions of its children count from this element's centre, not from the
            // section's.
            Engine::GameObject* freeGo = Element("FreeDeposit", t, {940, 200}, {0, FromTop(h, 740)});
            auto* free = freeGo->AddComponent<FreeDepositItem>();
            Engine::Transform* f = freeGo->transform();
            Engine::Text* hint = nullptr;
            // The field covers x -450 to 110 and the confirm button 140 to 460, so widening either
            // by more than 30 towards the other makes them collide.
            free->m_depositInputField = Field("AmountField", f, {560, 110}, {-170, 30}, &hint);
            free->m_depositInputField->SetCharacterLimit(FieldLimits::AMOUNT);
            free->m_placeHolderinputFieldText = hint;
            free->m_confirmDepositButton = Press("ConfirmButton", f, {320, 110}, {300, 30}, GREEN, "DEPOSIT");
            Engine::Text* error = Caption("Error", f, {900, 60}, {0, -60}, 30, "", ERROR_INK);
            free->m_errorText = error;
            // The error line starts hidden, and its text is empty until the item writes one.
            error->gameObject()->SetActive(false);
            Engine::GameObject* textArea = Element("TextArea", f, {900, 60}, {0, -60});
            free->m_textArea = RectOf(textArea);
            // The text area has a wide layout from x -450 to 450 and a narrow one from -450 to
            // 150. The left edge stays put, and the narrow one leaves room for the bonus panel,
            // which covers 180 to 460. Moving that panel means changing the second layout too.
            free->m_layoutWithoutBonus = {{0, -60}, {900, 60}};
            free->m_layoutWithBonus = {{-150, -60}, {600, 60}};
            Engine::Image* bonus = Picture("BonusCashPanel", f, {280, 60}, {320, -60});
            bonus->SetColor(BONUS);
            free->m_bonusCashPanel = bonus->gameObject();
            // Both texts are children of the bonus panel, so switching the stored panel object
            // shows or hides them together with it.
            free->m_bonusCashAmountText = Caption("Amount", bonus->transform(), {120, 60}, {-70, 0}, 30);
            free->m_bonusCashMessageText = Caption("Message", bonus->transform(), {150, 60}, {60, 0}, 24);
            panel->_freeDepositItem = free;

            panel->_headerPromotionalCodeText =
                Caption("PromoHeader", t, {900, 60}, {0, FromTop(h, 870)}, 40, "PROMO CODE", LIGHT);
            panel->_promoCodeButton = PromoButton(t, {0, FromTop(h, 940)});
        },
        true);
}

Engine::Template BuyGGPanel::PlaceholderTemplate() {
    return Engine::Template(
        "BuyGGPanel",
        [](Engine::GameObject& root) {
            // The height must be the same constant that FromTop gets below, or the content shifts
            // against the panel's top edge.
            SectionRoot(root, BUY_GG_HEIGHT);
            auto* panel = root.AddComponent<BuyGGPanel>();
            Engine::Transform* t = root.transform();
            const float h = BUY_GG_HEIGHT;
            panel->_headerText = Caption("Header", t, {900, 80}, {0, FromTop(h, 60)}, 48, "BUY GG", LIGHT);
            // Four packs at x -360, -120, 120 and 360. Each is 220 wide, so the gaps are 20 and
            // the row ends at 470 on either side, in line with the deposit tiles. A fifth would
            // not fit the section's width.
            for (int i = 0; i < 4; ++i) {
                Engine::Image* box = Picture("Pack" + std::to_string(i + 1), t, {220, 260},
                                             {-360.f + 240.f * i, FromTop(h, 260)});
                box->SetColor(TILE);
                auto* item = box->gameObject()->AddComponent<BuyGGItem>();
                auto* button = box->gameObject()->AddComponent<Engine::Button>();
                button->SetTargetGraphic(box);
                item->m_depositButton = button;
                // Coin, amount and price are stacked without overlap: the coin covers y 15 to 105,
                // the amount -50 to 10 and the price -120 to -60, inside a box that reaches 130
                // each way.
                Engine::Image* coin = Picture("GGImage", box->transform(), {90, 90}, {0, 60});
                coin->SetColor(BONUS);
                coin->SetRaycastTarget(false);
                Caption("Label", coin->transform(), {90, 90}, {}, 32, "GG");
                item->m_ggImage = coin;
                item->m_ggAmountText = Caption("GGAmount", box->transform(), {200, 60}, {0, -20}, 40, "GG");
                item->m_depositText = Caption("Price", box->transform(), {200, 60}, {0, -90}, 34, "PRICE");
                // Items are stored from left to right, so an item's index equals its position in
                // the row.
                panel->_buyItems.push_back(item);
            }
        },
        true);
}

Engine::Template PromoCodePanel::PlaceholderTemplate() {
    return Engine::Template(
        "PromoCodePanel",
        [](Engine::GameObject& root) {
            // The header covers 15 to 75 from the top and the button 75 to 185, so the two meet
            // exactly and leave 15 units below.
            SectionRoot(root, PROMO_HEIGHT);
            auto* panel = root.AddComponent<PromoCodePanel>();
            Caption("Header", root.transform(), {900, 60}, {0, FromTop(PROMO_HEIGHT, 45)}, 40, "PROMO CODE",
                    LIGHT);
            panel->_promoCodeButton = PromoButton(root.transform(), {0, FromTop(PROMO_HEIGHT, 130)});
        },
        true);
}

Engine::Template LayoutWallet::PlaceholderTemplate() {
    return Engine::Template(
        ViewTypes::LAYOUT_WALLET,
        [](Engine::GameObject& root) {
            // The list builder makes the scrolling view and its content on the root; the three
            // pointers it returns are then wired into the section controller.
            const TabSectionList list = BuildTabSectionList(root, PAGE, TOP_BAND, BOTTOM_BAND);
            Engine::GameObject* view = list.view;
            Engine::ScrollRect* scroll = list.scroll;
            Engine::RectTransform* contentRect = list.content;

            // The controller measures the visible area: it sits on the list's object.
            auto* controller = view->AddComponent<VEDErire::LayoutWalletSectionController>();
            // New panels are parented to this content, and its height is set by the controller as
            // sections are added.
            controller->contentSV = contentRect;
            controller->scrollRect = scroll;
            // The sections of this tab in their order on screen; the time-limited bonus offer shows
            // only while the wallet's first offer runs.
            controller->m_layoutWalletSections = {
                DepositsPanel::PlaceholderTemplate(),      BuyGGPanel::PlaceholderTemplate(),
                RewardsPrizesPanel::PlaceholderTemplate(), RewardsGGPanel::PlaceholderTemplate(),
                PromoCodePanel::PlaceholderTemplate(),     OpenWebViewPanel::PlaceholderTemplate(),
                WithdrawingPanel::MakeTemplate(),          BonusOffersPanel::PlaceholderTemplate()};
            // The tab component gets its controller here, and no panel is made yet. The list above
            // holds templates only, which the controller instantiates when it is populated with
            // wallet data.
            auto* tab = root.AddComponent<LayoutWallet>();
            tab->SetController(controller);
            // The banner is stored as a template of its own and is not part of the section list,
            // so the controller's layout doesn't count its height.
            tab->_downloadBanner = Engine::Template(
                "DownloadBanner",
                [](Engine::GameObject& banner) {
                    if (Engine::RectTransform* rect = RectOf(&banner)) {
                        // Anchored to the middle of its parent's bottom edge with the pivot on its
                        // own top edge, so at position zero the banner hangs entirely below the
                        // parent.
                        rect->SetAnchors({0.5f, 0}, {0.5f, 0});
                        rect->SetPivot({0.5f, 1});
                        rect->SetSizeDelta({SECTION_WIDTH, 260});
                    }
                    banner.AddComponent<Engine::Image>()->SetColor(BONUS);
                    auto* full = banner.AddComponent<FullVersionBanner>();
                    full->SetType(ViewTypes::LAYOUT_WALLET);
                    full->_headerText =
                        Caption("Header", banner.transform(), {900, 70}, {0, 80}, 44, "FULL VERSION");
                    full->_bodyText = Caption("Body", banner.transform(), {900, 70}, {0, 0}, 32);
                    Engine::Text* yes = nullptr;
                    // The button is made without wording; its text widget is kept in _yesText so
                    // the banner can fill it in.
                    full->_yesButton =
                        Press("Download", banner.transform(), {360, 80}, {0, -80}, GREEN, "", &yes);
                    full->_yesText = yes;
                },
                true);
        },
        true);
}

Engine::Template BonusCashPopup::PlaceholderTemplate() {
    return Engine::Template(
        "BonusCashPopup",
        [](Engine::GameObject& root) {
            Engine::Transform* panel = DialogPanel(root, {900, 900});
            auto* popup = root.AddComponent<BonusCashPopup>();
            // DialogPanel returns only the transform, so the image it added is fetched back from
            // the same object.
            popup->_backgroundImage = panel->GetComponent<Engine::Image>();
            popup->_title = Caption("Title", panel, {760, 100}, {0, 350}, 52, "BONUS CODE", LIGHT);
            Engine::Text* hint = nullptr;
            Engine::Image* box = nullptr;
            // The field hands back its hint and its box, because the popup needs both: the hint to
            // set its text, the box as the image behind the input.
            popup->_codeInput = Field("CodeField", panel, {760, 120}, {0, 120}, &hint, &box);
            popup->_codeInput->SetCharacterLimit(FieldLimits::CODE);
            popup->_inputPlaceholder = hint;
            popup->_inputBackground = box;
            // The two looks of the field's background, normal and after an error, kept as sprites
            // on the popup.
            popup->_textNormal = Engine::Sprite{"FIELD"};
            popup->_textError = Engine::Sprite{"FIELD ERROR"};
            Engine::Text* error = Caption("Error", panel, {760, 70}, {0, 20}, 32, "", ERROR_INK);
            popup->_errorText = error;
            popup->_acceptButton = Press("AcceptButton", panel, {360, 120}, {0, -300}, GREEN, "OK");
            Engine::Text* close = nullptr;
            // On a panel 900 wide and high, a button of 100 centred at 390 ends at 440, which
            // leaves 10 units to the top and right edges.
            popup->closeButton = Press("CloseButton", panel, {100, 100}, {390, 390}, SECONDARY, "X", &close);
            // The promo after a bonus code: the amount, hidden until a code is credited.
            Engine::Image* promo = Picture("BonusCashAnimation", panel, {700, 300}, {0, -60});
            // The promo reaches from y -210 to 90, over the error line and the lower part of the
            // code field, which begins at 60. It therefore has to start inactive, or it would
            // cover them when the popup opens.
            promo->SetColor(BONUS);
            promo->gameObject()->AddComponent<BonusCashAnimationController>();
            Caption("Label", promo->transform(), {600, 70}, {0, 90}, 36, "BONUS CASH");
            popup->_quantityText = Caption("Quantity", promo->transform(), {600, 120}, {0, -20}, 64);
            // Finds the controller added to this object a few lines above, so that line must run
            // first.
            popup->_cashAnimationController =
                promo->gameObject()->GetComponent<BonusCashAnimationController>();
            promo->gameObject()->SetActive(false);
        },
        true);
}

Engine::Template NoFundsPopup::PlaceholderTemplate() {
    return Engine::Template(
        "NoFundsPopup",
        [](Engine::GameObject& root) {
            Engine::Transform* panel = DialogPanel(root, {1000, 1100});
            auto* popup = root.AddComponent<NoFundsPopup>();
            popup->_title = Caption("Title", panel, {880, 100}, {0, 450}, 52, "NO FUNDS", LIGHT);
            popup->_description = Caption("Description", panel, {880, 80}, {0, 360}, 36, "", LIGHT);
            // Rows at 180 and -60 cover 80 to 280 and -160 to 40. The offer tile is the last
            // entry, at index 3, and the decoration below is placed to match it, so reordering the
            // vector separates the two.
            popup->_depositItems = {Tile("Tile1", panel, {-240, 180}), Tile("Tile2", panel, {240, 180}),
                                    Tile("Tile3", panel, {-240, -60}), Tile("OfferTile", panel, {240, -60})};
            // Centred under the offer tile at the same x of 240; its top at -170 lies 10 units
            // below the tile's bottom edge at -160.
            Engine::Image* decoration = Picture("OfferDecoration", panel, {300, 60}, {240, -200});
            decoration->SetColor(BONUS);
            // The best value caption is a child of the decoration, so switching this one object
            // covers both.
            popup->_offerObject = decoration->gameObject();
            popup->_bestValue = Caption("BestValue", decoration->transform(), {300, 60}, {}, 28);
            Engine::Text* close = nullptr;
            // The same corner distance as in the smaller dialogues: on 1000 by 1100 the button
            // ends at 490 and 540, 10 units from either edge.
            popup->closeButton = Press("CloseButton", panel, {100, 100}, {440, 490}, SECONDARY, "X", &close);
        },
        true);
}

Engine::Template RegisterAfterDepositPopup::PlaceholderTemplate() {
    return Engine::Template(
        "RegisterAfterDepositPopup",
        [](Engine::GameObject& root) {
            Engine::Transform* panel = DialogPanel(root, {900, 900});
            auto* popup = root.AddComponent<RegisterAfterDepositPopup>();
            popup->_titleText = Caption("Title", panel, {760, 100}, {0, 350}, 52, "REGISTER", LIGHT);
            // The description starts empty and covers y -140 to 260, between the title, which ends
            // at 300, and the button, which begins at -270.
            popup->_descriptionText = Caption("Description", panel, {800, 400}, {0, 60}, 38, "", LIGHT);
            Engine::Text* caption = nullptr;
            popup->_confirmButton =
                Press("ConfirmButton", panel, {360, 120}, {0, -330}, GREEN, "OK", &caption);
            // The button's text widget is kept so that the popup can replace the starting OK.
            popup->_confirmButtonText = caption;
            popup->closeButton = Press("CloseButton", panel, {100, 100}, {390, 390}, SECONDARY, "X");
        },
        true);
}

Engine::Template DepositPlanCard::PlaceholderTemplate() {
    return Engine::Template(
        "DepositPlanCard",
        [](Engine::GameObject& root) {
            // Only the size is set here; anchors and position are left to whatever places the
            // card.
            if (Engine::RectTransform* rect = RectOf(&root)) rect->SetSizeDelta({440, 700});
            root.AddComponent<Engine::Image>()->SetColor(TILE);
            auto* card = root.AddComponent<DepositPlanCard>();
            Engine::Transform* t = root.transform();
            card->_title = Caption("Title", t, {400, 70}, {0, 300}, 40, "PLAN");
            card->_durationText = Caption("Duration", t, {400, 50}, {0, 240}, 28);
            // Two blocks of title, amount and label follow. The second repeats the first 190 units
            // lower, with 160, 100 and 50 becoming -30, -90 and -140, so a change to one block's
            // spacing should be made in both.
            card->_actionTitleText = Caption("ActionTitle", t, {400, 50}, {0, 160}, 28);
            card->_amountText = Caption("Amount", t, {400, 80}, {0, 100}, 56);
            card->_cashLabel = Caption("CashLabel", t, {400, 40}, {0, 50}, 24);
            card->_actionTitle2Text = Caption("ActionTitle2", t, {400, 50}, {0, -30}, 28);
            card->_dailyAmountText = Caption("DailyAmount", t, {400, 80}, {0, -90}, 56);
            card->_bonusCashLabel = Caption("BonusCashLabel", t, {400, 40}, {0, -140}, 24);
            Engine::Text* caption = nullptr;
            // The button covers y -320 to -220, which leaves 30 units to the card's bottom edge at
            // -350.
            card->_button = Press("Button", t, {360, 100}, {0, -270}, GREEN, "", &caption);
            card->_buttonText = caption;
        },
        true);
}

Engine::Template StarterPackIndividualOffer::PlaceholderTemplate() {
    return Engine::Template(
        "StarterPackOffer",
        [](Engine::GameObject& root) {
            // As with the plan card, the template fixes the size alone and leaves placement to its
            // user.
            if (Engine::RectTransform* rect = RectOf(&root)) rect->SetSizeDelta({300, 520});
            root.AddComponent<Engine::Image>()->SetColor(TILE);
            auto* offer = root.AddComponent<StarterPackIndividualOffer>();
            Engine::Transform* t = root.transform();
            offer->_title = Caption("Title", t, {280, 60}, {0, 210}, 36, "PACK");
            // Real money and bonus are two pairs of amount and label, the second 130 units below
            // the first: 120 and 70 become -10 and -60.
            offer->_realMoneyAmount = Caption("RealAmount", t, {280, 70}, {0, 120}, 50);
            offer->_realMoneyLabel = Caption("RealLabel", t, {280, 40}, {0, 70}, 24);
            offer->_bonusAmount = Caption("BonusAmount", t, {280, 70}, {0, -10}, 50);
            offer->_bonusLabel = Caption("BonusLabel", t, {280, 40}, {0, -60}, 24);
            Engine::Text* caption = nullptr;
            // The caption starts empty and is stored for the offer to fill. The button is 260 wide
            // on a card of 300, leaving 20 units at each side.
            offer->_claimButton = Press("ClaimButton", t, {260, 90}, {0, -190}, GREEN, "", &caption);
            offer->_claimText = caption;
        },
        true);
}

}  // namespace VEDErire
