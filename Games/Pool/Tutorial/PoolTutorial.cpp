/*
 * Teaches the pool game in three ways: rules pages over the match, a four-page quick tutorial and
 * a guided run on a real table. The builders lay out widgets with empty captions and set the
 * references; the components then fill in texts from localisation keys when they wake, show or
 * execute. In the guided run, MakeStep turns the STEPS table into components for the runner, and
 * table steps reach the game through the PEGamePlay found in the scene. A step ends on its
 * eventTrigger. When the run finishes, PoolTutUIElements removes the singletons and hands over to
 * the platform.
 */
#include "Games/Pool/Tutorial/PoolTutorial.h"

#include <string>
#include <utility>

#include "Code/Core/Dispatcher.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Kits/PortraitScreenCanvas.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/Kits/Tutorial/GameTutorialPopUp.h"
#include "Games/Kits/Tutorial/QuickTutorialPages.h"
#include "Games/Pool/PEGameManager.h"
#include "Games/Pool/PEGamePlay.h"
#include "Games/Pool/PERotate.h"
#include "Games/Pool/PoolTable.h"
#include "Games/Pool/Results/FinalScoreScreen.h"
#include "Games/Pool/Scenes/PoolScene.h"
#include "Games/Pool/Settings/PEGameSettings.h"
#include "Games/Pool/Settings/PoolPreferences.h"

namespace Pool {

namespace {

namespace WB = VEDErire::WidgetBuild;

// An unset reference is ignored, so a step without a hand or a menu built without buttons can call
// this unconditionally.
void Show(const Engine::Ref<Engine::GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}

std::string Text(const std::string& key) {
    return Kits::GameLocalizationManager::Instance()->GetLocalizedValue(key);
}

// The key is looked up only when the label exists, so a page set built without some labels can
// still be localised.
void Localize(const Engine::Ref<Engine::Text>& label, const char* key) {
    if (Engine::Text* text = label.Get()) text->SetText(Text(key));
}

// Searched for on each call, not cached; null when the scene has no table, which callers must
// check.
PEGamePlay* GamePlay() {
    return Engine::FindObjectOfType<PEGamePlay>();
}

}  // namespace

// ---- the elements and the end

void PoolTutUIElements::Start() {
    // The action keeps a bare pointer to this component, so it must not run once the component is
    // destroyed.
    if (auto* runner = Engine::FindObjectOfType<Kits::GameTutorialManager>(true))
        runner->SetOnFinishAction([this] { OnFinish(); });
}

void PoolTutUIElements::OnFinish() {
    Engine::Debug::LogError("FINISH TUTORIAL LOAD GAME SCENE");
    // Without a platform there is nowhere to move on to, so the singletons stay and the tutorial
    // scene remains as it is.
    if (!Kits::MatchPlatform::IsPresent()) return;
    // The match scene makes its own.
    if (PEGameManager* manager = PEGameManager::instance()) Engine::Destroy(manager->gameObject());
    if (PEGameSettings* settings = PEGameSettings::instance()) Engine::Destroy(settings->gameObject());
    if (auto* texts = Engine::FindObjectOfType<Kits::GameLocalizationManager>(true))
        Engine::Destroy(texts->gameObject());
    // Comes last: the tutorial's manager, settings and texts are already marked for removal when
    // the platform takes over.
    Kits::MatchPlatform::Platform().SkipInteractiveTutorial(TUTORIAL_GAME);
}

// ---- the steps

void StepPoolShowText::Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) {
    // Elements of another type leave the earlier reference as it was. The click flag set on the
    // manager outlasts this step: the table and popup steps do not touch it, so the value holds
    // until another text step writes its own.
    if (auto* pool = dynamic_cast<PoolTutUIElements*>(elements)) _uiElements = pool;
    _popup = popup;
    if (PEGameManager* manager = PEGameManager::instance()) manager->TutorialEnabledClicks = EnableClicks;
    StartRoutine(StepRoutine());
}

Engine::Routine StepPoolShowText::StepRoutine() {
    if (_showHand) Show(_hand, true);
    // This co_await is also what makes the function a coroutine; without it the body would be an
    // ordinary function that returns no Routine.
    co_await Engine::NextFrame{};
}

void StepPoolShowText::FinishedStep() {
    Show(_hand, false);
}

void StepPoolModifyBallsPositions::Execute(Kits::GameTutorialUIElements*, Kits::GameTutorialPopUp* popup) {
    _popup = popup;
    StartRoutine(StepRoutine());
}

