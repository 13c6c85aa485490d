// The word game on the local back end that `./zuv run` plays against: its two lists at the
// addresses the game asks for, and a match of its practice bet settled.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Settings/BuildSettings.h"
#include "Games/Vokat/Models/ServerManager.h"
#include "Games/Vokat/Models/Words.h"
#include "Tests/Scenes/LocalBackEndAppFixture.h"

using namespace VEDErire;

namespace {

// Serves both as the GameID in the settings and as the folder name under BackEnd/Content/games, so
// the requests and the expected files refer to the same game.
constexpr const char* VOKAT_GAME_ID = "2ba530c9-c951-4a2c-9304-ec804150af8d";

class VokatOnLocalBackEndTest : public Tests::LocalBackEndAppFixture {
protected:
    // Steps the app until the condition holds, with a limit of thirty seconds; the tests assert
    // the result, so running out of time fails them.
    bool StepUntil(const std::function<bool()>& condition) {
        return Tests::StepUntilIo(run, condition, std::chrono::seconds(30));
    }
};

TEST_F(VokatOnLocalBackEndTest, TheBackEndServesBothListsAtTheGamesAddresses) {
    ASSERT_NE(StartAndSignIn(), nullptr);
    ZUVManager::Instance()->Settings()->Value.GameID = VOKAT_GAME_ID;
    auto* server = Engine::GameObject::Create("ServerManager")->AddComponent<VOKAT::ServerManager>();
    // Each answer is appended, even an empty optional. An empty vector therefore means no answer
    // yet, while a failed download is an entry without words and is caught by the check on front()
    // below.
    std::vector<std::optional<Words>> playable, usable;
    server->GetS3WordList([&](std::optional<Words> words) { playable.push_back(std::move(words)); },
                          VOKAT::ServerManager::WordsType::PLAYABLE);
    server->GetS3WordList([&](std::optional<Words> words) { usable.push_back(std::move(words)); },
                          VOKAT::ServerManager::WordsType::USABLE);
    ASSERT_TRUE(StepUntil([&] { return !playable.empty() && !usable.empty(); }));
    for (auto [got, file] :
         {std::pair{&playable, "playable_words_5.json"}, std::pair{&usable, "usable_words_5.json"}}) {
        // The expected words are read from the back end's own content files, so the test follows
        // any change to the lists.
        const std::optional<std::string> text = Engine::BuildSettings::ReadAssetText(
            std::string("BackEnd/Content/games/") + VOKAT_GAME_ID + "/EN/words/" + file);
        ASSERT_TRUE(text) << file;
        ASSERT_TRUE(got->front()) << file;
        EXPECT_EQ(got->front()->words, Engine::Json::FromJson<Words>(*text)->words) << file;
        // Two lists that are equal but nearly empty would pass the comparison above; this lower
        // bound rules that out.
        EXPECT_GE(got->front()->words.size(), 500u) << file;
    }
}

TEST_F(VokatOnLocalBackEndTest, APracticeMatchIsSettled) {
    DataManager* data = StartAndSignIn();
    ASSERT_NE(data, nullptr);
    int ready = 0;
    // Added before matching starts, so the event cannot be missed. The handler writes to a local
    // variable by reference and is removed once the match is ready.
    auto readyId = ZuvEvents::OnMatchReady.Add([&](bool) { ++ready; });
    EventsManager::StartMatching("vokat-practice-1");
    ASSERT_TRUE(StepUntil([&] { return ready == 1; }));
    ZuvEvents::OnMatchReady.Remove(readyId);
    ASSERT_NE(data->GetMatchData(), nullptr);
    int handed = 0;
    std::string status, winner;
    // Registered before the score is handed in. A null result is recorded as "none", which makes
    // the comparisons below fail with a readable value instead of dereferencing null.
    data->SetMatchEndCallback([&](const MatchEndData* end) {
        ++handed;
        status = end ? end->status : "none";
        winner = end ? end->winner : "none";
    });
    // Above every bot of the bet, within the game's range.
    data->LocalGameEnds(90000 + 5000);
    // Comes after the score of 95000 has been given; the wait below then lasts until the result
    // has been handed over.
    data->ChangeStateFromMatchToApi();
    ASSERT_TRUE(StepUntil([&] { return handed == 1; }));
    EXPECT_EQ(status, "E");
    // The score lies above every bot's, so the winner has to be the signed-in player.
    EXPECT_EQ(winner, data->GetPlayerData().playerId);
}

}  // namespace
