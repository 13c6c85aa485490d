/*
 * Builds the two teaching scenes of the block game: a guided one on the real board and a set of
 * rules pages. BuildInteractiveTutorialScene lays the tutorial over the normal blocks scene and
 * turns each record of TutorialSteps into a step component. On waking, TutorialBoardSetUp gives
 * the match its own shapes and notice bus and leaves pointers to the board in BlocksTutUIElements.
 * The steps share those pointers: Execute starts a routine that clears, lights and fills the board
 * through them, so the set-up has to wake before the first step runs.
 */
#include "Games/Blocks/Tutorial/InteractiveTutorial.h"

#include <functional>
#include <optional>

#include "Code/Core/Dispatcher.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Blocks/AppConfig.h"
#include "Games/Blocks/BlocksScene.h"
#include "Games/Blocks/GamePlayUI.h"
#include "Games/Kits/CardTable.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/Kits/Tutorial/GameTutorialPopUp.h"
#include "Games/Kits/Tutorial/QuickTutorialController.h"
#include "Games/Kits/VedErireAdapter.h"

namespace QNU {

using namespace VEDErire::WidgetBuild;

namespace {

constexpr AreaId CENTRE_AREA{1, 1};
constexpr int LIT_LINE = 1;

Engine::Canvas* ScreenCanvas(const std::string& name, int sortingOrder) {
    return Kits::LandscapeScreenCanvas(name, sortingOrder, true)->GetComponent<Engine::Canvas>();
}

void Show(ShapeContainer* container, bool shown) {
    if (container) container->hidden = !shown;
}

// The tutorial's shapes: the pool's places 16, 12 and 0 are a column of four, a single cell and a
// square, as the three scenarios need them; place 4 follows.
GamePlaySettings TutorialSettings(GamePlaySettings settings) {
    settings.shapeTemplates.push_back({"TutorialSquare", {"XX", "XX"}});
    settings.shapeTemplates.push_back({"TutorialLine", {"XXX"}});
    settings.shapeTemplates.push_back({"TutorialSingle", {"X"}});
    settings.shapeTemplates.push_back({"TutorialColumn", {"X", "X", "X", "X"}});
    settings.standardBlockShapesInfo = {
        {"TutorialSquare", "b5", 4}, {"TutorialLine", "b5", 8}, {"TutorialSingle", "b5", 4}, {"TutorialColumn", "b5", 1}};
    settings.classicModeSettings.standardShapeAllowed = true;
    settings.classicModeSettings.advancedShapeAllowed = false;
    settings.classicModeSettings.allowRotation = false;
    return settings;
}

Kits::GameLocalizationManager* Texts() {
    return Kits::GameLocalizationManager::Instance();
}

}  // namespace

// The finish action keeps a bare pointer to this component, so it has to live as long as the
// manager may still call it. Without a manager nothing is hooked up.
void BlocksTutUIElements::Start() {
    if (auto* tutorial = Engine::FindObjectOfType<Kits::GameTutorialManager>())
        tutorial->SetOnFinishAction([this] { OnFinish(); });
}

void BlocksTutUIElements::OnFinish() {
    if (!Kits::VedErireAdapter::IsPlatformPresent()) return;
    Kits::VedErireAdapter::SkipInteractiveTutorial(GAME_NAME);
}

// Looks the elements up afresh on each call, as the steps ask again after their waits. Null means
// wrong or missing elements, or a set-up that found no board.
QNU::GamePlay* StepBlocksShowText::Board() const {
    const BlocksTutUIElements* elements = _uiElements.Get();
    return elements ? elements->GamePlay : nullptr;
}

// Elements of another type make the cast give null; the step then keeps its waits but leaves the
// board alone. The reference is set before the routine starts, because the routine reads it
// through Board.
void StepBlocksShowText::Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) {
    _uiElements = dynamic_cast<BlocksTutUIElements*>(elements);
    _popup = popup;
    StartRoutine(Step());
}

// The steps share one hand, so it is put away here; otherwise it would still show in a following
// step that did not ask for it.
void StepBlocksShowText::FinishedStep() {
    if (Engine::GameObject* hand = _hand.Get()) hand->SetActive(false);
}

