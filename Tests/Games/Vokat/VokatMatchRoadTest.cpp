#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Code/Core/EventsManager.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/SceneLauncher.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvRandom.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Settings/BuildSettings.h"
#include "Games/Vokat/EventConstants.h"
#include "Games/Vokat/Models/DictionaryData.h"
#include "Games/Vokat/Models/GameData.h"
#include "Games/Vokat/Models/ServerManager.h"
#include "Games/Vokat/Scene/VokatScene.h"
#include "Games/Vokat/StateData.h"
#include "Games/Vokat/ZuvConnection.h"
#include "Tests/Code/Server/MatchRoadOnLoopback.h"

using namespace VEDErire;

namespace {

constexpr const char* VOKAT_GAME_ID = "2ba530c9-c951-4a2c-9304-ec804150af8d";

// The word lists as the local back end serves them for the game, from its content folder.
std::string ContentList(const char* file) {
    std::optional<std::string> text = Engine::BuildSettings::ReadAssetText(
        std::string("BackEnd/Content/games/") + VOKAT_GAME_ID + "/EN/words/" + file);
    return text.value_or("");
}

// A word-game match launched from the match road against the loopback back end: the lists come
// from its content network at the game's addresses, the bet's token seeds the answers, each check
// reports the running score, and the send ends the match once before the lobby settles it.
class VokatMatchRoadTest : public Tests::MatchRoadOnLoopback {
protected:
    void SetUp() override {
        // The storage bucket beside the API: where the game asks for its lists.
        const std::string base = backEnd.BaseUrl();
        const std::string host =
            R"({"apiHost":")" + base.substr(0, base.size() - 1) + R"(","bucketUrl":")" + base + R"(cdn/"})";
        settings.Write(R"({"ServerEndpoints":{"SAND_BOX":)" + host + R"(,"PRODUCTION":)" + host +
                       R"(,"BETA":)" + host + R"(,"DEVELOPMENT":)" + host +
                       R"(},"ContentNetwork":{"baseUrl":")" + base + R"(cdn/"}})");
        MatchRoadOnLoopback::SetUp();
        finishedId = EventsManager::OnMatchFinished.Add(
            [this](const MatchEndData* end) { verdicts.push_back(end ? end->winner : std::string("none")); });
        UseScenes(&BareLobby, VOKAT::GAME_SCENE, [](Engine::Scene&) { VOKAT::BuildVokatScene(); });
        // Picked in the lobby's grid of the app's games, as shipped.
        const auto games = LoadSettingsRecord<GamesConfig>("GamesConfig");
        const GameConfig* vokat = games.GetGameConfigById(VOKAT_GAME_ID);
        ASSERT_NE(vokat, nullptr);
        ASSERT_EQ(vokat->Scene, VOKAT::GAME_SCENE);
        manager->Settings()->Value.GameID = VOKAT_GAME_ID;
        RouteDuel();
    }
    void TearDown() override {
        EventsManager::OnMatchFinished.Remove(finishedId);
        MatchRoadOnLoopback::TearDown();
    }
    void Serve(const char* file) {
        backEnd.ServeFile(std::string("/cdn/games/") + VOKAT_GAME_ID + "/EN/words/" + file, ContentList(file),
                          "application/json");
    }
    std::vector<std::string> EventBodies() const { return BodiesSentTo(DUEL_EVENT_PATH); }
    void EnterMatch() {
        MatchRoadOnLoopback::EnterMatch("vokat-practice-1", [] {
            VOKAT::VokatScene scene = VOKAT::FindVokatScene();
            return scene && scene.game->HasPanel();
        });
    }
    static VOKAT::VokatScene Scene() { return VOKAT::FindVokatScene(); }
    // Types a word and checks it, a player's second and more apart.
    void Check(const std::string& word) {
        VOKAT::VokatScene scene = Scene();
        for (char c : word) scene.game->AddNewCharacter(static_cast<char16_t>(c));
        scene.states->ClickedCheckWord();
        ASSERT_TRUE(Frames([] {
            VOKAT::VokatScene s = Scene();
            return s.states->CurrentState() == VOKAT::State::WaitClickWord &&
                   !s.game->AnyPanelAnimationRunning();
        }));
        run.RunFor(1.2);
    }
    // The draw the rules make from a list on a source seeded now, after the music's.
    static std::vector<std::string> Answers(int seed, const std::vector<std::string>& list) {
        ZuvRandom::InitState(seed);
        ZuvRandom::Range(0, 2);
        std::vector<std::string> candidates;
        for (const std::string& w : list)
            if (w.size() == 5) candidates.push_back(w);
        std::vector<std::string> out;
        while (out.size() < 500) {
            const std::string& w = candidates[static_cast<std::size_t>(
                ZuvRandom::Range(0, static_cast<int>(candidates.size())))];
            if (std::find(out.begin(), out.end(), w) == out.end()) out.push_back(w);
        }
        return out;
    }

