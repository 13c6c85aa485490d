#pragma once

#include <optional>

namespace Engine {

// Whether the desktop's payment stand-ins (the web-view payment plug-in, the payment pages, the
// gateway's drop-in, the Apple Pay sheet) answer through labelled panels in the window whose
// buttons give each outcome. On while the window is open, so that a person can finish a payment
// in a desktop run; headless runs and tests keep the scripted answers unless a test turns it on.
class PaymentPanels {
public:
    static bool Enabled();
    // Per application; empty goes back to following the window.
    static void SetEnabled(std::optional<bool> enabled);
};

}  // namespace Engine
