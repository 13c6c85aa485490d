/*
 * Builds the bowling tutorial from a table of steps and holds the code those steps run. MakeStep
 * turns each table entry into a component and copies in its texts, trigger and popup position.
 * When a step is executed it first stores the shared elements, then starts a routine that does its
 * work: switching ball pick-up, showing a score picture or opening the results. The elements
 * object ties the steps together through its pictures and the setLaunchEnabled callback.
 */
#include "Games/Bowling/BowlingTutorial.h"

#include <optional>
#include <string>
#include <vector>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Bowling/GameManager.h"
#include "Games/Bowling/UIManager.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/Kits/Tutorial/GameTutorialPopUp.h"
#include "Games/Kits/VedErireAdapter.h"

namespace Bowling {

namespace {

using namespace VEDErire::WidgetBuild;

// Selects the component class that MakeStep adds for an entry.
enum class StepKind { ShowText, ShowScores, ShowFinish };

// A step as the scene sets it; a trigger the game never raises ("NEXT") leaves it to its next
// button.
struct StepEntry {
    StepKind kind;
    const char* title;
    const char* description;
    const char* trigger;
    bool nextButton = false;
    // Passed on for ShowText entries only; the other two kinds do not touch the pick-up setting.
    bool enableLaunch = false;
    Kits::TutorialPopupPosition position = Kits::TutorialPopupPosition::Top;
};

constexpr const char* NEXT_ONLY = "NEXT";

// The home screen's tap, the oil (over the presentation, until the first ball's pre-launch ends),
// turning and sliding the launcher, one ball, then the score bar and the end.
const std::vector<StepEntry>& Steps() {
    using P = Kits::TutorialPopupPosition;
    // The order here is the order of the tutorial. PRELAUNCH appears twice, first for the oil text
    // and later for the throw, so the two entries are told apart by their place in the list. Only
    // the throw entry allows picking up the ball.
    static const std::vector<StepEntry> steps = {
        {StepKind::ShowText, "#TUT_BOWLING_WELCOME_TITLE", "#TUT_BOWLING_WELCOME_DESC", "WELCOME", false,
         false, P::Bottom},
        {StepKind::ShowText, "#TUT_BOWLING_OIL_TITLE", "#TUT_BOWLING_OIL_DESC", "PRELAUNCH", false, false,
         P::Bottom},
        {StepKind::ShowText, "#TUT_BOWLING_YAW_TITLE", "#TUT_BOWLING_YAW_DESC", "YAW"},
        {StepKind::ShowText, "#TUT_BOWLING_POSITION_TITLE", "#TUT_BOWLING_POSITION_DESC", "POSITION"},
        {StepKind::ShowText, "#TUT_BOWLING_THROW_TITLE", "#TUT_BOWLING_THROW_DESC", "PRELAUNCH", false, true},
        {StepKind::ShowScores, "#TUT_BOWLING_SCORES_TITLE", "#TUT_BOWLING_SCORES_DESC", NEXT_ONLY, true,
         false, P::Bottom},
        {StepKind::ShowFinish, "#TUT_BOWLING_DONE_TITLE", "#TUT_BOWLING_DONE_DESC", NEXT_ONLY, true, false,
         P::Center},
    };
    return steps;
}

// The score bar explained in one language, hidden until its step.
Engine::GameObject* ScoresPicture(const char* language, Engine::Transform* parent, const char* caption) {
    Engine::Image* box = Picture(std::string("ScoresImage") + language, parent, {960, 300}, {0, 420});
    box->SetColor({0.85f, 0.92f, 1, 1});
    // The picture takes no touches, so it does not block what lies behind it.
    box->SetRaycastTarget(false);
    Engine::Text* label = Label("Caption", box->transform(), {900, 260});
    label->SetText(caption);
    label->SetFontSize(40);
    label->SetColor(Engine::Color::Black());
    box->gameObject()->SetActive(false);
    return box->gameObject();
}

Kits::TutorialExecutionStep* MakeStep(Engine::GameObject* object, const StepEntry& entry) {
    // Each StepKind needs its own case below: without one, step stays null and the common
    // assignments after the switch write through a null pointer.
    Kits::TutorialExecutionStep* step = nullptr;
    switch (entry.kind) {
        case StepKind::ShowText: {
            auto* text = object->AddComponent<StepBowlingShowText>();
            // This field exists only in the text step, so it is set before the pointer is narrowed
            // to the base type.
            text->_enableLaunch = entry.enableLaunch;
            step = text;
            break;
        }
        case StepKind::ShowScores:
            step = object->AddComponent<StepBowlingShowScores>();
            break;
        case StepKind::ShowFinish:
            step = object->AddComponent<StepBowlingShowFinish>();
            break;
    }
    step->stepTitle = entry.title;
    step->stepDescription = entry.description;
    step->showNextButton = entry.nextButton;
    step->popupPosition = entry.position;
    step->eventTrigger = entry.trigger;
    return step;
}

BowlingTutUIElements* Keep(Engine::Ref<BowlingTutUIElements>& kept, Kits::GameTutorialUIElements* given) {
    // The cast gives null when the elements are missing or of another game's type; the steps test
    // the kept reference and then skip their work on the elements.
    kept = dynamic_cast<BowlingTutUIElements*>(given);
    return kept.Get();
}

}  // namespace

void BowlingTutUIElements::Start() {
    // Registers the hand-back for the end of the tutorial; if no manager is found, OnFinish is not
    // hooked up here.
    if (auto* tutorial = Engine::FindObjectOfType<Kits::GameTutorialManager>())
        tutorial->SetOnFinishAction([this] { OnFinish(); });
}

void BowlingTutUIElements::OnFinish() {
    if (Kits::VedErireAdapter::IsPlatformPresent()) Kits::VedErireAdapter::SkipInteractiveTutorial("Bowling");
}

void BowlingTutUIElements::HideScores() {
    // Switches off all three pictures, so it need not know which language was shown.
    for (const auto* image : {&ScoresImageEN, &ScoresImageES, &ScoresImageFR})
        if (Engine::GameObject* o = image->Get()) o->SetActive(false);
}

void StepBowlingShowText::Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) {
    // The reference must be stored before the routine starts, because Step reads it.
    Keep(_uiElements, elements);
    _popup = popup;
    StartRoutine(Step());
}

