// The placeholder layout of "Battle Cups": labelled boxes and texts until the art exists.

#include "Code/Lobby/BattleCups/BattleCupsPanels.h"
#include "Code/Lobby/BattleCups/BattleCupsPopup.h"
#include "Code/Lobby/BattleCups/BattleCupsScrollItem.h"
#include "Code/UI/Animations/ShowPopUpAnimation.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/InfiniteScroller.h"
#include "Code/UI/Widgets/PaginatorController.h"
#include "Code/UI/Widgets/RecycledList.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

using namespace WidgetBuild;
using Engine::Color;
using Engine::Vector2;

constexpr Color PANEL{0.18f, 0.12f, 0.36f, 1};
constexpr Color RANKING{0.1f, 0.14f, 0.3f, 1};
constexpr Color BUTTON{0.9f, 0.6f, 0.1f, 1};
constexpr Color GREY_BUTTON{0.45f, 0.47f, 0.52f, 1};
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color GOLD{1, 0.85f, 0.3f, 1};
// The ranking is laid out at its full height and drawn smaller.
constexpr float RANKING_SCALE = 0.62f;

// The label starts with empty text, so anything with fixed wording has to be set afterwards, as
// RankingPanel does for its bonus line.
Engine::Text* Words(const std::string& name, Engine::Transform* parent, Vector2 size, Vector2 position,
                    int fontSize, Color color = WHITE) {
    return FitLabel(name, parent, size, position, fontSize, "", color);
}

// The font size is 45% of the button's height, cut to a whole number, so the 160 high continue
// button gets 72. A caller that fills in the wording later passes `caption` and keeps the pointer;
// buttons with a fixed label leave it null.
Engine::Button* Press(const std::string& name, Engine::Transform* parent, Vector2 size, Vector2 position,
                      Color color, const std::string& label, Engine::Text** caption = nullptr) {
    return WidgetBuild::LabelledButton(name, parent, size, position, color, label,
                                       static_cast<int>(size.y * 0.45f), WHITE, caption);
}

// Adds the animation to the panel's own object with timings that the three panels share. The panel
// slows down as it arrives and gathers speed as it leaves.
ShowPopUpAnimation* Slides(Engine::GameObject* panel) {
    auto* show = panel->AddComponent<ShowPopUpAnimation>();
    show->_delayIn = 0;
    show->_durationIn = 0.35f;
    show->_durationOut = 0.3f;
    show->_easeDotIn = Engine::Ease::OutQuad;
    show->_easeDotOut = Engine::Ease::InQuad;
    return show;
}

// A text under a parent of its own, which the start panel hides and reveals with it.
Engine::Text* Framed(const std::string& name, Engine::Transform* parent, Vector2 size, Vector2 position,
                     int fontSize, Color color = WHITE) {
    Engine::GameObject* frame = Element(name + "Frame", parent, size, position);
    return Words(name, frame->transform(), size, {}, fontSize, color);
}

// Builds the box and three groups of the same size inside it. The active and inactive groups cover
// the same area, so they would overlap if both were shown; the heading, the shine and the let's go
// button sit outside those two.
BattleCupsStart* StartPanel(Engine::Transform* root) {
    Engine::Image* box = Picture("StartPanel", root, {920, 1200});
    box->SetColor(PANEL);
    Engine::GameObject* go = box->gameObject();
    Engine::Transform* t = go->transform();
    auto* start = go->AddComponent<BattleCupsStart>();
    start->_showPopUpAnimation = Slides(go);
    Engine::Image* shine = Picture("Shine", t, {700, 700}, {0, 150});
    shine->SetColor({1, 0.9f, 0.5f, 0.25f});
    // The shine is decoration and 700 by 700 in size, so it must not catch taps meant for what
    // lies in the same area.
    shine->SetRaycastTarget(false);
    start->_shineBackground = shine->gameObject();
    start->_headingText = Words("Heading", t, {800, 90}, {0, 530}, 56, GOLD);

    Engine::GameObject* won = Element("ActiveGroup", t, {920, 1200});
    start->_activeGroup = won;
    Engine::Transform* w = won->transform();
    start->_congratsText = Words("Congrats", w, {800, 100}, {0, 360}, 64);
    start->_youWonText = Words("YouWon", w, {800, 80}, {0, 250}, 48);
    Engine::Image* cup = Picture("Cup", w, {220, 220}, {0, 60});
    cup->SetSprite(Engine::Sprite::Create("CUP", {8, 8}));
    start->_cupsValueText = Framed("CupsValue", w, {400, 120}, {0, -130}, 96, GOLD);

    Engine::GameObject* waiting = Element("InactiveGroup", t, {920, 1200});
    start->_inactiveGroup = waiting;
    Engine::Transform* i = waiting->transform();
    start->_startTitleText = Words("StartTitle", i, {820, 100}, {0, 380}, 56);
    start->_everyText = Framed("Every", i, {820, 70}, {0, 260}, 40);
    start->_wonText = Words("Won", i, {820, 70}, {0, 170}, 40, GOLD);
    start->_winDescriptionText = Words("WinDescription", i, {820, 140}, {0, 40}, 36);
    Engine::GameObject* startsIn = Element("StartsIn", i, {820, 180}, {0, -150});
    start->_startsInTitleText = Words("StartsInTitle", startsIn->transform(), {820, 70}, {0, 45}, 40);
    Engine::Text* clock = Words("StartsInTime", startsIn->transform(), {820, 90}, {0, -45}, 60, GOLD);
    // The Chrono sits on the label's own object, and the panel is given the Chrono and not the
    // text. The clocks of the ranking and info panels are wired in the same way.
    start->_startsInChrono = clock->gameObject()->AddComponent<Chrono>();
    // As a child of the inactive group this button goes away with it. The box reaches 460 to the
    // right and 600 up from its centre, so a button 100 wide at {390, 530} ends 20 short of both
    // edges.
    start->_closeButton = Press("CloseButton", i, {100, 100}, {390, 530}, GREY_BUTTON, "X");

    Engine::GameObject* common = Element("CommonGroup", t, {920, 1200});
    start->_commonGroup = common;
    Engine::Text* letsGo = nullptr;
    start->_letsGoButton =
        Press("LetsGoButton", common->transform(), {480, 140}, {0, -450}, BUTTON, "", &letsGo);
    start->_letsGoTitleText = letsGo;
    return start;
}

