/*
 * Builds the card, see-more button, popup and section of the my-games tab in code. Each function
 * that returns an Engine::Template gives it a builder lambda that creates the child objects, adds
 * the components and stores the children in those components' fields, so the game classes find
 * their texts, images and buttons already assigned. The templates nest: a section carries the
 * card, button and popup templates, and the popup carries the card template for its rows.
 * Positions inside a card are offsets from its centre, so a new card size means checking the
 * offsets of both faces.
 */
#include "Code/Lobby/MyGames/MyGamesTemplates.h"

#include <string>

#include "Code/Lobby/MyGames/GameItem.h"
#include "Code/Lobby/MyGames/GameItemFinished.h"
#include "Code/Lobby/MyGames/GameItemNotFinished.h"
#include "Code/Lobby/MyGames/GameSection.h"
#include "Code/Lobby/MyGames/SeeMoreGamesPopup.h"
#include "Code/UI/Animations/ShowPopUpAnimation.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/InfiniteScroller.h"
#include "Code/UI/Widgets/PaginatorController.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/ScrollRect.h"

namespace VEDErire::MyGamesTemplates {
namespace {

using Engine::Color;
using Engine::Vector2;
using WidgetBuild::Element;
using WidgetBuild::Picture;

// Counted from the centre, a card spans x from -500 to 500 and y from -125 to 125. A piece fits
// while its centre plus or minus half its size stays inside: the prize panel, 380 wide at x 290,
// ends at 480.
constexpr Vector2 CARD_SIZE{1000, 250};
// Shared by the section's root and its title header, so a section without cards is exactly as tall
// as its header.
constexpr float HEADER_HEIGHT = 110;
// Serves as the popup header's height and as the list's top inset. The two must stay equal, or
// rows would run under the header or leave a bare band below it.
constexpr float SEE_MORE_HEADER = 140;
constexpr Color CARD{0.93f, 0.94f, 0.97f, 1};
constexpr Color INK{0.1f, 0.12f, 0.2f, 1};
constexpr Color WON{0.98f, 0.78f, 0.22f, 1};
constexpr Color PANEL{0.84f, 0.86f, 0.92f, 1};
constexpr Color ACCEPT{0.18f, 0.62f, 0.34f, 1};
constexpr Color REJECT{0.78f, 0.25f, 0.25f, 1};
constexpr Color ICON{0.35f, 0.45f, 0.75f, 1};

using WidgetBuild::RectOf;
using WidgetBuild::Stretch;

Engine::Text* Caption(const std::string& name, Engine::Transform* parent, Vector2 size, Vector2 position,
                      int fontSize, const std::string& placeholder = {}, Color color = INK) {
    return WidgetBuild::Caption(name, parent, size, position, fontSize, placeholder, color, 18);
}

// When the caller passes a caption pointer, it is handed on to receive the label's Text, for a
// button whose wording is set later, as with the replay button.
Engine::Button* Press(const std::string& name, Engine::Transform* parent, Vector2 size, Vector2 position,
                      Color color, const std::string& label, Engine::Text** caption = nullptr) {
    return WidgetBuild::LabelledButton(name, parent, size, position, color, label, 34, Color{1, 1, 1, 1},
                                       caption);
}

// A face: a see-through layer over the whole card that takes the card's tap.
Engine::GameObject* Face(const std::string& name, Engine::Transform* card, Engine::Button** tap) {
    Engine::GameObject* face = Element(name, card, CARD_SIZE);
    Stretch(face);
    // Alpha zero keeps the layer invisible, while the image still gives the button a graphic over
    // the whole card to receive the tap.
    auto* image = face->AddComponent<Engine::Image>();
    image->SetColor({1, 1, 1, 0});
    auto* button = face->AddComponent<Engine::Button>();
    button->SetTargetGraphic(image);
    *tap = button;
    return face;
}

// Fills the finished face with two complete layouts, each under its own stretched container. The
// containers are stored so that one can be shown or hidden without touching the pieces of the
// other.
void BuildFinished(GameItemFinished& f, Engine::GameObject* face) {
    Engine::Transform* root = face->transform();
    // The multiplayer card: name, players and medal on the left, the prize panel on the right.
    Engine::GameObject* multi = Element("Multiplayer", root, CARD_SIZE);
    Stretch(multi);
    f._multiplayerContainer = multi;
    Engine::Transform* m = multi->transform();
    f._matchNameText = Caption("MatchName", m, {560, 60}, {-200, 80}, 40);
    f._positionMedal = Picture("PositionMedal", m, {90, 90}, {-420, -10});
    f._positionMedal->SetColor(WON);
    // Same centre and size as the medal, so the text sits in the middle of it.
    f._positionText = Caption("Position", m, {90, 90}, {-420, -10}, 40);
    f._playersText = Caption("Players", m, {220, 50}, {-250, 10}, 30);
    f._numPlayersText = Caption("NumPlayers", m, {100, 50}, {-100, 10}, 34);
    f._timeLabelText = Caption("TimeLabel", m, {220, 50}, {-250, -70}, 28);
    f._timeText = Caption("Time", m, {220, 50}, {-60, -70}, 28);
    // The won panel and the default panel share one place and size: x from 100 to 480, y from -110
    // to 110. They are alternatives, since showing both would lay one over the other.
    Engine::Image* won = Picture("WonPanel", m, {380, 220}, {290, 0});
    won->SetColor(WON);
    f._wonPanel = won->gameObject();
    f._resultWonText = Caption("ResultWon", won->transform(), {360, 60}, {0, 70}, 38);
    f._prizeWonText = Caption("PrizeWon", won->transform(), {360, 60}, {0, 10}, 44);
    f._entryTitleWonText = Caption("EntryTitleWon", won->transform(), {180, 50}, {-90, -70}, 28);
    f._entryValueWonText = Caption("EntryValueWon", won->transform(), {180, 50}, {90, -70}, 28);
    Engine::Image* panel = Picture("DefaultPanel", m, {380, 220}, {290, 0});
    panel->SetColor(PANEL);
    f._defaultPanel = panel->gameObject();
    // The group stacks the four captions in the order they are created, which is why they pass no
    // position. Child control is off so that each keeps the size given here.
    auto* group = panel->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandHeight(false);
    group->SetPadding({0, 0, 30, 30});
    f._resultDefaultText = Caption("ResultDefault", panel->transform(), {360, 55}, {}, 40);
    f._prizeDefaultText = Caption("PrizeDefault", panel->transform(), {360, 55}, {}, 40);
    f._entryTitleDefaultText = Caption("EntryTitleDefault", panel->transform(), {360, 40}, {}, 28);
    f._entryValueDefaultText = Caption("EntryValueDefault", panel->transform(), {360, 40}, {}, 28);
    // Centred on the prize panels but parented to the multiplayer container, so it can be shown
    // with both panels hidden.
    f._speciePrizeImage = Picture("SpeciePrize", m, {120, 120}, {290, 0});
    f._speciePrizeImage->gameObject()->SetActive(false);

    // The one-against-one card: the rival on the left, the result and the won band on the right.
    Engine::GameObject* duel = Element("OneVsOne", root, CARD_SIZE);
    Stretch(duel);
    f._1v1Container = duel;
    Engine::Transform* d = duel->transform();
    f._opponent1vs1Image = Picture("OpponentAvatar", d, {130, 130}, {-410, 20});
    f._opponent1vs1Image->SetColor(ICON);
    f._opponent1vs1Text = Caption("Opponent", d, {420, 60}, {-130, 75}, 38);
    f._result1vs1Text = Caption("Result", d, {420, 60}, {-130, 20}, 40);
    f._time1vs1Text = Caption("Time", d, {420, 40}, {-130, -35}, 28);
    // This pair covers y from 55 to 105, clear of the won band, whose top edge is at -30 + 75 =
    // 45. The band has entry texts of its own, which show and hide with it.
    f._entryTitle1vs1Text = Caption("EntryTitle", d, {160, 50}, {200, 80}, 28);
    f._entryValue1vs1Text = Caption("EntryValue", d, {160, 50}, {360, 80}, 28);
    Engine::Image* band = Picture("WonBand", d, {380, 150}, {290, -30});
    band->SetColor(WON);
    f._1vs1WonPanel = band->gameObject();
    f._prize1vs1Text = Caption("Prize", band->transform(), {360, 60}, {0, 30}, 44);
    f._entryTitle1vs1WonText = Caption("EntryTitleWon", band->transform(), {180, 40}, {-90, -40}, 26);
    f._entryValue1vs1WonText = Caption("EntryValueWon", band->transform(), {180, 40}, {90, -40}, 26);
    // Fits under the time text: its top is at -88 + 28 = -60, just below that text's lower edge at
    // -55, and its bottom at -116 is still on the card. No field keeps this button, so its handler
    // is attached here.
    Engine::Button* rematch = Press("Rematch", d, {220, 56}, {-130, -88}, ACCEPT, "REMATCH");
    rematch->onClick.Add(&f, &GameItemFinished::Rematch);
}

// Three layouts share this face, each in its own container. The icon frame hangs from the face
// itself, so it stays when a container is switched off.
void BuildNotFinished(GameItemNotFinished& n, Engine::GameObject* face) {
    Engine::Transform* root = face->transform();
    Engine::Image* frame = Picture("IconFrame", root, {150, 150}, {-400, 0});
    frame->SetColor(PANEL);
    n.m_gameItemIcon = Picture("GameIcon", frame->transform(), {130, 130});
    n.m_gameItemIcon->SetColor(ICON);

    // Challenge.
    Engine::GameObject* challenge = Element("Challenge", root, CARD_SIZE);
    Stretch(challenge);
    n.m_challengeConfig = challenge;
    Engine::Transform* c = challenge->transform();
    // Created after the icon frame with the same place and size, so in a challenge the opponent's
    // picture covers the game icon.
    n.m_challengeImage = Picture("OpponentAvatar", c, {150, 150}, {-400, 0});
    n.m_challengeImage->SetColor(ICON);
    n._challengeDescriptionText = Caption("Description", c, {460, 50}, {-80, 85}, 36);
    n._challengeOpponent = Caption("Opponent", c, {460, 50}, {-80, 35}, 32);
    n._challengeTimeText = Caption("Time", c, {460, 40}, {-80, -15}, 26);
    n._challengeEntryText = Caption("EntryTitle", c, {200, 40}, {-180, -70}, 28);
    n._challengeEntryFeeText = Caption("EntryFee", c, {200, 40}, {10, -70}, 28);
    n._challengeFeeTitle = Caption("PrizeTitle", c, {260, 40}, {340, 85}, 28);
    n._challengeFee = Caption("Prize", c, {260, 60}, {340, 35}, 40);
    // Accept covers x from 185 to 335 and reject from 345 to 495, just inside the card's edge at
    // 500, so neither can grow wider without moving the other.
    n.m_challengeAcceptButton = Press("Accept", c, {150, 70}, {260, -60}, ACCEPT, "OK");
    n.m_challengeRejectButton = Press("Reject", c, {150, 70}, {420, -60}, REJECT, "X");

    // Tournament.
    Engine::GameObject* other = Element("Tournament", root, CARD_SIZE);
    Stretch(other);
    n.m_otherConfig = other;
    Engine::Transform* o = other->transform();
    n._otherDescriptionText = Caption("Description", o, {520, 50}, {-60, 85}, 36);
    n._otherStatusText = Caption("Status", o, {520, 50}, {-60, 35}, 32);
    n._timerText = Caption("Timer", o, {520, 40}, {-60, -15}, 26);
    // The entry texts end at x 130, which leaves the right side to the reward above, starting at
    // 210, and the replay button below, starting at 240.
    n._entryText = Caption("EntryTitle", o, {200, 40}, {-160, -70}, 28);
    n._entryFee = Caption("EntryFee", o, {200, 40}, {30, -70}, 28);
    n._rewardText = Caption("Reward", o, {260, 60}, {340, 60}, 40);

    // In progress.
    Engine::GameObject* running = Element("InProgress", root, CARD_SIZE);
    Stretch(running);
    n.m_inProgressConfig = running;
    Engine::Transform* r = running->transform();
    n._inProgressMatchName = Caption("MatchName", r, {520, 50}, {-60, 80}, 36);
    n._inProgressScore = Caption("Score", r, {520, 50}, {-60, 20}, 32);
    n._waitingText = Caption("Waiting", r, {520, 40}, {-60, -50}, 28);
    // Overlaps the lower right corner of the icon frame: the holder covers x from -385 to -275 and
    // y from -115 to -5, while the frame reaches x -325 and y -75.
    Engine::Image* holder = Picture("MaskHolder", r, {110, 110}, {-330, -60});
    holder->SetColor({0, 0, 0, 0});
    // The avatar is a child of the masked object, so it is cut to this image's shape. Both are 100
    // by 100 and should be resized together.
    Engine::Image* maskArea = Picture("Mask", holder->transform(), {100, 100});
    n.m_inProgressIconMask = maskArea->gameObject()->AddComponent<Engine::Mask>();
    n.m_inProgressIcon = Picture("RivalAvatar", maskArea->transform(), {100, 100});

    // The replay button of the tournament layout, shown or hidden through its holder; its caption
    // is the shared text.
    Engine::GameObject* replayHolder = Element("ReplayHolder", o, {240, 80}, {360, -70});
    Engine::Text* caption = nullptr;
    n.m_otherReplayButton = Press("Replay", replayHolder->transform(), {240, 80}, {}, ACCEPT, "", &caption);
    n._replayText = caption;
}

}  // namespace

// Each card holds both faces, so the same object can show a finished or an unfinished game without
// being rebuilt.
Engine::Template GameItemTemplate() {
    return Engine::Template(
        "GameItem",
        [](Engine::GameObject& root) {
            if (Engine::RectTransform* rect = RectOf(&root)) {
                // Anchored to the middle of the parent's top edge, so a card is placed by its
                // distance from the top. Because both anchors meet in one point, the size delta is
                // the card's real size.
                rect->SetAnchors({0.5f, 1}, {0.5f, 1});
                rect->SetSizeDelta(CARD_SIZE);
            }
            root.AddComponent<Engine::Image>()->SetColor(CARD);
            auto* item = root.AddComponent<GameItem>();
            // One variable serves both faces: each Face call overwrites it, so the first button
            // has to be stored before the second face is made.
            Engine::Button* tap = nullptr;
            Engine::GameObject* finishedFace = Face("Finished", root.transform(), &tap);
            // Added before the face is filled, because BuildFinished writes into the component's
            // fields and binds the rematch handler to it.
            auto* finished = finishedFace->AddComponent<GameItemFinished>();
            finished->m_seeDetails = tap;
            BuildFinished(*finished, finishedFace);
            Engine::GameObject* notFinishedFace = Face("NotFinished", root.transform(), &tap);
            auto* notFinished = notFinishedFace->AddComponent<GameItemNotFinished>();
            notFinished->m_seeDetails = tap;
            BuildNotFinished(*notFinished, notFinishedFace);
            item->m_gameItemFinished = finished;
            item->m_gameItemNotFinished = notFinished;
            // With both faces off, a new card shows only its background until one of them is
            // switched on.
            finishedFace->SetActive(false);
            notFinishedFace->SetActive(false);
        },
        true);
}

// The button carries a GameItem as a card does, but its two face fields are not assigned here.
Engine::Template SeeMoreButtonTemplate() {
    return Engine::Template(
        "SeeMoreButton",
        [](Engine::GameObject& root) {
            if (Engine::RectTransform* rect = RectOf(&root)) {
                // Anchored like a card and just as wide, so it can be stacked with the cards; only
                // the height differs, 100 against 250.
                rect->SetAnchors({0.5f, 1}, {0.5f, 1});
                rect->SetSizeDelta({CARD_SIZE.x, 100});
            }
            root.AddComponent<GameItem>();
            Press("Button", root.transform(), {CARD_SIZE.x, 100}, {}, ICON, "");
        },
        true);
}

// Assigns the objects the popup works with; the close button gets its handler and the list its
// rows only when Populate runs.
Engine::Template SeeMorePopupTemplate() {
    return Engine::Template(
        "SeeMoreGamesPopup",
        [](Engine::GameObject& root) {
            Stretch(&root);
            root.AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.6f});
            root.AddComponent<Engine::CanvasGroup>();
            auto* popup = root.AddComponent<SeeMoreGamesPopup>();
            auto* animation = root.AddComponent<ShowPopUpAnimation>();
            // With no direction either way, the popup fades in and out without sliding.
            animation->dirIn = ShowPopUpAnimation::Direction::NONE;
            animation->dirOut = ShowPopUpAnimation::Direction::NONE;
            animation->_fadeIn = true;
            animation->_fadeOut = true;
            animation->_delayIn = 0;
            animation->_durationIn = 0.25f;
            animation->_durationOut = 0.25f;
            popup->_showAnimation = animation;
            // The panel is the list area whose height follows the entries: the header on top,
            // the rows below it.
            Engine::Image* panel = Picture("Panel", root.transform(), {CARD_SIZE.x + 40, 600});
            panel->SetColor({0.2f, 0.24f, 0.36f, 1});
            // The popup resizes this rect, so the height of 600 lasts only until the first
            // AdjustSize.
            popup->_content = RectOf(panel->gameObject());
            Engine::GameObject* header =
                Element("Header", panel->transform(), {CARD_SIZE.x, SEE_MORE_HEADER});
            // Top anchors and a top pivot keep the header on the panel's upper edge while the
            // panel's height changes.
            RectOf(header)->SetAnchors({0.5f, 1}, {0.5f, 1});
            RectOf(header)->SetPivot({0.5f, 1});
            popup->_header = RectOf(header);
            popup->_title = Caption("Title", header->transform(), {760, 100}, {}, 48, "", {1, 1, 1, 1});
            popup->_close = Press("CloseButton", header->transform(), {100, 100}, {440, 0},
                                  {0.45f, 0.47f, 0.52f, 1}, "X");
            Engine::GameObject* view = Element("List", panel->transform(), {0, 0});
            Engine::RectTransform* viewRect = RectOf(view);
            // Stretched with insets, so the list follows the panel's height. Its width is 1040 -
            // 20 - 20 = 1000, exactly one card; with the panel at 640 the list is 640 - 140 = 500
            // high, two cards.
            viewRect->SetAnchors({0, 0}, {1, 1});
            viewRect->SetOffsetMin({20, 0});
            viewRect->SetOffsetMax({-20, -SEE_MORE_HEADER});
            Engine::ScrollRect* scroll = MakeVerticalList(*view, {0, 0, 0, 0.15f});
            auto* list = view->AddComponent<InfiniteScroller>();
            list->m_scrollRect = scroll;
            list->m_scrollContent = scroll->content();
            list->m_scrollItem = GameItemTemplate();
            // The panel is sized by whole rows, so the rows sit edge to edge.
            list->m_verticalSpaceBetweenItems = 0;
            popup->_infiniteScroller = list;
            auto* paginator = view->AddComponent<PaginatorController>();
            // The pager and the popup must refer to the same scroller: Populate hands rows to the
            // pager, while Refresh gives them straight to the scroller.
            paginator->scroller = list;
            popup->_paginationController = paginator;
        },
        true);
}

