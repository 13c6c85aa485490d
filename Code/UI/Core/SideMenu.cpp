/*
 * Gives side menus their shared life: set up on Init, slide in or out, and drop everything when
 * the platform UI is left. Deploy and Hide run the same routine, and its end calls
 * AnimationFinished, through which a slide out reports back to the side menu manager.
 */
#include "Code/UI/Core/SideMenu.h"

#include <algorithm>

#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/UI/Core/ScreenLanguage.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"

namespace VEDErire {

void SideMenu::Init() {
    // The managers are still held, so just the language is read again.
    if (m_cached) {
        if (dataManager) playerLanguage = dataManager->GetPlayerData().language;
        return;
    }
    m_cached = true;
    m_unSubscribe.Listen([this] { UnSuscribe(); });
    TakeReferences();
    playerLanguage = ScreenLanguage(dataManager);
}

void SideMenu::AddListeners() {
    if (Engine::Button* back = _backButton.Get()) back->onClick.Add(this, &SideMenu::GoBack);
}

void SideMenu::ClearListeners() {
    if (Engine::Button* back = _backButton.Get()) back->onClick.Clear();
}

void SideMenu::AnimationFinished(bool showing) {
    if (!showing && sideMenuManager) sideMenuManager->HideViewAnimationFinished();
}

void SideMenu::UnSuscribe() {
    // Clearing m_cached at the end makes the next Init subscribe and take the references afresh.
    StopListening();
    playerLanguage.clear();
    ClearReferences();
    m_cached = false;
}

void SideMenu::GoBack() {
    if (sideMenuManager) sideMenuManager->HideView(false);
}

void SideMenu::Deploy(Engine::Vector3 target, Engine::Vector3 start, float speed) {
    StartRoutine(MovementAnimation(target, start, speed, true));
}

void SideMenu::Hide(Engine::Vector3 target, Engine::Vector3 start, float speed) {
    StartRoutine(MovementAnimation(target, start, speed, false));
}

Engine::Routine SideMenu::MovementAnimation(Engine::Vector3 target, Engine::Vector3 start, float speed,
                                            bool showing) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    float progress = 0;
    // Progress grows by speed times frame time: speed 5 at 0.02 s adds 0.1 a frame, so a slide
    // takes about ten frames. The speed must be positive for the loop to end.
    while (progress <= 1) {
        const float t = std::clamp(progress, 0.0f, 1.0f);
        if (rect) rect->SetAnchoredPosition3D(start + (target - start) * t);
        progress += speed * Engine::Time::deltaTime();
        co_await Engine::EndOfFrame{};
    }
    // The last step of the loop may stop short, at 0.96 for example, so the exact target is set
    // here.
    if (rect) rect->SetAnchoredPosition3D(target);
    co_await Engine::NextFrame{};
    AnimationFinished(showing);
}

void SideMenu::OnDestroy() {
    StopListening();
}

SideMenu::~SideMenu() {
    StopListening();
}

void SideMenu::StopListening() {
    m_unSubscribe.Stop();
}

}  // namespace VEDErire
