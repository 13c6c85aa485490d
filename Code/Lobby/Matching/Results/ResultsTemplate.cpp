// The result screen's layout with plain shapes: round medals, bills and coins, and words only for
// the headline, amounts, names and buttons.
#include <map>
#include <memory>
#include <string>

#include "Code/Lobby/Matching/Results/AnimPanelRV.h"
#include "Code/Lobby/Matching/Results/ButtonsPanelRV.h"
#include "Code/Lobby/Matching/Results/InfoPanelRV.h"
#include "Code/Lobby/Matching/Results/MedalPanelRV.h"
#include "Code/Lobby/Matching/Results/MultiPlayerPanelRV.h"
#include "Code/Lobby/Matching/Results/SubMedalPanelRV.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Lobby/Matching/ResultsView.h"
#include "Code/Lobby/Ranking/RankingScrollItem.h"
#include "Code/Lobby/Replays/ReplayButton.h"
#include "Code/UI/Animations/NumberCountingAnimation.h"
#include "Code/UI/Animations/SequentialAnimation.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Animations/TextNumberAnimationController.h"
#include "Code/UI/Widgets/AnimItem.h"
#include "Code/UI/Widgets/LightAnim.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Media/Texture2D.h"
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

// These colours take components from 0 to 1, while the sprite colours passed to PlainSprite are
// Color32 values from 0 to 255; the two scales must not be mixed.
constexpr Color SCREEN{0.1f, 0.13f, 0.22f, 1};
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color INK{0.1f, 0.12f, 0.2f, 1};
constexpr Color PANEL{0.84f, 0.86f, 0.92f, 1};
constexpr Color GREEN{0.2f, 0.55f, 0.35f, 1};
constexpr Color BLUE{0.25f, 0.45f, 0.85f, 1};
constexpr Color GREY{0.55f, 0.6f, 0.75f, 1};

// A picture of one colour, round or square, made once and kept for the app's life.
Engine::Sprite PlainSprite(const std::string& name, Engine::Color32 colour, bool round) {
    // The name alone is the key: a second call with the same name but another colour or shape gets
    // the picture made first. The map owns the textures and the sprites only point at them, so an
    // entry must not be erased while an image may still show it.
    static std::map<std::string, std::unique_ptr<Engine::Texture2D>> made;
    // Indexing inserts an empty pointer for an unknown name, so this one reference serves both the
    // test and the filling below.
    std::unique_ptr<Engine::Texture2D>& texture = made[name];
    if (!texture) {
        constexpr int SIDE = 32;
        texture = std::make_unique<Engine::Texture2D>(SIDE, SIDE);
        for (int y = 0; y < SIDE; ++y)
            for (int x = 0; x < SIDE; ++x) {
                // Distances run from the pixel's centre to the picture's centre. With SIDE 32, x =
                // 0 gives -15.5 and x = 31 gives 15.5, so the circle comes out symmetric; without
                // the half pixel it would lean to one side.
                const float dx = x + 0.5f - SIDE / 2.f, dy = y + 0.5f - SIDE / 2.f;
                // The limit is the squared radius: 32 * 32 / 4 = 256, that is 16 squared. Pixel
                // (0, 0) has 240.25 + 240.25 = 480.5 and stays transparent, while pixel (0, 15)
                // has 240.25 + 0.25 = 240.5 and is filled.
                const bool inside = !round || dx * dx + dy * dy <= SIDE * SIDE / 4.f;
                texture->SetPixel(x, y, inside ? colour : Engine::Color32{0, 0, 0, 0});
            }
    }
    // The whole picture, drawn at the size of the image that shows it.
    Engine::Sprite sprite = Engine::Sprite::Create(name, {static_cast<float>(texture->width()),
                                                          static_cast<float>(texture->height())});
    // A plain pointer into the map above; the sprite does not own the texture.
    sprite.texture = texture.get();
    return sprite;
}

// Captions start empty, because the panels write their words once a match is known. Rich text is
// switched on since those words can carry tags, such as the size tag that SubMedalPanelRV puts
// before the host label.
Engine::Text* Caption(const std::string& name, Engine::Transform* parent, Vector2 size, Vector2 position,
                      int fontSize, Color color = INK) {
    Engine::Text* text = WidgetBuild::Caption(name, parent, size, position, fontSize, "", color, 16);
    text->SetSupportRichText(true);
    return text;
}

