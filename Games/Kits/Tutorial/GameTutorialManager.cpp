/*
 * Drives a tutorial as a small state machine around m_current, the index of the step on show.
 * Start hooks the popup's buttons and the notice bus, and one frame later ShowStep presents the
 * first step. A notice matching the step's trigger reaches OnTutorialNotice, which ends that step
 * and shows the next or calls EndTutorial. Steps must be ended while m_current still points at
 * them, because EndCurrentStep finds the step through it. m_highlighted and _maskList belong to
 * the current step and are emptied when it ends.
 */
#include "Games/Kits/Tutorial/GameTutorialManager.h"

#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/ZUVManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CutoutMask.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Storage/Preferences.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/Kits/Tutorial/GameTutorialPopUp.h"
#include "Games/Kits/Tutorial/GameTutorialUIElements.h"
#include "Games/Kits/Tutorial/TutorialExecutionStep.h"

namespace Kits {

namespace {

// Null when the platform manager does not exist, so callers must check the result.
VEDErire::DataManager* PlatformData() {
    VEDErire::ZUVManager* manager = VEDErire::ZUVManager::Instance();
    return manager ? manager->GetDataManager() : nullptr;
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* go = object.Get()) go->SetActive(shown);
}

}  // namespace

GameTutorialManager* GameTutorialManager::Build(const TutorialGuideLayout& layout, GameTutorialUIElements* elements,
                                                std::string keyPrefix) {
    // Made before the popup under the same parent, so the popup comes later among the siblings and
    // is drawn over the shade.
    Engine::GameObject* shade = nullptr;
    if (layout.shade && layout.popupParent) {
        shade = Engine::GameObject::CreateUI("TutorialShade", layout.popupParent);
        VEDErire::WidgetBuild::Stretch(shade);
    }
    auto* popup = Engine::Instantiate(GameTutorialPopUp::PlaceholderTemplate(), layout.popupParent)
                      ->GetComponent<GameTutorialPopUp>();
    // Stops at the shorter of the two lists: with one height given, only the first place moves and
    // the others keep the popup's own position.
    for (std::size_t i = 0; i < popup->_placements.size() && i < layout.placeHeights.size(); ++i)
        if (Engine::RectTransform* place = popup->_placements[i].Get())
            place->SetAnchoredPosition({0, layout.placeHeights[i]});
    auto* manager = Engine::GameObject::Create("GameTutorialManager", layout.parent)->AddComponent<GameTutorialManager>();
    manager->_popup = popup;
    manager->_uiElements = elements;
    manager->keyPrefix = std::move(keyPrefix);
    // Has to wait for the manager, since MakeShade stores the shade and its cut-out in the
    // manager's fields.
    if (shade) manager->MakeShade(*shade);
    return manager;
}

TutorialExecutionStep* GameTutorialManager::AddStep(
    const std::function<TutorialExecutionStep*(Engine::GameObject*)>& make, const std::string& suffix) {
    // Counts from 1, while m_current counts from 0: with two steps present and the suffix "Deal",
    // the new one is "Step3Deal" at index 2.
    const std::string id = "Step" + std::to_string(steps.size() + 1) + suffix;
    TutorialExecutionStep* step = make(Engine::GameObject::Create(id, transform()));
    steps.push_back({id, step});
    return step;
}

// Needs no manager instance, so a game can ask before building one. A key that was never stored
// reads as 0, meaning not finished.
bool GameTutorialManager::IsFinishedStored(const std::string& keyPrefix) {
    return Engine::Preferences::GetInt(keyPrefix + FINISHED_KEY, 0) == 1;
}

VEDErire::Dispatcher* GameTutorialManager::Dispatcher() {
    // The scene is searched only while the reference is empty. Start is the one caller; the other
    // methods read _dispatcher directly and accept that it may be null.
    if (!_dispatcher) _dispatcher = Engine::FindObjectOfType<VEDErire::Dispatcher>();
    return _dispatcher.Get();
}

void GameTutorialManager::Awake() {
    // The platform's texts follow the player's language only outside a tutorial.
    if (VEDErire::DataManager* data = PlatformData()) {
        data->IsRunningTutorial = true;
        // Remembers that this manager set the flag, so EndTutorial clears it only in that case.
        _toldPlatform = true;
    }
}

