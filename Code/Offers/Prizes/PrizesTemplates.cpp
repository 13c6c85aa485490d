// The prize shop and its purchase popups with placeholder art: labelled boxes a person can read.
#include <string>

#include "Code/Constants/ViewTypes.h"
#include "Code/Offers/PlainArt.h"
#include "Code/Offers/Prizes/BuyPopup.h"
#include "Code/Offers/Prizes/PrizesView.h"
#include "Code/UI/Utilities/Chrono.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/FieldLimits.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Native/NativeEditBox.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

using namespace WidgetBuild;
using Engine::Color;
using Engine::Vector2;

constexpr Color PAGE{0.1f, 0.09f, 0.2f, 1};
constexpr Color BAND{0.18f, 0.16f, 0.34f, 1};
constexpr Color PANEL{0.14f, 0.15f, 0.27f, 1};
constexpr Color BUTTON{0.2f, 0.55f, 0.95f, 1};
constexpr Color SECONDARY{0.35f, 0.36f, 0.46f, 1};
constexpr Color FIELD{0.92f, 0.93f, 0.96f, 1};
constexpr Color FIELD_TEXT{0.1f, 0.1f, 0.15f, 1};
constexpr Color HINT{0.5f, 0.52f, 0.6f, 1};
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color GOLD{1, 0.85f, 0.3f, 1};
// Goes with the three colours of _bgsTier in PrizesItem and with the room on the page: a fourth
// list would be centred at -880 and cover the details button at -800.
constexpr int LISTS = 3;
// A 340 high item with GRID_PADDING above and below: 340 + 20 + 20 = 380. Changing one of the
// three means adjusting the others.
constexpr float LIST_HEIGHT = 380;
constexpr int GRID_PADDING = 20;

Engine::Text* Words(const std::string& name, Engine::Transform* parent, Vector2 size, Vector2 at,
                    int fontSize, const std::string& placeholder = "", Color color = WHITE) {
    return FitLabel(name, parent, size, at, fontSize, placeholder, color);
}

// The letters take 40% of the button's height, so a 110 high button gets size 44 and a 70 high one
// 28. A caller that has to rewrite or restyle the text later passes caption to receive the label.
Engine::Button* Press(const std::string& name, Engine::Transform* parent, Vector2 size, Vector2 at,
                      Color color, const std::string& label, Engine::Text** caption = nullptr) {
    return LabelledButton(name, parent, size, at, color, label, static_cast<int>(size.y * 0.4f), WHITE,
                          caption);
}

// One horizontal list of square cells.
Engine::ScrollRect* PrizeList(const std::string& name, Engine::Transform* parent, float y) {
    Engine::GameObject* view = Element(name, parent, {1040, LIST_HEIGHT}, {0, y});
    view->AddComponent<Engine::Image>()->SetColor(BAND);
    // Clips the cells to the view's own image, so those scrolled past the edge do not show over
    // the page.
    view->AddComponent<Engine::Mask>();
    auto* scroll = view->AddComponent<Engine::ScrollRect>();
    scroll->SetVertical(false);
    Engine::GameObject* content = Engine::GameObject::CreateUI("Content", view->transform());
    Engine::RectTransform* rect = RectOf(content);
    // Pinned to the left edge and stretched over the view's full height. With the pivot on the
    // left as well, added width grows to the right and the first cell stays where it is.
    rect->SetAnchors({0, 0}, {0, 1});
    rect->SetPivot({0, 0.5f});
    // Zero means no height beyond the stretched one and no width yet; the width comes from the
    // size fitter below.
    rect->SetSizeDelta({0, 0});
    auto* grid = content->AddComponent<Engine::GridLayoutGroup>();
    grid->SetPadding({GRID_PADDING, GRID_PADDING, GRID_PADDING, GRID_PADDING});
    grid->SetSpacing({20, 0});
    grid->SetStartAxis(Engine::GridLayoutGroup::Axis::Horizontal);
    // With the row count fixed at 1, further prizes extend the list sideways and never start a
    // second row.
    grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedRowCount);
    grid->SetConstraintCount(1);
    // Makes the content as wide as its cells. Without it the width would stay 0 and the list would
    // have nothing to scroll.
    content->AddComponent<Engine::ContentSizeFitter>()->SetHorizontalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(rect);
    scroll->SetViewport(RectOf(view));
    return scroll;
}

