/*
 * Builds the cooking game's scenes in code: the entry scene with its optional start screen, a
 * playable kitchen, the same kitchen under a tutorial guide, and the rules pages. RegisterScenes
 * ties each builder to a scene name. A builder creates objects, hands their widgets to the
 * components that drive them, and returns the handles in a parts struct which the small helpers
 * fill along the way. BuildTutorialKitchenScene first runs BuildKitchenScene and then lays its
 * guide over the result. The order of steps matters: several objects stay inactive until their
 * fields are set, and the HUD copies references that BuildTopBar must have stored before.
 */
#include "Games/Cooking/Scene/CookingScenes.h"

#include <string>

#include "Code/Core/Dispatcher.h"
#include "Code/UI/GamePausePopUp.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Cooking/Audio/AudioManager.h"
#include "Games/Cooking/Scene/KitchenController.h"
#include "Games/Cooking/Scene/KitchenView.h"
#include "Games/Cooking/Scene/PauseMenu.h"
#include "Games/Cooking/Scene/SceneSelector.h"
#include "Games/Cooking/Screens/ScoreScreen.h"
#include "Games/Cooking/Screens/SmallViews.h"
#include "Games/Cooking/Screens/StartScreen.h"
#include "Games/Cooking/Tutorial/CookingTutorial.h"
#include "Games/Cooking/Views/KitchenViews.h"
#include "Games/Kits/CardTable.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/Kits/Tutorial/QuickTutorialController.h"
#include "Games/Kits/Tutorial/QuickTutorialPages.h"

