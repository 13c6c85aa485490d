/*
 * Failed sign-ins are counted per e-mail and per client, and these tests drive each count to its
 * limit and then past its time window. Start sets both limits, and a test makes the one it does
 * not study large, so that a 429 can come only from the other. Time is a counter in the fixture
 * that the back end reads as its clock, so waiting out a window takes no real time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "BackEnd/Service/LocalBackEnd.h"
#include "Tests/BackEnd/BackEndClient.h"
#include "Tests/Support/ScratchFolder.h"

namespace {

using Tests::BackEndReply;
using Tests::JsonField;

// The back end with short sign-in limits, on a clock the test moves.
class SignInThrottleTest : public ::testing::Test {
protected:
    static constexpr std::int64_t WINDOW = 600;

    void Start(int perEmail, int perClient) {
        BackEnd::LocalBackEnd::Options options;
        options.dataFolder = scratch.Path() / "backend";
        options.assetsFolder = ZUV_BACKEND_ASSETS_DIR;
        // The back end keeps this pointer to the fixture and may read the clock from its own
        // threads while a test moves it, hence the atomic.
        options.clock = [this] { return now.load(); };
        options.signInFailuresPerEmail = perEmail;
        options.signInFailuresPerClient = perClient;
        options.signInWindowSeconds = WINDOW;
        std::string error;
        backEnd = BackEnd::LocalBackEnd::Start(options, error);
        ASSERT_TRUE(backEnd) << error;
        client.emplace(backEnd->BaseUrl(), backEnd->AuthorityFile().string());
    }

    // The texts are placed in the JSON as they are, so they must not hold quotes or backslashes.
    void SignUp(const std::string& email, const std::string& password) {
        auto reply = client->Send("POST", "v1/auth/vederire/sign-up",
                                  R"({"email":")" + email + R"(","password":")" + password + R"("})",
                                  {{"content-type", "application/json"}});
        ASSERT_EQ(reply.status, 200) << reply.body;
    }

    // Returns the reply unchecked, since refusals are what most callers look for. The e-mail goes
    // in as "username" here, not "email" as at sign-up.
    BackEndReply SignIn(const std::string& email, const std::string& password) const {
        return client->Send("POST", "v1/auth/vederire/sign-in",
                            R"({"username":")" + email + R"(","password":")" + password + R"("})",
                            {{"content-type", "application/json"}});
    }

    // Members are destroyed from the last to the first, so the back end is gone before the clock
    // it reads and the folder it writes to.
    Engine::Testing::ScratchFolder scratch;
    std::atomic<std::int64_t> now{static_cast<std::int64_t>(std::time(nullptr))};
    std::unique_ptr<BackEnd::LocalBackEnd> backEnd;
    std::optional<Tests::BackEndClient> client;
};

TEST_F(SignInThrottleTest, FailuresOnOneEmailLockItForAWhileAndOnlyIt) {
    Start(3, 100);
    SignUp("ana@example.com", "ana's secret");
    SignUp("bob@example.com", "bob's secret");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(SignIn("ana@example.com", "a guess").status, 401);
    // Now even the right password waits; the app reads the text as its "too many requests".
    BackEndReply locked = SignIn("Ana@Example.com", "ana's secret");
    EXPECT_EQ(locked.status, 429);
    EXPECT_EQ(JsonField(locked.body, "/message"), "too_many_requests");
    EXPECT_EQ(SignIn("bob@example.com", "bob's secret").status, 200) << "another e-mail signs in";
    // One second beyond the window, so all three failures have expired.
    now += WINDOW + 1;
    BackEndReply later = SignIn("ana@example.com", "ana's secret");
    EXPECT_EQ(later.status, 200) << later.body;
    EXPECT_FALSE(JsonField(later.body, "/Credentials/AccessKeyId").empty());
}

TEST_F(SignInThrottleTest, FailuresFromOneClientLockItAcrossEmails) {
    Start(100, 3);
    SignUp("ana@example.com", "ana's secret");
    // An unknown e-mail is refused as a wrong password is, word for word.
    BackEndReply wrong = SignIn("ana@example.com", "a guess");
    BackEndReply unknown = SignIn("nobody@example.com", "a guess");
    EXPECT_EQ(wrong.status, 401);
    EXPECT_EQ(unknown.status, wrong.status);
    EXPECT_EQ(unknown.body, wrong.body);
    EXPECT_EQ(SignIn("nobody2@example.com", "a guess").status, 401);
    // Three failures over three addresses reach the client limit, though this address has only one
    // of them.
    EXPECT_EQ(SignIn("ana@example.com", "ana's secret").status, 429);
    now += WINDOW + 1;
    EXPECT_EQ(SignIn("ana@example.com", "ana's secret").status, 200);
    // A good sign-in does not count against its client.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(SignIn("ana@example.com", "ana's secret").status, 200);
}

TEST_F(SignInThrottleTest, GuessesSentAtOnceCountAtOnce) {
    Start(5, 100);
    SignUp("ana@example.com", "ana's secret");
    // A guess counts from its start: those beyond the limit are refused before any is hashed out.
    std::vector<long> statuses(8);
    std::vector<std::thread> guessers;
    for (std::size_t i = 0; i < statuses.size(); ++i)
        guessers.emplace_back(
            [this, &statuses, i] { statuses[i] = SignIn("ana@example.com", "a guess").status; });
    for (auto& t : guessers) t.join();
    // Which guesses get through depends on timing, so only the totals are checked: 5 of the 8 are
    // tried and 3 refused.
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 401), 5);
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 429), 3);
}

}  // namespace