void GameTutorialManager::Start() {
    // Covers the game during the frame before the first step; HighlightTargets then decides
    // whether the shade stays.
    SetShown(_fadeBackground, true);
    if (GameTutorialPopUp* popup = _popup.Get()) {
        popup->SetAction([this] { EndTutorial(); }, [this] { Next(); });
        popup->HidePopup();
    }
    if (VEDErire::Dispatcher* dispatcher = Dispatcher()) {
        dispatcher->AddListener(TUTORIAL_NOTICE, this, &GameTutorialManager::OnTutorialNotice);
        // Records that a listener is registered, which StopListening needs in order to remove it
        // just once.
        m_listening = true;
    } else {
        Engine::Debug::LogWarning(
            "GameTutorialManager: the scene has no notice bus; steps end only by "
            "their next button");
    }
    StartRoutine(StartNextFrame());
}

// Takes the listener off the bus so that it holds no pointer to a destroyed manager. After a
// normal end this does nothing, because EndTutorial has already stopped listening.
void GameTutorialManager::OnDestroy() {
    StopListening();
}

void GameTutorialManager::StopListening() {
    if (!m_listening) return;
    if (VEDErire::Dispatcher* dispatcher = _dispatcher.Get())
        dispatcher->RemoveListener(TUTORIAL_NOTICE, this, &GameTutorialManager::OnTutorialNotice);
    m_listening = false;
}

Engine::Routine GameTutorialManager::StartNextFrame() {
    co_await Engine::NextFrame{};
    // Skips the start if other code called StartTutorial during the wait, so the first step is not
    // shown and executed twice.
    if (m_current < 0) StartTutorial();
}

void GameTutorialManager::StartTutorial() {
    if (m_finished || steps.empty()) return;
    ShowStep(m_current < 0 ? 0 : m_current);
}

// Null before the start, past the last step, and for a step whose object is gone. Callers use that
// null as their test for having nothing to end or advance.
TutorialExecutionStep* GameTutorialManager::CurrentStep() const {
    if (m_current < 0 || m_current >= static_cast<int>(steps.size())) return nullptr;
    return steps[static_cast<std::size_t>(m_current)].stepClassController.Get();
}

void GameTutorialManager::Next() {
    TutorialExecutionStep* step = CurrentStep();
    if (!step || m_finished) return;
    VEDErire::Dispatcher* dispatcher = _dispatcher.Get();
    // Going through the bus lets its other listeners hear the trigger too; this manager then
    // advances from its own listener. Without a bus the handler is called directly, so the next
    // button still works.
    if (m_listening && dispatcher)
        dispatcher->Invoke(TUTORIAL_NOTICE, step->eventTrigger);
    else
        OnTutorialNotice(step->eventTrigger);
}

void GameTutorialManager::Previous() {
    if (m_finished || !CurrentStep()) return;
    // The step is ended before the index changes. From index 2 this ends step 2 and shows step 1;
    // from index 0 it ends step 0 and shows it again.
    EndCurrentStep();
    ShowStep(m_current > 0 ? m_current - 1 : 0);
}

void GameTutorialManager::DisableMaskPanel() {
    SetShown(_fadeBackground, false);
}

void GameTutorialManager::OnTutorialNotice(const std::string& text) {
    TutorialExecutionStep* step = CurrentStep();
    // Notices with another text are ignored, so a trigger that belongs to a later step does not
    // skip ahead.
    if (!step || m_finished || text != step->eventTrigger) return;
    EndCurrentStep();
    // After the last of three steps this becomes 3, where CurrentStep returns null. The
    // EndCurrentStep inside EndTutorial therefore does not call FinishedStep a second time.
    m_current += 1;
    if (m_current < static_cast<int>(steps.size()))
        ShowStep(m_current);
    else
        EndTutorial();
}

// The order matters: the popup is filled before Execute receives it, the target list is read after
// Execute, and highlighting comes once that list is complete.
void GameTutorialManager::ShowStep(int index) {
    m_current = index;
    TutorialExecutionStep* step = CurrentStep();
    if (!step) {
        // A step removed from the scene is passed over.
        Engine::Debug::LogWarning("GameTutorialManager: step " + std::to_string(index) + " is missing");
        if (index + 1 < static_cast<int>(steps.size()))
            ShowStep(index + 1);
        else
            EndTutorial();
        return;
    }
    Engine::Debug::Log("\n ======> Step " + std::to_string(index) + " name " + step->gameObject()->name() + " \n");
    if (VEDErire::Dispatcher* dispatcher = _dispatcher.Get()) dispatcher->Invoke(CONTROLLER_NOTICE, index);
    GameTutorialPopUp* popup = _popup.Get();
    if (popup) popup->SetPopUp(*step, index);
    // Execute may still change what the step highlights.
    step->Execute(_uiElements.Get(), popup);
    // Replaces the list with the step's own targets; those found by name follow. If a named one is
    // the last UI target, it is the one that gets the touch window. A name that is not found costs
    // only a warning.
    m_highlighted = step->targetObject;
    for (const std::string& name : step->objectsToTarget) {
        if (Engine::GameObject* found = Engine::GameObject::Find(name))
            m_highlighted.emplace_back(found);
        else
            Engine::Debug::LogWarning("GameTutorialManager: nothing named \"" + name + "\" to highlight");
    }
    HighlightTargets();
    SetShown(_backgroundPanel, step->showBlackBackground);
}

