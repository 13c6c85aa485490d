#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Code/Core/DataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZUVManagerTemplate.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/Server/ServerPlayerCallsJson.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Native/Reachability.h"
#include "Engine/Net/TlsSettings.h"
#include "Engine/Storage/Preferences.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/LoopbackBackEnd.h"
#include "Tests/Support/ScratchFolder.h"
#include "Tests/Support/SettingsOverride.h"

using namespace VEDErire;
using Tests::LoopbackRequest;

namespace {

constexpr const char* CHECK_EMAIL = "/v1/auth/vederire/check-email";

class ServerPlayerCallsAccountTest : public Tests::PlatformOnLoopback {};

}  // namespace

TEST_F(ServerPlayerCallsAccountTest, TheEMailCheckPostsTheTypedTextUnsignedInItsBody) {
    backEnd.RouteJson("POST", CHECK_EMAIL, 200, "email_OK");
    // Typed text goes in the JSON body, not the address: it must come back exactly as typed.
    for (const std::string email :
         {"a@b.c", "a b&c=d/é@x.y", "q?x=1#f@h.i", "pct%20+plus@j.k", "quote\"\\@l.m"}) {
        SCOPED_TRACE(email);
        backEnd.ClearRequests();
        std::vector<bool> answers;
        calls->VerifyEmail(email, [&](bool valid) { answers.push_back(valid); });
        ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
        run.Steps(3);
        EXPECT_EQ(answers, (std::vector<bool>{true}));
        const auto posts = RequestsTo(CHECK_EMAIL);
        ASSERT_EQ(posts.size(), 1u);
        EXPECT_EQ(posts[0].method, "POST");
        EXPECT_EQ(posts[0].target, CHECK_EMAIL);
        const auto body = Engine::Json::FromJson<ServerPlayerCallsJson::EmailVerification>(posts[0].body);
        ASSERT_TRUE(body.has_value());
        EXPECT_EQ(body->email, email);
        EXPECT_EQ(posts[0].Header("content-type"), "application/json");
        EXPECT_EQ(posts[0].Header("X-Wyf-Game-Id"), "game-1");
        EXPECT_EQ(posts[0].Header("Authorization"), "");
    }
}

TEST_F(ServerPlayerCallsAccountTest, TheEMailCheckIsValidOnlyForTheExactOkReplyAndAnswersOnce) {
    struct Case {
        const char* name;
        int status;
        const char* reply;
        bool online;
        bool valid;
        std::size_t requests;
    } cases[] = {{"ok", 200, "email_OK", true, true, 1},
                 {"other case", 200, "EMAIL_OK", true, false, 1},
                 {"other text", 200, "email_TAKEN", true, false, 1},
                 {"refused", 400, R"({"message":"email exists","code":"409"})", true, false, 1},
                 {"offline", 200, "email_OK", false, false, 0}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backEnd.ClearRequests();
        backEnd.RouteJson("POST", CHECK_EMAIL, c.status, c.reply);
        run.RunFor(10.0, 0.5);  // a check shortly after another reuses its network status
        Engine::Reachability::SetForTests(
            c.online ? std::nullopt : std::optional(Engine::NetworkReachability::NotReachable));
        std::vector<bool> answers;
        calls->VerifyEmail("user" + std::to_string(++n) + "@b.c",
                           [&](bool valid) { answers.push_back(valid); });
        ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
        run.Steps(5);
        EXPECT_EQ(answers, (std::vector<bool>{c.valid}));
        EXPECT_EQ(RequestsTo(CHECK_EMAIL).size(), c.requests);
    }
}
