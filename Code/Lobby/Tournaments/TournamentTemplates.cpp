// The placeholder art of the tournament views: plain boxes with the texts a person needs.
#include <string>

#include "Code/Constants/ViewTypes.h"
#include "Code/Lobby/Play/EventRulesPanel.h"
#include "Code/Lobby/Ranking/RankingScrollItem.h"
#include "Code/Lobby/Rules/RulesAndRewardsItem.h"
#include "Code/Lobby/Tournaments/RulesAndRewardsView.h"
#include "Code/Lobby/Tournaments/TournamentResultView.h"
#include "Code/UI/Animations/TextNumberAnimationController.h"
#include "Code/UI/Utilities/Chrono.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/AnimItem.h"
#include "Code/UI/Widgets/InfiniteScroller.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/ScrollRect.h"

namespace VEDErire {
namespace {

using Engine::Color;
using Engine::Vector2;
using WidgetBuild::Element;
using WidgetBuild::Picture;
using WidgetBuild::RectOf;
using WidgetBuild::Stretch;

// The palette both templates draw from. Components run from 0 to 1 and the fourth is alpha, so
// every colour here is opaque.
constexpr Color SCREEN{0.1f, 0.13f, 0.22f, 1};
constexpr Color BAND{0.07f, 0.09f, 0.16f, 1};
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color INK{0.1f, 0.12f, 0.2f, 1};
constexpr Color PANEL{0.84f, 0.86f, 0.92f, 1};
constexpr Color IMAGE{0.35f, 0.4f, 0.6f, 1};
constexpr Color BUTTON{0.25f, 0.45f, 0.85f, 1};
constexpr Color PLAY{0.2f, 0.6f, 0.35f, 1};
constexpr Color GREY{0.45f, 0.47f, 0.52f, 1};
constexpr Color GOLD{0.98f, 0.78f, 0.22f, 1};

// Fixes the last argument of WidgetBuild::Caption at 16 and makes white the default colour.
// Captions placed on a PANEL background pass INK instead, because white on that pale tone would
// hardly show.
Engine::Text* Caption(const std::string& name, Engine::Transform* parent, Vector2 size, Vector2 position,
                      int fontSize, const std::string& placeholder, Color color = WHITE) {
    return WidgetBuild::Caption(name, parent, size, position, fontSize, placeholder, color, 16);
}

// Hands the label back through caption only when the caller passes one. Buttons whose word is
// never stored in a view, such as the back arrow and COPY ID, leave it null.
Engine::Button* Press(const std::string& name, Engine::Transform* parent, Vector2 size, Vector2 position,
                      Color color, const std::string& label, Engine::Ref<Engine::Text>* caption = nullptr) {
    Engine::Text* text = nullptr;
    Engine::Button* button =
        WidgetBuild::LabelledButton(name, parent, size, position, color, label, 40, WHITE, &text);
    if (caption) *caption = text;
    return button;
}

// The band at the top: the back button and the title.
void Header(Engine::GameObject& root, Engine::Ref<Engine::Text>& title, Engine::Ref<Engine::Button>& back,
            const std::string& placeholder) {
    // Offsets count from the parent's centre with y upwards: 885 + 75 = 960 puts the band's upper
    // edge at the top of a screen 1920 high.
    Engine::GameObject* band = Element("Header", root.transform(), {1080, 150}, {0, 885});
    band->AddComponent<Engine::Image>()->SetColor(BAND);
    title = Caption("Title", band->transform(), {760, 120}, {40, 0}, 56, placeholder);
    // The button covers x from -520 to -400 and the title starts at 40 - 380 = -340, so the two
    // stay 60 apart. Widening the title means moving it as well.
    back = Press("BackButton", band->transform(), {120, 100}, {-460, 0}, BUTTON, "<");
}

// A scroll view over a rectangle of the screen whose content hangs from its top.
Engine::ScrollRect* VerticalList(Engine::GameObject& view) {
    view.AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.2f});
    view.AddComponent<Engine::Mask>();
    auto* scroll = view.AddComponent<Engine::ScrollRect>();
    scroll->SetHorizontal(false);
    Engine::GameObject* content = Engine::GameObject::CreateUI("Content", view.transform());
    Engine::RectTransform* rect = RectOf(content);
    // Anchors on the two top corners with a pivot at top centre: the content takes the view's
    // width, and a larger height extends it downwards while its top edge stays in place. It starts
    // with no height, so whoever adds the rows has to size it.
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, 0});
    scroll->SetContent(rect);
    return scroll;
}

// One flying coin of the result's money shower.
Engine::Template FlyingItemTemplate() {
    // A gold square of 60 by 60. AnimItem receives the image through its field, so the component
    // does not depend on a lookup to find it.
    return Engine::Template(
        "FlyingMoney",
        [](Engine::GameObject& root) {
            if (Engine::RectTransform* rect = RectOf(&root)) rect->SetSizeDelta({60, 60});
            auto* image = root.AddComponent<Engine::Image>();
            image->SetColor(GOLD);
            root.AddComponent<AnimItem>()->image = image;
        },
        true);
}

}  // namespace

