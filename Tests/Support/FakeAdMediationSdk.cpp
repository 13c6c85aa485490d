/*
 * Stands in for the advert mediation SDK: it records every call and lets a test decide how loads
 * and shows turn out. A load request is counted as pending until AnswerLoad or FailLoad settles
 * it, and a successful answer makes the ad ready for one show. The SDK's events are not raised
 * inside the call but posted to NativeQueue, so a test has to let that queue run before handlers
 * see anything. Pending and ready state lives in the backend handed to the SDK, while the recorded
 * calls live in the fake itself.
 */
#include "Tests/Support/FakeAdMediationSdk.h"

#include <algorithm>
#include <utility>

#include "Engine/Native/NativeQueue.h"

namespace Tests {

using Sdk = Engine::AdMediationSdk;

// Receives the SDK's calls and passes them to the owning fake. It is held by shared pointer and
// may outlive that fake, so each call checks m_owner first.
class FakeAdMediationSdk::Backend final : public Engine::AdMediationSdk::Backend {
public:
    explicit Backend(FakeAdMediationSdk& owner) : m_owner(&owner) {}
    // Called when the fake is destroyed. From then on calls are ignored and every ad is reported
    // as not ready.
    void Detach() { m_owner = nullptr; }

    void SetSdkKey(const std::string& key) override {
        if (m_owner) m_owner->sdkKeys.push_back(key);
    }
    void InitializeSdk() override {
        if (m_owner) ++m_owner->initializeCalls;
    }
    void SetUserId(const std::string& userId) override {
        if (m_owner) m_owner->userIds.push_back(userId);
    }
    void LoadRewardedAd(const std::string& adUnit) override { Load(Format::Rewarded, adUnit); }
    bool IsRewardedAdReady(const std::string& adUnit) const override {
        return m_owner && m_owner->IsReady(Format::Rewarded, adUnit);
    }
    void ShowRewardedAd(const std::string& adUnit, const std::string& placement,
                        const std::string& customData) override {
        ShowAd(Format::Rewarded, adUnit, placement, customData);
    }
    void LoadInterstitial(const std::string& adUnit) override { Load(Format::Interstitial, adUnit); }
    bool IsInterstitialReady(const std::string& adUnit) const override {
        return m_owner && m_owner->IsReady(Format::Interstitial, adUnit);
    }
    void ShowInterstitial(const std::string& adUnit, const std::string& placement,
                          const std::string& customData) override {
        ShowAd(Format::Interstitial, adUnit, placement, customData);
    }
    void SetMuted(bool muted) override {
        if (m_owner) m_owner->muteCalls.push_back(muted);
    }

    // Load requests not yet answered, per format and ad unit. A count that falls back to 0 keeps
    // its entry, so lookups must test the number as well as the key.
    std::map<std::pair<Format, std::string>, int> pending;
    // Revenue of each loaded ad that has not been shown. There is one slot per format and unit, so
    // a second load replaces the revenue and does not add a second ad.
    std::map<std::pair<Format, std::string>, double> ready;

private:
    void Load(Format format, const std::string& adUnit) {
        if (!m_owner) return;
        m_owner->loads.push_back({format, adUnit});
        // Must come before the automatic answer below, because AnswerLoad refuses when nothing is
        // pending. Automatic answers are looked up by ad unit alone, whatever the format.
        ++pending[{format, adUnit}];
        if (const auto automatic = m_owner->autoLoadRevenue.find(adUnit);
            automatic != m_owner->autoLoadRevenue.end())
            m_owner->AnswerLoad(format, adUnit, automatic->second);
    }
    void ShowAd(Format format, const std::string& adUnit, const std::string& placement,
                const std::string& customData) {
        if (!m_owner) return;
        m_owner->shows.push_back({format, adUnit, placement, customData});
        ShowOutcome outcome = ShowOutcome::Watched;
        // Each show takes one scripted outcome, even if the ad turns out not to be ready; with an
        // empty script the ad counts as watched.
        if (!m_owner->showScript.empty()) {
            outcome = m_owner->showScript.front();
            m_owner->showScript.pop_front();
        }
        Engine::AdMediationAdInfo info;
        info.adUnitIdentifier = adUnit;
        info.placement = placement;
        // The ad is used up during the call, not when the events arrive. Showing the same unit
        // twice after one load therefore fails the second time, whatever the script says.
        if (const auto found = ready.find({format, adUnit}); found != ready.end()) {
            info.revenue = found->second;
            ready.erase(found);
        } else {
            outcome = ShowOutcome::DisplayFailed;
        }
        const bool rewarded = format == Format::Rewarded;
        // Captures values only, so the events can still be raised after the fake has gone. A
        // failure raises one event; otherwise displayed comes first, then any reward, then hidden.
        Engine::NativeQueue::Post([info, outcome, rewarded] {
            const std::string& unit = info.adUnitIdentifier;
            if (outcome == ShowOutcome::DisplayFailed) {
                Engine::AdMediationErrorInfo error;
                error.message = "Display failed";
                (rewarded ? Sdk::OnRewardedAdDisplayFailed : Sdk::OnInterstitialDisplayFailed)
                    .Invoke(unit, error, info);
                return;
            }
            (rewarded ? Sdk::OnRewardedAdDisplayed : Sdk::OnInterstitialDisplayed).Invoke(unit, info);
            // Interstitials never give a reward, and neither does a rewarded ad whose scripted
            // outcome is something other than Watched.
            if (rewarded && outcome == ShowOutcome::Watched)
                Sdk::OnRewardedAdReceivedReward.Invoke(unit, {"coins", 1}, info);
            (rewarded ? Sdk::OnRewardedAdHidden : Sdk::OnInterstitialHidden).Invoke(unit, info);
        });
    }

