#include "Code/Core/Storage/LocalDataManager.h"

#include <gtest/gtest.h>

#include <regex>

#include "Code/Core/Storage/PlayerMatchScore.h"
#include "Tests/Code/Core/StoreTestSupport.h"

namespace VEDErire {
namespace {

using Testing::StoreTest;
using L = LocalDataManager;

class LocalDataManagerTests : public StoreTest {
protected:
    void TearDown() override {
        LocalDataManager::SetDeviceIdentifierSourceForTests({});
        StoreTest::TearDown();
    }
    // The shipped assets, as a new run of the app loads them.
    static std::unique_ptr<LocalDataManager> Start() {
        return std::make_unique<LocalDataManager>(PreferencesData::LoadFromAssets(),
                                                  StorageData::LoadFromAssets());
    }
};

TEST_F(LocalDataManagerTests, TheLogoutResetRestoresTheKeyTableAndKeepsSoundAndPermission) {
    auto local = Start();
    local->SetInitialTutorialHasBeenSeen(false, false);
    local->SetWalletTutorialHasBeenSeen(true, false);
    local->SetCurrentLevel(12, false);
    local->SetStarterPackMilestone("GOLD", false);
    local->SetPlayerId("p-1", false);
    local->SetRefreshToken("tok-1", false);
    local->SetAppMusic(false, false);
    local->SetVibrations(false, false);
    local->SetNotificationPermissionAsked(true, false);
    PreferencesData& preferences = local->storage.AppPreferences();
    preferences.SetString("tutorialData", "{}");
    preferences.SetString("extra", "x");

    local->DeleteAllExceptNotificationPermissionAsked();
    EXPECT_TRUE(local->GetInitialTutorialHasBeenSeen());
    EXPECT_FALSE(local->GetWalletTutorialHasBeenSeen());
    EXPECT_EQ(local->GetCurrentLevel(), -1);
    EXPECT_EQ(local->GetStarterPackMilestone(), "NONE");
    EXPECT_FALSE(local->hasPlayerID());
    EXPECT_FALSE(local->hasRefreshToken());
    EXPECT_FALSE(local->IsAppMusicOn());
    EXPECT_TRUE(local->IsGamesMusicOn());
    EXPECT_TRUE(local->IsSoundsOn());
    EXPECT_FALSE(local->IsVibrationOn());
    EXPECT_TRUE(local->GetNotificationPermissionAsked());
    EXPECT_FALSE(local->hasTutorialInfo());
    EXPECT_FALSE(preferences.HasKey("extra"));

    const auto& table = L::ResetTable();
    ASSERT_EQ(preferences.PreferencesItems.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(preferences.PreferencesItems[i].Id, table[i].key);
        EXPECT_TRUE(preferences.PreferencesItems[i].Editor) << table[i].key;
    }
    // Nothing was written by the reset.
    EXPECT_TRUE(folder.List().empty());
}

TEST_F(LocalDataManagerTests, GuardedSettersKeepWhatTheyMust) {
    auto local = Start();
    local->SetRefreshToken("tok-1", true);
    EXPECT_TRUE(local->hasRefreshToken());
    local->SetRefreshToken("", true);
    EXPECT_FALSE(local->hasRefreshToken());

    local->SetDeviceCountry("ES", false);
    local->SetDeviceCountry("FR", false);
    EXPECT_EQ(local->GetDeviceCountry(), "ES");
    local->SetDeviceId("dev-1", false);
    local->SetDeviceId("dev-2", false);
    EXPECT_EQ(local->GetDeviceId(), "dev-1");

    local->SetAccessToken("acc-1", false);
    local->SetAccessToken("", false);
    EXPECT_EQ(local->GetAccessToken(), "acc-1");
    local->SetIdentityProvider("Google", false);
    local->SetIdentityProvider("", false);
    EXPECT_EQ(local->GetIdentityProvider(), "Google");
    local->DeleteAccessToken(false);
    local->DeleteIdentityProvider(false);
    EXPECT_EQ(local->GetAccessToken(), "");
    EXPECT_EQ(local->GetIdentityProvider(), "");

    // Analytics id and expiry only change while a player is signed in.
    local->SetAnalyticsID("an-1", false);
    EXPECT_EQ(local->GetAnalyticsId(), "");
    local->SetPlayerId("p-1", false);
    local->SetAnalyticsID("an-1", false);
    local->SetExpireTime(*Engine::DateTime::FromParts(2026, 5, 6, 7, 8, 9, 0, Engine::DateTimeKind::Utc),
                         false);
    local->DeletePlayerID(false);
    local->DeleteAnalyticsID(false);
    local->DeleteExpireTime(false);
    EXPECT_EQ(local->GetAnalyticsId(), "an-1");
    EXPECT_EQ(local->GetExpireTime().ToRoundTrip(), "2026-05-06T07:08:09.0000000Z");
    local->SetPlayerId("p-1", false);
    local->DeleteAnalyticsID(false);
    local->DeleteExpireTime(false);
    EXPECT_EQ(local->GetAnalyticsId(), "");
    EXPECT_EQ(local->GetExpireTime(), Engine::DateTime::MinValue());

    local->SetPendingConfirm(false);
    EXPECT_TRUE(local->hasPedendingConfirm());
    local->DeletePendingConfirm(false);
    EXPECT_FALSE(local->hasPedendingConfirm());
    local->DeleteCurrentLevel(false);
    EXPECT_EQ(local->GetCurrentLevel(), -1);
    local->DeleteStarterPackMilestone(false);
    EXPECT_EQ(local->GetStarterPackMilestone(), "NONE");
}

// Only the setters that are asked to save write, each its own file; a guard that holds writes nothing.
TEST_F(LocalDataManagerTests, SettersWriteOnlyWhenAskedAndOnlyTheirFile) {
    auto local = Start();
    local->SetTutorialStep("STEP_2", false);
    EXPECT_TRUE(folder.List().empty());
    local->SetTutorialStep("STEP_3", true);
    EXPECT_EQ(folder.List(), std::vector<std::string>{StorageUtilities::GetFileName("TutorialStep")});
    local->SetNotificationPermissionAsked(false, true);  // unchanged: nothing happens
    local->SetAnalyticsID("an-1", true);                 // nobody signed in
    local->DeleteWaitingVideo(true);                     // nothing stored
    local->DeleteTransparentSignUp(true);
    EXPECT_EQ(folder.List().size(), 1u);
    local->SetFirstTutorialStarted();
    EXPECT_TRUE(FileExists("FirstTutorialStarted"));

    auto next = Start();
    EXPECT_EQ(next->GetTutorialStep(), "STEP_3");
    EXPECT_TRUE(next->GetFirstTutorialStarted());
    EXPECT_FALSE(next->GetFirstTutorialEnded());

    // A whole save writes every preference; the next run reads all of them.
    next->SetCurrentLevel(4, false);
    next->SetSounds(false, false);
    EXPECT_TRUE(next->storage.SavePreferences());
    EXPECT_EQ(folder.List().size(), L::ResetTable().size());
    auto third = Start();
    EXPECT_EQ(third->GetCurrentLevel(), 4);
    EXPECT_FALSE(third->IsSoundsOn());
}

TEST_F(LocalDataManagerTests, ADeviceWithoutAnIdentifierGetsAGuidThatStays) {
    LocalDataManager::SetDeviceIdentifierSourceForTests([] { return std::string(); });
    auto local = Start();
    const std::string id = local->GetDeviceId();
    EXPECT_TRUE(
        std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
        << id;
    EXPECT_EQ(local->GetDeviceId(), id);
    EXPECT_TRUE(FileExists("instanceId"));
    EXPECT_EQ(Start()->GetDeviceId(), id);

    std::filesystem::remove(folder.Path() / StorageUtilities::GetFileName("instanceId"));
    LocalDataManager::SetDeviceIdentifierSourceForTests([] { return std::string("hw-77"); });
    EXPECT_EQ(Start()->GetDeviceId(), "hw-77");
}

TEST_F(LocalDataManagerTests, CredentialsAreAlwaysWrittenAndReadByTheNextRun) {
    const std::string session = R"({"accessToken":"tok-SECRET","refreshToken":"ref-SECRET"})";
    {
        auto local = Start();
        EXPECT_EQ(local->GetCredentialsJSON(), "");
        EXPECT_TRUE(local->SetCredentials(session, false));
        EXPECT_TRUE(FileExists("ServerSessionData"));
    }
    auto next = Start();
    EXPECT_EQ(next->GetCredentialsJSON(), session);

    // Restoring writes the session in memory back over a file that was lost.
    std::filesystem::remove(folder.Path() / StorageUtilities::GetFileName("ServerSessionData"));
    EXPECT_TRUE(next->RestoreCredentials());
    EXPECT_EQ(next->GetCredentialsJSON(), session);
    EXPECT_EQ(Start()->GetCredentialsJSON(), session);

    // Without the item there is nowhere to keep the session.
    LocalDataManager bare(PreferencesData::LoadFromAssets(), std::make_shared<StorageData>());
    EXPECT_FALSE(bare.SetCredentials(session, true));
    EXPECT_EQ(bare.GetCredentialsJSON(), "");
}

// With the program log switched on, a whole session of use shows no token, id or session text.
TEST_F(LocalDataManagerTests, NoLogLineCarriesASecret) {
    ShowProgramLog();
    {
        auto local = Start();
        local->SetPlayerId("pid-SECRET", true);
        local->SetRefreshToken("ref-SECRET", true);
        local->SetAccessToken("acc-SECRET", true);
        local->SetAnalyticsID("ana-SECRET", true);
        local->SetDeviceId("dev-SECRET", true);
        local->SetCredentials(R"({"token":"ses-SECRET"})", true);
        // A stored session cut short inside its token.
        local->SetCredentials(R"({"Credentials":{"SessionToken":"ses-SECRET)", true);
        EXPECT_EQ(local->GetCredentials(), ServerSessionData{});
        local->DeleteRefreshToken(true);
        local->DeletePlayerID(true);
        for (const auto& item : local->storage.AppPreferences().PreferencesItems) item.PrintPreferenceValue();
        local->storage.SavePreferences();
    }
    // A damaged session file, read at the next start.
    WriteFile("ServerSessionData", AllLayers(R"({"credentialsJSON":"ses-SECRET)"));
    auto next = Start();
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "DeletePlayerID has: True save: True"));
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "id: accessToken, value: <hidden>"));
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "the stored \"ServerSessionData\""));
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "the stored session could not be read"));
    EXPECT_EQ(LinesWith("SECRET"), 0);
}

}  // namespace
}  // namespace VEDErire
