/*
 * Shows toasts and copies text to the clipboard; the copy confirms itself through the same toast
 * route.
 */
#include "Code/Core/UtilsZuvDLL.h"

#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/UIManager.h"

namespace VEDErire {

void UtilsZuvDLL::ShowToast(const std::string& text) {
    ZUVManager* manager = ZUVManager::Instance();
    // A null manager and a manager without a UI both leave ui null, so both fall through to the
    // engine's toast.
    if (UIManager* ui = manager ? manager->GetUIManager() : nullptr) {
        ui->ShowToast(text);
        return;
    }
    Engine::Toast::Show(text);
}

Engine::Clipboard::Backend& UtilsZuvDLL::GetClipboardManager() {
    return Engine::Clipboard::Current();
}

void UtilsZuvDLL::CopyToClipboard(const std::string& text, const std::string& toastText) {
    GetClipboardManager().SetText(text);
    ShowToast(toastText);
}

}  // namespace VEDErire
