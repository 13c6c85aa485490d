#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "Engine/Native/Adverts.h"

namespace Tests {

// Takes the device's adverts while it lives. Interstitials are there or not as the test says; a
// shown one stays open until CloseInterstitial. Rewarded videos end as scripted, one script entry
// per video (Watched once the script runs out; Unavailable is a failed show); every answer comes on the main
// loop in a later frame, as an SDK's would.
class FakeAdverts final : public Engine::Adverts::Backend {
public:
    FakeAdverts();
    ~FakeAdverts() override;
    FakeAdverts(const FakeAdverts&) = delete;
    FakeAdverts& operator=(const FakeAdverts&) = delete;

    bool HasInterstitials() const override { return interstitials; }
    void ShowInterstitial(const std::string& placement, Engine::Adverts::Closed closed) override;
    void ShowRewardedVideo(const std::string& placement, Engine::Adverts::Finished finished) override;
    void ShowRewardedVideo(const std::string& placement, const std::string& adUnitId,
                           Engine::Adverts::Finished finished) override;
    bool HasRewardedVideos() const override { return rewardedVideos; }
    std::vector<Engine::LoadedAdvert> LoadedAdverts() const override { return loaded; }

    // Closes the interstitials on screen; their callers hear it in a later frame.
    void CloseInterstitial();
    std::size_t OpenInterstitials() const { return m_open.size(); }

    bool interstitials = false;
    // Rewarded videos can be shown; the adverts loaded for them, in the mediation's order.
    bool rewardedVideos = false;
    std::vector<Engine::LoadedAdvert> loaded;
    std::deque<Engine::RewardedVideoResult> rewardedScript;
    // The placement names asked for, in order.
    std::vector<std::string> interstitialPlacements;
    std::vector<std::string> rewardedPlacements;
    // The ad unit asked for with each rewarded video ("" when the mediation chooses).
    std::vector<std::string> rewardedUnits;

private:
    std::vector<Engine::Adverts::Closed> m_open;
};

}  // namespace Tests
