#pragma once

#include <memory>

#include "Code/UI/Utilities/CustomEvent.h"
#include "Engine/UI/Button.h"

namespace VEDErire::Analytics {

// A button that tells the analytics its object's name when clicked. A press that slides off it
// ends there, so the button is not left pressed or selected.
class AnalyticsButton : public Engine::Button {
public:
    std::shared_ptr<SO::SO_StringEvent> OnButtonClick;

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
};

}  // namespace VEDErire::Analytics
