#include "Engine/Native/Adverts.h"

#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Native/NativeQueue.h"

namespace Engine {
namespace {

// No ad SDK runs on this platform: nothing is shown, and the caller still hears the end.
class DeviceAdverts final : public Adverts::Backend {
public:
    using Adverts::Backend::ShowRewardedVideo;
    bool HasInterstitials() const override { return false; }
    void ShowInterstitial(const std::string& placement, Adverts::Closed closed) override {
        Debug::Log("Adverts: no interstitial for " + placement);
        if (closed) NativeQueue::Post(std::move(closed));
    }
    void ShowRewardedVideo(const std::string& placement, Adverts::Finished finished) override {
        Debug::Log("Adverts: no rewarded video for " + placement);
        if (finished)
            NativeQueue::Post(
                [finished = std::move(finished)] { finished(RewardedVideoResult::Unavailable); });
    }
};

DeviceAdverts& Own() {
    static DeviceAdverts adverts;
    return adverts;
}
Adverts::Backend*& InUse() {
    static Adverts::Backend* backend = nullptr;
    return backend;
}
Adverts::Backend& Current() {
    Adverts::Backend* backend = InUse();
    return backend ? *backend : Own();
}

}  // namespace

bool Adverts::HasInterstitials() {
    return Current().HasInterstitials();
}

void Adverts::ShowInterstitial(const std::string& placement, Closed closed) {
    Current().ShowInterstitial(placement, std::move(closed));
}

void Adverts::ShowRewardedVideo(const std::string& placement, Finished finished) {
    Current().ShowRewardedVideo(placement, std::move(finished));
}

void Adverts::ShowRewardedVideo(const std::string& placement, const std::string& adUnitId,
                                Finished finished) {
    Current().ShowRewardedVideo(placement, adUnitId, std::move(finished));
}

bool Adverts::HasRewardedVideos() {
    return Current().HasRewardedVideos();
}

std::vector<LoadedAdvert> Adverts::LoadedAdverts() {
    return Current().LoadedAdverts();
}

void Adverts::SetBackend(Backend* backend) {
    InUse() = backend;
}

}  // namespace Engine
