/*
 * Checks which colours the shooter and the waiting ball receive and how many random draws that
 * costs. A scene with one generator presenter is driven through shots or single states, and its
 * colours are compared with a replay of the same seed or with the tutorial's fixed list. ZuvRandom
 * is shared by the whole program, so a test seeds it just before the code it measures, compares
 * one further draw, the probe, with a replay of the sequence, and resets it at the end.
 */
#include "Games/Bubble/Shooter/ShooterGeneratorPresenter.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Tests/Games/Bubble/ShooterFixture.h"

using Bubble::BoosterId;
using Bubble::BubbleColor;
using Bubble::ShooterGeneratorPresenter;
using Bubble::ShooterGeneratorView;
using Bubble::State;
using VEDErire::ZuvRandom;

namespace Tests {

// Fills in the one part of the scene that depends on the view type. It has to stand before the
// scene is first used with these types, since C++ wants an explicit specialization declared before
// the template would be instantiated.
template <>
void ShooterScene<ShooterGeneratorPresenter, ShooterGeneratorView>::Dress(ShooterGeneratorView& view) {
    view._bubbleTemplate = Engine::Template("Ball", [](Engine::GameObject& ball) {
        // The ball component sits on a child of the template's root, so the presenter has to find
        // it below the object it creates.
        Engine::GameObject::Create("Item", ball.transform())->AddComponent<FakeShotBall>();
    });
}

}  // namespace Tests

