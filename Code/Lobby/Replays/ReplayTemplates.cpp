// The placeholder layouts of the replay views: plain boxes, and words only where a person needs
// them. Areas hang from anchors so that a turned screen keeps them in place.
#include <string>

#include "Code/Constants/ViewTypes.h"
#include "Code/Lobby/Replays/ReplayLandscapeView.h"
#include "Code/Lobby/Replays/SimpleReplayViews.h"
#include "Code/UI/Video/VideoControlBar.h"
#include "Code/UI/Video/VideoPlayerController.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/AvatarPlaceholder.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Media/VideoPlayer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/LayoutGroup.h"

namespace VEDErire {
namespace {

using Engine::Color;
using Engine::Vector2;
using WidgetBuild::Element;
using WidgetBuild::Picture;
using WidgetBuild::RectOf;

// Colours are red, green, blue and opacity from 0 to 1. This one is also handed to the avatar
// placeholders and paints the rotation cover, so a change here reaches beyond the backgrounds.
constexpr Color SCREEN{0.08f, 0.1f, 0.18f, 1};
constexpr Color AREA{0, 0, 0, 1};
constexpr Color STRIP{0.15f, 0.17f, 0.25f, 1};
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color AVATAR{0.55f, 0.6f, 0.75f, 1};
constexpr Color BUTTON{0.25f, 0.45f, 0.85f, 1};
constexpr Color BAR{0.35f, 0.38f, 0.48f, 1};
constexpr Color FILL{0.98f, 0.78f, 0.22f, 1};
constexpr Color NOTICE{0.2f, 0.22f, 0.32f, 1};
// Used twice for each replay area: as the height of the control strip and as the space
// MakeVideoArea keeps free below the picture. The two must stay equal, or the strip covers part of
// the recording or leaves a gap under it.
constexpr float CONTROLS_HEIGHT = 170;

Engine::Text* Caption(const std::string& name, Engine::Transform* parent, Vector2 size, Vector2 position,
                      int fontSize, const std::string& placeholder, Color color = WHITE) {
    return WidgetBuild::Caption(name, parent, size, position, fontSize, placeholder, color, 14);
}

// When the caller passes caption, it gets back the label's text object. Buttons built with an
// empty label need this, because their words are set later through that object.
Engine::Button* Press(const std::string& name, Engine::Transform* parent, Vector2 size, Vector2 position,
                      Color color, const std::string& label, int fontSize = 36, Engine::Text** caption = nullptr) {
    return WidgetBuild::LabelledButton(name, parent, size, position, color, label, fontSize, WHITE, caption);
}

// Ties an object to a fraction of its parent. With a zero size delta the rectangle is exactly the
// span between the anchors, so the size given to Element no longer counts. For example {0.02,
// 0.22} to {0.49, 0.88} takes 47% of the parent's width and 66% of its height, whatever shape the
// screen has. An object without a rectangle is left as it is.
void Anchor(Engine::GameObject* go, Vector2 min, Vector2 max) {
    if (Engine::RectTransform* rect = RectOf(go)) {
        rect->SetAnchors(min, max);
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
    }
}

void Stretch(Engine::GameObject& go) {
    WidgetBuild::Stretch(&go);
}

// One recording's area: the video component, its picture, the spinner, the not-ready notice and
// the button over it.
struct VideoArea {
    Engine::GameObject* area = nullptr;
    Engine::RawImage* output = nullptr;
    Engine::GameObject* spinner = nullptr;
    Engine::GameObject* notReady = nullptr;
    Engine::Text* notReadyText = nullptr;
    Engine::Button* zone = nullptr;
};

// Builds the area in its loading state: spinner visible, picture and notice hidden. The children
// are added in the order picture, touch zone, spinner, notice, and the caller adds its controls
// afterwards, so these come above the zone. controlsHeight is the strip kept free at the bottom;
// at 0 the picture may use the whole area, which suits a bar that slides over it.
VideoArea MakeVideoArea(const std::string& name, Engine::Transform* parent, Vector2 min, Vector2 max,
                        float controlsHeight = 0) {
    VideoArea made;
    made.area = Element(name, parent, {0, 0});
    Anchor(made.area, min, max);
    made.area->AddComponent<Engine::Image>()->SetColor(AREA);
    // The player sits on the area itself and not on the picture, which starts inactive. Controls
    // later finds it by asking the area for this component, so it has to be added here first.
    made.area->AddComponent<Engine::VideoPlayer>();
    // The picture keeps the recording's shape inside the part of the area the controls leave.
    Engine::GameObject* frame = Element("Frame", made.area->transform(), {0, 0});
    Stretch(*frame);
    // Comes after Stretch, which makes the frame fill the area; this then lifts its lower edge. In
    // an area 700 high with 170 for controls, the frame keeps the upper 530.
    if (Engine::RectTransform* rect = RectOf(frame)) rect->SetOffsetMin({0, controlsHeight});
    Engine::GameObject* picture = Element("Picture", frame->transform(), {0, 0});
    Stretch(*picture);
    // The fitter works against its direct parent, which is why the picture has a frame of its own:
    // placed straight in the area, it would also spread behind the controls. The whole recording
    // stays visible and the black area shows around it, so a 16:9 picture in a 900 by 900 frame
    // becomes about 900 by 506.
    picture->AddComponent<Engine::AspectRatioFitter>()->SetAspectMode(Engine::AspectRatioFitter::AspectMode::FitInParent);
    made.output = picture->AddComponent<Engine::RawImage>();
    // The picture takes no touches, leaving them to the zone that spans the whole area.
    made.output->SetRaycastTarget(false);
    picture->SetActive(false);
    made.zone = WidgetBuild::TextButton("Zone", made.area->transform(), {0, 0}, {});
    Stretch(*made.zone->gameObject());
    // The zone's image is made fully transparent rather than removed, because the button needs an
    // image to be hit by touches.
    if (auto* image = made.zone->GetComponent<Engine::Image>()) image->SetColor({0, 0, 0, 0});
    made.spinner = Element("Spinner", made.area->transform(), {420, 90});
    made.spinner->AddComponent<Engine::Image>()->SetColor(NOTICE);
    Caption("Label", made.spinner->transform(), {400, 80}, {}, 40, "Loading video");
    made.notReady = Element("NotReady", made.area->transform(), {0, 0});
    // These fractions are of the video area, and those of the text below are of the notice. In an
    // area 1000 wide the notice is 900 wide and its text 828, so both shrink together with the
    // area.
    Anchor(made.notReady, {0.05f, 0.35f}, {0.95f, 0.65f});
    made.notReady->AddComponent<Engine::Image>()->SetColor(NOTICE);
    made.notReadyText = Caption("Text", made.notReady->transform(), {0, 0}, {}, 44, "Video not ready yet");
    Anchor(made.notReadyText->gameObject(), {0.04f, 0.1f}, {0.96f, 0.9f});
    made.notReady->SetActive(false);
    return made;
}

// The controls over a video area, in two rows to fit half a screen's width: the bar with its
// knob and the time above, play or pause and the skip and full-screen buttons below.
VideoPlayerController* Controls(const VideoArea& video) {
    // Needs an area that already has its video player, made with CONTROLS_HEIGHT as the reserved
    // height. The strip spans the bottom edge with its pivot on that edge, so its height extends
    // upwards into the space the picture's frame left free.
    Engine::GameObject* strip = Element("Controls", video.area->transform(), {0, CONTROLS_HEIGHT});
    if (Engine::RectTransform* rect = RectOf(strip)) {
        rect->SetAnchors({0, 0}, {1, 0});
        rect->SetPivot({0.5f, 0});
        rect->SetSizeDelta({0, CONTROLS_HEIGHT});
        rect->SetAnchoredPosition({0, 0});
    }
    strip->AddComponent<Engine::Image>()->SetColor(STRIP);
    strip->AddComponent<Engine::CanvasGroup>();
    auto* controller = strip->AddComponent<VideoPlayerController>();
    // The controller drives the same player whose picture the area shows; each area gets a
    // controller of its own, so the two recordings are controlled apart.
    controller->_videoPlayer = video.area->GetComponent<Engine::VideoPlayer>();
    Engine::Transform* s = strip->transform();
    // Both anchors go to one point, so the object keeps its size and its position counts from that
    // point of the strip. The time, with {1, 1} and {-110, -40}, hangs 110 left of and 40 below
    // the top right corner however wide the strip is.
    const auto place = [](Engine::GameObject* go, Vector2 anchor, Vector2 position) {
        if (Engine::RectTransform* rect = RectOf(go)) {
            rect->SetAnchors(anchor, anchor);
            rect->SetAnchoredPosition(position);
        }
    };

    Engine::Text* time = Caption("Time", s, {190, 50}, {}, 28, "00:00 / 00:00");
    place(time->gameObject(), {1, 1}, {-110, -40});
    controller->_videoTime = time;
    Engine::GameObject* track = Element("Track", s, {0, 16});
    if (Engine::RectTransform* rect = RectOf(track)) {
        // The track stretches with the strip from 40 after its left edge to 225 before its right
        // edge, which keeps it clear of the time. A strip 900 wide gives a track of 635. The
        // vertical offsets make it 16 high, centred 40 below the top, level with the time.
        rect->SetAnchors({0, 1}, {1, 1});
        rect->SetOffsetMin({40, -48});
        rect->SetOffsetMax({-225, -32});
    }
    Engine::GameObject* background = Element("BarBackground", track->transform(), {0, 0});
    Stretch(*background);
    background->AddComponent<Engine::Image>()->SetColor(BAR);
    // Touches on the bar are taken by the background, which has the full width of the track from
    // the start, while the fill may have no width at all.
    background->AddComponent<VideoPlayerBar>()->_videoPlayerScript = controller;
    controller->_progressBarBG = background;
    // The filled part grows from the bar's left end.
    Engine::GameObject* filled = Element("BarFill", track->transform(), {0, 16});
    if (Engine::RectTransform* rect = RectOf(filled)) {
        // The rectangle always spans the full track and the horizontal scale decides how much of
        // it shows. With the pivot at the left end a scale of 0.25 covers the left quarter; a
        // centred pivot would make the fill grow both ways from the middle.
        rect->SetAnchors({0, 0.5f}, {1, 0.5f});
        rect->SetPivot({0, 0.5f});
        rect->SetSizeDelta({0, 16});
    }
    filled->AddComponent<Engine::Image>()->SetColor(FILL);
    // Without this the fill would catch touches meant for the background beneath it, over the part
    // already filled.
    filled->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    // Starts empty. Height and depth stay at 1, so that changing the horizontal scale alone is
    // enough to show the bar.
    filled->transform()->SetLocalScale({0, 1, 1});
    controller->_progressBar = filled;
    Engine::GameObject* knob = Element("Knob", track->transform(), {40, 40});
    knob->AddComponent<Engine::Image>()->SetColor(WHITE);
    auto* knobInput = knob->AddComponent<VideoPlayerKnob>();
    knobInput->_videoPlayerScript = controller;
    Engine::Text* knobTime = Caption("KnobTime", knob->transform(), {130, 44}, {0, 50}, 28, "00:00");
    // Starts hidden, as the knob's own time is separate from the strip's; the knob script holds
    // the reference to it.
    knobTime->gameObject()->SetActive(false);
    knobInput->_text = knobTime;
    controller->_knob = knob;

    controller->_playButton = Press("Play", s, {120, 70}, {}, BUTTON, "Play", 28);
    controller->_pauseButton = Press("Pause", s, {120, 70}, {}, BUTTON, "Pause", 28);
    // Both buttons take the same place, being two states of one control, so they are not meant to
    // be seen together. The loop reads them back through the controller and must follow the two
    // assignments above.
    for (Engine::Button* button : {controller->_playButton.Get(), controller->_pauseButton.Get()})
        place(button->gameObject(), {0, 0}, {85, 45});
    Engine::GameObject* group = Element("Skip", s, {300, 80});
    // The group hangs from the bottom right corner and Play from the bottom left, so a wider strip
    // only widens the space between them. Inside the group the 90 wide buttons stand 100 apart,
    // which leaves gaps of 10.
    place(group, {1, 0}, {-165, 45});
    group->AddComponent<Engine::Canvas>();
    auto* buttons = group->AddComponent<VideoPlayerButtons>();
    buttons->Rewind = Press("Rewind", group->transform(), {90, 70}, {-100, 0}, BUTTON, "-5 s", 28);
    buttons->Forward = Press("Forward", group->transform(), {90, 70}, {0, 0}, BUTTON, "+5 s", 28);
    buttons->FullScreen = Press("FullScreen", group->transform(), {90, 70}, {100, 0}, BUTTON, "Full", 28);
    controller->_videoPlayerButtons = buttons;
    return controller;
}

// A player's card: avatar and flag at its left edge, the score at its right, the name between.
void PlayerCard(Engine::Transform* parent, const std::string& name, Vector2 min, Vector2 max,
                Engine::Ref<Engine::Image>& avatar, Engine::Ref<Engine::Image>& flag, Engine::Ref<Engine::Text>& nameText,
                Engine::Ref<Engine::Text>& info, Engine::Ref<Engine::Text>& score) {
    // The card hands its parts back through the reference parameters, so one function serves both
    // players and the caller chooses which of the view's fields are filled. The texts start empty
    // and take no words from here.
    Engine::GameObject* card = Element(name, parent, {0, 0});
    Anchor(card, min, max);
    // Offsets count from the anchors, so where both anchors meet in a point they give the size
    // directly: the avatar runs from 10 to 110 and from -50 to 50, a square of 100. With anchors
    // at both sides the part stretches instead. In a card 900 wide the name runs from 180 to 750
    // and the score from 755 to 890.
    const auto hang = [](Engine::GameObject* go, Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin,
                         Vector2 offsetMax) {
        if (Engine::RectTransform* rect = RectOf(go)) {
            rect->SetAnchors(anchorMin, anchorMax);
            rect->SetOffsetMin(offsetMin);
            rect->SetOffsetMax(offsetMax);
        }
    };
    Engine::Image* picture = Picture("Avatar", card->transform(), {100, 100});
    hang(picture->gameObject(), {0, 0.5f}, {0, 0.5f}, {10, -50}, {110, 50});
    picture->SetColor(AVATAR);
    avatar = picture;
    Engine::Image* country = Picture("Flag", card->transform(), {54, 36});
    hang(country->gameObject(), {0, 0.5f}, {0, 0.5f}, {120, 8}, {174, 44});
    country->SetColor(WHITE);
    flag = country;
    Engine::Text* shown = Caption("Name", card->transform(), {0, 0}, {}, 36, "");
    hang(shown->gameObject(), {0, 0.5f}, {1, 0.5f}, {180, 0}, {-150, 46});
    nameText = shown;
    // Follows the name's text object, so it has to wait until that text exists, although the
    // avatar itself is made earlier.
    AvatarPlaceholder::Attach(*picture->gameObject(), SCREEN)->Follow(shown);
    Engine::Text* details = Caption("Info", card->transform(), {0, 0}, {}, 26, "");
    hang(details->gameObject(), {0, 0.5f}, {1, 0.5f}, {120, -44}, {-150, -4});
    info = details;
    Engine::Text* points = Caption("Score", card->transform(), {0, 0}, {}, 44, "");
    hang(points->gameObject(), {1, 0.5f}, {1, 0.5f}, {-145, -35}, {-10, 35});
    score = points;
}

// Builds the bar for the two simple views. It hangs from the top edge with a fixed height of 140,
// while the content below is placed by fractions, so a very low screen would bring the two
// together. The title is optional: with a null pointer no caption is made.
void Header(Engine::Transform* root, Engine::Ref<Engine::Button>& back, Engine::Ref<Engine::Text>* title) {
    Engine::GameObject* bar = Element("Header", root, {0, 140});
    if (Engine::RectTransform* rect = RectOf(bar)) {
        rect->SetAnchors({0, 1}, {1, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetSizeDelta({0, 140});
        rect->SetAnchoredPosition({0, 0});
    }
    bar->AddComponent<Engine::Image>()->SetColor(STRIP);
    Engine::Button* close = Press("Back", bar->transform(), {120, 110}, {}, BUTTON, "<", 56);
    if (Engine::RectTransform* rect = RectOf(close->gameObject())) {
        rect->SetAnchors({0, 0.5f}, {0, 0.5f});
        rect->SetAnchoredPosition({80, 0});
    }
    back = close;
    if (title) *title = Caption("Title", bar->transform(), {700, 100}, {}, 56, "Replay");
}

// Both views share the layout; only the areas' places differ.
void BuildReplay(Engine::GameObject& root, ReplayLandscapeView* view, bool sideBySide) {
    Stretch(root);
    root.AddComponent<Engine::Image>()->SetColor(SCREEN);
    Engine::Transform* r = root.transform();
    // Fractions are measured from the bottom left. Side by side, the areas leave 2% of the width
    // between them. Stacked, the order from the bottom is footer to 0.17, opponent's area 0.19 to
    // 0.485, their card to 0.55, player's area 0.56 to 0.855, their card to 0.92. Moving one of
    // these means checking its neighbours, since nothing else keeps them apart.
    const Vector2 playerMin = sideBySide ? Vector2{0.02f, 0.22f} : Vector2{0.05f, 0.56f};
    const Vector2 playerMax = sideBySide ? Vector2{0.49f, 0.88f} : Vector2{0.95f, 0.855f};
    const Vector2 otherMin = sideBySide ? Vector2{0.51f, 0.22f} : Vector2{0.05f, 0.19f};
    const Vector2 otherMax = sideBySide ? Vector2{0.98f, 0.88f} : Vector2{0.95f, 0.485f};
    VideoArea own = MakeVideoArea("PlayerVideo", r, playerMin, playerMax, CONTROLS_HEIGHT);
    VideoArea other = MakeVideoArea("OpponentVideo", r, otherMin, otherMax, CONTROLS_HEIGHT);
    // The view finds its parts through these references and not by object name. Each area must go
    // to the fields of its own side; a mix-up would show one player's spinner or notice over the
    // other's recording.
    view->videoPlayerGO = own.area;
    view->outPutPlayer = own.output;
    view->spinnerPlayerGO = own.spinner;
    view->notReadyPlayerGO = own.notReady;
    view->m_noVideo1 = own.notReadyText;
    view->m_videoPlayerZonePlayer = own.zone;
    view->videoOponentGO = other.area;
    view->outPutOponent = other.output;
    view->spinnerOponentGO = other.spinner;
    view->notReadyOponetGO = other.notReady;
    view->m_noVideo2 = other.notReadyText;
    view->m_videoPlayerZoneOpponent = other.zone;
    // The returned controllers can be dropped, because each is a component of its strip and stays
    // with it.
    Controls(own);
    Controls(other);

    // Below each area its player's card; the portrait view has them stacked by the areas.
    PlayerCard(r, "PlayerCard", sideBySide ? Vector2{0.02f, 0.11f} : Vector2{0.05f, 0.86f},
               sideBySide ? Vector2{0.49f, 0.21f} : Vector2{0.95f, 0.92f}, view->playerAvatar, view->playerFlag,
               view->playerNameText, view->playerNameInfo, view->playerScoreText);
    PlayerCard(r, "OpponentCard", sideBySide ? Vector2{0.51f, 0.11f} : Vector2{0.05f, 0.49f},
               sideBySide ? Vector2{0.98f, 0.21f} : Vector2{0.95f, 0.55f}, view->oponentAvatar, view->opponentFlag,
               view->oponentNameText, view->oponentNameInfo, view->oponentScoreText);

    Engine::GameObject* footer = Element("Footer", r, {0, 0});
    // The footer ends just short of what stands above it: 0.1 under cards that start at 0.11 when
    // side by side, 0.17 under an area that starts at 0.19 when stacked.
    Anchor(footer, {0, 0}, {1, sideBySide ? 0.1f : 0.17f});
    Engine::Transform* f = footer->transform();
    view->winnerText = Caption("Winner", f, {260, 60}, {-330, 30}, 36, "");
    view->prizeText = Caption("Prize", f, {260, 70}, {-330, -30}, 48, "");
    Engine::Text* shareCaption = nullptr;
    // Made without words, so the caption is kept for the view to fill in; the Next button below
    // works the same way.
    view->shareButton = Press("Share", f, {300, 100}, {30, 0}, BUTTON, "", 36, &shareCaption);
    view->shareText = shareCaption;
    // Next leaves the replays: it is the view's close button.
    Engine::Text* nextCaption = nullptr;
    view->closeButton = Press("Next", f, {240, 100}, {340, 0}, BUTTON, "", 36, &nextCaption);
    view->nextText = nextCaption;

    // Built last so that it lies over everything else in the view, and painted like the background
    // so that it reads as an empty screen. Parts added to the root after it would show through the
    // cover. It starts inactive.
    Engine::GameObject* cover = Element("RotateWait", r, {0, 0});
    Stretch(*cover);
    cover->AddComponent<Engine::Image>()->SetColor(SCREEN);
    cover->SetActive(false);
    view->rotateWait = cover->GetComponent<Engine::Image>();
}

}  // namespace

// The view component is added before BuildReplay runs, so at that moment the root has no children
// and the view's references are still empty. They are filled while the layout is built.
Engine::Template ReplayLandscapeView::PlaceholderTemplate() {
    return Engine::Template(
        ViewTypes::REPLAY_LANDSCAPE,
        [](Engine::GameObject& root) { BuildReplay(root, root.AddComponent<ReplayLandscapeView>(), true); }, true);
}

// ReplayPortraitView reaches BuildReplay as its base class, so the same fields are filled as in
// landscape and just the flag for the arrangement differs.
Engine::Template ReplayPortraitView::PlaceholderTemplate() {
    return Engine::Template(
        ViewTypes::REPLAY_PORTRAIT,
        [](Engine::GameObject& root) { BuildReplay(root, root.AddComponent<ReplayPortraitView>(), false); }, true);
}

// One recording under a header. Unlike the two-player views it reserves no room for controls: the
// bar lies over the picture and can slide, so the area is made with the default height of 0.
Engine::Template SimpleReplayLandscapeView::PlaceholderTemplate() {
    return Engine::Template(
        ViewTypes::SIMPLE_REPLAY_LANDSCAPE,
        [](Engine::GameObject& root) {
            Stretch(root);
            root.AddComponent<Engine::Image>()->SetColor(SCREEN);
            auto* view = root.AddComponent<SimpleReplayLandscapeView>();
            // Header writes the title through a pointer to this local reference, which is then
            // copied to the view's own field.
            Engine::Ref<Engine::Text> title;
            Header(root.transform(), view->backButton, &title);
            view->m_title = title;
            VideoArea video = MakeVideoArea("Video", root.transform(), {0.03f, 0.08f}, {0.97f, 0.85f});
            view->videoPlayer = video.area;
            view->texture = video.output;
            view->spinnerGO = video.spinner;
            view->notReadyGO = video.notReady;
            view->m_noVideo = video.notReadyText;
            view->m_videoPlayerZone = video.zone;
            view->playerName = Caption("PlayerName", video.area->transform(), {600, 60}, {}, 40, "");
            if (Engine::RectTransform* rect = RectOf(view->playerName->gameObject())) {
                // The name lies over the video at its top left corner. Assuming a centred pivot,
                // the 320 puts the left edge of the 600 wide text 20 from the side.
                rect->SetAnchors({0, 1}, {0, 1});
                rect->SetAnchoredPosition({320, -50});
            }
            // The bar slides below the area's bottom edge when it hides.
            Engine::GameObject* bar = Element("ControlBar", video.area->transform(), {0, 120});
            if (Engine::RectTransform* rect = RectOf(bar)) {
                rect->SetAnchors({0, 0}, {1, 0});
                // With the pivot on the lower edge, the bar's position is the height of that edge
                // above the bottom of the area, the same measure the two marks below use.
                rect->SetPivot({0.5f, 0});
                rect->SetSizeDelta({0, 120});
            }
            Engine::Image* panel = bar->AddComponent<Engine::Image>();
            panel->SetColor(STRIP);
            auto* controls = bar->AddComponent<VideoControlBar>();
            // The slide needs heights of at least zero: shown a little above the edge, hidden on it.
            Engine::GameObject* shown = Element("Shown", video.area->transform(), {10, 10}, {0, 20});
            Engine::GameObject* hidden = Element("Hidden", video.area->transform(), {10, 10}, {0, 0});
            for (Engine::GameObject* mark : {shown, hidden})
                if (Engine::RectTransform* rect = RectOf(mark)) rect->SetAnchors({0.5f, 0}, {0.5f, 0});
            controls->m_showedPosition = RectOf(shown);
            controls->m_hiddenPosition = RectOf(hidden);
            controls->m_parentPanel = panel;
            // Play and Pause share the middle of the bar. The view keeps the buttons for their
            // presses, while the control bar gets their images, so both have to exist before the
            // bar is wired.
            view->playButton = Press("Play", bar->transform(), {200, 90}, {}, BUTTON, "Play");
            view->pauseButton = Press("Pause", bar->transform(), {200, 90}, {}, BUTTON, "Pause");
            controls->m_play = view->playButton->GetComponent<Engine::Image>();
            controls->m_pause = view->pauseButton->GetComponent<Engine::Image>();
            view->m_controlBar = controls;
        },
        true);
}

// Has no control bar, so the zone over the video is the one control of playback built here. The
// area is made with the default height of 0 and the picture can use all of it.
Engine::Template SimpleReplayPortraitView::PlaceholderTemplate() {
    return Engine::Template(
        ViewTypes::SIMPLE_REPLAY_PORTRAIT,
        [](Engine::GameObject& root) {
            Stretch(root);
            root.AddComponent<Engine::Image>()->SetColor(SCREEN);
            auto* view = root.AddComponent<SimpleReplayPortraitView>();
            Engine::Ref<Engine::Text> title;
            Header(root.transform(), view->backButton, &title);
            view->m_title = title;
            Engine::GameObject* info = Element("Info", root.transform(), {0, 0});
            // The band is a fraction of the screen while the header above is a fixed 140. On a
            // screen 1920 high the band ends at about 1747 and the header begins at 1780; below a
            // height of about 1556 the two would meet.
            Anchor(info, {0.05f, 0.8f}, {0.95f, 0.91f});
            Engine::Image* icon = Picture("GameIcon", info->transform(), {140, 140}, {-380, 0});
            icon->SetColor(AVATAR);
            view->gameIcon = icon;
            view->nameGame = Caption("GameName", info->transform(), {560, 70}, {-10, 30}, 44, "");
            view->namePlayer = Caption("PlayerName", info->transform(), {560, 60}, {-10, -35}, 36, "");
            Engine::Image* avatar = Picture("Avatar", info->transform(), {110, 110}, {380, 0});
            avatar->SetColor(AVATAR);
            view->playerAvatar = avatar;
            // Reads the name through the view's field, so namePlayer has to be assigned before
            // this line.
            AvatarPlaceholder::Attach(*avatar->gameObject(), SCREEN)->Follow(view->namePlayer.Get());
            Engine::Image* flag = Picture("Flag", info->transform(), {60, 40}, {300, 40});
            flag->SetColor(WHITE);
            view->playerFlag = flag;
            VideoArea video = MakeVideoArea("Video", root.transform(), {0.08f, 0.04f}, {0.92f, 0.78f});
            view->videoPlayer = video.area;
            view->texture = video.output;
            view->spinnerGO = video.spinner;
            view->notReadyGO = video.notReady;
            view->m_noVideo = video.notReadyText;
            view->m_videoPlayerZone = video.zone;
        },
        true);
}

}  // namespace VEDErire
