#include "Code/UI/PopsManager.h"

#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/ErrorManager.h"
#include "Code/UI/LocalizationManager.h"

namespace VEDErire {

void PopsManager::ShowNoNetworkPopup() {
    ZUVManager* manager = ZUVManager::Instance();
    ErrorManager* errors = manager ? manager->GetErrorManager() : nullptr;
    LocalizationManager* texts = manager ? manager->GetLocalizationManager() : nullptr;
    if (!errors || !errors->showAlertPopupLocalized || !texts) {
        Log::Show("PopsManager: no platform user interface; the no-network alert is not shown",
                  Log::LogType::WARNING);
        return;
    }
    errors->showAlertPopupLocalized(texts->GetLocalizedText("#OPS", true),
                                    texts->GetLocalizedText("#NOT_NETWORK"), "#ACCEPT", false);
}

}  // namespace VEDErire
