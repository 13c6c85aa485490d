/*
 * Turns a notification's target name into an open popup, reaching the popups manager through the
 * app singleton at the moment of the call.
 */
#include "Code/UI/Core/RedirectSection.h"

#include <any>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/WalletRecords.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"

namespace VEDErire {

void RedirectSection::RedirectTo(const std::string& viewToOpen) {
    ZUVManager* app = ZUVManager::Instance();
    UIManager* ui = app ? app->GetUIManager() : nullptr;
    PopsManager* pops = ui ? ui->popsManager() : nullptr;
    if (!pops) return;
    if (viewToOpen == WITHDRAWALS) {
        // The popup is asked for first because Populate hands its arguments to the popup asked for
        // last.
        pops->OpenPopup(PopupTypes::WITHDRAW, true, true);
        pops->Populate({});
        return;
    }
    if (viewToOpen == DEPOSIT_SEASON_PASS) {
        // app needs no test here: pops could not be non-null without it.
        DataManager* data = app->GetDataManager();
        if (!data) return;
        const SeasonPassData& pass = data->GetWalletData().seasonPass;
        // A wallet without a pass has no payment to offer.
        if (pass.id.empty()) {
            Log::Show("RedirectSection: the wallet holds no season pass", Log::LogType::WARNING);
            return;
        }
        pops->ShowWalletPopUp(std::vector<std::any>{pass.GetSeasonPayment()}, {});
    }
}

}  // namespace VEDErire
