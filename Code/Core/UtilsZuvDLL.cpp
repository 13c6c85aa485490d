#include "Code/Core/UtilsZuvDLL.h"

#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Engine/Native/Clipboard.h"

namespace VEDErire {

void UtilsZuvDLL::ShowToast(const std::string& text) {
    ZUVManager* manager = ZUVManager::Instance();
    if (UIManager* ui = manager ? manager->GetUIManager() : nullptr) {
        ui->ShowToast(text);
        return;
    }
    Engine::Toast::Show(text);
}

void UtilsZuvDLL::CopyToClipboard(const std::string& text, const std::string& toastText) {
    Engine::Clipboard::SetText(text);
    ShowToast(toastText);
}

}  // namespace VEDErire
