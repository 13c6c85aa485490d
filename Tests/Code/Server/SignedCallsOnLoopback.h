#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/Log.h"
#include "Code/UI/Core/UIEvents.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Support/LogCapture.h"

namespace Tests {

// The platform on the loopback back end, for the endpoint families' tests: a signed-in session,
// the requests made to one path, counts of the loading requests and the app's log at debug level.
class SignedCallsOnLoopback : public PlatformOnLoopback {
protected:
    // How a hide that forces every loading request away is counted.
    enum class ForcedHides { Apart, AsHides };

    void TearDown() override {
        VEDErire::UIEvents::OnShowLoading.Remove(shows);
        VEDErire::UIEvents::OnHideLoading.Remove(hides);
        if (logAtDebug) VEDErire::Log::SetConfigSource({});
        PlatformOnLoopback::TearDown();
    }

    // Signs in as SignInAs does, and keeps the session for ExpectSigned.
    void SignIn(const char* keyId, const char* secret, const char* token) {
        m_keyId = keyId;
        m_token = token;
        SignInAs(keyId, secret, token);
    }
    // The app logs at debug level until the test ends, so that the capture sees every line.
    void LogAtDebug() {
        logAtDebug = true;
        VEDErire::Log::SetConfigSource([this] { return &debug; });
    }
    void CountLoadingShown() {
        shows = VEDErire::UIEvents::OnShowLoading.Add([this] { ++loadingShown; });
    }
    void CountLoading(ForcedHides forced) {
        CountLoadingShown();
        if (forced == ForcedHides::Apart)
            hides = VEDErire::UIEvents::OnHideLoading.Add(
                [this](bool force) { (force ? forcedHides : loadingHidden)++; });
        else
            hides = VEDErire::UIEvents::OnHideLoading.Add([this](bool) { ++loadingHidden; });
    }

    const LoopbackRequest* Only(const std::string& path) {
        found = RequestsTo(path);
        EXPECT_EQ(found.size(), 1u) << path;
        return found.size() == 1 ? &found[0] : nullptr;
    }
    // Signed with the session of SignIn.
    void ExpectSigned(const LoopbackRequest& request) {
        EXPECT_EQ(request.Header("X-Amz-Security-Token"), m_token);
        EXPECT_NE(request.Header("Authorization").find(m_keyId), std::string::npos);
    }

    VEDErire::ErrorMonitorConfig debug{true, "debug"};
    Engine::Testing::LogCapture log;
    std::vector<LoopbackRequest> found;
    int loadingShown = 0;
    int loadingHidden = 0;
    int forcedHides = 0;
    Engine::Event<>::Id shows = 0;
    Engine::Event<bool>::Id hides = 0;

private:
    bool logAtDebug = false;
    std::string m_keyId;
    std::string m_token;
};

// For families whose every call holds one loading request: each test call starts afresh, and the
// loading requests it added are released exactly once.
class PairedLoadingCalls : public SignedCallsOnLoopback {
protected:
    // Past the duplicate guard, which drops a repeat of the same call within a second.
    void NextCall() {
        run.RunFor(1.1);
        backEnd.ClearRequests();
        log.Clear();
        loadingShown = loadingHidden = 0;
    }
    void ExpectLoadingPaired(int requests) {
        run.Steps(2);
        EXPECT_EQ(loadingShown, requests);
        EXPECT_EQ(loadingHidden, requests);
        EXPECT_EQ(loading.Requests(), 0);
        EXPECT_EQ(loading.UnmatchedHides(), 0);
    }
};

// The failures every read of a reply is tried with.
struct FaultCase {
    const char* name;
    LoopbackFault fault;
};
inline const FaultCase FAILURES[] = {{"server error", LoopbackFault::Status(500)},
                                     {"not JSON", LoopbackFault::Malformed()}};

}  // namespace Tests
