/*
 * Exercises the catalogue of recordings through a full rig: the tests sign players in, make
 * movies, save, and compare the file's text or the records in memory. A movie and the saver share
 * one record, so a change made through GetInfo reaches the file at the next SaveJson. Signing in
 * reads the catalogue and BuildRig signs in, so a test that prepares a file has to write it before
 * building the rig.
 */
#include "Code/Account/LoginGoogleView.h"
#include "Code/Core/EventsManager.h"
#include "Tests/Code/Recording/Rig/RigFixture.h"
#include "Tests/Support/LogCapture.h"

namespace VEDErire::RecordScreen::Testing {
namespace {

using JsonSaverTest = RigTest;
using JsonStructure::Local::MovieInfo;

// The whole text is compared, so a reordered key, added whitespace or another number format fails
// the test. Empty strings, empty lists and zeros are written out, not dropped.
TEST_F(JsonSaverTest, TheCatalogueIsCompactJsonWithKeysInFieldOrder) {
    BuildRig();
    // The date counts 100 ns steps from 1601: 11644473600 s times 10,000,000 gives the
    // 116444736000000000 expected below. The clock is set before the movie is made so that its
    // date is known.
    nowMicroseconds = 0;  // 1970-01-01: 11644473600 s after 1601
    Movie* movie = NewMovie("m-1");
    // A whole number in this floating-point field is still written with a decimal, as 7.0.
    movie->GetInfo()->framesPerSecond = 7;
    movie->SaveJson();
    const std::string expected =
        R"({"device":")" + Engine::Device::UniqueIdentifier() +
        R"(","users":[{"id":"0123456789player-1","name":"Nick","mail":"nick@example.com","games":[{"name":")" +
        LoginGoogleView::ProductName() +
        R"(","id":"game-1","pendingMovies":[{"date":116444736000000000,"matchId":"m-1","videoURL":")" +
        std::string(BUCKET) +
        R"(games/game-1/matches/m-1/players/player-1/video.mp4","filePath":"","width":240,"height":428,)"
        R"("frameCount":0,"uploadTries":0,"assemblyTries":0,"framesPerSecond":7.0,"priority":0,"log":[]}],)"
        R"("lostMovies":[]}],"logs":[]}]})";
    EXPECT_EQ(CatalogueText(), expected);
}

TEST_F(JsonSaverTest, TwoPlayersPendingRecordsAreTakenUpTheSignedInOneFirst) {
    BuildRig();
    // A new recording is filed under the player signed in at that moment, so m-a goes to the first
    // player and m-b to the second.
    NewMovie("m-a");
    SetPlayer("0123456789player-2", true, "Other", "other@example.com");
    saver()->LoadSession();
    NewMovie("m-b");
    // The first player comes back with a changed name and mail, which lets the checks at the end
    // tell a kept entry from an overwritten one.
    SetPlayer(PLAYER, true, "Renamed", "new@example.com");
    saver()->LoadSession();

    // Records of both players are returned, but the signed-in player's comes first and with the
    // higher priority, 1 against 0.
    const std::vector<JsonSaver::MovieRef> taken = saver()->LoadUnfinishedMovies();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0]->matchId, "m-a");
    EXPECT_EQ(taken[0]->priority, 1);  // the signed-in player's
    EXPECT_EQ(taken[1]->matchId, "m-b");
    EXPECT_EQ(taken[1]->priority, 0);
    // A second sign-in keeps the entry as it was made.
    ASSERT_EQ(saver()->GetDevice().users.size(), 2u);
    EXPECT_EQ(saver()->GetDevice().users[0].name, "Nick");
    EXPECT_EQ(saver()->GetDevice().users[0].mail, "nick@example.com");
}

TEST_F(JsonSaverTest, ARecordOfAnotherGameIsNeitherTakenUpNorMoved) {
    // The same player id is used with a different game, so the game id alone has to keep this
    // record apart. Priority 4 is a marker: it is still 4 at the end if nothing touched the
    // record.
    const std::string other =
        R"({"device":"d","users":[{"id":"0123456789player-1","name":"Nick","mail":"","games":[)"
        R"({"name":"X","id":"game-2","pendingMovies":[{"matchId":"other-game","priority":4}],"lostMovies":[]}],)"
        R"("logs":[]}]})";
    ASSERT_TRUE(Engine::DataFolder::WriteFileAtomic(JsonSaver::InfoPath(), std::string_view(other)));
    BuildRig();
    EXPECT_TRUE(queue()->Waiting().empty());
    EXPECT_TRUE(saver()->LoadUnfinishedMovies().empty());
    Movie* movie = NewMovie("m-1");
    // Giving up this recording moves its own record to the lost list of the current game. The file
    // listed just game-2, so the current game was appended as the second entry.
    movie->Destroy();
    run.Step();
    const JsonSaver::User& user = saver()->GetDevice().users.at(0);
    ASSERT_EQ(user.games.size(), 2u);
    ASSERT_EQ(user.games[0].pending.size(), 1u);
    EXPECT_EQ(user.games[0].pending[0]->priority, 4);
    EXPECT_TRUE(user.games[0].lost.empty());
    EXPECT_EQ(user.games[1].lost.size(), 1u);  // this game's recording, given up
}

TEST_F(JsonSaverTest, AnUnreadableCatalogueStartsANewOneWithOneLogAndTheNextSaveReplacesIt) {
    // The text stops in the middle of a value, so it cannot be parsed as JSON.
    const std::string bad = R"({"device":"d","users":[{"id":)";
    ASSERT_TRUE(Engine::DataFolder::WriteFileAtomic(JsonSaver::InfoPath(), std::string_view(bad)));
    Engine::Testing::LogCapture logs;
    BuildRig();
    // The saver goes on with a fresh catalogue in memory, whose user already carries the log entry
    // about the failed read.
    const JsonSaver::User* user = saver()->CurrentUser();
    ASSERT_NE(user, nullptr);
    ASSERT_EQ(user->logs.size(), 1u);
    EXPECT_EQ(user->logs[0].code, "ERS006");
    // Searching from position 0 makes this a test of the beginning; the text after the dash is
    // left open.
    EXPECT_EQ(user->logs[0].message.rfind("The info.zuv file has been edited - ", 0), 0u)
        << user->logs[0].message;
    EXPECT_TRUE(logs.Has(Engine::LogType::Error, "code =ERS006"));
    EXPECT_TRUE(Engine::CrashReporter::exceptions().empty()) << "printed only, not reported";
    EXPECT_EQ(CatalogueText(), bad) << "kept until the next save";
    // Making a recording saves the catalogue, which replaces the unreadable file. The log entry
    // from the failed read must be in that save too.
    NewMovie("m-1");
    const std::optional<JsonSaver::Device> read = Engine::Json::FromJson<JsonSaver::Device>(CatalogueText());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->users.at(0).logs.at(0).code, "ERS006");
    EXPECT_EQ(read->users.at(0).games.at(0).pendingMovies.at(0).matchId, "m-1");
}

TEST_F(JsonSaverTest, ConsoleLinesGiveTheCatalogueSizeAndReportsCarryNoNameOrMail) {
    Engine::Testing::LogCapture logs;
    BuildRig();
    Movie* movie = NewMovie("m-1");
    movie->AddLog("ERS001", "Error saving frame x", "");
    // Read after the last save, so its length is the byte count that save printed.
    const std::string text = CatalogueText();
    EXPECT_TRUE(logs.Has(Engine::LogType::Log,
                         "VEDErire.RecordScreen: WRITE -> " + std::to_string(text.size()) + " bytes"));
    EXPECT_TRUE(logs.Has(Engine::LogType::Log, "VEDErire.RecordScreen: READ -> "));
    // The catalogue does hold the mail and the users list, so finding either in the console would
    // mean that its content was printed along with its size.
    EXPECT_EQ(logs.All().find("nick@example.com"), std::string::npos);
    EXPECT_EQ(logs.All().find("\"users\""), std::string::npos);

    ASSERT_EQ(Engine::CrashReporter::exceptions().size(), 1u);
    const std::string& report = Engine::CrashReporter::exceptions()[0];
    // Nickname and mail keep their places in the report with empty values although the player has
    // both. The custom keys below follow the same rule.
    EXPECT_EQ(report,
              "VEDErire.RecordScreen:\nError Code:ERS001  \nMessage:Error saving frame x \nDevice ID:" +
                  Engine::Device::UniqueIdentifier() + " \nMatch ID:m-1 \nUser ID:" + PLAYER +
                  " \nUser Nickname: \nUser Email: \nStackTrace:");
    const auto& keys = Engine::CrashReporter::customKeys();
    EXPECT_EQ(keys.at("User ID"), PLAYER);
    EXPECT_EQ(keys.at("User Nickname"), "");
    EXPECT_EQ(keys.at("User Email"), "");
    EXPECT_EQ(keys.at("Device ID"), Engine::Device::UniqueIdentifier());
    EXPECT_EQ(Engine::CrashReporter::logs(), std::vector<std::string>{"Error saving frame x"});
}

TEST_F(JsonSaverTest, EndingARecordingNoLongerPendingChangesNothing) {
    BuildRig();
    Movie* movie = NewMovie("m-1");
    // This takes the record out of the pending list. The shared record stays valid, so the later
    // calls can still pass it in.
    saver()->FinishMovie(movie->movie);
    saver()->SaveJson();
    const std::string before = CatalogueText();
    // The record is no longer pending, so it must not turn up in the lost list: a finished
    // recording would otherwise also count as given up.
    saver()->AddLostMovie(movie->movie);
    saver()->FinishMovie(movie->movie);
    saver()->SaveJson();
    EXPECT_EQ(CatalogueText(), before);
}

TEST_F(JsonSaverTest, ASecondSignInKeepsTheRecordsOfRecordingsStillHeld) {
    BuildRig();
    Movie* movie = NewMovie("m-1");
    // Signing in again reads the catalogue while the movie still holds its record. If the saver
    // swapped in newly read records, the movie would write to a detached one and the frame count
    // of 3 below would be missing from the file.
    SignIn();
    run.Step();
    movie->GetInfo()->frameCount = 3;
    movie->SaveJson();
    const std::optional<JsonSaver::Device> read = Engine::Json::FromJson<JsonSaver::Device>(CatalogueText());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->users.at(0).games.at(0).pendingMovies.at(0).frameCount, 3);
    EXPECT_TRUE(queue()->Waiting().empty()) << "held by the capture stage, not queued again";
}

}  // namespace
}  // namespace VEDErire::RecordScreen::Testing
