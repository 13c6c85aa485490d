/*
 * Serves reads, saves and deletes from a map keyed by account. The outcome is decided during the
 * call and only the answer is delayed, so a read made right after a save sees the new text even
 * before the save has answered. The shared-group flag is recorded but is not part of the key. Web
 * credentials live in a map of their own and answer with a flag.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Native/Keychain.h"
#include "Engine/Native/NativeQueue.h"

namespace Tests {

// A keychain held in memory, answering on the main loop in a later frame as the device would.
// A scripted code answers the next calls of its kind instead of the store (the store is then left
// as it is). Records the calls by kind and key only: item texts are never logged.
class FakeKeychain final : public Engine::Keychain::Backend {
public:
    static constexpr int NO_KEYCHAIN_DATA = 1;
    // Answers a read that found its item, an unscripted save, and a delete that removed something.
    static constexpr int NO_UNEXPECTED_ERROR = 5;

    void ReadKeychainValue(const std::string& account, bool sharedGroup,
                           Engine::Keychain::ReadAnswer answer) override {
        calls.push_back("read " + account);
        lastShared = sharedGroup;
        std::string value;
        // Unscripted, a stored account answers its text with 5 and a missing one an empty text
        // with 1. A scripted code always comes with an empty text.
        int code = readCode.value_or(NO_UNEXPECTED_ERROR);
        if (!readCode) {
            auto found = items.find(account);
            if (found == items.end())
                code = NO_KEYCHAIN_DATA;
            else
                value = found->second;
        }
        Engine::NativeQueue::Post([answer = std::move(answer), value, code] {
            if (answer) answer(value, code);
        });
    }
    void SaveKeychainValue(const std::string& account, const std::string& text, bool sharedGroup,
                           Engine::Keychain::ErrorAnswer answer) override {
        calls.push_back("save " + account);
        lastShared = sharedGroup;
        const int code = writeCode.value_or(NO_UNEXPECTED_ERROR);
        if (!writeCode) items[account] = text;
        Post(std::move(answer), code);
    }
    void DeleteKeychainValue(const std::string& account, bool sharedGroup,
                             Engine::Keychain::ErrorAnswer answer) override {
        calls.push_back("delete " + account);
        lastShared = sharedGroup;
        int code = deleteCode.value_or(NO_UNEXPECTED_ERROR);
        // The erase runs only when no code is scripted. Deleting a stored account twice answers 5,
        // then 1.
        if (!deleteCode && items.erase(account) == 0) code = NO_KEYCHAIN_DATA;
        Post(std::move(answer), code);
    }
    void SaveSharedWebCredentialAccount(const std::string& accountName, const std::string& password,
                                        Engine::Keychain::CredentialAnswer answer) override {
        calls.push_back("save web credential");
        // The map changes whatever webCredentialResult says; the flag sets the answer alone.
        webCredentials[accountName] = password;
        PostFlag(std::move(answer), webCredentialResult);
    }
    void DeleteSharedWebCredentialAccount(const std::string& accountName,
                                          Engine::Keychain::CredentialAnswer answer) override {
        calls.push_back("delete web credential");
        webCredentials.erase(accountName);
        PostFlag(std::move(answer), webCredentialResult);
    }

    std::map<std::string, std::string> items;
    std::map<std::string, std::string> webCredentials;
    // Stays in force for every later read until the test resets it. Even a scripted 5 bypasses the
    // store.
    std::optional<int> readCode;
    std::optional<int> writeCode;
    std::optional<int> deleteCode;
    bool webCredentialResult = true;
    // The flag of the latest read, save or delete; web credential calls leave it alone.
    bool lastShared = false;
    std::vector<std::string> calls;

    // Installs a fresh fake; the fixture puts the silent platform back with Uninstall.
    static std::shared_ptr<FakeKeychain> Install() {
        auto fake = std::make_shared<FakeKeychain>();
        Engine::Keychain::SetBackend(fake);
        return fake;
    }
    static void Uninstall() { Engine::Keychain::SetBackend(nullptr); }

private:
    // Static, so the queued step holds just the answer and the code and can run after the fake has
    // been destroyed.
    static void Post(Engine::Keychain::ErrorAnswer answer, int code) {
        Engine::NativeQueue::Post([answer = std::move(answer), code] {
            if (answer) answer(code);
        });
    }
    static void PostFlag(Engine::Keychain::CredentialAnswer answer, bool flag) {
        Engine::NativeQueue::Post([answer = std::move(answer), flag] {
            if (answer) answer(flag);
        });
    }
};

}  // namespace Tests
