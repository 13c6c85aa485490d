#include "Engine/Native/AdMediationSdk.h"

#include <map>
#include <optional>
#include <utility>

#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Native/ImagePickerPanel.h"
#include "Engine/Native/NativeQueue.h"
#include "Engine/Settings/BuildSettings.h"

namespace Engine {
namespace {

// The advert's placement as the player would say what it is for.
std::string PlacementWords(const std::string& placement) {
    static const std::map<std::string, std::string> words = {
        {"match_bet", "for a match entry"},           {"tourn_fee", "for a tournament entry"},
        {"video_reward", "for a video reward"},       {"roulette", "for a roulette spin"},
        {"spins_multiplier", "to double your spins"}, {"premium_rewarded_ad_popup", "for a premium reward"},
        {"video_challenge", "before your challenge"}, {"insterstitial", "after your match"},
    };
    const auto found = words.find(placement);
    return found == words.end() ? std::string() : found->second;
}

// The revenue every desktop advert reports, from the "DesktopAdService" setting.
double DesktopRevenue() {
    double revenue = 0.01;
    if (std::optional<std::string> text = BuildSettings::Load("DesktopAdService")) {
        Json::Document doc;
        if (doc.Parse(*text) && doc.Root().IsObject()) doc.Root().Find("revenue").GetDouble(revenue);
    }
    return revenue;
}

// A desktop has no ad networks: every unit loads a frame later with the revenue of the setting,
// and a shown advert is a panel over the app whose buttons give the three outcomes.
class DesktopAdService final : public AdMediationSdk::Backend {
public:
    void SetSdkKey(const std::string&) override {}
    void InitializeSdk() override {
        NativeQueue::Post([] { AdMediationSdk::OnSdkInitialized.Invoke(); });
    }
    void SetUserId(const std::string&) override {}

    void LoadRewardedAd(const std::string& adUnit) override { Load(adUnit, false); }
    bool IsRewardedAdReady(const std::string& adUnit) const override { return Ready(m_rewarded, adUnit); }
    void ShowRewardedAd(const std::string& adUnit, const std::string& placement,
                        const std::string&) override {
        Show(adUnit, placement, false);
    }
    void LoadInterstitial(const std::string& adUnit) override { Load(adUnit, true); }
    bool IsInterstitialReady(const std::string& adUnit) const override {
        return Ready(m_interstitials, adUnit);
    }
    void ShowInterstitial(const std::string& adUnit, const std::string& placement,
                          const std::string&) override {
        Show(adUnit, placement, true);
    }
    void SetMuted(bool) override {}

private:
    static bool Ready(const std::map<std::string, bool>& ready, const std::string& adUnit) {
        const auto found = ready.find(adUnit);
        return found != ready.end() && found->second;
    }
    static AdMediationAdInfo Info(const std::string& adUnit, bool interstitial,
                                  const std::string& placement) {
        AdMediationAdInfo info;
        info.adUnitIdentifier = adUnit;
        info.adFormat = interstitial ? "INTER" : "REWARDED";
        info.networkName = "Desktop";
        info.placement = placement;
        info.revenue = DesktopRevenue();
        info.revenuePrecision = "exact";
        return info;
    }

    void Load(const std::string& adUnit, bool interstitial) {
        if (adUnit.empty()) {
            NativeQueue::Post([interstitial] {
                AdMediationErrorInfo error;
                error.message = "No ad unit";
                (interstitial ? AdMediationSdk::OnInterstitialLoadFailed
                              : AdMediationSdk::OnRewardedAdLoadFailed)
                    .Invoke("", error);
            });
            return;
        }
        NativeQueue::Post([this, adUnit, interstitial] {
            (interstitial ? m_interstitials : m_rewarded)[adUnit] = true;
            (interstitial ? AdMediationSdk::OnInterstitialLoaded : AdMediationSdk::OnRewardedAdLoaded)
                .Invoke(adUnit, Info(adUnit, interstitial, ""));
        });
    }

