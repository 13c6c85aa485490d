/*
 * Checks how bets and tournament records become sections of play modes, first with the factory
 * that fills a PlaySections map, then with the play facade of a signed-in platform. The facade
 * tests route, hold or fail replies on the loopback back end, call the facade and step the run
 * until a callback or the DataUpdated event has come. The fixture writes down the outcome of each
 * DataUpdated event in order, so a test can check both the values and how many events there were.
 * Loads repeated within about a second are treated differently from later ones, so several tests
 * run the clock past that window first.
 */
#include "Code/Lobby/PlayFacade.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Core/EventsManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Lobby/PlayModes/MatchMode.h"
#include "Code/Lobby/PlayModes/MatchesAndTournamentsFactory.h"
#include "Code/Lobby/PlayModes/TournamentModes.h"
#include "Code/Server/ServerDataManager.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Support/LogCapture.h"

using namespace VEDErire;
using Tests::LoopbackFault;

namespace {

// A bet with just an id and a section ends up in Events, as the bare bet in
// RebuildsTouchOnlyTheirOwnSections shows, so the card fields are filled in here to make the asked
// section count.
BetDefinition BetIn(const std::string& id, PlaySectionType section) {
    BetDefinition bet;
    bet.id = id;
    bet.sectionType = section;
    bet.amount = 1;
    bet.currency = "GG";
    // A whole card: the bet's own section is kept.
    bet.multiPlayer = 2;
    bet.boxColor = "blue";
    bet.entry = AmountType(1, "GG");
    return bet;
}

// The two strings steer different things: type "event" or "tournament" picks the section, while
// potType picks the class of the mode, or no mode at all.
TournamentModeData TournamentOf(const std::string& id, const std::string& type, const std::string& potType) {
    TournamentModeData record;
    record.id = id;
    record.type = type;
    record.pot.type = potType;
    return record;
}

// Gives the ids in cell order. A missing section and an empty one both come back as an empty list,
// so tests that must tell them apart also call contains().
std::vector<std::string> Ids(const PlaySections& sections, PlaySectionType type) {
    std::vector<std::string> ids;
    auto found = sections.find(type);
    if (found == sections.end()) return ids;
    for (const auto& mode : found->second.Cells) ids.push_back(mode->GetBetID());
    return ids;
}

TEST(MatchesAndTournamentsFactoryTest, ThePotTypeInAnyCaseChoosesTheTournamentClass) {
    struct Case {
        const char* potType;
        const char* expected;
    } cases[] = {{"B", "bonus"},   {"b", "bonus"}, {"R", "money"}, {"r", "money"}, {"S", "special"},
                 {"s", "special"}, {"F", "fake"},  {"f", "fake"},  {"X", "none"},  {"", "none"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.potType);
        auto mode = MatchesAndTournamentsFactory::CreateTournament(
            std::make_shared<TournamentModeData>(TournamentOf("t", "tournament", c.potType)));
        // Stays "none" when CreateTournament gives null, because a dynamic_cast of a null pointer
        // is null for each of the four classes.
        std::string kind = "none";
        // These are separate ifs without else, so if one class ever derived from another, the
        // later matching line would decide the kind.
        if (dynamic_cast<BonusCashTournament*>(mode.get())) kind = "bonus";
        if (dynamic_cast<MoneyTournament*>(mode.get())) kind = "money";
        if (dynamic_cast<SpecialTournament*>(mode.get())) kind = "special";
        if (dynamic_cast<FakeTournament*>(mode.get())) kind = "fake";
        EXPECT_EQ(kind, c.expected);
    }
    // A null record gives a null mode and is not dereferenced.
    EXPECT_EQ(MatchesAndTournamentsFactory::CreateTournament(nullptr), nullptr);
}

TEST(MatchesAndTournamentsFactoryTest, BetsGoToTheirSectionAndEventsApartFromTournaments) {
    TournamentModeData event = TournamentOf("e-1", "event", "S");
    PrizePosition first;
    first.position = 1;
    // The reward carries the same position, 1, as the entry in the prize table. Its picture is the
    // one the side panel must show at the end of the test.
    event.rewards.push_back(Reward());
    event.rewards.back().position = 1;
    event.rewards.back().imgUrl = "car.png";
    event.prizesPot = {first};
    // The pot type "?" of t-2 matches no class, so it drops out of Tournaments. Bets b-1 and b-3
    // keep their list order although b-2 stands between them.
    const PlaySections sections = MatchesAndTournamentsFactory::CreateSections(
        {BetIn("b-1", PlaySectionType::OneVsOne), BetIn("b-2", PlaySectionType::AllCompetitions),
         BetIn("b-3", PlaySectionType::OneVsOne)},
        {TournamentOf("t-1", "tournament", "R"), event, TournamentOf("t-2", "tournament", "?"),
         TournamentOf("e-2", "event", "f")});
    EXPECT_EQ(Ids(sections, PlaySectionType::OneVsOne), (std::vector<std::string>{"b-1", "b-3"}));
    EXPECT_EQ(Ids(sections, PlaySectionType::AllCompetitions), std::vector<std::string>{"b-2"});
    EXPECT_EQ(Ids(sections, PlaySectionType::Tournaments), std::vector<std::string>{"t-1"});
    EXPECT_EQ(Ids(sections, PlaySectionType::Events), (std::vector<std::string>{"e-1", "e-2"}));
    // No record asked for Training, so the section is absent, not present and empty.
    EXPECT_FALSE(sections.contains(PlaySectionType::Training));

    auto* match = dynamic_cast<MatchMode*>(sections.at(PlaySectionType::OneVsOne).Cells[0].get());
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->SectionType, PlaySectionType::OneVsOne);
    EXPECT_EQ(match->GetEntry(), AmountType(1, "GG"));
    // An event's pot takes its prize table and its side panel the prize of position 1.
    auto* special = dynamic_cast<SpecialTournament*>(sections.at(PlaySectionType::Events).Cells[0].get());
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->GetAllPrizesByPosition().size(), 1u);
    EXPECT_EQ(special->GetLeftEventPrize().first.imgUrl, "car.png");
}