void StepBlocksShowText::ClearBoard() {
    if (QNU::GamePlay* board = Board()) board->ClearAllGrid();
}

Engine::Routine StepBlocksShowText::Step() {
    if (_clearScenario) {
        ClearBoard();
        co_await Engine::WaitSeconds(SCENARIO_WAIT);
    }
    if (_showHand)
        if (Engine::GameObject* hand = _hand.Get()) hand->SetActive(true);
    if (QNU::GamePlay* board = Board()) {
        // Old lights go out before new ones come on, whatever the flags say. The third step lights
        // the centre area, and the fourth, which has no light flag, puts it out this way.
        board->StopHighlightingArea(CENTRE_AREA);
        board->StopHighlightingColumn(LIT_LINE);
        board->StopHighlightingRow(LIT_LINE);
        if (_highlightRow) board->HighlightRow(LIT_LINE, "", true);
        if (_highlightColumn) board->HighlightColumn(LIT_LINE, "", true);
        if (_highlightArea) board->HighlightArea(CENTRE_AREA, "", true);
    }
    if (_setFirstScenario || _setSecondScenario || _setThirdScenario) co_await SetScenario();
}

// Tests the three flags one after another rather than as alternatives; TutorialSteps sets at most
// one of them per step. Each branch waits before it builds and asks for the board again after the
// wait.
Engine::Routine StepBlocksShowText::SetScenario() {
    BlocksTutUIElements* elements = _uiElements.Get();
    // A scenario shows again what the one before put aside.
    if (elements) {
        Show(elements->BlockShape_2, true);
        Show(elements->BlockShape_3, true);
    }
    if (_setFirstScenario) {
        ClearBoard();
        co_await Engine::WaitSeconds(SCENARIO_WAIT);
        if (QNU::GamePlay* board = Board()) board->CreateFirstScenario();
        if (elements) Show(elements->BlockShape_2, false);
    }
    // No ClearBoard here, unlike the other two: the second scenario is built on whatever the first
    // has left on the board.
    if (_setSecondScenario) {
        co_await Engine::WaitSeconds(SCENARIO_WAIT);
        if (QNU::GamePlay* board = Board()) board->CreateSecondScenario();
        if (elements) Show(elements->BlockShape_3, false);
    }
    if (_setThirdScenario) {
        ClearBoard();
        co_await Engine::WaitSeconds(SCENARIO_WAIT);
        if (QNU::GamePlay* board = Board()) board->CreateThirdScenario();
    }
}

// The three lists share one page order. The English one sets how many pages are built, so a
// shorter Spanish or French list would leave its last pages blank.
const std::vector<std::string> QuickTutorialPage::_tutDescriptionEN(AppConfig::tutdescription_en.begin(),
                                                                     AppConfig::tutdescription_en.end());
const std::vector<std::string> QuickTutorialPage::_tutDescriptionES(AppConfig::tutdescription_es.begin(),
                                                                     AppConfig::tutdescription_es.end());
const std::vector<std::string> QuickTutorialPage::_tutDescriptionFR(AppConfig::tutdescription_fr.begin(),
                                                                     AppConfig::tutdescription_fr.end());

// The code is compared whole, so "es" gives Spanish while "es-MX" gives English. Indexes count
// from 0: with five texts, 4 is the last good one, and 5 logs a warning and gives an empty text.
const std::string& QuickTutorialPage::TextFor(const std::string& language, int index) {
    const std::vector<std::string>& list =
        language == "es" ? _tutDescriptionES : language == "fr" ? _tutDescriptionFR : _tutDescriptionEN;
    static const std::string none;
    if (index < 0 || index >= static_cast<int>(list.size())) {
        Engine::Debug::LogWarning("Blocks: no rules page " + std::to_string(index));
        return none;
    }
    return list[static_cast<std::size_t>(index)];
}

