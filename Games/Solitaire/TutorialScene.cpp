/*
 * Builds two scenes in code: the interactive tutorial and the quick tutorial with its rules pages.
 * For the first, step data is read from JSON and filtered, the table is dealt, and the piles and
 * HUD buttons become named places. MakeStep then turns each entry into a step component, replacing
 * place names with transforms. The pointers, stock blocker and HUD reach the tutorial manager
 * through one shared elements component. The quick tutorial uses neither the table nor the step
 * data.
 */
#include "Games/Solitaire/TutorialScene.h"

#include <map>
#include <optional>

#include "Code/Core/Dispatcher.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Settings/BuildSettings.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/CardTable.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/Kits/Tutorial/GameTutorialPopUp.h"
#include "Games/Kits/Tutorial/QuickTutorialController.h"
#include "Games/Solitaire/CardContainerCompleted.h"
#include "Games/Solitaire/CardContainerGame.h"
#include "Games/Solitaire/DeckController.h"
#include "Games/Solitaire/GameplayUI.h"
#include "Games/Solitaire/GraveyardController.h"
#include "Games/Solitaire/QuickTutorialPages.h"
#include "Games/Solitaire/SolitaireScene.h"
#include "Games/Solitaire/SolitaireTutUIElements.h"
#include "Games/Solitaire/TutorialSteps.h"

namespace Solitaire {

using namespace VEDErire::WidgetBuild;

namespace {

// Keep this list in line with MakeStep, whose last branch takes whatever is left: a kind added
// only here would be built as a ReDraw step. The comparison is case-sensitive.
bool KnownKind(const std::string& kind) {
    return kind == "Welcome" || kind == "ShowDeck" || kind == "ShowText" || kind == "ReDraw";
}

Engine::Canvas* ScreenCanvas(const std::string& name, int sortingOrder) {
    return Kits::LandscapeScreenCanvas(name, sortingOrder, true)->GetComponent<Engine::Canvas>();
}

// A pointer: a labelled shape beside its place, never in the way of a tap.
Engine::GameObject* Pointer(const std::string& name, Engine::Transform* parent, Engine::Color color,
                            Engine::Vector2 offset, Engine::Vector2 size) {
    // The tiny root marks the exact spot and the shape hangs off it by the offset. Moving the root
    // to a place therefore leaves the hand, at {70, -110}, beside its target, while the circle,
    // with no offset, lies on it.
    Engine::GameObject* root = Element(name, parent, {1, 1});
    Engine::Image* shape = Picture("Shape", root->transform(), size, offset);
    shape->SetColor(color);
    shape->SetRaycastTarget(false);
    Engine::Text* label = Label("Label", shape->transform(), size);
    label->SetText(name == "Circle" ? "HERE" : name == "Arrow" ? "LOOK" : "TAP");
    label->SetFontSize(30);
    label->SetColor(Engine::Color::Black());
    root->SetActive(false);
    return root;
}

// The places the steps point at, by name: the piles where the camera shows them, the HUD's buttons.
std::map<std::string, Engine::Ref<Engine::Transform>> Places(const Table& table, Engine::Transform* parent) {
    std::map<std::string, Engine::Ref<Engine::Transform>> places;
    auto world = [&](const std::string& name, Engine::Component* pile) {
        // A missing pile or camera leaves the name out of the map. A step that uses it then gets a
        // warning and an empty reference from PlaceNamed.
        if (!pile || !table.camera) return;
        Engine::GameObject* place = Engine::GameObject::Create(name + "Place", parent);
        // The pile's screen position is taken once, at build time. The place does not follow if
        // the pile or the camera moves later.
        place->transform()->SetPosition(table.camera->WorldToScreenPoint(pile->transform()->position()));
        places[name] = place->transform();
    };
    world("Stock", table.deck);
    world("Waste", table.waste);
    // Names count from 1, so columns[0] becomes "Column1". A null column loses only its own name;
    // the others keep their numbers.
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        world("Column" + std::to_string(i + 1), table.columns[i]);
    for (std::size_t i = 0; i < table.foundations.size(); ++i)
        world("Foundation" + std::to_string(i + 1), table.foundations[i]);
    if (table.hud) {
        if (Engine::Button* undo = table.hud->_rollBackButton.Get()) places["UndoButton"] = undo->transform();
        if (Engine::Button* pause = table.hud->_pauseButton.Get()) places["PauseButton"] = pause->transform();
    }
    return places;
}

Engine::Ref<Engine::Transform> PlaceNamed(const std::map<std::string, Engine::Ref<Engine::Transform>>& places,
                                          const std::string& name) {
    // An empty name means the step points at nothing, so it gives an empty reference without a
    // warning. Only a name that was written but is not in the map is logged.
    if (name.empty()) return {};
    auto it = places.find(name);
    if (it == places.end()) {
        Engine::Debug::LogWarning("Solitaire: the tutorial names no place \"" + name + "\"");
        return {};
    }
    return it->second;
}

// The blocker over the stock: it takes the taps meant for it, so no more cards are drawn.
Engine::GameObject* StockBlocker(const Table& table) {
    if (!table.deck) return nullptr;
    // The blocker becomes a sibling of the deck, not its child, and is then moved to the deck's
    // position.
    Engine::Transform* tableRoot = table.deck->transform()->parent();
    // The extra 0.1 in width and height reaches 0.05 past the card on each side when centred on
    // it.
    Engine::GameObject* blocker = Element("BlockDeckOfCards", tableRoot,
                                          {TableLayout::CARD_WIDTH + 0.1f, TableLayout::CARD_HEIGHT + 0.1f});
    blocker->transform()->SetPosition(table.deck->transform()->position());
    blocker->AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.45f});
    Engine::Text* label = Label("Label", blocker->transform(), {TableLayout::CARD_WIDTH * 100, 60});
    // The label is laid out 100 times larger and scaled back by 0.01, so its width ends up as one
    // card width and its font size of 30 as 0.3 in the table's units. Change the size and the
    // scale together.
    label->transform()->SetLocalScale({0.01f, 0.01f, 1});
    label->SetFontSize(30);
    label->SetText("LOCKED");
    label->SetColor(Engine::Color::White());
    // Starts hidden, so the stock can be tapped until the blocker is switched on through the
    // elements component.
    blocker->SetActive(false);
    return blocker;
}

