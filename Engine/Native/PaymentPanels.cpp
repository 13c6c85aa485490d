/*
 * Decides whether payment panels are shown: an explicit choice stored with the application wins,
 * even an explicit false, and otherwise the window's open state is read afresh at each call.
 */
#include "Engine/Native/PaymentPanels.h"

#include "Engine/Core/Application.h"
#include "Engine/Window/Window.h"

namespace Engine {
namespace {

struct PaymentPanelsState {
    std::optional<bool> enabled;
};

}  // namespace

bool PaymentPanels::Enabled() {
    if (!Application::Exists()) return false;
    const std::optional<bool> chosen = Application::Current().Service<PaymentPanelsState>().enabled;
    return chosen ? *chosen : Window::Get().isOpen();
}

void PaymentPanels::SetEnabled(std::optional<bool> enabled) {
    if (Application::Exists()) Application::Current().Service<PaymentPanelsState>().enabled = enabled;
}

}  // namespace Engine