namespace Cooking {
namespace {

namespace WB = VEDErire::WidgetBuild;

// The layers of a kitchen scene in rising order: the bar and start panel, then the pause and score
// screens, then the tutorial's guide.
constexpr int CANVAS_ORDER = 10;
constexpr int SCREENS_ORDER = 20;
constexpr int TUTORIAL_ORDER = 40;
// The kitchen's world is 220 by 124 units around (0, 2); the camera sees it whole below the bar
// at the top of the screen, which takes a ninth of its height.
constexpr Engine::Vector2 WORLD_SIZE{220, 140};
// With a height of 140 around 10 the view runs from -60 to 80. The kitchen runs from -60 to 64, so
// 16 units stay free at the top, and the bar's ninth covers about 15.6 of them.
constexpr float WORLD_CENTRE_Y = 10;

const Engine::Color BAR{0.18f, 0.1f, 0.06f, 0.95f};
const Engine::Color PAPER{0.98f, 0.94f, 0.84f, 1};
const Engine::Color INK{0.15f, 0.08f, 0.04f, 1};
const Engine::Color TOMATO{0.85f, 0.25f, 0.15f, 1};
const Engine::Color MUSTARD{0.96f, 0.76f, 0.2f, 1};
const Engine::Color VEIL{0, 0, 0, 0.6f};
const Engine::Color WHITE{1, 1, 1, 1};

// The text is read once, while the scene is being built, and the captions made with it keep that
// value.
std::string Word(const std::string& key) {
    return Kits::GameLocalizationManager::Instance()->GetGameLocalizedValue(GAME_ID, key);
}

Engine::Text* Caption(const char* name, Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 at,
                      int font, const std::string& text, Engine::Color color = INK) {
    return WB::Caption(name, parent, size, at, font, text, color, font / 2);
}

// The caller passes label only when the text is to be set later, as for the start and send
// buttons, which are built with an empty one.
Engine::Button* Button(const char* name, Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 at,
                       Engine::Color color, const std::string& text, Engine::Text** label = nullptr) {
    Engine::Text* caption = nullptr;
    Engine::Button* button = WB::LabelledButton(name, parent, size, at, color, text, 48, INK, &caption);
    // Best fit picks a size from 24 to 48, so a longer translation shrinks before it runs out of
    // the button.
    caption->SetResizeTextForBestFit(true);
    caption->SetResizeTextMinSize(24);
    caption->SetResizeTextMaxSize(48);
    if (label) *label = caption;
    return button;
}

// A panel over the whole screen, with a veil that takes the taps behind it.
Engine::GameObject* Veil(const char* name, Engine::Transform* parent) {
    Engine::GameObject* veil = WB::Element(name, parent, {0, 0});
    WB::Stretch(veil);
    // The image stays a raycast target, unlike the frost and the send button's fill. Switching
    // that off would let taps reach what lies behind the panel.
    veil->AddComponent<Engine::Image>()->SetColor(VEIL);
    return veil;
}

// What the kitchen picker calls a kitchen.
std::string KitchenTitle(const std::string& scene) {
    // A name without a line here becomes its own text key, so a kitchen added to KITCHEN_SCENES
    // needs an entry to get a translated title.
    if (scene == "KitchenBurgers") return "#KITCHEN_BURGERS";
    return scene;
}

Engine::Camera* KitchenCamera() {
    Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
    object->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    object->transform()->SetPosition({0, WORLD_CENTRE_Y, -10});
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    // The size is half the visible height and is worked out once, from the aspect at this moment,
    // so both scene builders turn the screen first. To show all of 220 by 140 it must be at least
    // 70. On a screen narrower than about 1.57 to 1 the width decides: at 4:3 it takes 220 / (4/3)
    // / 2 = 82.5.
    camera->SetOrthographicSize(Engine::Camera::OrthographicSizeToFit(WORLD_SIZE, camera->aspect()));
    return camera;
}

// A screen that is square or already wide is left alone, so a device held in the other landscape
// direction is not flipped.
void TurnToLandscape() {
    // The kitchen is played turned: by itself nobody turns the screen, as the platform does.
    if (Engine::Screen::width() < Engine::Screen::height())
        Engine::Screen::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
}

// The sound events on an object of their own: a second manager removes only its own object.
AudioManager* Sounds() {
    Engine::GameObject* object = Engine::GameObject::Create("AudioManager");
    // Inactive while the events are loaded, so that the manager wakes with its list in place.
    object->SetActive(false);
    auto* audio = object->AddComponent<AudioManager>();
    audio->audioEvents = AudioEventList::Load();
    object->SetActive(true);
    return audio;
}

// Fills the clock, score and notice handles in parts. It must run before KitchenHud is wired,
// because the HUD takes its references from there.
void BuildTopBar(KitchenSceneParts& parts, Engine::Transform* canvas, KitchenController& kitchen) {
    Engine::GameObject* bar = WB::Element("TopBar", canvas, {0, 120});
    Engine::RectTransform* rect = WB::RectOf(bar);
    // Anchored to both top corners, the bar is as wide as the canvas: the 0 in its size is a
    // difference from that width, while 120 is its real height. The pivot at the top edge makes it
    // hang down from the border.
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition({0, 0});
    bar->AddComponent<Engine::Image>()->SetColor(BAR);
    Engine::Transform* t = bar->transform();
    Engine::Button* pause = Button("PauseButton", t, {110, 90}, {-880, 0}, MUSTARD, "II");
    pause->onClick.Add(&kitchen, &KitchenController::ShowPauseMenu);
    parts.pauseButton = pause;
    // The clock and the score show these first texts until KitchenHud finds controllers to read
    // from.
    parts.clock = Caption("Clock", t, {220, 90}, {-200, 0}, 64, "2:00", WHITE);
    Caption("ScoreTitle", t, {260, 50}, {260, 0}, 40, Word("#SCORE"), MUSTARD);
    parts.score = Caption("Score", t, {260, 90}, {500, 0}, 64, "0", WHITE);

    // The notice hangs on the canvas, below the bar, and starts hidden. KitchenHud switches it on
    // and off to follow the clients' controller.
    Engine::GameObject* notice = WB::TintedBox("Notice", canvas, {760, 140}, {0, 260}, TOMATO);
    parts.noticeText = Caption("NoticeText", notice->transform(), {720, 120}, {0, 0}, 56, "", WHITE);
    notice->SetActive(false);
    parts.noticeGroup = notice;
}

// Made after the top bar on the same canvas, so its veil also covers the pause button until
// PlayGame hides the panel. The button gets neither text nor action here: KitchenController::Start
// adds both through the references stored below.
void BuildStartPanel(KitchenSceneParts& parts, Engine::Transform* canvas, KitchenController& kitchen) {
    Engine::GameObject* panel = Veil("StartPanel", canvas);
    Engine::Transform* box = WB::TintedBox("Box", panel->transform(), {760, 420}, {0, 0}, PAPER)->transform();
    Caption("Title", box, {700, 110}, {0, 110}, 64, Word("#COOKING_TITLE"));
    Engine::Text* label = nullptr;
    parts.startButton = Button("StartButton", box, {420, 140}, {0, -90}, MUSTARD, "", &label);
    kitchen.startGameButton = parts.startButton;
    kitchen.startGameText = label;
    kitchen.startGamePanel = panel;
}

void BuildPause(KitchenSceneParts& parts, Engine::Transform* canvas, KitchenController& kitchen) {
    Engine::GameObject* screen = WB::Element("PauseScreen", canvas, {0, 0});
    WB::Stretch(screen);
    // Switched off before PauseMenu is added. PauseMenu::Start stops the game's time and plays the
    // pause sound, so it must not run before ShowPauseMenu turns this object on.
    screen->SetActive(false);
    auto* pause = screen->AddComponent<PauseMenu>();
    Engine::GameObject* popupObject =
        Engine::Instantiate(VEDErire::MakeGamePausePopUpTemplate(), screen->transform());
    auto* popup = popupObject->GetComponent<VEDErire::GamePausePopUp>();
    pause->_pausePopup = popup;
    kitchen.pauseScreen = pause;
    parts.pause = pause;
    parts.popup = popup;
}

// Lays out the final score and gives ScoreScreen its labels, mostly empty. The screen stays off
// until KitchenController::ShowScoreScreen activates it.
void BuildScoreScreen(KitchenSceneParts& parts, Engine::Transform* canvas, KitchenController& kitchen) {
    Engine::GameObject* screen = Veil("ScoreScreen", canvas);
    screen->SetActive(false);
    auto* score = screen->AddComponent<ScoreScreen>();
    Engine::Transform* box =
        WB::TintedBox("Box", screen->transform(), {1100, 1020}, {0, 0}, PAPER)->transform();
    score->_scoreTitleText = Caption("Title", box, {1000, 90}, {0, 445}, 64, "");
    for (std::size_t i = 0; i < ScoreScreen::ROWS; ++i) {
        // Rows go down in steps of 80: 345, 265, 185 and so on. Seven fit, the last at -135. An
        // eighth at -215 would run into the BestToday row at -225, so raising ROWS means moving
        // the lines below.
        const float y = 345 - 80.0f * static_cast<float>(i);
        Engine::GameObject* row = WB::Element("Row" + std::to_string(i + 1), box, {1000, 70}, {0, y});
        score->_rows[i] = row->transform();
        Engine::Text* count = Caption("Count", row->transform(), {680, 66}, {-150, 0}, 44, "");
        count->SetAlignment(Engine::TextAnchor::MiddleLeft);
        Engine::Text* points = Caption("Points", row->transform(), {280, 66}, {350, 0}, 44, "");
        points->SetAlignment(Engine::TextAnchor::MiddleRight);
        score->_countTexts[i] = count;
        score->_scoreTexts[i] = points;
    }
    // Here title and value are references to ScoreScreen's own fields, so assigning to them stores
    // the new labels directly in the component.
    auto best = [&](const char* name, float y, Engine::Ref<Engine::Text>& title,
                    Engine::Ref<Engine::Text>& value) {
        Engine::GameObject* row = WB::Element(name, box, {1000, 60}, {0, y});
        title = Caption("Title", row->transform(), {680, 56}, {-150, 0}, 38, "");
        title->SetAlignment(Engine::TextAnchor::MiddleLeft);
        value = Caption("Value", row->transform(), {280, 56}, {350, 0}, 38, "");
        value->SetAlignment(Engine::TextAnchor::MiddleRight);
    };
    best("BestToday", -225, score->_bestTodayText, score->_bestTodayScore);
    best("BestAllTime", -290, score->_bestAllTimesText, score->_bestAllTimesScore);
    score->_totalScoreText = Caption("TotalTitle", box, {500, 80}, {-250, -370}, 56, "");
    score->_totalScore = Caption("Total", box, {400, 80}, {250, -370}, 64, "0", TOMATO);
    Engine::Text* sendLabel = nullptr;
    Engine::Button* send =
        Button("SendButton", box, {460, 100}, {0, -455}, {0.9f, 0.85f, 0.7f, 1}, "", &sendLabel);
    // The fill has the button's full size and is added after the label, which would put it on top
    // of the text without the reordering further down.
    Engine::Image* fill = WB::Picture("Fill", send->transform(), {460, 100}, {0, 0});
    fill->SetColor(MUSTARD);
    fill->SetType(Engine::Image::Type::Filled);
    fill->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    // Starts empty. With raycasts off, the fill does not catch the taps meant for the button it
    // covers.
    fill->SetFillAmount(0);
    fill->SetRaycastTarget(false);
    // The label stays above its filling bar.
    sendLabel->transform()->SetAsLastSibling();
    score->_sendButton = send;
    score->_sendScoreTxt = sendLabel;
    score->_sendButtonImage = fill;
    kitchen.scoreScreen = score;
    parts.scoreScreen = score;
    parts.sendButton = send;
}

// The six pages, laid out for a phone held upright and fitted whole into the screen, turned or not.
Kits::QuickTutorialController* RulesCanvas() {
    // The pages are listed in reading order, and each template also carries its own index, so the
    // two must stay in step.
    Kits::QuickTutorialController* rules = Kits::BuildQuickTutorialCanvas(
        {QuickTutorialPageTemplate(0), QuickTutorialPageTemplate(1), QuickTutorialPageTemplate(2),
         QuickTutorialPageTemplate(3), QuickTutorialPageTemplate(4), QuickTutorialPageTemplate(5)});
    // Compares the screen's shape with 1080 by 1920 by cross-multiplying, without a division. A
    // turned screen of 1920 by 1080 gives 3686400 against 1166400, so the height sets the scale
    // (1). An upright one of 1080 by 2400 gives 2073600 against 2592000, so the width does (0).
    // Either way the whole page fits.
    if (auto* scaler = rules->GetComponent<Engine::CanvasScaler>())
        scaler->matchWidthOrHeight =
            Engine::Screen::width() * 1920 >= Engine::Screen::height() * 1080 ? 1.0f : 0.0f;
    if (auto* canvas = rules->GetComponent<Engine::Canvas>()) canvas->FitToScreen();
    return rules;
}

// The pages wait switched off until KitchenController::Start shows them. Closing only hides them,
// so the kitchen below stays loaded. The callback keeps a plain pointer to the object that carries
// the controller itself, so the pointer lasts as long as the callback's owner.
Engine::GameObject* BuildRulesPages() {
    Kits::QuickTutorialController* rules = RulesCanvas();
    Engine::GameObject* object = rules->gameObject();
    object->SetName("RulesPages");
    rules->onClose = [object] { object->SetActive(false); };
    object->SetActive(false);
    return object;
}

}  // namespace

EntrySceneParts BuildEntryScene() {
    return BuildEntryScene(!Kits::MatchPlatform::IsPresent());
}

EntrySceneParts BuildEntryScene(bool startScreen) {
    TurnToLandscape();
    EntrySceneParts parts;
    parts.camera = KitchenCamera();
    Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    auto* selector = Engine::GameObject::Create("SceneSelector")->AddComponent<SceneSelector>();
    selector->_gameScenes = KITCHEN_SCENES;
    selector->camera = parts.camera;
    parts.selector = selector;
    // On this path audio, start, tutorial and pickKitchen stay unset and kitchenButtons is empty,
    // so a caller has to check them before use.
    if (!startScreen) return parts;

    // The menu's own sounds; the kitchen it loads brings its own manager.
    parts.audio = Sounds();
    // By itself the game opens on its kitchen picker.
    Engine::GameObject* canvas = Kits::LandscapeScreenCanvas("StartCanvas", SCREENS_ORDER, true);
    Engine::GameObject* root = WB::Element("StartScreen", canvas->transform(), {0, 0});
    WB::Stretch(root);
    // Kept off until the groups and the loading bar are assigned below, so that StartScreen does
    // not wake with empty references.
    root->SetActive(false);
    auto* start = root->AddComponent<StartScreen>();
    Engine::Transform* t = root->transform();
    // The three groups share one place and size, so only one may show at a time. They all begin
    // hidden, and the buttons change between them through SetActiveGroup.
    auto group = [&](const char* name) {
        Engine::GameObject* panel = WB::TintedBox(name, t, {900, 640}, {0, 0}, PAPER);
        panel->SetActive(false);
        return panel;
    };
    Engine::GameObject* home = group("Default");
    Caption("Title", home->transform(), {840, 140}, {0, 180}, 80, Word("#COOKING_TITLE"));
    parts.pickKitchen = Button("PlayButton", home->transform(), {460, 130}, {0, -20}, MUSTARD, Word("#PLAY"));
    parts.pickKitchen->onClick.Add([start] { start->SetActiveGroup(StartScreenGroup::SELECT_KITCHEN); });
    parts.tutorial = Button("TutorialButton", home->transform(), {460, 130}, {0, -190},
                            {0.9f, 0.85f, 0.7f, 1}, Word("#TUTORIAL"));
    parts.tutorial->onClick.Add(start, &StartScreen::StartTutorial);

    Engine::GameObject* pick = group("SelectKitchen");
    Caption("Title", pick->transform(), {840, 110}, {0, 220}, 60, Word("#PICK_KITCHEN"));
    // The first kitchen sits at 40 and the next at -120. A third at -280 would cover the back
    // button, which reaches from -190 to -290, so a longer list needs another layout.
    float y = 40;
    for (const std::string& kitchen : KITCHEN_SCENES) {
        Engine::Button* button =
            Button("Kitchen", pick->transform(), {600, 130}, {0, y}, MUSTARD, Word(KitchenTitle(kitchen)));
        // The name is captured by copy, so each button keeps its own kitchen after the loop has
        // ended.
        button->onClick.Add([start, kitchen] { start->SelectKitchenForLoading(kitchen); });
        parts.kitchenButtons.emplace_back(button);
        y -= 160;
    }
    Engine::Button* back =
        Button("BackButton", pick->transform(), {300, 100}, {0, -240}, {0.9f, 0.85f, 0.7f, 1}, Word("#BACK"));
    back->onClick.Add([start] { start->SetActiveGroup(StartScreenGroup::DEFAULT); });

    Engine::GameObject* loading = group("LoadingKitchen");
    Caption("Title", loading->transform(), {840, 110}, {0, 80}, 60, Word("#LOADING"));
    WB::TintedBox("Track", loading->transform(), {700, 60}, {0, -80}, {0.8f, 0.74f, 0.6f, 1});
    // Lies exactly over the track and is handed to StartScreen as its loadingOverlay.
    Engine::Image* bar = WB::Picture("Fill", loading->transform(), {700, 60}, {0, -80});
    bar->SetColor(TOMATO);
    bar->SetType(Engine::Image::Type::Filled);
    bar->SetFillMethod(Engine::Image::FillMethod::Horizontal);

    start->defaultGroup = home;
    start->selectKitchenGroup = pick;
    start->loadingKitchenGroup = loading;
    start->loadingOverlay = bar;
    // Only now, with its groups and bar assigned, may the start screen wake.
    root->SetActive(true);
    parts.start = start;
    return parts;
}

// Builds the kitchen and its interface. If the data cannot be loaded or is refused, the camera,
// sounds, controller and screens are still made, but there is no world behind them.
KitchenSceneParts BuildKitchenScene(const KitchenSceneOptions& options) {
    TurnToLandscape();
    KitchenSceneParts parts;
    std::optional<KitchenData> data = KitchenData::Load(options.kitchen);
    if (data && options.tutorial) {
        data->isTutorial = true;
        // The reward takes its food from the first source, so a kitchen without sources or chairs
        // gets none, and a reward already given in the data is kept.
        if (!data->chairs.empty() && !data->sources.empty() && data->chairs.back().defaultReward.empty())
            data->chairs.back().defaultReward.push_back(data->sources.front().food);
        // Checked here because the lines above changed the data after loading. A fault drops the
        // data, and the scene comes up without a world.
        if (const std::string fault = data->Fault(); !fault.empty()) {
            Engine::Debug::LogError("Cooking: the tutorial kitchen is refused: " + fault);
            data.reset();
        }
    }
    parts.camera = KitchenCamera();
    // An event system that already exists is kept, so no second one competes for the input.
    if (!Engine::FindObjectOfType<Engine::EventSystem>())
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    // Music first, then the kitchen's other seeded starts: the sound manager and the kitchen wake
    // before the power-ups, in this order.
    parts.audio = Sounds();
    Engine::GameObject* root = Engine::GameObject::Create("KitchenController");
    auto* kitchen = root->AddComponent<KitchenController>();
    auto* dispatcher = root->AddComponent<VEDErire::Dispatcher>();
    kitchen->SetDispatcher(dispatcher);
    parts.kitchen = kitchen;
    parts.dispatcher = dispatcher;
    // Without data parts.world stays empty. KitchenHud tests each controller before reading it, so
    // the bar then simply keeps showing 2:00 and 0.
    if (data) {
        parts.world = BuildKitchen(*data, nullptr, kitchen);
        AttachKitchenViews(parts.world);
    }

    Engine::GameObject* canvas = Kits::LandscapeScreenCanvas("KitchenCanvas", CANVAS_ORDER, true);
    parts.canvas = canvas;
    Engine::Transform* t = canvas->transform();
    // As the canvas's first child the frost lies under the bar, the notice and the start panel. It
    // begins fully transparent, KitchenHud sets its alpha each frame, and with raycasts off it
    // never blocks a tap on the kitchen.
    Engine::Image* frost = WB::Picture("FreezeOverlay", t, {0, 0}, {0, 0});
    WB::Stretch(frost->gameObject());
    frost->SetColor({0, 0, 0, 0});
    frost->SetRaycastTarget(false);
    BuildTopBar(parts, t, *kitchen);
    auto* hud = canvas->AddComponent<KitchenHud>();
    // This is a copy, so the world has to be complete by now: parts added to parts.world later
    // would not reach the HUD.
    hud->parts = parts.world;
    hud->clock = parts.clock;
    hud->noticeGroup = parts.noticeGroup;
    hud->noticeText = parts.noticeText;
    hud->score = parts.score;
    hud->freezeOverlay = frost;
    parts.hud = hud;
    BuildStartPanel(parts, t, *kitchen);
    Engine::GameObject* screens = Kits::LandscapeScreenCanvas("ScreensCanvas", SCREENS_ORDER, true);
    BuildPause(parts, screens->transform(), *kitchen);
    BuildScoreScreen(parts, screens->transform(), *kitchen);
    // KitchenController::Start reads rulesPages, startGameButton and startGameText, so all three
    // have to be assigned before it runs.
    if (options.rulesPages && !kitchen->IsTutorial) {
        parts.rulesPages = BuildRulesPages();
        kitchen->rulesPages = parts.rulesPages;
    }
    return parts;
}

KitchenSceneParts BuildTutorialKitchenScene() {
    // The rules pages are left out, as the guide explains the game here.
    KitchenSceneParts parts =
        BuildKitchenScene({.kitchen = KITCHEN_SCENES[0], .tutorial = true, .rulesPages = false});
    Engine::GameObject* canvas = Kits::LandscapeScreenCanvas("TutorialCanvas", TUTORIAL_ORDER, true);
    Engine::GameObject* holder = Engine::GameObject::Create("TutorialElements");
    auto* elements = holder->AddComponent<CookingTutUIElements>();
    Kits::TutorialGuideLayout layout;
    layout.popupParent = canvas->transform();
    Kits::GameTutorialManager* guide = Kits::GameTutorialManager::Build(layout, elements, "Cooking.");
    // The guide listens on the kitchen's own dispatcher, the one SendTutorialEvent invokes. With a
    // different one the steps that wait for the kitchen's notices would not move on.
    guide->_dispatcher = parts.dispatcher;
    elements->manager = guide;
    parts.tutorial = guide;
    // The fields next and trigger belong together: a step with a next button waits for NEXTSTEP,
    // one without waits for a kitchen notice such as CLIENT. A step with neither a button nor a
    // notice that comes would hold up the tutorial.
    struct Entry {
        const char* title;
        const char* description;
        bool next;
        bool addClient;
        const char* trigger;
    };
    // Each step in the player's words; the kitchen's notices end the ones without a next button.
    static constexpr Entry STEPS[] = {
        {"#COOKING_TUT_WELCOME_TITLE", "#COOKING_TUT_WELCOME", true, false, "NEXTSTEP"},
        {"#COOKING_TUT_CLIENT_TITLE", "#COOKING_TUT_CLIENT", false, true, "SETUP_CLIENT"},
        {"#COOKING_TUT_SERVE_TITLE", "#COOKING_TUT_SERVE", false, false, "CLIENT"},
        {"#COOKING_TUT_END_TITLE", "#COOKING_TUT_END", true, false, "NEXTSTEP"},
    };
    for (const Entry& entry : STEPS) {
        // The callback refers to its entry in STEPS instead of copying it. The table is static, so
        // the reference stays valid even when a step is made after this function has returned.
        guide->AddStep([&entry](Engine::GameObject* object) -> Kits::TutorialExecutionStep* {
            auto* step = object->AddComponent<StepCookingShowText>();
            step->stepTitle = entry.title;
            step->stepDescription = entry.description;
            step->showNextButton = entry.next;
            step->AddClient = entry.addClient;
            step->eventTrigger = entry.trigger;
            step->popupPosition = Kits::TutorialPopupPosition::Bottom;
            return step;
        });
    }
    return parts;
}

// Describes one page, to be built whenever the template is instantiated, with the index captured
// by value. Names count from one while indices count from zero: index 0 gives CookingRulesPage1.
Engine::Template QuickTutorialPageTemplate(int index) {
    return Engine::Template(
        "CookingRulesPage" + std::to_string(index + 1),
        [index](Engine::GameObject& root) {
            // Off while the frame and texts are made, so that the page wakes with its index and
            // labels set.
            root.SetActive(false);
            auto* page = root.AddComponent<QuickTutorialPage>();
            page->Index = index;
            Engine::Text* next = nullptr;
            Engine::Transform* box = Kits::QuickTutorialPageFrame(root, *page, &next, index > 0);
            page->counterPageText = Caption("Counter", box, {200, 80}, {0, 560}, 48, "");
            page->_descriptionText = Caption("Description", box, {820, 700}, {0, 60}, 60, "");
            page->_nextText = next;
            root.SetActive(true);
        },
        true);
}

// Opened as a scene of its own, the rules show at once and keep the close action they were built
// with, unlike the pages that BuildRulesPages hides inside a kitchen.
void BuildQuickTutorialScene(Engine::Scene&) {
    RulesCanvas();
}

void RegisterScenes() {
    // Registering only stores the callbacks; a scene's objects are made when its callback is
    // called.
    Engine::SceneManager::Register(ENTRY_SCENE, [](Engine::Scene&) { BuildEntryScene(); });
    // The name serves twice, as the scene's name and as the kitchen whose data is loaded, so the
    // two must match. Each callback keeps its own copy of it.
    for (const std::string& kitchen : KITCHEN_SCENES)
        Engine::SceneManager::Register(
            kitchen, [kitchen](Engine::Scene&) { BuildKitchenScene({.kitchen = kitchen}); });
    Engine::SceneManager::Register(TUTORIAL_KITCHEN_SCENE,
                                   [](Engine::Scene&) { BuildTutorialKitchenScene(); });
    Engine::SceneManager::Register(QUICK_TUTORIAL_SCENE, BuildQuickTutorialScene);
}

}  // namespace Cooking
