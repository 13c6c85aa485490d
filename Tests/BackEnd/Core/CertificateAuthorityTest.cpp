#include "BackEnd/Core/CertificateAuthority.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Tests/Support/ScratchFolder.h"

namespace {

using BackEnd::CertificateAuthority;
namespace fs = std::filesystem;

TEST(CertificateAuthorityTest, IsMadeOnceAndKeptWithAPrivateKey) {
    Engine::Testing::ScratchFolder scratch;
    std::string error;
    auto first = CertificateAuthority::LoadOrCreate(scratch.Path(), error);
    ASSERT_TRUE(first) << error;
    EXPECT_TRUE(fs::exists(first->CertificateFile()));
    fs::perms key = fs::status(scratch.Path() / "authority-key.pem").permissions();
    EXPECT_EQ(key & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    auto again = CertificateAuthority::LoadOrCreate(scratch.Path(), error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->CertificatePem(), first->CertificatePem());
    auto identity = again->IssueServerIdentity(error);
    ASSERT_TRUE(identity) << error;
    EXPECT_NE(identity->certificatePem.find("BEGIN CERTIFICATE"), std::string::npos);
}

TEST(CertificateAuthorityTest, ADamagedKeyIsAnErrorNotReplaced) {
    Engine::Testing::ScratchFolder scratch;
    std::string error;
    ASSERT_TRUE(CertificateAuthority::LoadOrCreate(scratch.Path(), error)) << error;
    scratch.Write("authority-key.pem", "-----BEGIN PRIVATE KEY-----\nbroken\n-----END PRIVATE KEY-----\n");
    EXPECT_FALSE(CertificateAuthority::LoadOrCreate(scratch.Path(), error));
    EXPECT_NE(error.find("damaged"), std::string::npos);
}

}  // namespace
