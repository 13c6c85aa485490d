#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Code/Analytics/AdController.h"
#include "Engine/Native/NativeQueue.h"

namespace Tests {

// A scripted ad provider for the screens' tests: once registered with the facade it shows
// rewarded videos and interstitials as the test says. Each video ends as the script says
// (Finished once it runs out); an interstitial stays open until CloseInterstitial. Every answer
// comes on the main loop in a later frame, as a provider's would.
class FakeAdverts {
public:
    FakeAdverts() = default;
    FakeAdverts(const FakeAdverts&) = delete;
    FakeAdverts& operator=(const FakeAdverts&) = delete;

    // Subscribes the kinds that are switched on.
    void RegisterWith(VEDErire::AdController& facade) {
        m_facade = &facade;
        const std::weak_ptr<int> alive = m_alive;
        if (rewardedVideos)
            facade.SubscribeVideoAd(
                [this, alive](bool, const std::string& placement, const std::string& unit) {
                    if (alive.expired()) return;
                    rewardedPlacements.push_back(placement);
                    rewardedUnits.push_back(unit);
                    VEDErire::ShowAdResult result = VEDErire::ShowAdResult::Finished;
                    if (!rewardedScript.empty()) {
                        result = rewardedScript.front();
                        rewardedScript.pop_front();
                    }
                    Engine::NativeQueue::Post([this, alive, result] {
                        if (!alive.expired() && m_facade) m_facade->OnVideoAdFinished(result);
                    });
                });
        if (interstitials)
            facade.SubscribeInterstitial([this, alive](const std::string& placement) {
                if (alive.expired()) return;
                interstitialPlacements.push_back(placement);
                ++m_open;
            });
    }
    // Closes the interstitials on screen; the facade hears it in a later frame.
    void CloseInterstitial() {
        const std::weak_ptr<int> alive = m_alive;
        for (; m_open > 0; --m_open)
            Engine::NativeQueue::Post([this, alive] {
                if (!alive.expired() && m_facade) m_facade->OnInterstitialHide();
            });
    }
    std::size_t OpenInterstitials() const { return m_open; }

    bool interstitials = false;
    bool rewardedVideos = false;
    std::deque<VEDErire::ShowAdResult> rewardedScript;
    // What was asked for, in order.
    std::vector<std::string> interstitialPlacements;
    std::vector<std::string> rewardedPlacements;
    // The specific ad unit asked for with each rewarded video ("" when none).
    std::vector<std::string> rewardedUnits;

private:
    VEDErire::AdController* m_facade = nullptr;
    std::size_t m_open = 0;
    // Answers posted after the fake has gone find this expired.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace Tests