    FakeAdMediationSdk* m_owner;
};

FakeAdMediationSdk::FakeAdMediationSdk() : m_backend(std::make_shared<Backend>(*this)) {
    Sdk::SetBackend(m_backend);
}

FakeAdMediationSdk::~FakeAdMediationSdk() {
    // Detached first, so that anyone still holding the backend cannot reach the destroyed fake
    // through it.
    m_backend->Detach();
    Sdk::SetBackend(nullptr);
}

void FakeAdMediationSdk::AnswerInitialized() {
    Engine::NativeQueue::Post([] { Sdk::OnSdkInitialized.Invoke(); });
}

// Settles one pending load as successful and returns false if there is none. After two requests
// for a unit, two answers return true and a third returns false. The pending count drops at once,
// but the ad becomes ready only when the queue runs.
bool FakeAdMediationSdk::AnswerLoad(Format format, const std::string& adUnit, double revenue) {
    auto found = m_backend->pending.find({format, adUnit});
    if (found == m_backend->pending.end() || found->second == 0) return false;
    --found->second;
    // A weak pointer keeps the posted work from prolonging the backend's life; if the backend has
    // gone, only the event is raised.
    std::weak_ptr<Backend> backend = m_backend;
    Engine::NativeQueue::Post([backend, format, adUnit, revenue] {
        // Marked ready before the event, so a handler may show the ad straight away.
        if (std::shared_ptr<Backend> alive = backend.lock()) alive->ready[{format, adUnit}] = revenue;
        Engine::AdMediationAdInfo info;
        info.adUnitIdentifier = adUnit;
        info.adFormat = format == Format::Rewarded ? "REWARDED" : "INTER";
        info.networkName = "FakeNetwork";
        info.revenue = revenue;
        (format == Format::Rewarded ? Sdk::OnRewardedAdLoaded : Sdk::OnInterstitialLoaded)
            .Invoke(adUnit, info);
    });
    return true;
}

// Settles one pending load as failed, with the same refusal as AnswerLoad. The ready slot is left
// alone, so an ad loaded earlier can still be shown.
bool FakeAdMediationSdk::FailLoad(Format format, const std::string& adUnit, const std::string& message) {
    auto found = m_backend->pending.find({format, adUnit});
    if (found == m_backend->pending.end() || found->second == 0) return false;
    --found->second;
    Engine::NativeQueue::Post([format, adUnit, message] {
        Engine::AdMediationErrorInfo error;
        error.message = message;
        error.mediatedNetworkErrorCode = 204;
        (format == Format::Rewarded ? Sdk::OnRewardedAdLoadFailed : Sdk::OnInterstitialLoadFailed)
            .Invoke(adUnit, error);
    });
    return true;
}

// Empties the records and the state, but does not withdraw work already posted to the queue: an
// answer given before the reset still arrives.
void FakeAdMediationSdk::Reset() {
    m_backend->pending.clear();
    m_backend->ready.clear();
    showScript.clear();
    sdkKeys.clear();
    initializeCalls = 0;
    userIds.clear();
    loads.clear();
    shows.clear();
    muteCalls.clear();
}

// Gives 0 both for a unit never requested and for one whose requests are all settled.
std::size_t FakeAdMediationSdk::PendingLoads(Format format, const std::string& adUnit) const {
    const auto found = m_backend->pending.find({format, adUnit});
    return found == m_backend->pending.end() ? 0 : static_cast<std::size_t>(found->second);
}

bool FakeAdMediationSdk::IsReady(Format format, const std::string& adUnit) const {
    // Tests for the key and not the revenue, so an ad loaded with a revenue of 0 is ready too.
    return m_backend->ready.contains({format, adUnit});
}

// Counts every recorded request since the last reset, answered or not, whereas PendingLoads drops
// as answers are given.
std::size_t FakeAdMediationSdk::LoadsOf(Format format, const std::string& adUnit) const {
    return static_cast<std::size_t>(std::count_if(loads.begin(), loads.end(), [&](const Load& load) {
        return load.format == format && load.adUnit == adUnit;
    }));
}

}  // namespace Tests