// Builds the button at position zero: most callers put it in a Row, which places it, and a caller
// outside a row has to move it afterwards. The label text is handed back through caption so that
// the panel can fill it later.
Engine::Button* Press(const std::string& name, Engine::Transform* parent, Vector2 size, Color color,
                      Engine::Text** caption) {
    Engine::Button* button = WidgetBuild::LabelledButton(name, parent, size, {}, color, "", 44, WHITE, caption);
    // Localized labels differ in length, so the text may shrink from 44 down to 20 to fit its
    // button. Both tests are needed, as the caller may pass no pointer and the builder may leave
    // the pointer null.
    if (caption && *caption) {
        (*caption)->SetResizeTextForBestFit(true);
        (*caption)->SetResizeTextMinSize(20);
        (*caption)->SetResizeTextMaxSize(44);
    }
    return button;
}

// Spaces and centres the children but leaves their sizes alone, so whoever creates a child must
// give it a full size. In the 1000 wide buttons row two buttons take 440 + 30 + 440 = 910; three
// would need 1380.
Engine::HorizontalLayoutGroup* Row(Engine::GameObject* row, float spacing) {
    auto* group = row->AddComponent<Engine::HorizontalLayoutGroup>();
    group->SetSpacing(spacing);
    group->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    return group;
}

// Panels share a width of 1000 and differ in height. They get no position here, because the
// scroll's vertical group places them once ResultsView::Populate has moved them there.
Engine::GameObject* Box(const std::string& name, Engine::Transform* parent, float height) {
    Engine::Image* box = Picture(name, parent, {1000, height});
    box->SetColor(PANEL);
    return box->gameObject();
}

// Fills the medal panel and returns the main prize text. That text sits in this panel but is
// written by SubMedalPanelRV, so Prizes needs it and has to be called after this.
Engine::Text* Medal(ResultsView& view, Engine::Transform* home, SequentialAnimation& win) {
    Engine::GameObject* box = Box("MedalPanelRV", home, 480);
    auto* medal = box->AddComponent<MedalPanelRV>();
    Engine::Transform* t = box->transform();
    medal->medalPanel = RectOf(box);
    medal->goldSprite = PlainSprite("medal-gold", {250, 199, 56, 255}, true);
    medal->silverSprite = PlainSprite("medal-silver", {170, 176, 190, 255}, true);
    medal->bronzeSprite = PlainSprite("medal-bronze", {205, 127, 50, 255}, true);
    medal->fourthSprite = PlainSprite("medal-fourth", {120, 130, 160, 255}, true);
    medal->tieSprite = PlainSprite("medal-tie", {90, 170, 220, 255}, true);
    medal->waitingSprite = PlainSprite("medal-waiting", {240, 240, 245, 255}, true);
    // The ring is made before the icon so that it lies behind it. At 270 against 220 it shows as a
    // pale rim of 25 on every side.
    Engine::Image* big = Picture("MedalRing", t, {270, 270}, {0, 90});
    big->SetColor({1, 1, 1, 0.35f});
    big->SetSprite(medal->goldSprite);
    medal->medalIconBig = big;
    Engine::Image* icon = Picture("MedalIcon", t, {220, 220}, {0, 90});
    icon->SetSprite(medal->goldSprite);
    medal->medalIcon = icon;
    // Starts hidden and smaller than the medal, at the same centre.
    Engine::Image* state = Picture("MedalState", t, {150, 150}, {0, 90});
    state->SetSprite(medal->waitingSprite);
    state->gameObject()->SetActive(false);
    medal->medalIconNotFinished = state;
    medal->positionText = Caption("MedalPosition", t, {200, 140}, {0, 90}, 96, WHITE);
    medal->m_result = Caption("Headline", t, {940, 90}, {0, -90}, 68);
    // Nearly covers the normal headline, at y -95 against -90, so the two are alternatives and
    // this one starts hidden.
    medal->_resultBig = Caption("HeadlineBig", t, {940, 120}, {0, -95}, 84);
    medal->_resultBig->gameObject()->SetActive(false);
    Engine::Image* level = Picture("PlayerLevel", t, {120, 60}, {380, 190});
    level->SetColor(GREY);
    level->gameObject()->SetActive(false);
    medal->_playerLevel = level;
    // Fully transparent: it is here for its place in the layout and not to be seen.
    Engine::Image* space = Picture("LossSpace", t, {10, 10}, {0, -230});
    space->SetColor({0, 0, 0, 0});
    medal->_spaceWhenLoose = space;
    // ResultsView::Hidden stops these lights through this field when the result screen goes away.
    medal->lights = box->AddComponent<LightAnim>();
    view.medalPanelRV = medal;
    // The main prize counts up under the headline, started by the win sequence.
    Engine::Text* prize = Caption("MainPrize", t, {940, 80}, {0, -185}, 64, GREEN);
    // The component goes on the text's own object, where Prizes looks it up again.
    // SubMedalPanelRV::SetMainPrize gives it the amount and icon for each match.
    auto* count = prize->gameObject()->AddComponent<NumberCountingAnimation>();
    count->SetAnimationTime(1.0f);
    count->_loop = BaseAnimation::LoopType::None;
    count->_ease = Engine::Ease::OutCubic;
    // Joining the list is what lets the win sequence start the count; the view keeps the same
    // sequence and runs it from Populate.
    win._animations.push_back({"MainPrize", count, 0.3f});
    return prize;
}

