#pragma once

#include <string>

#include "Engine/Native/Clipboard.h"

namespace VEDErire {

// The device's clipboard and toast.
class UtilsZuvDLL {
public:
    UtilsZuvDLL() = delete;

    // Through the lobby's toast while a lobby is there, else the device's own toast.
    static void ShowToast(const std::string& text);
    // The device's clipboard service (a test's fake while one is set).
    static Engine::Clipboard::Backend& GetClipboardManager();
    // Puts the text on the device clipboard, then shows the toast.
    static void CopyToClipboard(const std::string& text, const std::string& toastText);
};

}  // namespace VEDErire