// A titled text field of the shipping form with its own hint label.
void FormField(PersonalInfoPrizePopup& popup, int index, Engine::Transform* parent, Vector2 at) {
    // The index is a Field value and is used alike for title, box and hint. The popup pairs the
    // three arrays by it, so they must be filled together.
    popup._titles[index] = Words("Title" + std::to_string(index), parent, {420, 40}, {at.x, at.y + 50}, 26);
    // Needed for REQUIRED_MARK, whose tags would otherwise appear as plain characters behind the
    // title.
    popup._titles[index]->SetSupportRichText(true);
    Engine::Image* box = Picture("Field" + std::to_string(index), parent, {420, 64}, at);
    box->SetColor(FIELD);
    auto* field = box->gameObject()->AddComponent<Engine::InputField>();
    field->SetTargetGraphic(box);
    field->SetLineType(Engine::InputField::LineType::SingleLine);
    // In the order of the popup's fields.
    static constexpr std::array<int, PersonalInfoPrizePopup::FIELD_COUNT> LIMITS = {
        FieldLimits::NAME, FieldLimits::NAME,    FieldLimits::ADDRESS, FieldLimits::POSTAL_CODE,
        FieldLimits::CITY, FieldLimits::COUNTRY, FieldLimits::PHONE,   FieldLimits::EMAIL};
    // Name and surname share one limit. A change to the Field enum needs the same change in
    // LIMITS, or a field is cut at another one's length.
    field->SetCharacterLimit(LIMITS[static_cast<std::size_t>(index)]);
    // 390 by 54 inside a box of 420 by 64 leaves a margin of 15 at the sides and 5 above and
    // below. The hint has the same size, so it sits where the typed text will appear.
    Engine::Text* typed = Label("Text", box->transform(), {390, 54});
    typed->SetFontSize(30);
    typed->SetColor(FIELD_TEXT);
    field->SetTextComponent(typed);
    Engine::Text* hint = Label("Placeholder", box->transform(), {390, 54});
    hint->SetFontSize(26);
    hint->SetColor(HINT);
    field->SetPlaceholder(hint);
    box->gameObject()->AddComponent<Engine::NativeEditBox>();
    popup._fields[index] = field;
    // The hint is shared: the input field holds it as its placeholder, while the popup's
    // CheckPlaceholders writes its text.
    popup._placeholders[index] = hint;
}

}  // namespace

Engine::Template PrizesItem::PlaceholderTemplate() {
    return Engine::Template(
        "PrizesItem",
        [](Engine::GameObject& root) {
            if (Engine::RectTransform* rect = RectOf(&root)) rect->SetSizeDelta({340, 340});
            auto* item = root.AddComponent<PrizesItem>();
            item->_background = root.AddComponent<Engine::Image>();
            item->_background->SetColor(PANEL);
            item->_bgsTier = {{0.55f, 0.36f, 0.2f, 1}, {0.55f, 0.56f, 0.62f, 1}, {0.75f, 0.6f, 0.15f, 1}};
            Engine::Transform* t = root.transform();
            item->_image = Picture("Picture", t, {180, 180}, {0, 50});
            // White is the neutral tint: a picture set later shows in its own colours.
            item->_image->SetColor(WHITE);
            // Touches on the picture pass through to what lies behind it.
            item->_image->SetRaycastTarget(false);
            item->_title = Words("Title", t, {320, 50}, {0, -70}, 28);
            Engine::Text* caption = nullptr;
            // The button is made without text; its caption becomes _price, so the price appears on
            // the button itself.
            item->_button = Press("Button", t, {260, 70}, {0, -130}, BUTTON, "", &caption);
            caption->SetSupportRichText(true);
            item->_price = caption;
        },
        true);
}

