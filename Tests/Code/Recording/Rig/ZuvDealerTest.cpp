/*
 * Checks how the dealer picks the capture format, decides whether a match is recorded, builds
 * video addresses and reacts to reports about uploaded videos. Most tests build the whole rig and
 * then change the shared match, player and tournament data before asking the dealer or the
 * recorder. Several tables are sequences, not independent cases: the dealer's memory of recorded
 * matches and a movie's priority carry over from row to row, so rows can't be reordered freely.
 */
#include "Code/Core/EventsManager.h"
#include "Tests/Code/Recording/Rig/RigFixture.h"

namespace VEDErire::RecordScreen::Testing {
namespace {

using DealerTest = RigTest;

TEST_F(DealerTest, StartTakesTheFrameRateAndSizeFromTheSettings) {
    struct Case {
        FPS fps;
        RESOLUTION resolution;
        int rate, width, height;
    } cases[] = {{FPS::_7, RESOLUTION::_240x428, 7, 240, 428},
                 {FPS::_10, RESOLUTION::_320x568, 10, 320, 568}};
    for (const Case& c : cases) {
        // The settings must be in place before the step, because the new component reads them when
        // it starts.
        manager->Settings()->Value.VideoFrameRate = c.fps;
        manager->Settings()->Value.Resolution = c.resolution;
        // A dealer on its own object, without the rig. It is destroyed at the end of the round, so
        // two dealers never live side by side.
        auto* object = Engine::GameObject::Create("Dealer");
        auto* made = object->AddComponent<ZuvDealer>();
        EXPECT_EQ(made->GetFrameRate(), 12);  // until it starts
        run.Step();
        EXPECT_EQ(made->GetFrameRate(), c.rate);
        EXPECT_EQ(made->GetWidth(), c.width);
        EXPECT_EQ(made->GetHeight(), c.height);
        Engine::DestroyImmediate(object);
    }
}

TEST_F(DealerTest, OneRecordingPerMatchAndPlayerAndOnlyForRealMoney) {
    BuildRig();
    std::vector<std::string> runs;
    // Notes the id handed to the callback; `runs` staying empty means the dealer refused.
    auto record = [&] { dealer()->ValidateAndRun([&](const std::string& id) { runs.push_back(id); }); };
    // The rows run in order against one dealer. The second is refused only because the first
    // already recorded m-1 for that player, and the third shows that the player is part of what is
    // remembered. The last repeats player and match of the row before, yet runs, because the turn
    // id takes the place of the match id.
    struct Step {
        DataManager::GameMode mode;
        const char* player;
        const char* match;
        const char* turn;
        const char* expectRun;  // nullptr: nothing runs
    } steps[] = {
        {DataManager::GameMode::REAL, PLAYER, "m-1", "", "m-1"},
        {DataManager::GameMode::REAL, PLAYER, "m-1", "", nullptr},              // the same match again
        {DataManager::GameMode::REAL, "0123456789player-2", "m-1", "", "m-1"},  // another player
        {DataManager::GameMode::GG, PLAYER, "m-2", "", nullptr},                // practice money
        {DataManager::GameMode::ST, PLAYER, "m-3", "", "m-3"},                  // stars count as real
        {DataManager::GameMode::REAL, PLAYER, "m-3", "turn-9", "turn-9"},       // a tournament turn's id
    };
    for (const Step& s : steps) {
        data->gameMode = s.mode;
        SetPlayer(s.player, true);
        SetMatch(s.match);
        data->turnId = s.turn;
        // Cleared for each row, so a run from an earlier row can't satisfy this one.
        runs.clear();
        record();
        if (s.expectRun)
            EXPECT_EQ(runs, std::vector<std::string>{s.expectRun}) << s.player << " " << s.match;
        else
            EXPECT_TRUE(runs.empty()) << s.player << " " << s.match;
    }
}

TEST_F(DealerTest, AddressesOfMatchAndTournamentVideos) {
    BuildRig();
    // Ids are escaped for the address: the space in "m 1" becomes %20, and below the slash in
    // "t/1" becomes %2F, so an id can't add a path level.
    EXPECT_EQ(dealer()->GetMatchURL(PLAYER, "m 1", GAME),
              std::string(BUCKET) + "games/game-1/matches/m%201/players/player-1/video.mp4");
    // Any missing part gives an empty address instead of one with a gap in its path.
    EXPECT_EQ(dealer()->GetMatchURL("", "m", GAME), "");
    EXPECT_EQ(dealer()->GetMatchURL(PLAYER, "", GAME), "");
    EXPECT_EQ(dealer()->GetMatchURL(PLAYER, "m", ""), "");
    // Still empty, as no tournament or turn has been set.
    EXPECT_EQ(dealer()->GetTournamentURL(GAME), "");
    data->tournamentId = "t/1";
    data->turnId = "turn-2";
    EXPECT_EQ(dealer()->GetTournamentURL(GAME),
              std::string(BUCKET) + "games/game-1/tourns/t%2F1/turns/turn-2/video.mp4");
}

TEST_F(DealerTest, ARecordingTakesTheTournamentAddressWhenThereIsOne) {
    BuildRig();
    data->tournamentId = "t-1";
    data->turnId = "turn-1";
    Movie* movie = recorder()->CreateNewMovie("turn-1");
    EXPECT_EQ(movie->GetInfo()->videoURL,
              std::string(BUCKET) + "games/game-1/tourns/t-1/turns/turn-1/video.mp4");
    // The turn id stays set, so clearing the tournament id alone is enough to return to the match
    // address. The match part comes from the id passed in, m-5, not from the fixture's current
    // match-1.
    data->tournamentId.clear();
    Movie* match = recorder()->CreateNewMovie("m-5");
    EXPECT_EQ(match->GetInfo()->videoURL,
              std::string(BUCKET) + "games/game-1/matches/m-5/players/player-1/video.mp4");
}

TEST_F(DealerTest, AMissingVideoCheckRaisesThePriorityOfItsRecordingOnly) {
    BuildRig();
    Movie* movie = NewMovie("m-1");
    const std::string url = movie->GetInfo()->videoURL;
    struct Case {
        std::string url;
        bool exists;
        int priority;
    } cases[] = {
        {url, false, 1},                                        // missing: +1
        {url, false, 2},                                        // every report counts
        {url, true, 2},                                         // present: nothing
        {std::string(BUCKET) + "games/x/video.mp4", false, 2},  // another address
        {std::string(BUCKET) + "games/x/image.png", false, 2},  // no video at all
    };
    for (const Case& c : cases) {
        EventsManager::ResultCheckUrl(c.url, c.exists);
        EXPECT_EQ(movie->GetPriority(), c.priority) << c.url << " " << c.exists;
    }
    // The catalogue file still holds priority 0: the raise lives in memory only.
    EXPECT_NE(CatalogueText().find("\"priority\":0"), std::string::npos) << "the raise is not saved";
}

TEST_F(DealerTest, ASentVideoIsAnnouncedWithItsMatchId) {
    BuildRig();
    std::vector<std::string> sent;
    auto id = EventsManager::OnVideoSent.Add([&](const std::string& match) { sent.push_back(match); });
    dealer()->VideoSentToServer("m-7");
    // The event is shared by the whole program and the handler refers to the local `sent`, so it
    // must be removed before the test returns.
    EventsManager::OnVideoSent.Remove(id);
    EXPECT_EQ(sent, std::vector<std::string>{"m-7"});
}

}  // namespace
}  // namespace VEDErire::RecordScreen::Testing
