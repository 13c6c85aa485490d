#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace Engine {

// The identity providers the device can sign in with.
enum class SocialProvider { Google, Apple };

// What a provider's sign-in hands back. Tokens are secrets: never logged.
struct SocialAccount {
    std::string accessToken;
    std::string profileId;
    std::string email;
    std::string authorizationCode;
    std::string refreshToken;
    std::string appleUserId;
    std::string language;
};

// The device's Google and Apple sign-in. No provider SDK runs on this platform: the answers are
// scripted (by tests, or left at their default, a failure) and always arrive on the main loop at
// the start of a later frame, never inside the call, as a provider's answer would.
class SocialSignIn {
public:
    using Answer = std::function<void(bool success, const SocialAccount& account)>;

    // How the next sign-ins of a provider answer.
    enum class Reply {
        Fail,     // no account on this device (the default)
        Succeed,  // the scripted account
        Hold,     // no answer until ReleaseHeld
    };

    // The interactive sign-in and the silent refresh of a provider's session.
    static void Login(SocialProvider provider, Answer answer);
    static void Refresh(SocialProvider provider, Answer answer);
    static void LogOut(SocialProvider provider);
    // Apple's check of the state of the app's credential.
    static void CheckAppleCredentialStatus();

    // --- scripting and counters, for tests
    static void ScriptLogin(SocialProvider provider, Reply reply, SocialAccount account = {});
    static void ScriptRefresh(SocialProvider provider, Reply reply, SocialAccount account = {});
    static std::size_t HeldCount();
    // Answers every held sign-in on the next frame: with its scripted account, or a failure.
    static void ReleaseHeld(bool success);
    static int LoginCount(SocialProvider provider);
    static int RefreshCount(SocialProvider provider);
    static int LogOutCount(SocialProvider provider);
    static int AppleCredentialStatusCount();
    // Back to the defaults; held answers are dropped.
    static void Reset();
};

}  // namespace Engine
