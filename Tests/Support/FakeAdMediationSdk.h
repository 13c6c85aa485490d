#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Native/AdMediationSdk.h"

namespace Tests {

// A scripted ad-mediation SDK in place of the desktop stand-in while it lives. The test answers
// each load (a revenue, or a failure) and decides how each show ends; every callback comes on the
// main loop in a later frame, as the SDK's would.
class FakeAdMediationSdk {
public:
    enum class Format { Rewarded, Interstitial };
    enum class ShowOutcome { Watched, ClosedEarly, DisplayFailed };

    struct Load {
        Format format;
        std::string adUnit;
    };
    struct Show {
        Format format;
        std::string adUnit;
        std::string placement;
        std::string customData;
    };

    FakeAdMediationSdk();
    ~FakeAdMediationSdk();
    FakeAdMediationSdk(const FakeAdMediationSdk&) = delete;
    FakeAdMediationSdk& operator=(const FakeAdMediationSdk&) = delete;

    // Answers the start in a later frame.
    void AnswerInitialized();
    // Answers the oldest pending load of the unit; false when none is pending.
    bool AnswerLoad(Format format, const std::string& adUnit, double revenue);
    bool FailLoad(Format format, const std::string& adUnit, const std::string& message = "No fill");
    // Every load of these units answers by itself a frame later with the revenue.
    std::map<std::string, double> autoLoadRevenue;

    // Forgets every load, ready advert and call, as a fresh SDK.
    void Reset();

    std::size_t PendingLoads(Format format, const std::string& adUnit) const;
    bool IsReady(Format format, const std::string& adUnit) const;

    // How each show ends, in order (Watched once the script runs out).
    std::deque<ShowOutcome> showScript;

    std::vector<std::string> sdkKeys;
    int initializeCalls = 0;
    std::vector<std::string> userIds;
    std::vector<Load> loads;
    std::vector<Show> shows;
    // Every mute switch, in order; nothing until the first.
    std::vector<bool> muteCalls;
    std::optional<bool> Muted() const {
        return muteCalls.empty() ? std::nullopt : std::optional<bool>(muteCalls.back());
    }
    // Loads asked for of one format and unit.
    std::size_t LoadsOf(Format format, const std::string& adUnit) const;

private:
    class Backend;
    std::shared_ptr<Backend> m_backend;
};

}  // namespace Tests