// The play facade of a signed-in platform on the loopback back end.
class PlayFacadeTest : public Tests::PlatformOnLoopback {
protected:
    // The listener is added last, so an event raised while signing in is not counted in updates.
    void SetUp() override {
        PlatformOnLoopback::SetUp();
        SignInAs("AKIDTEST", "test-secret", "test-token");
        play = data->GetPlayFacade();
        ASSERT_NE(play, nullptr);
        updated = play->DataUpdated.Add([this](bool ok) { updates.push_back(ok); });
    }
    // The listener captures this fixture, so it is taken off before the base class brings the
    // platform down.
    void TearDown() override {
        play->DataUpdated.Remove(updated);
        PlatformOnLoopback::TearDown();
    }

    struct Answer {
        bool success;
        std::shared_ptr<TournamentModeData> record;
    };
    // Returns a list and not a single answer, so a callback that ran twice before the wait ended
    // shows up as a size of 2.
    std::vector<Answer> Join(const std::string& code) {
        std::vector<Answer> answers;
        play->AddTournamentCode(code, [&](bool ok, std::shared_ptr<TournamentModeData> record) {
            answers.push_back({ok, std::move(record)});
        });
        // The ASSERT macros work only in functions that return void, so a timeout is just an
        // EXPECT here. Callers then assert the size before they index the list.
        EXPECT_TRUE(StepUntil([&] { return !answers.empty(); }));
        return answers;
    }

    PlayFacade* play = nullptr;
    // One entry per DataUpdated event, holding its success flag. Tests with several loads clear it
    // between them.
    std::vector<bool> updates;
    Engine::Event<bool>::Id updated = 0;
};