// The trigger changes only at the end. MakeStep has set it to NEXTSTEP, and it stays so through
// the one-second pause and the table's setup, so the step does not yet wait for POCKET while the
// balls are being replaced.
Engine::Routine StepPoolModifyBallsPositions::StepRoutine() {
    if (_showHand) Show(_hand, true);
    co_await Engine::WaitSeconds(1);
    co_await Engine::NextFrame{};
    Prepare(OneBall, TrickShoot, EightBall);
    co_await Engine::NextFrame{};
    eventTrigger = POCKET_TRIGGER;
}

// Only starts the work: each setter launches a routine on PEGamePlay that waits for a cue ball
// with a body, then lays out the balls and sets the angle. Without a table in the scene nothing
// happens.
void StepPoolModifyBallsPositions::Prepare(bool oneBall, bool trickShoot, bool eightBall) {
    PEGamePlay* play = GamePlay();
    if (!play) return;
    // The prepared aim is the only one for the rest of the run.
    if (play->rotate) play->rotate->SetBlocked(true);
    // Separate tests, not a choice: with several flags set, each starts its own routine in this
    // order. MakeStep sets exactly one.
    if (oneBall) play->SetTutorialOneBallToShoot();
    if (trickShoot) play->SetTutorialTrickShootToShoot();
    if (eightBall) play->SetTutorialEightBallToShoot();
}

#ifdef ZUV_DEVELOPER_TOOLS
// Prepares at once, without the pause of StepRoutine, and leaves eventTrigger alone. The casts
// rely on key codes being equal to the character codes of the digits.
void StepPoolModifyBallsPositions::Update() {
    // Developer shortcut: 1, 2 and 3 prepare the three tables.
    if (Engine::Input::GetKeyDown(static_cast<Engine::KeyCode>('1'))) Prepare(true, false, false);
    if (Engine::Input::GetKeyDown(static_cast<Engine::KeyCode>('2'))) Prepare(false, true, false);
    if (Engine::Input::GetKeyDown(static_cast<Engine::KeyCode>('3'))) Prepare(false, false, true);
}
#endif

void StepPoolModifyBallsPositions::FinishedStep() {
    Show(_hand, false);
}

// The texts are set on each showing, as the captions are built empty. With a runner in the scene
// the keys go through its GetLocalizedText, otherwise through the shared localisation manager.
void StepPoolPopupInAddition::Execute(Kits::GameTutorialUIElements*, Kits::GameTutorialPopUp*) {
    Show(inAdditionPopup, true);
    auto* runner = Engine::FindObjectOfType<Kits::GameTutorialManager>(true);
    auto text = [runner](const char* key) { return runner ? runner->GetLocalizedText(key) : Text(key); };
    if (Engine::Text* t = trickyTxt.Get()) t->SetText(text("#POPUP_TRICKY"));
    if (Engine::Text* t = blackBallTxt.Get()) t->SetText(text("#POPUP_BLACK_BALL"));
    if (Engine::Text* t = rotateMultipliersTxt.Get()) t->SetText(text("#POPUP_ROTATE_MULTIPLIERS"));
}

void StepPoolPopupInAddition::FinishedStep() {
    Show(inAdditionPopup, false);
}

// The popup hangs under the canvas, not under the step object, and is hidden before its captions
// are added. Captions 220 high stand 240 apart, which leaves 20 between them.
StepPoolPopupInAddition* BuildPopupInAddition(Engine::GameObject& stepObject, Engine::Transform* canvas) {
    auto* step = stepObject.AddComponent<StepPoolPopupInAddition>();
    Engine::GameObject* popup = WB::TintedBox("PopupInAddition", canvas, {900, 760}, {0, 420}, {0.05f, 0.3f, 0.16f, 1.0f});
    popup->SetActive(false);
    popup->AddComponent<PopupInAddition>();
    const Engine::Color white{1, 1, 1, 1};
    step->trickyTxt = WB::Caption("Tricky", popup->transform(), {820, 220}, {0, 240}, 40, "", white, 24);
    step->blackBallTxt = WB::Caption("BlackBall", popup->transform(), {820, 220}, {0, 0}, 40, "", white, 24);
    step->rotateMultipliersTxt =
        WB::Caption("RotateMultipliers", popup->transform(), {820, 220}, {0, -240}, 40, "", white, 24);
    step->inAdditionPopup = popup;
    return step;
}

// ---- the rules pages

