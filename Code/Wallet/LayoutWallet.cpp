/*
 * Keeps the wallet tab's list in step with the wallet data and stages the coin animation after a
 * deposit. Init subscribes to the events and builds the list once, until UnSubscribe or FastInit
 * clears m_initialized; later rebuilds come from OnWalletDataLoaded and RefreshScrollView, and all
 * pass through Rebuild. After a deposit the coins bar is held until the next balance event, which
 * OnBalanceAfterDeposit turns into the animation. UnSubscribe and OnDestroy both take the
 * listeners off again.
 */
#include "Code/Wallet/LayoutWallet.h"

#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Utilities/Timer.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Code/Wallet/LayoutWalletHelpers.h"
#include "Code/Wallet/LayoutWalletSectionController.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"

namespace VEDErire {
namespace {

// Null while the UI manager, its layout manager or the bar itself is absent, so the callers check
// it.
CoinsBar* Bar() {
    UIManager* ui = AppAccess::Ui();
    LayoutManager* layout = ui ? ui->layoutManager() : nullptr;
    return layout ? layout->GetCoinsBar() : nullptr;
}

}  // namespace

VEDErire::LayoutWalletSectionController* LayoutWallet::LayoutWalletSectionController() const {
    return m_controller.Get();
}

void LayoutWallet::SetController(VEDErire::LayoutWalletSectionController* controller) {
    m_controller = controller;
}

void LayoutWallet::Init() {
    View::Init();
    if (!m_controller.Get())
        m_controller = GetComponentInChildren<VEDErire::LayoutWalletSectionController>(true);
    DataManager* data = AppAccess::Data();
    if (WalletTab::IsNoPayments()) {
        if (data && data->GetLocalData()) data->GetLocalData()->SetWalletTutorialHasBeenSeen(true, true);
        VEDErire::LayoutWalletSectionController* controller = m_controller.Get();
        // One banner at most: it is made only while _download is empty and a template is set. It
        // goes into the scroll content when the controller has one, else under the tab's own
        // object.
        if (!_download.Get() && _downloadBanner) {
            Engine::Transform* parent = controller && controller->contentSV.Get()
                                            ? static_cast<Engine::Transform*>(controller->contentSV.Get())
                                            : gameObject()->transform();
            _download = Engine::Instantiate(_downloadBanner, parent);
        }
    }
    if (!m_initialized) {
        // FastInit clears m_initialized without unsubscribing, so each listener is removed before
        // it is added; otherwise every FastInit would add another call per event.
        EventsManager::OnUnSubscribe.Remove(this, &LayoutWallet::UnSubscribe);
        EventsManager::OnUnSubscribe.Add(this, &LayoutWallet::UnSubscribe);
        EventsManager::OnWalletDataLoaded.Remove(this, &LayoutWallet::OnWalletDataLoaded);
        EventsManager::OnWalletDataLoaded.Add(this, &LayoutWallet::OnWalletDataLoaded);
        Rebuild();
        m_initialized = true;
    }
    // Runs at every Init, not only the building one: it saves the balance a later animation starts
    // from and lifts a hold that RefreshScrollViewAfterDeposit may have left on the bar.
    if (CoinsBar* bar = Bar()) {
        bar->SaveLastBalanceForAnimation();
        bar->SetCanUpdateBalance(true);
    }
}

void LayoutWallet::FastInit() {
    m_initialized = false;
    Init();
}

void LayoutWallet::Rebuild() {
    VEDErire::LayoutWalletSectionController* controller = m_controller.Get();
    DataManager* data = AppAccess::Data();
    // Without a controller or data manager the list stays as it is.
    if (!controller || !data) return;
    controller->PopulateScrollSectionsView(data->GetWalletData());
}

void LayoutWallet::OnWalletDataLoaded() {
    Rebuild();
}

void LayoutWallet::RefreshScrollView() {
    DataManager* data = AppAccess::Data();
    ServerDataManager* server = data ? data->ServerManager() : nullptr;
    ServerPlayerCalls* calls = server ? server->playerCalls() : nullptr;
    // With no server calls to reload through, the list is built from the data already held.
    if (!calls) {
        Rebuild();
        return;
    }
    // The answer may come after the tab is gone, so the callback holds a Ref and gives up when it
    // yields null.
    const Engine::Ref<LayoutWallet> self(this);
    calls->GetUserGame(
        [self](bool success, const std::string&) {
            LayoutWallet* tab = self.Get();
            if (!tab) return;
            if (!success) Log::Show("Error Get WalletData", Log::LogType::MESSAGE);
            tab->Rebuild();
        },
        REFRESH_SCROLL_ID);
}

void LayoutWallet::RefreshScrollViewAfterDeposit() {
    // Listener, flag and hold are in place before the reload starts, so a balance that arrives
    // during it is not missed. Remove before Add keeps one listener when two deposits follow
    // closely.
    EventsManager::OnBalanceLoaded.Remove(this, &LayoutWallet::OnBalanceAfterDeposit);
    EventsManager::OnBalanceLoaded.Add(this, &LayoutWallet::OnBalanceAfterDeposit);
    m_waitingBalance = true;
    if (CoinsBar* bar = Bar()) bar->SetCanUpdateBalance(false);
    RefreshScrollView();
}

void LayoutWallet::OnBalanceAfterDeposit() {
    // Unsubscribes at once, so one deposit gives one animation and later balance events pass it
    // by.
    EventsManager::OnBalanceLoaded.Remove(this, &LayoutWallet::OnBalanceAfterDeposit);
    if (!m_waitingBalance) return;
    m_waitingBalance = false;
    if (CoinsBar* bar = Bar()) bar->AnimateBalance(true, true, {});
}

bool LayoutWallet::CheckSpecialPaymentHaveBeenSeen() {
    DataManager* data = AppAccess::Data();
    // No data manager counts as seen, and so does an empty offer list.
    if (!data) return true;
    for (const WalletData::Payments& offer : data->GetWalletData().offers)
        if (!offer.viewed) return false;
    return true;
}

bool LayoutWallet::CheckDailyRewardHasBeenGiven() {
    DataManager* data = AppAccess::Data();
    if (!data) return false;
    m_playerData = &data->GetPlayerData();
    if (m_playerData->prizes.empty()) return false;
    std::optional<Engine::DateTime> last =
        Engine::DateTime::ParseRoundTrip(m_playerData->prizes.front().lastDate);
    if (!last) {
        Engine::Debug::LogError("LayoutWallet: the last reward date cannot be read");
        return false;
    }
    // Brought to UTC because it is compared with UtcNow. With a frequency of 0 and a last reward
    // at 10:00 UTC, the next is due 120 minutes later at 12:00: at 11:30 the result is true, at
    // 12:01 false.
    lastRewardTime = last->ToUniversalTime();
    // The advert settings always come with the record; a frequency of 0 means the server gave none.
    const int minutes =
        m_playerData->ad.rewardFrequency > 0 ? m_playerData->ad.rewardFrequency : REWARDS_FRECUENCY;
    return lastRewardTime->AddMinutes(minutes) >= Engine::DateTime::UtcNow();
}

void LayoutWallet::Populate(const std::vector<std::any>&) {
    Engine::Debug::LogError("LayoutWallet: Populate is not implemented");
}

void LayoutWallet::GoBack() {
    Engine::Debug::LogError("LayoutWallet: GoBack is not implemented");
}

void LayoutWallet::Hidden(const std::string&) {
    Engine::Debug::LogError("LayoutWallet: Hidden is not implemented");
}

void LayoutWallet::Localize() {
    Engine::Debug::LogError("LayoutWallet: Localize is not implemented");
}

void LayoutWallet::ClearListeners() {
    Engine::Debug::LogError("LayoutWallet: ClearListeners is not implemented");
}

void LayoutWallet::StopRewardsTimer() {
    Engine::GameObject* go = rewards.Get();
    if (!go) return;
    if (Timer* timer = go->GetComponentInChildren<Timer>(true)) timer->Reset();
}

void LayoutWallet::UnSubscribe() {
    EventsManager::OnUnSubscribe.Remove(this, &LayoutWallet::UnSubscribe);
    EventsManager::OnWalletDataLoaded.Remove(this, &LayoutWallet::OnWalletDataLoaded);
    EventsManager::OnBalanceLoaded.Remove(this, &LayoutWallet::OnBalanceAfterDeposit);
    m_waitingBalance = false;
    // The next showing subscribes and builds again.
    m_initialized = false;
    StopRewardsTimer();
}

void LayoutWallet::OnDestroy() {
    // The events belong to EventsManager, not to this tab, so a listener left behind could be
    // called on a destroyed object.
    EventsManager::OnUnSubscribe.Remove(this, &LayoutWallet::UnSubscribe);
    EventsManager::OnWalletDataLoaded.Remove(this, &LayoutWallet::OnWalletDataLoaded);
    EventsManager::OnBalanceLoaded.Remove(this, &LayoutWallet::OnBalanceAfterDeposit);
    StopRewardsTimer();
    View::OnDestroy();
}

}  // namespace VEDErire