    void Show(const std::string& adUnit, const std::string& placement, bool interstitial) {
        std::map<std::string, bool>& ready = interstitial ? m_interstitials : m_rewarded;
        const AdMediationAdInfo info = Info(adUnit, interstitial, placement);
        if (!Ready(ready, adUnit)) {
            NativeQueue::Post(
                [info, interstitial] { DisplayFailed(info, interstitial, "The advert is not ready"); });
            return;
        }
        ready[adUnit] = false;
        const std::string words = PlacementWords(placement);
        std::vector<ImagePickerPanel::NamedOutcome> outcomes = {
            {AdMediationSdk::WATCHED_BUTTON, interstitial ? "Watched to the end" : "Watched to the reward",
             [info, interstitial] {
                 if (!interstitial)
                     AdMediationSdk::OnRewardedAdReceivedReward.Invoke(info.adUnitIdentifier, {"reward", 1},
                                                                       info);
                 (interstitial ? AdMediationSdk::OnInterstitialHidden : AdMediationSdk::OnRewardedAdHidden)
                     .Invoke(info.adUnitIdentifier, info);
             }},
            {AdMediationSdk::CLOSED_BUTTON, "Closed early",
             [info, interstitial] {
                 (interstitial ? AdMediationSdk::OnInterstitialHidden : AdMediationSdk::OnRewardedAdHidden)
                     .Invoke(info.adUnitIdentifier, info);
             }},
            {AdMediationSdk::FAILED_BUTTON, "Failed to load",
             [info, interstitial] { DisplayFailed(info, interstitial, "The advert failed"); }},
        };
        GameObject* panel = ImagePickerPanel::ShowNamed(words.empty() ? "Advert" : "Advert " + words,
                                                        std::move(outcomes), true);
        if (!panel) {
            NativeQueue::Post(
                [info, interstitial] { DisplayFailed(info, interstitial, "Nothing can be shown"); });
            return;
        }
        NativeQueue::Post([info, interstitial] {
            (interstitial ? AdMediationSdk::OnInterstitialDisplayed : AdMediationSdk::OnRewardedAdDisplayed)
                .Invoke(info.adUnitIdentifier, info);
        });
    }

    static void DisplayFailed(const AdMediationAdInfo& info, bool interstitial, const std::string& message) {
        AdMediationErrorInfo error;
        error.message = message;
        (interstitial ? AdMediationSdk::OnInterstitialDisplayFailed
                      : AdMediationSdk::OnRewardedAdDisplayFailed)
            .Invoke(info.adUnitIdentifier, error, info);
    }

    std::map<std::string, bool> m_rewarded;
    std::map<std::string, bool> m_interstitials;
};

struct AdMediationState {
    std::shared_ptr<AdMediationSdk::Backend> backend;
};

std::shared_ptr<AdMediationSdk::Backend>& Replacement() {
    static std::shared_ptr<AdMediationSdk::Backend> backend;
    return backend;
}

std::shared_ptr<AdMediationSdk::Backend> Current() {
    if (std::shared_ptr<AdMediationSdk::Backend> replaced = Replacement()) return replaced;
    if (!Application::Exists()) return nullptr;
    AdMediationState& state = Application::Current().Service<AdMediationState>();
    if (!state.backend) state.backend = std::make_shared<DesktopAdService>();
    return state.backend;
}

template <class Call>
void WithBackend(const char* what, Call call) {
    if (std::shared_ptr<AdMediationSdk::Backend> backend = Current()) {
        call(*backend);
        return;
    }
    Debug::LogWarning(std::string("AdMediationSdk: no application is running; ") + what + " is dropped");
}

}  // namespace

void AdMediationSdk::SetSdkKey(const std::string& key) {
    WithBackend("the key", [&](Backend& b) { b.SetSdkKey(key); });
}
void AdMediationSdk::InitializeSdk() {
    WithBackend("the start", [](Backend& b) { b.InitializeSdk(); });
}
void AdMediationSdk::SetUserId(const std::string& userId) {
    WithBackend("the user id", [&](Backend& b) { b.SetUserId(userId); });
}
void AdMediationSdk::LoadRewardedAd(const std::string& adUnit) {
    WithBackend("a rewarded load", [&](Backend& b) { b.LoadRewardedAd(adUnit); });
}
bool AdMediationSdk::IsRewardedAdReady(const std::string& adUnit) {
    std::shared_ptr<Backend> backend = Current();
    return backend && backend->IsRewardedAdReady(adUnit);
}
void AdMediationSdk::ShowRewardedAd(const std::string& adUnit, const std::string& placement,
                                    const std::string& customData) {
    WithBackend("a rewarded show", [&](Backend& b) { b.ShowRewardedAd(adUnit, placement, customData); });
}
void AdMediationSdk::LoadInterstitial(const std::string& adUnit) {
    WithBackend("an interstitial load", [&](Backend& b) { b.LoadInterstitial(adUnit); });
}
bool AdMediationSdk::IsInterstitialReady(const std::string& adUnit) {
    std::shared_ptr<Backend> backend = Current();
    return backend && backend->IsInterstitialReady(adUnit);
}
void AdMediationSdk::ShowInterstitial(const std::string& adUnit, const std::string& placement,
                                      const std::string& customData) {
    WithBackend("an interstitial show",
                [&](Backend& b) { b.ShowInterstitial(adUnit, placement, customData); });
}
void AdMediationSdk::SetMuted(bool muted) {
    WithBackend("the mute switch", [&](Backend& b) { b.SetMuted(muted); });
}

void AdMediationSdk::SetBackend(std::shared_ptr<Backend> backend) {
    Replacement() = std::move(backend);
}

}  // namespace Engine