void TutorialController::Awake() {
    // Guards against adding the handlers twice, which would make one tap on next skip a page.
    if (m_wired) return;
    m_wired = true;
    if (Engine::Button* next = siguiente.Get()) next->onClick.Add(this, &TutorialController::SiguientePag);
    if (Engine::Button* close = cerrarInvisible.Get()) close->onClick.Add(this, &TutorialController::CerrarTutorial);
    if (Engine::Button* close = cerrar.Get()) close->onClick.Add(this, &TutorialController::CerrarTutorial);
}

void TutorialController::OnEnable() {
    // The presence test must stay first, so that the platform is asked about a first run only when
    // there is one.
    if (Kits::MatchPlatform::IsPresent() && Kits::MatchPlatform::Platform().ShowGameTutorialFirstTime())
        if (PEGamePlay* play = GamePlay()) play->OcultaBolas();
    // Each showing starts again at the first page and looks the texts up anew, so a language
    // changed in between is picked up.
    pagCount = 0;
    ShowOnly(0);
    LocalizeTexts();
}

// An index outside the list hides every page, which is why SiguientePag checks for the end before
// calling this.
void TutorialController::ShowOnly(int page) {
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i]) pages[i]->SetActive(static_cast<int>(i) == page);
}

void TutorialController::LocalizeTexts() {
    // The first four pages hold one rule each and the topics follow, so the topic labels matter
    // only when there are more than four pages. BuildPoolRules makes nine.
    if (pages.size() > 4) {
        Localize(tutorialControlsTitleText, "#CONTROLS");
        Localize(tutorialControls1Text, "#CONTROLS1");
        Localize(tutorialControls2Text, "#CONTROLS2");
        Localize(tutorialControls3Text, "#CONTROLS3");
        Localize(tutorialScoringTitleText, "#SCORING");
        Localize(tutorialScoring1Text, "#SCORING1");
        Localize(tutorialScoring2Text, "#SCORING2");
        Localize(tutorialMultipliersTitleText, "#MULTIPLICADORES");
        Localize(tutorialMultipliers1Text, "#MULTIPLICADORES1");
        Localize(tutorialMultipliers2Text, "#MULTIPLICADORES2");
        Localize(tutorialTrickShotTitleText, "#TRICKSHOTS");
        // The key numbers run one ahead of the labels here: the first line takes key 2, the second
        // key 3.
        Localize(tutorialTrickShot1Text, "#TRICKSHOTS2");
        Localize(tutorialTrickShot2Text, "#TRICKSHOTS3");
        Localize(tutorialTipsTitleText, "#TIPS");
        Localize(tutorialTips1Text, "#TIPS1");
        Localize(tutorialTips2Text, "#TIPS2");
        Localize(tutorialTips3Text, "#TIPS3");
        Localize(tutorialCloseButtonText, "#QUIT");
    }
    Localize(tutorialThrowText, "#SHOOTTUTORIAL");
    Localize(tutorialWhiteBallText, "#CUETUTORIAL");
    Localize(tutorialBallsUpText, "#BOLASARRIBA");
    Localize(tutorialMultiplierText, "#RACHATUTORIAL");
    Localize(tutorialNextButtonText, "#NEXT");
}

// With nine pages, taps one to three walk the single-rule pages and the fourth opens Controls at
// index 4. The fifth makes pagCount 5, which moves the next button and switches off the tap beside
// the box. The ninth makes it 9, equal to the page count, and closes. Only this path shows
// botonesmenu; the close buttons go straight to CerrarTutorial.
void TutorialController::SiguientePag() {
    ++pagCount;
    if (pagCount > 4) {
        if (Engine::Button* next = siguiente.Get()) next->transform()->SetLocalPosition(NEXT_ON_TOPICS);
        if (Engine::Button* close = cerrarInvisible.Get()) close->gameObject()->SetActive(false);
    }
    if (pagCount == static_cast<int>(pages.size())) {
        CerrarTutorial();
        Show(botonesmenu, true);
    } else {
        ShowOnly(pagCount);
    }
}

void TutorialController::CerrarTutorial() {
    Kits::IGamePlatform& platform = Kits::MatchPlatform::Platform();
    // The first-run record is written only on a platform that has an interactive tutorial and
    // still reports a first time. The player id is then stored under NICK; other closings leave
    // the preferences alone.
    if (Kits::MatchPlatform::IsPresent() && platform.HasInteractiveTutorial() && platform.ShowGameTutorialFirstTime()) {
        platform.SetTutorialShown();
        Engine::Preferences::SetString(PoolPreferences::NICK, platform.GetPlayerID());
    }
    gameObject()->SetActive(false);
    if (Engine::Button* next = siguiente.Get()) next->gameObject()->SetActive(false);
    if (Engine::Button* close = cerrarInvisible.Get()) close->gameObject()->SetActive(false);
}

