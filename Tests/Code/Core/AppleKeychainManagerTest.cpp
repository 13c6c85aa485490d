/*
 * Checks how the manager packs an account or an identifier into one keychain item, reads it back
 * and cleans up after failures. A load splits the item into the manager's memory, while a store
 * writes to the keychain and leaves that memory alone. The fake keychain holds the items, records
 * the calls and can be given codes that make reads, writes or deletes fail. Its answers arrive
 * only while frames run, so a test calls the manager, then Answer(), and only then looks at the
 * result.
 */
#include "Code/Core/AppleKeychainManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Tests/Support/FakeKeychain.h"
#include "Tests/Support/FrameRunner.h"

using namespace VEDErire;

namespace {

constexpr const char* SEP = "[zuv.separator]";

class AppleKeychainManagerTest : public ::testing::Test {
protected:
    void SetUp() override { keychain = Tests::FakeKeychain::Install(); }
    void TearDown() override {
        Tests::FakeKeychain::Uninstall();
        // These callbacks are static and would outlive the test, while the tests' lambdas hold
        // references to locals that are gone by then.
        AppleKeychainWrapper::onKeychainError = nullptr;
        AppleKeychainWrapper::onReadKeychain = nullptr;
        SharedWebCredentialManager::m_WebCredentialsCallback = nullptr;
    }

    // Waits for the keychain's answers, which come on the main loop.
    void Answer() { run.Steps(3); }

