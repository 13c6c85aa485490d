// The placeholder layout of the league tab: labelled boxes and texts until the art exists.

#include "Code/Constants/ViewTypes.h"
#include "Code/Lobby/League/BlockedLeague.h"
#include "Code/Lobby/League/LayoutLeague.h"
#include "Code/Lobby/League/LeagueChoicePanels.h"
#include "Code/Lobby/League/NewsPanel.h"
#include "Code/Lobby/Ranking/RankingScrollItem.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/InfiniteScroller.h"
#include "Code/UI/Widgets/PaginatorController.h"
#include "Code/UI/Widgets/RecycledList.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

using namespace WidgetBuild;
using Engine::Color;
using Engine::Vector2;

// Colour components run from 0 to 1 and the fourth is the opacity. The names say where a tint is
// used in this layout: PAGE lies behind everything, BOX fills panels and neutral buttons, GREEN
// marks money and retry, and GOLD marks titles, prizes and clocks.
constexpr Color PAGE{0.08f, 0.1f, 0.22f, 1};
constexpr Color BOX{0.16f, 0.2f, 0.4f, 1};
constexpr Color GREEN{0.15f, 0.55f, 0.3f, 1};
constexpr Color BLUE{0.2f, 0.4f, 0.8f, 1};
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color GOLD{1, 0.85f, 0.3f, 1};

// Makes a text and returns its component, so that the caller can store it in a field or reach its
// object to add a Chrono. The placeholder is empty by default: most labels here start blank and
// show nothing until a text is set on them.
Engine::Text* Words(const std::string& name, Engine::Transform* parent, Vector2 size, Vector2 at,
                    int fontSize, const std::string& placeholder = "", Color color = WHITE) {
    return FitLabel(name, parent, size, at, fontSize, placeholder, color);
}

// Makes a button whose label size follows from its height. A caller that must change the label
// later passes caption, which LabelledButton fills with the label's text component; the others
// leave it null.
Engine::Button* Press(const std::string& name, Engine::Transform* parent, Vector2 size, Vector2 at,
                      Color color, const std::string& label, Engine::Text** caption = nullptr) {
    // The font size is 0.4 of the height, cut to a whole number: a button 120 high gets size 48.
    // The width plays no part, so a long label on a narrow button depends on the fitting done by
    // the label itself.
    return LabelledButton(name, parent, size, at, color, label, static_cast<int>(size.y * 0.4f), std::nullopt,
                          caption);
}

Engine::GameObject* Box(const std::string& name, Engine::Transform* parent, Vector2 size, Vector2 at,
                        Color color) {
    return TintedBox(name, parent, size, at, color);
}

// A lock sign in plain shapes: the body with its keyhole and the shackle over it.
Engine::Image* Padlock(Engine::Transform* parent, Vector2 at) {
    constexpr Color METAL{0.85f, 0.85f, 0.9f, 1};
    // The body is the parent of the other shapes, so moving or hiding its object takes the whole
    // sign along. The positions below are relative to the body's centre, not to the button.
    Engine::Image* body = Picture("Padlock", parent, {80, 64}, at);
    body->SetColor(METAL);
    // The picture is decoration on top of a button, so it is kept out of the hit test and does not
    // catch the press itself.
    body->SetRaycastTarget(false);
    Engine::Transform* b = body->transform();
    Box("Keyhole", b, {12, 26}, {0, -4}, {0.15f, 0.15f, 0.2f, 1});
    // The body is 64 high, so its top is at 32. The legs are 40 high around 50 and span 30 to 70,
    // which sinks them 2 units into the body and leaves no gap. The top bar spans 58 to 70 in
    // height and -30 to 30 in width, flush with the outer edges of the legs. A change to one of
    // these numbers needs the others adjusted.
    Box("ShackleLeft", b, {12, 40}, {-24, 50}, METAL);
    Box("ShackleRight", b, {12, 40}, {24, 50}, METAL);
    Box("ShackleTop", b, {60, 12}, {0, 64}, METAL);
    return body;
}