// Moves the button only; the page and pagCount stay. The next SiguientePag past index 4 puts it
// back at NEXT_ON_TOPICS.
void TutorialController::TrucosyConsejos() {
    if (Engine::Button* next = siguiente.Get()) next->transform()->SetLocalPosition(NEXT_ON_TIPS);
}

namespace {

const Engine::Color PAPER{0.95f, 0.97f, 0.95f, 1};
const Engine::Color INK{0.08f, 0.14f, 0.1f, 1};
const Engine::Color GREEN{0.05f, 0.42f, 0.2f, 1};

// Made with no text; the owning component fills it in later. The last argument is half the font
// size in whole numbers, so 38 gives 19.
Engine::Text* PageText(const char* name, Engine::Transform* page, Engine::Vector2 size, float y, int font,
                       Engine::Color color = INK) {
    return WB::Caption(name, page, size, {0, y}, font, "", color, font / 2);
}

// A page of the box: a title and up to three lines, above where the next button stands.
Engine::GameObject* TopicPage(const char* name, Engine::Transform* box, Engine::Ref<Engine::Text>& title,
                              std::initializer_list<Engine::Ref<Engine::Text>*> lines) {
    Engine::GameObject* page = WB::Element(name, box, {900, 1200}, {0, 0});
    title = PageText("Title", page->transform(), {860, 110}, 520, 60, GREEN);
    // Lines stand at 330, 115 and -100. The step of 215 leaves 15 between boxes 200 high; a fourth
    // line would land at -315, close to the next button's place on the topic pages.
    float y = 330;
    for (Engine::Ref<Engine::Text>* line : lines) {
        *line = PageText("Line", page->transform(), {860, 200}, y, 38);
        y -= 215;
    }
    return page;
}

// One of the first pages: one rule in large words.
Engine::GameObject* HowToPage(const char* name, Engine::Transform* box, Engine::Ref<Engine::Text>& text) {
    Engine::GameObject* page = WB::Element(name, box, {900, 1200}, {0, 0});
    text = PageText("Text", page->transform(), {820, 700}, 120, 60);
    return page;
}

}  // namespace

