#include "Games/Kits/Tutorial/GameTutorialManager.h"

#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/ZUVManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Storage/Preferences.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/Kits/Tutorial/GameTutorialPopUp.h"
#include "Games/Kits/Tutorial/GameTutorialUIElements.h"
#include "Games/Kits/Tutorial/TutorialExecutionStep.h"

namespace Kits {

namespace {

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
    auto* popup = Engine::Instantiate(GameTutorialPopUp::PlaceholderTemplate(), layout.popupParent)
                      ->GetComponent<GameTutorialPopUp>();
    for (std::size_t i = 0; i < popup->_placements.size() && i < layout.placeHeights.size(); ++i)
        if (Engine::RectTransform* place = popup->_placements[i].Get())
            place->SetAnchoredPosition({0, layout.placeHeights[i]});
    auto* manager = Engine::GameObject::Create("GameTutorialManager", layout.parent)->AddComponent<GameTutorialManager>();
    manager->_popup = popup;
    manager->_uiElements = elements;
    manager->keyPrefix = std::move(keyPrefix);
    return manager;
}

TutorialExecutionStep* GameTutorialManager::AddStep(
    const std::function<TutorialExecutionStep*(Engine::GameObject*)>& make, const std::string& suffix) {
    const std::string id = "Step" + std::to_string(steps.size() + 1) + suffix;
    TutorialExecutionStep* step = make(Engine::GameObject::Create(id, transform()));
    steps.push_back({id, step});
    return step;
}

bool GameTutorialManager::IsFinishedStored(const std::string& keyPrefix) {
    return Engine::Preferences::GetInt(keyPrefix + FINISHED_KEY, 0) == 1;
}

VEDErire::Dispatcher* GameTutorialManager::Dispatcher() {
    if (!_dispatcher) _dispatcher = Engine::FindObjectOfType<VEDErire::Dispatcher>();
    return _dispatcher.Get();
}

void GameTutorialManager::Awake() {
    // The platform's texts follow the player's language only outside a tutorial.
    if (VEDErire::DataManager* data = PlatformData()) {
        data->IsRunningTutorial = true;
        _toldPlatform = true;
    }
}

void GameTutorialManager::Start() {
    SetShown(_fadeBackground, true);
    if (GameTutorialPopUp* popup = _popup.Get()) {
        popup->SetAction([this] { EndTutorial(); }, [this] { Next(); });
        popup->HidePopup();
    }
    if (VEDErire::Dispatcher* dispatcher = Dispatcher()) {
        dispatcher->AddListener(TUTORIAL_NOTICE, this, &GameTutorialManager::OnTutorialNotice);
        m_listening = true;
    } else {
        Engine::Debug::LogWarning(
            "GameTutorialManager: the scene has no notice bus; steps end only by "
            "their next button");
    }
    StartRoutine(StartNextFrame());
}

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
    if (m_current < 0) StartTutorial();
}

void GameTutorialManager::StartTutorial() {
    if (m_finished || steps.empty()) return;
    ShowStep(m_current < 0 ? 0 : m_current);
}

TutorialExecutionStep* GameTutorialManager::CurrentStep() const {
    if (m_current < 0 || m_current >= static_cast<int>(steps.size())) return nullptr;
    return steps[static_cast<std::size_t>(m_current)].stepClassController.Get();
}

void GameTutorialManager::Next() {
    TutorialExecutionStep* step = CurrentStep();
    if (!step || m_finished) return;
    VEDErire::Dispatcher* dispatcher = _dispatcher.Get();
    if (m_listening && dispatcher)
        dispatcher->Invoke(TUTORIAL_NOTICE, step->eventTrigger);
    else
        OnTutorialNotice(step->eventTrigger);
}

void GameTutorialManager::Previous() {
    if (m_finished || !CurrentStep()) return;
    EndCurrentStep();
    ShowStep(m_current > 0 ? m_current - 1 : 0);
}

void GameTutorialManager::DisableMaskPanel() {
    SetShown(_fadeBackground, false);
}

void GameTutorialManager::OnTutorialNotice(const std::string& text) {
    TutorialExecutionStep* step = CurrentStep();
    if (!step || m_finished || text != step->eventTrigger) return;
    EndCurrentStep();
    m_current += 1;
    if (m_current < static_cast<int>(steps.size()))
        ShowStep(m_current);
    else
        EndTutorial();
}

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
    Engine::Debug::Log("GameTutorialManager: step " + std::to_string(index) + " " + step->gameObject()->name());
    if (VEDErire::Dispatcher* dispatcher = _dispatcher.Get()) dispatcher->Invoke(CONTROLLER_NOTICE, index);
    GameTutorialPopUp* popup = _popup.Get();
    if (popup) popup->SetPopUp(*step, index);
    // Execute may still change what the step highlights.
    step->Execute(_uiElements.Get(), popup);
    m_highlighted = step->targetObject;
    for (const std::string& name : step->objectsToTarget) {
        if (Engine::GameObject* found = Engine::GameObject::Find(name))
            m_highlighted.emplace_back(found);
        else
            Engine::Debug::LogWarning("GameTutorialManager: nothing named \"" + name + "\" to highlight");
    }
    SetShown(_fadeBackground, !m_highlighted.empty());
}

void GameTutorialManager::EndCurrentStep() {
    if (TutorialExecutionStep* step = CurrentStep()) step->FinishedStep();
    m_highlighted.clear();
}

void GameTutorialManager::EndTutorial() {
    if (m_finished) return;
    EndCurrentStep();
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
    if (_onFinish) _onFinish();
}

std::string GameTutorialManager::GetLocalizedText(const std::string& key) const {
    return GameLocalizationManager::Instance()->GetLocalizedValue(key);
}

}  // namespace Kits
