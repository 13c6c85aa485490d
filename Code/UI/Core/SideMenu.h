#pragma once

#include <string>

#include "Code/UI/Core/ScreenReferences.h"
#include "Code/UI/Core/SideMenuManager.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class Button;
}

namespace VEDErire {

// The base of every side menu; the tap-to-close layer is one too (kind CLOSE).
class SideMenu : public Engine::Behaviour, public ScreenReferences {
public:
    // The first time: listens for the platform UI being left, caches the managers and the language
    // (the player's when signed in, else the device's); later: the player data's language.
    virtual void Init();
    virtual void Hidden(SideMenuManager::Type /*type*/) {}
    virtual void Localize() {}
    // The back button slides the menu out.
    virtual void AddListeners();
    virtual void ClearListeners();
    // Empty here: subclasses close themselves at once (SideMenuManager::HideView(true)).
    virtual void Close() {}
    // The end of a slide; a slide out hands the menu back to the pool. Subclasses open the next
    // menu here.
    virtual void AnimationFinished(bool showing);
    virtual void OnNetworkConnectionTurnedOn() {}
    // The connection is gone: the menu closes.
    virtual void OnNetworkConnectionTurnedOff() { Close(); }

    // The platform UI was left: drops the handler, the language and the references.
    void UnSuscribe();
    void GoBack();
    // Slides in (Deploy) or out (Hide) from start to target at speed (progress per second).
    void Deploy(Engine::Vector3 target, Engine::Vector3 start, float speed);
    void Hide(Engine::Vector3 target, Engine::Vector3 start, float speed);

    void OnDestroy() override;
    ~SideMenu() override;

    SideMenuManager::Type type = SideMenuManager::Type::MAIN;
    Engine::Ref<Engine::Button> _backButton;
    std::string playerLanguage;

private:
    Engine::Routine MovementAnimation(Engine::Vector3 target, Engine::Vector3 start, float speed,
                                      bool showing);
    void StopListening();

    UnSubscribeListener m_unSubscribe;
    bool m_cached = false;
};

}  // namespace VEDErire
