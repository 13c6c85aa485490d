/*
 * Builds the tour elements as one object tree and gives access to it. Get returns the tree that
 * Find sees in the scene, or instantiates the template, whose Build callback creates the overlays,
 * bubbles, pointers and explanations and stores each in a field of TutorialElements. Creation
 * order matters in Build, because later siblings draw over earlier ones. HideAll works through the
 * same fields to put lifted elements back and hide everything.
 */
#include "Code/Tutorial/Elements/TutorialElements.h"

#include "Code/Core/ZUVManager.h"
#include "Code/Tutorial/Elements/ArrowTutorial.h"
#include "Code/Tutorial/Elements/BubbleTipTutorial.h"
#include "Code/Tutorial/Elements/CharacterStepController.h"
#include "Code/Tutorial/Elements/HighlightElementTutorial.h"
#include "Code/Tutorial/Elements/TutorialArt.h"
#include "Code/UI/Core/ScreenRoots.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

namespace {

using namespace WidgetBuild;

constexpr Engine::Color POINTER_COLOR = {1, 0.84f, 0.2f, 1};
constexpr Engine::Color BUBBLE_COLOR = {0.97f, 0.97f, 1, 1};
constexpr Engine::Color BUBBLE_TEXT = {0.1f, 0.12f, 0.2f, 1};

// Shared by both pointers. The arrow sprite is white, so POINTER_COLOR alone decides its colour.
// Raycasts are off so that the picture doesn't take a tap meant for the element beneath it.
Engine::Image* Pointer(Engine::Transform* parent) {
    Engine::Image* picture = Picture("Pointer", parent, {150, 150});
    picture->SetSprite(TutorialArt::Arrow());
    picture->SetPreserveAspect(true);
    picture->SetColor(POINTER_COLOR);
    picture->SetRaycastTarget(false);
    return picture;
}

// Works for the three overlay types because the fields it fills belong to their common base,
// HighlightOverlay. The overlay is returned inactive.
template <class Overlay>
Overlay* MakeOverlay(const char* name, Engine::Transform* parent) {
    Engine::GameObject* go = Element(name, parent, {});
    Stretch(go);
    auto* overlay = go->AddComponent<Overlay>();
    // The dim layer and its touch area come first, so that lifted elements draw over them. The
    // touch area is clear: what a person sees is the dim.
    Engine::GameObject* dim = Element("Dim", go->transform(), {});
    Stretch(dim);
    auto* image = dim->AddComponent<Engine::Image>();
    image->SetColor({0.02f, 0.03f, 0.08f, 0});
    // The dim picture ignores raycasts and leaves taps to the touch area.
    image->SetRaycastTarget(false);
    Engine::GameObject* area = Element("TouchArea", go->transform(), {});
    Stretch(area);
    // A button needs a graphic to be hit, and a fully transparent image is enough for that. The
    // None transition below keeps the button from tinting it on a press.
    auto* clear = area->AddComponent<Engine::Image>();
    clear->SetColor({0, 0, 0, 0});
    auto* button = area->AddComponent<Engine::Button>();
    button->SetTargetGraphic(clear);
    button->SetTransition(Engine::Selectable::Transition::None);
    overlay->backgroundImage = image;
    overlay->backgroundButton = button;
    // Differs from targetColor in alpha alone, so the dim keeps its hue while it fades. The gap of
    // 0.72 is about 72 steps of HighlightElementTutorial's 0.01, 8 of
    // HighlightElementTutorial004's 0.1 or 36 of HighlightElementList's 0.02.
    overlay->initColor = {0.02f, 0.03f, 0.08f, 0};
    overlay->targetColor = {0.02f, 0.03f, 0.08f, 0.72f};
    go->SetActive(false);
    return overlay;
}

// Long tips wrap, and best fit may shrink them from size down to half of it. The division is on
// integers, so a size of 45 gives a minimum of 22.
Engine::Text* BubbleText(const char* name, Engine::Transform* parent, int size) {
    Engine::Text* text = Label(name, parent, {0, 0});
    text->SetFontSize(size);
    text->SetColor(BUBBLE_TEXT);
    text->SetHorizontalOverflow(Engine::HorizontalWrapMode::Wrap);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(size / 2);
    text->SetResizeTextMaxSize(size);
    return text;
}

// The layout controls and expands its children both ways, so the texts of a bubble share its whole
// area and need no size of their own.
Engine::VerticalLayoutGroup* BubbleLayout(Engine::GameObject* bubble) {
    auto* layout = bubble->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(true);
    layout->SetChildForceExpandHeight(true);
    return layout;
}

// Passed to Engine::Template as the builder and run on a bare root. Moving a block here changes
// what covers what on screen; a new element also needs a field in TutorialElements and a line in
// HideAll, or it won't be hidden with the rest.
void Build(Engine::GameObject& root) {
    auto* elements = root.AddComponent<TutorialElements>();
    auto* canvas = root.AddComponent<Engine::Canvas>();
    // Without the override a canvas nested under another takes its parent's order, and
    // SORTING_ORDER would have no effect.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(TutorialElements::SORTING_ORDER);
    // A nested canvas needs a raycaster of its own, or the buttons on it receive no taps.
    root.AddComponent<Engine::GraphicRaycaster>();
    elements->canvas = canvas;

    // The overlays first, the pointers and bubbles over them, the explanations over all.
    elements->highlight = MakeOverlay<HighlightElementTutorial>("Highlight", root.transform());
    elements->highlight004 = MakeOverlay<HighlightElementTutorial004>("HighlightGroup", root.transform());
    elements->highlightList = MakeOverlay<HighlightElementList>("HighlightList", root.transform());

    Engine::GameObject* bubble = TintedBox("TipBubble", root.transform(), {}, {}, BUBBLE_COLOR);
    auto* tip = bubble->AddComponent<BubbleTipTutorial>();
    tip->rect = RectOf(bubble);
    tip->verticalLayout = BubbleLayout(bubble);
    tip->tutorialTipText = BubbleText("Tip", bubble->transform(), BubbleTipTutorial::maxFontSize);
    // Positioned once its references are set, so the bubble has a starting place before a step
    // first shows it.
    tip->SetPosition(BubbleTipTutorial::Position::MIDDLE);
    bubble->SetActive(false);
    elements->bubbleTip = tip;

    Engine::GameObject* titled = TintedBox("TitledBubble", root.transform(), {}, {}, BUBBLE_COLOR);
    auto* titledTip = titled->AddComponent<BubbleTipButtonTutorial>();
    titledTip->rect = RectOf(titled);
    titledTip->verticalLayout = BubbleLayout(titled);
    // The title is created before the tip because a vertical layout stacks its children in sibling
    // order, the first on top.
    titledTip->tutorialTipTextTitle =
        BubbleText("Title", titled->transform(), BubbleTipButtonTutorial::maxTitleFontSize);
    titledTip->tutorialTipText = BubbleText("Tip", titled->transform(), BubbleTipButtonTutorial::maxFontSize);
    titledTip->SetPosition(BubbleTipButtonTutorial::PositionBubbleTipButton::MID);
    titled->SetActive(false);
    elements->bubbleButton = titledTip;

    // The onboarding pointer: a container along the top edge, the picture inside it.
    Engine::GameObject* container = Element("PointerBand", root.transform(), {});
    Engine::Image* picture = Pointer(container->transform());
    auto* arrow = picture->gameObject()->AddComponent<ArrowTutorial>();
    arrow->arrow = picture->rectTransform();
    arrow->arrowParent = RectOf(container);
    arrow->handSprite = TutorialArt::Hand();
    arrow->arrowSprite = TutorialArt::Arrow();
    arrow->ResetPosition();
    // The container is switched off here, not the picture, whose own active flag stays on. The
    // league pointer below has no container, so its picture is switched off itself.
    container->SetActive(false);
    elements->arrow = arrow;

    // The league pointer: its picture anchored at the middle of the screen.
    Engine::Image* leaguePicture = Pointer(root.transform());
    // Pointer gives both pictures the same name; this tells the two apart in the hierarchy.
    leaguePicture->gameObject()->SetName("LeaguePointer");
    auto* league = leaguePicture->gameObject()->AddComponent<ArrowTutorialLeague>();
    league->arrow = leaguePicture->rectTransform();
    league->handSprite = TutorialArt::Hand();
    league->arrowSprite = TutorialArt::Arrow();
    leaguePicture->gameObject()->SetActive(false);
    elements->leagueArrow = league;

    Engine::GameObject* characters = Element("CharacterSteps", root.transform(), {});
    Stretch(characters);
    // Kept inactive while the controller is added, so that its Awake doesn't run before the step
    // database is assigned. Unlike the other elements, this object is left active at the end.
    characters->SetActive(false);
    auto* controller = characters->AddComponent<CharacterStepController>();
    controller->_onboardingStepDatabase = &OnboardingStepDatabase::Default();
    characters->SetActive(true);
    elements->characterSteps = controller;
}

}  // namespace

