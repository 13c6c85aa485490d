/*
 * Carries the arguments and back action of one wallet opening to the popup manager and forgets
 * them afterwards. OpenWallet stores them and runs PopulateView at once.
 */
#include "Code/Wallet/OpenWalletPopUp.h"

#include <utility>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/Log.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/PopupHandOver.h"
#include "Code/UI/Core/UIEvents.h"

namespace VEDErire {

void OpenWalletPopUp::OpenWallet(std::vector<std::any> populateParams, std::function<void()> goBack) {
    Log::Show("OPEN WALLET");
    m_populateParams = std::move(populateParams);
    m_goBack = std::move(goBack);
    PopulateView();
}

void OpenWalletPopUp::PopulateView() {
    UIEvents::Trigger_HideLoading(false);
    if (m_pops) {
        // The popup must be asked for before Populate and Current, which act on the manager's
        // present popup.
        m_pops->OpenPopup(PopupTypes::WALLET, true, true);
        // The popup asked for last: the wallet, also while it waits behind a closing popup.
        m_pops->Populate(m_populateParams);
        if (auto* wallet = dynamic_cast<IWalletGoBack*>(m_pops->Current()))
            wallet->SetWalletGoBack(std::move(m_goBack));
    }
    m_populateParams.clear();
    // Also runs without a manager, so nothing is left for a later opening; a moved-from
    // std::function has no guaranteed state, hence the explicit reset.
    m_goBack = {};
}

}  // namespace VEDErire
