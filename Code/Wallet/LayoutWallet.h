#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "Code/UI/Core/View.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class GameObject;
}

namespace VEDErire {

class LayoutWalletSectionController;
struct PlayerData;

// The wallet tab ("Layout wallet", page 3): one vertical list of section panels, built by the
// section controller on the same object from the wallet data, again whenever new wallet data
// arrive and after every deposit.
class LayoutWallet : public View {
public:
    // Minutes between two free rewards when the player's advert settings give none.
    static constexpr int REWARDS_FRECUENCY = 120;
    static constexpr const char* REFRESH_SCROLL_ID = "RefreshScrollID";

    // The page with its scroll list and the deposit, practice-money and promo-code sections, drawn
    // as labelled placeholder panels.
    static Engine::Template PlaceholderTemplate();

    VEDErire::LayoutWalletSectionController* LayoutWalletSectionController() const;
    // The controller of the list; without one the page takes the first in its tree.
    void SetController(VEDErire::LayoutWalletSectionController* controller);

    // The full-version banner of the build without payments, and its one instance.
    Engine::Template _downloadBanner;
    Engine::Ref<Engine::GameObject> _download;
    // The free-rewards section, whose timer stops when the tab is torn down.
    Engine::Ref<Engine::GameObject> rewards;
    std::optional<Engine::DateTime> lastRewardTime;

    void Init() override;
    void FastInit() override;
    // Reloads the player record and rebuilds the list, whether the reload succeeded or not.
    void RefreshScrollView();
    // The same, then flies the coins from the balance saved before the deposit to the new one.
    void RefreshScrollViewAfterDeposit();
    // False while an offer of the wallet data has not been viewed.
    bool CheckSpecialPaymentHaveBeenSeen();
    // Whether the next free reward (the first prize's last date plus the reward frequency) is now
    // or later.
    bool CheckDailyRewardHasBeenGiven();

    // The tab has no use for these parts of the view contract.
    void Populate(const std::vector<std::any>& args) override;
    void GoBack() override;
    void Hidden(const std::string& type) override;
    void Localize() override;
    void ClearListeners() override;

    void OnDestroy() override;

private:
    void UnSubscribe();
    void OnWalletDataLoaded();
    void Rebuild();
    void StopRewardsTimer();
    void OnBalanceAfterDeposit();

    Engine::Ref<VEDErire::LayoutWalletSectionController> m_controller;
    bool m_initialized = false;
    bool m_waitingBalance = false;
    PlayerData* m_playerData = nullptr;
};

}  // namespace VEDErire
