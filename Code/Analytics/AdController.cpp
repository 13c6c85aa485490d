#include "Code/Analytics/AdController.h"

#include <utility>

#include "Code/Core/ZUVManager.h"
#include "Code/Server/NetworkController.h"
#include "Engine/Core/Log.h"
#include "Engine/Native/Adverts.h"

namespace VEDErire {

AdController::AdController(ZUVManager* manager) : m_manager(manager) {
    RegisterDeviceAdverts();
}

AdController::~AdController() = default;

void AdController::WatchInterstitial(const std::string& inAppEvent) {
    if (!HasAds()) return;
    const std::weak_ptr<int> alive = m_alive;
    CheckNetwork(m_manager.Get(), [this, alive, inAppEvent](int status) {
        if (alive.expired()) return;
        if (status != static_cast<int>(NetworkConnection::NetworkStatus::ACTIVE)) {
            Engine::Debug::Log("AdController: no connection, no interstitial for " + inAppEvent);
            return;
        }
        if (m_interstitialHook) m_interstitialHook(inAppEvent);
    });
}

void AdController::InterstitialClosed() {
    // A copy: the action may set the next one.
    if (std::function<void()> action = HideInterstitial) action();
}

bool AdController::RegisterDeviceAdverts() {
    if (!Engine::Adverts::HasInterstitials()) return false;
    const std::weak_ptr<int> alive = m_alive;
    RegisterInterstitialHook([this, alive](const std::string& inAppEvent) {
        Engine::Adverts::ShowInterstitial(inAppEvent, [this, alive] {
            if (!alive.expired()) InterstitialClosed();
        });
    });
    return true;
}

}  // namespace VEDErire
