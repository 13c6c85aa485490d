/*
 * Builds the tutorial's objects over a finished game table and wires them into one manager.
 * BuildTutorial makes the manager on an inactive object, fills its fields from the table and from
 * the small builders above it, hands it to the table's game manager and only then activates it.
 * Panels, markers, highlight boxes, hand and skip button go on the canvas, while the column shades
 * sit next to the columns under the same parent. Column positions are world positions, so they
 * pass through OnCanvas before the hand can use them. The visible pieces start disabled or
 * inactive.
 */
#include "Games/Sumtor/Tutorial/TutorialOverlay.h"

#include <memory>
#include <string>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Animation.h"
#include "Engine/Motion/AnimationClip.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Games/Sumtor/Board.h"
#include "Games/Sumtor/CardContainerGame.h"
#include "Games/Sumtor/GameManager.h"
#include "Games/Sumtor/GameplayUI.h"
#include "Games/Sumtor/SumtorScene.h"
#include "Games/Sumtor/Tutorial/NewTutorialManager.h"
#include "Games/Sumtor/Tutorial/NewTutorialWidgets.h"

namespace Sumtor {

using namespace VEDErire::WidgetBuild;

namespace {

const Engine::Color PANEL_HIDDEN{0.02f, 0.1f, 0.07f, 0};
const Engine::Color PANEL_SHOWN{0.02f, 0.1f, 0.07f, 0.92f};
const Engine::Color DIM_SHOWN{0, 0, 0, 0.6f};
// The two hand colours differ only in alpha, so going from one to the other changes opacity and
// not hue.
const Engine::Color HAND_SHOWN{1, 0.84f, 0.25f, 1};
const Engine::Color HAND_HIDDEN{1, 0.84f, 0.25f, 0};

// Where a point of the world shows on the canvas, in the canvas's own units.
Engine::Vector3 OnCanvas(Engine::Transform* canvas, const Engine::Camera* camera, Engine::Vector3 world) {
    // Goes from world to screen and from screen to the canvas rectangle. A canvas without a
    // RectTransform, or a failed conversion, gives the zero vector, which callers can't tell from
    // a real point at the canvas's origin.
    auto* rect = dynamic_cast<Engine::RectTransform*>(canvas);
    const Engine::Vector2 screen = Engine::RectTransformUtility::WorldToScreenPoint(camera, world);
    Engine::Vector2 local;
    if (!rect || !Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, nullptr, &local))
        return {};
    return {local.x, local.y, 0};
}

// A marker is an empty element that only carries a position; its 10 by 10 size shows nothing.
Engine::Transform* MarkerAt(const std::string& name, Engine::Transform* canvas, Engine::Vector3 at) {
    Engine::GameObject* marker = Element(name, canvas, {10, 10});
    marker->transform()->SetLocalPosition(at);
    return marker->transform();
}

// The shade is a sibling of the column, not its child, and copies the column's size and world
// position once, so it doesn't follow a column that moves later. A column without a rectangle gets
// a 2 by 5 shade. Raycasts are off so that the shade never takes a tap meant for the cards.
Engine::GameObject* Shade(const std::string& name, CardContainerGame* column, Engine::Color color) {
    Engine::Transform* parent = column->transform()->parent();
    const Engine::RectTransform* rect = RectOf(column->gameObject());
    Engine::Image* shade = Picture(name, parent, rect ? rect->sizeDelta() : Engine::Vector2{2, 5});
    shade->transform()->SetPosition(column->transform()->position());
    shade->SetColor(color);
    shade->SetRaycastTarget(false);
    shade->gameObject()->SetActive(false);
    return shade->gameObject();
}

// Pass null for text to get a bare panel, as the dim does; otherwise the words component is handed
// back through it. The label is inset from the panel, so an 1100 by 230 panel gets a 1040 by 190
// label.
NewTutorialPanel* BuildPanel(const std::string& name, Engine::Transform* canvas, Engine::Vector2 size,
                             Engine::Vector2 position, Engine::Color shown, NewTutorialText** text) {
    Engine::Image* image = Picture(name, canvas, size, position);
    image->SetRaycastTarget(false);
    auto* panel = image->gameObject()->AddComponent<NewTutorialPanel>();
    panel->_image = image;
    // The starting colour is the shown colour with alpha 0, so PANEL_SHOWN begins at (0.02, 0.1,
    // 0.07, 0) and ends at alpha 0.92.
    panel->_panelInitColor = {shown.r, shown.g, shown.b, 0};
    panel->_panelFinalColor = shown;
    panel->DisablePanel();
    if (text) {
        Engine::Text* label = Caption("Text", image->transform(), {size.x - 60, size.y - 40}, {}, 40, "",
                                      Engine::Color::White(), 22);
        auto* words = label->gameObject()->AddComponent<NewTutorialText>();
        words->_myCanvas = label->gameObject()->AddComponent<Engine::CanvasGroup>();
        words->_text = label;
        words->DisableText();
        *text = words;
    }
    return panel;
}

Engine::GameObject* Highlight(const std::string& name, Engine::Transform* canvas, Engine::Vector2 size,
                              Engine::Vector2 position) {
    Engine::Image* box = Picture(name, canvas, size, position);
    box->SetColor({1, 0.85f, 0.25f, 0.3f});
    box->SetRaycastTarget(false);
    box->gameObject()->SetActive(false);
    return box->gameObject();
}

}  // namespace

