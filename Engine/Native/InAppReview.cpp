/*
 * Passes review requests to a back end kept per application, with a desktop default that reports
 * NO_STORE for both steps. Its answers go through NativeQueue and not straight to the callback, so
 * a caller sees the same order of events as with a real store.
 */
#include "Engine/Native/InAppReview.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Native/NativeQueue.h"

namespace Engine {
namespace {

// A desktop has no store to review the app in.
class NoStore final : public InAppReview::Backend {
public:
    void RequestReviewFlow(InAppReview::RequestDone done) override {
        // The callback is moved into the queued task because this call returns before the task
        // runs. An empty callback is skipped.
        NativeQueue::Post([done = std::move(done)] {
            if (done) done({InAppReview::NO_STORE, {}});
        });
    }
    void LaunchReviewFlow(const InAppReview::ReviewInfo&, InAppReview::LaunchDone done) override {
        NativeQueue::Post([done = std::move(done)] {
            if (done) done(InAppReview::NO_STORE);
        });
    }
};

struct ReviewState {
    std::shared_ptr<InAppReview::Backend> backend;
};

// Makes the default when none is installed, which is also how a null given to SetBackend takes
// effect.
std::shared_ptr<InAppReview::Backend> CurrentBackend() {
    if (!Application::Exists()) return nullptr;
    ReviewState& state = Application::Current().Service<ReviewState>();
    if (!state.backend) state.backend = std::make_shared<NoStore>();
    return state.backend;
}

}  // namespace

void InAppReview::RequestReviewFlow(RequestDone done) {
    if (std::shared_ptr<Backend> backend = CurrentBackend()) {
        backend->RequestReviewFlow(std::move(done));
        return;
    }
    // The callback is never called on this path, so nothing should wait on it.
    Debug::LogWarning("InAppReview: no application is running; the review request is dropped");
}

void InAppReview::LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) {
    if (std::shared_ptr<Backend> backend = CurrentBackend()) {
        backend->LaunchReviewFlow(info, std::move(done));
        return;
    }
    Debug::LogWarning("InAppReview: no application is running; the review launch is dropped");
}

void InAppReview::SetBackend(std::shared_ptr<Backend> backend) {
    if (Application::Exists()) Application::Current().Service<ReviewState>().backend = std::move(backend);
}

}  // namespace Engine