namespace {

Engine::SpriteRenderer* SpriteOf(Engine::GameObject& object) {
    return object.GetComponent<Engine::SpriteRenderer>();
}

// UI objects are told apart by having a RectTransform as their transform.
bool IsUiTarget(Engine::GameObject& object) {
    return dynamic_cast<Engine::RectTransform*>(object.transform()) != nullptr;
}

// The sprite children of a target that is neither UI nor a sprite, in child order.
std::vector<Engine::SpriteRenderer*> SpriteChildren(Engine::GameObject& object) {
    std::vector<Engine::SpriteRenderer*> found;
    Engine::Transform* t = object.transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (Engine::SpriteRenderer* sprite = SpriteOf(*t->GetChild(i)->gameObject())) found.push_back(sprite);
    return found;
}

}  // namespace

void GameTutorialManager::HighlightTargets() {
    SetShown(_fadeBackground, !m_highlighted.empty());
    int hole = 0;
    for (const Engine::Ref<Engine::GameObject>& target : m_highlighted) {
        Engine::GameObject* object = target.Get();
        if (!object) continue;
        if (IsUiTarget(*object)) {
            // The number advances for UI targets only: a list of UI, sprite, UI uses holes 0 and
            // 1, which keeps _maskList free of gaps.
            HighlightUI(*object, hole++);
        } else if (Engine::SpriteRenderer* sprite = SpriteOf(*object)) {
            sprite->SetSortingOrder(SPRITE_TARGET_ORDER);
        } else {
            // Each sprite part of a composite is drawn above the one before it.
            int order = SPRITE_TARGET_ORDER;
            // Incremented before use, so three sprite children get orders 3, 4 and 5, while a
            // target that is itself a sprite gets 2.
            for (Engine::SpriteRenderer* child : SpriteChildren(*object)) child->SetSortingOrder(++order);
        }
    }
}

// Undoes HighlightTargets by sorting the targets into the same three kinds, so a new kind of
// target has to be handled in both. It reads m_highlighted, which must not be cleared before.
void GameTutorialManager::RestoreHighlight() {
    DestroyHoles();
    bool hadUi = false;
    // Every target goes back, wherever it stands in the list, so nothing stays lifted.
    for (const Engine::Ref<Engine::GameObject>& target : m_highlighted) {
        Engine::GameObject* object = target.Get();
        if (!object) continue;
        if (IsUiTarget(*object)) {
            hadUi = true;
        } else if (Engine::SpriteRenderer* sprite = SpriteOf(*object)) {
            sprite->SetSortingOrder(SPRITE_REST_ORDER);
        } else {
            for (Engine::SpriteRenderer* child : SpriteChildren(*object)) child->SetSortingOrder(SPRITE_REST_ORDER);
        }
    }
    // After UI targets the next step sets the shade itself.
    if (!hadUi) SetShown(_fadeBackground, false);
}

Engine::Template GameTutorialManager::HoleTemplate() {
    return Engine::Template(
        "TutorialHole",
        [](Engine::GameObject& root) {
            auto* image = root.AddComponent<Engine::Image>();
            image->SetColor({1, 1, 1, 0.3f});
            // The frame lies above the shade, so it must not catch touches meant for the target
            // beneath.
            image->SetRaycastTarget(false);
        },
        true);
}

void GameTutorialManager::MakeShade(Engine::GameObject& shade) {
    auto* cutout = shade.AddComponent<Engine::CutoutMask>();
    cutout->SetColor({0, 0, 0, 0.6f});
    shade.SetActive(false);
    _fadeBackground = &shade;
    _cutoutObj = cutout;
}