// Returns null and builds nothing without a valid table or a canvas. Single columns, the hud and
// the table's manager may still be null, and the steps that need them are then skipped.
NewTutorialManager* BuildTutorial(const SceneTable& table, Engine::Transform* canvas) {
    if (!table || !canvas) return nullptr;
    Engine::Camera* camera = table.camera;

    // The dim behind everything, then the panels over it.
    auto* background = BuildPanel("TutorialBackground", canvas, {1920, 1080}, {}, DIM_SHOWN, nullptr);
    Stretch(background->gameObject());
    NewTutorialText* tabletText = nullptr;
    NewTutorialText* mobileText = nullptr;
    // Under the columns, right of the current card and left of the undo button.
    NewTutorialPanel* tablet = BuildPanel("TutorialPanelTablet", canvas, {1100, 230}, {110, -395}, PANEL_SHOWN, &tabletText);
    NewTutorialPanel* mobile = BuildPanel("TutorialPanelMobile", canvas, {900, 300}, {110, -360}, PANEL_SHOWN, &mobileText);
    // Both layouts are built and handed over switched off; the choice between them isn't made
    // here.
    tablet->gameObject()->SetActive(false);
    mobile->gameObject()->SetActive(false);

    // The object is inactive before the component is added, so the manager doesn't wake until the
    // fields below are filled.
    auto* manager = [&] {
        Engine::GameObject* object = Engine::GameObject::Create("NewTutorialManager");
        object->SetActive(false);
        return object->AddComponent<NewTutorialManager>();
    }();
    manager->_customPokerCardList = NewTutorialManager::LoadTutorialDeck();
    manager->_gameManager = table.manager;
    manager->_container1 = table.columns[0];
    manager->_container2 = table.columns[1];
    manager->_container3 = table.columns[2];
    manager->_container4 = table.columns[3];
    manager->_myTutorialPanelTablet = tablet;
    manager->_myTutorialPanelMobile = mobile;
    manager->_myTutorialTextTablet = tabletText;
    manager->_myTutorialTextMobile = mobileText;
    manager->_myTutorialBckg = background;

    // A marker over the lower half of each column, where the hand points.
    Engine::Transform* markers[4] = {};
    for (int i = 0; i < 4; ++i) {
        CardContainerGame* column = table.columns[static_cast<std::size_t>(i)];
        // A missing column leaves its marker null and its two shades unset, while the other
        // columns keep their own slots.
        if (!column) continue;
        // This offset is in world units, so it is added before the projection; the undo marker's
        // offset is in canvas units and is added after it.
        const Engine::Vector3 at = column->transform()->position() + Engine::Vector3{0.3f, -1.0f, 0};
        markers[i] = MarkerAt("Column" + std::to_string(i + 1) + "Pos", canvas, OnCanvas(canvas, camera, at));
        const auto slot = static_cast<std::size_t>(i);
        manager->_darkColumns[slot] = Shade("DarkColumn" + std::to_string(i + 1), column, {0, 0, 0, 0.55f});
        manager->_brightColumns[slot] = Shade("BrightColumn" + std::to_string(i + 1), column, {1, 0.9f, 0.45f, 0.22f});
    }
    manager->_column1Pos = markers[0];
    manager->_column2Pos = markers[1];
    manager->_column3Pos = markers[2];
    manager->_column4Pos = markers[3];

    GameplayUI* hud = table.hud;
    Engine::Button* undo = hud ? hud->_rollBackButtonNew.Get() : nullptr;
    manager->_undoButton = undo;
    // Without an undo button, neither its marker nor its highlight box is made.
    if (undo) {
        const Engine::Vector3 at = OnCanvas(canvas, nullptr, undo->transform()->position());
        manager->_buttonUndoPos = MarkerAt("ButtonUndoPos", canvas, at + Engine::Vector3{40, -30, 0});
        manager->_undoBox = Highlight("UndoBox", canvas, {280, 130}, {at.x, at.y});
    }
    manager->_pointsBox = Highlight("PointsBox", canvas, {540, 100}, {-640, 485});

    // The hand: a round pointer that says what to do.
    Engine::Image* handImage = Picture("TutorialHand", canvas, {110, 110});
    handImage->SetRaycastTarget(false);
    auto* hand = handImage->gameObject()->AddComponent<NewTutorialHand>();
    hand->_myHand = handImage;
    hand->_panelInitColor = HAND_HIDDEN;
    hand->_panelFinalColor = HAND_SHOWN;
    hand->_startMarker = markers[0];
    Engine::Text* tap = Label("PointerWord", handImage->transform(), {110, 60});
    tap->SetFontSize(30);
    tap->SetText("TAP");
    tap->SetColor({0.05f, 0.2f, 0.12f, 1});
    hand->_label = tap;
    auto* animation = handImage->gameObject()->AddComponent<Engine::Animation>();
    auto clip = std::make_shared<Engine::AnimationClip>(NewTutorialHand::TAP_CLIP, 0.6f);
    animation->AddClip(clip, NewTutorialHand::TAP_CLIP);
    // The tap clip must not run by itself, because the hand starts out disabled.
    animation->playAutomatically = false;
    hand->_myAnim = animation;
    // Disabled only once its image, colours, label and animation are in place.
    hand->DisableHand();
    manager->_myTutorialHand = hand;

    Engine::Text* skipLabel = nullptr;
    Engine::Button* skip = TextButton("SkipTutorial", canvas, {220, 76}, {-810, 385}, &skipLabel);
    skipLabel->SetText("SKIP");
    skipLabel->SetFontSize(34);
    skipLabel->SetColor({0.05f, 0.2f, 0.12f, 1});
    skip->gameObject()->SetActive(false);
    manager->_skipButton = skip;

    // Linked before activation, so the game manager already knows the tutorial when the tutorial
    // manager wakes.
    if (table.manager) table.manager->_tutorial = manager;
    manager->gameObject()->SetActive(true);
    return manager;
}

}  // namespace Sumtor