Engine::Routine StepBowlingShowText::Step() {
    if (BowlingTutUIElements* ui = _uiElements.Get())
        if (ui->setLaunchEnabled) ui->setLaunchEnabled(_enableLaunch);
    co_await Engine::NextFrame{};
}

void StepBowlingShowScores::Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) {
    Keep(_uiElements, elements);
    _popup = popup;
    StartRoutine(Step());
}

Engine::Routine StepBowlingShowScores::Step() {
    BowlingTutUIElements* ui = _uiElements.Get();
    if (!ui) co_return;
    // Without any text table the English picture shows.
    const std::optional<std::string> code = Kits::GameLocalizationManager::Instance()->LanguageCode();
    // Only a missing code falls back to English. A code outside the three, such as "de", matches
    // no picture and the step shows the popup text alone.
    const std::string language = code.value_or("en");
    Engine::GameObject* shown = language == "es"   ? ui->ScoresImageES.Get()
                                : language == "en" ? ui->ScoresImageEN.Get()
                                : language == "fr" ? ui->ScoresImageFR.Get()
                                                   : nullptr;
    if (shown) shown->SetActive(true);
    co_await Engine::NextFrame{};
}

void StepBowlingShowScores::FinishedStep() {
    // The counterpart of Step: without it the picture would stay on screen into the next step.
    if (BowlingTutUIElements* ui = _uiElements.Get()) ui->HideScores();
}

void StepBowlingShowFinish::Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) {
    Keep(_uiElements, elements);
    _popup = popup;
    StartRoutine(Step());
}

Engine::Routine StepBowlingShowFinish::Step() {
    // The results open one frame after the step starts, not inside Execute; the manager is looked
    // up after that wait.
    co_await Engine::NextFrame{};
    GameManager* manager = GameManager::sharedManager();
    if (manager && manager->uiManager) manager->uiManager->ShowResultsScreenAndHidePause();
}

Engine::GameObject* BuildBowlingTutorial(Engine::Transform* parent) {
    Engine::GameObject* root = Element("BowlingTutorial", parent, {});
    Stretch(root);
    // The root stays off while its pictures, elements and steps are put together, and goes on only
    // at the end, so nothing on it starts half wired.
    root->SetActive(false);
    Engine::Transform* t = root->transform();
    auto* elements = root->AddComponent<BowlingTutUIElements>();
    elements->ScoresImageEN =
        ScoresPicture("EN", t, "Each box is a frame: X strike, / spare, - no pin. Below, the points so far.");
    elements->ScoresImageES = ScoresPicture(
        "ES", t, "Cada casilla es una entrada: X pleno, / semipleno, - ningún bolo. Debajo, los puntos.");
    elements->ScoresImageFR = ScoresPicture(
        "FR", t, "Chaque case est une frame : X strike, / spare, - aucune quille. Dessous, les points.");
    auto* manager = Kits::GameTutorialManager::Build({t, t, {}}, elements, "Bowling.");
    // Adds the steps in table order; the callback receives the object made for the step and puts
    // the matching component on it.
    for (const StepEntry& entry : Steps())
        manager->AddStep([&](Engine::GameObject* stepObject) { return MakeStep(stepObject, entry); });
    root->SetActive(true);
    return root;
}

}  // namespace Bowling
