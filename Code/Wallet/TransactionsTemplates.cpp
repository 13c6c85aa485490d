// The placeholder layout of "Transactions" and its rows: labelled boxes and texts until the art
// exists.

#include "Code/Constants/ViewTypes.h"
#include "Code/Offers/PlainArt.h"
#include "Code/UI/Shell/LayoutBackground.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Code/UI/Widgets/InfiniteScroller.h"
#include "Code/UI/Widgets/RecycledList.h"
#include "Code/Wallet/TransactionsScrollItem.h"
#include "Code/Wallet/TransactionsView.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

using namespace WidgetBuild;
using Engine::Color;
using Engine::Vector2;

// The flat colours of both templates: PAGE fills the view, ROW a list row, PANEL the two overlays,
// and BOX the buttons and frames.
constexpr Color PAGE{0.08f, 0.1f, 0.22f, 1};
constexpr Color BOX{0.16f, 0.2f, 0.4f, 1};
constexpr Color ROW{0.12f, 0.15f, 0.3f, 1};
constexpr Color PANEL{0.1f, 0.12f, 0.26f, 1};
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color GOLD{1, 0.85f, 0.3f, 1};

// The text is empty by default because TransactionsView::Localize and the row's Populate write the
// real wording when they run.
Engine::Text* Words(const std::string& name, Engine::Transform* parent, Vector2 size, Vector2 at,
                    int fontSize, const std::string& placeholder = "", Color color = WHITE) {
    return FitLabel(name, parent, size, at, fontSize, placeholder, color);
}

Engine::Button* Press(const std::string& name, Engine::Transform* parent, Vector2 size, Vector2 at,
                      Color color, const std::string& label, Engine::Text** caption = nullptr) {
    // The caption's size follows the button's height and is cut to a whole number: a height of 120
    // gives 48, and 48 gives 19.
    return LabelledButton(name, parent, size, at, color, label, static_cast<int>(size.y * 0.4f), WHITE,
                          caption);
}

Engine::GameObject* Box(const std::string& name, Engine::Transform* parent, Vector2 size, Vector2 at,
                        Color color) {
    return TintedBox(name, parent, size, at, color);
}

// A panel of the view shown over the page's dimmer, which sets the rest of the page apart.
Engine::GameObject* OverTheDimmer(Engine::GameObject* panel) {
    // A canvas of its own lets the panel take a sorting order one above the dimmer's. Without the
    // override it would keep its parent's order and could not rise above the dimmer.
    auto* layer = panel->AddComponent<Engine::Canvas>();
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(LayoutBackground::DIMMER_SORTING_ORDER + 1);
    // The panel's buttons now belong to this nested canvas, so it carries its own raycaster for
    // their taps.
    panel->AddComponent<Engine::GraphicRaycaster>();
    return panel;
}

}  // namespace

