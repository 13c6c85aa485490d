#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

// Raises onClick when clicked (press and release on it without a drag) or submitted, while
// active and interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void Press();
};

}  // namespace Engine