TEST_F(PlayFacadeTest, TheListsRebuildTheSectionsOfModes) {
    // The last argument says whether to raise DataUpdated. False here and true on the next line
    // leave exactly one entry in updates, and the second list must not disturb the section built
    // by the first.
    play->AddMatches({BetIn("b-1", PlaySectionType::Training)}, false);
    play->AddTournaments(TournamentList{{TournamentOf("t-1", "tournament", "B")}, ""}, true);
    EXPECT_EQ(Ids(play->SectionsData, PlaySectionType::Training), std::vector<std::string>{"b-1"});
    EXPECT_EQ(Ids(play->SectionsData, PlaySectionType::Tournaments), std::vector<std::string>{"t-1"});
    EXPECT_EQ(updates, std::vector<bool>{true});
}

TEST_F(PlayFacadeTest, ACodeAddsItsTournamentToItsSectionAndTellsThePlayTab) {
    // Puts a tournament in place first, so the test can see that adding a code leaves earlier
    // entries alone. It passes false, so the one event counted below comes from the code.
    play->AddTournaments(TournamentList{{TournamentOf("t-1", "tournament", "R")}, ""}, false);
    backEnd.RouteJson("GET", "/v1/player/tourns/code/add/*", 200,
                      R"({"type":"event","item":{"id":"e-9","type":"event","date":"2024-05-01T10:20:30Z",)"
                      R"("pot":{"type":"s"}}})");
    // The code holds a space, a slash and a question mark. Unescaped, the slash would split the
    // path and the question mark would start a query, so they must travel as %20, %2F and %3F.
    std::vector<Answer> answers = Join("AB 12/?");
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0].success);
    ASSERT_NE(answers[0].record, nullptr);
    EXPECT_EQ(answers[0].record->id, "e-9");
    // The reply has no tokenDate. It is derived from the date by keeping the digits and dropping
    // the separators and letters.
    EXPECT_EQ(answers[0].record->tokenDate, "20240501102030");
    // The code travels as one escaped path segment.
    EXPECT_EQ(RequestsTo("/v1/player/tourns/code/add/AB%2012%2F%3F").size(), 1u);
    EXPECT_EQ(Ids(play->SectionsData, PlaySectionType::Events), std::vector<std::string>{"e-9"});
    EXPECT_EQ(Ids(play->SectionsData, PlaySectionType::Tournaments), std::vector<std::string>{"t-1"});
    EXPECT_EQ(updates, std::vector<bool>{true});
    // Kept with the lists: a later bets load keeps it in its section.
    play->AddMatches({}, false);
    EXPECT_EQ(Ids(play->SectionsData, PlaySectionType::Events), std::vector<std::string>{"e-9"});
}

TEST_F(PlayFacadeTest, AFailedOrUnusableCodeAnswersFalseAndChangesNothing) {
    struct Case {
        const char* name;
        int status;
        const char* reply;
    } cases[] = {
        {"unknown code", 404, R"({"code":"1"})"},
        {"broken reply", 200, R"({"type":"tournament","item":)"},
        {"no tournament", 200, R"({"type":"tournament","item":{}})"},
        {"no mode for its pot", 200, R"({"type":"tournament","item":{"id":"t-5","pot":{"type":"Q"}}})"}};
    // The four replies fail at different stages: the status, the JSON, the record inside it, and
    // the mode for its pot. In the last case the factory on its own would return the record and
    // create the section, but the facade must answer false with a null record and leave no section
    // behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backEnd.RouteJson("GET", "/v1/player/tourns/code/add/*", c.status, c.reply);
        std::vector<Answer> answers = Join("CODE");
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_FALSE(answers[0].success);
        EXPECT_EQ(answers[0].record, nullptr);
        // Nothing was loaded before, so an empty map also proves that no empty section was created
        // on the way to the failure.
        EXPECT_TRUE(play->SectionsData.empty());
        EXPECT_TRUE(updates.empty());
    }
}

}  // namespace

