/*
 * Checks that the crash reporter's stores give back what was put into them and that one reset
 * empties all three. The stores are static and outlive a test, so the fixture resets them before
 * and after it.
 */
#include <gtest/gtest.h>

#include "Engine/Native/CrashReporter.h"

namespace {

class CrashReporterTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::CrashReporter::Reset(); }
    void TearDown() override { Engine::CrashReporter::Reset(); }
};

TEST_F(CrashReporterTest, KeepsLinesKeysAndExceptionsInOrderUntilReset) {
    Engine::CrashReporter::Log("first");
    Engine::CrashReporter::Log("second");
    Engine::CrashReporter::SetCustomKey("User ID", "p-1");
    Engine::CrashReporter::SetCustomKey("User ID", "p-2");  // a key set again keeps the last value
    Engine::CrashReporter::SetCustomKey("User Email", "");
    Engine::CrashReporter::RecordException("broken");

    EXPECT_EQ(Engine::CrashReporter::logs(), (std::vector<std::string>{"first", "second"}));
    // Three calls leave two entries: the second "User ID" replaced the first, and an empty email
    // still counts as a set key.
    ASSERT_EQ(Engine::CrashReporter::customKeys().size(), 2u);
    EXPECT_EQ(Engine::CrashReporter::customKeys().at("User ID"), "p-2");
    EXPECT_EQ(Engine::CrashReporter::customKeys().at("User Email"), "");
    EXPECT_EQ(Engine::CrashReporter::exceptions(), std::vector<std::string>{"broken"});

    Engine::CrashReporter::Reset();
    EXPECT_TRUE(Engine::CrashReporter::logs().empty());
    EXPECT_TRUE(Engine::CrashReporter::customKeys().empty());
    EXPECT_TRUE(Engine::CrashReporter::exceptions().empty());
}

}  // namespace