namespace {

using Scene = Tests::ShooterScene<ShooterGeneratorPresenter, ShooterGeneratorView>;
using Colors = std::vector<BubbleColor>;

// About a thousand million possible values, so two different places in the random sequence hardly
// ever give equal probes. A range of 5 would agree by chance about one time in five.
constexpr int PROBE_RANGE = 1 << 30;

// Gives the value that follows a known number of draws. ProbeAfter(55, 2, 5) seeds with 55, throws
// two draws away and returns the third, so an equal probe from the scene means that it drew twice
// as well.
int ProbeAfter(int seed, int draws, int range) {
    ZuvRandom::InitState(seed);
    for (int i = 0; i < draws; ++i) ZuvRandom::Range(0, range);
    return ZuvRandom::Range(0, PROBE_RANGE);
}

// The colours `count` draws from the seed give out of the level's list.
Colors Drawn(int seed, int count, const Colors& level) {
    ZuvRandom::InitState(seed);
    Colors out;
    // The drawn number is used directly as an index, so the upper bound has to be exclusive: five
    // colours give 0 to 4.
    for (int i = 0; i < count; ++i) out.push_back(level[static_cast<std::size_t>(ZuvRandom::Range(0, static_cast<int>(level.size())))]);
    return out;
}

// Has the same order as the fixture's default colours. Drawn picks by position, so reordering one
// list alone would break the comparison.
const Colors LEVEL = {BubbleColor::Red, BubbleColor::Yellow, BubbleColor::Green, BubbleColor::Blue, BubbleColor::Purple};

// Shooter and next colour after the start and after each shot of a script ('s' a plain shot,
// 'g' a gold ball), the start of play seeded afresh with `deal`.
std::vector<std::pair<BubbleColor, BubbleColor>> Play(int seed, int deal, const std::string& script) {
    Scene scene(seed);
    // Seeding after the scene is built keeps draws made during construction from shifting the
    // sequence under test.
    ZuvRandom::InitState(deal);
    scene.runner.Step();
    scene.states->ClickedStartGame();
    std::vector<std::pair<BubbleColor, BubbleColor>> seen = {{scene.Shooter(), scene.Next()}};
    for (char shot : script) {
        if (shot == 'g')
            scene.BoosterShot(BoosterId::GoldBall);
        else
            scene.Shot();
        seen.emplace_back(scene.Shooter(), scene.Next());
    }
    // The scene has been read by now, and the next Play or test must not inherit this sequence.
    ZuvRandom::ResetForTests();
    return seen;
}

TEST(ShooterGenerator, ShotColoursComeFromTheSeedOneDrawPerPlainShot) {
    struct Case {
        int deal;
        std::string script;
    };
    // Deal 77 appears twice with the same script and another deal between, so the last run shows
    // that nothing is carried over from earlier scenes.
    const std::vector<Case> cases = {{3, "ssss"}, {77, "sgss"}, {4242, "gsgg"}, {77, "sgss"}};
    std::vector<std::pair<BubbleColor, BubbleColor>> first77;
    for (const Case& c : cases) {
        SCOPED_TRACE("deal " + std::to_string(c.deal) + " " + c.script);
        const auto seen = Play(9, c.deal, c.script);
        // Shooter then next at the start; every plain shot moves the next in and draws one new.
        int plain = 0;
        for (char shot : c.script) plain += shot == 's';
        // Two colours are for the start and one for each plain shot: "sgss" has three plain shots,
        // so five are drawn.
        const Colors drawn = Drawn(c.deal, 2 + plain, LEVEL);
        // Entries 0 and 1 are already in the shooter and the waiting slot, so the first plain shot
        // takes entry 2. A gold ball leaves both the pair and this index alone.
        std::size_t d = 2;
        BubbleColor shooter = drawn[0], next = drawn[1];
        ASSERT_EQ(seen.size(), c.script.size() + 1);
        EXPECT_EQ(seen[0], std::make_pair(shooter, next));
        for (std::size_t i = 0; i < c.script.size(); ++i) {
            if (c.script[i] == 's') {
                shooter = next;
                next = drawn[d++];
            }
            EXPECT_EQ(seen[i + 1], std::make_pair(shooter, next)) << "after shot " << i;
        }
        if (c.deal == 77) {
            if (first77.empty())
                first77 = seen;
            else
                EXPECT_EQ(seen, first77) << "the same seed twice";
        }
    }
}

TEST(ShooterGenerator, StatesThatLoadTheShooterAndStatesThatIgnore) {
    struct Case {
        State state;
        int draws;
        bool ballMade;
        int initialNotices;
        int generateNotices;
    };
    // Columns are the state, the draws it costs, whether a ball is loaded afterwards, and the
    // initial and generate notices sent. InitScreen picks two colours without making a ball,
    // WaitFirstShoot makes the ball without drawing, and Shoot does both with one draw.
    const std::vector<Case> cases = {
        {State::Init, 0, false, 0, 0},          {State::InitScreen, 2, false, 1, 0},
        {State::WaitFirstShoot, 0, true, 0, 0}, {State::WaitShoot, 0, false, 0, 0},
        {State::Shoot, 1, true, 0, 1},          {State::CheckCollision, 0, false, 0, 0},
        {State::Pause, 0, false, 0, 0},         {State::Settings, 0, false, 0, 0},
        {State::Tutorial, 0, false, 0, 0},      {State::GameOver, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        Scene scene(1);
        int initial = 0, generate = 0;
        scene.Bus()->AddListener(ShooterGeneratorPresenter::INITIAL_SHOOT_BUBBLES, [&] { ++initial; });
        scene.Bus()->AddListener(ShooterGeneratorPresenter::GENERATE_SHOOT_BUBBLE, [&] { ++generate; });
        scene.grid->ShootData()._type = BubbleColor::Green;
        scene.grid->WaitBubbleShootData()._type = BubbleColor::Blue;
        ZuvRandom::InitState(55);
        // The presenter is called directly instead of through the state model, so one state's
        // effect is measured without those that would lead up to it.
        scene.presenter->ChangedState(c.state);
        const int probe = ZuvRandom::Range(0, PROBE_RANGE);
        EXPECT_EQ(probe, ProbeAfter(55, c.draws, 5));
        EXPECT_EQ(initial, c.initialNotices);
        EXPECT_EQ(generate, c.generateNotices);
        Bubble::GridBubble* ball = scene.grid->ShootData()._bubble;
        EXPECT_EQ(ball != nullptr, c.ballMade);
        if (ball) {
            EXPECT_EQ(ball->GetColorType(), scene.Shooter());
            EXPECT_EQ(ball->GetBubbleType(), Bubble::BubbleType::Color);
        }
        ZuvRandom::ResetForTests();
    }
}

TEST(ShooterGenerator, ABoosterBallKeepsBothColoursAndIsSpentByItsShot) {
    Scene scene(2);
    ZuvRandom::InitState(8);
    scene.runner.Step();
    scene.states->ClickedStartGame();
    const BubbleColor shooter = scene.Shooter(), next = scene.Next();
    int generate = 0;
    scene.Bus()->AddListener(ShooterGeneratorPresenter::GENERATE_SHOOT_BUBBLE, [&] {
        // Pins an order: the notice goes out first and the booster is cleared afterwards. Clearing
        // it earlier would make a listener take this for a plain shot.
        ++generate;
        // The shooter's views hear the shot while the booster ball is still loaded.
        EXPECT_TRUE(scene.boosters->IsBoosterActive());
    });
    // Seeded again after the start of play, so the two opening draws don't count and the probe
    // measures the booster shot alone.
    ZuvRandom::InitState(31);
    scene.BoosterShot(BoosterId::SuperSonic);
    const int probe = ZuvRandom::Range(0, PROBE_RANGE);
    EXPECT_EQ(probe, ProbeAfter(31, 0, 5)) << "a booster shot draws nothing";
    EXPECT_EQ(generate, 1);
    EXPECT_EQ(scene.Shooter(), shooter);
    EXPECT_EQ(scene.Next(), next);
    EXPECT_FALSE(scene.boosters->IsBoosterActive());
    EXPECT_EQ(scene.boosters->CurrentBoosterUsed(), BoosterId::None);
    // An ordinary ball in the kept colour is loaded once the booster is spent.
    ASSERT_NE(scene.grid->ShootData()._bubble, nullptr);
    EXPECT_EQ(scene.grid->ShootData()._bubble->GetColorType(), shooter);
    ZuvRandom::ResetForTests();
}

TEST(ShooterGenerator, ATutorialHandsOutItsFixedListAndStartsItAgainAfter24) {
    // The tutorial level's colours: red, yellow, green, blue.
    const Colors level = {BubbleColor::Red, BubbleColor::Yellow, BubbleColor::Green, BubbleColor::Blue};
    Scene scene(3, true, level);
    ZuvRandom::InitState(12);
    scene.runner.Step();
    scene.states->ClickedStartGame();
    Colors seen = {scene.Shooter(), scene.Next()};
    for (int shot = 0; shot < 24; ++shot) {
        scene.Shot();
        // A shot brings one new colour into the waiting slot, so recording that slot is enough: 2
        // opening colours and 24 shots give 26 entries.
        seen.push_back(scene.Next());
    }
    const int probe = ZuvRandom::Range(0, PROBE_RANGE);
    EXPECT_EQ(probe, ProbeAfter(12, 0, 4)) << "a tutorial draws nothing";
    Colors expected = {BubbleColor::Blue, BubbleColor::Green, BubbleColor::Red, BubbleColor::Yellow,
                       BubbleColor::Blue, BubbleColor::Blue};
    // Six colours are written out and 18 yellows fill the list up to 24. Entries 24 and 25 are
    // then blue and green again, the same as entries 0 and 1.
    expected.resize(24, BubbleColor::Yellow);
    expected.push_back(BubbleColor::Blue);
    expected.push_back(BubbleColor::Green);
    EXPECT_EQ(seen, expected);
    // The step counts colours handed out and runs on past 24; it isn't set back when the list
    // starts again.
    EXPECT_EQ(scene.presenter->TutorialStep(), 26);
    ZuvRandom::ResetForTests();
}

}  // namespace