namespace {

TEST(MatchesAndTournamentsFactoryTest, RebuildsTouchOnlyTheirOwnSections) {
    PlaySections sections;
    // The factory works directly on the map it is given, so the test reads every result from its
    // own variable.
    MatchesAndTournamentsFactory factory(sections);
    factory.ClearMatches();  // nothing to clear
    EXPECT_TRUE(sections.empty());
    const std::vector<BetDefinition> bets = {BetIn("b-1", PlaySectionType::OneVsOne)};
    const std::vector<TournamentModeData> first = {TournamentOf("t-1", "tournament", "R"),
                                                   TournamentOf("e-1", "event", "F"),
                                                   TournamentOf("t-2", "tournament", "X")};
    // The lists go in by address, which is why they are named locals and not temporaries.
    factory.AddMatches(&bets);
    factory.AddTournaments(&first);
    // An unknown pot type makes no mode, but its section is there.
    EXPECT_EQ(Ids(sections, PlaySectionType::Tournaments), std::vector<std::string>{"t-1"});
    // The tournaments' rebuild keeps the matches; a list of events only leaves no Tournaments.
    const std::vector<TournamentModeData> second = {TournamentOf("e-2", "event", "F")};
    factory.ClearTournaments();
    factory.RemoveTournaments();
    factory.AddTournaments(&second);
    // The section must be gone, not just empty. Ids() could not tell the difference, so contains()
    // is asked.
    EXPECT_FALSE(sections.contains(PlaySectionType::Tournaments));
    EXPECT_EQ(Ids(sections, PlaySectionType::Events), std::vector<std::string>{"e-2"});
    EXPECT_EQ(Ids(sections, PlaySectionType::OneVsOne), std::vector<std::string>{"b-1"});
    // A bet without a whole card keeps the default section, Events.
    BetDefinition bare;
    bare.id = "b-bare";
    bare.sectionType = PlaySectionType::AllCompetitions;
    // Clearing the matches takes b-1 and its section away but leaves e-2 from the tournaments. The
    // bare bet then lines up behind e-2 in Events.
    factory.ClearMatches();
    const std::vector<BetDefinition> bareBets = {bare};
    factory.AddMatches(&bareBets);
    EXPECT_FALSE(sections.contains(PlaySectionType::OneVsOne));
    EXPECT_EQ(Ids(sections, PlaySectionType::Events), (std::vector<std::string>{"e-2", "b-bare"}));
    // An id that no tournament carries gives an empty topic, not an error.
    EXPECT_EQ(factory.GetTopicId("no-such-bet"), "");
}

TEST(MatchesAndTournamentsFactoryTest, OneTournamentByTextJoinsTheEndOfItsSection) {
    PlaySections sections;
    MatchesAndTournamentsFactory factory(sections);
    // In place before the first call, so that the parse error is caught.
    Engine::Testing::LogCapture log;
    EXPECT_EQ(factory.AddTournament("<html>"), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "Error parsing tournament "));
    EXPECT_EQ(factory.AddTournament(R"({"title":[]})"), nullptr);  // no tournament in it
    auto first =
        factory.AddTournament(R"({"id":"e-1","type":"event","topicId":"topic-1","pot":{"type":"s"}})");
    // Here the record sits under "item" and has no type of its own, so the type of the wrapper
    // puts it in Events. The call above passes the same kind of record bare, and both forms must
    // work.
    auto second = factory.AddTournament(R"({"type":"event","item":{"id":"e-2","pot":{"type":"F"}}})");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Ids(sections, PlaySectionType::Events), (std::vector<std::string>{"e-1", "e-2"}));
    EXPECT_EQ(factory.GetTopicId("e-1"), "topic-1");
    // Returned also when no mode can show it.
    auto odd = factory.AddTournament(R"({"id":"t-9","type":"tournament","pot":{"type":"Q"}})");
    ASSERT_NE(odd, nullptr);
    EXPECT_TRUE(sections.contains(PlaySectionType::Tournaments));
    // This is the case where a section exists without cells: the type of the record creates it,
    // but pot type "Q" yields no mode to put in it.
    EXPECT_TRUE(Ids(sections, PlaySectionType::Tournaments).empty());
}

// The bets arrive inside the player's reply. This one names no section and is expected in
// AllCompetitions; its onBoardingOrder of 1 is what GetOnboardingPlayModeData(1) finds.
constexpr const char* PLAYER_WITH_BETS =
    R"({"playerId":"player-7","multiPlayerBets":[{"id":"b-1","multiPlayer":2,"boxColor":"blue",)"
    R"("isOnBoarding":true,"onBoardingOrder":1}]})";