TutorialController* BuildPoolRules(Engine::Transform* canvas, Engine::GameObject* menuButtons) {
    Engine::GameObject* root = Engine::GameObject::CreateUI("PoolRules", canvas);
    // Inactive before the controller is added, because its Awake and OnEnable read buttons, pages
    // and labels that are set only further down.
    root->SetActive(false);
    WB::Stretch(root);
    auto* rules = root->AddComponent<TutorialController>();
    root->AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.6f});
    // A tap beside the box closes, on the first pages.
    Engine::GameObject* area = Engine::GameObject::CreateUI("CloseArea", root->transform());
    WB::Stretch(area);
    auto* areaImage = area->AddComponent<Engine::Image>();
    // Fully transparent, yet needed: the button takes its taps through this image.
    areaImage->SetColor({0, 0, 0, 0});
    auto* areaButton = area->AddComponent<Engine::Button>();
    areaButton->SetTargetGraphic(areaImage);
    rules->cerrarInvisible = areaButton;

    Engine::Transform* box = WB::TintedBox("Box", root->transform(), {960, 1500}, {0, 0}, PAPER)->transform();
    // The order is a contract: LocalizeTexts and SiguientePag count on four single-rule pages
    // before the topics, and the quit button goes to whichever page is last. The helpers also fill
    // the controller's label references as they build.
    rules->pages = {HowToPage("Shoot", box, rules->tutorialThrowText),
                    HowToPage("CueBall", box, rules->tutorialWhiteBallText),
                    HowToPage("BallsUp", box, rules->tutorialBallsUpText),
                    HowToPage("Streak", box, rules->tutorialMultiplierText),
                    TopicPage("Controls", box, rules->tutorialControlsTitleText,
                              {&rules->tutorialControls1Text, &rules->tutorialControls2Text,
                               &rules->tutorialControls3Text}),
                    TopicPage("Scoring", box, rules->tutorialScoringTitleText,
                              {&rules->tutorialScoring1Text, &rules->tutorialScoring2Text}),
                    TopicPage("Multipliers", box, rules->tutorialMultipliersTitleText,
                              {&rules->tutorialMultipliers1Text, &rules->tutorialMultipliers2Text}),
                    TopicPage("TrickShots", box, rules->tutorialTrickShotTitleText,
                              {&rules->tutorialTrickShot1Text, &rules->tutorialTrickShot2Text}),
                    TopicPage("Tips", box, rules->tutorialTipsTitleText,
                              {&rules->tutorialTips1Text, &rules->tutorialTips2Text, &rules->tutorialTips3Text})};
    Engine::Text* nextLabel = nullptr;
    rules->siguiente = WB::LabelledButton("NextButton", box, {420, 120}, {0, -620}, {0.95f, 0.78f, 0.25f, 1}, "", 48,
                                          INK, &nextLabel);
    // Best fit between 24 and 48 lets translations of different lengths share one button size.
    nextLabel->SetResizeTextForBestFit(true);
    nextLabel->SetResizeTextMinSize(24);
    nextLabel->SetResizeTextMaxSize(48);
    rules->tutorialNextButtonText = nextLabel;
    Engine::Text* quitLabel = nullptr;
    // Stands on the same spot as the next button. They do not collide, because quit shows only
    // with the last page, and by then next has moved up to NEXT_ON_TOPICS.
    rules->cerrar = WB::LabelledButton("QuitButton", box, {420, 120}, {0, -620}, {0.85f, 0.3f, 0.25f, 1}, "", 48,
                                       Engine::Color::White(), &quitLabel);
    quitLabel->SetResizeTextForBestFit(true);
    quitLabel->SetResizeTextMinSize(24);
    quitLabel->SetResizeTextMaxSize(48);
    rules->tutorialCloseButtonText = quitLabel;
    // The quit button belongs to the last page.
    rules->cerrar->transform()->SetParent(rules->pages.back()->transform(), false);
    // May be null, in which case finishing the pages shows nothing more.
    rules->botonesmenu = menuButtons;
    return rules;
}

// ---- the quick tutorial page

void QuickTutorialPage::Awake() {
    if (Engine::Text* next = _nextText.Get()) next->SetText(Text("#NEXT"));
    // An index without a key leaves the description empty instead of reading past the array.
    if (index >= 0 && index < static_cast<int>(descriptionKeys.size()))
        if (Engine::Text* description = _descriptionText.Get())
            description->SetText(Text(descriptionKeys[static_cast<std::size_t>(index)]));
}

Engine::Template QuickTutorialPageTemplate(int index) {
    // The index is captured by value, since the builder can run after this function has returned.
    // Names count from one: index 0 gives PoolQuickTutorialPage1.
    return Engine::Template(
        "PoolQuickTutorialPage" + std::to_string(index + 1),
        [index](Engine::GameObject& root) {
            // Kept inactive until the index and both labels are set, since Awake uses them to
            // choose the text; activating the root at the end lets it run.
            root.SetActive(false);
            auto* page = root.AddComponent<QuickTutorialPage>();
            page->index = index;
            Engine::Text* next = nullptr;
            Engine::Transform* box = Kits::QuickTutorialPageFrame(root, *page, &next, index > 0);
            page->_descriptionText = PageText("Description", box, {820, 700}, 80, 60);
            page->_nextText = next;
            root.SetActive(true);
        },
        true);
}

// Four templates for the four entries of descriptionKeys; a further page needs a further key.
void BuildQuickTutorialScene(Engine::Scene&) {
    Kits::BuildQuickTutorialCanvas(
        {QuickTutorialPageTemplate(0), QuickTutorialPageTemplate(1), QuickTutorialPageTemplate(2),
         QuickTutorialPageTemplate(3)});
}

// ---- the interactive tutorial

