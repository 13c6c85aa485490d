/*
 * Takes over as the advert backend from construction to destruction, recording what each show
 * asked for. A rewarded video queues its result straight away, while an interstitial's callback
 * waits in m_open until CloseInterstitial queues it.
 */
#include "Tests/Support/FakeAdverts.h"

#include <utility>

#include "Engine/Native/NativeQueue.h"

namespace Tests {

FakeAdverts::FakeAdverts() {
    Engine::Adverts::SetBackend(this);
}

FakeAdverts::~FakeAdverts() {
    Engine::Adverts::SetBackend(nullptr);
}

void FakeAdverts::ShowInterstitial(const std::string& placement, Engine::Adverts::Closed closed) {
    interstitialPlacements.push_back(placement);
    m_open.push_back(std::move(closed));
}

void FakeAdverts::ShowRewardedVideo(const std::string& placement, Engine::Adverts::Finished finished) {
    ShowRewardedVideo(placement, "", std::move(finished));
}

void FakeAdverts::ShowRewardedVideo(const std::string& placement, const std::string& adUnitId,
                                    Engine::Adverts::Finished finished) {
    rewardedPlacements.push_back(placement);
    rewardedUnits.push_back(adUnitId);
    // Holds when the script is empty: with one scripted entry, the first show ends with that entry
    // and the second with Watched.
    Engine::RewardedVideoResult result = Engine::RewardedVideoResult::Watched;
    if (!rewardedScript.empty()) {
        result = rewardedScript.front();
        rewardedScript.pop_front();
    }
    if (finished) Engine::NativeQueue::Post([finished = std::move(finished), result] { finished(result); });
}

void FakeAdverts::CloseInterstitial() {
    // The list is emptied before posting, so a second close finds nothing to answer twice.
    std::vector<Engine::Adverts::Closed> open = std::move(m_open);
    m_open.clear();
    for (Engine::Adverts::Closed& closed : open)
        if (closed) Engine::NativeQueue::Post(std::move(closed));
}

}  // namespace Tests
