/*
 * Puts the whole match scene together in code and then keeps its HUD in step with the game.
 * BuildPoolScene makes the shared objects and the table, then one canvas that the Build helpers
 * fill, each wiring its controls to the table's components and storing references in the PoolScene
 * that is returned. The helpers find each other's work through that struct and the canvas, so
 * their order counts. From then on PoolSceneView::LateUpdate reads the state of the match each
 * frame, shows it, and hands back the touch area and the spin picture's rectangle on the screen.
 */
#include "Games/Pool/Scenes/PoolScene.h"

#include <string>

#include "Code/Core/Dispatcher.h"
#include "Code/UI/GamePausePopUp.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Kits/PortraitScreenCanvas.h"
#include "Games/Pool/PECue.h"
#include "Games/Pool/PEGameHud.h"
#include "Games/Pool/PEGameManager.h"
#include "Games/Pool/PEGameMenu.h"
#include "Games/Pool/PEGamePlay.h"
#include "Games/Pool/PERotate.h"
#include "Games/Pool/PESoundManager.h"
#include "Games/Pool/PEThemes.h"
#include "Games/Pool/PoolHome.h"
#include "Games/Pool/PoolPausePanel.h"
#include "Games/Pool/PoolTableView.h"
#include "Games/Pool/Results/FinalScoreScreen.h"
#include "Games/Pool/Settings/PEGameSettings.h"