// Builds the row of smaller prizes and links it to the main prize text made by Medal.
void Prizes(ResultsView& view, Engine::Transform* home, Engine::Text* mainPrize) {
    Engine::GameObject* box = Box("SubMedalPanelRV", home, 130);
    // In a row the sibling order is the order on screen. SubMedalPanelRV relies on this when it
    // renumbers its labels and moves one of them to the front.
    Row(box, 24);
    auto* prizes = box->AddComponent<SubMedalPanelRV>();
    Engine::Transform* t = box->transform();
    // Labels start hidden and without a position: the panel shows those that have an amount and
    // the row arranges them.
    auto text = [t](const char* name, Color color) {
        Engine::Text* label = Caption(name, t, {300, 90}, {}, 52, color);
        label->gameObject()->SetActive(false);
        return label;
    };
    prizes->_real = text("MoneyPrize", GREEN);
    prizes->_gg = text("SpinsPrize", BLUE);
    prizes->_stars = text("StarsPrize", INK);
    prizes->_realCups = text("MoneyCupsPrize", GREEN);
    prizes->_realExtraCups = text("MoneyHostCupsPrize", GREEN);
    prizes->_fakeCups = text("SpinsCupsPrize", BLUE);
    prizes->_fakeExtraCups = text("SpinsHostCupsPrize", BLUE);
    prizes->_mainPrizeText = mainPrize;
    // Found because Medal has already added the component to this text. If it were missing the
    // field would be null, and SetMainPrize would skip the count.
    prizes->_mainPrizeAnimation = mainPrize->gameObject()->GetComponent<NumberCountingAnimation>();
    view.subMedalPanelRV = prizes;
}

// Builds a list that scrolls inside its own panel, itself part of the screen's larger scroll.
void Players(ResultsView& view, Engine::Transform* home) {
    Engine::GameObject* box = Box("MultiPlayerPanelRV", home, 420);
    auto* players = box->AddComponent<MultiPlayerPanelRV>();
    // The content is 900 high in a panel of 420, so without the mask rows would be drawn over the
    // panels above and below.
    box->AddComponent<Engine::Mask>();
    auto* scroll = box->AddComponent<Engine::ScrollRect>();
    scroll->SetHorizontal(false);
    Engine::GameObject* content = Engine::GameObject::CreateUI("Content", box->transform());
    Engine::RectTransform* rect = RectOf(content);
    // Anchored to both top corners with the pivot at the top, the content follows the panel's
    // width and grows downwards. The zero width in the size delta therefore means the full parent
    // width.
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, 900});
    auto* group = content->AddComponent<Engine::VerticalLayoutGroup>();
    // The spacing is read from the panel component, which must already have been added.
    group->SetSpacing(players->_spacing);
    group->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    group->SetPadding({0, 0, 20, 20});
    scroll->SetContent(rect);
    // The panel and the scroll must hold the same rectangle: rows go into one and the other moves
    // it.
    players->Content = rect;
    players->_scroll = scroll;
    players->PlayerTemplate = RankingScrollItem::PlaceholderTemplate();
    view.multiPlayersPanelRV = players;
}