// Builds one large league button and wires the LeagueButton component to its parts. The type
// decides the starting colour and is stored in the component; the layout is the same for both
// types.
LeagueButton* MakeLeagueButton(const std::string& name, Engine::Transform* parent, Vector2 at,
                               LeagueButtonType type) {
    const bool money = type == LeagueButtonType::Money;
    // The button's own label stays empty because its texts are separate children with their own
    // places and sizes.
    Engine::Button* press = Press(name, parent, {900, 420}, at, money ? GREEN : BLUE, "");
    Engine::GameObject* go = press->gameObject();
    Engine::Transform* t = go->transform();
    auto* button = go->AddComponent<LeagueButton>();
    button->_buttonType = type;
    button->_button = press;
    // The image is the one that came with the button on the same object, so the component and the
    // button work on one background.
    button->_backgroundImage = go->GetComponent<Engine::Image>();
    button->_greenBackground = Engine::Sprite::Create("MONEY LEAGUE", {8, 8});
    button->_blueBackground = Engine::Sprite::Create("PRACTICE LEAGUE", {8, 8});
    button->_greenBackground = Engine::Sprite::Create("MONEY LEAGUE", {8, 8});
    button->_blueBackground = Engine::Sprite::Create("PRACTICE LEAGUE", {8, 8});
    // Both padlock fields share one sprite, so the two colours look alike here until separate
    // sprites are given.
    button->_greenPadlock = button->_bluePadlock = Engine::Sprite::Create("LOCKED", {8, 8});
    button->_nameTxt = Words("Name", t, {760, 70}, {0, 160}, 48, "", GOLD);
    button->_prizeTxt = Words("Prize", t, {500, 100}, {0, 60}, 80);
    button->_extraPrizeFreeText = Words("ExtraPrize", t, {400, 60}, {0, -30}, 48);
    // The prize text is 500 wide around 0 and starts at -250. The picture is 90 wide around -330
    // and ends at -285, which leaves 35 units between them.
    button->_prizeImage = Picture("PrizeImage", t, {90, 90}, {-330, 60});
    button->_prizeImage->SetColor(GOLD);
    button->_unlockMessageTxt = Words("LockMessage", t, {760, 50}, {0, -95}, 34);
    // The caption and the clock share the bottom row: each is 400 wide, centred at -200 and 200,
    // so they meet at 0 without overlapping.
    button->_endTxt = Words("Ends", t, {400, 50}, {-200, -165}, 32);
    Engine::Text* clock = Words("Clock", t, {400, 50}, {200, -165}, 40, "", GOLD);
    // The Chrono sits on the clock text's own object. No field keeps it here, so it is reached
    // through the object of _chronoTxt.
    clock->gameObject()->AddComponent<Chrono>();
    button->_chronoTxt = clock;
    button->_unlock = Padlock(t, {380, 150});
    // An empty object with no picture, there so that the animation field refers to something.
    button->_animation = Element("Shine", t, {10, 10});
    return button;
}

}  // namespace

