// Runtime permissions with an installed back end: held permissions, the dialog's three answers.
#include "Engine/Native/Permission.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tests/Support/FakePermission.h"
#include "Tests/Support/FrameRunner.h"

using Engine::Permission;
using Tests::FakePermission;

namespace {

// Turns the three possible answers into one ordered list of strings. The callbacks hold a pointer
// to this object, so it must stay in place and outlive the frames in which they run.
struct Answers {
    std::vector<std::string> heard;
    Permission::Callbacks All() {
        Permission::Callbacks callbacks;
        callbacks.PermissionGranted = [this](const std::string& n) { heard.push_back("granted " + n); };
        callbacks.PermissionDenied = [this](const std::string& n) { heard.push_back("denied " + n); };
        callbacks.PermissionDeniedAndDontAskAgain = [this](const std::string& n) {
            heard.push_back("never " + n);
        };
        return callbacks;
    }
};

}  // namespace

TEST(PermissionTest, TheInstalledBackEndAnswersInALaterFrame) {
    Tests::FrameRunner run;
    auto fake = FakePermission::Install();
    fake->held.insert(Permission::CAMERA);
    // Only the microphone gets a scripted answer. The location permission requested below has
    // none, and its result shows that the fake then grants.
    fake->answers[Permission::MICROPHONE] = FakePermission::Answer::Deny;
    EXPECT_TRUE(Permission::HasUserAuthorizedPermission(Permission::CAMERA));
    EXPECT_FALSE(Permission::HasUserAuthorizedPermission(Permission::MICROPHONE));

    Answers answers;
    Permission::RequestUserPermission(Permission::MICROPHONE, answers.All());
    Permission::RequestUserPermission(Permission::FINE_LOCATION, answers.All());
    // Both requests have returned by now, yet no callback may run inside them.
    EXPECT_TRUE(answers.heard.empty());
    run.Steps(2);
    EXPECT_EQ(answers.heard, (std::vector<std::string>{std::string("denied ") + Permission::MICROPHONE,
                                                       std::string("granted ") + Permission::FINE_LOCATION}));
    // A grant is remembered: the permission was not in the held set at the start, but counts as
    // held after the answer.
    EXPECT_TRUE(Permission::HasUserAuthorizedPermission(Permission::FINE_LOCATION));
    EXPECT_EQ(fake->requests, (std::vector<std::string>{Permission::MICROPHONE, Permission::FINE_LOCATION}));
}

TEST(PermissionTest, TheNeverAskAnswerFallsBackToDeniedWhenNobodyListensForIt) {
    Tests::FrameRunner run;
    auto fake = FakePermission::Install();
    fake->answers[Permission::CAMERA] = FakePermission::Answer::DenyAndDontAskAgain;
    Answers answers;
    Permission::RequestUserPermission(Permission::CAMERA, answers.All());
    // Takes a full set of callbacks and empties one, so the two requests differ only in whether
    // that answer has a listener.
    Permission::Callbacks deniedOnly = answers.All();
    deniedOnly.PermissionDeniedAndDontAskAgain = {};
    Permission::RequestUserPermission(Permission::CAMERA, deniedOnly);
    run.Steps(2);
    // The same scripted answer is reported as "never" to the first caller and as "denied" to the
    // second, so a caller that ignores the third kind still learns of the refusal.
    EXPECT_EQ(answers.heard, (std::vector<std::string>{std::string("never ") + Permission::CAMERA,
                                                       std::string("denied ") + Permission::CAMERA}));
    // Neither form of refusal may leave the permission held.
    EXPECT_FALSE(Permission::HasUserAuthorizedPermission(Permission::CAMERA));
}