// Places a row of buttons above a single replay button. In a box 290 high, centred on zero, the
// row covers y 5 to 125 and the replay button -125 to -25, which leaves a gap of 30.
void Buttons(ResultsView& view, Engine::Transform* home) {
    Engine::GameObject* box = Box("ButtonsPanelRV", home, 290);
    auto* buttons = box->AddComponent<ButtonsPanelRV>();
    Engine::Transform* t = box->transform();
    Engine::GameObject* row = Element("ButtonsRow", t, {1000, 120}, {0, 65});
    Row(row, 30);
    Engine::Transform* r = row->transform();
    // One variable receives the label of button after button, so it has to be copied into its
    // panel field before the next Press call.
    Engine::Text* caption = nullptr;
    buttons->playAgainButton = Press("PlayAgainButton", r, {440, 110}, BLUE, &caption);
    buttons->m_playAgain = caption;
    buttons->_nextButton = Press("NextButton", r, {440, 110}, GREEN, &caption);
    buttons->m_next = caption;
    buttons->challengeHomeButton = Press("ChallengeHomeButton", r, {440, 110}, GREEN, &caption);
    buttons->m_homeChallenge = caption;
    // The one button of the row that starts hidden here.
    buttons->challengeHomeButton->gameObject()->SetActive(false);
    // Home and double spins side by side; shown for money matches and the spins offer.
    Engine::GameObject* pair = Element("TwoButtons", r, {440, 110});
    Row(pair, 20);
    buttons->twoButtonsPanel = pair;
    buttons->_doubleSpinsButton = Press("DoubleSpinsButton", pair->transform(), {440, 110}, BLUE, &caption);
    buttons->_doubleSpinsText = caption;
    buttons->homeButton = Press("HomeButton", pair->transform(), {440, 110}, GREEN, &caption);
    buttons->m_smallHome = caption;
    Engine::Button* replay = Press("ReplayButton", t, {440, 100}, GREY, &caption);
    // This button's parent is the box itself, which has no layout group, so the position has to be
    // set by hand.
    if (Engine::RectTransform* rect = RectOf(replay->gameObject())) rect->SetAnchoredPosition({0, -75});
    // The replay component sits on the button's own object and is given its button and label here.
    auto* replayButton = replay->gameObject()->AddComponent<ReplayButton>();
    replayButton->m_button = replay;
    replayButton->m_text = caption;
    buttons->replayButton = replayButton;
    view.buttonsPanelRV = buttons;
}

// Builds two lines of text with a copy button to the right of the lower one. The id text is 760
// wide and shifted left by 60, so it ends at x 320, clear of the button that begins at 375.
void Info(ResultsView& view, Engine::Transform* home) {
    Engine::GameObject* box = Box("InfoPanelRV", home, 170);
    auto* info = box->AddComponent<InfoPanelRV>();
    Engine::Transform* t = box->transform();
    info->m_fee = Caption("PlayersFeeDateLine", t, {960, 60}, {0, 40}, 34);
    info->m_matchID = Caption("MatchIdLine", t, {760, 56}, {-60, -35}, 32);
    // Two overlapping sheets: the copy sign.
    Engine::Button* copy = WidgetBuild::TextButton("CopyButton", t, {90, 70}, {420, -35}, nullptr);
    // The button's own background is made transparent, which leaves just the two sheets drawn on
    // it.
    if (auto* image = copy->GetComponent<Engine::Image>()) image->SetColor({0, 0, 0, 0});
    // The sheets are 16 apart across and 12 down, so they overlap by 24 by 36. The front one is
    // made second to lie on top.
    Picture("CopySheetBack", copy->transform(), {40, 48}, {-8, 6})->SetColor(GREY);
    Picture("CopySheetFront", copy->transform(), {40, 48}, {8, -6})->SetColor(INK);
    info->copyMatchIDButton = copy;
    view.infoPanelRV = info;
}

// Flying bills and coins from the top of the screen down past its bottom.
void Rain(ResultsView& view, Engine::GameObject& root) {
    // Attached to the root and not to the panels' home, because the money flies over the whole
    // screen and must not move into the scroll with the panels.
    Engine::GameObject* area = Element("AnimPanelRV", root.transform(), {1080, 1920});
    Stretch(area);
    auto* rain = area->AddComponent<AnimPanelRV>();
    // The recipe for one flying item. The image is handed to the AnimItem so that a sprite from
    // the lists below can be put on it.
    rain->m_animTemplate = Engine::Template(
        "FlyingMoney",
        [](Engine::GameObject& item) {
            if (Engine::RectTransform* rect = RectOf(&item)) rect->SetSizeDelta({110, 64});
            auto* image = item.AddComponent<Engine::Image>();
            item.AddComponent<AnimItem>()->image = image;
        },
        true);
    // Bills are square-cornered pictures stretched to the item's 110 by 64; the coin and spin
    // pictures below are round.
    rain->m_billsSpriteList = {PlainSprite("rain-bill", {60, 160, 80, 255}, false),
                               PlainSprite("rain-bill-dark", {40, 120, 60, 255}, false)};
    rain->m_coinsSpriteList = {PlainSprite("rain-coin", {250, 199, 56, 255}, true),
                               PlainSprite("rain-coin-dark", {220, 160, 40, 255}, true)};
    rain->m_fakeMoneySpriteList = {PlainSprite("rain-spin", {120, 90, 220, 255}, true)};
    // At the design height of 1920 the top edge is at y 960. An item 64 high centred on 1020
    // reaches down to 988, so it starts out of sight.
    for (float x : {-420.f, -140.f, 140.f, 420.f})
        rain->m_spawnPoint.emplace_back(RectOf(Element("RainSpawn", area->transform(), {10, 10}, {x, 1020})));
    // The targets lie below the bottom edge at -960. Their x values differ from those of the spawn
    // points, so paths between the two lists slant.
    for (float x : {-380.f, -120.f, 120.f, 380.f, 0.f})
        rain->m_targetsList.emplace_back(RectOf(Element("RainTarget", area->transform(), {10, 10}, {x, -1100})));
    view.animPanelRV = rain;
}

}  // namespace

