/*
 * Checks that the list of extra authority files drops duplicates, keeps insertion order, refuses
 * an empty path with a logged error, and can be emptied.
 */
#include <gtest/gtest.h>

#include "Engine/Net/TlsSettings.h"
#include "Tests/Support/FrameRunner.h"

namespace {

TEST(TlsSettings, KeepsEachAuthorityOnceInOrderAndClears) {
    Tests::FrameRunner runner;
    // The list is static and outlives a test, so it is emptied first and again at the end.
    Engine::TlsSettings::ClearExtraAuthorities();
    Engine::TlsSettings::AddTrustedAuthorityFile("/tmp/a.pem");
    Engine::TlsSettings::AddTrustedAuthorityFile("/tmp/b.pem");
    Engine::TlsSettings::AddTrustedAuthorityFile("/tmp/a.pem");
    Engine::TlsSettings::AddTrustedAuthorityFile("");
    EXPECT_EQ(Engine::TlsSettings::ExtraAuthorityFiles(),
              (std::vector<std::string>{"/tmp/a.pem", "/tmp/b.pem"}));
    EXPECT_TRUE(runner.Logged(Engine::LogType::Error, "empty authority file"));
    Engine::TlsSettings::ClearExtraAuthorities();
    EXPECT_TRUE(Engine::TlsSettings::ExtraAuthorityFiles().empty());
}

}  // namespace
