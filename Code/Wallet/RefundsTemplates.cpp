// The placeholder layout of "Refunds" and its rows: labelled boxes and texts until the art exists.

#include "Code/Constants/ViewTypes.h"
#include "Code/Offers/PlainArt.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Code/UI/Widgets/InfiniteScroller.h"
#include "Code/UI/Widgets/RecycledList.h"
#include "Code/Wallet/RefundsView.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

using namespace WidgetBuild;
using Engine::Color;
using Engine::Vector2;

constexpr Color PAGE{0.08f, 0.1f, 0.22f, 1};
constexpr Color BOX{0.16f, 0.2f, 0.4f, 1};
constexpr Color ROW{0.12f, 0.15f, 0.3f, 1};
constexpr Color BUBBLE{0.25f, 0.1f, 0.12f, 1};
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color GOLD{1, 0.85f, 0.3f, 1};

// Fixes the argument order for this layout, with white and an empty placeholder as defaults; texts
// left empty here are written later by the view or the row.
Engine::Text* Words(const std::string& name, Engine::Transform* parent, Vector2 size, Vector2 at,
                    int fontSize, const std::string& placeholder = "", Color color = WHITE) {
    return FitLabel(name, parent, size, at, fontSize, placeholder, color);
}

// The label's font follows the button's height, at 0.4 of it cut to a whole number: the 120 high
// back button gets 48, a row's 70 high status button 28.
Engine::Button* Press(const std::string& name, Engine::Transform* parent, Vector2 size, Vector2 at,
                      Color color, const std::string& label) {
    return LabelledButton(name, parent, size, at, color, label, static_cast<int>(size.y * 0.4f), WHITE);
}

}  // namespace

Engine::Template RefundScrollItem::PlaceholderTemplate() {
    return Engine::Template(
        "RefundScrollItem",
        [](Engine::GameObject& root) {
            // The parts below are placed from the row's centre, so a width of 1000 gives x from
            // -500 to 500; the status button, 170 wide at 415, ends exactly at 500.
            if (Engine::RectTransform* rect = RectOf(&root)) rect->SetSizeDelta({1000, 140});
            root.AddComponent<Engine::Image>()->SetColor(ROW);
            Engine::Transform* t = root.transform();
            auto* row = root.AddComponent<RefundScrollItem>();
            row->_userImage = Picture("Avatar", t, {90, 90}, {-430, 0});
            row->_userImage->SetSprite(PlainSprite("avatar", {8, 8}));
            row->_userNameText = Words("Rival", t, {200, 60}, {-270, 0}, 32);
            row->_dateText = Words("Date", t, {200, 110}, {-60, 0}, 26);
            row->_scoreText = Words("Score", t, {140, 60}, {110, 0}, 34);
            row->_entryText = Words("Entry", t, {160, 60}, {250, 0}, 34, "", GOLD);
            row->_statusButton = Press("StatusButton", t, {170, 70}, {415, 0}, BOX, "");
            // LabelledButton returns just the button, so its text is looked up among the children;
            // SetStatusProperties needs it for the state's words and colour.
            row->_statusText = row->_statusButton->GetComponentInChildren<Engine::Text>(true);
            Engine::Text* icon =
                Words("RejectedIcon", t, {40, 40}, {480, 40}, 30, "!", {0.95f, 0.3f, 0.3f, 1});
            row->_rejectedIcon = icon->gameObject();
            // Hidden from the start; Fill shows it for a rejected refund and hides it again when
            // the row takes another one.
            row->_rejectedIcon->SetActive(false);
            // A bare point, 60 below the row's centre and so 10 above its lower edge, whose world
            // position places the bubble.
            row->_rejectMessagePivot = Element("BubblePivot", t, {1, 1}, {300, -60})->transform();
        },
        true);
}

Engine::Template RefundsView::PlaceholderTemplate() {
    return Engine::Template(
        ViewTypes::REFUNDS,
        [](Engine::GameObject& root) {
            Stretch(&root);
            root.AddComponent<Engine::Image>()->SetColor(PAGE);
            Engine::Transform* t = root.transform();
            auto* view = root.AddComponent<RefundsView>();

            view->_backButton = Press("BackButton", t, {120, 120}, {-440, 860}, BOX, "<");
            view->_titleLabel = Words("Title", t, {600, 90}, {0, 860}, 56, "", GOLD);
            Engine::GameObject* bar = Engine::Instantiate(CoinsBar::PlaceholderTemplate(), t);
            if (Engine::RectTransform* rect = RectOf(bar)) rect->SetAnchoredPosition({0, 730});
            view->_coinsBar = bar->GetComponent<CoinsBar>();

            // The headers repeat the x positions of the row's parts (-60, 110, 250, 415), so
            // moving a column means changing both templates. The rival header is wider, 300 at
            // -330, to span the avatar and the name.
            view->_rivalLabel = Words("RivalHeader", t, {300, 50}, {-330, 600}, 28);
            view->_dateLabel = Words("DateHeader", t, {200, 50}, {-60, 600}, 28);
            view->_myScoreLabel = Words("ScoreHeader", t, {140, 50}, {110, 600}, 28);
            view->_entryLabel = Words("EntryHeader", t, {160, 50}, {250, 600}, 28);
            view->_stateLabel = Words("StateHeader", t, {170, 50}, {415, 600}, 28);

            Engine::GameObject* list = Element("List", t, {0, 0});
            Engine::RectTransform* listRect = RectOf(list);
            // The list takes its size from the anchors alone, hence the zero size delta: 94% of
            // the page's width and 76% of its height. On a page of 1080 by 1920 that is about 1015
            // by 1459, enough for a row 1000 wide, with the top edge 576 above the centre, where
            // the headers end.
            listRect->SetAnchors({0.03f, 0.04f}, {0.97f, 0.8f});
            listRect->SetSizeDelta({0, 0});
            const RecycledList made = MakeRecycledList(list, RefundScrollItem::PlaceholderTemplate(), 10);
            view->_infiniteScroller = made.rows;
            view->_errorText = Words("EmptyText", t, {900, 120}, {0, 0}, 40);

            // The rejection bubble lies under the full-screen hide button, so both show and hide
            // together.
            Engine::Button* hide = Press("RejectedHideButton", t, {0, 0}, {0, 0}, {0, 0, 0, 0.3f}, "");
            // Made with no size of its own, the button gets its area from this stretch and so
            // takes a tap anywhere on the page.
            Stretch(hide->gameObject());
            view->_rejectedHideButton = hide;
            Engine::Image* bubble = Picture("RejectedPanel", hide->gameObject()->transform(), {520, 200});
            bubble->SetColor(BUBBLE);
            // The bubble's image takes no taps, which leaves them to the hide button behind it.
            bubble->SetRaycastTarget(false);
            view->_rejectedPanel = RectOf(bubble->gameObject());
            view->_rejectedMessageText =
                Words("Message", bubble->gameObject()->transform(), {480, 170}, {}, 30);
            // Closed until a rejected row calls ShowRejectMessage; switching this one object also
            // switches the bubble, its child.
            hide->gameObject()->SetActive(false);
        },
        true);
}

}  // namespace VEDErire
