#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace VEDErire {

class TutorialBase;

// One onboarding by the id the server gives the device.
struct KeySceneObject {
    std::string Key;
    // Its root carries a TutorialBase subclass.
    Engine::Template Object;
};

struct SO_KeySceneObjectList {
    std::vector<KeySceneObject> list;
};

// On the scene object "TutorialManager": creates the onboarding of the device's onboarding id
// (the "X005" one when the id has no entry) and answers whether the onboarding is done.
class TutorialManager : public Engine::Behaviour {
public:
    static constexpr const char* DEFAULT = "X005";
    static constexpr const char* OBJECT_NAME = "TutorialManager";

    std::shared_ptr<const SO_KeySceneObjectList> tutorials;

    // False while the app manager or its data manager does not exist; else whether the stored
    // "TutorialStep" is "DONE".
    static bool IsDone();

    TutorialBase* Tutorial() const { return m_tutorial.Get(); }

    // The scene "Tutorial": this manager with the onboardings of this build.
    static void BuildScene(Engine::Scene& scene);

protected:
    void Start() override;

private:
    void CreateTutorial();

    Engine::Ref<TutorialBase> m_tutorial;
};

}  // namespace VEDErire