// RulesPage does not set Index, so it has to be in place before Start runs. The language is read
// once here; a later change does not reach a page already started.
void QuickTutorialPage::Start() {
    Kits::GameLocalizationManager* texts = Texts();
    const std::string language = texts ? texts->LanguageCode().value_or("en") : "en";
    if (Engine::Text* text = TutorialText.Get()) text->SetText(TextFor(language, Index));
}

// The order of the records is the order in which the builder adds the steps. The first three have
// an event trigger and no next button, the last a next button and no trigger.
std::vector<BlocksTutorialStep> TutorialSteps() {
    std::vector<BlocksTutorialStep> steps(4);
    steps[0].stepTitle = "#TUT_BLOCKS_ROW_TITLE";
    steps[0].stepDescription = "#TUT_BLOCKS_ROW_DESC";
    steps[0].eventTrigger = "PLACED";
    steps[0].showHand = true;
    steps[0].firstScenario = true;
    steps[1].stepTitle = "#TUT_BLOCKS_AREA_TITLE";
    steps[1].stepDescription = "#TUT_BLOCKS_AREA_DESC";
    steps[1].eventTrigger = "PLACED";
    steps[1].secondScenario = true;
    steps[2].stepTitle = "#TUT_BLOCKS_COMBO_TITLE";
    steps[2].stepDescription = "#TUT_BLOCKS_COMBO_DESC";
    steps[2].eventTrigger = "PLACED";
    steps[2].highlightArea = true;
    steps[2].thirdScenario = true;
    steps[3].stepTitle = "#TUT_BLOCKS_END_TITLE";
    steps[3].stepDescription = "#TUT_BLOCKS_END_DESC";
    steps[3].showNextButton = true;
    steps[3].clearScenario = true;
    return steps;
}

namespace {

// Wakes after the level loader, before anything starts: the board becomes the tutorial's and takes
// the tutorial's shapes, its drops are told on the scene's notice bus, and the steps get the board.
class TutorialBoardSetUp final : public Engine::Behaviour {
public:
    Engine::Ref<VEDErire::Dispatcher> notices;
    Engine::Ref<BlocksTutUIElements> elements;

    // A missing level loader and a missing match end the same way: one error in the log, and the
    // elements keep their null pointers, which the steps tolerate.
    void Awake() override {
        LoadLevelData* level = LoadLevelData::Instance();
        GamePlayUI* match = level ? level->Match() : nullptr;
        if (!match) {
            Engine::Debug::LogError("Blocks: the tutorial found no board");
            return;
        }
        match->gamePlay.IsTutorial = true;
        match->gamePlaySettings = TutorialSettings(match->gamePlaySettings);
        match->dispatcher = notices.Get();
        if (BlocksTutUIElements* ui = elements.Get()) {
            // These point into the match itself and own nothing, so they hold only while the match
            // lives. The containers count from 0: index 1 is the second shape, index 2 the third.
            ui->GamePlay = &match->gamePlay;
            ui->BlockShape_2 = &match->blockShapeController.allShapeContainers[1];
            ui->BlockShape_3 = &match->blockShapeController.allShapeContainers[2];
        }
    }
};

}  // namespace