namespace LeagueTemplates {

// Template of one news button. The builder works on the root it is handed and points the
// StreamingButton at the image, button and canvas group of that same root, so each copy refers to
// its own parts.
Engine::Template NewsButton() {
    return Engine::Template(
        "NewsButton",
        [](Engine::GameObject& root) {
            // The size is set only if the root has a RectTransform; the rest of the build does not
            // depend on it.
            if (Engine::RectTransform* rect = RectOf(&root)) rect->SetSizeDelta({900, 200});
            auto* image = root.AddComponent<Engine::Image>();
            image->SetColor(BOX);
            auto* button = root.AddComponent<Engine::Button>();
            button->SetTargetGraphic(image);
            auto* news = root.AddComponent<StreamingButton>();
            news->_button = button;
            news->_background = image;
            news->_backgroundGroup = root.AddComponent<Engine::CanvasGroup>();
            // No field refers to this label, so the StreamingButton has no direct handle for
            // changing its text.
            Words("Label", root.transform(), {800, 80}, {0, 0}, 48, "NEWS");
        },
        true);
}

// Template of one game league row. It carries two prize layouts at the same place, a single text
// and a pair under one parent. Both are left active, so the code that fills the row has to show
// the one that applies.
Engine::Template GameLeagueButtonTemplate() {
    return Engine::Template(
        "GameLeagueButton",
        [](Engine::GameObject& root) {
            if (Engine::RectTransform* rect = RectOf(&root)) rect->SetSizeDelta({900, 300});
            auto* image = root.AddComponent<Engine::Image>();
            image->SetColor(BOX);
            auto* press = root.AddComponent<Engine::Button>();
            press->SetTargetGraphic(image);
            Engine::Transform* t = root.transform();
            auto* button = root.AddComponent<GameLeagueButton>();
            button->_button = press;
            button->_backgroundImage = image;
            button->_prizeText = Words("Prize", t, {400, 90}, {-200, 60}, 64, "", GOLD);
            // The common parent lets the pair be shown or hidden with one call. Its halves are 240
            // wide around -130 and 130, spanning -250 to -10 and 10 to 250, so they fill the 500
            // units with a gap of 20.
            Engine::GameObject* two = Element("TwoPrizes", t, {500, 90}, {-200, 60});
            button->_multiplePrizes = two;
            button->_multipleRealPrizeText =
                Words("RealPrize", two->transform(), {240, 90}, {-130, 0}, 56, "", GOLD);
            button->_multipleFakePrizeText =
                Words("PracticePrize", two->transform(), {240, 90}, {130, 0}, 56, "", GOLD);
            button->_durationTitleText = Words("DurationTitle", t, {300, 50}, {250, 80}, 32);
            button->_durationText = Words("Duration", t, {300, 60}, {250, 20}, 40);
            button->_endLeagueText = Words("EndTitle", t, {300, 50}, {-200, -60}, 32);
            button->_endLeagueChronoText = Words("EndClock", t, {400, 60}, {200, -60}, 40, "", GOLD);
            // The Chrono is added to the object of the clock text made just above, so that text
            // must exist first.
            button->_endLeagueChrono = button->_endLeagueChronoText->gameObject()->AddComponent<Chrono>();
            // The frame is 910 by 310 on a row of 900 by 300 and shows 5 units on each side. It
            // covers the whole row, so it is see-through and kept out of the hit test; otherwise
            // it could take the presses meant for the button.
            Engine::Image* border = Picture("Selected", t, {910, 310});
            border->SetColor({1, 0.85f, 0.3f, 0.3f});
            border->SetRaycastTarget(false);
            button->_borderForSelected = border->gameObject();
        },
        true);
}

// Builds the first panel of the page: two league buttons with a news column below. The buttons are
// 420 high and centred at 560 and 100, so they span 350 to 770 and -110 to 310, with 40 units
// between them.
ChooseLeague* BuildChooseLeague(Engine::Transform* parent) {
    Engine::GameObject* go = Element("ChooseLeague", parent, {1000, 1700}, {0, -100});
    auto* choose = go->AddComponent<ChooseLeague>();
    Engine::Transform* t = go->transform();
    choose->_freeLeague = MakeLeagueButton("PracticeLeagueButton", t, {0, 560}, LeagueButtonType::Free);
    choose->_realLeague = MakeLeagueButton("MoneyLeagueButton", t, {0, 100}, LeagueButtonType::Money);
    Engine::GameObject* news = Element("News", t, {900, 800}, {0, -520});
    auto* layout = news->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetSpacing(20);
    // The column starts empty. The panel gets its transform as the parent for news buttons and a
    // template to make them from; the layout group places them 20 units apart.
    choose->_leaguesContent = news->transform();
    choose->_linkButtonItem = NewsButton();
    return choose;
}

// Builds the panel that lists the game leagues. The list is 1400 high around -50 and ends at 650,
// below the back button, whose lower edge is at 740.
ChooseGameLeague* BuildChooseGameLeague(Engine::Transform* parent) {
    Engine::GameObject* go = Element("ChooseGameLeague", parent, {1000, 1700}, {0, -100});
    auto* games = go->AddComponent<ChooseGameLeague>();
    Engine::Transform* t = go->transform();
    games->_backButton = Press("BackButton", t, {120, 120}, {-420, 800}, BOX, "<");
    Engine::GameObject* list = Element("Games", t, {900, 1400}, {0, -50});
    auto* layout = list->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetSpacing(20);
    // The container has a layout group and no scrolling of its own. Four rows of 300 with three
    // gaps of 20 take 1260 of its 1400 units; a fifth would need 1580.
    games->_scrollContainer = list->transform();
    games->_buttonTemplate = GameLeagueButtonTemplate();
    return games;
}

}  // namespace LeagueTemplates

