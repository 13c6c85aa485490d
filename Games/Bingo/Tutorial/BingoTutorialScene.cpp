/*
 * Builds the interactive tutorial that lies over a tutorial-mode match. A static table lists the
 * steps in playing order, and for each row MakeStep adds the component that fits its kind and
 * copies the row's text key, popup settings and trigger to it. The template first creates the
 * pictures, the ball and the tips and stores references to them in BingoTutUIElements, then builds
 * the manager over them and adds the steps. That order matters, because the booster step hangs its
 * labels on a popup made earlier. RegisterTutorialScene adds the template to the usual match
 * templates and builds the scene from them.
 */
#include "Games/Bingo/Tutorial/BingoTutorialScene.h"

#include <string>
#include <vector>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Bingo/Scene/BingoScene.h"
#include "Games/Bingo/Scene/BingoSceneSelector.h"
#include "Games/Bingo/Tutorial/TutorialSteps.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/Kits/Tutorial/GameTutorialPopUp.h"

namespace Bingo {

namespace WB = VEDErire::WidgetBuild;

namespace {

using Kits::TutorialPopupPosition;

// Selects the component that MakeStep adds. Speed and BoosterBar share one class, and so do Lines
// and Snake; a flag set from the kind tells the two apart.
enum class StepKind { ShowText, StartAndWait, BallAndCell, Speed, BoosterBar, Boosters, Lines, MultiBingo, Snake, Tips };

// A step as the scene sets it. A trigger the game never raises ("NEXT") leaves the step to its next
// button or to the step itself.
struct StepEntry {
    // The rows of the table fill these fields by position, so a new field belongs at the end. A
    // row that gives only kind, description and trigger gets a next button, the bottom position
    // and no dimming.
    StepKind kind;
    const char* description;
    const char* trigger;
    bool nextButton = true;
    bool firstStep = false;
    TutorialPopupPosition position = TutorialPopupPosition::Bottom;
    // Becomes the step's showBlackBackground; of the rows below only the opening step sets it.
    bool dim = false;
};

// Still needs to be set on a row, since each step is given a trigger even when it moves on by a
// button or by itself.
constexpr const char* NEXT_ONLY = "NEXT";
constexpr const char* TITLE = "#TUT_INT_TITLE";

// The first step opens the countdown, the second starts play with 67; the player marks it, reads
// about speed, the bar and its boosters, watches the patterns and claims a bingo.
const std::vector<StepEntry>& Steps() {
    // A step without the popup's next button needs another way on. StartAndWait, Lines and Snake
    // tell the manager to go on when their waits are over, Tips does it from a button of its own,
    // and BallAndCell relies on its CLICK trigger. A row with none of these would hold the
    // tutorial where it is.
    static const std::vector<StepEntry> steps = {
        {StepKind::ShowText, "#TUT_INT_1", NEXT_ONLY, true, true, TutorialPopupPosition::Center, true},
        {StepKind::StartAndWait, "#TUT_INT_2", NEXT_ONLY, false},
        {StepKind::BallAndCell, "#TUT_INT_3", "CLICK", false},
        {StepKind::Speed, "#TUT_INT_9", NEXT_ONLY},
        {StepKind::BoosterBar, "#TUT_INT_14", NEXT_ONLY, true, false, TutorialPopupPosition::Top},
        {StepKind::Boosters, "#TUT_INT_12", NEXT_ONLY, true, false, TutorialPopupPosition::Top},
        {StepKind::Lines, "#TUT_INT_4", NEXT_ONLY, false},
        {StepKind::MultiBingo, "#TUT_INT_6", NEXT_ONLY},
        {StepKind::Snake, "#TUT_INT_7", NEXT_ONLY, false},
        {StepKind::ShowText, "#TUT_INT_8", "BINGOBUTTON", true, false, TutorialPopupPosition::Top},
        {StepKind::Tips, "#TUT_INT_13", NEXT_ONLY, false, false, TutorialPopupPosition::Top},
    };
    // The table is static, so references to its rows stay valid after the template has been built.
    return steps;
}

// A plain box with a caption, hidden until a step shows it.
Engine::GameObject* CaptionedBox(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                                 Engine::Vector2 position, Engine::Color color, const std::string& caption,
                                 int fontSize) {
    Engine::Image* box = WB::Picture(name, parent, size, position);
    box->SetColor(color);
    // The box is only a picture and must not catch clicks meant for what lies under it.
    box->SetRaycastTarget(false);
    // The caption keeps a margin of 20 at the sides and 10 above and below: a box of 220 by 90
    // gets a caption of 180 by 70.
    WB::FitLabel("Caption", box->transform(), {size.x - 40, size.y - 20}, {0, 0}, fontSize, caption,
                 Engine::Color{0.1f, 0.1f, 0.2f, 1});
    box->gameObject()->SetActive(false);
    return box->gameObject();
}

// A picture popup with its two languages' looks.
BingoTutUIElements::ImagePopup Pictures(const std::string& name, Engine::Transform* parent, const std::string& english,
                                        const std::string& spanish) {
    // Both language boxes take the same place and start hidden. BingoTutUIElements::Start switches
    // on one of them, while the enclosing popup stays hidden until a step shows it.
    BingoTutUIElements::ImagePopup popup;
    Engine::GameObject* box = WB::Element(name, parent, {900, 420}, {0, 200});
    Engine::Transform* t = box->transform();
    popup.English = CaptionedBox("English", t, {900, 420}, {0, 0}, {0.75f, 0.88f, 1, 1}, english, 44);
    popup.Spanish = CaptionedBox("Spanish", t, {900, 420}, {0, 0}, {0.75f, 0.88f, 1, 1}, spanish, 44);
    Engine::Text* label = nullptr;
    // LabelledButton hands its text back through the last argument, so that the wording can be
    // changed later without searching for the label.
    popup.Button = WB::LabelledButton("Button", t, {300, 100}, {0, -260}, {0.95f, 0.8f, 0.25f, 1}, "OK", 40,
                                      Engine::Color{0.1f, 0.1f, 0.2f, 1}, &label);
    popup.ButtonText = label;
    popup.Button->gameObject()->SetActive(false);
    popup.Popup = box;
    box->SetActive(false);
    return popup;
}

// Adds the component for the row's kind to object and returns it. What differs by kind is set
// inside the switch, and what the steps have in common is copied after it.
Kits::TutorialExecutionStep* MakeStep(Engine::GameObject* object, const StepEntry& entry, BingoTutUIElements& ui) {
    BingoTutorialStep* step = nullptr;
    // A new StepKind needs a case here: step starts as null and is written to right after the
    // switch.
    switch (entry.kind) {
        case StepKind::ShowText: {
            auto* text = object->AddComponent<StepBingoShowText>();
            text->_firstStep = entry.firstStep;
            step = text;
            break;
        }
        case StepKind::StartAndWait:
            step = object->AddComponent<StepBingoStartAndWait>();
            break;
        case StepKind::BallAndCell:
            step = object->AddComponent<StepBingoShowBallAndCell>();
            break;
        case StepKind::Speed:
        case StepKind::BoosterBar: {
            auto* speed = object->AddComponent<StepBingoExplainGoodGreatPerfect>();
            // Selects between the two explanations of the class: the booster bar draining in
            // quarters, or the points that a fast mark earns.
            speed->_boosterBar = entry.kind == StepKind::BoosterBar;
            step = speed;
            break;
        }
        case StepKind::Boosters: {
            auto* boosters = object->AddComponent<StepBingoShowBoosters>();
            // The popup must have been created already, as its object is used here without a
            // check. The labels become its children, so showing or hiding the popup takes them
            // along.
            Engine::GameObject* image = ui.BoostersPopup.Popup.Get();
            boosters->_boosterImage = image;
            Engine::Transform* t = image->transform();
            // The labels start without wording; StepBingoShowBoosters::Run writes the localized
            // texts just before it shows the popup.
            boosters->_title = WB::FitLabel("BoostersTitle", t, {860, 70}, {0, 170}, 48, "");
            boosters->_goldBall = WB::FitLabel("GoldBall", t, {860, 60}, {0, -80}, 34, "");
            boosters->_freeMark = WB::FitLabel("FreeMark", t, {860, 60}, {0, -130}, 34, "");
            boosters->_multiplier = WB::FitLabel("Multiplier", t, {860, 60}, {0, -180}, 34, "");
            for (Engine::Text* label : {boosters->_title.Get(), boosters->_goldBall.Get(), boosters->_freeMark.Get(),
                                        boosters->_multiplier.Get()})
                label->SetColor({0.1f, 0.1f, 0.2f, 1});
            step = boosters;
            break;
        }
        case StepKind::Lines:
        case StepKind::Snake: {
            auto* board = object->AddComponent<StepBingoAnimationBoard>();
            // Exactly one of the two flags is true, and Run plays the animation that belongs to
            // it.
            board->_bingoAnimation = entry.kind == StepKind::Lines;
            board->_snakeAnimation = entry.kind == StepKind::Snake;
            step = board;
            break;
        }
        case StepKind::MultiBingo:
            step = object->AddComponent<StepBingoShowMultiBingo>();
            break;
        case StepKind::Tips:
            step = object->AddComponent<StepBingoShowTipsExplanation>();
            break;
    }
    step->stepTitle = TITLE;
    // This is a localization key, not the text that the player reads.
    step->stepDescription = entry.description;
    step->showNextButton = entry.nextButton;
    step->popupPosition = entry.position;
    step->showBlackBackground = entry.dim;
    step->eventTrigger = entry.trigger;
    return step;
}

}  // namespace

Engine::Template TutorialTemplate() {
    return Engine::Template(
        "BingoTutorial",
        [](Engine::GameObject& root) {
            // The root stays inactive while its children and references are put together, and is
            // switched on as the last act below, when the manager and its steps are there to be
            // found.
            root.SetActive(false);
            WB::Stretch(&root);
            Engine::Transform* t = root.transform();
            auto* ui = root.AddComponent<BingoTutUIElements>();
            // The wording comes from the first step, which also shows the label together with the
            // hand.
            ui->ClickToContinueText = WB::FitLabel("ClickToContinue", t, {700, 80}, {0, -640}, 48, "");
            ui->ClickToContinueText->gameObject()->SetActive(false);
            ui->ClickToContinueHand =
                CaptionedBox("ClickHand", t, {220, 90}, {0, -730}, {0.96f, 0.8f, 0.65f, 1}, "Tap", 36);
            ui->SkillsPopup = Pictures("SkillsPopup", t, "Perfect, great and good marks", "Marcas perfectas, geniales y buenas");
            // The captions are left blank here because the booster step adds its own title and
            // three lines to this popup.
            ui->BoostersPopup = Pictures("BoostersPopup", t, "", "");
            ui->TipsPopUp = Pictures("TipsPopUp", t, "Tips for a high score", "Consejos para sumar más");
            ui->HandImage = CaptionedBox("Hand", t, {220, 90}, {300, -300}, {0.96f, 0.8f, 0.65f, 1}, "Tap", 36);
            ui->BoosterHand = CaptionedBox("BoosterHand", t, {220, 90}, {-170, -600}, {0.96f, 0.8f, 0.65f, 1}, "Tap", 36);
            // The tutorial's ball: 67 with the bar that tells its speed bonus.
            Engine::Image* ball = WB::Picture("TutorialBall", t, {170, 170}, {0, 620});
            ball->SetColor({1, 0.75f, 0.15f, 1});
            WB::FitLabel("Number", ball->transform(), {140, 110}, {0, 10}, 64, "67");
            WB::TintedBox("TimeLeftBack", ball->transform(), {150, 18}, {0, -70}, {0, 0, 0, 0.5f});
            Engine::Image* bar = WB::Picture("TimeLeft", ball->transform(), {150, 18}, {0, -70});
            // A filled image shows only the part given by its fill amount. The steps animate that
            // amount, and the dark box of the same size and place behind it shows through where
            // the bar has drained.
            bar->SetType(Engine::Image::Type::Filled);
            bar->SetFillMethod(Engine::Image::FillMethod::Horizontal);
            ui->Ball = ball->gameObject();
            ui->BallPercentage = bar;
            ball->gameObject()->SetActive(false);
            // The three tips and the button that goes on.
            const float tipsY[] = {350, 150, -50};
            // Pointers to the three named references let one loop build the boxes and fill the
            // fields. The boxes are 170 high and 200 apart, which leaves a gap of 30 between them.
            Engine::Ref<Engine::GameObject>* tips[] = {&ui->tips_1, &ui->tips_2, &ui->tips_3};
            for (int k = 0; k < 3; ++k) {
                Engine::GameObject* box = WB::TintedBox("Tip" + std::to_string(k + 1), t, {900, 170}, {0, tipsY[k]},
                                                        {0.95f, 0.96f, 1, 1});
                WB::FitLabel("Text", box->transform(), {860, 150}, {0, 0}, 38, "", Engine::Color{0.1f, 0.1f, 0.2f, 1});
                *tips[k] = box;
                box->SetActive(false);
            }
            Engine::Text* next = nullptr;
            // The label and the click handler are set by the tips step when it runs; until then
            // the button is hidden.
            ui->TipsNextButton = WB::LabelledButton("TipsNext", t, {340, 110}, {0, -250}, {0.95f, 0.8f, 0.25f, 1}, "",
                                                    40, Engine::Color{0.1f, 0.1f, 0.2f, 1}, &next);
            ui->TipsNextButtonText = next;
            ui->TipsNextButton->gameObject()->SetActive(false);

            // Upright: above stands over the ball row, below under the cards, over the boosters.
            auto* manager = Kits::GameTutorialManager::Build({t, t, {0, 620, -775}}, ui, AUDIO_KEY_PREFIX);
            // Steps are added in the order of the table, so moving a row moves the step in the
            // tutorial.
            for (const StepEntry& entry : Steps())
                manager->AddStep([&](Engine::GameObject* stepObject) { return MakeStep(stepObject, entry, *ui); });
            root.SetActive(true);
        },
        true);
}

// Call it before the scene is built from the templates. The tutorial goes to the end of the common
// UI, so a template pushed later would come after it.
void BingoTutorialTemplates(SceneTemplates& templates) {
    // Over every popup of the match.
    templates.commonUI.push_back(TutorialTemplate());
}

void RegisterTutorialScene() {
    Engine::SceneManager::Register(TUTORIAL_SCENE, [](Engine::Scene&) {
        // A local copy, so the tutorial is added to this scene's templates only. Both the
        // templates and the option have to be ready before BuildBingoScene reads them.
        SceneTemplates templates = SceneTemplates::Shipped();
        BingoTutorialTemplates(templates);
        SceneOptions options;
        options.tutorial = true;
        BuildBingoScene(options, templates);
    });
}

}  // namespace Bingo
