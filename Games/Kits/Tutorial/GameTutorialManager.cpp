#include "Games/Kits/Tutorial/GameTutorialManager.h"

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/Preferences.h"
#include "Games/Kits/Tutorial/GameTutorialPopUp.h"
#include "Games/Kits/Tutorial/GameTutorialUIElements.h"
#include "Games/Kits/Tutorial/TutorialExecutionStep.h"

namespace Kits {

bool GameTutorialManager::IsFinishedStored(const std::string& keyPrefix) {
    return Engine::Preferences::GetInt(keyPrefix + FINISHED_KEY, 0) == 1;
}

VEDErire::Dispatcher* GameTutorialManager::Dispatcher() {
    if (!_dispatcher) _dispatcher = Engine::FindObjectOfType<VEDErire::Dispatcher>();
    return _dispatcher.Get();
}

void GameTutorialManager::Start() {
    if (GameTutorialPopUp* popup = _popup.Get()) {
        popup->onNext = [this] { Next(); };
        popup->onSkip = [this] { Skip(); };
        popup->Hide();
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
    if (!m_listening) return;
    if (VEDErire::Dispatcher* dispatcher = _dispatcher.Get())
        dispatcher->RemoveListener(TUTORIAL_NOTICE, this, &GameTutorialManager::OnTutorialNotice);
    m_listening = false;
}

Engine::Routine GameTutorialManager::StartNextFrame() {
    co_await Engine::NextFrame{};
    if (m_current < 0 && !m_finished) ShowStep(0);
}

TutorialExecutionStep* GameTutorialManager::CurrentStep() const {
    if (m_current < 0 || m_current >= static_cast<int>(steps.size())) return nullptr;
    return steps[static_cast<std::size_t>(m_current)].Get();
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

void GameTutorialManager::Skip() {
    if (m_finished) return;
    EndCurrentStep();
    Finish();
}

void GameTutorialManager::OnTutorialNotice(const std::string& text) {
    TutorialExecutionStep* step = CurrentStep();
    if (!step || m_finished || text != step->eventTrigger) return;
    EndCurrentStep();
    const int next = m_current + 1;
    if (next < static_cast<int>(steps.size()))
        ShowStep(next);
    else
        Finish();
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
            Finish();
        return;
    }
    m_highlighted = step->targetObject;
    for (const std::string& name : step->objectsToTarget) {
        if (Engine::GameObject* found = Engine::GameObject::Find(name))
            m_highlighted.emplace_back(found);
        else
            Engine::Debug::LogWarning("GameTutorialManager: nothing named \"" + name + "\" to highlight");
    }
    GameTutorialPopUp* popup = _popup.Get();
    if (popup) popup->ShowStep(*step, index, static_cast<int>(steps.size()));
    step->Execute(_uiElements.Get(), popup);
}

void GameTutorialManager::EndCurrentStep() {
    if (TutorialExecutionStep* step = CurrentStep()) step->FinishedStep();
    m_highlighted.clear();
}

void GameTutorialManager::Finish() {
    if (m_finished) return;
    m_finished = true;
    m_current = -1;
    if (GameTutorialPopUp* popup = _popup.Get()) popup->Hide();
    Engine::Preferences::SetInt(keyPrefix + FINISHED_KEY, 1);
    Engine::Preferences::Save();
    if (onFinish) onFinish();
}

}  // namespace Kits