Engine::Template GameSectionTemplate() {
    return Engine::Template(
        "GameSection",
        [](Engine::GameObject& root) {
            Engine::RectTransform* rect = RectOf(&root);
            if (rect) {
                rect->SetAnchors({0.5f, 1}, {0.5f, 1});
                rect->SetSizeDelta({CARD_SIZE.x, HEADER_HEIGHT});
            }
            auto* section = root.AddComponent<GameSection>();
            Engine::GameObject* header = Element("Header", root.transform(), {CARD_SIZE.x, HEADER_HEIGHT});
            Engine::RectTransform* headerRect = RectOf(header);
            // Holds the title at the top when the section's height grows to make room for cards.
            headerRect->SetAnchors({0.5f, 1}, {0.5f, 1});
            headerRect->SetPivot({0.5f, 1});
            section->m_headerTransform = headerRect;
            section->_title =
                Caption("Title", header->transform(), {CARD_SIZE.x, 70}, {0, 15}, 44, "", {1, 1, 1, 1});
            if (Engine::Text* title = section->_title.Get())
                title->SetAlignment(Engine::TextAnchor::MiddleLeft);
            // The section gets templates instead of ready objects, so right after building it has
            // only its header.
            section->m_gameItemPrefab = GameItemTemplate();
            section->m_seeMoreButtonPrefab = SeeMoreButtonTemplate();
            section->m_seeMorePopupPrefab = SeeMorePopupTemplate();
        },
        true);
}

Engine::ScrollRect* MakeVerticalList(Engine::GameObject& view, Engine::Color panel) {
    // Colours the panel and gives the mask the shape to which the rows are clipped.
    view.AddComponent<Engine::Image>()->SetColor(panel);
    view.AddComponent<Engine::Mask>();
    auto* scroll = view.AddComponent<Engine::ScrollRect>();
    scroll->SetHorizontal(false);
    Engine::GameObject* content = Engine::GameObject::CreateUI("Content", view.transform());
    Engine::RectTransform* contentRect = RectOf(content);
    // The content takes the view's full width and, with its pivot at the top, extends downwards as
    // it gets taller. It starts with height 0, so whatever places rows in it must also set its
    // height, or there is nothing to scroll.
    contentRect->SetAnchors({0, 1}, {1, 1});
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetSizeDelta({0, 0});
    scroll->SetContent(contentRect);
    return scroll;
}

}  // namespace VEDErire::MyGamesTemplates