namespace Pool {
namespace {

namespace WB = VEDErire::WidgetBuild;

constexpr int CANVAS_ORDER = 10;
// Canvas units of the bands above and below the table, on the 1080 x 1920 reference.
constexpr float BAND = 240;
// World units the table needs across and along, with its cushions and the spare row.
constexpr float TABLE_WIDTH = 12.2f;
constexpr float TABLE_LENGTH = 16.4f;
// Counted twice beside the table's length when the camera is fitted: 16.4 + 2 * 2.7 = 21.8 world
// units from top to bottom. At that height a 240-unit band on a 1920-unit canvas covers 21.8 * 240
// / 1920, about 2.7 world units, so a change to BAND needs a matching one here.
constexpr float BAND_UNITS = 2.7f;
// The large spin picture over the table's centre, and the small one on its button.
constexpr float SPIN_RADIUS = 2.5f;
constexpr float SPIN_MARKER = 0.6f;
constexpr float MINI_SIZE = 150;
constexpr float MINI_MARKER = 30;
// The games the other-games buttons lead to, as the analytics names them.
constexpr const char* OTHER_GAMES[] = {"WordSearch", "BubbleShooter", "Mahjong", "Solitaire"};
// Where the theme picker's panel waits below the screen.
constexpr float THEMES_OFF_SCREEN = 2000;

const Engine::Color BAND_COLOR{0.07f, 0.1f, 0.16f, 0.96f};
const Engine::Color GOLD{1, 0.82f, 0.3f, 1};
const Engine::Color INK{0.08f, 0.08f, 0.12f, 1};
const Engine::Color WHITE{1, 1, 1, 1};
const Engine::Color SPIN_RED{0.85f, 0.1f, 0.1f, 1};
const Engine::Color LIVE_GREEN{0.2f, 0.75f, 0.3f, 1};
const Engine::Color LIVE_IN_PLAY{0.96f, 0.96f, 0.92f, 1};
const Engine::Color LIVE_LOST{0.8f, 0.15f, 0.15f, 1};

std::string Word(const char* key) {
    return Kits::GameLocalizationManager::Instance()->GetLocalizedValue(key);
}

// A band across the screen, pinned to its top (1) or bottom (0) edge.
Engine::GameObject* Band(const char* name, Engine::Transform* parent, float edge) {
    // Both anchors sit on the same edge and span the parent, so a width of 0 in the size delta
    // means the full width, and BAND is the true height. The pivot on that edge makes the band
    // reach inwards from it.
    Engine::GameObject* band = Engine::GameObject::CreateUI(name, parent);
    Engine::RectTransform* rect = WB::RectOf(band);
    rect->SetAnchors({0, edge}, {1, edge});
    rect->SetPivot({0.5f, edge});
    rect->SetSizeDelta({0, BAND});
    rect->SetAnchoredPosition({0, 0});
    band->AddComponent<Engine::Image>()->SetColor(BAND_COLOR);
    return band;
}

Engine::Text* HudText(const char* name, Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 at,
                      int font, const std::string& text, Engine::Color color = WHITE) {
    return WB::Caption(name, parent, size, at, font, text, color, font / 2);
}

// Turns raycasts off, so a box laid over a button, as the spin marker is, does not take the
// button's touches. A box that should stop touches has to turn them on again, as the theme panel
// does.
Engine::Image* Box(const char* name, Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 at,
                   Engine::Color color) {
    Engine::Image* image = WB::Picture(name, parent, size, at);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

// Works on a copy and leaves red, green and blue alone, so whoever shows the element later needs
// to raise only its alpha.
Engine::Color Clear(Engine::Color c) {
    c.a = 0;
    return c;
}

// One place of the lives indicator: green while unused, light while in play, red once lost.
struct LifeSlot {
    Engine::Image* verde;
    Engine::Image* rayada;
    Engine::Image* tachada;
};

// The three boxes share one spot and differ in colour and alpha. Values in braces are evaluated
// from left to right, so the boxes are created in the order of LifeSlot's fields. The lost box
// starts clear, and the in-play one is visible only when `inPlay` is true.
LifeSlot Life(Engine::Transform* parent, float x, bool inPlay) {
    const Engine::Vector2 size{44, 44}, at{x, -60};
    return {Box("Unused", parent, size, at, LIVE_GREEN),
            Box("InPlay", parent, size, at, inPlay ? LIVE_IN_PLAY : Clear(LIVE_IN_PLAY)),
            Box("Lost", parent, size, at, Clear(LIVE_LOST))};
}

void BuildHud(PoolScene& scene, Engine::Transform* canvas) {
    PEGameHud& hud = *scene.table.hud;
    Engine::Transform* top = Band("TopBand", canvas, 1)->transform();
    Engine::Text* pauseLabel = nullptr;
    Engine::Button* pause =
        WB::LabelledButton("PauseButton", top, {110, 90}, {-465, 55}, GOLD, "II", 48, INK, &pauseLabel);
    pause->onClick.Add(&hud, &PEGameHud::OnMenu);
    pause->gameObject()->AddComponent<PEButtonTap>();
    pause->gameObject()->AddComponent<PEMenuBotton>()->rotate = scene.table.rotate;
    scene.pauseButton = pause;

    // The view sits on the canvas object itself because LateUpdate looks for the Canvas among its
    // own object's components to learn the scale factor.
    auto* view = canvas->gameObject()->AddComponent<PoolSceneView>();
    view->gamePlay = scene.table.gamePlay;
    view->rotate = scene.table.rotate;
    view->topBand = BAND;
    view->bottomBand = BAND;
    view->clock = HudText("Clock", top, {190, 90}, {-300, 55}, 64, "2:30");
    hud.scoreTitle = HudText("ScoreTitle", top, {280, 40}, {-30, 92}, 32, Word("#SCORE"), GOLD);
    hud.scoreLabel = HudText("Score", top, {280, 70}, {-30, 40}, 60, "0");
    view->multiplier = HudText("Multiplier", top, {150, 90}, {175, 55}, 64, "x1");
    HudText("BestTitle", top, {300, 40}, {385, 92}, 30, Word("#BEST_SCORE"), GOLD);
    hud.highScoreLabel = HudText("Best", top, {300, 60}, {385, 40}, 48, "0");

    // The potted balls fly into the strip.
    for (int i = 0; i < 8; ++i)
        hud.bolas.emplace_back(Box("Potted", top, {52, 52}, {-480.0f + 62 * i, -60}, Clear(WHITE)));
    // Ball numbers start at 1 but the list at 0, so the colour of ball n is at index n - 1.
    for (int n = 1; n <= 8; ++n) hud.imagenBolas.push_back(PoolTableView::BallColor(n));
    hud.bolaInicio = {0, -400, 0};
    view->ballsLeft = HudText("BallsLeft", top, {70, 56}, {18, -60}, 40, "8");

    // The first place alone starts in play. Places are 55 apart and 44 wide, and the HUD's
    // Inicial, 1 and 2 fields take them from left to right.
    const LifeSlot first = Life(top, 90, true), second = Life(top, 145, false), third = Life(top, 200, false);
    hud.verdeInicial = first.verde;
    hud.rayadaInicial = first.rayada;
    hud.tachadaInicial = first.tachada;
    hud.verde1 = second.verde;
    hud.rayada1 = second.rayada;
    hud.tachada1 = second.tachada;
    hud.verde2 = third.verde;
    hud.rayada2 = third.rayada;
    hud.tachada2 = third.tachada;
    Engine::Text* lost = HudText("Announcement", top, {300, 56}, {385, -60}, 34, Word("#POOL_CUE_BALL_LOST"));
    lost->SetColor(Clear(WHITE));
    hud.ballAnuncios = lost;
}

void BuildControls(PoolScene& scene, Engine::Transform* canvas, PoolSceneView& view) {
    Engine::Transform* bottom = Band("BottomBand", canvas, 0)->transform();
    PEGamePlay& play = *scene.table.gamePlay;

    // The cue-ball picture with its spin marker opens the large one.
    Engine::Button* spin = WB::TextButton("SpinButton", bottom, {MINI_SIZE, MINI_SIZE}, {-430, 0});
    // The button serves as a picture, so a label that came with it is emptied; the check covers a
    // button without one.
    if (auto* label = spin->GetComponentInChildren<Engine::Text>()) label->SetText("");
    view.spinButton = spin->GetComponent<Engine::Image>();
    view.spinButton->SetColor(PoolTableView::BallColor(0));
    view.spinMarker = Box("SpinMarker", spin->transform(), {MINI_MARKER, MINI_MARKER}, {0, 0}, SPIN_RED);
    spin->onClick.Add(&play, &PEGamePlay::PulsadaBolaBlanca);
    spin->gameObject()->AddComponent<PEButtonTap>();
    spin->gameObject()->AddComponent<PEMenuBotton>()->rotate = scene.table.rotate;
    scene.spinButton = spin;
    play.paloGiro = spin->gameObject();

    HudText("PullTitle", bottom, {640, 50}, {110, 70}, 34, Word("#POOL_PULL"), GOLD);
    Engine::GameObject* bar = WB::Element("ForceSlider", bottom, {640, 90}, {110, -25});
    // Stays inactive while it is put together and is switched on once the slider, group, cue,
    // rotate and gamePlay references are set, so nothing that runs on activation meets a
    // half-filled PECueForce.
    bar->SetActive(false);
    bar->AddComponent<Engine::Image>()->SetColor({0.2f, 0.14f, 0.08f, 1});
    Engine::GameObject* fill = WB::Element("Fill", bar->transform(), {0, 0});
    WB::Stretch(fill);
    // Created without a size and then stretched over Fill, so the slider has only to resize Fill
    // and the colour follows.
    Box("FillColor", fill->transform(), {0, 0}, {}, {0.78f, 0.6f, 0.36f, 1});
    WB::Stretch(fill->transform()->Find("FillColor")->gameObject());
    auto* slider = bar->AddComponent<Engine::Slider>();
    slider->SetFillRect(WB::RectOf(fill));
    slider->SetValue(0);
    auto* force = bar->AddComponent<PECueForce>();
    force->_slider = slider;
    force->_canvasGroup = bar->AddComponent<Engine::CanvasGroup>();
    force->cue = scene.table.cue;
    force->rotate = scene.table.rotate;
    force->gamePlay = scene.table.gamePlay;
    bar->SetActive(true);
    // The link goes both ways: the force control holds rotate, and rotate holds the force control.
    // Replacing the bar means setting both again.
    scene.table.rotate->cueForce = force;
    scene.cueForce = force;
    scene.slider = slider;

    // The large picture over the table while the selector is open, and the way back.
    Engine::GameObject* selector = Engine::GameObject::Create("SpinSelector");
    auto* ball = selector->AddComponent<Engine::SpriteRenderer>();
    ball->shape = Engine::SpriteRenderer::Shape::Circle;
    ball->color = PoolTableView::BallColor(0);
    // The size is a diameter, 2 * 2.5 = 5 world units. LateUpdate works out the spin picture's
    // screen area from the same SPIN_RADIUS, so what is drawn and what is reported stay the same
    // size.
    ball->size = {2 * SPIN_RADIUS, 2 * SPIN_RADIUS};
    ball->SetSortingOrder(30);
    // As a child of the selector the marker is hidden along with it; one sorting step higher keeps
    // it in front of the ball.
    auto* markerObject = Engine::GameObject::Create("Marker", selector->transform());
    auto* marker = markerObject->AddComponent<Engine::SpriteRenderer>();
    marker->shape = Engine::SpriteRenderer::Shape::Circle;
    marker->color = SPIN_RED;
    marker->size = {SPIN_MARKER, SPIN_MARKER};
    marker->SetSortingOrder(31);
    // Hidden until LateUpdate sees `cogePos` set. The button that closes the selector follows the
    // same flag, so its click handler only has to tell the match.
    selector->SetActive(false);
    view.selector = selector;
    view.selectorBall = ball;
    view.selectorMarker = marker;
    Engine::Button* close =
        WB::LabelledButton("SpinDone", canvas, {300, 100}, {0, -340}, GOLD, Word("#ACCEPT"), 48, INK);
    close->onClick.Add(&play, &PEGamePlay::MuestraBolas);
    close->gameObject()->AddComponent<PEButtonTap>();
    close->gameObject()->AddComponent<PEMenuBotton>()->rotate = scene.table.rotate;
    close->gameObject()->SetActive(false);
    view.selectorClose = close->gameObject();
    scene.spinClose = close;
}

void BuildPause(PoolScene& scene, Engine::Transform* canvas) {
    Engine::GameObject* root = WB::Element("PauseMenu", canvas, {0, 0});
    WB::Stretch(root);
    root->SetActive(false);
    auto* background = root->AddComponent<Engine::Image>();
    background->SetColor({0, 0, 0, 0});
    auto* menu = root->AddComponent<PEGameMenu>();
    menu->_image = background;
    menu->_canvasGroup = root->AddComponent<Engine::CanvasGroup>();
    menu->rotate = scene.table.rotate;
    menu->gamePlay = scene.table.gamePlay;
    // Beside the menu's own group: during the eight-ball sequence the popup shows alone.
    Engine::GameObject* popupObject = Engine::Instantiate(VEDErire::MakeGamePausePopUpTemplate(true), canvas);
    auto* popup = popupObject->GetComponent<VEDErire::GamePausePopUp>();
    menu->_pausePopup = popup;
    root->SetActive(true);
    // Called after the root is active and the image, group and popup are in place. The root itself
    // stays active from here on, with the menu disabled rather than its object switched off.
    menu->SetEnable(false);
    popup->Hide();
    // Its veil is shown with it; Show wakes it again.
    popupObject->SetActive(false);
    scene.table.hud->menu = menu;
    scene.menu = menu;
    scene.popup = popup;
}

// The theme picker slides up from below the screen over a dimmed table.
void BuildThemes(PoolScene& scene, Engine::Transform* canvas) {
    Engine::GameObject* root = WB::Element("ThemePicker", canvas, {0, 0});
    WB::Stretch(root);
    root->SetActive(false);
    auto* background = root->AddComponent<Engine::Image>();
    background->SetColor({0, 0, 0, 0});
    auto* picker = root->AddComponent<PEGameTheme>();
    picker->_image = background;
    picker->_canvasGroup = root->AddComponent<Engine::CanvasGroup>();
    picker->rotate = scene.table.rotate;
    picker->gamePlay = scene.table.gamePlay;
    auto* themes = root->AddComponent<PEThemes>();

    // On the 1920-unit reference the screen ends 960 units below its centre, while the panel's top
    // edge waits at -2000 + 760 / 2 = -1620, well out of sight. `destination` is the centre, where
    // the slide ends.
    Engine::Image* panel = Box("Content", root->transform(), {940, 760}, {0, -THEMES_OFF_SCREEN}, BAND_COLOR);
    // Box turned touches off. The panel needs them, so that a press between two themes lands on it
    // and not on what lies behind.
    panel->SetRaycastTarget(true);
    picker->content = WB::RectOf(panel->gameObject());
    picker->destination = {0, 0};
    HudText("Title", panel->transform(), {860, 90}, {0, 300}, 56, Word("#POOL_THEMES"), GOLD);
    Engine::GameObject* tables = WB::Element("Tables", panel->transform(), {860, 420}, {0, -40});
    auto* content = tables->AddComponent<PEThemeContent>();
    content->themes = themes;
    content->picker = picker;
    content->toggleGroup = tables->AddComponent<Engine::ToggleGroup>();
    content->spacing = {60, 40};
    // Activated only now that the picker and the theme content have their references;
    // SetEnable(false) then closes the picker while its object stays active.
    root->SetActive(true);
    picker->SetEnable(false);
    scene.table.hud->menu->gameTheme = picker;
    scene.themePicker = picker;
    scene.themes = themes;
    scene.themeContent = content;
}

// The maker's other games under the play button: a title over two rows of two buttons, each
// opening its store address and telling the analytics which game it was.
void BuildOtherGames(PoolScene& scene, Engine::Transform* home) {
    Engine::GameObject* root = WB::Element("OtherGames", home, {1000, 440}, {0, -620});
    root->SetActive(false);
    root->AddComponent<Engine::Image>()->SetColor({0.02f, 0.12f, 0.07f, 0.85f});
    auto* panel = root->AddComponent<BotonesOtrosJuegos>();
    panel->title = HudText("Title", root->transform(), {920, 80}, {0, 160}, 52, "");
    const std::vector<std::string> links = BotonesOtrosJuegos::LoadLinks(OTHER_GAMES_LINKS);
    // Pointers to the panel's four separate label fields let the loop fill them by index. There
    // must be at least as many entries here as in OTHER_GAMES, since the same index is used for
    // both.
    Engine::Ref<Engine::Text>* labels[] = {&panel->download1, &panel->download2, &panel->download3,
                                           &panel->download4};
    // The click handler captures Refs and asks them at each click instead of holding raw pointers,
    // so a part that is gone by then is skipped. The analytics call comes before the address is
    // opened.
    const Engine::Ref<BotonesOtrosJuegos> ref = panel;
    for (std::size_t i = 0; i < std::size(OTHER_GAMES); ++i) {
        // Even indexes go left and the first two go in the upper row: 0 is at (-235, 20), 1 at
        // (235, 20), 2 at (-235, -130) and 3 at (235, -130).
        const Engine::Vector2 at{i % 2 == 0 ? -235.0f : 235.0f, i < 2 ? 20.0f : -130.0f};
        Engine::Text* label = nullptr;
        Engine::Button* button = WB::LabelledButton("Download" + std::to_string(i + 1), root->transform(),
                                                    {420, 110}, at, GOLD, "", 44, INK, &label);
        *labels[i] = label;
        auto* hook = button->gameObject()->AddComponent<OtherGamesAnalyticsButton>();
        hook->gameName = OTHER_GAMES[i];
        // With fewer links than games the remaining buttons get an empty address, which avoids
        // reading past the end of the vector. The links are matched to OTHER_GAMES by position
        // alone, so both lists must keep the same order.
        const std::string url = i < links.size() ? links[i] : std::string();
        button->onClick.Add([ref, hook = Engine::Ref<OtherGamesAnalyticsButton>(hook), url] {
            if (OtherGamesAnalyticsButton* h = hook.Get()) h->GameButtonPress();
            if (BotonesOtrosJuegos* p = ref.Get()) p->OpenURLLink(url);
        });
        button->gameObject()->AddComponent<PEButtonTap>();
    }
    root->SetActive(true);
    scene.otherGames = panel;
}

void BuildHome(PoolScene& scene, Engine::Transform* canvas) {
    Engine::GameObject* home = WB::Element("Home", canvas, {0, 0});
    WB::Stretch(home);
    auto* picture = home->AddComponent<Engine::Image>();
    picture->SetColor({0.04f, 0.3f, 0.15f, 1});
    HudText("Title", home->transform(), {900, 200}, {0, 360}, 140, Word("#POOL_TITLE"), GOLD);
    Engine::Button* play = WB::LabelledButton("PlayButton", home->transform(), {460, 150}, {0, -200}, GOLD,
                                              Word("#PLAY"), 72, INK);
    auto* manager = home->AddComponent<HomeManager>();
    manager->botonPlay = play->GetComponent<Engine::Image>();
    // RegisterScenes ties this same name to BuildGameScene; the two have to agree for the scene to
    // be found.
    manager->homeScene = GAME_SCENE;
    play->onClick.Add(manager, &HomeManager::EnterGame);
    play->gameObject()->AddComponent<PEButtonTap>();
    scene.home = manager;
    BuildOtherGames(scene, home->transform());
}

}  // namespace

// Runs after the frame's Update calls, so the HUD shows what they have just worked out. Without a
// match it leaves everything as it stands. The other references it uses are tested one by one, so
// a view with only some of its parts still serves those.
void PoolSceneView::LateUpdate() {
    PEGamePlay* play = gamePlay.Get();
    if (!play) return;
    // An empty clock text shows as 2:30, the same text BuildHud starts the label with.
    if (clock) clock->SetText(play->tiempoText.empty() ? "2:30" : play->tiempoText);
    if (multiplier) {
        multiplier->SetText(play->multiplicadorGeneralText);
        multiplier->SetColor(play->multiplicadorGeneralColor);
    }
    if (ballsLeft) ballsLeft->SetText(play->bolasRestantesText);
    const Engine::Camera* camera = Engine::Camera::main();
    const Engine::Canvas* canvas = GetComponent<Engine::Canvas>();
    // The bands are in canvas units and the touch area in screen pixels, hence the scale. At 0.5
    // on a 540 x 960 screen each band is 120 pixels, so the area starts at y = 120 and is 960 -
    // 240 = 720 high.
    const float scale = canvas ? canvas->scaleFactor() : 1;
    const float w = static_cast<float>(Engine::Screen::width()),
                h = static_cast<float>(Engine::Screen::height());
    // Aiming takes the touches that land on the table, between the bands.
    if (rotate) rotate->_areaOfTouching = {0, bottomBand * scale, w, h - (topBand + bottomBand) * scale};

    // The flag is compared with the current state first, so SetActive is called only when the
    // selector has to open or close, not in every frame.
    const bool open = play->cogePos;
    if (selector && selector->activeSelf() != open) selector->SetActive(open);
    if (selectorClose && selectorClose->activeSelf() != open) selectorClose->SetActive(open);
    if (selector) selector->transform()->SetPosition(play->circuloRojoRest);
    // Placed after the selector, which is its parent: moving the parent afterwards would carry the
    // marker away from its spot.
    if (selectorMarker) selectorMarker->transform()->SetPosition(play->circuloRojo);
    if (camera) {
        // Projects the centre and a point one radius up and to the right, so the rectangle follows
        // the camera's size and the resolution. With the centre at (270, 480) and that point at
        // (380, 590), both half sizes are 110 and the rectangle is {160, 370, 220, 220}.
        const Engine::Vector3 c = camera->WorldToScreenPoint(play->circuloRojoRest);
        const Engine::Vector3 edge =
            camera->WorldToScreenPoint(play->circuloRojoRest + Engine::Vector3{SPIN_RADIUS, SPIN_RADIUS, 0});
        const float rx = edge.x - c.x, ry = edge.y - c.y;
        play->bolaBlancaRect = {c.x - rx, c.y - ry, 2 * rx, 2 * ry};
    }
    if (spinMarker) {
        // `d` is how far the marker is from its resting place. `k` comes to 75 * 6 / 2.5 = 180
        // canvas units for each unit of `d`, so an offset of 0.1 moves the small marker by 18, and
        // one of 2.5 / 6 puts its centre on the picture's rim, 75 units out.
        const Engine::Vector3 d = play->circuloRojoMini - play->circuloRojoMiniRest;
        // The small picture shows the large one's marker at its own size.
        const float k = (MINI_SIZE / 2) * 6 / SPIN_RADIUS;
        if (Engine::RectTransform* rect = WB::RectOf(spinMarker->gameObject()))
            rect->SetAnchoredPosition({d.x * k, d.y * k});
    }
}

PoolScene BuildPoolScene(const PoolSceneOptions& options) {
    PoolScene scene;
    // The table is played upright.
    if (Engine::Screen::width() > Engine::Screen::height())
        Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait);
    Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    auto* bus = Engine::GameObject::Create("Dispatcher")->AddComponent<VEDErire::Dispatcher>();
    // The result is not used; the call brings the manager up before the table and the helpers are
    // built, as the helpers look up their words while they create each text.
    Kits::GameLocalizationManager::Instance();
    Engine::GameObject::Create("Settings")->AddComponent<PEGameSettings>();
    MakePoolSound();
    scene.table = BuildPoolTable({options.tutorial, bus});
    // Asks for 12.2 by 21.8 world units to be in view. At 1080 x 1920 a view 21.8 high is 21.8 *
    // 0.5625 = 12.26 wide, so the height decides by a narrow margin; on a slimmer screen the width
    // does.
    if (Engine::Camera* camera = Engine::Camera::main())
        camera->SetOrthographicSize(Engine::Camera::OrthographicSizeToFit(
            {TABLE_WIDTH, TABLE_LENGTH + 2 * BAND_UNITS}, camera->aspect()));

