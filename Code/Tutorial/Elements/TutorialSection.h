#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Motion/Tween.h"

namespace Engine {
class RectTransform;
}

namespace VEDErire {

class CharacterStepController;
class NavigationBarItem;

// The base of the screen explanations and of the first-run onboarding: the character bubble, the
// pulse of a bottom-bar icon, and the two operations by which steps move on and end.
class TutorialSection : public Engine::Behaviour {
public:
    using Action = std::function<void()>;
    // One pulse of the icon: up to this scale and back, repeated until stopped.
    static constexpr float ICON_PULSE_SCALE = 1.2f;
    static constexpr float ICON_PULSE_TIME = 0.5f;

    Engine::Ref<CharacterStepController> _characterStepController;
    // The pulse started last, or none.
    Engine::Tween _bottomBarIconAnimation;

    virtual void FinishTutorial() = 0;
    virtual void SetStepID(const std::string& stepID) = 0;

    void ShowCharacterStep(const std::string& characterStepID, Engine::RectTransform* maskTarget = nullptr,
                           Action nextActionCallback = {}, Action buttonAction1 = {},
                           Action buttonAction2 = {}, bool showTargetAboveAll = false,
                           bool useSizeDeltaMask = false);
    void HideCharacterStep();
    // The bottom-bar icon of a page ("Layout games") pulses until stopped.
    void StartNavigationIconAnimation(const std::string& layoutType);
    // Stops the pulse and puts the icon back at scale 1.
    void StopNavigationIconAnimation(const std::string& layoutType);

    void OnDestroy() override;

    // The character controller: the one set, else the lobby's tutorial elements' (made when
    // missing).
    CharacterStepController* Characters();

protected:
    // The bottom-bar button of a page, when the lobby has its bar.
    static NavigationBarItem* NavigationItem(const std::string& layoutType);

private:
    Engine::Ref<Engine::RectTransform> m_pulsedIcon;
};

}  // namespace VEDErire