    std::vector<std::string> verdicts;
    Engine::Event<const MatchEndData*>::Id finishedId = 0;
};

TEST_F(VokatMatchRoadTest, TheServedListsAndTheSeedGiveTheAnswersAndTheSendEndsTheMatchOnce) {
    Serve("playable_words_5.json");
    Serve("usable_words_5.json");
    EnterMatch();
    VOKAT::VokatScene scene = Scene();
    ASSERT_FALSE(scene.bridge->IsDebug());
    ASSERT_NE(manager->CurrentSeed, 0);
    // Both lists are the served ones, not the built-in copies.
    const std::optional<Words> served = Engine::Json::FromJson<Words>(ContentList("playable_words_5.json"));
    ASSERT_TRUE(served);
    EXPECT_EQ(scene.dictionary->PlayableWords().words, served->words);
    EXPECT_NE(scene.dictionary->PlayableWords().words,
              Engine::Json::FromJson<Words>(scene.game->GetPlayableWords())->words);
    EXPECT_EQ(scene.dictionary->GeneratedMatchWords(), Answers(manager->CurrentSeed, served->words));
    // The accepted list comes on its own download, which may still be on its way.
    const std::optional<Words> accepted = Engine::Json::FromJson<Words>(ContentList("usable_words_5.json"));
    ASSERT_TRUE(accepted);
    ASSERT_TRUE(StepUntil([&] { return Scene().dictionary->UsableWords().words == accepted->words; }));
    for (const std::string& answer : served->words)
        ASSERT_TRUE(scene.dictionary->ExistWord(answer)) << answer;

    ASSERT_TRUE(StepUntil([&] { return !EventBodies().empty(); }));
    const std::size_t opening = EventBodies().size();
    scene.states->ClickedStartGame();
    run.RunFor(1.2);
    // A wrong word, then the answer: 9500; then the next answer at once: 10000 more.
    Check(scene.game->CurrentWordToGuess().GetWord() == "SLATE" ? "CRANE" : "SLATE");
    std::string answer = scene.game->CurrentWordToGuess().GetWord();
    Check(answer);
    answer = scene.game->CurrentWordToGuess().GetWord();
    Check(answer);
    ASSERT_EQ(scene.game->TotalScore, 19500);
    const std::vector<std::string> bodies = EventBodies();
    // The first-move marker, then one score per check.
    ASSERT_EQ(bodies.size(), opening + 4) << bodies.back();
    EXPECT_EQ(bodies[opening].rfind(R"({"type":"SCORE","score":-1.0,)", 0), 0u) << bodies[opening];
    EXPECT_EQ(bodies[opening + 2].rfind(R"({"type":"SCORE","score":9500.0,)", 0), 0u) << bodies[opening + 2];
    EXPECT_EQ(bodies[opening + 3].rfind(R"({"type":"SCORE","score":19500.0,)", 0), 0u) << bodies[opening + 3];

    // The clock runs out; the results send the final score, and the send, pressed twice, ends the
    // match once; the lobby settles it.
    ASSERT_TRUE(Frames([] { return Scene().states->CurrentState() == VOKAT::State::GameOver; }));
    ASSERT_TRUE(StepUntil([&] {
        const std::vector<std::string> b = EventBodies();
        return !b.empty() && b.back().rfind(R"({"type":"END")", 0) == 0;
    }));
    EXPECT_EQ(EventBodies().back().rfind(R"({"type":"END","score":19500.0,)", 0), 0u) << EventBodies().back();
    scene.main->Bus()->Invoke(VOKAT::EventConstants::SEND_END_SCORE);
    scene.main->Bus()->Invoke(VOKAT::EventConstants::SEND_END_SCORE);
    ASSERT_TRUE(
        Frames([] { return Loaded(SceneLauncher::UI_SCENE) && !Loaded(SceneLauncher::LAUNCHER_SCENE); }));
    EXPECT_FALSE(Loaded(VOKAT::GAME_SCENE));
    ASSERT_TRUE(StepUntil([&] { return !verdicts.empty(); }));
    EXPECT_EQ(verdicts, std::vector<std::string>{"Nick"});
    int ends = 0;
    for (const std::string& body : EventBodies()) ends += body.rfind(R"({"type":"END")", 0) == 0 ? 1 : 0;
    EXPECT_EQ(ends, 1);
}

// The accepted list's download fails: the served answers are drawn, and attempts are looked up
// in the built-in accepted list.
TEST_F(VokatMatchRoadTest, AFailedDownloadFallsBackToItsBuiltInListAlone) {
    Serve("playable_words_5.json");
    backEnd.RouteJson("GET", std::string("/cdn/games/") + VOKAT_GAME_ID + "/EN/words/usable_words_5.json",
                      500, R"({"error":"down"})");
    EnterMatch();
    VOKAT::VokatScene scene = Scene();
    ASSERT_TRUE(Frames([&] { return scene.dictionary->HasUsableWords(); }));
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "ERROR GETTING VOKAT WORDS"));
    const std::optional<Words> builtIn = Engine::Json::FromJson<Words>(scene.game->GetUsableWords());
    ASSERT_TRUE(builtIn);
    EXPECT_EQ(scene.dictionary->UsableWords().words, builtIn->words);
    const std::optional<Words> served = Engine::Json::FromJson<Words>(ContentList("playable_words_5.json"));
    EXPECT_EQ(scene.dictionary->PlayableWords().words, served->words);
}