Engine::Template PrizesView::PlaceholderTemplate() {
    return Engine::Template(
        ViewTypes::PRIZES,
        [](Engine::GameObject& root) {
            Stretch(&root);
            root.AddComponent<Engine::Image>()->SetColor(PAGE);
            auto* view = root.AddComponent<PrizesView>();
            // The page's content sits in a Body of its own beside LevelDetails, so either can be
            // switched without the other. The zero size is only a start, as Stretch sets the real
            // one.
            Engine::GameObject* body = Element("Body", root.transform(), {0, 0});
            Stretch(body);
            view->_body = body;
            Engine::Transform* t = body->transform();
            view->_backButton = Press("BackButton", t, {120, 120}, {-440, 860}, SECONDARY, "<");
            view->_titleText = Words("Title", t, {600, 90}, {0, 860}, 56, "AWARDS", GOLD);
            Engine::Image* balance = Picture("BalanceBox", t, {420, 90}, {0, 730});
            balance->SetColor(BAND);
            Words("BalanceLabel", balance->transform(), {140, 80}, {-130, 0}, 30, "GG");
            view->_totalSpins = Words("Balance", balance->transform(), {260, 80}, {70, 0}, 44, "0", GOLD);
            view->_pricesTitle = Words("ListHeading", t, {400, 60}, {-300, 620}, 36, "ALL");
            Engine::Text* chronoText = Label("Countdown", t, {400, 60}, {280, 620});
            chronoText->SetFontSize(36);
            chronoText->SetColor(GOLD);
            // The countdown component goes on the label's own object, so the label has to exist
            // first.
            view->_countdownOffers = chronoText->gameObject()->AddComponent<Chrono>();
            // The centres come out at 380, -40 and -460: each list is 380 high and 40 separates it
            // from the next. The top one reaches up to 570, just below the heading, which ends at
            // 590.
            for (int i = 0; i < LISTS; ++i)
                view->_scrollRects.emplace_back(PrizeList(
                    "Tier" + std::to_string(i + 1), t, 380.f - static_cast<float>(i) * (LIST_HEIGHT + 40)));
            view->_itemTemplate = PrizesItem::PlaceholderTemplate();
            view->_defaultImageProduct = PlainSprite("default-prize", {8, 8});
            view->_seeDetailsButton = Press("SeeDetails", t, {400, 90}, {0, -800}, SECONDARY, "SEE DETAILS");
            Engine::GameObject* details = Element("LevelDetails", root.transform(), {1000, 1400});
            details->AddComponent<Engine::Image>()->SetColor(PANEL);
            auto* levels = details->AddComponent<LevelDetails>();
            levels->_title = Words("Title", details->transform(), {900, 80}, {0, 620}, 44, "LEVELS");
            levels->_backButton =
                Press("Back", details->transform(), {100, 100}, {-430, 620}, SECONDARY, "<");
            view->_levelDetails = levels;
            // Hidden only after its parts are built and wired, so the page opens with the lists
            // and the details wait until they are asked for.
            details->SetActive(false);
        },
        true);
}

Engine::Template BuyPopup::PlaceholderTemplate() {
    return Engine::Template(
        "BuyPrizePopup",
        [](Engine::GameObject& root) {
            Stretch(&root);
            auto* popup = root.AddComponent<BuyPopup>();
            Engine::GameObject* panel = TintedBox("Panel", root.transform(), {900, 1100}, {0, 0}, PANEL);
            Engine::Transform* t = panel->transform();
            popup->closeButton = Press("CloseButton", t, {100, 100}, {380, 480}, SECONDARY, "X");
            // From here down the parts are stacked by hand: the picture ends at 40, the name runs
            // from 30 to -50, the description to -250, the price from -260 to -340, and the button
            // starts at -375. Making one higher means moving those below it.
            popup->_imageBuyPanel = Picture("Picture", t, {360, 360}, {0, 220});
            popup->_imageBuyPanel->SetColor(WHITE);
            popup->_productNameBuyPanel = Words("Name", t, {800, 80}, {0, -10}, 44, "", GOLD);
            popup->_productDescriptionBuyPanel = Words("Description", t, {800, 200}, {0, -150}, 30);
            popup->_productPriceBuyPanel = Words("Price", t, {500, 80}, {0, -300}, 44);
            // InitData puts an emoji in front of the number within this one label.
            popup->_productPriceBuyPanel->SetSupportRichText(true);
            popup->_buyButtonBuyPanel = Press("BuyButton", t, {420, 110}, {0, -430}, BUTTON, "BUY");
        },
        true);
}