    // Declared first and so destroyed last: the manager and the fake go while the runner still
    // exists.
    Tests::FrameRunner run;
    std::shared_ptr<Tests::FakeKeychain> keychain;
    AppleKeychainManager store{true};
};

TEST_F(AppleKeychainManagerTest, AccountItemsLoadAsTheirFirstTwoPiecesOfTwoOrMoreCharacters) {
    struct Case {
        const char* name;
        std::string item;
        std::string user;
        std::string pass;
        bool transparent;
    } cases[] = {
        {"user and password", std::string("a@b.c") + SEP + "secret1" + SEP, "a@b.c", "secret1", true},
        {"separator inside the password", std::string("a@b.c") + SEP + "se" + SEP + "cret" + SEP, "a@b.c",
         "se", true},
        {"empty pieces dropped", std::string(SEP) + "a@b.c" + SEP + SEP + "pw" + SEP, "a@b.c", "pw", true},
        {"one-character password", std::string("a@b.c") + SEP + "p" + SEP, "", "", false},
        {"one-character user", std::string("a") + SEP + "password" + SEP, "", "", false},
        {"no password", std::string("a@b.c") + SEP, "", "", false},
        {"empty item", "", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new manager for each row, so that an account loaded by an earlier row cannot show up
        // where empty strings are expected.
        AppleKeychainManager fresh(true);
        keychain->items = {{AppleKeychainManager::USER_ACCOUNT, c.item}};
        int finished = 0;
        fresh.LoadUserAccountInKeychain([&] { ++finished; });
        EXPECT_EQ(finished, 0);  // the keychain answers later
        Answer();
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(fresh.GetKeychainUserAccount().user, c.user);
        EXPECT_EQ(fresh.GetKeychainUserAccount().pass, c.pass);
        EXPECT_EQ(fresh.IsAbleTransparentLogin(), c.transparent);
        EXPECT_TRUE(keychain->lastShared);
    }
}

TEST_F(AppleKeychainManagerTest, AFailedReadDeletesTheItemClearsTheMemoryAndStillCallsBack) {
    keychain->items = {{AppleKeychainManager::USER_ACCOUNT, std::string("a@b.c") + SEP + "secret1" + SEP}};
    store.LoadUserAccountInKeychain({});
    Answer();
    // The memory must be filled first; otherwise the empty user and password checked below would
    // prove nothing.
    ASSERT_TRUE(store.IsAbleTransparentLogin());

    keychain->readCode = 1;  // noKeychainData
    int finished = 0;
    store.LoadUserAccountInKeychain([&] { ++finished; });
    Answer();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(store.IsAbleTransparentLogin());
    EXPECT_EQ(store.GetKeychainUserAccount().user, "");
    EXPECT_EQ(store.GetKeychainUserAccount().pass, "");
    EXPECT_EQ(keychain->items.count(AppleKeychainManager::USER_ACCOUNT), 0u);
    // The delete is the last call recorded, so it comes after the failed read.
    EXPECT_EQ(keychain->calls.back(), std::string("delete ") + AppleKeychainManager::USER_ACCOUNT);
}

TEST_F(AppleKeychainManagerTest, StoringAnAccountWritesBothPiecesButNeverAnEmptyOneAndNeverFillsTheMemory) {
    struct Case {
        const char* name;
        std::string user;
        std::string pass;
        // Without a value the write succeeds; a value is the code the fake keychain fails with.
        std::optional<int> writeCode;
        std::vector<bool> answers;
        bool written;
    } cases[] = {
        {"stored", "a@b.c", "secret1", std::nullopt, {true}, true},
        {"empty password", "a@b.c", "", std::nullopt, {false}, false},
        {"empty user", "", "secret1", std::nullopt, {false}, false},
        {"keychain refuses", "a@b.c", "secret1", 4, {false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        keychain->items.clear();
        keychain->calls.clear();
        keychain->writeCode = c.writeCode;
        // A list rather than a flag, so that a callback that never runs or runs twice fails the
        // comparison as well.
        std::vector<bool> answers;
        store.StorageUserAccountInKeychain(c.user, c.pass, [&](bool ok) { answers.push_back(ok); });
        Answer();
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(keychain->items.count(AppleKeychainManager::USER_ACCOUNT) == 1, c.written);
        if (c.written) {
            EXPECT_EQ(keychain->items[AppleKeychainManager::USER_ACCOUNT], c.user + SEP + c.pass + SEP);
        }
        // An empty piece is refused before the keychain is reached, yet the caller still gets its
        // one false answer.
        if (c.user.empty() || c.pass.empty()) {
            EXPECT_TRUE(keychain->calls.empty());
        }
        // The same store serves all the rows and never loads, so even the row that was written
        // must leave it without an account.
        EXPECT_FALSE(store.IsAbleTransparentLogin());
    }
}

TEST_F(AppleKeychainManagerTest, TheDeletesAnswerTrueExactlyWhenTheKeychainSucceeded) {
    struct Case {
        const char* name;
        // Success is the absence of a code, not the code 0: 0 is a failure just like 4.
        std::optional<int> deleteCode;
        bool expected;
    } cases[] = {
        {"deleted", std::nullopt, true}, {"unhandled error", 4, false}, {"not initialised", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Put back for each row so that both deletes have an item to work on.
        keychain->items = {{AppleKeychainManager::USER_ACCOUNT, "x"},
                           {AppleKeychainManager::USER_IDENTIFIER, "y"}};
        keychain->deleteCode = c.deleteCode;
        std::vector<bool> answers;
        store.DeleteUserAccountInKeychain([&](bool ok) { answers.push_back(ok); });
        Answer();
        store.DeleteUserIdentifierAccountInKeychain([&](bool ok) { answers.push_back(ok); });
        Answer();
        EXPECT_EQ(answers, (std::vector<bool>{c.expected, c.expected}));
    }
}

TEST_F(AppleKeychainManagerTest, TheIdentifierIsStoredWithItsSeparatorLoadedAndErasedWhenAWriteFails) {
    // An empty identifier writes and erases nothing.
    store.SaveUserIdentifierInKeychain("");
    Answer();
    EXPECT_TRUE(keychain->calls.empty());

    store.SaveUserIdentifierInKeychain("apple-USER-id");
    Answer();
    EXPECT_EQ(keychain->items[AppleKeychainManager::USER_IDENTIFIER], std::string("apple-USER-id") + SEP);
    EXPECT_EQ(store.GetUserIdentifierKeychainData().GetUserIdentifier(), "");  // a store does not fill it
    store.LoadUserIdentifierFromKeychain();
    Answer();
    EXPECT_EQ(store.GetUserIdentifierKeychainData().GetUserIdentifier(), "apple-USER-id");

    // A failed write erases the item and the memory.
    keychain->writeCode = 4;
    // The memory still holds apple-USER-id from the load above, so the empty identifier below
    // shows that the failed write erased it.
    store.SaveUserIdentifierInKeychain("other-id");
    Answer();
    EXPECT_EQ(keychain->items.count(AppleKeychainManager::USER_IDENTIFIER), 0u);
    EXPECT_EQ(store.GetUserIdentifierKeychainData().GetUserIdentifier(), "");

    // A one-character identifier reads as empty; a failed read erases.
    keychain->items[AppleKeychainManager::USER_IDENTIFIER] = std::string("z") + SEP;
    store.LoadUserIdentifierFromKeychain();
    Answer();
    EXPECT_EQ(store.GetUserIdentifierKeychainData().GetUserIdentifier(), "");
    keychain->readCode = 3;
    store.LoadUserIdentifierFromKeychain();
    Answer();
    EXPECT_EQ(keychain->items.count(AppleKeychainManager::USER_IDENTIFIER), 0u);
}

TEST_F(AppleKeychainManagerTest, WithoutAKeychainNothingAnswersAndTheSharedWebCredentialsReportTheirFlag) {
    std::vector<bool> flags;
    SharedWebCredentialManager::StoreValueIniCloudKeychain("a@b.c", "secret1",
                                                           [&](bool ok) { flags.push_back(ok); });
    Answer();
    // The first call ran with the fake's initial result and this one runs with false, so the
    // expected pair true, false also fixes the order of the answers.
    keychain->webCredentialResult = false;
    SharedWebCredentialManager::RemoveValueIniCloudKeychain("a@b.c", [&](bool ok) { flags.push_back(ok); });
    Answer();
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));

    // TearDown uninstalls once more, so Uninstall has to accept being called twice.
    Tests::FakeKeychain::Uninstall();
    int answered = 0;
    // With no keychain the callbacks do not run at all, not even with false, so a caller must not
    // wait for them to go on.
    store.LoadUserAccountInKeychain([&] { ++answered; });
    store.StorageUserAccountInKeychain("a@b.c", "secret1", [&](bool) { ++answered; });
    Answer();
    EXPECT_EQ(answered, 0);
    // The user and password passed above must not turn up in the log, whichever path the calls
    // took.
    for (const auto& [type, line] : run.logs()) {
        EXPECT_EQ(line.find("secret1"), std::string::npos) << line;
        EXPECT_EQ(line.find("a@b.c"), std::string::npos) << line;
        EXPECT_EQ(line.find("apple-USER-id"), std::string::npos) << line;
    }
}

}  // namespace