Engine::Template TutorialElements::Template() {
    return Engine::Template(OBJECT_NAME, Build, true);
}

// Passing true includes inactive objects, so a tree that is switched off is found rather than
// built a second time.
TutorialElements* TutorialElements::Find() {
    return Engine::FindObjectOfType<TutorialElements>(true);
}

// The scene is searched on each call and nothing is cached, so a tree destroyed with its scene is
// simply made again. With a UI manager the new tree goes under it, stretched to its area and put
// on the UI layer.
TutorialElements* TutorialElements::Get() {
    if (TutorialElements* found = Find()) return found;
    ZUVManager* app = ZUVManager::Instance();
    UIManager* ui = app ? app->GetUIManager() : nullptr;
    if (ui) {
        Engine::GameObject* go = Engine::Instantiate(Template(), ui->transform());
        WidgetBuild::Stretch(go);
        go->SetLayer(ScreenRoots::UI_LAYER);
        return go->GetComponent<TutorialElements>();
    }
    // Without the lobby: a canvas of its own at the lobby's reference size.
    Engine::GameObject* canvasRoot = Engine::GameObject::CreateUI("TutorialCanvas");
    canvasRoot->AddComponent<Engine::Canvas>();
    auto* scaler = canvasRoot->AddComponent<Engine::CanvasScaler>();
    // Scaling with the screen keeps the template's fixed sizes in proportion: on a 540 by 960
    // screen the scale is 0.5, and the 150-unit pointer covers 75 pixels.
    scaler->uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    Engine::GameObject* go = Engine::Instantiate(Template(), canvasRoot->transform());
    WidgetBuild::Stretch(go);
    return go->GetComponent<TutorialElements>();
}

// Each reference is tested first, so an element that is missing doesn't keep the others from being
// hidden.
void TutorialElements::HideAll() {
    if (CharacterStepController* c = characterSteps.Get()) c->HideCharacterStep();
    if (ArrowTutorial* a = arrow.Get()) a->Enabled(false);
    if (ArrowTutorialLeague* a = leagueArrow.Get()) a->Enabled(false);
    // The casts give the braced list a single element type, which the loop needs because the three
    // pointers are of different classes.
    for (HighlightOverlay* o :
         {static_cast<HighlightOverlay*>(highlight.Get()), static_cast<HighlightOverlay*>(highlight004.Get()),
          static_cast<HighlightOverlay*>(highlightList.Get())})
        if (o) {
            // Lifted elements go back to their parents before the overlay is switched off; one
            // still beneath it would disappear from its own screen along with it.
            o->RestoreTargetToHisOldParent();
            o->Enabled(false);
        }
    if (BubbleTipTutorial* b = bubbleTip.Get()) b->Enabled(false);
    if (BubbleTipButtonTutorial* b = bubbleButton.Get()) b->Enabled(false);
}

}  // namespace VEDErire
