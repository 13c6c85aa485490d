#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine {

// The store's in-app review: ask the store for a review flow, then launch it with what the store
// handed back. A desktop has no store: its requests fail with NO_STORE. A back end (the device's
// store plug-in, or a test's fake) can be installed per application; every answer arrives on the
// main loop in a later frame, never inside the call.
class InAppReview {
public:
    // Error codes as the stores report them; 0 is success.
    static constexpr int NO_ERROR = 0;
    static constexpr int NO_STORE = -1;
    static constexpr int NETWORK_ERROR = -2;
    static constexpr int INTERNAL_ERROR = -100;

    // What the store hands back for one review flow; opaque to the app.
    struct ReviewInfo {
        std::string token;
    };
    struct RequestResult {
        int errorCode = NO_STORE;
        ReviewInfo info;
        bool ok() const { return errorCode == NO_ERROR; }
    };
    using RequestDone = std::function<void(const RequestResult&)>;
    using LaunchDone = std::function<void(int errorCode)>;

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void RequestReviewFlow(RequestDone done) = 0;
        virtual void LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) = 0;
    };

    static void RequestReviewFlow(RequestDone done);
    static void LaunchReviewFlow(const ReviewInfo& info, LaunchDone done);

    // None: back to the platform's own (on a desktop, no store).
    static void SetBackend(std::shared_ptr<Backend> backend);
};

}  // namespace Engine