// Builds the whole league page on one root. The LayoutLeague component is added first so that its
// fields can be filled while the panels are made; the panels that start hidden are switched off at
// the end.
Engine::Template LayoutLeague::PlaceholderTemplate() {
    return Engine::Template(
        ViewTypes::LAYOUT_LEAGUE,
        [](Engine::GameObject& root) {
            Stretch(&root);
            root.AddComponent<Engine::Image>()->SetColor(PAGE);
            auto* page = root.AddComponent<LayoutLeague>();
            Engine::Transform* t = root.transform();
            page->_chooseLeaguePanel = LeagueTemplates::BuildChooseLeague(t);
            page->_chooseGameLeaguePanel = LeagueTemplates::BuildChooseGameLeague(t);
            // The title is a child of the game league panel, so it appears and disappears with it.
            // It spans -350 to 350 and so clears the back button, which ends at -360.
            page->_chooseGameTitle = Words("ChooseGameTitle", page->_chooseGameLeaguePanel->transform(),
                                           {700, 80}, {0, 800}, 48, "", GOLD);

            // The ranking.
            Engine::GameObject* ranking = Element("RankingPanel", t, {0, 0});
            Stretch(ranking);
            page->_rankingPanel = ranking;
            Engine::Transform* r = ranking->transform();
            page->_backButton = Press("BackButton", r, {120, 120}, {-440, 860}, BOX, "<");
            page->_infoLeagueButton = Press("InfoButton", r, {120, 120}, {440, 860}, BOX, "i");
            page->_rankingTitle = Words("RankingTitle", r, {600, 90}, {0, 860}, 56, "", GOLD);
            // This box and the practice box below have the same size and place and are
            // alternatives. Both are left active here, so the page has to choose one.
            page->m_topPanelDefault = Box("DefaultPrizes", r, {900, 200}, {0, 680}, BOX);
            page->m_guaranteedPrize =
                Words("GuaranteedPrize", page->m_topPanelDefault->transform(), {800, 120}, {}, 80);
            page->m_topPanelPractice = Box("PracticePrizes", r, {900, 200}, {0, 680}, BOX);
            Engine::Transform* pp = page->m_topPanelPractice->transform();
            page->m_realPracticePrize = Words("RealPrize", pp, {380, 120}, {-230, 0}, 72);
            // The field keeps the object and not the text, so the sign can be hidden on its own.
            // The row is exactly filled: the prizes span -420 to -40 and 40 to 420, with the sign
            // between them.
            page->sumSymbol = Words("Plus", pp, {80, 120}, {0, 0}, 72, "+")->gameObject();
            page->m_fakePracticePrize = Words("PracticePrize", pp, {380, 120}, {230, 0}, 72);
            page->m_seasonEndsLabel = Words("SeasonEnds", r, {400, 50}, {-250, 540}, 32);
            Engine::Text* clock = Words("SeasonClock", r, {400, 60}, {-250, 480}, 44, "", GOLD);
            page->m_remainingTime_chrono = clock->gameObject()->AddComponent<Chrono>();
            page->_durationTitleText = Words("DurationTitle", r, {400, 50}, {250, 540}, 32);
            page->_durationText = Words("Duration", r, {400, 60}, {250, 480}, 44);
            page->_leagueNoAvailableText = Words("NotAvailable", r, {800, 100}, {0, 0}, 44);

            Engine::GameObject* list = Element("List", r, {0, 0});
            Engine::RectTransform* listRect = RectOf(list);
            // The list is placed by fractions of the ranking panel, not by units: on a panel 1000
            // wide it runs from 50 to 950. The size delta must stay zero, since other values would
            // be added to the anchored size. The top fraction comes from LayoutLeague, so the page
            // and this layout share one value.
            listRect->SetAnchors({0.05f, 0.15f}, {0.95f, LayoutLeague::REAL_TOP_ANCHOR});
            listRect->SetSizeDelta({0, 0});
            page->_scrollRectTransform = listRect;
            // The row scroller and the paginator come from one call and belong to the same list,
            // so the page must take both from the same result.
            const RecycledList made = MakeRecycledList(list, RankingScrollItem::PlaceholderTemplate(), 10);
            page->m_rankingScroll = made.rows;
            page->paginationController = made.pages;

            Engine::GameObject* own = Element("OwnRowHolder", r, {900, 150}, {0, -760});
            own->AddComponent<Engine::CanvasGroup>();
            // The player's own row is made from the same template as the list rows and therefore
            // looks like them, but it has its own holder and is not part of the recycled list. The
            // new name tells it apart in the object tree.
            Engine::GameObject* ownRow =
                Engine::Instantiate(RankingScrollItem::PlaceholderTemplate(), own->transform());
            ownRow->SetName("OwnRow");
            page->_playerItem = ownRow->GetComponent<RankingScrollItem>();

            // The message panel.
            Engine::GameObject* message = Box("MessagePanel", t, {900, 600}, {0, 0}, BOX);
            page->m_messagePanel = message;
            Engine::Transform* m = message->transform();
            page->m_messagePanelTitle = Words("Title", m, {800, 100}, {0, 180}, 56, "", GOLD);
            page->m_messagePanelMessage = Words("Message", m, {800, 200}, {0, 20}, 40);
            // An empty spacer between message and button, kept in a field so that it can be
            // switched together with the button.
            page->m_messagePanelTryAgainMargin = Element("RetryMargin", m, {10, 40}, {0, -130});
            Engine::Text* retry = nullptr;
            // The label starts empty, and its text component comes back through retry so that the
            // page can write the caption later.
            page->m_messagePanelTryAgain = Press("RetryButton", m, {420, 120}, {0, -210}, GREEN, "", &retry);
            page->m_messagePanelTryAgainText = retry;

            // The news.
            Engine::GameObject* newsGo = Box("NewsPanel", t, {1000, 1600}, {0, -100}, BOX);
            // Just the back button and the count label are set here. NewsPanel makes its other
            // parts in Initialize and skips a field that is already filled, so this back button is
            // not made twice. The count label is not among the parts it makes.
            auto* news = newsGo->AddComponent<NewsPanel>();
            news->_backButton = Press("BackButton", newsGo->transform(), {120, 120}, {-420, 720}, BOX, "<");
            news->_contentText = Words("Content", newsGo->transform(), {800, 100}, {0, 0}, 48);
            page->_newsPanel = news;

            // The lock over the page.
            Engine::GameObject* lockGo =
                Box("BlockedLeague", t, {1000, 900}, {0, 0}, {0.1f, 0.1f, 0.15f, 0.95f});
            // The texts form two groups, one about the level and one about the deposit, with the
            // "Or" line between them. The box is slightly see-through, at an opacity of 0.95.
            auto* lock = lockGo->AddComponent<BlockedLeague>();
            Engine::Transform* l = lockGo->transform();
            lock->_infoText = Words("Info", l, {900, 100}, {0, 330}, 44);
            lock->_prizeText = Words("Prize", l, {600, 100}, {0, 220}, 72, "", GOLD);
            lock->_unlockText = Words("Unlock", l, {600, 80}, {0, 120}, 44);
            lock->_reachLevelText = Words("ReachLevel", l, {800, 60}, {0, 30}, 36);
            lock->_currentLevelText = Words("CurrentLevel", l, {800, 60}, {0, -30}, 32);
            lock->_orText = Words("Or", l, {200, 60}, {0, -100}, 36);
            lock->_deposit = Words("Deposit", l, {800, 60}, {0, -170}, 36);
            lock->_currentDepositText = Words("CurrentDeposit", l, {800, 60}, {0, -230}, 32);
            page->_blockedLeaguePanel = lock;

            // The page starts with the league choice and the lock active and these four panels
            // off. A new panel that should start hidden has to be switched off here too.
            page->_rankingPanel->SetActive(false);
            message->SetActive(false);
            newsGo->SetActive(false);
            page->_chooseGameLeaguePanel->gameObject()->SetActive(false);
        },
        true);
}

}  // namespace VEDErire
