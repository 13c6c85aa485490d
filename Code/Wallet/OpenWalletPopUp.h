#pragma once

#include <any>
#include <functional>
#include <vector>

namespace VEDErire {

class PopsManager;

// Opens "Wallet" for one opening: the arguments and the back action are kept until the popup is
// asked for, handed to it, then dropped. The back action always replaces the previous opening's,
// so that none acts again at a later opening that hands over none.
class OpenWalletPopUp {
public:
    explicit OpenWalletPopUp(PopsManager* pops) : m_pops(pops) {}

    void OpenWallet(std::vector<std::any> populateParams, std::function<void()> goBack);
    void PopulateView();

private:
    PopsManager* m_pops;
    std::vector<std::any> m_populateParams;
    std::function<void()> m_goBack;
};

}  // namespace VEDErire
