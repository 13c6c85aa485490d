/*
 * Drives the location service and its permission requests through scripts that decide what they
 * answer and when. The script is static, so a test installs it before the call it is meant for and
 * the fixture removes it afterwards. Answers arrive only as frames are stepped, so the tests look
 * at the state before and after the steps.
 */
#include "Engine/Native/LocationService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tests/Support/FrameRunner.h"

using Engine::LocationScript;
using Engine::LocationService;
using Engine::LocationServiceStatus;
using Engine::Permission;

namespace {

class LocationServiceTest : public ::testing::Test {
protected:
    void TearDown() override { LocationService::SetForTests(std::nullopt); }
    Tests::FrameRunner run;
};

}  // namespace

TEST_F(LocationServiceTest, APositionArrivesInALaterFrame) {
    LocationScript script = LocationScript::At(40.5f, -3.25f);
    // The answer is due on the third frame: two steps leave the service initializing and the third
    // makes it run.
    script.answerAfterFrames = 3;
    LocationService::SetForTests(script);
    EXPECT_TRUE(LocationService::isEnabledByUser());
    LocationService::Start();
    EXPECT_EQ(LocationService::status(), LocationServiceStatus::Initializing);
    run.Steps(2);
    EXPECT_EQ(LocationService::status(), LocationServiceStatus::Initializing);
    run.Step();
    EXPECT_EQ(LocationService::status(), LocationServiceStatus::Running);
    EXPECT_FLOAT_EQ(LocationService::lastData().latitude, 40.5f);
    EXPECT_FLOAT_EQ(LocationService::lastData().longitude, -3.25f);
    LocationService::Stop();
    EXPECT_EQ(LocationService::status(), LocationServiceStatus::Stopped);
    // Stopping does not take the start back from the count.
    EXPECT_EQ(LocationService::StartCount(), 1);
}

TEST_F(LocationServiceTest, FailingAndSilentServices) {
    LocationService::SetForTests(LocationScript::Failing());
    LocationService::Start();
    run.Steps(5);
    EXPECT_EQ(LocationService::status(), LocationServiceStatus::Failed);

    // A silent service neither runs nor fails, even after 100 frames, so code that waits for a
    // position needs a time limit of its own.
    LocationService::SetForTests(LocationScript::NoAnswer());
    LocationService::Start();
    run.Steps(100);
    EXPECT_EQ(LocationService::status(), LocationServiceStatus::Initializing);
}

TEST_F(LocationServiceTest, PermissionsAreAnsweredOnTheNextFrame) {
    std::vector<std::string> answers;
    // The same callbacks serve both requests and write to one list, so the list is cleared before
    // the second script is installed.
    Permission::Callbacks callbacks;
    callbacks.PermissionGranted = [&](const std::string& name) { answers.push_back("granted " + name); };
    callbacks.PermissionDenied = [&](const std::string& name) { answers.push_back("denied " + name); };

    LocationService::SetForTests(LocationScript::At(1, 2));
    Permission::RequestUserPermission(Permission::FINE_LOCATION, callbacks);
    EXPECT_TRUE(answers.empty());
    run.Step();
    EXPECT_EQ(answers, std::vector<std::string>{std::string("granted ") + Permission::FINE_LOCATION});
    EXPECT_TRUE(Permission::HasUserAuthorizedPermission(Permission::FINE_LOCATION));

    answers.clear();
    // A refused permission also makes the service count as switched off by the user, before any
    // request is made.
    LocationService::SetForTests(LocationScript::Denied());
    EXPECT_FALSE(LocationService::isEnabledByUser());
    Permission::RequestUserPermission(Permission::FINE_LOCATION, callbacks);
    run.Step();
    EXPECT_EQ(answers, std::vector<std::string>{std::string("denied ") + Permission::FINE_LOCATION});
    EXPECT_FALSE(Permission::HasUserAuthorizedPermission(Permission::FINE_LOCATION));
}

TEST_F(LocationServiceTest, ADesktopHasNoLocationService) {
    // With no script the service still accepts a start but ends as failed, so a caller is not left
    // waiting.
    LocationService::SetForTests(std::nullopt);
    EXPECT_FALSE(LocationService::isEnabledByUser());
    LocationService::Start();
    run.Steps(5);
    EXPECT_EQ(LocationService::status(), LocationServiceStatus::Failed);
}