// Returns a recipe that builds the whole result screen in code: header, scroll, then the panels in
// their waiting place, then the money rain. Panels are linked into the view's fields as they are
// made, and the texts stay empty until ResultsView::Draw hands a match to the panels.
Engine::Template ResultsView::PlaceholderTemplate() {
    return Engine::Template(
        ViewTypes::MATCH_RESULT,
        [](Engine::GameObject& root) {
            Stretch(&root);
            root.AddComponent<Engine::Image>()->SetColor(SCREEN);
            auto* view = root.AddComponent<ResultsView>();
            // The title comes with the match's result.
            Engine::GameObject* band = Element("Header", root.transform(), {1080, 150}, {0, 885});
            band->AddComponent<Engine::Image>()->SetColor({0.07f, 0.09f, 0.16f, 1});
            view->m_headerTitle = Caption("Title", band->transform(), {760, 120}, {40, 0}, 60, WHITE);
            view->backButton = WidgetBuild::LabelledButton("BackButton", band->transform(), {160, 100}, {-440, 0},
                                                           BLUE, "<", 44, WHITE);
            auto* win = root.AddComponent<SequentialAnimation>();
            // The sequence must not start by itself: ResultsView::Populate runs it only for a win
            // that comes straight from play.
            win->AutoStartAnimation = false;
            view->_resultWinAnimation = win;

            Engine::GameObject* list = Element("Scroll", root.transform(), {1080, 1920});
            if (Engine::RectTransform* rect = RectOf(list)) {
                rect->SetAnchors({0, 0}, {1, 1});
                rect->SetOffsetMin({0, 0});
                // Keeps the list 160 below the top edge: 150 for the header and 10 of free space.
                rect->SetOffsetMax({0, -160});
            }
            list->AddComponent<Engine::Image>()->SetColor(SCREEN);
            list->AddComponent<Engine::Mask>();
            auto* scroll = list->AddComponent<Engine::ScrollRect>();
            scroll->SetHorizontal(false);
            Engine::GameObject* contentObject = Engine::GameObject::CreateUI("Content", list->transform());
            Engine::RectTransform* contentRect = RectOf(contentObject);
            contentRect->SetAnchors({0, 1}, {1, 1});
            contentRect->SetPivot({0.5f, 1});
            // Room for all five panels: 480 + 130 + 420 + 290 + 170 = 1490, plus four gaps of 20
            // makes 1570, and the padding still fits within 1700. Raise this when a panel grows or
            // is added.
            contentRect->SetSizeDelta({0, 1700});
            scroll->SetContent(contentRect);
            auto* group = contentObject->AddComponent<Engine::VerticalLayoutGroup>();
            group->SetSpacing(20);
            group->SetChildAlignment(Engine::TextAnchor::UpperCenter);
            group->SetChildControlWidth(false);
            group->SetChildControlHeight(false);
            group->SetChildForceExpandWidth(false);
            group->SetChildForceExpandHeight(false);
            group->SetPadding({0, 0, 20, 20});
            view->scroll = scroll;
            // Populate moves the panels under this rectangle, and SaveElementsStates compares
            // against it to tell whether they are already there.
            view->verticalContent = contentRect;
            view->content = group;

            // Where the panels wait while the view is hidden.
            Engine::GameObject* home = Element("PanelsHome", root.transform(), {1080, 1920});
            Stretch(home);
            Engine::Transform* h = home->transform();
            // Medal comes first because Prizes needs the text it returns.
            Engine::Text* mainPrize = Medal(*view, h, *win);
            Prizes(*view, h, mainPrize);
            Players(*view, h);
            Buttons(*view, h);
            Info(*view, h);
            // Built last under the root, so the money is drawn over the header and the list.
            Rain(*view, root);
        },
        true);
}

}  // namespace VEDErire
