#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/DataManager.h"
#include "Engine/Codec/JsonRecord.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"

using namespace VEDErire;

namespace {

struct SubscriptionBody {
    std::string imageName;
    ZUV_RECORD(SubscriptionBody, imageName)
};

class LiveEventSubscriptionTest : public Tests::PlatformOnLoopback {};

// The event id comes from a news card the server sent: it travels as a JSON string value and can
// never add fields or end the body.
TEST_F(LiveEventSubscriptionTest, TheEventIdTravelsEscapedInTheJsonBody) {
    SignInAs("AKIDTEST", "test-secret", "test-token");
    backEnd.RouteJson("POST", "/v1/player/live-events/subscribe", 200, R"({"ok":true})");
    const std::string id = "ev\"1\\\",\"admin\":true}\n";
    std::vector<std::string> answers;
    data->SubscriveLiveEvent(id, [&](const std::string& answer) { answers.push_back(answer); });
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers[0], "OK");
    const auto requests = RequestsTo("/v1/player/live-events/subscribe");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].body, R"({"imageName":"ev\"1\\\",\"admin\":true}\n"})");
    std::optional<SubscriptionBody> read = Engine::Json::FromJson<SubscriptionBody>(requests[0].body);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->imageName, id);
}

}  // namespace
