/*
 * Stores the settings and listeners the app hands over and answers from values a test can change.
 * The calls list shows the order of the setup steps; the deep-link listener, the id lookup and the
 * invite methods leave no entry in it. InitSdk supplies the receiver that DeliverConversionData
 * uses, and Install sets the weak pointer that the delivery goes through, so both must have run
 * before the queued text can arrive.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Native/InstallAttributionSdk.h"
#include "Engine/Native/NativeQueue.h"

namespace Tests {

// The install-attribution SDK as a test scripts it: keeps what it is told, and delivers conversion
// data, deep links and invite links on the main loop in a later frame, as the device would.
class FakeInstallAttributionSdk final : public Engine::InstallAttributionSdk::Backend {
public:
    using Sdk = Engine::InstallAttributionSdk;

    void SetIsDebug(bool d) override {
        debug = d;
        calls.push_back("SetIsDebug");
    }
    void InitSdk(const std::string& key, const std::string& id, Sdk::Receiver r) override {
        devKey = key;
        appId = id;
        receiver = std::move(r);
        calls.push_back("InitSdk");
    }
    void StartSdk() override {
        ++starts;
        calls.push_back("StartSdk");
    }
    void SetRequestResponseListener(std::function<void(int)> listener) override {
        requestResponse = std::move(listener);
        calls.push_back("SetRequestResponseListener");
    }
    void SetDeepLinkListener(std::function<void(const Sdk::DeepLinkResult&)> listener) override {
        deepLink = std::move(listener);
    }
    std::string GetAttributionId() override { return deviceId; }
    void SetAppInviteOneLinkID(const std::string& id) override { inviteTemplateId = id; }
    void GenerateUserInviteLink(const Sdk::Parameters& parameters, Sdk::InviteReceiver r) override {
        inviteParameters = parameters;
        // Copied at the time of the request, so changing inviteLink afterwards does not alter an
        // answer already queued.
        std::string link = inviteLink;
        Engine::NativeQueue::Post([r = std::move(r), link] {
            if (r.onInviteLinkGenerated) r.onInviteLinkGenerated(link);
        });
    }

    // Conversion data reaches the receiver in a later frame.
    void DeliverConversionData(std::string text) {
        // The receiver is read from the fake when the step runs, so an InitSdk between the post
        // and that frame still gets the text. If the fake has gone by then, the text is dropped.
        std::weak_ptr<FakeInstallAttributionSdk> self = weak;
        Engine::NativeQueue::Post([self, text = std::move(text)] {
            if (auto fake = self.lock())
                if (fake->receiver.onConversionDataSuccess) fake->receiver.onConversionDataSuccess(text);
        });
    }

    std::vector<std::string> calls;
    bool debug = false;
    int starts = 0;
    std::string devKey, appId, inviteTemplateId;
    std::string deviceId = "attribution-device-1";
    std::string inviteLink = "https://invite.example.test/pwVF/abc";
    Sdk::Parameters inviteParameters;
    Sdk::Receiver receiver;
    // Public, so a test can invoke this listener and the deep-link one directly.
    std::function<void(int)> requestResponse;
    std::function<void(const Sdk::DeepLinkResult&)> deepLink;

    static std::shared_ptr<FakeInstallAttributionSdk> Install() {
        auto fake = std::make_shared<FakeInstallAttributionSdk>();
        fake->weak = fake;
        Sdk::SetBackend(fake);
        return fake;
    }

private:
    std::weak_ptr<FakeInstallAttributionSdk> weak;
};

}  // namespace Tests
