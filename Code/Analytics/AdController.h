#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Core/Object.h"

namespace VEDErire {

class ZUVManager;

// The advert facade. The advert module registers how it shows an interstitial; until it has,
// HasAds is false and WatchInterstitial does nothing. HideInterstitial runs each time an
// interstitial closes and stays set until it is replaced.
class AdController {
public:
    // Shows an interstitial for a placement name; the module calls InterstitialClosed at its end.
    using InterstitialHook = std::function<void(const std::string& inAppEvent)>;

    explicit AdController(ZUVManager* manager);
    ~AdController();
    AdController(const AdController&) = delete;
    AdController& operator=(const AdController&) = delete;

    bool HasAds() const { return static_cast<bool>(m_interstitialHook); }
    // With a registered module and a connection, shows an interstitial for that placement.
    void WatchInterstitial(const std::string& inAppEvent);

    // The advert module's side: an empty hook takes the registration back.
    void RegisterInterstitialHook(InterstitialHook hook) { m_interstitialHook = std::move(hook); }
    void InterstitialClosed();
    // Registers the device's ad SDK as the module when it has interstitials; true when it did.
    bool RegisterDeviceAdverts();

    std::function<void()> HideInterstitial;

private:
    Engine::Ref<ZUVManager> m_manager;
    InterstitialHook m_interstitialHook;
    // Answers that arrive after the facade has gone find this expired.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace VEDErire