namespace {

const Engine::Camera* CameraOf(const Engine::Component& element) {
    const Engine::Canvas* canvas = element.gameObject()->GetComponentInParent<Engine::Canvas>(true);
    return canvas ? canvas->projectionCamera() : nullptr;
}

// Lays the hole exactly over the target, wherever the target's canvas is.
void Fit(Engine::RectTransform& hole, const Engine::RectTransform& target) {
    auto* parent = dynamic_cast<Engine::RectTransform*>(hole.parent());
    if (!parent) return;
    const Engine::Rect screen = Engine::RectTransformUtility::ScreenRect(&target, CameraOf(target));
    const Engine::Camera* camera = CameraOf(*parent);
    Engine::Vector2 low, high;
    if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, {screen.x, screen.y}, camera, &low) ||
        !Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, {screen.xMax(), screen.yMax()},
                                                                          camera, &high))
        return;
    const Engine::Rect area = parent->rect();
    // With both anchors at the parent's centre, the size delta is the full size and the position
    // counts from that centre. If the parent spans x 0 to 800 and the corners fall at 100 and 300,
    // the width is 200 and the position is 200 - 400 = -200.
    hole.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    hole.SetPivot({0.5f, 0.5f});
    hole.SetSizeDelta({high.x - low.x, high.y - low.y});
    hole.SetAnchoredPosition({(low.x + high.x) / 2 - (area.x + area.width / 2),
                              (low.y + high.y) / 2 - (area.y + area.height / 2)});
}

}  // namespace

void GameTutorialManager::HighlightUI(Engine::GameObject& target, int hole) {
    Engine::CutoutMask* cutout = _cutoutObj.Get();
    auto* targetRect = dynamic_cast<Engine::RectTransform*>(target.transform());
    if (!cutout || !targetRect) return;
    // Adds holes until this index exists. As HighlightTargets counts up from 0, each call normally
    // adds one.
    while (static_cast<int>(_maskList.size()) <= hole) {
        Engine::Transform* beside = cutout->transform();
        // A shade without a parent holds the holes itself, and then there is no sibling order to
        // set.
        Engine::Transform* parent = beside->parent() ? beside->parent() : beside;
        Engine::GameObject* made = Engine::Instantiate(_maskTemplate ? _maskTemplate : HoleTemplate(), parent);
        // Drawn just above the shade, so a hole shows through it.
        if (parent != beside) made->transform()->SetSiblingIndex(beside->GetSiblingIndex() + 1);
        _maskList.emplace_back(made->GetComponent<Engine::Image>());
    }
    Engine::Image* image = _maskList[static_cast<std::size_t>(hole)].Get();
    if (!image) return;
    if (auto* picture = target.GetComponent<Engine::Image>(); picture && picture->sprite())
        image->SetSprite(*picture->sprite());
    if (Engine::RectTransform* rect = image->rectTransform()) Fit(*rect, *targetRect);
    // Touches pass only over the last UI target.
    cutout->SetTarget(targetRect);
}

void GameTutorialManager::DestroyHoles() {
    for (const Engine::Ref<Engine::Image>& hole : _maskList)
        if (Engine::Image* image = hole.Get()) Engine::Destroy(image->gameObject());
    _maskList.clear();
    // Closes the touch window, so it does not stay over a target of the step that ended.
    if (Engine::CutoutMask* cutout = _cutoutObj.Get()) cutout->ClearTarget();
}

void GameTutorialManager::EndCurrentStep() {
    // Must come before the clear below, since it walks m_highlighted to put the targets back.
    RestoreHighlight();
    if (TutorialExecutionStep* step = CurrentStep()) step->FinishedStep();
    m_highlighted.clear();
}

void GameTutorialManager::EndTutorial() {
    // Lets the skip button, the last step and outside callers all end the tutorial, while the
    // stored flag and the finish action happen once.
    if (m_finished) return;
    EndCurrentStep();
    // Set after the step has ended; from here on Next, Previous, StartTutorial and late notices
    // return at once.
    m_finished = true;
    m_current = -1;
    if (_toldPlatform) {
        if (VEDErire::DataManager* data = PlatformData()) data->IsRunningTutorial = false;
        _toldPlatform = false;
    }
    DisableMaskPanel();
    if (GameTutorialPopUp* popup = _popup.Get()) popup->HidePopup();
    StopListening();
    Engine::Preferences::SetInt(keyPrefix + FINISHED_KEY, 1);
    Engine::Preferences::Save();
    gameObject()->SetActive(false);
    // Runs last, so the finish action already finds the tutorial stored as finished and its UI
    // hidden.
    if (_onFinish) _onFinish();
}

std::string GameTutorialManager::GetLocalizedText(const std::string& key) const {
    return GameLocalizationManager::Instance()->GetLocalizedValue(key);
}

}  // namespace Kits
