/*
 * Answers review requests and launches with the error codes the test has set, read at the time of
 * the call and delivered through the native queue.
 */
#include "Tests/Support/FakeInAppReview.h"

#include <string>

#include "Engine/Native/NativeQueue.h"

namespace Tests {

void FakeInAppReview::RequestReviewFlow(Engine::InAppReview::RequestDone done) {
    ++requests;
    const int error = requestError;
    // Failed requests count too: after one failure, the next success carries "review-2".
    const std::string token = "review-" + std::to_string(requests);
    Engine::NativeQueue::Post([done = std::move(done), error, token] {
        // A failed request answers with an empty token.
        if (done) done({error, {error == 0 ? token : std::string()}});
    });
}

void FakeInAppReview::LaunchReviewFlow(const Engine::InAppReview::ReviewInfo& info,
                                       Engine::InAppReview::LaunchDone done) {
    launchedTokens.push_back(info.token);
    const int error = launchError;
    Engine::NativeQueue::Post([done = std::move(done), error] {
        if (done) done(error);
    });
}

std::shared_ptr<FakeInAppReview> FakeInAppReview::Install() {
    auto fake = std::make_shared<FakeInAppReview>();
    Engine::InAppReview::SetBackend(fake);
    return fake;
}

}  // namespace Tests