// A body that is not a word list (a damaged file, another record) counts as no list: the built-in
// answers are drawn, and the served accepted list is still taken.
TEST_F(VokatMatchRoadTest, ABodyThatIsNotAWordListFallsBackToTheBuiltInList) {
    backEnd.ServeFile(std::string("/cdn/games/") + VOKAT_GAME_ID + "/EN/words/playable_words_5.json",
                      R"({"words": 12, "other": [)", "application/json");
    Serve("usable_words_5.json");
    EnterMatch();
    VOKAT::VokatScene scene = Scene();
    ASSERT_TRUE(Frames([&] { return scene.dictionary->HasUsableWords(); }));
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "not a word list"));
    EXPECT_EQ(scene.dictionary->PlayableWords().words,
              Engine::Json::FromJson<Words>(scene.game->GetPlayableWords())->words);
    EXPECT_EQ(scene.dictionary->GeneratedMatchWords().size(), 500u);
    EXPECT_EQ(scene.dictionary->UsableWords().words,
              Engine::Json::FromJson<Words>(ContentList("usable_words_5.json"))->words);
}

// The address of each list: the repository's base, the game id percent-encoded, the language.
TEST(VokatListAddress, TheGameIdIsPercentEncodedInThePath) {
    struct Case {
        const char* gameId;
        const char* playable;
    };
    for (const Case& c :
         {Case{VOKAT_GAME_ID,
               "https://b.example/games/2ba530c9-c951-4a2c-9304-ec804150af8d/EN/words/playable_words_5.json"},
          Case{"a b/c?d", "https://b.example/games/a%20b%2Fc%3Fd/EN/words/playable_words_5.json"}})
        EXPECT_EQ(VOKAT::ServerManager::Address(VOKAT::ServerManager::S3_URL_PLAYABLE_WORDS_VOKAT,
                                                "https://b.example/", c.gameId),
                  c.playable);
    EXPECT_EQ(
        VOKAT::ServerManager::Address(VOKAT::ServerManager::S3_URL_USABLE_VOKAT, "https://b.example/", "g"),
        "https://b.example/games/g/EN/words/usable_words_5.json");
}

}  // namespace