    Engine::GameObject* canvas = Kits::PortraitScreenCanvas("Canvas", CANVAS_ORDER);
    scene.canvas = canvas;
    // BuildHud goes first because it adds the PoolSceneView that the next call dereferences.
    // BuildPause has to come before BuildThemes, which hangs the picker on the menu through
    // `hud->menu`.
    BuildHud(scene, canvas->transform());
    BuildControls(scene, canvas->transform(), *canvas->GetComponent<PoolSceneView>());
    BuildPause(scene, canvas->transform());
    BuildThemes(scene, canvas->transform());
    // The returned screen is not kept in PoolScene; it starts hidden and waits for the match
    // controller to open it.
    BuildPoolResults(canvas->transform(), *scene.table.gamePlay);
    if (options.home) BuildHome(scene, canvas->transform());
    return scene;
}

// The one value in the braces is `home`, the first field of PoolSceneOptions, and `tutorial` keeps
// its default of false; reordering those fields would change what this call means. The returned
// references are dropped, while the objects live on in the scene.
void BuildGameScene(Engine::Scene&) {
    // A platform match starts at the table.
    BuildPoolScene({!Kits::MatchPlatform::IsPresent()});
}

// Only records which function builds the scene, so it has to run before the scene is first asked
// for by name.
void RegisterScenes() {
    Engine::SceneManager::Register(GAME_SCENE, BuildGameScene);
}

}  // namespace Pool