// The builder adds the view component early and then fills its references as each widget is
// created, so an instance comes out already wired. A widget whose field is not assigned here
// leaves that reference empty in the view, so a new field of the view needs its line in this
// builder.
Engine::Template RulesAndRewardsView::PlaceholderTemplate() {
    return Engine::Template(
        ViewTypes::RULES_AND_REWARDS,
        [](Engine::GameObject& root) {
            Stretch(&root);
            root.AddComponent<Engine::Image>()->SetColor(SCREEN);
            auto* view = root.AddComponent<RulesAndRewardsView>();
            Header(root, view->m_headerTitle, view->goBackButton, "RULES AND REWARDS");
            Engine::Transform* t = root.transform();

            Engine::Image* picture = Picture("Background", t, {1000, 360}, {0, 610});
            picture->SetColor(IMAGE);
            view->background = picture;
            // The caption is a child of the picture, so its offset is relative to it: y 20 here is
            // 610 + 20 = 630 on the screen. Moving the picture moves the title along.
            view->titleTournament =
                Caption("TournamentTitle", picture->transform(), {940, 90}, {0, 20}, 60, "");

            Engine::Image* facts = Picture("Facts", t, {1000, 180}, {0, 320});
            facts->SetColor(PANEL);
            Engine::Transform* f = facts->transform();
            Engine::Text* time = Caption("Time", f, {470, 70}, {-250, 45}, 40, "TIME LEFT", INK);
            // m_time refers to the Chrono and not to the text. The component sits on the caption's
            // own object, beside its Text.
            view->m_time = time->gameObject()->AddComponent<Chrono>();
            view->m_players = Caption("Players", f, {470, 70}, {250, 45}, 40, "PLAYERS", INK);
            view->_entryTitle = Caption("EntryTitle", f, {300, 70}, {-250, -45}, 40, "ENTRY", INK);
            view->_entryValue = Caption("EntryValue", f, {400, 70}, {150, -45}, 44, "FEE", INK);

            // Covers y from -700 to 200. That leaves it below the facts panel, which ends at 320 -
            // 90 = 230, and above the buttons, which begin at -820 + 60 = -760. A taller list has
            // to keep within those two limits.
            Engine::GameObject* list = Element("RewardsScroll", t, {1000, 900}, {0, -250});
            Caption("ListLabel", list->transform(), {600, 40}, {0, 470}, 28, "REWARDS BY POSITION",
                    {0.8f, 0.85f, 1, 1});
            Engine::ScrollRect* scroll = VerticalList(*list);
            Engine::RectTransform* content = scroll->content();
            auto* group = content->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
            group->SetSpacing(16);
            // Only its spacing is read: the view places the rows itself.
            group->SetEnabled(false);
            // The view gets the scrolled content and not the frame around it, because rows must be
            // parented to the content to move with the scroll.
            view->contentRewardsSV = content;
            view->rewardItemTemplate = RulesAndRewardsItem::PlaceholderTemplate();

            // Press stores the label in the view's own field, which lets the view replace the
            // placeholder word later.
            view->rulesButton =
                Press("RulesButton", t, {460, 120}, {-260, -820}, GREY, "RULES", &view->_rulesText);
            view->playButton =
                Press("PlayButton", t, {460, 120}, {260, -820}, PLAY, "PLAY", &view->_playText);

            // Created after the other widgets of the screen, which makes the panel the last child
            // of the root.
            Engine::GameObject* panel = Engine::Instantiate(EventRulesPanel::PlaceholderTemplate(), t);
            view->_eventRulesPanel = panel->GetComponent<EventRulesPanel>();
        },
        true);
}