Engine::Template TransactionScrollItem::PlaceholderTemplate() {
    return Engine::Template(
        "TransactionScrollItem",
        [](Engine::GameObject& root) {
            // The row is 1000 by 150, and its parts stand in four columns at x -420, -150, 130 and
            // 370.
            if (Engine::RectTransform* rect = RectOf(&root)) rect->SetSizeDelta({1000, 150});
            root.AddComponent<Engine::Image>()->SetColor(ROW);
            Engine::Transform* t = root.transform();
            auto* row = root.AddComponent<TransactionScrollItem>();
            // The frame is 104 wide and the icon 90, which leaves a rim of 7 on each side. They
            // are separate objects, so ShowIcon has to switch both.
            row->m_gameIconFrame = Box("IconFrame", t, {104, 104}, {-420, 0}, BOX);
            row->m_gameIcon = Picture("GameIcon", t, {90, 90}, {-420, 0});
            // Placed from the row's lower edge: the identifier button sits under the text.
            row->m_eventText = Words("Event", t, {380, 80}, {-150, 0}, 34);
            if (Engine::RectTransform* rect = RectOf(row->m_eventText->gameObject())) {
                // With anchors and pivot at the bottom, y is the height of the text's lower edge
                // above the row's. The text is 80 high, so at INIT_POS_Y_EVENT it spans 9 to 89
                // and at BUTTON_POS_Y_EVENT 60 to 140, still inside the row's 150.
                rect->SetAnchors({0.5f, 0}, {0.5f, 0});
                rect->SetPivot({0.5f, 0});
                rect->SetAnchoredPosition({-150, TransactionScrollItem::INIT_POS_Y_EVENT});
            }
            // Slightly larger than the button at the same spot, by 10 at each side and 4 above and
            // below. It is a separate object that SetUpItem switches along with the identifier.
            row->m_bgButton = Box("IdButtonBackground", t, {320, 56}, {-150, -40}, BOX);
            row->m_matchButton = Press("IdButton", t, {300, 48}, {-150, -40}, BOX, "");
            // The caption is the text that Press made inside the button; SetUpItem writes the
            // identifier's type into it.
            row->m_matchText = row->m_matchButton->GetComponentInChildren<Engine::Text>(true);
            row->m_transactionDate = Words("Date", t, {220, 110}, {130, 0}, 28);
            // Amount and balance share a column: at y 30 and -30 with a height of 56 they leave a
            // gap of 4 between them.
            row->m_transactionAmount = Words("Amount", t, {240, 56}, {370, 30}, 36);
            row->m_transactionTotal = Words("Balance", t, {240, 56}, {370, -30}, 30);
            row->m_transparentIcon = PlainSprite("loading icon", {8, 8});
            // The icon starts with the same sprite that LoadAndCacheIcon puts back before each
            // download.
            row->m_gameIcon->SetSprite(row->m_transparentIcon);
        },
        true);
}