Engine::Template PersonalInfoPrizePopup::PlaceholderTemplate() {
    return Engine::Template(
        "PersonalInfoPrizePopup",
        [](Engine::GameObject& root) {
            Stretch(&root);
            auto* popup = root.AddComponent<PersonalInfoPrizePopup>();
            Engine::GameObject* panel = TintedBox("Panel", root.transform(), {1000, 1400}, {0, 0}, PANEL);
            Engine::Transform* t = panel->transform();
            popup->_header = Words("Header", t, {800, 80}, {0, 630}, 46, "PERSONAL INFO", GOLD);
            popup->_backButton = Press("BackButton", t, {100, 100}, {-430, 630}, SECONDARY, "<");
            popup->closeButton = Press("CloseButton", t, {100, 100}, {430, 630}, SECONDARY, "X");
            // Two columns, filled row by row in Field order: even indexes go left, odd ones right.
            for (int i = 0; i < FIELD_COUNT; ++i) {
                const float x = i % 2 == 0 ? -235.f : 235.f;
                // Integer division gives both fields of a row the same height. COUNTRY, index 5,
                // lands at x 235 and y 440 - 2 * 190 = 60; the last row is at -130, well above the
                // error line at -380.
                const float y = 440.f - static_cast<float>(i / 2) * 190.f;
                FormField(*popup, i, t, {x, y});
            }
            // Starts empty; Init hides it, and GoToUpdate fills and shows it when a check fails.
            popup->_errorText = Words("Error", t, {900, 70}, {0, -380}, 32, "", {0.95f, 0.35f, 0.35f, 1});
            Engine::Text* caption = nullptr;
            popup->_updateButton = Press("SendButton", t, {420, 110}, {0, -520}, BUTTON, "SEND", &caption);
            // Kept because Localize writes this label and SetSendButton changes its style with the
            // button's state.
            popup->_updateButtonText = caption;
            // With both looks set here, Init skips its fallbacks. They share one white texture and
            // differ only by name, so on the placeholder the change of state shows in the label's
            // style.
            popup->_enableButtonSprite = PlainSprite("send-on", {8, 8});
            popup->_disableButtonSprite = PlainSprite("send-off", {8, 8});
        },
        true);
}

Engine::Template BonusCashPrizePopup::PlaceholderTemplate() {
    return Engine::Template(
        "BonusCashPrizePopup",
        [](Engine::GameObject& root) {
            Stretch(&root);
            auto* alert = root.AddComponent<BonusCashPrizePopup>();
            Engine::GameObject* panel = TintedBox("Panel", root.transform(), {860, 560}, {0, 0}, PANEL);
            Engine::Transform* t = panel->transform();
            // The parts go into the fields AlertPopup works with, so the base class can run this
            // popup as it runs its own.
            alert->_titleText = Words("Title", t, {780, 80}, {0, 190}, 44, "WARNING", GOLD);
            // Left empty, since Localize writes the bonus-cash text here.
            alert->_descriptionText = Words("Description", t, {780, 200}, {0, 30}, 34);
            Engine::Text* caption = nullptr;
            alert->_confirmButton =
                Press("ConfirmButton", t, {360, 110}, {0, -180}, BUTTON, "ACCEPT", &caption);
            alert->_confirmButtonText = caption;
            alert->closeButton = Press("CloseButton", t, {90, 90}, {370, 220}, SECONDARY, "X");
        },
        true);
}

}  // namespace VEDErire
