#include "Code/Analytics/Framework/AnalyticsButton.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/ExecuteEvents.h"

namespace VEDErire::Analytics {

void AnalyticsButton::OnPointerClick(Engine::PointerEventData& eventData) {
    if (OnButtonClick) OnButtonClick->Trigger(gameObject()->name());
    Engine::Button::OnPointerClick(eventData);
}

void AnalyticsButton::OnPointerExit(Engine::PointerEventData& eventData) {
    Engine::Button::OnPointerExit(eventData);
    Engine::EventSystem* events = Engine::EventSystem::current();
    if (events && events->currentSelectedGameObject() == gameObject())
        events->SetSelectedGameObject(nullptr, eventData);
    else
        OnDeselect(eventData);
    Engine::ExecuteEvents::Execute(gameObject(), eventData, &Engine::IPointerUpHandler::OnPointerUp);
}

}  // namespace VEDErire::Analytics