BattleCupsRanking* RankingPanel(Engine::Transform* root) {
    // The holder draws the tall panel smaller; the panel itself keeps the sizes of its layout.
    Engine::GameObject* holder = Element("RankingHolder", root, {0, 0});
    Stretch(holder);
    // The pivot in the middle makes the scaling below shrink the holder towards its centre and not
    // towards a corner.
    RectOf(holder)->SetPivot({0.5f, 0.5f});
    // At 0.62 the 1500 wide layout is drawn 930 wide, about as wide as the 920 boxes of the other
    // two panels. Sizes and positions below are in unscaled units.
    holder->transform()->SetLocalScale({RANKING_SCALE, RANKING_SCALE, 1});
    Engine::Image* box = Picture("RankingPanel", holder->transform(), {0, 0});
    box->SetColor(RANKING);
    Engine::GameObject* go = box->gameObject();
    Engine::RectTransform* rect = RectOf(go);
    // Both anchors lie on the holder's top edge and span its width. The offsets add 220 on either
    // side, so a holder 1000 wide gives a panel 1440 wide, and the height is 0 minus
    // RUNNING_BOTTOM, whatever the holder's height.
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetOffsetMin({-220, BattleCupsRanking::RUNNING_BOTTOM});
    rect->SetOffsetMax({220, 0});
    auto* ranking = go->AddComponent<BattleCupsRanking>();
    ranking->_showPopUpAnimation = Slides(go);
    // Everything hangs from the panel's top edge.
    Engine::GameObject* top = Element("Top", go->transform(), {1500, 0});
    // With no height and anchored to the middle of the top edge, this object makes a child's
    // negative y its depth below that edge: the 220 high logo at -160 covers the depths 50 to 270.
    RectOf(top)->SetAnchors({0.5f, 1}, {0.5f, 1});
    Engine::Transform* t = top->transform();
    ranking->_logo = Picture("Logo", t, {700, 220}, {0, -160});
    ranking->_logo->SetSprite(Engine::Sprite::Create("BATTLE CUPS", {8, 8}));
    ranking->_closeButton = Press("CloseButton", t, {140, 140}, {640, -110}, GREY_BUTTON, "X");
    ranking->_infoButton = Press("InfoButton", t, {140, 140}, {-640, -110}, GREY_BUTTON, "i");
    ranking->_prizePoolTitleText = Words("PrizePoolTitle", t, {700, 80}, {-380, -330}, 50);
    ranking->_prizePoolText = Words("PrizePool", t, {700, 110}, {-380, -430}, 80, GOLD);
    ranking->_timeLeftTitleText = Words("TimeLeftTitle", t, {700, 80}, {380, -330}, 50);
    Engine::Text* clock = Words("TimeLeft", t, {700, 110}, {380, -430}, 80, GOLD);
    ranking->_timeLeftChrono = clock->gameObject()->AddComponent<Chrono>();
    ranking->_cupsTitleText = Words("CupsTitle", t, {1300, 80}, {0, -540}, 50);
    ranking->_bonusCashText = Words("BonusCash", t, {1300, 60}, {0, -610}, 40, {0.7f, 0.9f, 1, 1});
    ranking->_bonusCashText->SetText("BONUS CASH INCLUDED");

    // The list is 1500 high and centred at -1420, so it runs from 670 to 2170 below the top edge.
    // The texts above it end at 640 and the own row is centred at 2270, so a change here moves
    // them too.
    Engine::GameObject* list = Element("List", t, {1400, 1500}, {0, -1420});
    ranking->_list = list;
    ranking->_paginationController =
        MakeRecycledList(list, BattleCupsScrollItem::PlaceholderTemplate(), 12).pages;

    // The player's own row under the list.
    Engine::GameObject* own = Engine::Instantiate(BattleCupsScrollItem::PlaceholderTemplate(), t);
    if (Engine::RectTransform* ownRect = RectOf(own)) ownRect->SetAnchoredPosition({0, -2270});
    // This scale multiplies with the holder's 0.62, so the own row ends up at about 0.87 of the
    // template's size.
    own->transform()->SetLocalScale({1.4f, 1.4f, 1});
    own->SetName("OwnRow");
    ranking->_currentPlayerItem = own->GetComponent<BattleCupsScrollItem>();

    Engine::Text* caption = nullptr;
    ranking->_continueButton = Press("ContinueButton", t, {640, 160}, {0, -2620}, BUTTON, "", &caption);
    ranking->_continueButtonTitle = caption;
    return ranking;
}