constexpr const char* ACTIVE_TOURNAMENTS =
    R"({"items":[{"id":"t-1","type":"tournament","pot":{"type":"R"}}]})";

TEST_F(PlayFacadeTest, ALoadEndsOnceWithBothPartsInEitherOrder) {
    backEnd.RouteJson("GET", "/v1/player", 200, PLAYER_WITH_BETS);
    backEnd.RouteJson("GET", "/v1/game/tourns/actives", 200, ACTIVE_TOURNAMENTS);
    int parts = 0;
    // Returns the number of parts a load has, 2 for matches and tournaments. The callback then
    // runs once for each part that arrives.
    EXPECT_EQ(play->SetLoadingBarCallback([&] { ++parts; }), 2);
    // Holding one reply lets the other arrive first, so the two turns cover both orders.
    for (const char* held : {"/v1/player", "/v1/game/tourns/actives"}) {
        SCOPED_TRACE(held);
        updates.clear();
        parts = 0;
        run.RunFor(1.1);  // past the guard against a repeated call
        backEnd.Fault(LoopbackFault::Hold(), held);
        play->GetPlayData();
        // One part is filed and the other waits in the back end. This is the moment when an event
        // raised too early would show.
        ASSERT_TRUE(StepUntil([&] { return parts == 1 && backEnd.HeldCount() == 1; }));
        EXPECT_TRUE(updates.empty());
        backEnd.Release();
        ASSERT_TRUE(StepUntil([&] { return parts == 2; }));
        // A few more steps give a wrongly repeated event the chance to appear before the count is
        // checked.
        run.Steps(3);
        EXPECT_EQ(updates, std::vector<bool>{true});
        EXPECT_EQ(Ids(play->SectionsData, PlaySectionType::AllCompetitions), std::vector<std::string>{"b-1"});
        EXPECT_EQ(Ids(play->SectionsData, PlaySectionType::Tournaments), std::vector<std::string>{"t-1"});
        // Without this the first path would stay held in the second turn, both replies would wait,
        // and parts would never reach 1.
        backEnd.ClearFaults();
    }
    // The callback refers to the local parts, so it must be gone before the test returns.
    play->RemoveLoadingBarCallback();
    ASSERT_NE(play->GetOnboardingPlayModeData(1), nullptr);
    EXPECT_EQ(play->GetOnboardingPlayModeData(1)->id, "b-1");
    EXPECT_EQ(play->GetOnboardingPlayModeData(2), nullptr);
}

TEST_F(PlayFacadeTest, AFailedPartEndsTheLoadAtOnceAndTheOtherStillFilesItsData) {
    backEnd.RouteJson("GET", "/v1/player", 200, PLAYER_WITH_BETS);
    backEnd.RouteJson("GET", "/v1/game/tourns/actives", 500, R"({"code":"1"})");
    backEnd.Fault(LoopbackFault::Hold(), "/v1/player");
    play->GetPlayData();
    // The player's reply is still held, so this event can only come from the failed tournaments.
    ASSERT_TRUE(StepUntil([&] { return updates.size() == 1; }));
    EXPECT_EQ(updates, std::vector<bool>{false});
    backEnd.Release();
    // Waits for the section and not for an event, because the late part raises none.
    ASSERT_TRUE(StepUntil([&] { return play->SectionsData.contains(PlaySectionType::AllCompetitions); }));
    run.Steps(3);
    EXPECT_EQ(updates, std::vector<bool>{false});  // no event follows the late part

    // Both failing: false twice.
    backEnd.ClearFaults();
    backEnd.RouteJson("GET", "/v1/player", 500, R"({"code":"1"})");
    run.RunFor(1.1);
    updates.clear();
    play->GetPlayData();
    // The tournaments route still answers 500 from above, so both parts fail now. A success is
    // told once for the whole load, but each failure is told on its own.
    ASSERT_TRUE(StepUntil([&] { return updates.size() == 2; }));
    EXPECT_EQ(updates, (std::vector<bool>{false, false}));
}

