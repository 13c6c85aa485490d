#include "Games/Bubble/Scene/BubbleTutorialScene.h"

#include <string>
#include <vector>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Games/Bubble/Grid/BubbleItem.h"
#include "Games/Bubble/Grid/BubblesPanelPresenter.h"
#include "Games/Bubble/Scene/BubbleScene.h"
#include "Games/Bubble/Shooter/ShooterPresenter.h"
#include "Games/Bubble/Tutorial/BubbleTutUIElements.h"
#include "Games/Bubble/Tutorial/TutorialSteps.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/Kits/Tutorial/GameTutorialPopUp.h"

namespace Bubble {

using namespace VEDErire::WidgetBuild;

namespace {

using Kits::TutorialPopupPosition;

enum class StepKind { ShowText, ShowBoosters, SetCombo, ContinueExplosion };

// A step of the tutorial as the scene sets it. A trigger the game never raises ("NEXT") leaves the
// step to its next button.
struct StepEntry {
    StepKind kind;
    const char* title;
    const char* description;
    const char* trigger;
    bool nextButton = false;
    bool blockInput = true;
    bool showHand = false;
    TutorialPopupPosition position = TutorialPopupPosition::Top;
    std::vector<std::string> targets = {};
};

constexpr const char* NEXT_ONLY = "NEXT";

// The steps in order. The first shot is the combo's: the tutorial's first ball makes a cluster at
// once, whose explosions are held until the player has read about them, so no free shot comes
// before it (it would hold the match with nothing left to release it). The shooter is free only
// where the player is asked to shoot; the steps that
// need play the tutorial level may not give at once (a charged booster, a freed animal) also
// offer their next button, so that no one is held there.
const std::vector<StepEntry>& Steps() {
    static const std::vector<StepEntry> steps = {
        {StepKind::ShowText, "#TUT_BUBBLE_WELCOME_TITLE", "#TUT_BUBBLE_WELCOME_DESC", "START"},
        {StepKind::ShowText, "#TUT_BUBBLE_EXCHANGE_TITLE", "#TUT_BUBBLE_EXCHANGE_DESC", "EXCHANGE", false, true,
         false, TutorialPopupPosition::Top, {"Exchange"}},
        {StepKind::SetCombo, "#TUT_BUBBLE_COMBO_TITLE", "#TUT_BUBBLE_COMBO_DESC", "SHOOT", false, false, true},
        // The combo's explosions are held while this is read, until the shooter waits again; the
        // next step lets them go on.
        {StepKind::ShowText, "#TUT_BUBBLE_CLUSTER_TITLE", "#TUT_BUBBLE_CLUSTER_DESC", "CHANGETOWAIT"},
        {StepKind::ContinueExplosion, "#TUT_BUBBLE_CLUSTER_TITLE", "#TUT_BUBBLE_EXPLODE_DESC", NEXT_ONLY, true},
        {StepKind::ShowBoosters, "#TUT_BUBBLE_BOOSTERS_TITLE", "#TUT_BUBBLE_BOOSTERS_DESC", NEXT_ONLY, true, true,
         false, TutorialPopupPosition::Bottom},
        {StepKind::ShowText, "#TUT_BUBBLE_BOOSTERS_TITLE", "#TUT_BUBBLE_CHARGE_DESC", "BOOSTERACTIVE", true, false},
        {StepKind::ShowText, "#TUT_BUBBLE_BOOSTERS_TITLE", "#TUT_BUBBLE_USE_DESC", "USEBOOSTER", true, false},
        {StepKind::ShowText, "#TUT_BUBBLE_ANIMALS_TITLE", "#TUT_BUBBLE_ANIMALS_DESC", "ANIMAL", true, false},
        {StepKind::ShowText, "#TUT_BUBBLE_DONE_TITLE", "#TUT_BUBBLE_DONE_DESC", NEXT_ONLY, true, true, false,
         TutorialPopupPosition::Center},
    };
    return steps;
}

// A plain coloured box with a caption, hidden until a step shows it.
Engine::GameObject* CaptionedBox(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                                 Engine::Vector2 position, Engine::Color color, const std::string& caption,
                                 int fontSize) {
    Engine::Image* box = Picture(name, parent, size, position);
    box->SetColor(color);
    box->SetRaycastTarget(false);
    Engine::Text* label = Label("Caption", box->transform(), {size.x - 40, size.y - 20});
    label->SetText(caption);
    label->SetFontSize(fontSize);
    label->SetColor(Engine::Color::Black());
    box->gameObject()->SetActive(false);
    return box->gameObject();
}

// The boosters picture of one language: the five boosters named in it.
Engine::GameObject* BoostersPicture(const char* language, Engine::Transform* parent, const std::string& caption) {
    return CaptionedBox(std::string("BoostersImage") + language, parent, {900, 420}, {0, 180},
                        {0.75f, 0.88f, 1, 1}, caption, 44);
}

// The actions reach the presenters of the scene as they are when a step runs.
void ConnectActions(BubbleTutUIElements& elements) {
    elements.blockShooter = [](bool block) {
        if (auto* shooter = Engine::FindObjectOfType<ShooterPresenter>()) shooter->BlockInputInTutorial(block);
    };
    elements.setComboForTutorial = [](bool setBalls, Engine::Rect rectToShoot) {
        if (auto* grid = Engine::FindObjectOfType<BubblesPanelPresenter>())
            grid->SetComboForTutorial(setBalls, rectToShoot);
    };
    elements.continueExplosions = [] {
        for (Engine::GameObject* root : Engine::AllRootObjects())
            for (BubbleItem* bubble : root->GetComponentsInChildren<BubbleItem>(true))
                bubble->ContinueExplossionForTutorial();
    };
}

Kits::TutorialExecutionStep* MakeStep(Engine::GameObject* object, const StepEntry& entry, Engine::GameObject* hand,
                                      Engine::RectTransform* shootArea, Engine::GameObject* shootMask) {
    Kits::TutorialExecutionStep* step = nullptr;
    switch (entry.kind) {
        case StepKind::ShowText: {
            auto* text = object->AddComponent<StepBubbleShowText>();
            text->_blockInput = entry.blockInput;
            text->_showHand = entry.showHand;
            text->_hand = hand;
            step = text;
            break;
        }
        case StepKind::ShowBoosters:
            step = object->AddComponent<StepBubbleShowBoosters>();
            break;
        case StepKind::SetCombo: {
            auto* combo = object->AddComponent<StepBubbleSetCombo>();
            combo->SetBalls = true;
            combo->_showHand = entry.showHand;
            combo->_hand = hand;
            combo->_shootArea = shootArea;
            combo->_shootMask = shootMask;
            step = combo;
            break;
        }
        case StepKind::ContinueExplosion:
            step = object->AddComponent<StepBubbleContinueExplossion>();
            break;
    }
    step->stepTitle = entry.title;
    step->stepDescription = entry.description;
    step->showNextButton = entry.nextButton;
    step->popupPosition = entry.position;
    step->objectsToTarget = entry.targets;
    step->eventTrigger = entry.trigger;
    return step;
}

// The tutorial over the match: its pictures, hand and shooting area, the shared popup, and the
// manager with the steps; for the 1080 x 1920 canvas of the game's popups.
Engine::Template TutorialTemplate() {
    return Engine::Template(
        "BubbleTutorial",
        [](Engine::GameObject& root) {
            root.SetActive(false);
            Stretch(&root);
            Engine::Transform* t = root.transform();
            auto* elements = root.AddComponent<BubbleTutUIElements>();
            ConnectActions(*elements);
            elements->BoostersImageEN = BoostersPicture(
                "EN", t, "Extra time, x2, two-colour ball, supersonic and gold ball");
            elements->BoostersImageES = BoostersPicture(
                "ES", t, "Tiempo extra, x2, bola bicolor, supersónica y bola de oro");
            elements->BoostersImageFR = BoostersPicture(
                "FR", t, "Temps bonus, x2, balle bicolore, supersonique et balle d'or");
            // Where the combo is shot from: the middle of the screen, above the shooter.
            Engine::GameObject* area = Element("ShootArea", t, {1000, 700}, {0, -200});
            Engine::GameObject* mask = CaptionedBox("ShootMask", t, {1000, 700}, {0, -200},
                                                    {1, 0.95f, 0.4f, 0.25f}, "Aim from here", 48);
            Engine::GameObject* hand =
                CaptionedBox("Hand", t, {260, 110}, {250, -450}, {0.96f, 0.8f, 0.65f, 1}, "Hold, aim, let go", 30);
            auto* manager = Kits::GameTutorialManager::Build({t, t, {}}, elements, std::string(GAME_SCENE) + ".");
            for (const StepEntry& entry : Steps())
                manager->AddStep([&](Engine::GameObject* stepObject) {
                    return MakeStep(stepObject, entry, hand, RectOf(area), mask);
                });
            root.SetActive(true);
        },
        true);
}

}  // namespace

void BubbleTutorialTemplates(SceneTemplates& templates) {
    // Over every popup of the match, the start screen's too.
    templates.commonUI.push_back(TutorialTemplate());
}

}  // namespace Bubble
