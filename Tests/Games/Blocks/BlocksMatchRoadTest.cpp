/*
 * Plays a whole block puzzle match, from entering it to returning to the lobby, and compares the
 * game's own numbers with the event bodies that reach the back end. The fixture swaps in the
 * puzzle's scene, waits until shapes are dealt and drops them through the same pointer calls a
 * player's touch would cause. The seed must decide the shapes, score changes must go up in order,
 * and the match must end with one END body and one verdict. Game totals sit in the static fields
 * of QNU::AppConfig, so they are reset before and after a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/EventsManager.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/SceneLauncher.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Games/Blocks/AppConfig.h"
#include "Games/Blocks/BlocksScene.h"
#include "Games/Blocks/GamePlayUI.h"
#include "Games/Blocks/UIControllerBase.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Tests/Code/Server/MatchRoadOnLoopback.h"

using namespace VEDErire;

namespace {

// The shapes in the containers: name, colour and turn.
std::vector<std::string> Held(const QNU::GamePlayUI& match) {
    // An empty container is kept as "-", so two hands compare equal just when the same shapes lie
    // in the same places.
    std::vector<std::string> shapes;
    for (const auto& container : match.blockShapeController.allShapeContainers)
        shapes.push_back(container.blockShape ? container.blockShape->name + "/" + container.blockShape->spriteTag + "/" +
                                                    std::to_string(container.blockShape->rotation)
                                              : "-");
    return shapes;
}

// The block puzzle's scene launched from the match road against the loopback back end.
class BlocksMatchRoadTest : public Tests::MatchRoadOnLoopback {
protected:
    void SetUp() override {
        // The adapter and the totals are reset before the base set-up, so the match road starts
        // without leftovers from an earlier test.
        Kits::VedErireAdapter::ResetForTests();
        QNU::AppConfig::ResetStat();
        MatchRoadOnLoopback::SetUp();
        // A null end is recorded as "none", which keeps a missing result visible in the verdicts
        // instead of losing it. The id is kept for the removal in TearDown.
        finishedId = EventsManager::OnMatchFinished.Add(
            [this](const MatchEndData* end) { verdicts.push_back(end ? end->winner : std::string("none")); });
        UseScenes(&BareLobby, QNU::PLATFORM_GAME_SCENE, QNU::BuildBlocksScene);
        RouteDuel();
    }
    void TearDown() override {
        // The handler captures this fixture, so it has to leave the global event before the
        // fixture is destroyed.
        EventsManager::OnMatchFinished.Remove(finishedId);
        MatchRoadOnLoopback::TearDown();
        Kits::VedErireAdapter::ResetForTests();
        QNU::AppConfig::ResetStat();
    }
    std::vector<std::string> EventBodies() const { return BodiesSentTo(DUEL_EVENT_PATH); }
    static QNU::GamePlayUI* Match() {
        QNU::LoadLevelData* level = QNU::LoadLevelData::Instance();
        // Null until the scene has created its level, which is why the wait in EnterMatch tests
        // the pointer before it looks at the containers.
        return level ? level->Match() : nullptr;
    }
    void EnterMatch() {
        MatchRoadOnLoopback::EnterMatch("blocks-practice-1", [] {
            QNU::GamePlayUI* match = Match();
            return match && match->blockShapeController.allShapeContainers[0].blockShape.has_value();
        });
    }
    // Drops the first held shape on the first free spot that takes it; false when none fits.
    static bool DropSomewhere(QNU::GamePlayUI& match) {
        for (int k = 0; k < 3; ++k) {
            const auto& held = match.blockShapeController.allShapeContainers[static_cast<std::size_t>(k)].blockShape;
            if (!held) continue;
            // The shape is copied, so the search does not depend on the container, which the drop
            // itself changes.
            const QNU::BlockShape shape = *held;
            for (int r = 0; r < match.GetBoardSize(); ++r)
                for (int c = 0; c < match.GetBoardSize(); ++c)
                    if (!match.gamePlay.FindTargets(shape, r, c).empty()) {
                        // FindTargets just asks whether the shape fits; the drop needs the press
                        // on container k first and then the release on the found cell.
                        match.OnPointerDown(k);
                        return match.OnPointerUp(k, r, c);
                    }
        }
        return false;
    }

    std::vector<std::string> verdicts;
    Engine::Event<const MatchEndData*>::Id finishedId = 0;
};

TEST_F(BlocksMatchRoadTest, TheBetsSeedDealsTheShapesAndOneMatchEndsWithOneEnd) {
    EnterMatch();
    ASSERT_NE(manager->CurrentSeed, 0);
    QNU::GamePlayUI* match = Match();
    ASSERT_NE(match, nullptr);
    // Taken before the first drop, because placing shapes changes what the containers hold.
    const std::vector<std::string> dealt = Held(*match);

    // Another client on the same bet reply: the same seed deals the same shapes.
    ZuvRandom::InitState(manager->CurrentSeed);
    {
        QNU::GamePlayUI other(QNU::GamePlaySettings::Load());
        other.StartGamePlay(QNU::GameMode::Classic);
        EXPECT_EQ(Held(other), dealt);
    }
    // The next seed must deal a different hand. Without this check a fixed hand that ignores the
    // seed would also pass.
    ZuvRandom::InitState(manager->CurrentSeed + 1);
    {
        QNU::GamePlayUI other(QNU::GamePlaySettings::Load());
        other.StartGamePlay(QNU::GameMode::Classic);
        EXPECT_NE(Held(other), dealt);
    }

    // The platform's own opening score goes first.
    ASSERT_TRUE(StepUntil([&] { return EventBodies().size() == 1; }));
    // Bodies sent before play starts are counted here, and the later indices are offsets from this
    // number.
    const std::size_t opening = EventBodies().size();

    // Drops a second and more apart, each scored; the first touch announces play with -1.
    std::vector<int> totals;
    for (int drop = 0; drop < 8 && !QNU::AppConfig::IS_GAMEOVER; ++drop) {
        ASSERT_TRUE(DropSomewhere(*match)) << "drop " << drop;
        // A total is noted just when it differs from the last one, so totals of 10, 10 and 20
        // would be kept as 10 and 20, and two SCORE bodies expected.
        if (totals.empty() || totals.back() != match->scoreManager.Score) totals.push_back(match->scoreManager.Score);
        run.RunFor(1.2);
    }
    ASSERT_TRUE(QNU::AppConfig::IS_PLAYING);
    // One body announces play and one follows for each noted total. With 1 opening body and 5
    // totals, that makes 1 + 1 + 5 = 7.
    ASSERT_TRUE(StepUntil([&] { return EventBodies().size() >= opening + 1 + totals.size(); }));

    // The clock runs out: the final score goes up once as the end of the match.
    run.RunFor(QNU::MATCH_SECONDS, 0.1);
    ASSERT_TRUE(QNU::AppConfig::IS_GAMEOVER);
    const int final = QNU::AppConfig::FINAL_SCORE;
    // The final score adds the bonuses to the running one: a score of 500 with 2 streaks and 1
    // combo ends as 500 + 600 + 100 = 1200.
    EXPECT_EQ(final, QNU::AppConfig::SCORE + QNU::AppConfig::TOTAL_STREAK * 300 + QNU::AppConfig::TOTAL_COMBO * 100);
    ASSERT_TRUE(StepUntil([&] {
        const std::vector<std::string> bodies = EventBodies();
        // Calling rfind with position 0 tests whether the body begins with this text; the checks
        // below use the same form.
        return !bodies.empty() && bodies.back().rfind(R"({"type":"END")", 0) == 0;
    }));
    const std::vector<std::string> bodies = EventBodies();
    ASSERT_GE(bodies.size(), opening + 1 + totals.size() + 1);
    EXPECT_EQ(bodies[opening].rfind(R"({"type":"SCORE","score":-1.0,)", 0), 0u) << bodies[opening];
    for (std::size_t i = 0; i < totals.size(); ++i)
        EXPECT_EQ(bodies[opening + 1 + i].rfind(R"({"type":"SCORE","score":)" + std::to_string(totals[i]) + ".0,", 0),
                  0u)
            << bodies[opening + 1 + i];
    int ends = 0;
    for (const std::string& body : bodies) ends += body.rfind(R"({"type":"END")", 0) == 0 ? 1 : 0;
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(bodies.back().rfind(R"({"type":"END","score":)" + std::to_string(final) + ".0,", 0), 0u)
        << bodies.back();

    // Send, pressed twice: the match leaves through the platform's end once, the lobby is back.
    Engine::GameObject* send = Engine::GameObject::Find("SendButton");
    ASSERT_NE(send, nullptr);
    ASSERT_NE(send->GetComponent<Engine::Button>(), nullptr);
    send->GetComponent<Engine::Button>()->onClick.Invoke();
    // The second press comes before any frame has run, so the game itself must ignore it. A single
    // verdict and a single extra body below show that it did.
    send->GetComponent<Engine::Button>()->onClick.Invoke();
    ASSERT_TRUE(Frames([] { return Loaded(SceneLauncher::UI_SCENE) && !Loaded(SceneLauncher::LAUNCHER_SCENE); }));
    EXPECT_FALSE(Loaded(QNU::PLATFORM_GAME_SCENE));
    ASSERT_TRUE(StepUntil([&] { return !verdicts.empty(); }));
    EXPECT_EQ(verdicts, std::vector<std::string>{"Nick"});
    // The send repeats the final score as the running one before it leaves; nothing else goes.
    const std::vector<std::string> after = EventBodies();
    ASSERT_EQ(after.size(), bodies.size() + 1);
    EXPECT_EQ(after.back().rfind(R"({"type":"SCORE","score":)" + std::to_string(final) + ".0,", 0), 0u) << after.back();
}

}  // namespace