void BuildInteractiveTutorialScene(Engine::Scene& scene) {
    // The normal scene comes first, because its level loader has to wake before TutorialBoardSetUp
    // asks it for the match.
    BuildBlocksScene(scene);
    auto* notices = Engine::GameObject::Create("Dispatcher")->AddComponent<VEDErire::Dispatcher>();

    Engine::Canvas* canvas = ScreenCanvas("TutorialCanvas", 40);
    Engine::Transform* root = canvas->transform();
    auto* elements = canvas->gameObject()->AddComponent<BlocksTutUIElements>();
    auto* setUp = Engine::GameObject::Create("TutorialBoard")->AddComponent<TutorialBoardSetUp>();
    setUp->notices = notices;
    setUp->elements = elements;
    // The drag hand between the board and the shapes, below the step's popup.
    Engine::Image* hand = Picture("Hand", root, {170, 80}, {290, 60});
    hand->SetColor({0.96f, 0.8f, 0.65f, 1});
    // The hand lies in the path of the drag and would otherwise catch presses meant for what is
    // under it.
    hand->SetRaycastTarget(false);
    Engine::Text* handLabel = Label("Label", hand->transform(), {170, 80});
    handLabel->SetText("DRAG");
    handLabel->SetFontSize(34);
    handLabel->SetColor(Engine::Color::Black());
    hand->gameObject()->SetActive(false);

    auto* tutorial = Kits::GameTutorialManager::Build({root, nullptr, {}}, elements, TUTORIAL_KEY_PREFIX);
    // The same bus goes to the board through the set-up and to the tutorial here; with two
    // different ones the board's notices would not reach the steps.
    tutorial->_dispatcher = notices;
    for (const BlocksTutorialStep& data : TutorialSteps()) {
        auto* step = static_cast<StepBlocksShowText*>(tutorial->AddStep(
            [](Engine::GameObject* stepObject) { return stepObject->AddComponent<StepBlocksShowText>(); }));
        step->stepTitle = data.stepTitle;
        step->stepDescription = data.stepDescription;
        step->showNextButton = data.showNextButton;
        step->eventTrigger = data.eventTrigger;
        // The popup stands at the top, over the clock, so the board and shapes stay in view.
        step->popupPosition = Kits::TutorialPopupPosition::Top;
        step->_clearScenario = data.clearScenario;
        step->_showHand = data.showHand;
        step->_hand = hand->gameObject();
        step->_highlightRow = data.highlightRow;
        step->_highlightColumn = data.highlightColumn;
        step->_highlightArea = data.highlightArea;
        step->_setFirstScenario = data.firstScenario;
        step->_setSecondScenario = data.secondScenario;
        step->_setThirdScenario = data.thirdScenario;
    }
}

namespace {

Engine::Template RulesPage(int index) {
    return Engine::Template(
        "QuickTutorialPage" + std::to_string(index + 1),
        [](Engine::GameObject& root) {
            // Inactive while it is put together, so its components do not start on a half-built
            // page; the last call switches it on.
            root.SetActive(false);
            Stretch(&root);
            root.AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.6f});
            auto* page = root.AddComponent<QuickTutorialPage>();
            Engine::Image* box = Picture("Box", root.transform(), {1400, 760});
            box->SetColor({0.14f, 0.17f, 0.3f, 1});
            Engine::Transform* t = box->transform();
            Engine::Text* title = Label("Title", t, {1100, 90}, {0, 290});
            title->SetText("HOW TO PLAY");
            title->SetFontSize(56);
            title->SetColor(Engine::Color::White());
            page->TutorialText = FitLabel("TutorialText", t, {1200, 360}, {0, 30}, 46, "", Engine::Color::White());
            auto button = [t](const char* name, const char* word, Engine::Vector2 at, Engine::Vector2 size) {
                return LabelledButton(name, t, size, at, {0.98f, 0.62f, 0.2f, 1}, word, 36, Engine::Color::Black());
            };
            page->Next = button("NextButton", "NEXT", {450, -300}, {300, 96});
            page->Previous = button("PreviousButton", "BACK", {-450, -300}, {300, 96});
            page->Close = button("CloseButton", "X", {640, 320}, {90, 90});
            root.SetActive(true);
        },
        true);
}

}  // namespace

void BuildQuickTutorialScene(Engine::Scene&) {
    // The pages can open over a loaded scene that already has an event system, so one is made only
    // when none is found.
    if (!Engine::FindObjectOfType<Engine::EventSystem>())
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    Engine::Canvas* canvas = ScreenCanvas("QuickTutorialCanvas", 50);
    auto* controller = canvas->gameObject()->AddComponent<Kits::QuickTutorialController>();
    for (int i = 0; i < static_cast<int>(AppConfig::tutdescription_en.size()); ++i) controller->pages.push_back(RulesPage(i));
    controller->LayOut(canvas->transform(), -430);
}

void RegisterTutorialScenes() {
    Engine::SceneManager::Register(TUTORIAL_SCENE, BuildInteractiveTutorialScene);
    Engine::SceneManager::Register(QUICK_TUTORIAL_SCENE, BuildQuickTutorialScene);
}

}  // namespace QNU
