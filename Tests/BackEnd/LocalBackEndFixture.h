#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "BackEnd/Service/LocalBackEnd.h"
#include "Tests/BackEnd/BackEndClient.h"
#include "Tests/Support/ScratchFolder.h"

namespace Tests {

// A quick account: the keys that sign its requests and its ids.
struct BackEndAccount {
    BackEndKeys keys;
    std::string playerId;
    std::string sessionId;
    std::string refreshToken;
};

// The local back end on a scratch data folder with its start-up files, and a client that trusts it.
class LocalBackEndFixture : public ::testing::Test {
protected:
    void SetUp() override { Start(); }

    // Starts the back end; after a reset of `backEnd` it starts again on the same folder.
    void Start() {
        BackEnd::LocalBackEnd::Options options;
        options.dataFolder = scratch.Path() / "backend";
        options.assetsFolder = ZUV_BACKEND_ASSETS_DIR;
        if (bodyLimit) options.bodyLimit = bodyLimit;
        if (accountsPerMinute) options.accountsPerMinute = *accountsPerMinute;
        options.clock = clock;
        Configure(options);
        std::string error;
        backEnd = BackEnd::LocalBackEnd::Start(options, error);
        ASSERT_TRUE(backEnd) << error;
        client.emplace(backEnd->BaseUrl(), backEnd->AuthorityFile().string(), clock);
    }

    // A fixture's own options, set before each start.
    virtual void Configure(BackEnd::LocalBackEnd::Options&) {}

    // A quick account as the app makes it on that device. Nicknames are unique: without one, the
    // first account is "Nick", the next ones "Nick2", "Nick3" ...
    BackEndAccount QuickAccount(std::string nickname = {}, const std::string& device = "device-1") {
        if (nickname.empty())
            nickname = ++defaultNicknames == 1 ? "Nick" : "Nick" + std::to_string(defaultNicknames);
        auto reply = client->Send(
            "POST", "v1/auth/vederire/id", R"({"nickname":")" + nickname + R"(","language":"en"})",
            {{"content-type", "application/json"},
             {"x-wyf-device-info", R"({"deviceUniqueIdentifier":")" + device + R"("})"}});
        EXPECT_EQ(reply.status, 200) << reply.body << reply.error;
        return {{JsonField(reply.body, "/Credentials/AccessKeyId"),
                 JsonField(reply.body, "/Credentials/SecretKey"),
                 JsonField(reply.body, "/Credentials/SessionToken")},
                JsonField(reply.body, "/playerId"),
                JsonField(reply.body, "/SessionId"),
                JsonField(reply.body, "/RefreshToken")};
    }

    Engine::Testing::ScratchFolder scratch;
    std::size_t bodyLimit = 0;             // 0: the back end's own
    std::optional<int> accountsPerMinute;  // none: the back end's own
    std::function<std::int64_t()> clock;   // the back end's and the client's; none: the system's
    int defaultNicknames = 0;
    std::unique_ptr<BackEnd::LocalBackEnd> backEnd;
    std::optional<BackEndClient> client;
};

}  // namespace Tests