// Copies the fields shared by all kinds of step. The cast of popupPosition does no check: Parse
// keeps it within 0 to 2, and a list built by other means must do the same.
void Common(Kits::TutorialExecutionStep& step, const TutorialStepData& data) {
    step.stepTitle = data.stepTitle;
    step.stepDescription = data.stepDescription;
    step.showPopup = data.showPopup;
    step.showNextButton = data.showNextButton;
    step.showBlackBackground = data.showBlackBackground;
    step.popupPosition = static_cast<Kits::TutorialPopupPosition>(data.popupPosition);
    step.hideSkipButton = data.hideSkipButton;
    step.objectsToTarget = data.objectsToTarget;
    step.eventTrigger = data.eventTrigger;
}

// Adds the component for the entry's kind to the object and fills it in. Fields a kind does not
// use are ignored without a message, such as ShowCircle or OpenPause on a ShowDeck step.
Kits::TutorialExecutionStep* MakeStep(Engine::GameObject* object, const TutorialStepData& data,
                                      const std::map<std::string, Engine::Ref<Engine::Transform>>& places) {
    Kits::TutorialExecutionStep* step = nullptr;
    if (data.Kind == "Welcome") {
        step = object->AddComponent<StepSolitaireWelcome>();
    } else if (data.Kind == "ShowDeck") {
        auto* deck = object->AddComponent<StepSolitaireShowDeck>();
        deck->ShowHand = data.ShowHand;
        deck->HandPosition = PlaceNamed(places, data.HandPosition);
        deck->ShowArrow = data.ShowArrow;
        deck->ArrowPosition = PlaceNamed(places, data.ArrowPosition);
        step = deck;
    } else if (data.Kind == "ShowText") {
        auto* text = object->AddComponent<StepSolitaireShowText>();
        text->ShowCircle = data.ShowCircle;
        text->CirclePosition = PlaceNamed(places, data.CirclePosition);
        text->ShowHand = data.ShowHand;
        text->HandPosition = PlaceNamed(places, data.HandPosition);
        text->ShowArrow = data.ShowArrow;
        text->ArrowPosition = PlaceNamed(places, data.ArrowPosition);
        text->OpenPause = data.OpenPause;
        step = text;
    } else {
        // Reached by "ReDraw", and by any unknown kind in a list that did not come from Parse.
        step = object->AddComponent<StepSolitaireReDraw>();
    }
    Common(*step, data);
    return step;
}

}  // namespace

