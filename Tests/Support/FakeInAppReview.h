#pragma once

#include <memory>
#include <vector>

#include "Engine/Native/InAppReview.h"

namespace Tests {

// A store whose review request or launch a test makes succeed or fail. It answers on the main loop
// in a later frame, as a store would, and counts what it was asked.
class FakeInAppReview : public Engine::InAppReview::Backend {
public:
    void RequestReviewFlow(Engine::InAppReview::RequestDone done) override;
    void LaunchReviewFlow(const Engine::InAppReview::ReviewInfo& info,
                          Engine::InAppReview::LaunchDone done) override;

    // 0 succeeds; anything else is the error code the store answers.
    int requestError = 0;
    int launchError = 0;
    int requests = 0;
    std::vector<std::string> launchedTokens;

    // Installs a fresh fake on the running application.
    static std::shared_ptr<FakeInAppReview> Install();
};

}  // namespace Tests
