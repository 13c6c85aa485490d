/*
 * Both ways of triggering end in the base string event, which carries just the name; whether the
 * view opened reaches listeners through ViewData alone.
 */
#include "Code/UI/Utilities/CustomEvent.h"

#include "Code/Analytics/Framework/AnalyticsVariables.h"

namespace VEDErire::SO {

void SO_ViewEvent::Trigger(const std::string& viewId, bool isOpen) {
    if (ViewData) {
        // Editing a copy keeps the model's other fields and passes both changes on in one
        // SetValue.
        Analytics::AnalyticsViewModel view = ViewData->Value;
        view.Name = viewId;
        view.IsOpen = isOpen;
        ViewData->SetValue(view);
    }
    SO_StringEvent::Trigger(viewId);
}

void SO_ViewEvent::TriggerTest() {
    TestValue = ViewData ? ViewData->Value.Name : std::string();
    SO_StringEvent::TriggerTest();
}

}  // namespace VEDErire::SO