TutorialStepList TutorialStepList::Parse(const std::string& text, const std::string& source) {
    std::string error;
    std::optional<TutorialStepList> list = Engine::Json::FromJson<TutorialStepList>(text, &error);
    // Unreadable text gives a list without steps, not a failure; the scene is then built with its
    // table but no steps.
    if (!list) {
        Engine::Debug::LogError("Solitaire: the tutorial steps " + source + " cannot be read (" + error +
                                ")");
        return {};
    }
    std::vector<TutorialStepData> known;
    for (TutorialStepData& step : list->Steps) {
        if (!KnownKind(step.Kind)) {
            Engine::Debug::LogError("Solitaire: a tutorial step of the unknown kind \"" + step.Kind +
                                    "\" in " + source + " is left out");
            continue;
        }
        // An out-of-range position falls back to 0, the field's default: 3 and -1 both become 0,
        // and the step is kept.
        if (step.popupPosition < 0 || step.popupPosition > 2) step.popupPosition = 0;
        // Steps are moved out of the old list, which is replaced right after the loop. Those that
        // remain keep their order from the file.
        known.push_back(std::move(step));
    }
    list->Steps = std::move(known);
    return *list;
}

TutorialStepList TutorialStepList::Load() {
    std::optional<std::string> text = Engine::BuildSettings::ReadAssetText(ASSET_PATH);
    if (!text) {
        Engine::Debug::LogError(std::string("Solitaire: the tutorial steps ") + ASSET_PATH + " are missing");
        return {};
    }
    return Parse(*text, ASSET_PATH);
}

void BuildTutorialScene(Engine::Scene& scene) {
    BuildTutorialScene(scene, TutorialStepList::Load());
}

void BuildTutorialScene(Engine::Scene&, const TutorialStepList& list) {
    // Only a screen taller than wide is turned. This is requested before Places computes screen
    // points, since those depend on the screen's dimensions.
    if (Engine::Screen::width() < Engine::Screen::height())
        Engine::Screen::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
    Table table = BuildTable({.pictures = true, .tutorial = true});
    // Null when the table has no deck, and the elements component then holds no blocker.
    Engine::GameObject* blocker = StockBlocker(table);

    Engine::Canvas* canvas = ScreenCanvas("TutorialCanvas", 40);
    Engine::Transform* root = canvas->transform();
    auto* elements = canvas->gameObject()->AddComponent<SolitaireTutUIElements>();
    elements->BlockDeckOfCards = blocker;
    elements->gameUI = table.hud;
    elements->Circle = Pointer("Circle", root, {1, 0.9f, 0.2f, 0.55f}, {0, 0}, {200, 200});
    elements->Arrow = Pointer("Arrow", root, {1, 0.55f, 0.15f, 1}, {0, -150}, {150, 70});
    elements->Hand = Pointer("Hand", root, {0.96f, 0.8f, 0.65f, 1}, {70, -110}, {120, 90});
    Engine::GameObject* placesObject = Engine::GameObject::Create("TutorialPlaces", root);
    const auto places = Places(table, placesObject->transform());
    // The elements are filled in before the manager is built with them.
    auto* tutorial = Kits::GameTutorialManager::Build({root, nullptr, {}, true}, elements, KEY_PREFIX);
    // The lambda borrows data and places by reference, so it must run before this function
    // returns. The map itself can go afterwards, because the steps hold their own references to
    // the places.
    for (const TutorialStepData& data : list.Steps)
        tutorial->AddStep([&](Engine::GameObject* stepObject) { return MakeStep(stepObject, data, places); }, data.Kind);
}

void BuildQuickTutorialScene(Engine::Scene&) {
    // Over the game its event system serves; alone it needs its own.
    if (!Engine::FindObjectOfType<Engine::EventSystem>())
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    // Order 50 puts these pages above the interactive tutorial's canvas, which uses 40.
    Engine::Canvas* canvas = ScreenCanvas("QuickTutorialCanvas", 50);
    auto* controller = canvas->gameObject()->AddComponent<Kits::QuickTutorialController>();
    // The pages are assigned before LayOut is called; keep that order when adding one.
    controller->pages = {QuickTutorialPageOneTemplate(), QuickTutorialPageTwoTemplate(),
                         QuickTutorialPageThreeTemplate(), QuickTutorialPageFourTemplate(),
                         QuickTutorialPageFiveTemplate()};
    controller->LayOut(canvas->transform(), -505);
}

}  // namespace Solitaire
