/*
 * Runs the module's dependency check against a fake whose status each test can set, and reads the
 * outcome from IsReporting and the captured log. SetEnviroment starts a check, WaitForCheck waits
 * for it to finish, and StepUntil then runs frames until the native queue is empty, by which time
 * the answer has been applied. A test that checks IsReporting without those last two steps sees
 * only the state before the answer.
 */
#include "Code/Analytics/ZuvCrashReporter.h"

#include <gtest/gtest.h>

#include "Tests/Code/Analytics/BindingsFixture.h"
#include "Tests/Support/FakeCrashReporterDependencies.h"
#include "Tests/Support/LogCapture.h"

using namespace VEDErire;
using Status = Engine::CrashReporter::DependencyStatus;

namespace {

class ZuvCrashReporterTest : public Tests::BindingsFixture {
protected:
    void SetUp() override {
        BindingsFixture::SetUp();
        check = Tests::FakeCrashReporterDependencies::Install();
        module = Make<Module_CrashReporter>(Module_CrashReporter::MakeTemplate());
        ASSERT_NE(module, nullptr);
    }
    std::shared_ptr<Tests::FakeCrashReporterDependencies> check;
    Module_CrashReporter* module = nullptr;
};

}  // namespace

// Only "available" starts crash reporting; the answer comes on the main loop, never inside the call.
TEST_F(ZuvCrashReporterTest, OnlyAnAvailableAnswerStartsCrashReporting) {
    struct Row {
        Status status;
        bool reporting;
        const char* name;
    };
    const Row rows[] = {
        {Status::Available, true, "Available"},
        {Status::UnavailableMissing, false, "UnavailableMissing"},
        {Status::UnavailableUpdaterequired, false, "UnavailableUpdaterequired"},
        {Status::UnavailableOther, false, "UnavailableOther"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one fixture, so the reporting that the Available row turned on must be
        // cleared before the rows that expect false.
        Engine::CrashReporter::Reset();
        check->status = row.status;
        // Compared as a difference because the fake's counter runs on from row to row; each
        // SetEnviroment must cause exactly one check.
        const int checksBefore = check->checks;
        Engine::Testing::LogCapture log;
        module->SetEnviroment(ENVIRONMENT::SAND_BOX, BUILD_TYPE::Full);
        EXPECT_FALSE(Engine::CrashReporter::IsReporting());
        Engine::CrashReporter::WaitForCheck();
        EXPECT_EQ(check->checks, checksBefore + 1);
        ASSERT_TRUE(StepUntil([&] { return Engine::NativeQueue::Pending() == 0; }));
        EXPECT_EQ(Engine::CrashReporter::IsReporting(), row.reporting);
        EXPECT_TRUE(log.Has(Engine::LogType::Log, "[CrashReporter] module starts")) << log.All();
        EXPECT_EQ(log.Has(Engine::LogType::Error, row.name), !row.reporting) << log.All();
        EXPECT_EQ(log.Has(Engine::LogType::Error, "ELSE"), !row.reporting) << log.All();
    }
}

// A reporter that went before the answer came takes nothing.
TEST_F(ZuvCrashReporterTest, AnAnswerForADestroyedReporterIsDropped) {
    module->SetEnviroment(ENVIRONMENT::SAND_BOX, BUILD_TYPE::Full);
    // No frame has run since the call, so the answer cannot have been delivered yet. The module
    // pointer must not be used after this.
    Engine::DestroyImmediate(module->gameObject());
    Engine::CrashReporter::WaitForCheck();
    ASSERT_TRUE(StepUntil([&] { return Engine::NativeQueue::Pending() == 0; }));
    run.Steps(1);
    EXPECT_FALSE(Engine::CrashReporter::IsReporting());
}
