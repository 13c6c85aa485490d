/*
 * Picks the onboarding that fits the device's onboarding id and creates it below this object.
 * Start first asks the data manager for the id if none is known yet, so creation may happen later,
 * in the answer's callback. CreateTutorial then looks the id up in the list, falls back to the
 * default entry and keeps a reference to the runner it made.
 */
#include "Code/Tutorial/TutorialManager.h"

#include "Code/Core/DataManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Tutorial/Onboarding/OnBoardingTutorial.h"
#include "Code/Tutorial/TutorialBase.h"
#include "Code/UI/Core/UIEvents.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"

namespace VEDErire {

bool TutorialManager::IsDone() {
    ZUVManager* app = ZUVManager::Instance();
    DataManager* data = app ? app->GetDataManager() : nullptr;
    // Missing local data also counts as not done.
    if (!data || !data->GetLocalData()) return false;
    return data->GetLocalData()->GetTutorialStep() == DataManager::TUTORIAL_DONE;
}

void TutorialManager::Start() {
    ZUVManager* app = ZUVManager::Instance();
    DataManager* data = app ? app->GetDataManager() : nullptr;
    if (data && data->CurrentOnboardingId.empty()) {
        UIEvents::Trigger_ShowLoading();
        // The answer may come after this component is gone; the reference then yields null and
        // nothing is created.
        Engine::Ref<TutorialManager> self(this);
        data->GetOnBoarding([self] {
            if (TutorialManager* manager = self.Get()) manager->CreateTutorial();
        });
        // Creation is left to the callback here; falling through would create a second onboarding.
        return;
    }
    CreateTutorial();
}

void TutorialManager::CreateTutorial() {
    UIEvents::Trigger_HideLoading(false);
    ZUVManager* app = ZUVManager::Instance();
    DataManager* data = app ? app->GetDataManager() : nullptr;
    const std::string id = data ? data->CurrentOnboardingId : std::string();
    const KeySceneObject* chosen = nullptr;
    const KeySceneObject* fallback = nullptr;
    if (tutorials) {
        for (const KeySceneObject& entry : tutorials->list) {
            // The first entry wins among duplicate keys. With a list holding just "X005", an id of
            // "X007" or an empty one leaves chosen null, and the fallback is taken below.
            if (!chosen && !id.empty() && entry.Key == id) chosen = &entry;
            if (!fallback && entry.Key == DEFAULT) fallback = &entry;
        }
    }
    if (!chosen) chosen = fallback;
    if (!chosen || !chosen->Object) {
        Engine::Debug::LogError("TutorialManager: no onboarding for \"" + id + "\" nor the default one");
        return;
    }
    Engine::GameObject* made = Engine::Instantiate(chosen->Object, transform());
    TutorialBase* tutorial = made ? made->GetComponentInChildren<TutorialBase>() : nullptr;
    if (!tutorial) {
        Engine::Debug::LogError("TutorialManager: the onboarding \"" + chosen->Key + "\" has no runner");
        return;
    }
    // This is the key of the entry used, which differs from the requested id after a fallback.
    tutorial->Id = chosen->Key;
    m_tutorial = tutorial;
}

void TutorialManager::BuildScene(Engine::Scene& /*scene*/) {
    auto* manager = Engine::GameObject::Create(OBJECT_NAME)->AddComponent<TutorialManager>();
    auto list = std::make_shared<SO_KeySceneObjectList>();
    list->list.push_back({DEFAULT, OnBoardingTutorial::MakeTemplate()});
    // The list has to be in place before CreateTutorial runs, or there is neither a match nor a
    // default.
    manager->tutorials = std::move(list);
}

}  // namespace VEDErire