BattleCupsInfo* InfoPanel(Engine::Transform* root) {
    Engine::Image* box = Picture("InfoPanel", root, {920, 1300});
    box->SetColor(PANEL);
    Engine::GameObject* go = box->gameObject();
    Engine::Transform* t = go->transform();
    auto* info = go->AddComponent<BattleCupsInfo>();
    Slides(go);
    info->_infoTitleText = Words("InfoTitle", t, {820, 100}, {0, 540}, 60, GOLD);
    info->_winDollarText = Words("WinDollar", t, {820, 80}, {0, 400}, 44);
    info->_collectCupText = Words("CollectCup", t, {820, 80}, {0, 300}, 44);
    info->_rankUpText = Words("RankUp", t, {820, 80}, {0, 200}, 44);
    info->_collectDescriptionText = Words("CollectDescription", t, {820, 200}, {0, 20}, 36);
    info->_timeLeftTitleText = Words("TimeLeftTitle", t, {820, 70}, {0, -170}, 40);
    Engine::Text* clock = Words("TimeLeft", t, {820, 90}, {0, -260}, 60, GOLD);
    info->_timeLeftChrono = clock->gameObject()->AddComponent<Chrono>();
    info->_closeButton = Press("CloseButton", t, {100, 100}, {390, 590}, GREY_BUTTON, "X");
    Engine::Text* caption = nullptr;
    info->_letsGoButton = Press("LetsGoButton", t, {480, 140}, {0, -500}, BUTTON, "", &caption);
    info->_letsGoText = caption;
    return info;
}

}  // namespace

// Describes the popup as a builder that runs on the root object it is given. The popup component
// has to be added first, since the panels and cup points made after it are stored in its fields.
Engine::Template BattleCupsPopup::MakeTemplate() {
    return Engine::Template(
        "BattleCupsPopup",
        [](Engine::GameObject& root) {
            Stretch(&root);
            auto* popup = root.AddComponent<BattleCupsPopup>();
            Engine::Transform* t = root.transform();
            popup->_battleCupsRanking = RankingPanel(t);
            popup->_battleCupsInfo = InfoPanel(t);
            popup->_battleCupsStart = StartPanel(t);
            // The spawn point has the same {0, 60} as the cup picture in the start panel, so the
            // two should be moved together. The target at a height of 820 lies above that panel's
            // top edge, which is at 600.
            popup->_spawnCupsPoint = RectOf(Element("CupsSpawn", t, {10, 10}, {0, 60}));
            popup->_targetCupsPoint = RectOf(Element("CupsTarget", t, {10, 10}, {380, 820}));
            MultipleAnimation& cups = popup->_cupsAnimation;
            cups.Sprite = Engine::Sprite::Create("CUP", {8, 8});
            cups.DelayBetweenItems = 0.06f;
            // The list of legs takes a copy, so `leg` must be filled in completely before
            // push_back.
            MultipleAnimationData leg;
            leg.Time = 0.6f;
            leg.MovementEaseType = Engine::Ease::InQuad;
            leg.ResizeSettings.From = 1;
            leg.ResizeSettings.To = 0.6f;
            cups.Anims.push_back(leg);
        },
        true);
}

}  // namespace VEDErire
