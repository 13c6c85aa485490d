/*
 * Checks that a review request and the launch after it answer through callbacks in a later frame,
 * first with no store and then with a fake that gives scripted errors. A launch needs the info
 * from a request that succeeded, so the request has to be stepped to its answer first.
 */
#include "Engine/Native/InAppReview.h"

#include <gtest/gtest.h>

#include <optional>

#include "Tests/Support/FakeInAppReview.h"
#include "Tests/Support/FrameRunner.h"

namespace Engine {
namespace {

TEST(InAppReview, WithoutAStoreTheRequestFailsInALaterFrame) {
    Tests::FrameRunner run;
    std::optional<InAppReview::RequestResult> answer;
    InAppReview::RequestReviewFlow([&](const InAppReview::RequestResult& r) { answer = r; });
    EXPECT_FALSE(answer.has_value());  // never inside the call
    run.Step();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->errorCode, InAppReview::NO_STORE);
    EXPECT_FALSE(answer->ok());
}

TEST(InAppReview, TheFakeAnswersWhatTheTestScripted) {
    Tests::FrameRunner run;
    auto fake = Tests::FakeInAppReview::Install();
    std::optional<InAppReview::RequestResult> request;
    InAppReview::RequestReviewFlow([&](const InAppReview::RequestResult& r) { request = r; });
    run.Step();
    ASSERT_TRUE(request && request->ok());
    fake->launchError = InAppReview::INTERNAL_ERROR;
    std::optional<int> launched;
    InAppReview::LaunchReviewFlow(request->info, [&](int error) { launched = error; });
    EXPECT_FALSE(launched.has_value());
    run.Step();
    // An empty optional never equals a value, so this also proves that the callback ran.
    EXPECT_EQ(launched, InAppReview::INTERNAL_ERROR);
    EXPECT_EQ(fake->launchedTokens, (std::vector<std::string>{request->info.token}));
    fake->requestError = InAppReview::NETWORK_ERROR;
    InAppReview::RequestReviewFlow([&](const InAppReview::RequestResult& r) { request = r; });
    // Until this step the variable still holds the first, successful answer, so the check on the
    // error code would read the old result without it.
    run.Step();
    EXPECT_EQ(request->errorCode, InAppReview::NETWORK_ERROR);
    EXPECT_EQ(fake->requests, 2);
}

}  // namespace
}  // namespace Engine