namespace {

enum class StepKind { Text, OneBall, TrickShoot, EightBall, InAddition };

// One row of the guided run. The description is a localisation key, not the text itself.
struct StepEntry {
    StepKind kind;
    const char* description;
    bool nextButton;
    Kits::TutorialPopupPosition position;
};

// Each step in the player's words; a table step ends on its ball dropping, the others on next.
constexpr StepEntry STEPS[] = {
    {StepKind::Text, "#SHOOTTUTORIAL", true, Kits::TutorialPopupPosition::Center},
    {StepKind::OneBall, "#SHOOTTUTORIAL", false, Kits::TutorialPopupPosition::Bottom},
    {StepKind::InAddition, "#RACHATUTORIAL", true, Kits::TutorialPopupPosition::Bottom},
    {StepKind::TrickShoot, "#TRICKSHOTS2", false, Kits::TutorialPopupPosition::Bottom},
    {StepKind::EightBall, "#MULTIPLICADORES2", false, Kits::TutorialPopupPosition::Bottom},
    {StepKind::Text, "#CUETUTORIAL", true, Kits::TutorialPopupPosition::Center},
};
// The trigger every step starts with; table steps replace it with POCKET once their table is
// prepared.
constexpr const char* NEXT_TRIGGER = "NEXTSTEP";
constexpr int TUTORIAL_ORDER = 60;

Kits::TutorialExecutionStep* MakeStep(Engine::GameObject* object, const StepEntry& entry, Engine::Transform* canvas,
                                      Engine::GameObject* hand) {
    // Each StepKind needs a case below that sets this, as the shared fields are written through it
    // after the switch.
    Kits::TutorialExecutionStep* step = nullptr;
    switch (entry.kind) {
        case StepKind::Text: {
            auto* text = object->AddComponent<StepPoolShowText>();
            // Overrides the component's default of true, so the player cannot aim while reading.
            text->EnableClicks = false;
            step = text;
            break;
        }
        case StepKind::InAddition: step = BuildPopupInAddition(*object, canvas); break;
        case StepKind::OneBall:
        case StepKind::TrickShoot:
        case StepKind::EightBall: {
            auto* table = object->AddComponent<StepPoolModifyBallsPositions>();
            // The comparisons leave exactly one flag true: StepKind::TrickShoot gives false, true,
            // false.
            table->OneBall = entry.kind == StepKind::OneBall;
            table->TrickShoot = entry.kind == StepKind::TrickShoot;
            table->EightBall = entry.kind == StepKind::EightBall;
            table->_showHand = true;
            // One hand serves all the table steps; each shows it on starting and hides it in
            // FinishedStep.
            table->_hand = hand;
            step = table;
            break;
        }
    }
    step->stepDescription = entry.description;
    step->showNextButton = entry.nextButton;
    step->popupPosition = entry.position;
    step->eventTrigger = NEXT_TRIGGER;
    return step;
}

}  // namespace

// The table argument is not read: the steps look PEGamePlay up themselves when they run. It tells
// callers that a table must exist first.
Kits::GameTutorialManager* BuildPoolTutorialGuide(PEGamePlay&) {
    Engine::GameObject* canvas = Kits::PortraitScreenCanvas("TutorialCanvas", TUTORIAL_ORDER);
    Engine::GameObject* guide = WB::Element("PoolTutorial", canvas->transform(), {0, 0}, {0, 0});
    WB::Stretch(guide);
    Engine::Transform* t = guide->transform();
    auto* ui = guide->AddComponent<PoolTutUIElements>();
    // The pointer over the force slider, where the shot is pulled.
    Engine::Image* hand = WB::Picture("Hand", t, {120, 120}, {380, -700});
    hand->SetColor({1, 0.85f, 0.3f, 0.9f});
    // Lets touches pass through the hand to the force slider beneath; otherwise it would block the
    // very pull it points at.
    hand->SetRaycastTarget(false);
    hand->gameObject()->SetActive(false);

    // Upright: in the middle, above the table and below it.
    auto* runner = Kits::GameTutorialManager::Build({t, t, {0, 640, -640}}, ui, "Pool.");
    // Steps are added in the order of the table. The builder captures locals by reference, so it
    // may only be called while this function is running.
    for (const StepEntry& entry : STEPS)
        runner->AddStep(
            [&](Engine::GameObject* stepObject) { return MakeStep(stepObject, entry, t, hand->gameObject()); });
    return runner;
}

void BuildTutorialScene(Engine::Scene&) {
    // The match's own table, aim and controls, with the guide over them.
    PoolScene scene = BuildPoolScene({false, true});
    // The table must be built first: its game play is dereferenced here and the steps act on it
    // later.
    BuildPoolTutorialGuide(*scene.table.gamePlay);
}

// Ties each scene name to its builder, so this has to run before either scene is loaded by name.
void RegisterTutorialScenes() {
    Engine::SceneManager::Register(QUICK_TUTORIAL_SCENE, BuildQuickTutorialScene);
    Engine::SceneManager::Register(TUTORIAL_SCENE, BuildTutorialScene);
}

}  // namespace Pool