// The transport never answers the same read again within a second: a load asked again while one
// is on its way ends with it, and one asked just after a load uses what it loaded.
TEST_F(PlayFacadeTest, ALoadAskedAgainWithinASecondStillEnds) {
    backEnd.RouteJson("GET", "/v1/player", 200, PLAYER_WITH_BETS);
    backEnd.RouteJson("GET", "/v1/game/tourns/actives", 200, ACTIVE_TOURNAMENTS);
    // Counts real requests to the server, which differ from the number of GetPlayData calls.
    auto loads = [&] { return RequestsTo("/v1/game/tourns/actives").size(); };
    backEnd.Fault(LoopbackFault::Hold(), "/v1/game/tourns/actives");
    play->GetPlayData();
    ASSERT_TRUE(StepUntil([&] { return backEnd.HeldCount() == 1; }));
    play->GetPlayData();  // the matches have answered, the tournaments not yet
    backEnd.Release();
    ASSERT_TRUE(StepUntil([&] { return !updates.empty(); }));
    run.Steps(3);
    // Two calls so far, but the second joined the load under way, so they end with one event
    // between them.
    EXPECT_EQ(updates, std::vector<bool>{true});
    play->GetPlayData();  // just after: the loaded lists serve
    // No step runs between the call and this check, so the event is raised inside GetPlayData
    // itself.
    EXPECT_EQ(updates, (std::vector<bool>{true, true}));
    // Once the window has passed, a load asks the server again.
    run.RunFor(1.1);
    backEnd.ClearFaults();
    play->GetPlayData();
    ASSERT_TRUE(StepUntil([&] { return updates.size() == 3; }));
    // GetPlayData was called four times in all, and just the first and the last reached the
    // server.
    EXPECT_EQ(loads(), 2u);
    EXPECT_EQ(updates.back(), true);
}

TEST_F(PlayFacadeTest, EveryGameEndsWithOneReload) {
    backEnd.RouteJson("GET", "/v1/player", 200, PLAYER_WITH_BETS);
    backEnd.RouteJson("GET", "/v1/game/tourns/actives", 200, ACTIVE_TOURNAMENTS);
    auto loads = [&] { return RequestsTo("/v1/game/tourns/actives").size(); };
    // An end without a game start before it reloads nothing.
    EventsManager::Trigger_TournamentTurnFinished();
    run.Steps(3);
    EXPECT_EQ(loads(), 0u);
    // The start of a game arms the reload, and the first end after it uses that up, whether a
    // match or a tournament turn ended.
    ZuvEvents::OnStartGame.Invoke();
    EventsManager::OnMatchFinished.Invoke(nullptr);
    EventsManager::Trigger_TournamentTurnFinished();  // the second end finds nothing armed
    ASSERT_TRUE(StepUntil([&] { return updates.size() == 1; }));
    // Runs past the one-second guard, so a second reload would have time to show, either as a
    // request or as another event.
    run.RunFor(1.5);
    EXPECT_EQ(loads(), 1u);
    EXPECT_EQ(updates, std::vector<bool>{true});
}

TEST_F(PlayFacadeTest, ACodeEventGetsItsSectionAndTheEventFollowsTheCallback) {
    backEnd.RouteJson("GET", "/v1/player/tourns/code/add/*", 200,
                      R"({"id":"e-3","type":"event","pot":{"type":"F"}})");
    // One list takes entries from both the callback and the event, so their order can be compared.
    std::vector<std::string> order;
    const auto id = play->DataUpdated.Add([&](bool) { order.push_back("event"); });
    play->AddTournamentCode("abc", [&](bool ok, std::shared_ptr<TournamentModeData>) {
        order.push_back(ok ? "callback" : "failed");
    });
    ASSERT_TRUE(StepUntil([&] { return order.size() == 2; }));
    // This listener refers to the local order list and has its own id, so the fixture's TearDown
    // would not remove it.
    play->DataUpdated.Remove(id);
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "event"}));
    EXPECT_EQ(Ids(play->SectionsData, PlaySectionType::Events), std::vector<std::string>{"e-3"});
}

}  // namespace
