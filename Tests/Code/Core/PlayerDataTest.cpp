/*
 * Checks the player's records and the views made from them: JSON in both directions, defaults for
 * absent keys, the one-shot change flags, the bodies of profile updates, totals of match counters
 * and avatar pictures. Most tests build a record with FullPlayer or parse one with Read, then
 * compare whole records or exact JSON text. Exact text matters because key order and left-out keys
 * are part of what is checked. The last tests cover picture scaling, payout details and a
 * component that holds a user's short data.
 */
#include "Code/Core/PlayerData.h"

#include <gtest/gtest.h>

#include <string>

#include "Code/Core/UserData.h"
#include "Code/Wallet/DeviceImageManager.h"
#include "Code/Wallet/PlayerPayoutData.h"
#include "Engine/Codec/Crypto.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Media/Texture2D.h"
#include "Tests/Support/FrameRunner.h"

using namespace VEDErire;

namespace {

// A text that does not parse marks the test as failed but does not stop it: the caller goes on
// with a default record, so later checks may fail as well.
template <class T>
T Read(const std::string& json) {
    std::optional<T> record = Engine::Json::FromJson<T>(json);
    EXPECT_TRUE(record.has_value()) << json;
    return record.value_or(T());
}

// A player with something in every list and nested record.
PlayerData FullPlayer() {
    PlayerData pd;
    pd.playerId = "p-42";
    pd.nickname = "neo";
    pd.email = "neo@example.org";
    pd.birthDate = "1990-01-02";
    pd.avatarImage.small = "c21hbGw=";
    pd.avatarImage.big = "Ymln";
    pd.avatarUrl = "https://img/avatar.jpg";
    pd.repoAvatar = {"b.jpg", "s.jpg", "xs.jpg"};
    pd.repoEvents = "events";
    pd.firstName = "Thomas";
    pd.lastName = "Anderson";
    pd.address = "Calle Mayor 1";
    pd.city = "Madrid";
    pd.province = "Madrid";
    pd.country = "ES";
    pd.countryFull = "ESP";
    pd.zip = "28013";
    pd.phone = "+34600000000";
    pd.language = "es";
    pd.level = 7;
    pd.playerLevel = 9;
    pd.victories = 30;
    pd.victoriesInARow = 4;
    // The default is 1, so a 0 that survives the round trip must have been written and read back,
    // not filled in.
    pd.changes = 0;
    pd.prizes = {{"P1", "2026-12-01"}, {"P2", "2026-12-02"}};
    pd.multi = 3;
    pd.created = "2025-01-01";
    pd.cards = {"card-1", "card-2"};
    pd.rank = {11, 22};
    pd.gender = "M";
    pd.cardId = "card-1";
    pd.depositDone = true;
    pd.geoCountryCode = "ES";
    pd.ad = {true, 2, "GG", 50, 20};
    pd.friendShareCode = "SHARE1";
    pd.socialMedia = {{"twitch", "https://twitch/neo"}, {"x", "https://x/neo"}};
    pd.leagueTutorialShown = false;
    pd.paymentsMethods = {"CARD", "PAYPAL"};
    pd.freeDepositLimit = 25;
    pd.isVideoEncoderActive = true;
    pd.isReplayBackupActive = true;
    // This flag, the next one and leagueTutorialShown default to true. Setting them to false shows
    // that a false value is written out and not left to the default.
    pd.isLiveMatchRecordingActive = false;
    pd.isLiveHotMatchLogicActive = false;
    pd.stopScreenRecordingForFirstSession = true;
    pd.shippingInfo.name = "Thomas";
    pd.shippingInfo.address = {"Calle Mayor 1", "28013", "Madrid", "ES"};
    pd.playerExperienceData.level = 9;
    pd.playerExperienceData.XPLevelUpReward = {5.5f, "GG"};
    pd.pendingMatchesNotifications.pendingHistoryNotifications = 2;
    pd.pendingMatchesNotifications.matchesPendingData = {{"g1", 1}, {"g2", 3}};
    pd.missions.showMissionsBullet = true;
    pd.specialRewardConfig = {"img", "type", "url"};
    pd.ABTestingConfig.bankView = "B";
    return pd;
}

TEST(PlayerDataTest, AFullPlayerRecordRoundTripsThroughJson) {
    const PlayerData pd = FullPlayer();
    const std::string json = Engine::Json::ToJson(pd);
    // The whole record is compared, so a field that takes part in the comparison but is lost in
    // writing or reading fails here when its value above differs from the default.
    EXPECT_EQ(Read<PlayerData>(json), pd);
    // Keys in declaration order, nested records as objects, lists as arrays.
    EXPECT_EQ(json.rfind(R"({"playerId":"p-42","nickname":"neo","email":"neo@example.org","birthDate":)"
                         R"("1990-01-02","avatarImage":{"small":"c21hbGw=","big":"Ymln"},)",
                         0),
              0u)
        << json;
    EXPECT_NE(json.find(R"("prizes":[{"code":"P1","lastDate":"2026-12-01"},{"code":"P2")"),
              std::string::npos);
    EXPECT_NE(json.find(R"("matchesPendingData":[{"gameId":"g1","pendingMatchesCounter":1},)"),
              std::string::npos);
    // The two closing braces end the nested object and then the record, which makes
    // ABTestingConfig the last key.
    EXPECT_NE(json.find(R"("ABTestingConfig":{"bankView":"B"}})"), std::string::npos);
    // The change flags are the app's own, not the server's.
    EXPECT_EQ(json.find("Changed"), std::string::npos);
}

TEST(PlayerDataTest, MissingKeysKeepTheDefaults) {
    const PlayerData empty = Read<PlayerData>("{}");
    EXPECT_EQ(empty, PlayerData());
    EXPECT_EQ(empty.level, 1);
    EXPECT_EQ(empty.playerLevel, 1);
    EXPECT_EQ(empty.changes, 1);
    EXPECT_TRUE(empty.leagueTutorialShown);
    EXPECT_TRUE(empty.isLiveMatchRecordingActive);
    EXPECT_TRUE(empty.isLiveHotMatchLogicActive);
    EXPECT_FALSE(empty.isVideoEncoderActive);
    EXPECT_EQ(empty.ad.minMatches, 15);

    // A partial nested record keeps the rest of its defaults; extra keys are ignored.
    const PlayerData partial = Read<PlayerData>(R"({"nickname":"neo","ad":{"mediation":true},"unknown":5})");
    EXPECT_EQ(partial.nickname, "neo");
    EXPECT_EQ(partial.level, 1);
    EXPECT_TRUE(partial.ad.mediation);
    EXPECT_EQ(partial.ad.minMatches, 15);

    // These counters default to -1, not 0, so a count that was not sent can be told from a count
    // of zero. The key given here belongs to another counter and does not change that.
    EXPECT_EQ(Read<Stats>(R"({"ftdMatchesGG":3})").nAllMatchesPlayed, -1);
    EXPECT_EQ(Read<GameStats>("{}").nMatchesPlayedFromPTutorial, -1);
    EXPECT_EQ(Read<PlayerBalance>(R"({"real":2})").currency, "EUR");
    // The reply record has its own defaults for these fields, so they are checked apart from those
    // of PlayerData.
    const UserGame reply = Read<UserGame>(R"({"level":4})");
    EXPECT_TRUE(reply.isLiveMatchRecordingActive);
    EXPECT_TRUE(reply.isLiveHotMatchLogicActive);
    EXPECT_EQ(reply.stats.nAllMatchesPlayed, -1);
    EXPECT_EQ(reply.gameStats.nMatchesPlayedFromPTutorial, -1);
}

TEST(PlayerDataTest, NoPasswordIsEverWrittenIntoAPlayerRecord) {
    // A reply or an old stored record that still carries one: it is dropped on reading.
    const PlayerData pd =
        Read<PlayerData>(R"({"nickname":"neo","pass":"hunter2","email":"neo@example.org"})");
    const std::string json = Engine::Json::ToJson(pd);
    // The search is for the end of a key, pass followed by a quote, so it would also catch a
    // longer key with that ending. The value is searched for separately, in case it ended up under
    // another name.
    EXPECT_EQ(json.find("pass\""), std::string::npos) << json;
    EXPECT_EQ(json.find("hunter2"), std::string::npos) << json;

    // The reply is checked both as it stands and through the player view made from it, since the
    // value could get out by either way.
    const UserGame reply = Read<UserGame>(R"({"nickname":"neo","pass":"hunter2"})");
    for (const std::string& text : {Engine::Json::ToJson(reply), Engine::Json::ToJson(reply.playerData()),
                                    Engine::Json::ToJson(FullPlayer())})
        EXPECT_EQ(text.find("hunter2"), std::string::npos) << text;
}

TEST(PlayerDataTest, BadInputIsRefusedAndLeavesTheRecordAlone) {
    PlayerData pd = FullPlayer();
    std::string error;
    // In the last text the nickname comes before the syntax error. The record must still hold
    // "neo" afterwards, so nothing may be written into it until the whole text has parsed.
    for (const char* text : {"", "{", "[1,2]", "\"text\"", R"({"nickname":"x",})"}) {
        EXPECT_FALSE(Engine::Json::FromJsonOverwrite(text, pd, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(pd, FullPlayer()) << text;
    }
    // A value of the wrong type leaves its field as it was and reads the rest.
    ASSERT_TRUE(Engine::Json::FromJsonOverwrite(R"({"level":"high","nickname":"trinity"})", pd));
    EXPECT_EQ(pd.level, 7);
    EXPECT_EQ(pd.nickname, "trinity");
}

TEST(PlayerDataTest, ChangeFlagsAreReadOnce) {
    PlayerData pd;
    EXPECT_FALSE(pd.NicknameChanged());
    pd.SetNicknameChanged();
    EXPECT_TRUE(pd.NicknameChanged());
    // The read on the line above cleared the flag, so asking twice gives two answers. A caller
    // that needs the answer more than once has to keep it.
    EXPECT_FALSE(pd.NicknameChanged());
    pd.SetAvatarChanged();
    // The two flags are separate: raising or reading one leaves the other alone.
    EXPECT_FALSE(pd.NicknameChanged());
    EXPECT_TRUE(pd.AvatarChanged());
    EXPECT_FALSE(pd.AvatarChanged());
}

TEST(PlayerDataTest, AProfileUpdateSendsOnlyWhatChanged) {
    struct Case {
        const char* name;
        bool nickChanged;
        bool avatarChanged;
        const char* nickname;
        const char* avatar;
        const char* body;
    };
    // A field is sent when its flag is up and its value is not empty. With no flag up the body is
    // not an empty object but carries an empty nickname. With both flags up, an empty picture
    // leaves just the nickname, and an empty nickname leaves just the picture.
    const Case cases[] = {
        {"nickname only", true, false, "neo", "QUJD", R"({"nickname":"neo"})"},
        {"avatar only", false, true, "neo", "QUJD", R"({"avatarImage":"QUJD"})"},
        {"both", true, true, "neo", "QUJD", R"({"nickname":"neo","avatarImage":"QUJD"})"},
        {"nothing changed", false, false, "neo", "QUJD", R"({"nickname":""})"},
        {"avatar flag without a picture", true, true, "neo", "", R"({"nickname":"neo"})"},
        {"empty nickname with a picture", true, true, "", "QUJD", R"({"avatarImage":"QUJD"})"},
    };
    for (const Case& c : cases) {
        PlayerData pd;
        pd.nickname = c.nickname;
        pd.avatarImage.big = c.avatar;
        pd.avatarImage.small = "c21hbGw=";  // never sent: the server makes its own
        if (c.nickChanged) pd.SetNicknameChanged();
        if (c.avatarChanged) pd.SetAvatarChanged();
        // The flags have to be raised before this point, because the update takes them from the
        // record when it is made.
        PlayerData::UpdateProfileData update(pd);
        EXPECT_EQ(update.GetJson(), c.body) << c.name;
        // Both flags are used up by now, even where the value was not sent, as with the avatar
        // flag that had no picture. The same change is not sent a second time unless the flag is
        // raised again.
        EXPECT_FALSE(pd.NicknameChanged()) << c.name;
        EXPECT_FALSE(pd.AvatarChanged()) << c.name;
    }
    EXPECT_EQ(Engine::Json::ToJson(PlayerData::UpdateProfileDataTutorialLeagueSeen(true)),
              R"({"leagueTutorialShown":true})");
}

TEST(PlayerDataTest, TheReplyViewsCopyWhatTheirRecordsShare) {
    const UserGame reply = Read<UserGame>(
        R"({"playerId":"p-1","nickname":"neo","level":3,"real":10.5,"fake":200,"bonus":2.5,"stars":4,
            "gems":7,"totalGems":9,"cards":["c1"],"ad":{"rewardAmount":5},"socialMedia":[{"name":"x","url":"u"}],
            "payments":[{"id":"pk1","amount":10}],"paymentsGG":[{"id":"gg1"}],"offers":[{"id":"o1","type":"IO"}],
            "seasonPass":{"active":true},"isLiveMatchRecordingActive":false,"ABTestingConfig":{"bankView":"A"}})");

    const PlayerBalance balance = reply.playerBalance();
    EXPECT_FLOAT_EQ(balance.real, 10.5f);
    EXPECT_FLOAT_EQ(balance.fake, 200);
    EXPECT_FLOAT_EQ(balance.bonus, 2.5f);
    EXPECT_FLOAT_EQ(balance.stars, 4);
    // The reply carries 7 gems and 9 in total, but the balance view does not take them over and
    // keeps its zeros.
    EXPECT_EQ(balance.gems, 0);
    EXPECT_EQ(balance.totalGems, 0);
    EXPECT_EQ(balance.currency, "EUR");
    // The bonus is part of the real amount and is taken off: 10.5 - 2.5 = 8.
    EXPECT_FLOAT_EQ(balance.GetOnlyRealMoney(), 8.0f);

    const PlayerData pd = reply.playerData();
    EXPECT_EQ(pd.playerId, "p-1");
    EXPECT_EQ(pd.nickname, "neo");
    EXPECT_EQ(pd.level, 3);
    EXPECT_EQ(pd.playerLevel, 0);  // the reply's own default
    EXPECT_EQ(pd.cards, std::vector<std::string>{"c1"});
    EXPECT_EQ(pd.ad.rewardAmount, 5);
    // The reply's ad object named only rewardAmount, so the other fields already had their
    // defaults when the view copied it.
    EXPECT_EQ(pd.ad.minMatches, 15);
    ASSERT_EQ(pd.socialMedia.size(), 1u);
    EXPECT_EQ(pd.socialMedia[0], PackedUserData::SocialMedia("x", "u"));
    EXPECT_FALSE(pd.isLiveMatchRecordingActive);
    EXPECT_EQ(pd.ABTestingConfig.bankView, "A");
    // The reply has no picture or country code to give, so these stay at the defaults of
    // PlayerData.
    EXPECT_FALSE(pd.avatarImage.IsInitialized());
    EXPECT_TRUE(pd.geoCountryCode.empty());

    const WalletData wallet = reply.walletData();
    // Stops the test here if the list is empty, since the next lines index into it.
    ASSERT_EQ(wallet.payments.size(), 1u);
    EXPECT_EQ(wallet.payments[0].id, "pk1");
    EXPECT_FLOAT_EQ(wallet.payments[0].amount, 10);
    EXPECT_EQ(wallet.paymentsGG[0].id, "gg1");
    EXPECT_EQ(wallet.offers[0].type, "IO");
    EXPECT_TRUE(wallet.seasonPass.active);
    EXPECT_FLOAT_EQ(wallet.winAmount, 0);

    // A reply read whole comes back the same.
    EXPECT_EQ(Read<UserGame>(Engine::Json::ToJson(reply)), reply);
}

TEST(PlayerDataTest, EditableDataCopiesTheThirteenFields) {
    const PlayerData pd = FullPlayer();
    const PlayerData::EditablePlayerData edit(pd);
    // The full text is compared, so an extra field such as the nickname would fail as surely as a
    // lost one or a changed order.
    EXPECT_EQ(
        Engine::Json::ToJson(edit),
        R"({"email":"neo@example.org","birthDate":"1990-01-02","firstName":"Thomas","lastName":"Anderson",)"
        R"("address":"Calle Mayor 1","city":"Madrid","province":"Madrid","country":"ES","countryFull":"ESP",)"
        R"("zip":"28013","phone":"+34600000000","language":"es","gender":"M"})");
}

TEST(PlayerDataTest, StatsTotals) {
    Stats s;
    // No two counters have the same value, so a wrong field in a sum shows in the total. The 1000
    // in ftdTournsEUR must not turn up in any of them: tournaments are not counted as matches
    // here.
    s.ftdWonMatchesEUR = 1;
    s.noFtdLostMatchesEUR = 2;
    s.noFtdMatchesEUR = 40;
    s.ftdWonMatchesGG = 8;
    s.noFtdMatchesGG = 16;
    s.noFtdWonMatchesGG = 32;
    s.ftdTournsEUR = 1000;
    s.ftdMatchesGG = 64;
    s.ftdMatchesEUR = 128;
    s.ftdLostMatchesEUR = 256;
    s.ftdLostMatchesGG = 512;
    s.noFtdLostMatchesGG = 2048;

    struct Case {
        const char* name;
        int32_t value;
        int32_t expected;
    };
    // Real wins are not a plain sum of won counters as the GG ones are (8 + 32 = 40). The second
    // part is played less lost, so 1 + (40 - 2) = 39. The combined totals add the GG and real
    // figures: 40 + 39 = 79 won, 80 + 168 = 248 played, 258 + 2560 = 2818 lost. The counters are
    // independent, so won and lost need not add up to played.
    const Case cases[] = {
        {"GetTotalGGMatchesWin", s.GetTotalGGMatchesWin(), 8 + 32},
        {"GetTotalRealMatchesWin", s.GetTotalRealMatchesWin(), 40 + 1 - 2},
        {"GetTotalWin", s.GetTotalWin(), 40 + 39},
        {"GetTotalGGMatches", s.GetTotalGGMatches(), 64 + 16},
        {"GetTotalRealMatches", s.GetTotalRealMatches(), 128 + 40},
        {"GetTotalPlayed", s.GetTotalPlayed(), 80 + 168},
        {"GetTotalRealMatchesLost", s.GetTotalRealMatchesLost(), 256 + 2},
        {"GetTotalGGMatchesLost", s.GetTotalGGMatchesLost(), 512 + 2048},
        {"GetTotalLost", s.GetTotalLost(), 258 + 2560},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
}

TEST(PlayerDataTest, ProfilePagesFindTheFirstStatsOfAGame) {
    const PlayerProfileData profile = Read<PlayerProfileData>(
        R"({"isOwnProfile":true,"playerData":{"id":"p-9","nickname":"trinity"},
            "gamesStats":[{"gameId":"g1","leaguesWon":1,"ranking":{"realCrowns":3,"realAward":[{"amount":2,"currencyId":"EUR"}]}},
                          {"gameId":"g2","leaguesWon":2},{"gameId":"g1","leaguesWon":3}]})");
    EXPECT_TRUE(profile.isOwnProfile);
    EXPECT_EQ(profile.playerData.nickname, "trinity");
    const ProfileGameStats* g1 = profile.GetGameStats("g1");
    ASSERT_NE(g1, nullptr);
    // Two entries have the id g1, with 1 and 3 leagues won. The search stops at the first.
    EXPECT_EQ(g1->leaguesWon, 1);
    EXPECT_EQ(g1->ranking.realCrowns, 3);
    ASSERT_EQ(g1->ranking.realAward.size(), 1u);
    EXPECT_EQ(g1->ranking.realAward[0], AmountType(2, "EUR"));
    EXPECT_EQ(profile.GetGameStats("g2")->leaguesWon, 2);
    // An unknown or empty id gives null and not an empty record, so a caller has to check before
    // using the result.
    EXPECT_EQ(profile.GetGameStats("g3"), nullptr);
    EXPECT_EQ(profile.GetGameStats(""), nullptr);
}

TEST(PlayerDataTest, AShortProfileReadsItsNestedLists) {
    const PackedUserData packed = Read<PackedUserData>(
        R"({"nickname":"neo","totalGems":5000000000,"ranking":{"fakePosition":4},"matches":["m1","m2"],
            "socialMedia":[{"name":"x","url":"u"}],"awardedLeagues":2})");
    // Five thousand million does not fit in 32 bits, so this total needs a 64-bit field.
    EXPECT_EQ(packed.totalGems, 5000000000LL);
    EXPECT_EQ(packed.ranking.fakePosition, 4);
    EXPECT_EQ(packed.matches, (std::vector<std::string>{"m1", "m2"}));
    EXPECT_EQ(packed.socialMedia[0].url, "u");
    EXPECT_EQ(packed.awardedLeagues, 2);
    EXPECT_EQ(Read<PackedUserData>(Engine::Json::ToJson(packed)), packed);
}

TEST(PlayerDataTest, AnAvatarPictureIsKeptBigAsBase64Jpeg) {
    // A picture of 3 by 2 is far from the stored size, so the checks below show that it was scaled
    // before it was encoded.
    Engine::Texture2D picture(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            picture.SetPixel(x, y, {static_cast<uint8_t>(80 * x), static_cast<uint8_t>(120 * y), 60, 255});
    PlayerData pd;
    pd.SetAvatar(picture);
    EXPECT_TRUE(pd.avatarImage.IsInitialized());
    // Only the big picture is filled in, and that is enough for IsInitialized to say yes.
    EXPECT_TRUE(pd.avatarImage.small.empty());
    std::optional<Engine::Crypto::Bytes> jpeg = Engine::Crypto::Base64Decode(pd.avatarImage.big);
    ASSERT_TRUE(jpeg.has_value());
    Engine::Texture2D decoded;
    ASSERT_TRUE(decoded.LoadImage(*jpeg));
    // JPEG loses detail, so the size is compared and not the pixels.
    EXPECT_EQ(decoded.width(), AvatarImages::BIG_WIDTH);
    EXPECT_EQ(decoded.height(), AvatarImages::BIG_HEIGHT);

    // Nothing to encode: no picture text, and the record says so.
    const AvatarImages none{Engine::Texture2D()};
    EXPECT_TRUE(none.big.empty());
    EXPECT_FALSE(none.IsInitialized());
}

TEST(PlayerDataTest, ScalingSamplesBilinearly) {
    Engine::Texture2D source(2, 1);
    source.SetPixel(0, 0, {0, 0, 0, 255});
    source.SetPixel(1, 0, {200, 100, 40, 255});

    // At an unchanged size each sample falls exactly on a source pixel, so the copy must be equal.
    const Engine::Texture2D same = DeviceImageManager::ScaleTexture(source, 2, 1);
    EXPECT_EQ(same.GetPixels32(), source.GetPixels32());

    const Engine::Texture2D wide = DeviceImageManager::ScaleTexture(source, 4, 1);
    ASSERT_EQ(wide.width(), 4);
    EXPECT_EQ(wide.GetPixel(0, 0), (Engine::Color32{0, 0, 0, 255}));
    // The values fit sampling at pixel centres: target 1 lies at (1 + 0.5) * 2 / 4 - 0.5 = 0.25 in
    // the source, a quarter of the way from black, and 200 * 0.25 = 50. Target 2 lies at 0.75 and
    // gives 150. Targets 0 and 3 fall outside, at -0.25 and 1.25, and take the edge pixels.
    EXPECT_EQ(wide.GetPixel(1, 0), (Engine::Color32{50, 25, 10, 255}));
    EXPECT_EQ(wide.GetPixel(2, 0), (Engine::Color32{150, 75, 30, 255}));
    EXPECT_EQ(wide.GetPixel(3, 0), (Engine::Color32{200, 100, 40, 255}));

    // An empty source or a zero width gives an empty picture instead of an error.
    EXPECT_TRUE(DeviceImageManager::ScaleTexture(Engine::Texture2D(), 4, 4).empty());
    EXPECT_TRUE(DeviceImageManager::ScaleTexture(source, 0, 4).empty());
}

TEST(PlayerDataTest, PayoutDetailsRoundTripInTheirOrder) {
    PlayerPayoutData payout;
    payout.lastTypeChosen = PlayerPayoutData::LAST_TYPE_BANK_ACCOUNT;
    payout.bankAccountData.name = "Thomas";
    payout.bankAccountData.bankAccount = "ES00";
    const std::string json = Engine::Json::ToJson(payout);
    // The card images are written even when empty, and the chosen type goes out as its text.
    EXPECT_EQ(
        json.rfind(R"({"IDCardFront":"","IDCardBack":"","lastTypeChosen":"BANK_ACCOUNT","paypalData":)", 0),
        0u)
        << json;
    EXPECT_EQ(Read<PlayerPayoutData>(json), payout);
}

TEST(PlayerDataTest, AWidgetHoldsAUsersShortDataOnItsObject) {
    Tests::FrameRunner run;
    Engine::GameObject* widget = Engine::GameObject::Create("Friend");
    UserData* user = widget->AddComponent<UserData>("p-7", "trinity", 3, "avatar-3", "ES");
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->userId, "p-7");
    EXPECT_EQ(user->nickname, "trinity");
    EXPECT_EQ(user->avatarIdx, 3);
    EXPECT_EQ(user->avatar, "avatar-3");
    EXPECT_EQ(user->country, "ES");
    // The avatar text given above does not fill the picture; that stays empty until something sets
    // it.
    EXPECT_TRUE(user->avatarImage.empty());
    EXPECT_EQ(widget->GetComponent<UserData>(), user);
    Engine::DestroyImmediate(widget);
}

}  // namespace
