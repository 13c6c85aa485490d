#pragma once

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Games/Kits/Presenter/GamePopup.h"

namespace Kits::Presenter {

// The frame of a game popup on its root: a dimmed screen that drops in from above with the
// default popup sounds, and the panel in its middle, whose object is answered.
template <class G>
Engine::GameObject* PopupFrame(Engine::GameObject& root, Engine::Vector2 panelSize, Engine::Color panelColor) {
    namespace WB = VEDErire::WidgetBuild;
    WB::Stretch(&root);
    root.AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.6f});
    root.AddComponent<Engine::CanvasGroup>();
    auto* animation = root.AddComponent<GamePopupAnimation<G>>();
    animation->_delayIn = 0;
    animation->_durationIn = animation->_durationOut = 0.4f;
    animation->_soundIn = VEDErire::ShowPopUpAnimation::SoundPopups::ShowDefault;
    animation->_soundOut = VEDErire::ShowPopUpAnimation::SoundPopups::HideDefault;
    if (auto* popup = root.GetComponent<GamePopup<G>>()) popup->_popupAnimation = animation;
    return WB::TintedBox("Panel", root.transform(), panelSize, {0, 0}, panelColor);
}

}  // namespace Kits::Presenter