Engine::Template TransactionsView::PlaceholderTemplate() {
    return Engine::Template(
        ViewTypes::TRANSACTIONS,
        [](Engine::GameObject& root) {
            Stretch(&root);
            root.AddComponent<Engine::Image>()->SetColor(PAGE);
            Engine::Transform* t = root.transform();
            // The parts below are assigned straight to the view's fields. TransactionsView skips a
            // missing part silently, so one left out here shows up as a gap and not as an error.
            auto* view = root.AddComponent<TransactionsView>();

            view->m_goBackButton = Press("BackButton", t, {120, 120}, {-440, 860}, BOX, "<");
            view->m_titleLabel = Words("Title", t, {600, 90}, {0, 860}, 56, "", GOLD);
            Engine::GameObject* bar = Engine::Instantiate(CoinsBar::PlaceholderTemplate(), t);
            if (Engine::RectTransform* rect = RectOf(bar)) rect->SetAnchoredPosition({0, 730});
            // The bar comes from its own template and gets its data later, in
            // TransactionsView::Init.
            view->m_coinsBar = bar->GetComponent<CoinsBar>();
            // Init just switches these two on, so empty elements are enough.
            view->m_realMoneyPanel = Element("RealMoneyPanel", t, {10, 10}, {-200, 730});
            view->m_fakeMoneyPanel = Element("PracticeMoneyPanel", t, {10, 10}, {200, 730});

            view->m_filterButton = Press("FilterButton", t, {600, 90}, {0, 610}, BOX, "");
            Engine::Transform* selector = view->m_filterButton->gameObject()->transform();
            // The filter button's own caption serves as the selector title, which
            // UpdateTransactionTittle rewrites for each chosen type.
            view->m_selectorTitleLabel = view->m_filterButton->GetComponentInChildren<Engine::Text>(true);
            // Parented to the filter button, so it moves and hides with it.
            view->m_arrowDown = Words("ArrowDown", selector, {60, 60}, {260, 0}, 40, "v")->gameObject();

            // The headers stand at the x positions of the row's columns, and the last three also
            // share the widths 380, 220 and 240. Moving a column in the row template means moving
            // its header here.
            view->m_gameLabel = Words("GameHeader", t, {200, 50}, {-420, 510}, 28);
            view->m_eventLabel = Words("EventHeader", t, {380, 50}, {-150, 510}, 28);
            view->m_dateLabel = Words("DateHeader", t, {220, 50}, {130, 510}, 28);
            view->m_balanceLabel = Words("BalanceHeader", t, {240, 50}, {370, 510}, 28);

            Engine::GameObject* list = Element("List", t, {0, 0});
            Engine::RectTransform* listRect = RectOf(list);
            // With a size delta of zero the list fills exactly the area between its anchors: 94%
            // of the page's width and 71% of its height, ending at 75% so that the headers and the
            // filter button stay clear.
            listRect->SetAnchors({0.03f, 0.04f}, {0.97f, 0.75f});
            listRect->SetSizeDelta({0, 0});
            const RecycledList made =
                MakeRecycledList(list, TransactionScrollItem::PlaceholderTemplate(), 10);
            view->m_transactionsScroll = made.rows;
            // Populate shows either this text or the list.
            view->m_errorMessage = Words("EmptyText", t, {900, 120}, {0, 0}, 40);

            // The filter panel.
            Engine::GameObject* filters = OverTheDimmer(Box("FilterPanel", t, {800, 760}, {0, 100}, PANEL));
            view->m_filterPanel = filters;
            Engine::Transform* f = filters->transform();
            view->m_titleFilter = Words("Title", f, {600, 80}, {0, 300}, 44, "", GOLD);
            view->m_closeButton = Press("CloseButton", f, {90, 90}, {340, 320}, BOX, "X");
            // The four filter buttons are 100 high and 120 apart, from y 160 down to -200, which
            // leaves 20 between neighbours.
            view->m_allTransactionsButton = Press("AllButton", f, {640, 100}, {0, 160}, BOX, "", nullptr);
            view->m_allTransactionsLabel =
                view->m_allTransactionsButton->GetComponentInChildren<Engine::Text>(true);
            view->m_realTransactionsButton = Press("RealButton", f, {640, 100}, {0, 40}, BOX, "");
            view->m_realTransactionsLabel =
                view->m_realTransactionsButton->GetComponentInChildren<Engine::Text>(true);
            view->m_fakeTransactionsButton = Press("PracticeButton", f, {640, 100}, {0, -80}, BOX, "");
            view->m_fakeTransactionsLabel =
                view->m_fakeTransactionsButton->GetComponentInChildren<Engine::Text>(true);
            view->m_ticketsTransactionsButton = Press("StarsButton", f, {640, 100}, {0, -200}, BOX, "");
            view->m_ticketsTransactionsLabel =
                view->m_ticketsTransactionsButton->GetComponentInChildren<Engine::Text>(true);
            // SetFilterSprite swaps these two on the filter buttons' images to mark the current
            // type.
            view->m_selectedFilter = PlainSprite("selected filter", {8, 8});
            view->m_notSelectedFilter = PlainSprite("filter", {8, 8});
            // Starts hidden; OpenFilters shows it together with the dimmer.
            filters->SetActive(false);

            // The identifier popup.
            Engine::GameObject* popup = OverTheDimmer(Box("MatchIdPopup", t, {800, 480}, {0, 100}, PANEL));
            view->m_matchIdPopup = popup;
            Engine::Transform* p = popup->transform();
            view->m_matchTypeIdPopup = Words("IdType", p, {700, 70}, {0, 140}, 40, "", GOLD);
            view->m_machIdInPopup = Words("Id", p, {700, 80}, {0, 40}, 44);
            // Has no action yet: ShowMatchId attaches the copy handler each time the popup opens.
            view->m_copyIdButton = Press("CopyButton", p, {520, 100}, {0, -120}, BOX, "");
            view->m_copyIdLabel = view->m_copyIdButton->GetComponentInChildren<Engine::Text>(true);
            view->m_exitMatchIdPopupButton = Press("ExitButton", p, {90, 90}, {340, 180}, BOX, "X");
            // Hidden last, once its parts are built, and shown by ShowMatchId when a row's button
            // is tapped.
            popup->SetActive(false);
        },
        true);
}

}  // namespace VEDErire