// Follows the same scheme as the rules view: the component is added first and its references are
// filled while the widgets are built. Texts that belong to one tournament, such as the title and
// the prize, start empty, while the fixed captions carry a readable placeholder.
Engine::Template TournamentResultView::PlaceholderTemplate() {
    return Engine::Template(
        ViewTypes::TOURNAMENT_RESULT,
        [](Engine::GameObject& root) {
            Stretch(&root);
            root.AddComponent<Engine::Image>()->SetColor(SCREEN);
            auto* view = root.AddComponent<TournamentResultView>();
            Header(root, view->tournamentTitle_text, view->backButton, "");
            Engine::Transform* t = root.transform();

            Engine::Image* info = Picture("InfoPanel", t, {1000, 300}, {0, 640});
            info->SetColor(PANEL);
            Engine::Transform* i = info->transform();
            view->m_tournamentInfo = Caption("TournamentInfo", i, {700, 110}, {-130, 85}, 32, "", INK);
            view->m_titleInfo = Caption("Title", i, {460, 60}, {-250, 0}, 36, "", INK);
            view->m_feeInfo = Caption("FeeTitle", i, {200, 60}, {110, 0}, 32, "BET", INK);
            view->m_feeValue = Caption("FeeValue", i, {240, 60}, {340, 0}, 36, "FEE", INK);
            view->m_playersInfo = Caption("Players", i, {460, 60}, {-250, -90}, 34, "PLAYERS", INK);
            view->m_timeInfo = Caption("Time", i, {460, 60}, {250, -90}, 34, "TIME", INK);
            view->copyMatchIDButton = Press("CopyIdButton", i, {220, 90}, {370, 85}, GREY, "COPY ID");

            Engine::GameObject* list = Element("Standings", t, {1000, 880}, {0, -30});
            Caption("ListLabel", list->transform(), {600, 40}, {0, 460}, 28, "STANDINGS",
                    {0.8f, 0.85f, 1, 1});
            Engine::ScrollRect* scroll = VerticalList(*list);
            // The scroller shares the object with the ScrollRect but is told explicitly which
            // scroll, which content and which row template to use. All three have to be set here
            // for the standings to have something to fill.
            auto* scroller = list->AddComponent<InfiniteScroller>();
            scroller->m_scrollRect = scroll;
            scroller->m_scrollContent = scroll->content();
            scroller->m_scrollItem = RankingScrollItem::PlaceholderTemplate();
            scroller->m_verticalSpaceBetweenItems = 8;
            view->tournamentResultScroll = scroller;

            // Built from the same template as the rows of the list, but parented to the screen, so
            // it stays put while the standings scroll. It is shifted to x -120 to make room for
            // the prize box, whose left edge is at 360 - 150 = 210.
            Engine::GameObject* own = Engine::Instantiate(RankingScrollItem::PlaceholderTemplate(), t);
            if (Engine::RectTransform* rect = RectOf(own)) rect->SetAnchoredPosition({-120, -540});
            view->_playerInfoItem = own->GetComponent<RankingScrollItem>();

            Engine::Image* prize = Picture("OwnPrize", t, {300, 110}, {360, -540});
            prize->SetColor(PANEL);
            Caption("PrizeLabel", prize->transform(), {280, 30}, {0, 38}, 22, "YOUR PRIZE", INK);
            view->_reward = Caption("Prize", prize->transform(), {280, 70}, {0, -12}, 44, "", INK);
            Engine::Image* prizePicture = Picture("PrizeImage", prize->transform(), {100, 100});
            prizePicture->SetColor(IMAGE);
            view->_rewardimage = prizePicture;
            // The picture starts hidden, so a prize that has no image yet does not show an empty
            // coloured square over the prize text.
            prizePicture->gameObject()->SetActive(false);

            view->playAgainButton =
                Press("PlayAgainButton", t, {460, 120}, {-260, -690}, PLAY, "PLAY AGAIN", &view->m_playAgain);

            // This panel and the event one below take the same rectangle at y -840, so they are
            // alternatives. With both active, HOME and NEXT would lie on top of each other, since
            // each sits at x 260 in its panel.
            Engine::GameObject* cash = Element("CashTournamentButtons", t, {1000, 130}, {0, -840});
            view->homeButton =
                Press("HomeButton", cash->transform(), {460, 120}, {260, 0}, BUTTON, "HOME", &view->m_home);
            view->cashTournamentsButtonsPanel = cash;
            Engine::GameObject* live = Element("EventTournamentButtons", t, {1000, 130}, {0, -840});
            view->watchStreamButton = Press("WatchStreamButton", live->transform(), {460, 120}, {-260, 0},
                                            GREY, "WATCH STREAM", &view->m_live);
            view->nextButton =
                Press("NextButton", live->transform(), {460, 120}, {260, 0}, BUTTON, "NEXT", &view->m_next);
            view->eventTournamentsButtonsPanel = live;

            // Stretch makes the shower fill its parent, and the spawn and target points below are
            // its children, so their offsets count from the centre of the whole screen.
            Engine::GameObject* shower = Element("AnimPanelTournamentResultsView", t, {1080, 1920});
            Stretch(shower);
            auto* money = shower->AddComponent<AnimPanelTournamentResultsView>();
            money->itemTemplate = FlyingItemTemplate();
            const Vector2 px{8, 8};
            money->realMoneySpriteList = {Engine::Sprite::Create("$", px),
                                          Engine::Sprite::Create("coin", px)};
            // Three start points lie above the screen and three targets below it. A coin of 60 at
            // the largest scale of 1.2 reaches 36 from its centre, so unrotated at y 1000 its
            // lower edge is at 964, just past the edge at 960. Lower values would let coins pop up
            // in view.
            for (float x : {-400.f, 0.f, 400.f})
                money->spawnPoint.emplace_back(
                    RectOf(Element("Spawn", shower->transform(), {10, 10}, {x, 1000})));
            for (float x : {-300.f, 300.f, 0.f})
                money->targetsList.emplace_back(
                    RectOf(Element("Target", shower->transform(), {10, 10}, {x, -1000})));
            view->animPanel = money;
        },
        true);
}

}  // namespace VEDErire
